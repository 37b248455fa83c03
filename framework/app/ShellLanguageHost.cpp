// The translator's frame counter, input device and game-pad glyphs from the shell.
#include "framework/app/ShellLanguageHost.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"

namespace ardel::stage::ui {

int32_t ShellLanguageHost::TotalFrames() { return IApplication::TotalFrames(); }

util::InputDevices ShellLanguageHost::LastInputDevice() {
  const int32_t device = Canvas::GetInstance()->GetCurrentInputDevice();
  if (device < Canvas::DEVICE_UNKNOWN || device > Canvas::DEVICE_JOYSTICK) return util::InputDevices::Unknown;
  return static_cast<util::InputDevices>(device);
}

bool ShellLanguageHost::JoystickShown() { return Joystick::IsShown(); }

}  // namespace ardel::stage::ui
