// Folder watch on real files: bursts fold into one message after the quiet period.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/os/folders.hpp"
#include "platform/services/fs/fs_scope.hpp"
#include "platform/services/fs/fs_service.hpp"
#include "service_test_support.hpp"
#include "test_channels.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tavlo::services::fs::FsService;
using namespace tavlo::test;

// Each test starts with a live watch on one folder that holds a file and a subfolder. Members are
// destroyed in reverse order of declaration, so the service goes before the channels and scope it
// was built with.
class FsWatchTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    folder = tavlo::os::app_data_dir() / "Hist Fills";
    fs::create_directories(folder / "sub");
    // Written before the watch starts, so that a later append to this file counts as a change and
    // not as a creation.
    std::ofstream(folder / "day.fills") << "first line\n";
    scope = tavlo::services::fs::app_data_scope(tavlo::os::app_data_dir());
    service = std::make_unique<FsService>(scope, channels);
    // The reply carries two numbers: rid names the watch for unwatch, channel is where its
    // messages arrive. If this fails, the fatal assertion in SetUp keeps the test body from
    // running.
    const Reply watched = call(*service, "watch", Json{{"path", folder.string()}, {"delayMs", 500}});
    ASSERT_TRUE(watched.ok) << watched.error;
    rid = watched.json["rid"];
    channel = watched.json["channel"];
  }
  void append(const fs::path& file, const std::string& line) { std::ofstream(file, std::ios::app) << line; }
  // The next message and how long after `since` it came.
  std::pair<std::optional<Json>, Clock::duration> next_after(Clock::time_point since) {
    auto message = channels.next(channel, 3s);
    return {message, Clock::now() - since};
  }
  std::string path_of(const std::string& name) const { return (folder / name).string(); }

  fs::path folder;
  tavlo::acl::PathScope scope;
  TestChannels channels;
  std::unique_ptr<FsService> service;
  std::uint32_t rid = 0;
  std::uint32_t channel = 0;
};

TEST_F(FsWatchTest, QuickWritesGiveOneMessageAfterTheQuietPeriod) {
  // Four gaps of 60 ms put the last write about 240 ms after the first, and each gap is shorter
  // than the 500 ms delay. A delay counted from the first write would end some 260 ms after the
  // last one and fail the lower bound below.
  for (int i = 0; i < 5; ++i) {
    if (i > 0)
      std::this_thread::sleep_for(60ms);
    append(folder / "day.fills", "line\n");
  }
  const auto last_write = Clock::now();
  const auto [message, after] = next_after(last_write);
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, (Json{{"kind", "modify"}, {"paths", {path_of("day.fills")}}}));
  // The clock is read just after the last write, so the bound sits a little under the 500 ms
  // delay; the upper one leaves room for a slow machine.
  EXPECT_GE(after, 450ms);
  EXPECT_LT(after, 1500ms);
  EXPECT_FALSE(channels.next(channel, 900ms)) << "a burst gives one message";
}

TEST_F(FsWatchTest, ReportsCreatedRemovedAndMixedBursts) {
  append(folder / "new.fills", "a\n");
  // A write that follows the creation within the same burst leaves the kind at "create".
  append(folder / "new.fills", "b\n");
  EXPECT_EQ(channels.next(channel, 3s), (Json{{"kind", "create"}, {"paths", {path_of("new.fills")}}}));

  fs::remove(folder / "new.fills");
  EXPECT_EQ(channels.next(channel, 3s), (Json{{"kind", "remove"}, {"paths", {path_of("new.fills")}}}));

  // Two files with different kinds of event share one quiet period, so the kind becomes "any".
  // Array comparison is ordered, so the paths must come in the order of the events.
  append(folder / "other.fills", "x\n");
  fs::remove(folder / "day.fills");
  EXPECT_EQ(channels.next(channel, 3s),
            (Json{{"kind", "any"}, {"paths", {path_of("other.fills"), path_of("day.fills")}}}));
}

TEST_F(FsWatchTest, SubfoldersAreNotWatched) {
  append(folder / "sub" / "deep.fills", "x\n");
  // The wait is longer than the 500 ms delay, so a message that was merely held back would still
  // show up here.
  EXPECT_FALSE(channels.next(channel, 900ms));
}

TEST_F(FsWatchTest, UnwatchEndsMessagesAndClosesTheChannel) {
  EXPECT_EQ(call(*service, "unwatch", Json{{"rid", rid}}).json, nullptr);
  EXPECT_TRUE(channels.closed(channel));
  append(folder / "day.fills", "late\n");
  EXPECT_FALSE(channels.next(channel, 800ms));
  EXPECT_TRUE(call(*service, "unwatch", Json{{"rid", rid}}).ok);  // twice is harmless
}

TEST_F(FsWatchTest, OnlyFoldersCanBeWatched) {
  // The file exists, so the refusal is about its type and not about a missing path.
  EXPECT_EQ(call(*service, "watch", Json{{"path", path_of("day.fills")}, {"delayMs", 500}}).error,
            "Not a directory (os error 20)");
}

}  // namespace
