// The placement format of one-shot texts in languages other than Japanese:
// four comma-separated parts (font size value, x, y, anchor), x and y either
// absolute or with an operation ("+", "-", "*", "/") on the given value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/base/String.h"
#include "framework/graphics/services/TextFormatServices.h"

namespace ardel::stage::ui {

class TextFormat : public TextFormatServices {
 public:
  static constexpr int32_t OP_SET = 0, OP_ADD = 1, OP_SUB = 2, OP_MUL = 3, OP_DIV = 4;

  TextFormat() = default;
  explicit TextFormat(const String& format) { Init(format); }
  void Init(const String& format);
  // The one shared instance re-read from `format` (each call overwrites the last).
  static TextFormat& Create(const String& format);

  int32_t GetFont() const { return font_; }
  // As the drawing context reads it.
  int32_t FontSize() const override { return font_; }
  float GetX(float x) const override { return GetXY(x, x_); }
  float GetY(float y) const override { return GetXY(y, y_); }
  // The basis with the operation and value (in tenths) applied; no element
  // keeps the basis, and a divisor of 0 keeps it too.
  static float GetXY(float basis, const std::optional<std::array<int32_t, 2>>& elem);
  int32_t GetAnchor(int32_t anchor) const override;

 private:
  int32_t font_ = -1;
  std::optional<std::array<int32_t, 2>> x_, y_;
  int32_t anchor_ = -1;
};

}  // namespace ardel::stage::ui
