/*
 * Sends speech commands by name with JSON arguments and compares the whole JSON reply. A refused
 * call still counts as handled: the handler returns true and the failure arrives as an "error"
 * object. The scratch data folder is set before each test and starts empty, so the replies show
 * what a new user would get.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "fake_app.hpp"
#include "lib/dispatcher.hpp"
#include "whisper_test_support.hpp"

namespace tavlo::lib {
namespace {

using ipc::Json;
namespace fs = std::filesystem;

// The speech commands as the page reaches them: through the command table, with the app data folder under a
// scratch XDG_DATA_HOME.
class WhisperCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An unset variable leaves `saved_` empty, which TearDown takes as the order to unset it again
    // instead of setting it to an empty text.
    if (const char* old = std::getenv("XDG_DATA_HOME"))
      saved_ = old;
    setenv("XDG_DATA_HOME", scratch.path.c_str(), 1);
  }
  void TearDown() override { saved_ ? setenv("XDG_DATA_HOME", saved_->c_str(), 1) : unsetenv("XDG_DATA_HOME"); }

  // Builds new backends, app and probe for each call, so two calls share only what is on disk. The
  // wait comes last because the reply arrives through the probe's responder and not as a return
  // value.
  Json call(const std::string& command, Json args) {
    const auto backends = desktop_backends();
    testing::FakeApp app;
    testing::ReplyProbe probe;
    ipc::Invocation invocation{command, std::move(args), Json::object(), "main", probe.responder()};
    EXPECT_TRUE(invoke_handler(*backends, app, invocation)) << command;
    return probe.wait();
  }

  testing::ScratchFolder scratch{"whisper-commands"};
  // Initialized from `scratch`, so it must stay declared after it.
  const fs::path folder = scratch.path / "com.morvenlab.tavlo" / "whisper";

 private:
  std::optional<std::string> saved_;
};

TEST_F(WhisperCommandsTest, ArgumentErrorsComeFirstAndTouchNothing) {
  EXPECT_EQ(call("whisper_transcribe", {{"modelId", "small"}, {"language", "es"}}),
            Json({{"error", "command whisper_transcribe missing required key prompt"}}));
  EXPECT_EQ(
      call("whisper_install", {{"modelId", nullptr}}),
      Json({{"error", "invalid args `modelId` for command `whisper_install`: invalid type: null, expected a string"}}));
  // Even the folder is absent, so the arguments are checked before the command prepares any
  // storage.
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(WhisperCommandsTest, EachCommandRepliesThroughTheTable) {
  EXPECT_EQ(call("whisper_status", Json::object()),
            Json({{"ok", {{"engine", false}, {"models", Json::array()}, {"downloading", nullptr}}}}));
  EXPECT_EQ(call("whisper_remove_model", {{"modelId", "tiny"}}), Json({{"error", "modelo desconocido"}}));
  // Ids are case-sensitive: "Turbo" is refused although "turbo" is a known model.
  EXPECT_EQ(call("whisper_install", {{"modelId", "Turbo"}}), Json({{"error", "modelo desconocido"}}));
  // All three keys are present here, so the call gets past the argument check and the command
  // itself reports that there is no recording.
  EXPECT_EQ(call("whisper_transcribe", {{"modelId", "small"}, {"language", "es"}, {"prompt", ""}}),
            Json({{"error", "no hay grabación"}}));
  EXPECT_EQ(call("voice_typing", Json::object()), Json({{"error", "Windows no ha aceptado el atajo de dictado"}}));
}

}  // namespace
}  // namespace tavlo::lib
