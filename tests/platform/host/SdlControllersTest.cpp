// The host's game pads: host key codes and named axes read from a pad's
// buttons and axes, and a host without a pad answering nothing.
#include <gtest/gtest.h>

#include "framework/app/services/ControllerHostServices.h"
#include "platform/host/SdlControllers.h"

using namespace ardel;
using ardel::platform::PadState;
using ardel::platform::SdlControllers;

namespace {

// The expected codes are written as offsets from this base, so the eight mapped buttons take
// consecutive codes from B0 to B0 + 7.
constexpr int32_t B0 = stage::ui::ControllerHostServices::JOYSTICK_BUTTON_0;

TEST(SdlControllersTest, ButtonsAnswerAsHostKeyCodes) {
  // The pairs are spelled out because the codes don't follow SDL's enum order: SDL numbers X
  // before Y, while here Y is B0 + 2 and X is B0 + 3.
  struct Case {
    SDL_GameControllerButton button;
    int32_t code;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, B0},
               {SDL_CONTROLLER_BUTTON_B, B0 + 1},
               {SDL_CONTROLLER_BUTTON_Y, B0 + 2},
               {SDL_CONTROLLER_BUTTON_X, B0 + 3},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, B0 + 4},
               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, B0 + 5},
               {SDL_CONTROLLER_BUTTON_BACK, B0 + 6},
               {SDL_CONTROLLER_BUTTON_START, B0 + 7}};
  for (const Case& c : cases) {
    // A fresh state for each case keeps the previous case's button from still counting as held.
    PadState s;
    s.buttons[c.button] = true;
    // Probing from one below the base to B0 + 11 also catches a button that answers to a second
    // code: with B held, B0 + 1 alone may be true.
    for (int32_t code = B0 - 1; code < B0 + 12; ++code) EXPECT_EQ(s.Button(code), code == c.code) << code;
    EXPECT_TRUE(s.Any());
  }
}

TEST(SdlControllersTest, NamedAxesReadSticksTriggersAndDpad) {
  PadState s;
  s.axes[SDL_CONTROLLER_AXIS_LEFTX] = 0.25f;
  s.axes[SDL_CONTROLLER_AXIS_LEFTY] = 0.75f;  // SDL: down
  s.axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT] = 0.8f;
  s.buttons[SDL_CONTROLLER_BUTTON_DPAD_UP] = true;
  s.buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = true;
  EXPECT_FLOAT_EQ(s.Axis(u"leftstick1horizontal"), 0.25f);
  // Vertical axes answer with up positive, so SDL's 0.75 downward reads as -0.75 and the d-pad's
  // up as 1.
  EXPECT_FLOAT_EQ(s.Axis(u"leftstick1vertical"), -0.75f);
  // Just the left trigger is pulled, so this name must give its 0.8 negated, while axis13 gives it
  // unchanged.
  EXPECT_FLOAT_EQ(s.Axis(u"joystick1_right_trigger"), -0.8f);
  EXPECT_FLOAT_EQ(s.Axis(u"axis13"), 0.8f);
  EXPECT_FLOAT_EQ(s.Axis(u"axis12"), 0.0f);
  EXPECT_FLOAT_EQ(s.Axis(u"dpad1_vertical"), 1.0f);
  EXPECT_FLOAT_EQ(s.Axis(u"dpad1_horizontal"), -1.0f);
  EXPECT_FLOAT_EQ(s.Axis(u"no such axis"), 0.0f);
  EXPECT_FLOAT_EQ(s.Axis(String()), 0.0f);
  // A new state is needed because s holds d-pad buttons, and this checks that a stick at 0.3 alone
  // doesn't count as input.
  PadState rest;
  rest.axes[SDL_CONTROLLER_AXIS_RIGHTX] = 0.3f;
  EXPECT_FALSE(rest.Any());
}

TEST(SdlControllersTest, WithoutAPadEveryAnswerIsFalseOrZero) {
  SdlControllers pads(false);
  EXPECT_FALSE(pads.Connected());
  EXPECT_FALSE(pads.ButtonHeld(B0));
  EXPECT_FALSE(pads.AnyInput());
  EXPECT_EQ(pads.Axis(u"leftstick1horizontal"), 0.0f);
  // Even an announced device must leave an object built with false unconnected.
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  pads.HandleEvent(added);
  EXPECT_FALSE(pads.Connected());
}

}  // namespace
