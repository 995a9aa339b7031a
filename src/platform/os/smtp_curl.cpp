/*
 * Sends one mail message as an SMTP upload and blocks until it ends. send() builds the URL with
 * server_url, sets up an easy handle and runs it, while curl pulls the message out through
 * read_upload. Several options hold pointers to locals of send() (URL, recipient list, Upload,
 * error buffer), so those must outlive curl_easy_perform.
 */
#include "platform/os/smtp_curl.hpp"

#include <curl/curl.h>

#include <cstring>

#include "platform/handles.hpp"

namespace tavlo::os {
namespace {

struct Upload {
  const std::string& data;
  std::size_t sent = 0;
};

// Copies the next piece of the message and moves `sent` on. With a 100-byte message and room for
// 64, the calls give 64, then 36, then 0, which curl takes as the end of the data.
std::size_t read_upload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, upload->data.size() - upload->sent);
  std::memcpy(buffer, upload->data.data() + upload->sent, n);
  upload->sent += n;
  return n;
}

Result<CurlUrl> server_url(const SmtpSend& send) {
  CurlUrl url(curl_url());
  if (!url)
    return fail("out of memory");
  const std::string port = std::to_string(send.port);
  for (const auto& [part, value] :
       {std::pair{CURLUPART_SCHEME, send.security == SmtpSecurity::kImplicitTls ? "smtps" : "smtp"},
        std::pair{CURLUPART_HOST, send.host.c_str()}, std::pair{CURLUPART_PORT, port.c_str()}}) {
    const CURLUcode code = curl_url_set(url.get(), part, value, 0);
    if (code != CURLUE_OK)
      return fail(std::string(curl_url_strerror(code)) + ": " + send.host);
  }
  return url;
}

}  // namespace

CurlSmtpClient::CurlSmtpClient(bool require_tls) : require_tls_(require_tls) {
  // The function-local static makes the global set-up run once per process, however many clients
  // are built.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
}

Status CurlSmtpClient::send(const SmtpSend& send) {
  auto url = server_url(send);
  if (!url)
    return Error{url.error()};
  CurlEasy handle(curl_easy_init());
  if (!handle)
    return fail("could not start an SMTP session");
  CURL* curl = handle.get();
  const std::string from = "<" + send.envelope_from + ">";
  const CurlList recipients(curl_slist_append(nullptr, ("<" + send.envelope_to + ">").c_str()));
  Upload upload{send.message};
  char error[CURL_ERROR_SIZE] = "";

  // curl uses this URL handle during the transfer without owning it; `url` is declared before
  // `handle`, so it is also destroyed after it.
  curl_easy_setopt(curl, CURLOPT_CURLU, url->get());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(curl, CURLOPT_USE_SSL,
                   send.security == SmtpSecurity::kImplicitTls || require_tls_ ? CURLUSESSL_ALL : CURLUSESSL_TRY);
  curl_easy_setopt(curl, CURLOPT_USERNAME, send.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, send.password.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_upload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(send.message.size()));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  // A stalled exchange (under 1 byte/s for a minute) fails instead of holding a blocking thread forever.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK)
    return ok();
  // The buffer stays empty when curl has no detailed text for the failure; the generic text of the
  // code stands in then.
  return fail(error[0] ? std::string(error) : std::string(curl_easy_strerror(code)));
}

}  // namespace tavlo::os
