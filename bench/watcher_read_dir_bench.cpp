// The host's side of one watcher poll over 2,000 execution files: one read_dir that carries size and time, against
// the read_dir plus one awaited stat per file that the poll needed before. Through the real file service (scope
// check on the calling thread, the work on its I/O thread). Prints the median of several runs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/fs/fs_service.hpp"
#include "service_call.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tavlo::ipc::Json;
using tavlo::services::fs::FsService;

constexpr int kFiles = 2'000;
constexpr int kRuns = 15;

// Watches are not used here.
class NoChannels : public tavlo::ipc::ChannelHub {
 public:
  std::shared_ptr<tavlo::ipc::ChannelSink> open() override { return nullptr; }
};

template <typename Run>
double median_ms(Run run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = Clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("tavlo-bench-" + std::to_string(::getpid())) / "Hist Fills";
  fs::create_directories(folder);
  for (int i = 0; i < kFiles; ++i) {
    std::ofstream(folder / ("Rithmic_ACC" + std::to_string(i % 10) + "_" + std::to_string(i) + ".fills"))
        << std::string(1'000, 'x');
  }
  tavlo::acl::PathScope scope;
  scope.allow(folder.string() + "/**");
  NoChannels channels;
  FsService service(scope, channels);
  const Json listing_args = {{"path", folder.string()}};

  const double listing = median_ms([&] {
    if (call(service, "read_dir", listing_args).size() != kFiles)
      std::exit(1);
  });
  const double with_stats = median_ms([&] {
    for (const Json& entry : call(service, "read_dir", listing_args)) {
      call(service, "stat", {{"path", (folder / entry["name"].get<std::string>()).string()}});
    }
  });
  std::printf("read_dir of %d files with size and mtime: median %.2f ms\n", kFiles, listing);
  std::printf("read_dir and one stat per file, each awaited: median %.2f ms\n", with_stats);
  fs::remove_all(folder.parent_path());
}
