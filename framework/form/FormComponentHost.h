// What the drawing layer's retained components and off-screen layers get from
// the shell and the form stack: keypads of the canvas's kind, the canvas's
// current keypad, the canvas's paint on a layer's context, the surface being drawn, whether the stack changes forms,
// whether the application draws its frame, and the host's device model.
// The desktop host installs both at start-up.
#pragma once

#include <memory>

#include "framework/graphics/services/ComponentHostServices.h"
#include "framework/graphics/services/LayerHostServices.h"

namespace ardel::stage::form {

class FormComponentHost : public ui::ComponentHostServices {
 public:
  std::shared_ptr<ui::ComponentKeypad> MakeKeypad(ui::UIComponent& owner) override;
  ui::ComponentKeypad* CurrentKeypad() override;
  // A keypad that is not the canvas's kind leaves the canvas's own in use.
  void SetCurrentKeypad(ui::ComponentKeypad* keypad) override;
  ui::ComponentSurface* CurrentSurface() override;

  // Installs both services (absent: back to the built-in answers).
  static void Install(bool on);
};

class FormLayerHost : public ui::LayerHostServices {
 public:
  // The canvas's paint on the layer's context.
  ui::Graphics* BeginPaint(ui::Graphics& g, int32_t meshId) override;
  void EndPaint(ui::Graphics& g, int32_t meshId) override;
  ui::Graphics* BeginAlterStaticRender(ui::Graphics& g, int32_t meshId) override;
  void EndAlterStaticRender(ui::Graphics& g, int32_t meshId) override;
  bool IsFormChanging() override;
  bool IsApplicationRendering() override;
  String DeviceModel() override;
};

}  // namespace ardel::stage::form
