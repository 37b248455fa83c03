// Dialog services that answer from a script: headless runs and tests queue
// the button codes (1, 2, 4, 8, or a custom row's index) and read back what
// was shown. With the script used up a dialog gets its escape answer.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "framework/base/String.h"
#include "framework/io/services/DialogServices.h"

namespace ardel::stage::ui {

class ScriptedDialogServices : public DialogServices {
 public:
  struct Shown {
    int32_t type;
    String title;
    String message;
    String buttons;
    bool inFrame;
    bool onUiThread;
  };

  // Queues the answer of the next dialog.
  void Answer(int32_t code);
  // Whether in-frame dialogs wait for FinishForm instead of finishing at once.
  void SetHoldForms(bool hold) { holdForms_ = hold; }
  // Ends the held in-frame dialog with the next scripted answer.
  void FinishForm();
  std::vector<Shown> ShownDialogs() const;

  int32_t ShowNative(const Dialog& dialog, const String& buttons) override;
  void StartForm(Dialog& dialog, const String& buttons) override;

 private:
  int32_t Next(const Dialog& dialog, const String& buttons, bool inFrame);

  mutable std::mutex lock_;
  std::deque<int32_t> answers_;
  std::vector<Shown> shown_;
  bool holdForms_ = false;
  Dialog* held_ = nullptr;
  String heldButtons_;
};

}  // namespace ardel::stage::ui
