// The frame's keyboard snapshot.
#include "framework/app/KInput.h"

#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/PointerInput.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

// Samples the host's keys, wheel, controller and touches once per Update into static fields, and
// tells the canvas which input device was used. GetKey asks the host directly, while GetKeyDown
// and GetKeyUp compare the last two samples of a watched code, so they change only when Update
// runs.
void KInput::Update() {
  std::shared_ptr<HostServices> host = Service<HostServices>::Get();
  anyKey = host->AnyKeyHeld();
  // Shifts each pair along: the last sample becomes the older one and the host's present state the
  // newer.
  for (auto& [code, held] : watched_) held = {held.second, host->KeyHeld(code)};
  anyKeyboard = false;
  if (mouseWheelMoveWait_ > 0 && --mouseWheelMoveWait_ == 0) mouseWheelMove_ = false;
  // The desktop host reports its wheel every frame.
  wheel_ = host->Wheel();
  if (wheel_ != 0.0f) {
    mouseWheelMove_ = true;
    // The flag outlives the wheel by one Update: set at frame 10, the wait drops to 1 at frame 11
    // and to 0 at frame 12, where the flag clears.
    mouseWheelMoveWait_ = 2;
  }
  anyJoystick = Service<ControllerHostServices>::Get()->AnyInput();
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  if (anyJoystick) canvas->SetCurrentInputDevice(Canvas::DEVICE_JOYSTICK);
  std::shared_ptr<PointerHostServices> pointers = Service<PointerHostServices>::Get();
  if (pointers->TouchCount() > 0) {
    const std::vector<HostTouch> touches = pointers->Touches();
    if (!touches.empty()) {
      const int32_t x = static_cast<int32_t>(touches.front().x);
      // The host counts y from the bottom, and the game view test needs it from the top.
      const int32_t y =
          host->ScreenHeight() - static_cast<int32_t>(touches.front().y - PointerInput::StatusBarCorrection());
      if (canvas->CheckInGameView(x, y)) {
        canvas->SetCurrentInputDevice(Canvas::DEVICE_TOUCH);
      } else if (canvas->PendingInputDevice() == Canvas::DEVICE_UNKNOWN) {
        // A touch outside the game view names a device only while none is pending, so it doesn't
        // override the controller set above.
        canvas->SetCurrentInputDevice(Canvas::DEVICE_KEYBOARD);
      }
    }
  }
}

bool KInput::GetKey(int32_t code) { return Service<HostServices>::Get()->KeyHeld(code); }

bool KInput::GetKeyDown(int32_t code) {
  auto [it, added] = watched_.try_emplace(code, std::pair<bool, bool>{false, false});
  if (added) {
    // Both halves start equal, so a key already held when first asked about doesn't count as just
    // pressed.
    const bool held = GetKey(code);
    it->second = {held, held};
  }
  return it->second.second && !it->second.first;
}

// Shares the watched pairs with GetKeyDown, so a code first asked about there is already being
// sampled here.
bool KInput::GetKeyUp(int32_t code) {
  auto [it, added] = watched_.try_emplace(code, std::pair<bool, bool>{false, false});
  if (added) {
    const bool held = GetKey(code);
    it->second = {held, held};
  }
  return !it->second.second && it->second.first;
}

void KInput::ResetWatched() { watched_.clear(); }

}  // namespace ardel::stage::ui
