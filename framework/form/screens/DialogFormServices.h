// The message dialog's in-frame presentation on the form stack: a dialog
// shown with GUI_DIALOG opens a dialog form, which reports its answer when
// it finishes. The platform's modal dialog stays the wrapped services' (the
// host's, or the scripted ones of a headless run); without an application
// to push a form on, the wrapped services answer the in-frame dialog too.
#pragma once

#include <atomic>
#include <memory>

#include "framework/io/services/DialogServices.h"

namespace ardel::stage::form {

class DialogFormServices : public ui::DialogServices {
 public:
  explicit DialogFormServices(std::shared_ptr<ui::DialogServices> native);

  int32_t ShowNative(const ui::Dialog& dialog, const String& buttons) override;
  void StartForm(ui::Dialog& dialog, const String& buttons) override;
  int32_t FormResult() const override;

  const std::shared_ptr<ui::DialogServices>& Native() const noexcept { return native_; }

 private:
  std::shared_ptr<ui::DialogServices> native_;
  std::atomic<bool> byForm_{false};
};

}  // namespace ardel::stage::form
