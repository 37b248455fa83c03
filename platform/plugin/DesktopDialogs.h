// The desktop's message dialog: SDL's message box over the game's window,
// with the dialog's own button row (no window, as on a headless run:
// nobody to ask, the escape answer). The program's dialogs reach it through
// the plugin bridge. The text entries are the program's text entry overlay
// (framework/app/panel/OverlayFepPanel.h).
#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::platform {

class DesktopDialogs {
 public:
  DesktopDialogs() = delete;

  // The result code of a message dialog of `type` (the button labels
  // comma-separated, none for the type's own).
  static int32_t ShowDialog(int32_t type, const String& title, const String& msg, const String& buttons);
  // The code where nobody answers: the escape button's (8, no, for the
  // yes/no kinds; else 1 or the last label's index).
  static int32_t Unanswered(int32_t type, const String& buttons = String());
  // The buttons the box shows for `type`: each a label and its result code.
  struct Button {
    String label;
    int32_t code;
  };
  static Array<Button> Buttons(int32_t type, const String& buttons);
  // How the host shows a modal box: `show` runs it, and the host answers
  // `onInterrupt` instead when the program is asked to end before or while
  // it shows (none: the box is shown as it is).
  using Guard = std::function<int32_t(const std::function<int32_t()>& show, int32_t onInterrupt)>;
  static void SetGuard(Guard guard);
};

}  // namespace ardel::platform
