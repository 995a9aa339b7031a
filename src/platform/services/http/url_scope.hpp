#pragma once
// The URLs that plugin:http may reach: glob patterns ("https://host/*", "*" matching any text) checked against
// the URL as curl parses and normalises it, so spellings like "HTTPS://host/../x" or "host%2F" cannot slip past.
#include <string>
#include <vector>

namespace tavlo::services::http {

class UrlScope {
 public:
  explicit UrlScope(std::vector<std::string> patterns) : patterns_(std::move(patterns)) {}
  bool allows(const std::string& url) const;

 private:
  std::vector<std::string> patterns_;
};

}  // namespace tavlo::services::http
