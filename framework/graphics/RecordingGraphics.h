// A drawing context that draws nothing and records every call as a line of
// text ("FillRect(1,2,3,4) ff102030"), for tests of code that draws. Text is
// measured as half the font size per UTF-16 unit (integer division of the
// total), with a first font of 12 pixels.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"

namespace ardel::stage::ui {

class RecordingGraphics : public Graphics {
 public:
  static constexpr int32_t FIRST_FONT_SIZE = 12;

  using Graphics::DrawString;
  using Graphics::SetColor;

  void SetColor(int32_t argb) override {
    color_ = argb;
    calls_.push_back("SetColor(" + Hex(argb) + ")");
  }
  void FillRect(float x, float y, float width, float height) override {
    calls_.push_back("FillRect(" + Num(x) + "," + Num(y) + "," + Num(width) + "," + Num(height) + ") " + Hex(color_));
  }
  void PushFont(int32_t size) override {
    fonts_.push_back(fontSize_);
    fontSize_ = size;
    calls_.push_back("PushFont(" + std::to_string(size) + ")");
  }
  void PopFont() override {
    if (!fonts_.empty()) {
      fontSize_ = fonts_.back();
      fonts_.pop_back();
    }
    calls_.push_back("PopFont()");
  }
  int32_t StringWidth(const String& text) override {
    const int64_t units = text.IsNull() ? 0 : text.Length();
    return static_cast<int32_t>(units * fontSize_ / 2);
  }
  void DrawString(const String& text, float x, float y, int32_t anchor) override {
    calls_.push_back("DrawString(" + text.ToUtf8() + "," + Num(x) + "," + Num(y) + "," + std::to_string(anchor) + ") " +
                     Hex(color_) + " " + std::to_string(fontSize_) + "px");
  }

  const std::vector<std::string>& Calls() const noexcept { return calls_; }
  void ClearCalls() { calls_.clear(); }
  int32_t Color() const noexcept { return color_; }
  int32_t FontSize() const noexcept { return fontSize_; }

 private:
  static std::string Hex(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(v));
    return buf;
  }
  static std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
  }

  std::vector<std::string> calls_;
  std::vector<int32_t> fonts_;
  int32_t color_ = static_cast<int32_t>(0xFF000000u);
  int32_t fontSize_ = FIRST_FONT_SIZE;
};

}  // namespace ardel::stage::ui
