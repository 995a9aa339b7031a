/*
 * Gathers what one send needs in a fixed order: the password, both parsed mailboxes, the decoded
 * attachment and last the rendered message. A step that fails returns at once, so the SMTP client
 * is called only with a complete request.
 */
#include "lib/mail.hpp"

#include <sodium.h>

#include "lib/credentials.hpp"
#include "lib/mail_base64.hpp"
#include "lib/mail_mime.hpp"

namespace tavlo {
namespace {

// Clears the password's bytes when the send is over, whichever way it ends.
class WipedOnExit {
 public:
  explicit WipedOnExit(std::string& text) : text_(text) {}
  WipedOnExit(const WipedOnExit&) = delete;
  WipedOnExit& operator=(const WipedOnExit&) = delete;
  ~WipedOnExit() { sodium_memzero(text_.data(), text_.size()); }

 private:
  std::string& text_;
};

}  // namespace

os::SmtpSecurity smtp_security_for_port(std::uint16_t port) {
  return port == 465 ? os::SmtpSecurity::kImplicitTls : os::SmtpSecurity::kStartTls;
}

Status send_email(os::SecretStore& store, os::SmtpClient& smtp, const Mail& mail) {
  auto stored = read_secret(store, kSmtpPasswordSecret);
  if (!stored)
    return Error{stored.error()};
  // A successful read can still hold no value: the store answered but has no password under that
  // name.
  if (!*stored)
    return fail("Falta la contraseña del correo");
  os::SmtpSend send;
  send.password = std::move(**stored);
  // Declared after `send` so that it is destroyed first, wiping the password while the string
  // still exists, on early returns too.
  WipedOnExit wipe(send.password);

  auto from = parse_mailbox(mail.user);
  if (!from)
    return fail("La cuenta de correo no es válida");
  auto to = parse_mailbox(mail.to);
  if (!to)
    return fail("El destinatario no es válido");

  MimeMessage message{*from, *to, mail.subject, mail.html, std::nullopt};
  if (mail.pdf_base64) {
    auto bytes = base64_decode(*mail.pdf_base64);
    if (!bytes)
      return Error{bytes.error()};
    message.attachment = MailAttachment{mail.pdf_name.value_or("informe.pdf"), std::move(*bytes)};
  }

  send.host = mail.host;
  send.port = mail.port;
  send.security = smtp_security_for_port(mail.port);
  send.user = mail.user;
  // The envelope takes the bare addresses, while `send.user` keeps the account text exactly as
  // given, with a display name if it has one.
  send.envelope_from = from->address;
  send.envelope_to = to->address;
  send.message = render_message(message, std::chrono::system_clock::now(), new_boundary());
  return smtp.send(send);
}

std::vector<lib::CommandRow> mail_commands() {
  return {lib::on_task("send_email", send_email, {"mail"})};
}

}  // namespace tavlo
