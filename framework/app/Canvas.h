// The display's canvas. What the lower areas ask of it (its drawing size) is
// declared in framework/io/services/CanvasServices.h; the shell installs its
// canvas, which then serves those calls too.
#pragma once

#include <memory>

#include "framework/base/Service.h"
#include "framework/io/services/CanvasServices.h"

namespace ardel::stage::ui {

class Canvas : public CanvasServices {
 public:
  // The canvas singleton: the installed one, else a built-in one without size.
  static std::shared_ptr<Canvas> GetInstance() {
    if (auto c = std::dynamic_pointer_cast<Canvas>(Service<CanvasServices>::Get())) return c;
    static const std::shared_ptr<Canvas> builtIn = std::make_shared<Canvas>();
    return builtIn;
  }
  // Installs the shell's canvas (absent: back to the built-in one).
  static void Install(std::shared_ptr<Canvas> canvas) { Service<CanvasServices>::Install(std::move(canvas)); }
};

}  // namespace ardel::stage::ui
