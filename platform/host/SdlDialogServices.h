// The host's message dialogs: SDL's message box in a window; headless, the
// built-in answer (written to the log, answered at once).
#pragma once

#include "framework/io/runtime/Dialog.h"
#include "framework/io/services/DialogServices.h"

namespace ardel::platform {

class SdlDialogServices : public stage::ui::DialogServices {
 public:
  explicit SdlDialogServices(bool headless) : headless_(headless) {}
  void Show(const stage::ui::Dialog& dialog, std::function<void(int32_t)> onFinish) override;

 private:
  bool headless_;
};

}  // namespace ardel::platform
