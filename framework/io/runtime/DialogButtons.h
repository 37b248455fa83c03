// The button row of a dialog of a given type: captions and the answer codes
// they give, shared by the platform dialog and the fallback overlay.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

struct DialogButton {
  String text;
  int32_t result;
};

class DialogButtons {
 public:
  DialogButtons() = delete;

  // The buttons of `type` (0 to 4, or any other for a custom row) with the
  // comma-separated captions `cmds` (absent: the type's own, translated).
  // Types 0 to 4 show as many buttons as they have answers, whatever the
  // number of captions; a missing caption is the standard one.
  static std::vector<DialogButton> Of(int32_t type, const String& cmds);
  // The answer of the escape button (the last one of the row).
  static int32_t EscapeResult(int32_t type, const String& cmds);
};

}  // namespace ardel::stage::ui
