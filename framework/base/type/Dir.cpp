/*
 * Looks up a direction's step in the header's tables, and finds the direction whose step joins two
 * cells.
 */
#include "framework/base/type/Dir.h"

#include "framework/base/Exceptions.h"

namespace ardel::stage::type {

namespace {

const std::array<int32_t, 2>& Row(const Dir::Table& table, int32_t dir) {
  // Checked before the cast, since std::array's operator[] does no bounds check.
  if (dir < 0 || dir >= Dir::END) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  return table[static_cast<std::size_t>(dir)];
}

}  // namespace

Location Dir::GetCellOffset(int32_t dir) {
  const auto& r = Row(CELL_OFFSET, dir);
  return Location(r[0], r[1], 0);
}

Point Dir::GetIsometricOffset(int32_t dir) {
  const auto& r = Row(ISOMETRIC_OFFSET, dir);
  return Point(r[0], r[1], 0);
}

int32_t Dir::GetDirect(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, bool adjacentOnly) {
  int32_t x2 = xi2;
  int32_t y2 = yi2;
  // From (2,5), a target of (2,9) becomes (2,6), which is DOWN; (4,9) becomes (3,6), a diagonal
  // that no step matches.
  if (!adjacentOnly) {
    // Pull the target to at most one step on each axis.
    x2 = xi2 > xi1 ? xi1 + 1 : (xi2 < xi1 ? xi1 - 1 : xi1);
    y2 = yi2 > yi1 ? yi1 + 1 : (yi2 < yi1 ? yi1 - 1 : yi1);
  }
  for (int32_t d = 0; d < END; ++d) {
    if (xi1 + CELL_OFFSET[d][0] == x2 && yi1 + CELL_OFFSET[d][1] == y2) return d;
  }
  // Also reached when both cells coincide, as no step is (0,0).
  return -1;
}

}  // namespace ardel::stage::type
