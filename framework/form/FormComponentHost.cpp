// The shell's and the form stack's answers to the retained components.
#include "framework/form/FormComponentHost.h"

#include "framework/app/Canvas.h"
#include "framework/app/Keypad.h"
#include "framework/base/Service.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/component/UIComponent.h"

namespace ardel::stage::form {

std::shared_ptr<ui::ComponentKeypad> FormComponentHost::MakeKeypad(ui::UIComponent& owner) {
  // The keypad takes over the name of the component that asked for it.
  return std::make_shared<ui::Keypad>(owner.Name);
}

ui::ComponentKeypad* FormComponentHost::CurrentKeypad() { return &ui::Canvas::GetInstance()->CurrentKeypad(); }

void FormComponentHost::SetCurrentKeypad(ui::ComponentKeypad* keypad) {
  // The cast gives null for a null keypad or one of another kind, and the canvas then receives
  // that null.
  ui::Canvas::GetInstance()->SetCurrentKeypad(dynamic_cast<ui::Keypad*>(keypad));
}

ui::ComponentSurface* FormComponentHost::CurrentSurface() {
  // The bare pointer carries no ownership, so callers should not store it.
  return surface::SurfaceManagerBase::CurrentSurface().get();
}

void FormComponentHost::Install(bool on) {
  // The host has no fields, so installing a new one over another loses no state.
  Service<ui::ComponentHostServices>::Install(on ? std::make_shared<FormComponentHost>() : nullptr);
}

}  // namespace ardel::stage::form
