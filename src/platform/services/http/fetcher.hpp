#pragma once
// HTTP requests over libcurl for plugin:http|fetch. Redirects are followed here, one hop at a time, so the URL
// scope is checked on the first request and on every hop. Cookies are shared by all requests and kept in a file.
//
// Thread-safety: `fetch` may run on several threads at once.
#include <curl/curl.h>

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/handles.hpp"
#include "platform/result.hpp"
#include "platform/services/http/url_scope.hpp"

namespace tavlo::services::http {

struct FetchRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
};

class Fetcher {
 public:
  // A response body longer than `max_body` bytes ends the transfer with an error rather than filling memory.
  Fetcher(UrlScope scope, std::filesystem::path cookie_file, std::size_t max_body);
  Fetcher(const Fetcher&) = delete;
  Fetcher& operator=(const Fetcher&) = delete;

  // {status, statusText, url, headers: [[name, value]], body} of the last hop; an error for a refused URL,
  // a network failure, too many redirects or a body over the limit.
  Result<nlohmann::json> fetch(FetchRequest request);

 private:
  struct Response;
  Result<Response> perform(const std::string& url, const FetchRequest& request);

  const UrlScope scope_;
  const std::filesystem::path cookie_file_;
  const std::size_t max_body_;
  std::mutex cookie_mutex_;       // guards the shared cookie store (curl's lock callbacks)
  std::mutex cookie_file_mutex_;  // one writer of the cookie file at a time
  // After the mutex: the cleanup still takes curl's locks, so the share ends first.
  CurlShare share_;
};

}  // namespace tavlo::services::http
