// Scripted answers for the message dialog.
#include "framework/io/runtime/ScriptedDialogs.h"

#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/DialogButtons.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel::stage::ui {

void ScriptedDialogServices::Answer(int32_t code) {
  std::lock_guard<std::mutex> hold(lock_);
  answers_.push_back(code);
}

std::vector<ScriptedDialogServices::Shown> ScriptedDialogServices::ShownDialogs() const {
  std::lock_guard<std::mutex> hold(lock_);
  return shown_;
}

int32_t ScriptedDialogServices::Next(const Dialog& dialog, const String& buttons, bool inFrame) {
  // The UI thread check and the escape lookup come before the lock, so neither runs while it is
  // held.
  const bool onUi = UiThread::CheckUiThread();
  const int32_t escape = DialogButtons::EscapeResult(dialog.Type(), buttons);
  std::lock_guard<std::mutex> hold(lock_);
  // Recorded before the script is consulted, so a dialog that falls back to the escape answer is
  // listed too.
  shown_.push_back({dialog.Type(), dialog.Title(), dialog.Text(), buttons, inFrame, onUi});
  if (answers_.empty()) return escape;
  const int32_t answer = answers_.front();
  answers_.pop_front();
  return answer;
}

int32_t ScriptedDialogServices::ShowNative(const Dialog& dialog, const String& buttons) {
  return Next(dialog, buttons, false);
}

void ScriptedDialogServices::StartForm(Dialog& dialog, const String& buttons) {
  if (holdForms_) {
    // A held dialog is not yet recorded and uses up no answer; both happen in FinishForm.
    held_ = &dialog;
    heldButtons_ = buttons;
    return;
  }
  formResult_ = Next(dialog, buttons, true);
  dialog.Finish();
}

void ScriptedDialogServices::FinishForm() {
  // The held pointer is only compared here, and dereferenced once it proves to be the current
  // dialog.
  if (held_ == nullptr || Dialog::Current().get() != held_) return;
  Dialog* dialog = held_;
  // Cleared before Finish, so a form started during Finish can be held without being wiped
  // afterwards.
  held_ = nullptr;
  formResult_ = Next(*dialog, heldButtons_, true);
  dialog->Finish();
}

}  // namespace ardel::stage::ui
