// The desktop's answers to the plugin's dialogs and text entry: the message
// dialog is SDL's message box over the game's window (no window, as on a
// headless run: nobody to ask, the cancel or no code); the polled text
// panel is the program's own text entry overlay; the blocking entries have
// no desktop panel and answer as nothing was typed (the preset text, the
// panel closed by its second button).
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::platform {

class DesktopDialogs {
 public:
  DesktopDialogs() = delete;

  // The result code of a message dialog of `type` (the button labels
  // comma-separated, none for the type's own).
  static int32_t ShowDialog(int32_t type, const String& title, const String& msg, const String& buttons);
  // The code where nobody answers: 8 (no) for the yes/no kinds, else 1.
  static int32_t Unanswered(int32_t type) { return type == 3 || type == 4 ? 8 : 1; }
  // The buttons SDL shows for `type`: each a label and its result code.
  struct Button {
    String label;
    int32_t code;
  };
  static Array<Button> Buttons(int32_t type, const String& buttons);
};

}  // namespace ardel::platform
