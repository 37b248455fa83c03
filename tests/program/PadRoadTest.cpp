// The game played with a pad from the program's real start: a virtual game
// controller is plugged into SDL while the stepped headless run shows the
// title, so the host hears of it through its own event queue, opens it and
// reads its buttons as a player's pad. The pad's decide button (A) on the
// title opens the save slots, as a tap on the title's start does, and its
// cancel button (B) there goes back to the title; a pad plugged in and at
// rest changes nothing. The title shows its key focus, finger and frame,
// on the start button. On the slots the key focus points
// at the focused slot with its finger and rings it with its frame, and the
// pad's down moves it to the next slot.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/form/screens/ControllerForm.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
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
  // `each` sees every frame of the replay.
  std::map<int32_t, std::u16string> Run(int32_t plugAt, const std::vector<Press>& presses,
                                        const std::vector<int32_t>& looks, int32_t frames,
                                        const std::function<void(int32_t, platform::SdlHost&)>& each = {}) {
    WriteReplay({}, frames);
    std::unique_ptr<VirtualPad> pad;
    std::map<int32_t, std::u16string> seen;
    Play([&](int32_t at, const std::u16string& name, platform::SdlHost& host) {
      if (each && at >= 0) each(at, host);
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

// A captured frame and the rectangle the top form's key focus held when it
// was drawn (game coordinates), with the finger picture's size.
struct FocusFrame {
  stage::ui::RgbaPixels pixels;
  std::optional<RuDoviRediro::KeyFocusRect> focused;
  int32_t fingerW = 0, fingerH = 0;
};
// The screen the pad drives: the top screen, or on the title the title
// form's own screen.
inline SubFormEx* DrivenScreen() {
  const auto top = FormManager::GetInstance()->GetTopForm();
  if (auto title = std::dynamic_pointer_cast<TitleForm>(top)) return title->TitleSub().get();
  return dynamic_cast<SubFormEx*>(top.get());
}
inline FocusFrame FocusFrameNow(platform::SdlHost& host) {
  FocusFrame f;
  f.pixels = host.Device()->ReadScreen();
  if (SubFormEx* screen = DrivenScreen(); screen && screen->KeyFocus_().isVisible_) {
    f.focused = screen->KeyFocus_().RectFocus();
  }
  if (auto finger = GameDataServices::Get()->GetFormEditorImage(RuDoviRediro::KeyFocus::IMG_FINGER)) {
    f.fingerW = finger->GetWidth(), f.fingerH = finger->GetHeight();
  }
  return f;
}

// The finger's skin (F2C9A0 and its light nail) as drawn in a frame.
inline bool Skin(int32_t r, int32_t g, int32_t b) { return r > 200 && g > 160 && b > 120 && r > b + 40; }

// The finger seen beside `r` in a frame: the skin in the rows the finger
// takes (centred on the rectangle) from a picture's width left of it to just
// past its left edge, the skin's rightmost column there, and the middle of
// the skin's rows over the straight of the finger behind its rounded tip
// (2 to 6 pixels back), in game pixels.
struct FingerSeen {
  int32_t skin = 0;
  double tipX = -1, tipY = -1;
};
inline FingerSeen FingerBeside(const FocusFrame& f, const RuDoviRediro::KeyFocusRect& r) {
  const int32_t s = f.pixels.width / SubFormEx::GetGameWidth();
  const int32_t top = std::max(0, (r.y_ + (r.height_ - f.fingerH) / 2) * s);
  const int32_t bottom = std::min(f.pixels.height, top + f.fingerH * s);
  const int32_t left = std::max(0, (r.x_ - f.fingerW - 8) * s), right = (r.x_ + 8) * s;
  // Per column: the skin's rows, summed and counted.
  std::vector<std::pair<int64_t, int32_t>> columns(static_cast<size_t>(std::max(0, right - left)));
  FingerSeen seen;
  int32_t tip = -1;
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < right; ++x) {
      const auto i = static_cast<int32_t>(f.pixels.Offset(x, y));
      if (!Skin(f.pixels.data[i], f.pixels.data[i + 1], f.pixels.data[i + 2])) continue;
      seen.skin += 1, tip = std::max(tip, x);
      auto& c = columns[static_cast<size_t>(x - left)];
      c.first += y, c.second += 1;
    }
  if (tip < 0) return seen;
  int64_t rowSum = 0;
  int32_t rows = 0;
  for (int32_t x = std::max(left, tip - 6 * s + 1); x <= tip - 2 * s; ++x) {
    rowSum += columns[static_cast<size_t>(x - left)].first, rows += columns[static_cast<size_t>(x - left)].second;
  }
  seen.tipX = (tip + 1.0) / s;
  if (rows > 0) seen.tipY = (static_cast<double>(rowSum) / rows + 0.5) / s;
  return seen;
}

// The focus frame's rings (dark orange outside and in, bright yellow
// between) as drawn in a frame, in the band of 6 pixels around `r`, where
// the frame breathes; in screen pixels.
inline int32_t FrameRingAround(const FocusFrame& f, const RuDoviRediro::KeyFocusRect& r) {
  const int32_t s = f.pixels.width / SubFormEx::GetGameWidth();
  int32_t n = 0;
  for (int32_t y = std::max(0, (r.y_ - 6) * s); y < std::min(f.pixels.height, (r.y_ + r.height_ + 6) * s); ++y)
    for (int32_t x = std::max(0, (r.x_ - 6) * s); x < std::min(f.pixels.width, (r.x_ + r.width_ + 6) * s); ++x) {
      if (x >= r.x_ * s && x < (r.x_ + r.width_) * s && y >= r.y_ * s && y < (r.y_ + r.height_) * s) continue;
      const auto i = static_cast<int32_t>(f.pixels.Offset(x, y));
      const int32_t cr = f.pixels.data[i], cg = f.pixels.data[i + 1], cb = f.pixels.data[i + 2];
      const bool bright = cr > 235 && cg > 175 && cg < 225 && cb < 110;
      const bool dark = cr > 190 && cr < 240 && cg > 80 && cg < 135 && cb < 50;
      n += bright || dark;
    }
  return n;
}

// The title, kept and drawn by the title form rather than standing on the
// form stack, shows its key focus as the slots do: on its one focus, the
// start button, the finger points at it from its left and the frame rings
// it.
TEST_F(PadRoadTest, TheTitleShowsTheKeyFocusFingerAndFrameOnTheStartButton) {
  std::map<int32_t, FocusFrame> frames;
  const std::map<int32_t, std::u16string> seen = Run(10, {}, {60}, 90, [&](int32_t at, platform::SdlHost& host) {
    if (at == 60) frames[at] = FocusFrameNow(host);
  });
  ASSERT_TRUE(attached_) << SDL_GetError();
  ASSERT_EQ(String(seen.at(60)).ToUtf8(), "TitleForm");
  const FocusFrame& f = frames.at(60);
  ASSERT_TRUE(f.focused) << "the title's focus is not shown";
  const RuDoviRediro::KeyFocusRect start = *f.focused;
  EXPECT_EQ(start.uId_, 4) << "the focus is not on the start button";
  const int32_t s = f.pixels.width / SubFormEx::GetGameWidth();
  const int32_t area = f.fingerW * f.fingerH * s * s;
  ASSERT_GT(area, 0) << "the finger has a picture";
  const FingerSeen finger = FingerBeside(f, start);
  EXPECT_GT(finger.skin, area / 4) << "no finger beside the start button";
  EXPECT_NEAR(finger.tipY, start.y_ + start.height_ / 2.0, 1.0) << "the finger is not at the button's middle height";
  EXPECT_GT(FrameRingAround(f, start), (start.width_ + start.height_) * s) << "no frame around the start button";
}

// The pad's decide button opens the slots, where the key focus shows at once
// on the first slot: its finger stands left of the slot, pointing at it with
// the tip at the slot's middle height and just short of its left edge
// (bobbing 0 to 4 pixels towards it). The pad's down moves the focus to the
// second slot, and the finger and the frame go with it.
TEST_F(PadRoadTest, TheKeyFocusFingerPointsAtTheFocusedSlotAndFollowsThePadsDown) {
  std::map<int32_t, FocusFrame> frames;
  const std::map<int32_t, std::u16string> seen =
      Run(10, {{40, SDL_CONTROLLER_BUTTON_A}, {110, SDL_CONTROLLER_BUTTON_DPAD_DOWN}}, {100, 150}, 155,
          [&](int32_t at, platform::SdlHost& host) {
            if (at == 100 || at == 150) frames[at] = FocusFrameNow(host);
          });
  ASSERT_TRUE(attached_) << SDL_GetError();
  ASSERT_EQ(String(seen.at(100)).ToUtf8(), "SubFormSaveSlotSelectSub");
  ASSERT_EQ(String(seen.at(150)).ToUtf8(), "SubFormSaveSlotSelectSub");
  const FocusFrame& first = frames.at(100);
  const FocusFrame& second = frames.at(150);
  ASSERT_GT(first.fingerW, 0) << "the finger has a picture";
  ASSERT_TRUE(first.focused && second.focused) << "the focus shows on the slots";
  const RuDoviRediro::KeyFocusRect a = *first.focused, b = *second.focused;
  ASSERT_GT(b.y_, a.y_ + a.height_ / 2) << "down moves the focus to the slot below";
  ASSERT_GE(a.x_ - first.fingerW, 0) << "room for the finger on the left";
  const int32_t s = first.pixels.width / SubFormEx::GetGameWidth();
  const int32_t area = first.fingerW * first.fingerH * s * s;  // the picture's, in screen pixels
  for (const auto& [frame, focused] : {std::pair{&first, a}, std::pair{&second, b}}) {
    const FingerSeen finger = FingerBeside(*frame, focused);
    SCOPED_TRACE("focus at y " + std::to_string(focused.y_));
    EXPECT_GT(finger.skin, area / 4) << "a hand's skin left of the focus";
    EXPECT_GE(finger.tipX, focused.x_ - 5.0) << "the tip reaches the focus";
    EXPECT_LE(finger.tipX, focused.x_ + 0.5) << "and stops short of it";
    EXPECT_NEAR(finger.tipY, focused.y_ + focused.height_ / 2.0, 1.0) << "at its middle height";
  }
  EXPECT_LT(FingerBeside(second, a).skin, area / 40) << "the finger left the first slot";
  EXPECT_GT(FrameRingAround(second, b) - FrameRingAround(first, b), (b.width_ + b.height_) * s)
      << "no frame around the second slot";
  EXPECT_GT(FrameRingAround(first, a) - FrameRingAround(second, a), (a.width_ + a.height_) * s)
      << "no frame around the first slot, or it stayed there";
}

// The title's language button by the pad, as its other buttons: the d-pad's
// up walks the focus from the start button to it, and A opens the chooser.
TEST_F(PadRoadTest, ThePadsUpAndDecideOpenTheLanguageChooserFromTheTitle) {
  const auto seen = Run(10, {{30, SDL_CONTROLLER_BUTTON_DPAD_UP}, {60, SDL_CONTROLLER_BUTTON_A}}, {25, 55, 100}, 120);
  if (!attached_) GTEST_SKIP() << "SDL's virtual pad could not be plugged in";
  EXPECT_EQ(String(seen.at(25)).ToUtf8(), "TitleForm");
  EXPECT_EQ(String(seen.at(55)).ToUtf8(), "TitleForm") << "the d-pad only moves the focus";
  EXPECT_EQ(String(seen.at(100)).ToUtf8(), "LanguageSelectForm") << "A on the language button opens the chooser";
}

// Pixels of a frame in a box (screen pixels, cut to the frame) whose colour
// lies within 16 of `rgb` in every channel.
inline int32_t CountNear(const stage::ui::RgbaPixels& f, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t rgb) {
  int32_t n = 0;
  for (int32_t y = std::max(0, y0); y < std::min(f.height, y1); ++y)
    for (int32_t x = std::max(0, x0); x < std::min(f.width, x1); ++x) {
      const auto i = static_cast<int32_t>(f.Offset(x, y));
      const auto near = [&](int32_t v, int32_t sh) {
        return std::abs(v - static_cast<int32_t>(rgb >> sh & 0xFF)) <= 16;
      };
      n += near(f.data[i], 16) && near(f.data[i + 1], 8) && near(f.data[i + 2], 0) ? 1 : 0;
    }
  return n;
}

// The screen cursor as a pad player sees it. No key of the game switches
// the pad into cursor mode yet, so once the pad is plugged in the test sets
// the mode on the program's own canvas and puts the cursor on a point: the
// cursor is then drawn as a hand, ringed in dark brown, its skin below the
// point and nothing of it above the fingertip nor far beside it (no card
// around it). The cursor's help card, opened over the title, shows its help
// text on a pale face and the mascot with its pad.
TEST_F(PadRoadTest, InCursorModeTheCursorIsAPointingHandAndItsHelpCardShowsItsTextAndMascot) {
  constexpr uint32_t kOutline = 0x5A3418u, kSkin = 0xF2C9A0u, kMascot = 0xFFD860u;
  std::map<int32_t, stage::ui::RgbaPixels> frames;
  int32_t scale = 1;
  float px = 0, py = 0;
  stage::form::ControllerForm::disp = false;
  Run(10, {}, {}, 130, [&](int32_t at, platform::SdlHost& host) {
    const auto canvas = stage::ui::Canvas::GetInstance();
    if (at == 40) {
      canvas->SetControllerType(stage::ui::CanvasController::CONTROLLER_TYPE_SCREENCURSOR);
      px = static_cast<float>(canvas->GetWidth() / 3), py = static_cast<float>(canvas->GetHeight() / 3);
      canvas->SetScreenCursor(px, py);
    }
    if (at == 80) stage::form::ControllerForm::Start();
    if (at == 38 || at == 60 || at == 110) {
      frames[at] = host.Device()->ReadScreen();
      scale = std::max(1, frames[at].width / std::max(1, canvas->GetWidth()));
    }
  });
  ASSERT_TRUE(attached_) << SDL_GetError();
  const int32_t s = scale, x = static_cast<int32_t>(px) * s, y = static_cast<int32_t>(py) * s;
  const stage::ui::RgbaPixels &before = frames.at(38), &cursor = frames.at(60), &card = frames.at(110);
  // The hand: 32 x 40 about its tip at (16, 5).
  const int32_t left = x - 16 * s, right = x + 16 * s, top = y - 5 * s, bottom = y + 35 * s;
  EXPECT_EQ(CountNear(before, left, top, right, bottom, kOutline), 0) << "the title draws no hand there";
  EXPECT_GT(CountNear(cursor, left, y, right, bottom, kOutline), 40 * s * s) << "the hand's dark ring";
  EXPECT_GT(CountNear(cursor, left, y, right, bottom, kSkin), 60 * s * s) << "the hand's skin";
  EXPECT_EQ(CountNear(cursor, left - 40 * s, top - 40 * s, right + 40 * s, y - 2 * s, kOutline), 0)
      << "nothing of it above the fingertip";
  EXPECT_EQ(CountNear(cursor, right + 4 * s, top, right + 60 * s, bottom, kOutline), 0) << "nothing beside it";
  // The card, 310 x 170 game pixels about the game's middle: its help text
  // on a pale face, and the mascot at (171, 102) of it over whatever lay
  // under the card.
  const int32_t g = std::max(1, card.width / SubFormEx::GetGameWidth());
  const int32_t cx = SubFormEx::GetGameWidth() / 2 - 155, cy = SubFormEx::GetGameHeight() / 2 - 85;
  int32_t pale = 0;
  for (int32_t yy = (cy + 16) * g; yy < (cy + 96) * g; ++yy)
    for (int32_t xx = (cx + 24) * g; xx < (cx + 287) * g; ++xx) {
      const auto i = static_cast<int32_t>(card.Offset(xx, yy));
      pale += card.data[i] > 220 && card.data[i + 1] > 220 && card.data[i + 2] > 220 ? 1 : 0;
    }
  EXPECT_GT(pale, 263 * 80 * g * g * 3 / 5) << "the help text's pale face";
  EXPECT_GT(CountNear(card, (cx + 171) * g, (cy + 102) * g, (cx + 235) * g, (cy + 162) * g, kMascot), 500 * g * g)
      << "the card's mascot";
  stage::form::ControllerForm::disp = false;
}

}  // namespace pad_road
