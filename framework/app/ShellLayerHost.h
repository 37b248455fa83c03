// What the off-screen layers ask of the shell: a form change in progress is
// the form stack's, the application renders while it handles a GUI event or
// a layer composes, and the device model is the host's. A layer's paint
// opens and closes on its own context as the drawing layer does it.
#pragma once

#include <cstdint>

#include "framework/graphics/services/LayerHostServices.h"

namespace ardel::stage::ui {

class ShellLayerHost : public LayerHostServices {
 public:
  bool IsFormChanging() override;
  bool IsApplicationRendering() override;
  String DeviceModel() override;
};

}  // namespace ardel::stage::ui
