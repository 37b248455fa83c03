// The game played with a pad from the program's real start: a virtual game
// controller is plugged into SDL while the stepped headless run shows the
// title, so the host hears of it through its own event queue, opens it and
// reads its buttons as a player's pad. The pad's decide button (A) on the
// title opens the save slots, as a tap on the title's start does, and its
// cancel button (B) there goes back to the title; a pad plugged in and at
// rest changes nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/program/ProgramReplay.h"

using namespace ardel::testing::replay;

namespace pad_road {

// A plugged-in game controller of SDL's virtual driver: every button and
// axis of a standard pad, which SDL maps as one.
class VirtualPad {
 public:
  VirtualPad() {
    // SDL drops a pad's presses while none of the program's windows has the
    // keyboard's focus, and a headless window never gets it: here the pad
    // is heard as by the focused window of a player.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "ardel test pad";
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
    index_ = index;
  }
  ~VirtualPad() {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Attached() const { return joystick_ != nullptr; }
  void Set(SDL_GameControllerButton button, bool held) {
    if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, held ? 1 : 0);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// A press of a pad button: held for three frames from `frame`.
struct Press {
  int32_t frame;
  SDL_GameControllerButton button;
};

// The top form at each of `looks` when the pad is plugged in at `plugAt`
// (none: never) and pressed as `presses` say, over `frames` frames of an
// otherwise empty replay.
class PadRoadTest : public ProgramReplayTest {
 protected:
  std::map<int32_t, std::u16string> Run(int32_t plugAt, const std::vector<Press>& presses,
                                        const std::vector<int32_t>& looks, int32_t frames) {
    WriteReplay({}, frames);
    std::unique_ptr<VirtualPad> pad;
    std::map<int32_t, std::u16string> seen;
    Play([&](int32_t at, const std::u16string& name, platform::SdlHost&) {
      if (at == plugAt) {
        pad = std::make_unique<VirtualPad>();
        attached_ = pad->Attached();
      }
      for (const Press& p : presses) {
        if (pad && at == p.frame) pad->Set(p.button, true);
        if (pad && at == p.frame + 3) pad->Set(p.button, false);
      }
      for (int32_t look : looks) {
        if (at == look) seen[look] = name;
      }
    });
    pad.reset();
    return seen;
  }
  bool attached_ = false;
};

TEST_F(PadRoadTest, ThePadsDecideButtonOpensTheSlotsFromTheTitleAndItsCancelButtonGoesBack) {
  const std::map<int32_t, std::u16string> seen =
      Run(10, {{40, SDL_CONTROLLER_BUTTON_A}, {120, SDL_CONTROLLER_BUTTON_B}}, {35, 90, 119, 180}, 200);
  ASSERT_TRUE(attached_) << SDL_GetError();
  EXPECT_EQ(String(seen.at(35)).ToUtf8(), "TitleForm") << "a pad at rest leaves the title";
  EXPECT_EQ(String(seen.at(90)).ToUtf8(), "SubFormSaveSlotSelectSub") << "A decides the title's start";
  EXPECT_EQ(String(seen.at(119)).ToUtf8(), "SubFormSaveSlotSelectSub") << "the slots wait for the pad";
  EXPECT_EQ(String(seen.at(180)).ToUtf8(), "TitleForm") << "B goes back from the slots";
}

}  // namespace pad_road
