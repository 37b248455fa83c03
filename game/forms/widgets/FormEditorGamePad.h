// The pad buttons of the layout screens: their ids, their texture table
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
    SOFT1 = 0,
    SOFT2,
    SOFT3,
    SOFT4,
    SOFTM,
    WEB,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    SELECT,
    DEBUG,
    SKIP,
    DIALOG,
    HITTEST,
    SLOW,
    OPTION,
    LAYOUT,
    PAUSE,
    CAPTCHA,
    HIDE,
    PAD_ON,
    PAD_OFF,
    INFO,
    PROFILE,
    MAX
  };
  struct Texture {
    std::u16string_view name;
    int32_t image, x, y, u, v, w, h;
  };
  static const std::array<Texture, 51>& TEXTURES();
  // Indices of TEXTURES.
  static constexpr int32_t TEX_BG_SHOW = 0, TEX_BG_HIDE1 = 1, TEX_BG_HIDE2_TOP = 2, TEX_BG_HIDE2_BOTTOM = 3,
                           TEX_BUTTON = 4, TEX_BUTTON_L = 5, TEX_BUTTON_H = 6, TEX_SBUTTON = 7, TEX_SBUTTON_L = 8,
                           TEX_SBUTTON_H = 9, TEX_UP_L = 10, TEX_DOWN_L = 11, TEX_LEFT_L = 12, TEX_RIGHT_L = 13,
                           TEX_SELECT_L = 14, TEX_ARDEL1 = 15, TEX_ARDEL2 = 16, TEX_COPYLIGHT = 17,
                           TEX_COPYLIGHT_EN = 18, TEX_PAD_ON = 19, TEX_PAD_OFF = 20, TEX_SOFT1_FRAME = 21,
                           TEX_SOFT2_FRAME = 22, TEX_AM = 23, TEX_PM = 24, TEX_0 = 25, TEX_COLON = 35,
                           TEX_BATTERY0 = 36, TEX_BATTERY_CHARGE = 50;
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
