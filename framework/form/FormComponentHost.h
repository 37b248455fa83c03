// What the drawing layer's retained components get from the shell and the
// form stack: keypads of the canvas's kind, the canvas's current keypad and
// the surface being drawn. The desktop host installs it at start-up (the
// off-screen layers' answers are the shell's ShellLayerHost).
#pragma once

#include <memory>

#include "framework/graphics/services/ComponentHostServices.h"

namespace ardel::stage::form {

class FormComponentHost : public ui::ComponentHostServices {
 public:
  std::shared_ptr<ui::ComponentKeypad> MakeKeypad(ui::UIComponent& owner) override;
  ui::ComponentKeypad* CurrentKeypad() override;
  // A keypad that is not the canvas's kind leaves the canvas's own in use.
  void SetCurrentKeypad(ui::ComponentKeypad* keypad) override;
  ui::ComponentSurface* CurrentSurface() override;

  // Installs the answers (off: back to the built-in ones).
  static void Install(bool on);
};

}  // namespace ardel::stage::form
