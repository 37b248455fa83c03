// The switch of the game's debug overlays (the screen names, the title's
// version lines, the pad's debug column): on only in a debug configuration,
// while the on-screen pad is shown and no picture of the screen is being
// captured, so that captures never show them.
#pragma once

#include <cstdint>

namespace ardel::game {

class DebugView {
 public:
  // False with the configuration's debug flag off, or when `ptw` is false
  // and the configuration is the PTW one, or while the form stack captures
  // the screen; otherwise whether the on-screen pad is shown.
  static bool isDbg(bool ptw);
  // The same for a pad shown or not (the pad asking for itself).
  static bool isDbg(bool ptw, bool padShown);
  // The top line of debug text.
  static constexpr int32_t GetDbgY() { return 25; }
};

}  // namespace ardel::game
