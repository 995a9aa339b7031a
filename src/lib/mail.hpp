#pragma once
// send_email {mail}: one HTML message, optionally with one PDF, from the user's own account. The password never
// travels with the request: it is read from the credential store ("smtp-password") for this one send and wiped
// from memory afterwards. Replies null once the server has accepted the message; nothing is retried or stored.
#include <vector>

#include "lib/command_row.hpp"
#include "lib/mail_record.hpp"
#include "platform/os/secret_store.hpp"
#include "platform/os/smtp.hpp"
#include "platform/result.hpp"

namespace tavlo {

// Port 465 speaks TLS from the first byte; every other port must upgrade with STARTTLS.
os::SmtpSecurity smtp_security_for_port(std::uint16_t port);

// In this order, the first failure ending the send: the store's text or "Falta la contraseña del correo";
// "La cuenta de correo no es válida" (`user` as the sender); "El destinatario no es válido"; the base64 decoder's
// text for `pdf_base64`; the SMTP client's text.
Status send_email(os::SecretStore& store, os::SmtpClient& smtp, const Mail& mail);

// The row of send_email, run as a task: the send waits on the network.
std::vector<lib::CommandRow> mail_commands();

}  // namespace tavlo
