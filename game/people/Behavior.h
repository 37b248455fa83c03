// The building types that stage their visit as a scene: the type's
// behaviour script, for the building's facing, turned into walker steps in
// one go as the visitor arrives.
#pragma once

#include <cstdint>

#include "game/map/services/Walker.h"

namespace ardel::game {

class MapBuilding;

class Behavior {
 public:
  Behavior() = delete;

  // Command ids of a script.
  struct ID {
    enum : int32_t {
      WAIT = 0,
      ENTER = 1,
      MOVE = 2,
      MOTION = 3,
      BOW = 4,
      DEFAULT_FUKIDASHI = 5,
      PAY = 6,
      DEFAULT_MOTION = 7,
      SET_POS = 8,
      DIRECT = 9,
      VIEW = 10,
      HIDE = 11,
      GO_IN_DOORS = 12,
      GO_OUT_DOORS = 13,
      WALK = 14,
      FUKIDASHI = 15,
      LODGING = 16,
    };
  };

  // True when the script was queued to its end; false without a script,
  // without the first position, or at a MOVE whose position is missing
  // (what was queued before it stays).
  static bool StartBehavior(Psnger& p, MapBuilding& building, int32_t index);
};

}  // namespace ardel::game
