// The rendering engine's colour: four channels as floats, 0 to 1 in range.
// (The framework's own 32-bit ARGB colour is a different type.)
#pragma once

namespace ardel::stage::ui {

struct EngineColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  friend bool operator==(const EngineColor&, const EngineColor&) = default;
};

}  // namespace ardel::stage::ui
