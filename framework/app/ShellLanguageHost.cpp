// The translator's frame counter, input device and game-pad glyphs from the
// shell, and its page views through the online client's shell answers.
#include "framework/app/ShellLanguageHost.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/app/services/OnlineShellServices.h"

namespace ardel::stage::ui {

int32_t ShellLanguageHost::TotalFrames() { return IApplication::TotalFrames(); }

util::InputDevices ShellLanguageHost::LastInputDevice() {
  const int32_t device = Canvas::GetInstance()->GetCurrentInputDevice();
  if (device < Canvas::DEVICE_UNKNOWN || device > Canvas::DEVICE_JOYSTICK) return util::InputDevices::Unknown;
  return static_cast<util::InputDevices>(device);
}

bool ShellLanguageHost::JoystickShown() { return Joystick::IsShown(); }

void ShellLanguageHost::TrackPageView(int32_t kind, const String& property, const std::vector<String>& path) {
  Service<system::OnlineShellServices>::Get()->TrackPageView(kind != 0, property, path);
}

void ShellLanguageHost::DispatchPageView() { Service<system::OnlineShellServices>::Get()->DispatchPageView(); }

}  // namespace ardel::stage::ui
