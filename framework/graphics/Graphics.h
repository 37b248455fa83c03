// The drawing context: the colour conversions and the colour, rectangle, font
// and text operations. What the lower areas draw with is declared in
// framework/io/services/GraphicsServices.h (the operations and anchors) and
// framework/base/type/EngineColor.h (the conversions); tests use
// RecordingGraphics.
#pragma once

#include <cstdint>

#include "framework/base/type/EngineColor.h"
#include "framework/io/services/GraphicsServices.h"

namespace ardel::stage::ui {

class Graphics : public GraphicsServices {
 public:
  // A packed ARGB value as an engine colour: each 8-bit channel / 255.
  static EngineColor ArgbToColor(int32_t argb);
  // An engine colour packed as ARGB: each channel × 255 + 0.001 in single
  // precision, truncated toward zero and clamped to 0..255.
  static int32_t ColorToArgb(const EngineColor& color);
};

}  // namespace ardel::stage::ui
