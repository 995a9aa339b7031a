/*
 * Exercises transcription at two levels: the pure helpers that filter output lines and build the
 * engine's arguments, and whole calls to whisper_transcribe against a fake engine. The fake is a
 * shell script placed where engine_exe_path points, so these tests need a POSIX /bin/sh. A full
 * run installs the script, writes the recording, makes the call, then checks the returned text or
 * error, the args file the script left and whether the recording is still there.
 */
#include "whisper/transcribe.hpp"

#include <gtest/gtest.h>

#include "whisper/folder.hpp"
#include "whisper/transcript.hpp"
#include "whisper_test_support.hpp"

namespace tavlo::whisper {
namespace {

using testing::read_file;
using testing::write_file;
namespace fs = std::filesystem;
using Lines = std::vector<std::string_view>;

// Lines split on \n alone, so the \r inside "a\rb" survives while one before \n is trimmed away.
// Trimming also covers the UTF-8 forms of U+00A0, U+3000 and U+202F. A line whose first character
// after trimming is '[' is dropped whole, even with text after the bracket; a later '[' is kept.
TEST(TranscriptLines, KeepsTrimmedTextLinesOnly) {
  const struct {
    std::string_view output;
    Lines lines;
  } cases[] = {
      {"  Hola mundo \r\n\r\n[00:00:01] ruido\r\n\tsegunda frase  \r\n", {"Hola mundo", "segunda frase"}},
      {"   [BLANK_AUDIO]\nprecio [alto]\n", {"precio [alto]"}},
      {"\xC2\xA0\xE3\x80\x80texto\xE2\x80\xAF\n", {"texto"}},
      {"a\rb\nsin final", {"a\rb", "sin final"}},
      {"\n \n[x]\n", {}},
      {"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(transcript_lines(c.output), c.lines) << c.output;
}

TEST(EngineCommand, LanguageThreadsAndPrompt) {
  // Codes match exactly, case included: "EN" is not "en" and falls back to "es", as an empty code
  // does.
  const struct {
    std::string_view given, used;
  } languages[] = {{"auto", "auto"}, {"es", "es"}, {"en", "en"}, {"EN", "es"}, {"fr", "es"}, {"", "es"}};
  for (const auto& c : languages)
    EXPECT_EQ(engine_language(c.given), c.used) << c.given;

  // Zero, which hardware_concurrency may return when the count is unknown, gives 4; other counts
  // are held between 2 and 8.
  const struct { unsigned processors, threads; } counts[] = {{0, 4}, {1, 2}, {2, 2}, {6, 6}, {8, 8}, {16, 8}};
  for (const auto& c : counts)
    EXPECT_EQ(engine_thread_count(c.processors), c.threads) << c.processors;

  const WhisperModel small{"small", "ggml-small-q5_1.bin", ""};
  const fs::path f = "/data/my whisper";
  const std::vector<std::string> base = {"/data/my whisper/bin/whisper-cli",
                                         "-m",
                                         "/data/my whisper/ggml-small-q5_1.bin",
                                         "-f",
                                         "/data/my whisper/rec.wav",
                                         "-l",
                                         "es",
                                         "-nt",
                                         "-np",
                                         "-t",
                                         "6"};
  // A prompt of nothing but whitespace adds no --prompt at all.
  EXPECT_EQ(engine_command(f, small, "es", " \t\n", 6), base);
  auto with_prompt = base;
  with_prompt.insert(with_prompt.end(), {"--prompt", "FVG, \"VAH\" y POC"});
  // Arguments stay separate strings, so inner quotes and spaces need no escaping; only the ends
  // are trimmed.
  EXPECT_EQ(engine_command(f, small, "es", "  FVG, \"VAH\" y POC\n", 6), with_prompt);
}

// Runs a fake engine (a shell script in bin/) that records its arguments and prints what the test gives it.
class WhisperTranscribeTest : public ::testing::Test {
 protected:
  // The script writes its working directory, then one argument per line. The relative ../args
  // lands in folder only if the engine is started inside bin. The body comes last, so its exit
  // status becomes the engine's.
  void install_engine(const std::string& body) {
    write_file(engine_exe_path(folder), "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > ../args\n" + body,
               fs::perms(0755));
  }
  void record() { write_file(recording, "RIFF fake wav"); }
  Result<std::string> transcribe(std::string_view model = "small", std::string_view language = "es") {
    return whisper_transcribe(app_data, model, language, "");
  }

  // Members initialise in declaration order and each path builds on the one before, so keep this
  // order.
  testing::ScratchFolder scratch{"whisper-transcribe"};
  const fs::path app_data = scratch.path / "data";
  const fs::path folder = app_data / "whisper";
  const fs::path recording = folder / "rec.wav";
};

TEST_F(WhisperTranscribeTest, RunsTheEngineAndJoinsItsLines) {
  install_engine("printf '  Hola mundo \\r\\n\\r\\n[00:00] ruido\\r\\n  segunda frase \\r\\n'\n");
  record();
  auto text = whisper_transcribe(app_data, "turbo", "EN", "  mis palabras ");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, "Hola mundo segunda frase");
  EXPECT_FALSE(fs::exists(recording));
  const std::string threads = std::to_string(engine_thread_count(std::thread::hardware_concurrency()));
  // The first line is $PWD, proving the run starts in bin; "EN" arrives as es and the prompt
  // arrives trimmed.
  EXPECT_EQ(read_file(folder / "args"),
            (folder / "bin").string() + "\n-m\n" + (folder / "ggml-large-v3-turbo-q5_0.bin").string() + "\n-f\n" +
                recording.string() + "\n-l\nes\n-nt\n-np\n-t\n" + threads + "\n--prompt\nmis palabras\n");
}

// A started engine uses up the recording whether it succeeds or fails, so each case writes a new
// one. Errors quote only the last stderr line, and just one final line break is ignored:
// "algo\n\n" leaves an empty message.
TEST_F(WhisperTranscribeTest, OutcomesOfAnEngineRun) {
  const struct {
    const char* what;
    std::string script;
    bool ok;
    std::string reply;
  } cases[] = {
      {"only noise", "printf '\\n   \\n[BLANK_AUDIO]\\n'\n", true, ""},
      {"invalid UTF-8", "printf 'caf\\351 listo\\n'\n", true, "caf\xEF\xBF\xBD listo"},
      {"two error lines", "printf 'cargando\\nmodelo roto\\n' >&2; exit 1\n", false,
       "el motor de voz ha fallado: modelo roto"},
      {"crlf error", "printf 'sin memoria\\r\\n' >&2; exit 3\n", false, "el motor de voz ha fallado: sin memoria"},
      {"empty last line", "printf 'algo\\n\\n' >&2; exit 1\n", false, "el motor de voz ha fallado: "},
      {"no diagnostics", "exit 1\n", false, "el motor de voz ha fallado: "},
  };
  for (const auto& c : cases) {
    install_engine(c.script);
    record();
    auto text = transcribe();
    ASSERT_EQ(bool(text), c.ok) << c.what << ": " << (text ? *text : text.error());
    EXPECT_EQ(text ? *text : text.error(), c.reply) << c.what;
    EXPECT_FALSE(fs::exists(recording)) << c.what;
  }
}

TEST_F(WhisperTranscribeTest, NoRecordingMeansNoRun) {
  install_engine("echo ran\n");
  auto text = transcribe();
  ASSERT_FALSE(text);
  EXPECT_EQ(text.error(), "no hay grabación");
  // The script writes args before anything else, so its absence shows the engine never started.
  EXPECT_FALSE(fs::exists(folder / "args"));
}

TEST_F(WhisperTranscribeTest, AMissingEngineKeepsTheRecording) {
  record();
  auto text = transcribe();
  ASSERT_FALSE(text);
  EXPECT_TRUE(text.error().starts_with("no se pudo arrancar el motor de voz: ")) << text.error();
  // Unlike a run that exits with an error, a failed start leaves the recording in place.
  EXPECT_TRUE(fs::exists(recording));
}

TEST_F(WhisperTranscribeTest, UnknownModelsTouchNothing) {
  install_engine("echo ran\n");
  record();
  // Ids must match exactly; a capital or a trailing space is enough to be refused.
  for (const char* id : {"Turbo", "turbo ", ""}) {
    auto text = transcribe(id);
    ASSERT_FALSE(text) << id;
    EXPECT_EQ(text.error(), "modelo desconocido");
  }
  EXPECT_TRUE(fs::exists(recording));
  EXPECT_FALSE(fs::exists(folder / "args"));
}

}  // namespace
}  // namespace tavlo::whisper
