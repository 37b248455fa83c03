// A colour packed into one 32-bit int in ARGB order (alpha in bits 24-31,
// red 16-23, green 8-15, blue 0-7), the form in which the framework passes
// colours around. A plain value without an empty flag; it converts to and
// from its int unchanged, and two colours are equal when their ints are.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"
#include "framework/base/type/EngineColor.h"

namespace ardel::stage::type {

class Color {
 public:
  constexpr Color() = default;
  // The packed value unchanged; also the conversions from int and uint.
  constexpr Color(int32_t argb) : color_(argb) {}
  constexpr Color(uint32_t argb) : color_(static_cast<int32_t>(argb)) {}
  // Each channel clamped to 0..255; alpha 255.
  constexpr Color(int32_t r, int32_t g, int32_t b) : Color(r, g, b, 255) {}
  constexpr Color(int32_t r, int32_t g, int32_t b, int32_t a) : color_(Pack(r, g, b, a)) {}

  // The engine's colour packed by the drawing code (each channel × 255 +
  // 0.001, truncated and clamped); also the conversion from it.
  Color(const ui::EngineColor& color) : color_(ui::EngineColor::ToArgb(color)) {}

  void Set(int32_t r, int32_t g, int32_t b) { color_ = Pack(r, g, b, 255); }
  void Set(int32_t r, int32_t g, int32_t b, int32_t a) { color_ = Pack(r, g, b, a); }

  // The channels as 0..255.
  constexpr int32_t A() const { return Channel(24); }
  constexpr int32_t R() const { return Channel(16); }
  constexpr int32_t G() const { return Channel(8); }
  constexpr int32_t B() const { return Channel(0); }
  // The channel becomes the low 8 bits of v; the others stay.
  void SetA(int32_t v) { SetChannel(24, v); }
  void SetR(int32_t v) { SetChannel(16, v); }
  void SetG(int32_t v) { SetChannel(8, v); }
  void SetB(int32_t v) { SetChannel(0, v); }

  constexpr int32_t GetArgb() const { return color_; }
  constexpr operator int32_t() const { return color_; }
  // The engine's colour: each channel / 255; also the conversion to it.
  ui::EngineColor GetColor() const { return ui::EngineColor::FromArgb(color_); }
  operator ui::EngineColor() const { return GetColor(); }

  // "ARGB(a,r,g,b)" in decimal.
  String ToString() const;
  constexpr int32_t GetHashCode() const { return color_; }
  constexpr bool Equals(const Color& o) const { return color_ == o.color_; }

  // Binary form: the packed int, 4 bytes big-endian (alpha, red, green, blue).
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

 private:
  static constexpr int32_t Clamp(int32_t v) { return std::clamp(v, 0, 255); }
  static constexpr int32_t Pack(int32_t r, int32_t g, int32_t b, int32_t a) {
    return static_cast<int32_t>((static_cast<uint32_t>(Clamp(a)) << 24) | (static_cast<uint32_t>(Clamp(r)) << 16) |
                                (static_cast<uint32_t>(Clamp(g)) << 8) | static_cast<uint32_t>(Clamp(b)));
  }
  constexpr int32_t Channel(int shift) const {
    return static_cast<int32_t>((static_cast<uint32_t>(color_) >> shift) & 0xFFu);
  }
  void SetChannel(int shift, int32_t v) {
    uint32_t c = static_cast<uint32_t>(color_) & ~(0xFFu << shift);
    color_ = static_cast<int32_t>(c | ((static_cast<uint32_t>(v) & 0xFFu) << shift));
  }

  int32_t color_ = 0;
};

}  // namespace ardel::stage::type
