// The message dialog's texts, its two presentations and the headless
// dialog services.
#include "framework/io/runtime/Dialog.h"

#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/DialogButtons.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/CanvasServices.h"

namespace ardel::stage::ui {

namespace {

String Translated(const String& text) { return Service<util::LanguageServices>::Get()->TranslateText(text, true); }

// Compares whole codes, not bits: OK is 1 and Yes is 4, so Cancel (2), No (8) and the pending -1
// open no address.
bool Positive(int32_t answer) { return answer == Dialog::BUTTON_OK || answer == Dialog::BUTTON_YES; }

}  // namespace

Dialog::Dialog(int32_t type, const String& title) : title_(Translated(title)), type_(type) {}

void Dialog::SetText(const String& msg) {
  // Dropped first, so a dialog given a second message without a tab does not keep the address of
  // the first.
  url_ = String();
  if (msg.IsNullOrEmpty()) {
    msg_ = String::Empty();
    return;
  }
  const Array<String> pieces = util::StringUtil::Split(msg, u"\t");
  // Translation comes before the line breaks are put in, so the lookup sees the text with its
  // "<br>" and a translation may bring its own. The address is not translated.
  msg_ = util::StringUtil::Replace(Translated(pieces[0]), u"<br>", u"\n");
  if (pieces.Length() > 1) url_ = pieces[1];
}

String Dialog::ButtonString() const {
  // Absent, not empty: DialogButtons::Of takes an absent text as the sign to use the standard
  // captions.
  if (cmds_.IsNull()) return String();
  String joined = String::Empty();
  for (int32_t i = 0; i < cmds_.Length(); ++i) {
    if (i > 0) joined = joined + u",";
    joined = joined + cmds_[i];
  }
  return joined;
}

int32_t Dialog::ShowNativeAndWait() {
  const String buttons = ButtonString();
  // The call waits for the UI thread, which is what lets the lambda hold this and buttons by
  // reference.
  const int32_t answer =
      UiThread::RunOnUiThread([this, &buttons] { return Services()->ShowNative(*this, buttons); }, true);
  if (!url_.IsNull() && Positive(answer)) Service<CanvasServices>::Get()->OpenBrowserPage(url_);
  Service<CanvasServices>::Get()->ClearKeyInput();
  return answer;
}

int32_t Dialog::ShowSelection() {
  if (Config::GUI_DIALOG) {
    // A callback left from an earlier Show(callback) would otherwise be copied by Start and run by
    // Finish.
    onFinishMethod_ = nullptr;
    Start();
    return -1;
  }
  return ShowNativeAndWait();
}

void Dialog::Show(OnFinishMethod onFinishMethod) {
  onFinishMethod_ = std::move(onFinishMethod);
  if (Config::GUI_DIALOG) {
    Start();
    return;
  }
  const int32_t answer = ShowNativeAndWait();
  if (onFinishMethod_) onFinishMethod_(answer);
}

void Dialog::Start() {
  const String buttons = ButtonString();
  // Set before the copy is made. Finish runs on the copy, so the caller's own dialog stays at -1.
  result_ = -1;
  auto open = std::make_shared<Dialog>(*this);
  // Must precede StartForm: the headless service calls Finish before StartForm returns, and Finish
  // is what clears current_.
  current_ = open;
  Services()->StartForm(*open, buttons);
}

void Dialog::Finish() {
  // Keeps this dialog alive while it calls back, even when it was current.
  std::shared_ptr<Dialog> keep = current_;
  result_ = Services()->FormResult();
  // Cleared before the callback, so a dialog opened from the callback becomes the current one and
  // stays so.
  if (current_.get() == this) current_ = nullptr;
  if (onFinishMethod_) onFinishMethod_(result_);
  if (!url_.IsNull() && Positive(result_)) Service<CanvasServices>::Get()->OpenBrowserPage(url_);
}

int32_t DialogServices::ShowNative(const Dialog& dialog, const String& buttons) {
  util::Log::Print(String(u"[Dialog] ") + dialog.Title() + u": " + dialog.Text());
  return DialogButtons::EscapeResult(dialog.Type(), buttons);
}

void DialogServices::StartForm(Dialog& dialog, const String& buttons) {
  // Stored before Finish, which asks the services for the answer.
  formResult_ = ShowNative(dialog, buttons);
  dialog.Finish();
}

}  // namespace ardel::stage::ui
