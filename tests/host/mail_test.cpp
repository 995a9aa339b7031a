/*
 * Tests send_email at three levels: with an in-memory store and a recording client, to see what is
 * passed on and which check fails first; through the command dispatcher, to see how bad records
 * are answered; and with the curl client against a real SMTP process. That process runs once for
 * the MailDelivery suite and leaves one numbered JSON file per message. messages() therefore
 * returns everything received since the suite began, not just what the current test sent.
 */
#include "lib/mail.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "fake_app.hpp"
#include "lib/dispatcher.hpp"
#include "platform/os/smtp_curl.hpp"

// POSIX leaves it to the program to declare this variable; the server's environment is copied from
// it.
extern char** environ;

namespace fs = std::filesystem;
using tavlo::ipc::Json;
using tavlo::os::SmtpSecurity;

namespace {

// The non-ASCII letter shows whether the bytes reach the client unchanged.
const std::string kPassword = "s3cret-pässword";

// Reads the one entry send_email asks for; `failure` makes the store fail.
class MemoryStore final : public tavlo::os::SecretStore {
 public:
  // nullopt stands for a store that works but has no such entry, which is a different outcome from
  // `failure`.
  std::optional<std::string> password = kPassword;
  std::optional<std::string> failure;
  std::vector<std::string> reads;

  tavlo::Result<std::optional<std::string>> read(const tavlo::os::SecretEntry& entry) override {
    // Recorded before the failure check, so a read that fails counts as well.
    reads.push_back(entry.target());
    if (failure)
      return tavlo::fail(*failure);
    return password;
  }
  tavlo::Status write(const tavlo::os::SecretEntry&, const std::string&) override { return tavlo::fail("read only"); }
  tavlo::Status remove(const tavlo::os::SecretEntry&) override { return tavlo::fail("read only"); }
};

// Accepts whatever it is given, so an error seen by a test with this client arose before anything
// was handed to it.
class RecordingSmtp final : public tavlo::os::SmtpClient {
 public:
  std::vector<tavlo::os::SmtpSend> sends;
  tavlo::Status send(const tavlo::os::SmtpSend& send) override {
    sends.push_back(send);
    return tavlo::ok();
  }
};

// The user carries a display name, so tests can tell the full login from the bare envelope
// address. Both PDF fields start unset.
tavlo::Mail mail_to(std::uint16_t port) {
  return {"127.0.0.1",  port,        "Ana Pérez <ana@example.com>", "luis@example.com", "Informe", "<p>Hola</p>",
          std::nullopt, std::nullopt};
}

std::string outcome(const tavlo::Status& status) {
  return status ? "null" : "error: " + status.error();
}

// Binding to port 0 makes the kernel pick a port, which getsockname reads back before the socket
// is closed. Nothing listens on the result, so it also serves as a port that refuses connections.
std::uint16_t free_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Connects and hangs up without sending a message, so probing adds nothing to messages().
bool accepts_connections(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// A real SMTP server on the loopback (aiosmtpd, plain SMTP without login). Its handler reads each message with
// Python's own mail parser and writes what it found, with the envelope, as one JSON file per message.
class SmtpServer {
 public:
  SmtpServer() {
    // Also creates root, which recorder.py needs on the next line.
    fs::create_directories(received);
    // The temporary stream is closed at the end of this statement, so the script is complete
    // before Python starts. The recorder writes to a ".tmp" name and renames it, so messages()
    // cannot meet half a file, and it decodes bodies as latin-1, which maps each byte to one
    // character.
    std::ofstream(root / "recorder.py") << R"(import json, os
from email import message_from_bytes, policy

class Recorder:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    @classmethod
    def from_cli(cls, parser, folder):
        return cls(folder)

    async def handle_DATA(self, server, session, envelope):
        message = message_from_bytes(envelope.original_content, policy=policy.default)
        parts = [{"type": part.get_content_type(), "name": part.get_filename(), "body": part.get_payload(decode=True).decode("latin-1")}
                 for part in message.iter_parts()]
        self.count += 1
        path = os.path.join(self.folder, "%d.json" % self.count)
        with open(path + ".tmp", "w") as out:
            json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos, "from": str(message["From"]),
                       "to": str(message["To"]), "subject": str(message["Subject"]), "parts": parts}, out)
        os.rename(path + ".tmp", path)
        return "250 OK"
)";
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    // Lets Python import recorder.py from root as the module that -c names. The string must
    // outlive posix_spawn, since env only points into it.
    const std::string pythonpath = "PYTHONPATH=" + root.string();
    std::vector<std::string> args = {
        "/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l", listen, "-c", "recorder.Recorder", received.string()};
    // These pointers refer to the strings in args, so args must not change before the spawn.
    std::vector<char*> argv;
    for (auto& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> env = {const_cast<char*>(pythonpath.c_str())};
    for (char** e = environ; *e; ++e)
      env.push_back(*e);
    env.push_back(nullptr);
    // Zero means there is no process: running() is then false and the destructor sends no signal,
    // which matters because kill with pid 0 would hit the test's own process group.
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0)
      pid_ = 0;
    // Python needs a moment to start listening. The wait is about 200 times 50 ms, roughly 10
    // seconds, and ends without an error; running() tells the outcome.
    for (int attempt = 0; pid_ && attempt < 200 && !accepts_connections(port); ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~SmtpServer() {
    // Waiting after the signal reaps the child and makes sure it is gone before its folder is
    // removed.
    if (pid_) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(root);
  }
  bool running() const { return pid_ && accepts_connections(port); }

  std::vector<Json> messages() const {
    std::vector<Json> found;
    // The recorder numbers its files from 1 without gaps, so the first missing number is the end
    // and the order is that of arrival.
    for (int n = 1; fs::exists(received / (std::to_string(n) + ".json")); ++n) {
      std::ifstream in(received / (std::to_string(n) + ".json"));
      found.push_back(Json::parse(in));
    }
    return found;
  }

  // Members are initialised in the order of declaration, so root must stay ahead of received, and
  // all of these are ready when the constructor body runs. The process id keeps test processes
  // running at the same time apart.
  const fs::path root = fs::temp_directory_path() / ("tavlo-smtp-" + std::to_string(::getpid()));
  const fs::path received = root / "received";
  const std::uint16_t port = free_port();

 private:
  pid_t pid_ = 0;
};

class MailDelivery : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new SmtpServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a missing
  // server.
  void SetUp() override { ASSERT_TRUE(server->running()) << "the SMTP server (python3-aiosmtpd) did not start"; }
  static SmtpServer* server;
};
SmtpServer* MailDelivery::server = nullptr;

}  // namespace

TEST(SendEmail, Port465IsTlsFromTheFirstByteEveryOtherPortStartTls) {
  for (const auto& [port, security] : {std::pair{465, SmtpSecurity::kImplicitTls},
                                       {587, SmtpSecurity::kStartTls},
                                       {25, SmtpSecurity::kStartTls},
                                       {2525, SmtpSecurity::kStartTls},
                                       {0, SmtpSecurity::kStartTls},
                                       {65535, SmtpSecurity::kStartTls}}) {
    // A new store and client for each port, so exactly one send is expected each time.
    MemoryStore store;
    RecordingSmtp smtp;
    auto mail = mail_to(static_cast<std::uint16_t>(port));
    ASSERT_EQ(outcome(tavlo::send_email(store, smtp, mail)), "null");
    ASSERT_EQ(smtp.sends.size(), 1u);
    EXPECT_EQ(smtp.sends[0].security, security) << port;
    EXPECT_EQ(smtp.sends[0].port, port);
    EXPECT_EQ(smtp.sends[0].host, "127.0.0.1");
    EXPECT_EQ(smtp.sends[0].user, "Ana Pérez <ana@example.com>");  // the login is `user` unchanged
    EXPECT_EQ(smtp.sends[0].password, kPassword);
    // The envelope takes only the address out of the mailbox, while the login above keeps the
    // display name.
    EXPECT_EQ(smtp.sends[0].envelope_from, "ana@example.com");
    EXPECT_EQ(smtp.sends[0].envelope_to, "luis@example.com");
  }
}

// The "no password" case spoils both mailboxes too and still reports the password, which fixes the
// order of the checks. PDF errors come straight from the Base64 decoder: in "JVBE\r\nRi0=" the
// carriage return is byte 13 at offset 4, and 95 is "_".
TEST(SendEmail, EachCheckFailsWithItsTextAndNothingIsSent) {
  // Each case gets its own valid mail with one change applied, so the cases do not affect one
  // another.
  const auto mail_with = [](auto change) {
    auto mail = mail_to(587);
    change(mail);
    return mail;
  };
  const struct {
    std::string label;
    std::optional<std::string> password;
    std::optional<std::string> store_failure;
    tavlo::Mail mail;
    std::string error;
  } cases[] = {
      {"store fails", kPassword, "Cannot autolaunch D-Bus without X11 $DISPLAY", mail_to(587),
       "Cannot autolaunch D-Bus without X11 $DISPLAY"},
      {"no password before the other checks", std::nullopt, std::nullopt,
       mail_with([](tavlo::Mail& m) { m.user = m.to = "nobody"; }), "Falta la contraseña del correo"},
      {"user no mailbox", kPassword, std::nullopt, mail_with([](tavlo::Mail& m) { m.user = "ana"; }),
       "La cuenta de correo no es válida"},
      {"to no mailbox", kPassword, std::nullopt, mail_with([](tavlo::Mail& m) { m.to = ""; }),
       "El destinatario no es válido"},
      {"two recipients", kPassword, std::nullopt,
       mail_with([](tavlo::Mail& m) { m.to = "luis@example.com, eva@example.com"; }), "El destinatario no es válido"},
      {"header injection in to", kPassword, std::nullopt,
       mail_with([](tavlo::Mail& m) { m.to = "luis@example.com\r\nBcc: all@example.com"; }),
       "El destinatario no es válido"},
      {"pdf with a line break", kPassword, std::nullopt,
       mail_with([](tavlo::Mail& m) { m.pdf_base64 = "JVBE\r\nRi0="; }), "Invalid symbol 13, offset 4."},
      {"pdf without padding", kPassword, std::nullopt, mail_with([](tavlo::Mail& m) { m.pdf_base64 = "JVBERi0"; }),
       "Invalid padding"},
      {"pdf url-safe", kPassword, std::nullopt, mail_with([](tavlo::Mail& m) { m.pdf_base64 = "_-8="; }),
       "Invalid symbol 95, offset 0."},
  };
  for (const auto& c : cases) {
    MemoryStore store;
    store.password = c.password;
    store.failure = c.store_failure;
    RecordingSmtp smtp;
    EXPECT_EQ(outcome(tavlo::send_email(store, smtp, c.mail)), "error: " + c.error) << c.label;
    // Exactly one read in each case, so even a bad recipient or PDF is noticed only after the
    // store was asked.
    EXPECT_EQ(store.reads, std::vector<std::string>{"smtp-password.com.morvenlab.tavlo"}) << c.label;
    EXPECT_TRUE(smtp.sends.empty()) << c.label;
  }
}

TEST(SendEmail, ABadMailRecordIsRefusedBeforeTheStoreIsAsked) {
  const auto backends = tavlo::lib::desktop_backends();
  tavlo::testing::FakeApp app;
  const struct {
    Json mail;
    std::string error;
  } cases[] = {
      {Json::parse(R"(["h", 25, "u", "t", "s", "b"])"), "invalid length 6, expected struct Mail with 8 elements"},
      {{{"host", "h"}, {"port", 25}}, "missing field `user`"},
  };
  for (const auto& c : cases) {
    tavlo::testing::ReplyProbe probe;
    tavlo::ipc::Invocation invocation{"send_email", Json{{"mail", c.mail}}, Json::object(), "main", probe.responder()};
    // The handler returns true for a refused record as well; the refusal itself comes through the
    // responder, and probe.wait() collects it.
    ASSERT_TRUE(tavlo::lib::invoke_handler(*backends, app, invocation));
    EXPECT_EQ(probe.wait(), Json({{"error", "invalid args `mail` for command `send_email`: " + c.error}}));
  }
  // With no "mail" key at all the text differs from that of a mail that is present but does not
  // decode.
  tavlo::testing::ReplyProbe probe;
  tavlo::ipc::Invocation invocation{"send_email", Json::object(), Json::object(), "main", probe.responder()};
  ASSERT_TRUE(tavlo::lib::invoke_handler(*backends, app, invocation));
  EXPECT_EQ(probe.wait(), Json({{"error", "command send_email missing required key mail"}}));
}

// The plain loopback server offers no STARTTLS, so these sends use the client with the TLS requirement lifted, as
// only tests may.
TEST_F(MailDelivery, AServerReceivesTheMessageWithItsEnvelopeHtmlAndPdf) {
  MemoryStore store;
  tavlo::os::CurlSmtpClient plain(false);
  auto mail = mail_to(server->port);
  mail.subject = "Análisis del día 📈";
  mail.html = "<p>Resultado: +1.250 €</p>\r\n.\r\n<p>sigue</p>";  // a lone dot line must not end the data
  // Decodes to "%PDF-1.7", a line feed and the byte 0xFF. pdf_name is not set here, so the
  // attachment is expected under the default name informe.pdf.
  mail.pdf_base64 = "JVBERi0xLjcK/w==";
  ASSERT_EQ(outcome(tavlo::send_email(store, plain, mail)), "null");

  // An empty string still means an attachment, one of zero bytes; only the reset further down
  // removes it.
  mail.pdf_base64 = "";
  mail.pdf_name = "vacío.pdf";
  mail.to = "Luis <luis@example.com>";
  ASSERT_EQ(outcome(tavlo::send_email(store, plain, mail)), "null");

  mail.pdf_base64.reset();
  ASSERT_EQ(outcome(tavlo::send_email(store, plain, mail)), "null");

  // The recorder renames its file before it answers 250, so after three successful sends all three
  // files are in place.
  const auto received = server->messages();
  ASSERT_EQ(received.size(), 3u);
  // The odd bytes come from the recorder's latin-1 decoding: "€" is E2 82 AC, which turns into
  // three characters, written in UTF-8 as C3 A2, C2 82 and C2 AC. In the same way the PDF's FF
  // appears as C3 BF.
  const Json html = {{"type", "text/html"},
                     {"name", nullptr},
                     {"body", "<p>Resultado: +1.250 \xc3\xa2\xc2\x82\xc2\xac</p>\r\n.\r\n<p>sigue</p>"}};
  EXPECT_EQ(received[0]["mail_from"], "ana@example.com");
  EXPECT_EQ(received[0]["rcpt_tos"], Json::array({"luis@example.com"}));
  EXPECT_EQ(received[0]["from"], "Ana Pérez <ana@example.com>");
  EXPECT_EQ(received[0]["to"], "luis@example.com");
  EXPECT_EQ(received[0]["subject"], "Análisis del día 📈");
  EXPECT_EQ(
      received[0]["parts"],
      Json::array({html, {{"type", "application/pdf"}, {"name", "informe.pdf"}, {"body", "%PDF-1.7\n\xc3\xbf"}}}));
  EXPECT_EQ(received[1]["to"], "Luis <luis@example.com>");
  EXPECT_EQ(received[1]["parts"],
            Json::array({html, {{"type", "application/pdf"}, {"name", "vacío.pdf"}, {"body", ""}}}));
  EXPECT_EQ(received[2]["parts"], Json::array({html}));  // a name without bytes adds no attachment
}

TEST_F(MailDelivery, TheRealClientRefusesAServerWithoutTls) {
  tavlo::os::CurlSmtpClient client;
  // The server is shared by the suite, so messages from an earlier test may already be there; only
  // the difference counts.
  const std::size_t received_before = server->messages().size();
  const auto send_with = [&](SmtpSecurity security, std::uint16_t port) {
    tavlo::os::SmtpSend send{"127.0.0.1",        port,
                             security,           "ana@example.com",
                             kPassword,          "ana@example.com",
                             "luis@example.com", "Subject: x\r\n\r\nx\r\n"};
    return client.send(send);
  };
  // Only a part of each text is compared. The second case opens a TLS handshake at once and gets
  // the server's plain greeting back, which is not a TLS record, hence "wrong version number". The
  // third uses a port with no listener.
  const struct {
    SmtpSecurity security;
    std::uint16_t port;
    std::string error_part;
  } cases[] = {
      {SmtpSecurity::kStartTls, server->port, "STARTTLS not supported."},
      {SmtpSecurity::kImplicitTls, server->port, "wrong version number"},
      {SmtpSecurity::kStartTls, free_port(), "Couldn't connect to server"},
  };
  for (const auto& c : cases) {
    const auto status = send_with(c.security, c.port);
    ASSERT_FALSE(status) << c.error_part;
    EXPECT_NE(status.error().find(c.error_part), std::string::npos) << status.error();
    // An error may end up in front of a user, so it must not contain the password.
    EXPECT_EQ(status.error().find(kPassword), std::string::npos) << status.error();
  }
  EXPECT_EQ(server->messages().size(), received_before);

  // curl is given its server as a URL, in which "/" and "?" would end the host name, so such a
  // host gets an error of its own.
  const auto bad_host =
      client.send({"smtp.example.com/x?", 25, SmtpSecurity::kStartTls, "u", kPassword, "a@b.c", "d@e.f", "x\r\n"});
  ASSERT_FALSE(bad_host);
  EXPECT_EQ(bad_host.error(), "Bad hostname: smtp.example.com/x?");
}
