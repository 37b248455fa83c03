// The desktop window resized and made full screen as a player does it, the
// window's events pushed through the host on the title: the window is
// resizable; Alt+Return switches its full screen; the screen and the game
// view follow each size the window takes, with or without a size event, and
// never a size an event names that the window does not take; where the game's screen keeps another
// shape than the window's, the window shows it whole and centred between
// black bands, and the pointer's window points land where the picture shows
// them (a click on the quit dialog's "いいえ" through the bands).
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "game/forms/surfaces/GameView.h"
#include "platform/gl/GlRenderBackend.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace window_size {

constexpr int32_t kNo = 0x10000 | 1;

// A size event, as SDL sends it (naming a size the window may not have).
void PushSizeEvent(SDL_Window* window, int32_t w, int32_t h) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window);
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = w;
  e.window.data2 = h;
  SDL_PushEvent(&e);
}

void PushSize(SDL_Window* window, int32_t w, int32_t h) {
  // The window manager's resize: the window's own size, and its event.
  SDL_SetWindowSize(window, w, h);
  PushSizeEvent(window, w, h);
}

void PushAltReturn(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  e.key.keysym.mod = KMOD_LALT;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The centre of the touch area of `value` in the screen's pixels, through
// the game view's place and scale.
std::optional<std::pair<int32_t, int32_t>> ScreenCentre(int32_t value) {
  auto view = surface::GameView::GetInstance();
  const float s = static_cast<float>(view->GetWidth()) / static_cast<float>(view->GetGameWidth());
  for (const auto& c : view->Components()) {
    if (c->value == value)
      return std::make_pair(view->GetX() + static_cast<int32_t>((c->x + c->width / 2) * s),
                            view->GetY() + static_cast<int32_t>((c->y + c->height / 2) * s));
  }
  return std::nullopt;
}

uint32_t Rgb(const std::vector<uint8_t>& rows, int32_t width, int32_t height, int32_t x, int32_t y) {
  // Bottom row first.
  const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  return static_cast<uint32_t>(rows[i]) << 16 | static_cast<uint32_t>(rows[i + 1]) << 8 | rows[i + 2];
}

using WindowSizeTest = PushedInputTest;

TEST_F(WindowSizeTest, TheWindowResizesGoesFullScreenAndLetterboxesTheGamesOwnScreenSize) {
  LayStore(StartingStore());
  int32_t title = -1;
  bool resizable = false, fullAfterKey = false, windowedAfterKey = true;
  struct Seen {
    int32_t screenW = 0, screenH = 0, viewX = 0, viewW = 0, gameW = 0;
  };
  std::map<int32_t, Seen> seen;
  // The window as shown with the game's screen at 640 x 480 in a window of
  // 1280 x 480: its bands and its middle.
  int32_t windowW = 0, windowH = 0;
  uint32_t leftBand = 1, rightBand = 1;
  int32_t middleSame = 0, middleChecked = 0;
  std::map<int32_t, std::u16string> tops;
  std::optional<std::pair<int32_t, int32_t>> no;
  Play(
      [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
        if (title < 0 && top != u"TitleForm") return;
        ++title;
        tops[title] = top;
        SDL_Window* window = host.Device()->Context()->Window();
        auto view = surface::GameView::GetInstance();
        auto look = [&] {
          seen[title] = {host.Device()->Width(), host.Device()->Height(), view->GetX(), view->GetWidth(),
                         view->GetGameWidth()};
        };
        if (title == 2) {
          resizable = (SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE) != 0;
          look();
        }
        // Full screen by its key. With no window manager to carry it out,
        // SDL's event names the display's size, which the window never takes
        // (a hidden window, as here, keeps its size too).
        if (title == 5) PushAltReturn(true);
        if (title == 6) PushAltReturn(false);
        if (title == 8) {
          fullAfterKey = host.IsFullscreen();
          PushSizeEvent(window, 1024, 768);
        }
        if (title == 14) look();
        // Back to the window, then resized by the window manager.
        if (title == 15) PushAltReturn(true);
        if (title == 16) PushAltReturn(false);
        if (title == 18) {
          windowedAfterKey = host.IsFullscreen();
          PushSize(window, 1280, 960);
        }
        if (title == 24) look();
        // Back at its first size, with no event telling it.
        if (title == 25) SDL_SetWindowSize(window, 1280, 480);
        if (title == 31) look();
        // The game's screen at its own 640 x 480 (its resolution choice) in
        // the wide window: letterboxed.
        if (title == 32) host.SetScreenSize(640, 480);
        if (title == 39) {
          look();
          host.Backend()->Present();
          const std::vector<uint8_t> shown = host.Backend()->ReadWindow(windowW, windowH);
          if (windowW == 1280 && windowH == 480) {
            const stage::ui::RgbaPixels screen = host.Device()->ReadScreen();
            leftBand = rightBand = 0;
            for (int32_t y = 0; y < 480; y += 8) {
              for (int32_t x = 0; x < 320; x += 8) leftBand |= Rgb(shown, 1280, 480, x, y);
              for (int32_t x = 960; x < 1280; x += 8) rightBand |= Rgb(shown, 1280, 480, x, y);
              for (int32_t x = 0; x < 640; x += 8) {
                const auto i = static_cast<int32_t>(screen.Offset(x, y));
                const uint32_t drawn = static_cast<uint32_t>(screen.data[i]) << 16 |
                                       static_cast<uint32_t>(screen.data[i + 1]) << 8 | screen.data[i + 2];
                ++middleChecked;
                if (drawn == Rgb(shown, 1280, 480, 320 + x, y)) ++middleSame;
              }
            }
          }
        }
        // The quit question, answered "いいえ" by a click at its window point.
        if (title == 42) PushKey(SDLK_ESCAPE, true);
        if (title == 45) PushKey(SDLK_ESCAPE, false);
        if (title == 67) {
          no = ScreenCentre(kNo);
          if (no) PushMouse(SDL_MOUSEBUTTONDOWN, no->first + 320, no->second);
        }
        if (title == 70 && no) PushMouse(SDL_MOUSEBUTTONUP, no->first + 320, no->second);
        if (title == 97) host.Quit();
      },
      [](platform::HostOptions& o) {
        // The window made as wide as the widest it gets here (the offscreen
        // driver's surface keeps its first size).
        o.width = 1280;
        o.height = 480;
      });
  EXPECT_TRUE(resizable) << "the window's size is not fixed";
  EXPECT_TRUE(fullAfterKey) << "Alt+Return makes the window full screen";
  EXPECT_FALSE(windowedAfterKey) << "and again back";
  // The screen and the game view follow each size the window takes:
  // centred, the game area as the window's shape gives it. The size the
  // full screen's event named and the window never took is not followed
  // (the screen was drawn for it, so the window showed a corner of it).
  struct Want {
    int32_t at, screenW, screenH, gameW;
  } wants[] = {{2, 1280, 480, 640}, {14, 1280, 480, 640}, {24, 1280, 960, 320}, {31, 1280, 480, 640}};
  for (const Want& w : wants) {
    EXPECT_EQ(seen[w.at].screenW, w.screenW) << w.at;
    EXPECT_EQ(seen[w.at].screenH, w.screenH) << w.at;
    EXPECT_EQ(seen[w.at].viewX * 2 + seen[w.at].viewW, w.screenW) << "the view centred at " << w.at;
    EXPECT_EQ(seen[w.at].gameW, w.gameW) << w.at;
  }
  EXPECT_EQ(seen[39].screenW, 640) << "the game's own screen size";
  EXPECT_EQ(seen[39].gameW, 320);
  // The window shows the picture whole in its middle, black at both sides.
  ASSERT_EQ(windowW, 1280);
  ASSERT_EQ(windowH, 480);
  EXPECT_EQ(leftBand, 0u) << "a black band at the left";
  EXPECT_EQ(rightBand, 0u) << "a black band at the right";
  EXPECT_EQ(middleSame, middleChecked) << "the picture centred, unscaled";
  EXPECT_EQ(String(tops[62]).ToUtf8(), "SubFormDialogSub") << "Escape asks";
  ASSERT_TRUE(no) << "the dialog's いいえ drawn";
  EXPECT_EQ(String(tops[92]).ToUtf8(), "TitleForm") << "the click through the band answered いいえ";
}

// The window events a switch of full screen or a minimise brings where the
// focus comes back unreported (X with no window manager, or after one ends:
// the keys reach the window by the pointer's place, and SDL tells no focus
// gain), in the player's configuration, which stops the game while its
// window has no focus. Escape on the title still asks the quit question.
TEST_F(WindowSizeTest, KeysReachingAWindowWhoseFocusGainWasNeverReportedAreHeard) {
  struct Case {
    const char* name;
    std::vector<Uint8> events;
  };
  const Case cases[] = {
      {"the focus lost", {SDL_WINDOWEVENT_FOCUS_LOST}},
      {"the focus lost and the window unmapped and mapped again, with no restore",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayStore(StartingStore());
    int32_t title = -1;
    bool stopped = false, heard = false;
    std::map<int32_t, std::u16string> tops;
    Play(
        [&](int32_t, const std::u16string& top, platform::SdlHost& host) {
          if (title < 0 && top != u"TitleForm") return;
          ++title;
          tops[title] = top;
          if (title == 5) {
            for (Uint8 event : c.events) {
              SDL_Event e{};
              e.type = SDL_WINDOWEVENT;
              e.window.windowID = SDL_GetWindowID(host.Device()->Context()->Window());
              e.window.event = event;
              SDL_PushEvent(&e);
            }
          }
          auto* app = stage::ui::IApplication::GetCurrentApp();
          if (title == 8) stopped = app && !app->Focus();
          if (title == 10) PushKey(SDLK_ESCAPE, true);
          if (title == 13) PushKey(SDLK_ESCAPE, false);
          if (title == 16) heard = app && app->Focus() && !app->IsPause();
          if (title == 40) host.Quit();
        },
        [](platform::HostOptions& o) { o.editor = false; });
    EXPECT_TRUE(stopped) << "the window's focus loss stops the game";
    EXPECT_TRUE(heard) << "the key brought the game back";
    EXPECT_EQ(String(tops[38]).ToUtf8(), "SubFormDialogSub") << "Escape asks the quit question";
  }
}

}  // namespace window_size
