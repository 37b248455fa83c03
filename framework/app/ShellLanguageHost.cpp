// The translator's frame counter and input device from the shell.
#include "framework/app/ShellLanguageHost.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"

namespace ardel::stage::ui {

int32_t ShellLanguageHost::TotalFrames() { return IApplication::TotalFrames(); }

util::InputDevices ShellLanguageHost::LastInputDevice() {
  const int32_t device = Canvas::GetInstance()->GetCurrentInputDevice();
  if (device < Canvas::DEVICE_UNKNOWN || device > Canvas::DEVICE_JOYSTICK) return util::InputDevices::Unknown;
  return static_cast<util::InputDevices>(device);
}

}  // namespace ardel::stage::ui
