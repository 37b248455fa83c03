// The form stack's answer to the drawing layer's main-window question: the
// form on top of the installed form manager counts as a main window when its
// CheckMainWindow() says so; an empty stack has none. Installed and removed
// together with the form manager.
#pragma once

#include "framework/graphics/services/MainWindowServices.h"

namespace ardel::stage::form {

class FormMainWindow : public ui::MainWindowServices {
 public:
  bool IsMainWindowOnTop() override;
};

}  // namespace ardel::stage::form
