// The message dialog: a type, a translated title, a translated message
// ("<br>" becomes a line break) and a callback with the button pressed. The
// shell installs the dialog services of the host. The built-in services have
// no screen: they write the dialog to the debug log and answer at once, OK for
// a message, No for a yes/no question and Cancel for a yes/no/cancel one.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/Language.h"

namespace ardel::stage::ui {

class Dialog;

class DialogServices {
 public:
  virtual ~DialogServices() = default;
  // Shows the dialog and calls `onFinish` with the button pressed, before
  // returning or later.
  virtual void Show(const Dialog& dialog, std::function<void(int32_t)> onFinish);
};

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

  Dialog(int32_t type, const String& title) : type_(type), title_(util::Language::LT(title, String())) {}

  void SetText(const String& text) {
    text_ = util::StringUtil::Replace(util::Language::LT(text, String()), u"<br>", u"\n");
  }
  void Show(std::function<void(int32_t)> onFinish) { Services()->Show(*this, std::move(onFinish)); }

  int32_t Type() const noexcept { return type_; }
  const String& Title() const noexcept { return title_; }
  const String& Text() const noexcept { return text_; }

  static std::shared_ptr<DialogServices> Services() {
    std::shared_ptr<DialogServices> s = installed_.load();
    if (s) return s;
    static const std::shared_ptr<DialogServices> headless = std::make_shared<DialogServices>();
    return headless;
  }
  // Installs the host's dialogs (absent: back to the built-in ones).
  static void Install(std::shared_ptr<DialogServices> services) { installed_.store(std::move(services)); }

 private:
  int32_t type_;
  String title_;
  String text_;
  static inline std::atomic<std::shared_ptr<DialogServices>> installed_;
};

inline void DialogServices::Show(const Dialog& dialog, std::function<void(int32_t)> onFinish) {
  util::Log::Print(String(u"[Dialog] ") + dialog.Title() + u": " + dialog.Text());
  int32_t button = Dialog::BUTTON_OK;
  if (dialog.Type() == Dialog::DIALOG_YESNO) button = Dialog::BUTTON_NO;
  if (dialog.Type() == Dialog::DIALOG_YESNOCANCEL) button = Dialog::BUTTON_CANCEL;
  if (onFinish) onFinish(button);
}

}  // namespace ardel::stage::ui
