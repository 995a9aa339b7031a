/*
 * Decides whether a URL may be reached by parsing it with curl and matching the rebuilt text
 * against the glob patterns until one fits. A URL that curl cannot parse is refused, and so is
 * every URL when there are no patterns. Patterns are compared as written, so they have to be
 * spelled in curl's normalised form.
 */
#include "platform/services/http/url_scope.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/handles.hpp"

namespace tavlo::services::http {
namespace {

std::optional<std::string> normalised(const std::string& url) {
  CurlUrl parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  return url_part(parsed, CURLUPART_URL);
}

// '*' matches any run of characters, everything else itself.
bool glob_match(std::string_view pattern, std::string_view text) {
  std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      // The latest '*' takes one more character and matching restarts after it: "*ab" on "aab"
      // fails at the second 'a', then fits from index 1.
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

}  // namespace

bool UrlScope::allows(const std::string& url) const {
  const auto normal = normalised(url);
  return normal && std::any_of(patterns_.begin(), patterns_.end(),
                               [&](const std::string& pattern) { return glob_match(pattern, *normal); });
}

}  // namespace tavlo::services::http
