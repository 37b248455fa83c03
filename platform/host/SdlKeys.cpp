// The SDL key code translation.
#include "platform/host/SdlKeys.h"

#include <SDL.h>

namespace ardel::platform {

// Tries the three contiguous ranges first, then the switch. SDL's letter and digit codes are
// already their lower-case characters, so they pass through unchanged, and a key found nowhere
// gives 0.
int32_t HostKeyCode(int32_t sdl) {
  if (sdl >= SDLK_a && sdl <= SDLK_z) return sdl;
  if (sdl >= SDLK_0 && sdl <= SDLK_9) return sdl;
  // SDL numbers F1 to F12 consecutively, so the offset carries over: F5 gives 282 + 4 = 286 and
  // F12 gives 293. F13 and above fall through to 0.
  if (sdl >= SDLK_F1 && sdl <= SDLK_F12) return 282 + (sdl - SDLK_F1);
  switch (sdl) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_SPACE:
      return 32;
    case SDLK_HASH:
      return 35;
    case SDLK_ASTERISK:
      return 42;
    case SDLK_PLUS:
      return 43;
    case SDLK_MINUS:
      return 45;
    case SDLK_COLON:
      return 58;
    case SDLK_EQUALS:
      return 61;
    case SDLK_CARET:
      return 94;
    case SDLK_DELETE:
      return 127;
    // The keypad digits are listed singly because SDL places keypad 0 after keypad 9, so an offset
    // from SDLK_KP_0 would give wrong codes.
    case SDLK_KP_0:
      return 256;
    case SDLK_KP_1:
      return 257;
    case SDLK_KP_2:
      return 258;
    case SDLK_KP_3:
      return 259;
    case SDLK_KP_4:
      return 260;
    case SDLK_KP_5:
      return 261;
    case SDLK_KP_6:
      return 262;
    case SDLK_KP_7:
      return 263;
    case SDLK_KP_8:
      return 264;
    case SDLK_KP_9:
      return 265;
    case SDLK_KP_PERIOD:
      return 266;
    case SDLK_KP_DIVIDE:
      return 267;
    case SDLK_KP_MULTIPLY:
      return 268;
    case SDLK_KP_MINUS:
      return 269;
    case SDLK_KP_PLUS:
      return 270;
    case SDLK_KP_ENTER:
      return 271;
    case SDLK_KP_EQUALS:
      return 272;
    // SDL orders the arrows right, left, down, up, so these cannot be an offset either.
    case SDLK_UP:
      return 273;
    case SDLK_DOWN:
      return 274;
    case SDLK_RIGHT:
      return 275;
    case SDLK_LEFT:
      return 276;
    case SDLK_INSERT:
      return 277;
    case SDLK_HOME:
      return 278;
    case SDLK_END:
      return 279;
    case SDLK_PAGEUP:
      return 280;
    case SDLK_PAGEDOWN:
      return 281;
    case SDLK_RSHIFT:
      return 303;
    case SDLK_LSHIFT:
      return 304;
    case SDLK_RCTRL:
      return 305;
    case SDLK_LCTRL:
      return 306;
    default:
      return 0;
  }
}

}  // namespace ardel::platform
