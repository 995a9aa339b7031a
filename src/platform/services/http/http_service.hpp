#pragma once
// plugin:http|fetch: a GET (or another method without body) with headers, the body read as text. The transfer runs
// on the blocking executor.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/executor.hpp"
#include "platform/services/http/fetcher.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services::http {

class HttpService : public Service {
 public:
  // `allowed_urls`: the URL scope, e.g. {"https://nfs.faireconomy.media/*"}; `cookie_file`: ".cookies" in the local
  // data folder.
  // The calendar feed is a few hundred kilobytes; anything near this is not a feed.
  static constexpr std::size_t kMaxResponseBytes = 16 * 1024 * 1024;

  HttpService(std::vector<std::string> allowed_urls, std::filesystem::path cookie_file, BlockingExecutor blocking,
              std::size_t max_response_bytes = kMaxResponseBytes);
  std::string_view name() const override { return "http"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  std::shared_ptr<Fetcher> fetcher_;  // shared with transfers still running when the service goes
  const BlockingExecutor blocking_;
};

}  // namespace tavlo::services::http
