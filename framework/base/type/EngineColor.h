// The rendering engine's colour: four channels as floats, 0 to 1 in range,
// and its conversions to and from the framework's packed ARGB value (the
// drawing context offers them as Graphics::ArgbToColor / ColorToArgb).
// (The framework's own 32-bit ARGB colour is type::Color.)
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/base/Arith.h"

namespace ardel::stage::ui {

struct EngineColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  friend bool operator==(const EngineColor&, const EngineColor&) = default;

  // A packed ARGB value as an engine colour: each 8-bit channel / 255.
  static EngineColor FromArgb(int32_t argb) {
    const uint32_t v = static_cast<uint32_t>(argb);
    return EngineColor{static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(v & 0xFF) / 255.0f, static_cast<float>((v >> 24) & 0xFF) / 255.0f};
  }
  // An engine colour packed as ARGB: each channel × 255 + 0.001 in single
  // precision, truncated toward zero and clamped to 0..255.
  static int32_t ToArgb(const EngineColor& color) {
    auto channel = [](float c) -> uint32_t {
      const float scaled = c * 255.0f;
      const float lifted = scaled + 0.001f;
      return static_cast<uint32_t>(std::clamp(FloatTo<int32_t>(lifted), 0, 255));
    };
    return static_cast<int32_t>(channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 |
                                channel(color.b));
  }
};

}  // namespace ardel::stage::ui
