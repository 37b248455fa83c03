// The message dialog: a type, a translated title and message, an optional
// row of button captions, an address to open on a positive answer and the
// answer. Shown natively (the host's modal dialog, waited for on the UI
// thread) or, with GUI_DIALOG, as the in-frame dialog form whose answer
// arrives later through Finish. The shell and storage share it, so it lives
// here; the host's dialogs are the installed DialogServices
// (framework/io/services/DialogServices.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/io/services/DialogServices.h"

namespace ardel::stage::ui {

class Font;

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

  using OnFinishMethod = std::function<void(int32_t)>;

  Dialog(int32_t type, const String& title);

  // The message up to the first tab, translated, "<br>" as line breaks; what
  // follows the tab is the address opened on OK or Yes. An empty or absent
  // message gives an empty message without an address.
  void SetText(const String& msg);
  // Captions replacing the type's standard buttons (absent: the standard).
  void SetButtons(const Array<String>& buttons) { cmds_ = buttons; }
  // Held for callers; neither presentation reads them.
  void SetFont(std::shared_ptr<Font> f) { font_ = std::move(f); }
  void SetBackground(int32_t c) { background_ = c; }
  void SetSoftLabel(int32_t key, const String& label) { (void)key, (void)label; }

  // Shows the dialog; the answer natively, -1 in the frame (GUI_DIALOG).
  int32_t Show() { return ShowSelection(); }
  int32_t ShowSelection();
  // Shows the dialog and hands the answer to `onFinishMethod` (natively
  // before returning, in the frame when the form ends).
  void Show(OnFinishMethod onFinishMethod);
  // Opens the in-frame presentation: a copy of the dialog becomes the
  // current one and lives until its form finishes (the caller's dialog may
  // be gone by then).
  void Start();
  // The in-frame presentation ended: takes the form's answer, calls back
  // and opens the address on OK or Yes.
  void Finish();
  // The open in-frame dialog, or none.
  static std::shared_ptr<Dialog> Current() noexcept { return current_; }

  int32_t Type() const noexcept { return type_; }
  const String& Title() const noexcept { return title_; }
  const String& Text() const noexcept { return msg_; }
  const String& Url() const noexcept { return url_; }
  const Array<String>& Buttons() const noexcept { return cmds_; }
  int32_t Result() const noexcept { return result_; }
  const std::shared_ptr<Font>& GetFont() const noexcept { return font_; }
  int32_t Background() const noexcept { return background_; }
  // The captions joined with "," (absent without captions).
  String ButtonString() const;

  static std::shared_ptr<DialogServices> Services() { return Service<DialogServices>::Get(); }

 private:
  int32_t ShowNativeAndWait();

  std::shared_ptr<Font> font_;
  String title_;
  String msg_ = String::Empty();
  Array<String> cmds_;
  int32_t background_ = static_cast<int32_t>(0xFF000000u);
  int32_t type_;
  String url_;
  int32_t result_ = 0;
  OnFinishMethod onFinishMethod_;

  static inline std::shared_ptr<Dialog> current_;
};

}  // namespace ardel::stage::ui
