// The town's zoom as a player drives it: the golden save continues from the
// title, and the keys the README names ("+", "=", "-", the keypad's + and
// -) and the mouse wheel, pushed through the host, zoom the town through
// its pinch rules; the drawn frame follows the scale.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace zoom_town {

const std::vector<Tap> kTaps = {{30, 320, 340}, {100, 313, 198}, {180, 320, 172}};

// The width of the cafe's green roof (bluer than the grass, whatever the
// light): the columns of the box above its cell, as wide as the roof at
// twice the zoom, with five pixels of it.
int32_t RoofWidth(const TownFrame& f) {
  const auto at = f.centres.find({kCafeCell.X, kCafeCell.Y});
  if (at == f.centres.end()) return -1;
  const auto [x, y] = at->second;
  int32_t columns = 0;
  for (int32_t c = x - 70; c < x + 70; ++c) {
    columns += PixelsWhere(f.pixels, c, y - 160, c + 1, y - 20,
                           [](int32_t r, int32_t g, int32_t b) { return g > r + 40 && b >= r - 2 && g > b + 30; }) >= 5
                   ? 1
                   : 0;
  }
  return columns;
}

class ZoomTownTest : public ContinueRunTest {};

TEST_F(ZoomTownTest, TheZoomKeysAndTheWheelZoomTheTownThroughItsPinch) {
  constexpr int32_t kFrames = 440;
  // The wheel comes with the replay's pointer (the replay player plays the
  // mouse; the host's wheel axis moves a tenth a notch): one notch up, and
  // later one down.
  constexpr int32_t kWheelUpAt = 345, kWheelDownAt = 405;
  // The replay's records start some frames before the first form the test
  // counts from: the notches come somewhat earlier than their records, and
  // the scale is read well before and after them.
  constexpr int32_t kWheelUpFrom = 320, kWheelUpTo = 355, kWheelDownFrom = 385, kWheelDownTo = 420;
  std::vector<ActionReplay::Record> records = Records(kTaps, kFrames);
  records[kWheelUpAt].wheel_ = 0.1f;
  records[kWheelDownAt].wheel_ = -0.1f;
  PutReplay(ReplayFile(records, GoldenStore()));
  // Each key is held for three frames and the scale read some frames after it
  // is let go.
  struct Hold {
    int32_t from;
    SDL_Keycode key;
    SDL_Scancode code;
    bool shift;
    int32_t sign;  // +1 zooms in, -1 out
    const char* name;
  };
  const Hold holds[] = {{240, SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, false, +1, "keypad +"},
                        {270, SDLK_MINUS, SDL_SCANCODE_MINUS, false, -1, "-"},
                        {300, SDLK_EQUALS, SDL_SCANCODE_EQUALS, true, +1, "+ (shift =)"},
                        {370, SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, false, -1, "keypad -"}};
  std::map<int32_t, int32_t> scale;
  TownFrame before, zoomed;
  Play([&](int32_t at, const std::u16string&, platform::SdlHost& host) {
    if (GameForm::current_ == nullptr || at < 0) return;
    scale[at] = GameForm::current_->scale_;
    for (const Hold& h : holds) {
      if (at == h.from || at == h.from + 3) {
        SDL_Event e{};
        e.type = at == h.from ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = h.key;
        e.key.keysym.scancode = h.code;
        e.key.keysym.mod = h.shift ? KMOD_LSHIFT : KMOD_NONE;
        e.key.state = at == h.from ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
      }
    }
    if (at == 235) before = TownFrameNow(host);
    if (at == 367) zoomed = TownFrameNow(host);
  });
  ASSERT_EQ(scale[235], 100) << "the town opens at 100 %";
  for (const Hold& h : holds) {
    const int32_t was = scale[h.from - 1], now = scale[h.from + 12];
    if (h.sign > 0) {
      EXPECT_GT(now, was) << h.name << " zooms in";
    } else {
      EXPECT_LT(now, was) << h.name << " zooms out";
    }
  }
  EXPECT_GT(scale[kWheelUpTo], scale[kWheelUpFrom]) << "the wheel up zooms in";
  EXPECT_LE(scale[kWheelUpTo], scale[kWheelUpFrom] + 15) << "by about a tenth a notch";
  EXPECT_LT(scale[kWheelDownTo], scale[kWheelDownFrom]) << "the wheel down zooms out";
  for (const auto& [at, s] : scale) {
    EXPECT_GE(s, 50) << at;
    EXPECT_LE(s, 200) << at;
  }
  // The drawn town follows: zoomed in, the cafe's green roof is wider (by
  // no more than the zoom).
  ASSERT_GT(scale[367], 100);
  const int32_t roof100 = RoofWidth(before), roofZoomed = RoofWidth(zoomed);
  EXPECT_GT(roof100, 40) << "the cafe's roof at 100 %";
  EXPECT_GT(roofZoomed, roof100 + 4) << "the cafe drawn wider at " << scale[367] << " %";
  EXPECT_LE(roofZoomed * 100, roof100 * scale[367] * 11 / 10) << "the cafe drawn wider at " << scale[367] << " %";
}

// "+" typed as the shifted "=" with the shift key's own events, as a
// keyboard sends them: the shift is the typing's, not the left soft key, so
// the town zooms and does not switch to its insides ("切替"). The shift
// tapped alone is still "切替".
TEST_F(ZoomTownTest, TheShiftOfATypedPlusIsNoSoftKeyThoughAShiftTappedAloneIs) {
  constexpr int32_t kFrames = 340;
  PutReplay(ReplayFile(Records(kTaps, kFrames), GoldenStore()));
  struct Push {
    int32_t at;
    SDL_Keycode key;
    bool down;
  };
  // clang-format off
  const Push pushes[] = {
      {240, SDLK_LSHIFT, true}, {246, SDLK_EQUALS, true}, {249, SDLK_EQUALS, false}, {255, SDLK_LSHIFT, false},
      {300, SDLK_LSHIFT, true}, {303, SDLK_LSHIFT, false},
  };
  // clang-format on
  // The frames looked at: the town as it opens, after the typed "+" and
  // after the lone tap.
  constexpr int32_t kOpened = 235, kTyped = 290, kTapped = 320;
  std::map<int32_t, int32_t> scale, roof;
  Play([&](int32_t at, const std::u16string&, platform::SdlHost& host) {
    if (GameForm::current_ == nullptr || at < 0) return;
    scale[at] = GameForm::current_->scale_;
    if (at == kOpened || at == kTyped || at == kTapped) roof[at] = CafeRoofPixels(TownFrameNow(host));
    for (const Push& p : pushes) {
      if (at != p.at) continue;
      SDL_Event e{};
      e.type = p.down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.sym = p.key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(p.key);
      const bool shiftHeld = p.key != SDLK_LSHIFT && p.at < 255;
      e.key.keysym.mod = shiftHeld || (p.key == SDLK_LSHIFT && !p.down) ? KMOD_LSHIFT : KMOD_NONE;
      e.key.state = p.down ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
  });
  ASSERT_EQ(scale[kOpened], 100) << "the town opens at 100 %";
  EXPECT_GT(scale[kTyped], 100) << "the typed + zooms in";
  // The cafe's green roof over its cell: some 2,500 to 2,900 pixels while
  // the roofs are drawn; with the insides shown its walls and floor stand
  // there and a resident in front of them, some 150 pixels of its green.
  ASSERT_TRUE(roof.count(kTapped)) << "the town ran on";
  EXPECT_GT(roof[kOpened], 1500) << "the town opens showing its roofs";
  EXPECT_GT(roof[kTyped], 1500) << "the typed + does not switch to the insides: the cafe keeps its roof";
  EXPECT_LT(roof[kTapped], 600) << "the shift tapped alone is 切替: the cafe's roof is gone";
}

}  // namespace zoom_town
