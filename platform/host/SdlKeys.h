// SDL's key codes in the shell's host key numbering: letters and digits as
// their lower-case characters, 8 backspace, 13 return, 27 escape, 32 space,
// 256..265 keypad digits, 267 keypad divide, 268 keypad multiply, 269 keypad
// minus, 270 keypad plus, 271 keypad enter, 273..276 up, down, right, left,
// 278 home, 282.. F1.., 303..306 right and left shift and control.
#pragma once

#include <cstdint>

namespace ardel::platform {

// The host code of an SDL key code (SDL_Keycode), 0 for a key the shell has
// no number for.
int32_t HostKeyCode(int32_t sdlKeycode);

}  // namespace ardel::platform
