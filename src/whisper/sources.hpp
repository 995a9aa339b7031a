#pragma once
// Where the program installs the speech engine and the models from: the engine archive that the build packed
// beside the executable, verified against the digest the build wrote; the models from their public repository.
#include <filesystem>
#include <string_view>

#include "whisper/models.hpp"

namespace tavlo::whisper {

// `model_base_override`: a test aid that lets the real program fetch models from a local server. It is taken only
// when it is an http(s) address of this machine's loopback ending in "/"; anything else (or null) is ignored.
WhisperSources program_sources(const std::filesystem::path& executable_dir, const char* model_base_override);

bool is_loopback_base(std::string_view address);

}  // namespace tavlo::whisper
