// Game pads through SDL_GameController.
#include "platform/host/SdlControllers.h"

#include <cmath>
#include <string_view>

namespace ardel::platform {

namespace {

using ui = stage::ui::ControllerHostServices;

// Host button n (key code JOYSTICK_BUTTON_0 + n) and the pad button it is.
constexpr std::array<SDL_GameControllerButton, 10> HOST_BUTTONS = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

// The Sint16 range is lopsided, so each side has its own divisor: -32768 gives exactly -1, 32767
// gives exactly 1, and no clamping is needed.
float Normal(Sint16 raw) { return raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f; }

}  // namespace

bool PadState::Button(int32_t code) const {
  const int32_t n = code - ui::JOYSTICK_BUTTON_0;
  // The range check comes before the cast, since a negative n would turn into a huge index.
  // JOYSTICK_BUTTON_0 + 2 gives n = 2, the Y button. The d-pad is not in the table, so it answers
  // only through Axis and Any.
  if (n < 0 || n >= static_cast<int32_t>(HOST_BUTTONS.size())) return false;
  return buttons[static_cast<std::size_t>(HOST_BUTTONS[static_cast<std::size_t>(n)])];
}

float PadState::Axis(const String& name) const {
  if (name.IsNull()) return 0.0f;
  const std::u16string_view n = name.view();
  auto axis = [&](SDL_GameControllerAxis a) { return axes[static_cast<std::size_t>(a)]; };
  auto button = [&](SDL_GameControllerButton b) { return buttons[static_cast<std::size_t>(b)] ? 1.0f : 0.0f; };
  // Vertical axes grow upward.
  if (n == u"leftstick1horizontal") return axis(SDL_CONTROLLER_AXIS_LEFTX);
  // SDL's stick values grow downward, hence the sign change: a stick pushed fully up reads -1 and
  // is returned as 1.
  if (n == u"leftstick1vertical") return -axis(SDL_CONTROLLER_AXIS_LEFTY);
  if (n == u"rightstick1horizontal") return axis(SDL_CONTROLLER_AXIS_RIGHTX);
  if (n == u"rightstick1vertical") return -axis(SDL_CONTROLLER_AXIS_RIGHTY);
  // Both triggers on one axis: the right one positive, the left negative.
  if (n == u"joystick1_right_trigger") {
    // The two pulls cancel: right 1.0 with left 0.25 gives 0.75, and both fully pulled give 0, the
    // same as at rest.
    return axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  }
  if (n == u"axis12") return axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  if (n == u"axis13") return axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  if (n == u"dpad1_horizontal") {
    return button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  }
  if (n == u"dpad1_vertical") return button(SDL_CONTROLLER_BUTTON_DPAD_UP) - button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  return 0.0f;
}

bool PadState::Any() const {
  for (bool b : buttons) {
    if (b) return true;
  }
  for (float a : axes) {
    // The comparison is strict, so exactly half travel does not count, nor does the small drift of
    // a resting stick.
    if (std::fabs(a) > 0.5f) return true;
  }
  return false;
}

SdlControllers::SdlControllers(bool available) : available_(available) { Open(); }

SdlControllers::~SdlControllers() { Close(); }

void SdlControllers::Close() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  // With this cleared, a later Open returns at once, even on a device-added event. A second Close,
  // such as the destructor's, finds a null pointer and does nothing.
  available_ = false;
}

void SdlControllers::Open() {
  if (!available_ || controller_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // A pad that fails to open leaves controller_ null, and the loop tries the next one.
    if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i)) != nullptr) return;
  }
}

void SdlControllers::Rumble(uint32_t ms) {
  if (controller_) SDL_GameControllerRumble(controller_, 0xffff, 0xffff, ms);
}

void SdlControllers::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    Open();
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ && !SDL_GameControllerGetAttached(controller_)) {
    // The event may concern another pad, hence the attached test above. The pointer must be null
    // before Open, which returns early while one is set.
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    Open();
  }
}

PadState SdlControllers::Read() const {
  PadState s;
  // The zeroed state gives false or 0 to each query.
  if (!controller_) return s;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    s.buttons[static_cast<std::size_t>(b)] =
        SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(b)) != 0;
  }
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
    s.axes[static_cast<std::size_t>(a)] =
        Normal(SDL_GameControllerGetAxis(controller_, static_cast<SDL_GameControllerAxis>(a)));
  }
  return s;
}

}  // namespace ardel::platform
