// What the lower areas draw with (the profiler's overlay): the colour,
// rectangle, font and text operations of a drawing context. The drawing
// layer's context (framework/graphics, `Graphics`) derives from this class;
// tests use its RecordingGraphics.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class GraphicsServices {
 public:
  // Anchor bits of positioned drawing; 17 (top, left) when none is given.
  static constexpr int32_t ANCHOR_LEFT = 1;
  static constexpr int32_t ANCHOR_CENTER = 2;
  static constexpr int32_t ANCHOR_RIGHT = 4;
  static constexpr int32_t ANCHOR_TOP = 16;
  static constexpr int32_t ANCHOR_MIDDLE = 32;
  static constexpr int32_t ANCHOR_BOTTOM = 64;

  virtual ~GraphicsServices() = default;

  // An opaque ARGB value from three channels, each clamped to 0..255.
  static int32_t GetColorOfRGB(int32_t r, int32_t g, int32_t b) { return Pack(r, g, b, 255); }

  // The current colour from four channels, each clamped to 0..255.
  void SetColor(int32_t r, int32_t g, int32_t b, int32_t a) { SetColor(Pack(r, g, b, a)); }
  // An opaque current colour.
  void SetColor(int32_t r, int32_t g, int32_t b) { SetColor(r, g, b, 255); }
  // The current colour from a packed ARGB value; later text takes it too.
  virtual void SetColor(int32_t argb) = 0;

  // Fills a rectangle in the current colour, alpha included.
  virtual void FillRect(float x, float y, float width, float height) = 0;

  // Pushes the current font and makes a copy of it with `size` pixels current.
  virtual void PushFont(int32_t size) = 0;
  // Restores the font before the last push; nothing when none was pushed.
  virtual void PopFont() = 0;

  // Width of `text` in pixels in the current font.
  virtual int32_t StringWidth(const String& text) = 0;
  // Draws `text` in the current colour and font, placed by `anchor`
  // (ANCHOR_RIGHT puts its right edge at x).
  virtual void DrawString(const String& text, float x, float y, int32_t anchor) = 0;
  void DrawString(const String& text, float x, float y) { DrawString(text, x, y, ANCHOR_TOP | ANCHOR_LEFT); }

 protected:
  static int32_t Pack(int32_t r, int32_t g, int32_t b, int32_t a) {
    auto c = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return static_cast<int32_t>(c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b));
  }
};

}  // namespace ardel::stage::ui
