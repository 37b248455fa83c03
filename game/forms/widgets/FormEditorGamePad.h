// The pad buttons of the generated screens: their ids, their texture table
// (with names, so the on-screen pad's own numbering is reached through
// GamePad::TextureIndex), their touch margins, and AddTouch, which draws one
// button and registers its touch area on the pad surface.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/base/String.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::RuDoviRediro {

class FormEditorGamePad {
 public:
  enum class ID : int32_t {
    SOFT1 = 0, SOFT2, SOFT3, SOFT4, SOFTM, WEB, UP, DOWN, LEFT, RIGHT, SELECT, DEBUG, SKIP, DIALOG, HITTEST,
    SLOW, OPTION, LAYOUT, PAUSE, CAPTCHA, HIDE, PAD_ON, PAD_OFF, INFO, PROFILE, MAX
  };
  struct Texture {
    std::u16string_view name;
    int32_t image, x, y, u, v, w, h;
  };
  static const std::array<Texture, 51>& TEXTURES();
  static constexpr int32_t C_L = 0, C_R = 1, C_T = 2, C_B = 3, C_TEX = 4, C_TEX_ON = 5, C_TEX_HIDE = 6;
  // The button's row: margins, rest, held and hidden textures.
  static const std::array<int32_t, 7>& Component(ID id);

  struct Area {
    int32_t x, y, width, height;
  };
  // The touch area of a button drawn at (x, y); none (width 0) when the
  // button has no held texture.
  static Area TouchArea(ID id, float x, float y);

  // Draws the button (g may be null: the touch area alone) and registers
  // its area on the pad surface; nothing at all when `enable` is false.
  static void AddTouch(stage::ui::Graphics* g, float x, float y, ID id, int32_t value = 0, bool enable = true);
  // The caption a button shows (before translation): the canvas's soft-key
  // labels for the soft buttons, fixed words for the debug buttons, the
  // option page for OPTION; absent for the buttons without one.
  static String Caption(ID id);
};

}  // namespace ardel::RuDoviRediro
