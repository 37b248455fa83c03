// The names of the town screen that the screens above it use before the
// town screen itself is built: its land-height modes.
#pragma once

#include <cstdint>

namespace ardel::game {

struct GameForm {
  // The land-height state's mode.
  enum class CHANGE_LAYER_MODE : int32_t { NONE = -1, UP = 0, DOWN = 1, FLAT = 2 };
};

}  // namespace ardel::game
