/*
 * Judges update addresses by the scheme and host that libcurl's URL parser finds in them. Both
 * public checks share that parser, and a URL it cannot split is refused.
 */
#include "platform/services/updater/address_policy.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <optional>

#include "platform/handles.hpp"

namespace tavlo::services::updater {
namespace {

struct UrlParts {
  std::string scheme;
  std::string host;
};

std::optional<UrlParts> parse(const std::string& url) {
  CurlUrl handle(curl_url());
  // With no flags set, curl rejects text without a scheme instead of guessing one.
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  auto scheme = url_part(handle, CURLUPART_SCHEME);
  auto host = url_part(handle, CURLUPART_HOST);
  if (!scheme || !host)
    return std::nullopt;
  return UrlParts{std::move(*scheme), std::move(*host)};
}

bool is_loopback_host(const std::string& host) {
  if (host == "localhost" || host == "[::1]")
    return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

bool is_loopback_url(const std::string& url) {
  const auto parts = parse(url);
  return parts && (parts->scheme == "http" || parts->scheme == "https") && is_loopback_host(parts->host);
}

bool AddressPolicy::allows(const std::string& url) const {
  const auto parts = parse(url);
  if (!parts)
    return false;
  if (parts->scheme == "https")
    return true;
  return loopback_http_ && parts->scheme == "http" && is_loopback_host(parts->host);
}

}  // namespace tavlo::services::updater
