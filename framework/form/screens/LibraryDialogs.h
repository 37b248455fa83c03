// How the framework's own screens show the framework dialog form and read
// its answer: a dialog pushed directly above its opener, closed once it has
// reached its finish mode, answering the result of the button pressed
// (BUTTON_YES 4, BUTTON_NO 8 ...). The dialog form installs its maker with
// Service<LibraryDialogServices>::Install; the built-in services make none,
// so a screen then goes on as if no dialog had been asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/FormBase.h"

namespace ardel::stage::form {

struct LibraryDialogRequest {
  int32_t type = 0;  // Dialog types: 0 information ... 3 yes/no
  String title;
  String message;
  // Button captions; none: the type's own buttons.
  std::vector<String> buttons;
  bool buttonsInColumn = false;
  bool dim = true;
};

class LibraryDialogServices {
 public:
  virtual ~LibraryDialogServices() = default;
  // Makes the dialog and pushes it above `opener` on the opener's manager
  // (the application's manager when `opener` has none); none when no dialog
  // form is available.
  virtual std::shared_ptr<FormBase> ShowDialog(FormBase* opener, const LibraryDialogRequest& request) {
    (void)opener, (void)request;
    return nullptr;
  }
  // The answer of a closed dialog (0 while it is open).
  virtual int32_t GetResult(const FormBase& dialog) {
    (void)dialog;
    return 0;
  }

  // Whether a dialog has closed.
  static bool IsClosed(const FormBase& dialog) { return dialog.GetProcessMode() == FormModes::MODE_FINISH; }
};

}  // namespace ardel::stage::form
