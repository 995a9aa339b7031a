/*
 * A table test for launch_mode, which reduces an argument list to one bool: true when some element
 * equals "--scheduled" byte for byte, even the first. Another case, a single dash, a "=1" suffix
 * or added blanks leave it false.
 */
#include <gtest/gtest.h>

#include "lib/launch_mode.hpp"

namespace tavlo::lib {
namespace {

TEST(LaunchMode, ScheduledOnlyForTheExactSwitchAnywhere) {
  const struct {
    std::vector<std::string> args;
    bool scheduled;
  } cases[] = {
      {{"tavlo"}, false},
      {{"tavlo", "--scheduled"}, true},
      {{"tavlo", "--automation", "x", "--scheduled"}, true},
      {{"--scheduled"}, true},
      {{"tavlo", "--Scheduled"}, false},
      {{"tavlo", "--SCHEDULED"}, false},
      {{"tavlo", "--scheduled=1"}, false},
      {{"tavlo", "-scheduled"}, false},
      {{"tavlo", " --scheduled"}, false},
      {{"tavlo", "--scheduled "}, false},
      {{"tavlo", "--automation"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(launch_mode(c.args), c.scheduled) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace tavlo::lib
