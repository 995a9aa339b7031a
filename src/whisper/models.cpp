#include "whisper/models.hpp"

#include <array>

namespace tavlo::whisper {
namespace {

// Every outside address and digest of the speech engine, in one place.
constexpr std::array<WhisperModel, 2> kModels = {{
    {"turbo", "ggml-large-v3-turbo-q5_0.bin", "394221709cd5ad1f40c46e6031ca61bce88931e6e088c188294c6d5a55ffa7e2"},
    {"small", "ggml-small-q5_1.bin", "ae85e4a935d7a567bd102fe55afc16bb595bdb618e11b2fc7591bc08120411bb"},
}};

const WhisperSources kBuiltInSources{
    "https://github.com/ggml-org/whisper.cpp/releases/download/b5907/whisper-bin-x64.zip",
    "ecca07b277d943e9b9f4712856a144b857271a6b333104e511e1988e80db582b",
    "https://huggingface.co/ggerganov/whisper.cpp/resolve/main/",
};

}  // namespace

std::span<const WhisperModel> whisper_models() { return kModels; }

const WhisperModel* model_by_id(std::string_view id) {
  for (const WhisperModel& model : kModels) {
    if (model.id == id) return &model;
  }
  return nullptr;
}

const WhisperSources& built_in_sources() { return kBuiltInSources; }

}  // namespace tavlo::whisper
