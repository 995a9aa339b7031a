/*
 * Builds the addresses and the digest that the installation works from. The engine archive becomes
 * a file address beside the executable, and the model base is the public repository unless an
 * accepted override replaces it.
 */
#include "whisper/sources.hpp"

#include <glib.h>

#include <regex>
#include <string>

#include "engine_archive.hpp"

namespace tavlo::whisper {
namespace {

constexpr std::string_view kModelRepository = "https://huggingface.co/ggerganov/whisper.cpp/resolve/main/";

std::string file_address(const std::filesystem::path& file) {
  // GLib allocates the string and g_autofree releases it on return, after the result has been
  // copied.
  g_autofree char* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
  return uri ? uri : "";
}

}  // namespace

bool is_loopback_base(std::string_view address) {
  // No user part, so "http://127.0.0.1@elsewhere/" cannot pass for the loopback.
  static const std::regex loopback(R"(https?://(127\.0\.0\.1|localhost|\[::1\])(:[0-9]{1,5})?/([^@]*/)?)");
  // The whole address must match, so one that ends after the port, without a "/", is refused.
  return std::regex_match(address.begin(), address.end(), loopback);
}

WhisperSources program_sources(const std::filesystem::path& executable_dir, const char* model_base_override) {
  // Null is tested first because a string_view must not be built from it.
  const bool overridden = model_base_override && is_loopback_base(model_base_override);
  return {
      file_address(executable_dir / kEngineArchiveName),
      std::string(kEngineArchiveSha256),
      overridden ? std::string(model_base_override) : std::string(kModelRepository),
  };
}

}  // namespace tavlo::whisper
