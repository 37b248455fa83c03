// Where the tests may place a building on a real map: free grass of the
// open area, as the placement rules take it.
#pragma once

#include <cstdint>

#include "game/map/Map.h"

namespace ardel::game::testing {

// The cell lies in the open area, under no building's footprint and no top
// model, on the ground layer, and its ground (not the sea) may be built over.
inline bool IsFreeGrass(const Map& map, int32_t x, int32_t y) {
  if (!map.IsArea(x, y)) return false;
  const MapChip& c = map.GetChip(x, y);
  return c.basePos_ == nullptr && c.topModelID_ == -1 && c.layer_ == 0 && c.GetModel() != nullptr &&
         c.GetModel()->isPossibleReplace_ && !c.GetModel()->IsModelCategory(ChipModelData::CATEGORY::SEA);
}

}  // namespace ardel::game::testing
