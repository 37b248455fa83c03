// The frame's keyboard snapshot.
#include "framework/app/KInput.h"

#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

void KInput::Update() {
  std::shared_ptr<HostServices> host = Service<HostServices>::Get();
  anyKey = host->AnyKeyHeld();
  anyKeyboard = false;
  if (mouseWheelMoveWait_ > 0 && --mouseWheelMoveWait_ == 0) mouseWheelMove_ = false;
  // The desktop host reports its wheel every frame.
  wheel_ = host->Wheel();
  if (wheel_ != 0.0f) {
    mouseWheelMove_ = true;
    mouseWheelMoveWait_ = 2;
  }
  anyJoystick = Service<ControllerHostServices>::Get()->AnyInput();
}

bool KInput::GetKey(int32_t code) { return Service<HostServices>::Get()->KeyHeld(code); }

}  // namespace ardel::stage::ui
