// Where the tests may place a building on a real map: free grass of the
// open area, as the placement rules take it, cell by cell and footprint by
// footprint.
#pragma once

#include <cstdint>
#include <optional>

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

// Every cell of the footprint of `size` with base (x, y) is free grass (size
// 0: the base alone; the footprint runs back from the base in x and y).
inline bool IsFreeFootprint(const Map& map, int32_t x, int32_t y, int32_t size) {
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      if (!IsFreeGrass(map, x - j, y - i)) return false;
    }
  }
  return true;
}

// The base of the first free footprint of `size`, row by row from the top,
// keeping off the map's edge; none when there is no room.
inline std::optional<POS> FirstFreeFootprint(const Map& map, int32_t size) {
  for (int32_t y = size + 1; y + 1 < map.GetHeightNum(); ++y) {
    for (int32_t x = size + 1; x + 1 < map.GetWidthNum(); ++x) {
      if (IsFreeFootprint(map, x, y, size)) return POS(x, y);
    }
  }
  return std::nullopt;
}

}  // namespace ardel::game::testing
