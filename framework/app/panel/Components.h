// The parts a text-entry panel shows: a label, one text box and buttons.
// They keep an old phone toolkit's shape: fixed sizes, and layout setters
// that accept their arguments and do nothing.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::stage::panel {

class Component {
 public:
  virtual ~Component() = default;
  void SetLocation(int32_t x, int32_t y) { (void)x, (void)y; }
};

class Label : public Component {
 public:
  Label() = default;
  // The text translated (tab check on).
  explicit Label(const String& text);
  void SetText(const String& text) { (void)text; }
  const String& GetText() const noexcept { return text_; }
  int32_t GetWidth() const noexcept { return 240; }
  int32_t GetHeight() const noexcept { return 12; }

 private:
  String text_ = String::Empty();
};

class TextBox : public Component {
 public:
  static constexpr int32_t NUMBER = 0, ALPHA = 1, KANA = 2;
  static constexpr int32_t DISPLAY_ANY = 0, DISPLAY_PASSWORD = 0;

  // The text without its end marks (U+0008); `rows` and `mode` are unused.
  TextBox(const String& text, int32_t columns, int32_t rows, int32_t mode);
  void SetInputMode(int32_t mode) noexcept { mode_ = mode; }
  int32_t GetInputMode() const noexcept { return mode_; }
  void SetMaxLength(int32_t length) noexcept { maxLength_ = length; }
  int32_t GetMaxLength() const noexcept { return maxLength_; }
  const String& GetText() const noexcept { return text_; }
  void SetText(const String& text) { text_ = text; }
  int32_t GetColumns() const noexcept { return columns_; }
  int32_t GetWidth() const noexcept { return 240; }
  int32_t GetHeight() const noexcept { return 12; }

 private:
  String text_;
  int32_t columns_;
  int32_t mode_ = KANA;
  int32_t maxLength_ = 0;
};

class Button : public Component {
 public:
  // The caption: the soft-key form of the translated text.
  explicit Button(const String& text);
  void SetEnabled(bool enabled) { (void)enabled; }
  const String& GetLabel() const noexcept { return label_; }
  int32_t GetWidth() const noexcept { return 60; }
  int32_t GetHeight() const noexcept { return 12; }

 private:
  String label_;
};

}  // namespace ardel::stage::panel
