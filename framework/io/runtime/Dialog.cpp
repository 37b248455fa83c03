// The message dialog's translated texts and the headless dialog services.
#include "framework/io/runtime/Dialog.h"

#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {
String Translated(const String& text) { return Service<util::LanguageServices>::Get()->LT(text, String()); }
}  // namespace

Dialog::Dialog(int32_t type, const String& title) : type_(type), title_(Translated(title)) {}

void Dialog::SetText(const String& text) { text_ = util::StringUtil::Replace(Translated(text), u"<br>", u"\n"); }

void DialogServices::Show(const Dialog& dialog, std::function<void(int32_t)> onFinish) {
  util::Log::Print(String(u"[Dialog] ") + dialog.Title() + u": " + dialog.Text());
  int32_t button = Dialog::BUTTON_OK;
  if (dialog.Type() == Dialog::DIALOG_YESNO) button = Dialog::BUTTON_NO;
  if (dialog.Type() == Dialog::DIALOG_YESNOCANCEL) button = Dialog::BUTTON_CANCEL;
  if (onFinish) onFinish(button);
}

}  // namespace ardel::stage::ui
