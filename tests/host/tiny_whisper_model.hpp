#pragma once
// A tiny speech model in the engine's ggml file format, small enough to write in a test, and a short WAV
// recording to feed it. The model is multilingual (the full token count, so the language and task tokens
// exist) with 8-wide layers, one encoder and one decoder block, and weights chosen so that greedy decoding
// writes one word and then ends the text: every attention and feed-forward weight is zero, so a token's hidden
// state is its own embedding, and the embeddings point the "no timestamps" prompt token at the word and the
// word at the end of text.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tavlo::testing {

inline constexpr std::string_view kTinyModelWord = "hola";

namespace tiny_model {

constexpr std::int32_t kVocab = 51865;  // multilingual: 99 languages
constexpr std::int32_t kAudioCtx = 1500;
constexpr std::int32_t kState = 8;
constexpr std::int32_t kHeads = 2;
constexpr std::int32_t kTextCtx = 32;
constexpr std::int32_t kMels = 80;
constexpr std::int32_t kFftBins = 201;
constexpr std::int32_t kEndOfText = 50257;
constexpr std::int32_t kTranscribe = 50359;
constexpr std::int32_t kNoTimestamps = 50363;
constexpr std::int32_t kWord = 0;

class Writer {
 public:
  void i32(std::int32_t value) { raw(&value, sizeof value); }
  void text(std::string_view value) { out_.append(value); }
  void floats(const std::vector<float>& values) { raw(values.data(), values.size() * sizeof(float)); }
  void halves(const std::vector<float>& values) {
    for (float value : values) {
      const auto bits = static_cast<std::uint16_t>(half_bits(value));
      raw(&bits, sizeof bits);
    }
  }
  // One tensor: dimensions in ggml order (fastest first), its name, then the values as f32, or as f16 where the
  // engine wants the model's own type (the weight matrices and the convolutions of an f16 model).
  void tensor(const std::string& name, const std::vector<std::int32_t>& shape, const std::vector<float>& values,
              bool half = false) {
    i32(static_cast<std::int32_t>(shape.size()));
    i32(static_cast<std::int32_t>(name.size()));
    i32(half ? 1 : 0);
    for (std::int32_t n : shape)
      i32(n);
    text(name);
    half ? halves(values) : floats(values);
  }
  void zeros(const std::string& name, const std::vector<std::int32_t>& shape, bool half = false) {
    std::size_t count = 1;
    for (std::int32_t n : shape)
      count *= static_cast<std::size_t>(n);
    tensor(name, shape, std::vector<float>(count, 0.0f), half);
  }
  std::string take() { return std::move(out_); }

 private:
  // IEEE half precision of a small whole number (all this model uses), exact.
  static int half_bits(float value) {
    if (value == 0)
      return 0;
    const int sign = value < 0 ? 0x8000 : 0;
    int exponent = 0;
    // |value| = fraction * 2^exponent, with the fraction in [0.5, 1).
    const float fraction = std::frexp(std::fabs(value), &exponent);
    return sign | ((exponent - 1 + 15) << 10) | static_cast<int>((fraction * 2 - 1) * 1024);
  }
  void raw(const void* data, std::size_t size) { out_.append(static_cast<const char*>(data), size); }
  std::string out_;
};

// The weights of one transformer block, all zero: the block passes its input through unchanged.
inline void zero_block(Writer& w, const std::string& prefix, bool cross) {
  const std::int32_t s = kState;
  std::vector<std::string> groups = {"attn"};
  if (cross)
    groups.push_back("cross_attn");
  for (const std::string& g : groups) {
    w.zeros(prefix + g + "_ln.weight", {s});
    w.zeros(prefix + g + "_ln.bias", {s});
    w.zeros(prefix + g + ".query.weight", {s, s}, true);
    w.zeros(prefix + g + ".query.bias", {s});
    w.zeros(prefix + g + ".key.weight", {s, s}, true);
    w.zeros(prefix + g + ".value.weight", {s, s}, true);
    w.zeros(prefix + g + ".value.bias", {s});
    w.zeros(prefix + g + ".out.weight", {s, s}, true);
    w.zeros(prefix + g + ".out.bias", {s});
  }
  w.zeros(prefix + "mlp_ln.weight", {s});
  w.zeros(prefix + "mlp_ln.bias", {s});
  w.zeros(prefix + "mlp.0.weight", {s, 4 * s}, true);
  w.zeros(prefix + "mlp.0.bias", {4 * s});
  w.zeros(prefix + "mlp.2.weight", {4 * s, s}, true);
  w.zeros(prefix + "mlp.2.bias", {s});
}

}  // namespace tiny_model

inline std::string tiny_whisper_model() {
  using namespace tiny_model;
  Writer w;
  w.i32(0x67676d6c);  // "ggml"
  for (std::int32_t value : {kVocab, kAudioCtx, kState, kHeads, 1, kTextCtx, kState, kHeads, 1, kMels, 1})
    w.i32(value);

  w.i32(kMels);
  w.i32(kFftBins);
  w.floats(std::vector<float>(static_cast<std::size_t>(kMels * kFftBins), 0.0f));

  // The engine names the tokens the file leaves out; it needs the blank among the named ones.
  w.i32(2);
  for (std::string_view word : {kTinyModelWord, std::string_view(" ")}) {
    w.i32(static_cast<std::int32_t>(word.size()));
    w.text(word);
  }

  w.zeros("encoder.positional_embedding", {kState, kAudioCtx});
  w.zeros("encoder.conv1.weight", {3, kMels, kState}, true);
  w.zeros("encoder.conv1.bias", {1, kState});
  w.zeros("encoder.conv2.weight", {3, kState, kState}, true);
  w.zeros("encoder.conv2.bias", {1, kState});
  zero_block(w, "encoder.blocks.0.", false);
  w.zeros("encoder.ln_post.weight", {kState});
  w.zeros("encoder.ln_post.bias", {kState});

  // With a = (1, -1, 0, ...) and b = (0, 0, 1, -1, 0, ...): the prompt's last token is a, the word 10(2a + b) and
  // the end of text 60b. After the prompt the word scores 80 and everything else 0; after the word the end of
  // text scores about 107 and the word about 89.
  std::vector<float> embedding(static_cast<std::size_t>(kState) * kVocab, 0.0f);
  auto row = [&](std::int32_t token) { return embedding.begin() + static_cast<std::ptrdiff_t>(token) * kState; };
  for (std::int32_t token : {kTranscribe, kNoTimestamps}) {
    row(token)[0] = 1;
    row(token)[1] = -1;
  }
  row(kWord)[0] = 20;
  row(kWord)[1] = -20;
  row(kWord)[2] = 10;
  row(kWord)[3] = -10;
  row(kEndOfText)[2] = 60;
  row(kEndOfText)[3] = -60;
  w.zeros("decoder.positional_embedding", {kState, kTextCtx});
  w.tensor("decoder.token_embedding.weight", {kState, kVocab}, embedding, true);
  zero_block(w, "decoder.blocks.0.", true);
  w.tensor("decoder.ln.weight", {kState}, std::vector<float>(kState, 1.0f));
  w.zeros("decoder.ln.bias", {kState});
  return w.take();
}

// One second of a quiet 440 Hz tone as a 16 kHz mono 16-bit WAV file.
inline std::string tone_wav() {
  constexpr std::uint32_t kRate = 16000;
  std::string samples;
  for (std::uint32_t i = 0; i < kRate; ++i) {
    const auto value = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / kRate));
    samples.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  tiny_model::Writer w;
  auto u16 = [&](std::uint16_t value) { w.text(std::string_view(reinterpret_cast<const char*>(&value), 2)); };
  w.text("RIFF");
  w.i32(static_cast<std::int32_t>(36 + samples.size()));
  w.text("WAVEfmt ");
  w.i32(16);
  u16(1);
  u16(1);
  w.i32(kRate);
  w.i32(kRate * 2);
  u16(2);
  u16(16);
  w.text("data");
  w.i32(static_cast<std::int32_t>(samples.size()));
  w.text(samples);
  return w.take();
}

}  // namespace tavlo::testing
