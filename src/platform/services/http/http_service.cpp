#include "platform/services/http/http_service.hpp"

#include <algorithm>
#include <cctype>

namespace tavlo::services::http {
namespace {

using ipc::Json;

// Header names and values go into the request verbatim, so line breaks (a second header smuggled in) are refused.
bool is_header_text(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

bool is_token(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

Result<FetchRequest> parse_request(const Json& args) {
  FetchRequest request;
  const auto url = args.find("url");
  if (url == args.end() || !url->is_string()) return fail("invalid args: url must be a string");
  request.url = url->get<std::string>();
  if (const auto method = args.find("method"); method != args.end() && !method->is_null()) {
    if (!method->is_string() || !is_token(method->get<std::string>())) return fail("invalid args: bad method");
    request.method = method->get<std::string>();
  }
  if (const auto headers = args.find("headers"); headers != args.end() && !headers->is_null()) {
    if (!headers->is_array()) return fail("invalid args: headers must be [[name, value]]");
    for (const Json& pair : *headers) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string() ||
          !is_token(pair[0].get<std::string>()) || !is_header_text(pair[1].get<std::string>())) {
        return fail("invalid args: bad header " + pair.dump());
      }
      request.headers.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    }
  }
  return request;
}

}  // namespace

HttpService::HttpService(std::vector<std::string> allowed_urls, std::filesystem::path cookie_file,
                         BlockingExecutor blocking)
    : fetcher_(std::make_shared<Fetcher>(UrlScope(std::move(allowed_urls)), std::move(cookie_file))),
      blocking_(std::move(blocking)) {}

bool HttpService::handle(std::string_view command, ipc::Invocation& call) {
  if (command != "fetch") return false;
  auto request = parse_request(call.args());
  if (!request) {
    call.respond(fail(request.error()));
    return true;
  }
  blocking_([fetcher = fetcher_, request = std::move(*request), respond = call.respond]() mutable {
    auto response = fetcher->fetch(std::move(request));
    if (!response) return respond(fail(response.error()));
    respond(ipc::Value(std::move(*response)));
  });
  return true;
}

}  // namespace tavlo::services::http
