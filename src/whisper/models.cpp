#include "whisper/models.hpp"

#include <array>

namespace tavlo::whisper {
namespace {

// The models' digests as their public repository serves the files.
constexpr std::array<WhisperModel, 2> kModels = {{
    {"turbo", "ggml-large-v3-turbo-q5_0.bin", "394221709cd5ad1f40c46e6031ca61bce88931e6e088c188294c6d5a55ffa7e2"},
    {"small", "ggml-small-q5_1.bin", "ae85e4a935d7a567bd102fe55afc16bb595bdb618e11b2fc7591bc08120411bb"},
}};

}  // namespace

std::span<const WhisperModel> whisper_models() {
  return kModels;
}

const WhisperModel* model_by_id(std::string_view id) {
  for (const WhisperModel& model : kModels) {
    if (model.id == id)
      return &model;
  }
  return nullptr;
}

}  // namespace tavlo::whisper
