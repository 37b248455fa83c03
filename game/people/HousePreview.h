// A prospective resident previewing an empty house: it stands inside for the
// length of the preview, judges the house's land price and comfort against
// what it asks for, and either applies for the house with its companion
// (waiting hidden until the player decides) or shows how far the house
// falls short and walks out.
#pragma once

#include <cstdint>

#include "game/map/services/Walker.h"

namespace ardel::game {

class MapBuilding;

class HousePreview {
 public:
  HousePreview() = delete;

  // PREVIEW_HOUSE, FINISH_PREVIEW and WAIT_PREVIEW; false for any other
  // step. `repeat` tells whether the step runs again.
  static bool Run(Psnger& p, int32_t id, bool& repeat);

  // The walk into a house to preview it: false when the house takes no
  // more applicants (the walker chooses again); `wait` when another
  // visitor previews it now; else the walker holds the preview slot and
  // walks in to the door cell (x, y).
  static bool IntoHouse(Psnger& p, MapBuilding& house, int32_t x, int32_t y, bool& wait);

  // The house's judgement of a visitor: land price and comfort against
  // what its kind asks for; any house passes while nobody moved in yet.
  static bool IsAccepted(MapBuilding& house, const Psnger& p);

 private:
  static bool Script_PreviewHouse(Psnger& p);
  static void Script_FinishPreview(Psnger& p);
  static bool Script_WaitPreview(Psnger& p);
};

}  // namespace ardel::game
