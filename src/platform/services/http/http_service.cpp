/*
 * Answers the fetch command by turning its IPC arguments into a FetchRequest and running the
 * transfer on the blocking executor. Arguments are checked before anything is queued, so a bad
 * method or header gets its error reply without starting a transfer. The queued job owns its
 * request and its own reference to the Fetcher, and sends the reply itself when the transfer ends.
 */
#include "platform/services/http/http_service.hpp"

#include <algorithm>
#include <cctype>

#include "platform/ipc/arg_reader.hpp"

namespace tavlo::services::http {
namespace {

using ipc::Json;

// Header names and values go into the request verbatim, so line breaks (a second header smuggled in) are refused.
bool is_header_text(const std::string& text) {
  return text.find_first_of("\r\n") == std::string::npos;
}

// Method and header names must be non-empty HTTP tokens: "X-Id" passes, while "X Id" and "X:" fail
// on the space and the colon. The unsigned char parameter keeps isalnum defined for bytes above
// 127.
bool is_token(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

Result<FetchRequest> parse_request(const ipc::Invocation& call) {
  FetchRequest request;
  auto url = ipc::read_arg<std::string>(call, "url");
  if (!url)
    return Error{url.error()};
  request.url = std::move(*url);
  auto method = ipc::read_arg<std::optional<std::string>>(call, "method");
  if (!method)
    return Error{method.error()};
  if (*method) {
    if (!is_token(**method))
      return fail("invalid args: bad method");
    request.method = std::move(**method);
  }
  auto headers = ipc::read_arg<std::optional<std::vector<std::vector<std::string>>>>(call, "headers");
  if (!headers)
    return Error{headers.error()};
  for (auto& pair : headers->value_or(std::vector<std::vector<std::string>>())) {
    // The size test comes first, so pair[0] and pair[1] are read only when both exist.
    if (pair.size() != 2 || !is_token(pair[0]) || !is_header_text(pair[1])) {
      return fail("invalid args: bad header " + Json(pair).dump());
    }
    request.headers.emplace_back(std::move(pair[0]), std::move(pair[1]));
  }
  return request;
}

}  // namespace

HttpService::HttpService(std::vector<std::string> allowed_urls, std::filesystem::path cookie_file,
                         BlockingExecutor blocking, std::size_t max_response_bytes)
    : fetcher_(
          std::make_shared<Fetcher>(UrlScope(std::move(allowed_urls)), std::move(cookie_file), max_response_bytes)),
      blocking_(std::move(blocking)) {}

bool HttpService::handle(std::string_view command, ipc::Invocation& call) {
  if (command != "fetch")
    return false;
  auto request = parse_request(call);
  if (!request) {
    call.respond(fail(request.error()));
    return true;
  }
  // Captures the shared pointer rather than this, and is mutable so that the request can be moved
  // out.
  blocking_([fetcher = fetcher_, request = std::move(*request), respond = call.respond]() mutable {
    auto response = fetcher->fetch(std::move(request));
    if (!response)
      return respond(fail(response.error()));
    respond(ipc::Value(std::move(*response)));
  });
  return true;
}

}  // namespace tavlo::services::http
