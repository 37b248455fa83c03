// The host's message dialogs: SDL message boxes with the dialog's own button
// captions in a window; scripted answers in headless runs.
#pragma once

#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/ScriptedDialogs.h"

namespace ardel::platform {

class SdlDialogServices : public stage::ui::ScriptedDialogServices {
 public:
  explicit SdlDialogServices(bool headless) : headless_(headless) {}
  int32_t ShowNative(const stage::ui::Dialog& dialog, const String& buttons) override;

 private:
  bool headless_;
};

}  // namespace ardel::platform
