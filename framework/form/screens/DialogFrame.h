// What the framework's own message windows share: the game area they are
// centred in (the render target, or the screen, in game pixels), the window
// skin of the library pack (a nine-part frame eight pixels around the window
// and a title bar along its top) and its title.
#pragma once

#include <cstdint>

#include "framework/base/ScopeExit.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::stage::form {

class DialogFrame {
 public:
  DialogFrame() = delete;

  static constexpr int32_t TITLE_COLOR = static_cast<int32_t>(0xFFFAFAE1u);   // RGB(250, 250, 225)
  static constexpr int32_t TEXT_COLOR = static_cast<int32_t>(0xFF2C150Au);    // RGB(44, 21, 10)
  static constexpr int32_t SELECT_COLOR = static_cast<int32_t>(0xFF30B5ECu);  // RGB(48, 181, 236)

  // The size that is drawn to, in game pixels: the render target's (the
  // screen's without one) times 100 over the scale ratio, truncated.
  static void GameArea(ui::Graphics& g, int32_t& w, int32_t& h);
  // Pops the origin OpenGameArea pushed.
  struct OriginPop {
    ui::Graphics* g;
    void operator()() const;
  };
  // The windows' drawing prologue: an origin of (0, 0) pushed and the game
  // area read into w and h. The origin is popped when the returned guard ends.
  [[nodiscard]] static ScopeExit<OriginPop> OpenGameArea(ui::Graphics& g, int32_t& w, int32_t& h);
  // The window skin around a window at (x, y) of w x h: the frame from
  // (x - 8, y - 8) and the title bar of width w at (x, y). Nothing without a
  // loaded library pack (a headless run that has none).
  static void DrawWindow(ui::Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h);
  // A bar of the skin's button row (frame 1 plain, 2 highlighted, 3 current).
  static void DrawBar(ui::Graphics& g, int32_t x, int32_t y, int32_t w, int32_t frame);
  // The title centred at (cx, y) in the title colour.
  static void DrawTitle(ui::Graphics& g, const String& title, int32_t cx, int32_t y);
  // A text centred in a box (line space 6, no ruby).
  static void DrawCentred(ui::Graphics& g, const String& text, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t color, int32_t lineSpace = 6);
  // Dims the game area with black at `alpha`.
  static void Dim(ui::Graphics& g, int32_t w, int32_t h, int32_t alpha);
};

}  // namespace ardel::stage::form
