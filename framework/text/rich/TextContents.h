// A text with how to draw it on one line: font size, colour, a second colour
// for the border or shadow, a plain, bold or shadow style and a width to
// which the font shrinks. Made from a plain string, it marks size, colour and
// style as defaults a caller may replace.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class Graphics;

class TextContents {
 public:
  enum Flags : int32_t { Bold = 1, Shadow = 2, SizeDefault = 4, ColorDefault = 8, StyleDefault = 16 };
  enum Styles : int32_t { Plain = 0, StyleBold = 1, StyleShadow = 2 };

  TextContents(const String& text, int32_t color, int32_t style, int32_t color2, int32_t size);
  TextContents(const String& text);                                   // NOLINT: converts from a string
  TextContents(const char16_t* text) : TextContents(String(text)) {}  // NOLINT
  TextContents(const String& text, int32_t color);
  TextContents(const String& text, int32_t color, int32_t size);
  TextContents(const String& text, int32_t color, int32_t style, int32_t color2);
  TextContents(Graphics& g, const String& label, int32_t style, int32_t color2);
  TextContents(Graphics& g, const String& label, int32_t style) : TextContents(g, label, style, 0) {}
  TextContents(Graphics& g, const String& label);

  String Text;
  int32_t Color2 = 0;
  int32_t WidthMax = 0;

  int32_t FontSize() const { return fontSize_; }
  void SetFontSize(int32_t size) { fontSize_ = size, SetFlag(SizeDefault, false); }
  int32_t Color() const { return color_; }
  void SetColor(int32_t color) { color_ = color, SetFlag(ColorDefault, false); }
  int32_t Style() const { return (flag_ & Bold) != 0 ? StyleBold : (flag_ & Shadow); }
  void SetStyle(int32_t style);
  bool IsBold() const { return (flag_ & Bold) != 0; }
  void SetBold(bool on) { SetFlag(Bold, on); }
  bool IsShadow() const { return (flag_ & Shadow) != 0; }
  void SetShadow(bool on) { SetFlag(Shadow, on); }
  bool IsSizeDefault() const { return (flag_ & SizeDefault) != 0; }
  void SetSizeDefault(bool on) { SetFlag(SizeDefault, on); }
  bool IsColorDefault() const { return (flag_ & ColorDefault) != 0; }
  void SetColorDefault(bool on) { SetFlag(ColorDefault, on); }
  bool IsStyleDefault() const { return (flag_ & StyleDefault) != 0; }
  void SetStyleDefault(bool on) { SetFlag(StyleDefault, on); }
  int32_t GetFlags() const { return flag_; }

  // Draws the text at (x, y) by the anchor, shrinking the font until the
  // text fits the width limit (down to 1 pixel).
  void Draw(Graphics& g, float x, float y, int32_t anchor) const;

  String ToString() const { return Text.IsNull() ? String::Empty() : Text; }
  friend bool operator==(const TextContents& a, const String& b) { return a.Text == b; }
  friend bool operator!=(const TextContents& a, const String& b) { return !(a.Text == b); }

 private:
  void SetFlag(int32_t bit, bool on) { flag_ = on ? (flag_ | bit) : (flag_ & ~bit); }

  int32_t flag_ = 0;
  int32_t fontSize_ = 12;
  int32_t color_ = 0;
};

}  // namespace ardel::stage::ui
