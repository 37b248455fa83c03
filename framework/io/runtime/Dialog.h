// The message dialog: a type, a translated title, a translated message
// ("<br>" becomes a line break) and a callback with the button pressed. The
// shell and storage (the test-data question) share it, so it lives here; the
// host's dialogs are the installed DialogServices
// (framework/io/services/DialogServices.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/io/services/DialogServices.h"

namespace ardel::stage::ui {

class Dialog {
 public:
  static constexpr int32_t DIALOG_INFO = 0;
  static constexpr int32_t DIALOG_WARNING = 1;
  static constexpr int32_t DIALOG_ERROR = 2;
  static constexpr int32_t DIALOG_YESNO = 3;
  static constexpr int32_t DIALOG_YESNOCANCEL = 4;
  static constexpr int32_t BUTTON_OK = 1;
  static constexpr int32_t BUTTON_CANCEL = 2;
  static constexpr int32_t BUTTON_YES = 4;
  static constexpr int32_t BUTTON_NO = 8;

  Dialog(int32_t type, const String& title);

  void SetText(const String& text);
  void Show(std::function<void(int32_t)> onFinish) { Services()->Show(*this, std::move(onFinish)); }

  int32_t Type() const noexcept { return type_; }
  const String& Title() const noexcept { return title_; }
  const String& Text() const noexcept { return text_; }

  static std::shared_ptr<DialogServices> Services() { return Service<DialogServices>::Get(); }

 private:
  int32_t type_;
  String title_;
  String text_;
};

}  // namespace ardel::stage::ui
