/*
 * Checks that voice_typing turns the injector's count of accepted events into success or one fixed
 * error. A stub supplies chosen counts, and the Linux injector covers a platform implementation.
 */
#include "whisper/voice_typing.hpp"

#include <gtest/gtest.h>

#include "platform/os/key_injector_linux.hpp"

namespace tavlo::whisper {
namespace {

struct CountingInjector : os::KeyInjector {
  explicit CountingInjector(std::size_t accepted) : accepted(accepted) {}
  std::size_t press_dictation_shortcut() override { return accepted; }
  std::size_t accepted;
};

TEST(VoiceTyping, SucceedsOnlyWhenAllFourEventsAreAccepted) {
  // The count must equal four: five fails just as three does, so a "at least four" check would
  // break this.
  for (std::size_t accepted : {0u, 3u, 5u}) {
    CountingInjector injector(accepted);
    const Status done = voice_typing(injector);
    ASSERT_FALSE(done) << accepted;
    EXPECT_EQ(done.error(), "Windows no ha aceptado el atajo de dictado");
  }
  CountingInjector all(4);
  EXPECT_TRUE(voice_typing(all));
}

TEST(VoiceTyping, TheLinuxDesktopRefuses) {
  os::LinuxKeyInjector injector;
  const Status done = voice_typing(injector);
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "Windows no ha aceptado el atajo de dictado");
}

}  // namespace
}  // namespace tavlo::whisper
