// The four grid directions, in the order that loops over them use, with the
// cell offset of one step (rows grow downward) and its displacement on the
// isometric screen.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/type/Location.h"
#include "framework/base/type/Point.h"

namespace ardel::stage::type {

class Dir {
 public:
  Dir() = delete;

  static constexpr int32_t UP = 0;
  static constexpr int32_t RIGHT = 1;
  static constexpr int32_t DOWN = 2;
  static constexpr int32_t LEFT = 3;
  // The number of directions (the end of a loop over them).
  static constexpr int32_t END = 4;

  using Table = std::array<std::array<int32_t, 2>, 4>;
  // (x, y) per direction. VECTOR and CELL_OFFSET hold the same steps.
  static constexpr Table VECTOR = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  static constexpr Table CELL_OFFSET = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  static constexpr Table ISOMETRIC_OFFSET = {{{2, -1}, {2, 1}, {-2, 1}, {-2, -1}}};

  // A direction outside 0 to 3: IndexOutOfRangeException.
  static Location GetCellOffset(int32_t dir);
  static Point GetIsometricOffset(int32_t dir);

  // The direction from cell 1 toward cell 2, or -1. Without adjacentOnly any
  // cell straight above, right of, below or left of cell 1 gives its
  // direction; with it only the four neighbours do.
  static int32_t GetDirect(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, bool adjacentOnly);
  // Levels and empty flags take no part.
  static int32_t GetDirect(const Location& loc1, const Location& loc2, bool adjacentOnly) {
    return GetDirect(loc1.Xi, loc1.Yi, loc2.Xi, loc2.Yi, adjacentOnly);
  }
};

}  // namespace ardel::stage::type
