/*
 * Fetches URLs with libcurl and follows redirects in its own loop, so that each hop's address is
 * checked against the scope before it is requested. fetch calls perform once per hop; perform sets
 * up a new handle, and curl's callbacks collect headers and body into a Response while the
 * transfer runs. Cookies live in a share object common to all the handles and are loaded from and
 * saved to one file. The last response is returned as JSON, with its text made valid UTF-8 where
 * headers and body are concerned.
 */
#include "platform/services/http/fetcher.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/handles.hpp"
#include "platform/services/http/single_hop.hpp"
#include "platform/services/utf8.hpp"

namespace tavlo::services::http {
namespace {

using Json = nlohmann::json;

// The count starts at 0 and is compared after the response, so ten redirects are followed, in
// eleven requests, and an eleventh redirect fails.
constexpr int kMaxRedirects = 10;

// curl calls this pair around its use of the share; the mutex arrives as the user data set in the
// constructor.
void lock_cookies(CURL*, curl_lock_data, curl_lock_access, void* mutex) {
  static_cast<std::mutex*>(mutex)->lock();
}
void unlock_cookies(CURL*, curl_lock_data, void* mutex) {
  static_cast<std::mutex*>(mutex)->unlock();
}

// Other 3xx answers, such as 304, go back to the caller as ordinary responses.
bool is_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

struct Fetcher::Response {
  long status = 0;
  std::string status_text;
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;
  std::string redirect_to;
  std::size_t max_body = 0;
  bool too_large = false;

  // Returning less than was given makes curl stop the transfer.
  static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self) {
    auto& response = *static_cast<Response*>(self);
    // Checked before appending, so the body never exceeds the limit: with a limit of 100 and 60
    // bytes held, a chunk of 40 fits and one of 41 stops the transfer.
    if (response.body.size() + size * count > response.max_body) {
      response.too_large = true;
      return 0;
    }
    response.body.append(data, size * count);
    return size * count;
  }

  // Header lines of one response; a new status line (after "100 Continue", say) starts over.
  static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self) {
    auto& response = *static_cast<Response*>(self);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      response.headers.clear();
      // The second space ends the code: in "HTTP/1.1 404 Not Found" it is at index 12, which
      // leaves "Not Found". A status line without one gives an empty text.
      const auto code_end = line.find(' ', line.find(' ') + 1);
      response.status_text = code_end == line.npos ? "" : trim(line.substr(code_end + 1));
    } else if (const auto colon = line.find(':'); colon != line.npos) {
      // Split at the first colon, so a value may contain more of them. Repeated headers stay
      // separate entries in the order received, and the blank line that ends the headers matches
      // neither branch.
      std::string name(line.substr(0, colon));
      // Taken as unsigned char because tolower is undefined for negative values.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      response.headers.emplace_back(std::move(name), valid_utf8(trim(line.substr(colon + 1))));
    }
    return size * count;
  }
};

Fetcher::Fetcher(UrlScope scope, std::filesystem::path cookie_file, std::size_t max_body)
    : scope_(std::move(scope)), cookie_file_(std::move(cookie_file)), max_body_(max_body) {
  // Process-wide set-up that is not thread-safe, so it is done before any transfer thread exists.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
  share_.reset(curl_share_init());
  curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  curl_share_setopt(share_.get(), CURLSHOPT_LOCKFUNC, lock_cookies);
  curl_share_setopt(share_.get(), CURLSHOPT_UNLOCKFUNC, unlock_cookies);
  // The share keeps this address, so the mutex has to stay in place for as long as transfers use
  // the share.
  curl_share_setopt(share_.get(), CURLSHOPT_USERDATA, &cookie_mutex_);
}

Result<Json> Fetcher::fetch(FetchRequest request) {
  std::string url = request.url;
  for (int hop = 0;; ++hop) {
    if (!scope_.allows(url))
      return fail("url not allowed: " + url);
    auto response = perform(url, request);
    if (!response)
      return fail(response.error());
    // A redirect status without a target is returned to the caller like a normal response.
    if (is_redirect(response->status) && !response->redirect_to.empty()) {
      if (hop == kMaxRedirects)
        return fail("too many redirects: " + request.url);
      url = response->redirect_to;
      // Within the redirect codes, "<= 302" means 301 and 302. There a POST becomes a GET while a
      // DELETE stays a DELETE; 307 and 308 keep the method.
      if (response->status == 303 || (response->status <= 302 && request.method == "POST"))
        request.method = "GET";
      continue;
    }
    Json headers = Json::array();
    for (auto& [name, value] : response->headers)
      headers.push_back(Json::array({name, value}));
    return Json{{"status", response->status},
                {"statusText", response->status_text},
                {"url", url},
                {"headers", std::move(headers)},
                {"body", valid_utf8(response->body)}};
  }
}

Result<Fetcher::Response> Fetcher::perform(const std::string& url, const FetchRequest& request) {
  CurlEasy handle(curl_easy_init());
  if (!handle)
    return fail("could not start an HTTP request");
  CURL* curl = handle.get();
  Response response;
  CurlList headers;
  for (const auto& [name, value] : request.headers) {
    // The append returns the head of the same list, so the list is released first; otherwise reset
    // would free the very list it is being given.
    headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));
  }
  std::error_code ignored;
  // A folder that cannot be made does not fail the request.
  std::filesystem::create_directories(cookie_file_.parent_path(), ignored);

  set_single_hop(curl, url);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  // HEAD needs its own option: sent merely as a custom method name, it would leave curl waiting
  // for a body that never comes.
  if (request.method == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  // curl keeps the pointer and makes no copy, so the list has to live until the transfer is over.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  response.max_body = max_body_;
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Response::on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Response::on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
  curl_easy_setopt(curl, CURLOPT_SHARE, share_.get());
  curl_easy_setopt(curl, CURLOPT_COOKIEFILE, cookie_file_.c_str());
  curl_easy_setopt(curl, CURLOPT_COOKIEJAR, cookie_file_.c_str());

  const CURLcode code = curl_easy_perform(curl);
  // Looked at before the curl code, because the stopped transfer also shows up there as a write
  // error, whose text would hide the real reason.
  if (response.too_large) {
    return fail("the response is larger than " + std::to_string(max_body_) + " bytes: " + url);
  }
  if (code != CURLE_OK)
    return fail(std::string(curl_easy_strerror(code)) + ": " + url);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  char* location = nullptr;
  // curl gives the target as an absolute URL, even for a relative Location. The string belongs to
  // the handle, so it is copied before the handle is released below.
  if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
    response.redirect_to = location;
  }
  {
    // The cookie jar is written when the handle is cleaned up.
    std::lock_guard lock(cookie_file_mutex_);
    handle.reset();
  }
  return response;
}

}  // namespace tavlo::services::http
