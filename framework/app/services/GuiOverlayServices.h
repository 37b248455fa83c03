// What the shell's fallback overlays (framework/app/GuiOverlay.h) need of
// the host's immediate-mode GUI: drawing one frame of the open overlay from
// its laid-out view and reporting what the player did, and switching the
// system's text input on and off. The built-in services draw nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

// One frame of the open overlay, as the shell lays it out.
struct GuiOverlayView {
  int32_t mode = 0;      // 1 input, 2 dialog
  int32_t scale = 1;     // integer overlay scale
  int32_t appWidth = 0;  // application size (the dim box of the dialog)
  int32_t appHeight = 0;
  int32_t screenWidth = 0;  // screen size (the boxes are centred in it)
  int32_t screenHeight = 0;
  String title;
  String text;  // the edited text (input) or the message (dialog)
  String positive;
  String negative;
  std::vector<String> buttons;  // dialog buttons
  int32_t select = 0;           // focused control
  bool resetFocus = false;      // move the keyboard focus to `select` this frame
  int32_t labelFontSize = 20;   // already scaled
  int32_t buttonFontSize = 20;
  int32_t inputFontSize = 20;
  int32_t messageFontSize = 12;
};

// What the player did in that frame.
struct GuiOverlayAction {
  // Input: 1 the negative button, 2 the positive one; dialog: the button
  // index; -1 for none.
  int32_t pressed = -1;
  bool textChanged = false;
  String text;
};

class GuiOverlayServices {
 public:
  virtual ~GuiOverlayServices() = default;
  virtual GuiOverlayAction Draw(const GuiOverlayView& view) {
    ARDEL_DEFAULT_SERVED();
    (void)view;
    return {};
  }
  // The system's text input (and its input method) while the input is open.
  virtual void SetTextInput(bool on) {
    ARDEL_DEFAULT_SERVED();
    (void)on;
  }
};

}  // namespace ardel::stage::ui
