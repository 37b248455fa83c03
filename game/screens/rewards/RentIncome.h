// The rent of the town's occupied houses: houses grouped by type in the
// order the types first appear (each map's types ascending), each type's
// rent worked out from the sum of its houses' land-price bonuses and the
// rent rate of its rank, in single precision as the report shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"

namespace ardel::game {

class Map;

// What the report needs of one occupied house.
struct RentHouse {
  int32_t typeId = 0;
  String name;
  int32_t rate = 0;   // the rank's rent rate, percent
  int32_t bonus = 0;  // the house's land-price bonus
  int32_t residents = 0;
  int32_t headImgId = -1;          // head picture of its first resident
  int32_t headTint = 0;            // that resident's top and hair (CitizenData::FigureTint)
  int32_t sebId = -1, imgId = -1;  // the type's preview sprite and season picture
};

// One row of the report: one house type.
struct RentRow {
  String name;
  int32_t rate = 0;
  int32_t houses = 0;
  int32_t rent = 0;
  int32_t residents = 0;
  std::vector<int32_t> heads;  // the first resident's head of the first five houses
  std::vector<int32_t> tints;  // and that resident's top and hair
  int32_t others = 0;          // residents not shown as a head
  int32_t sebId = -1, imgId = -1;
};

struct RentReport {
  std::vector<RentRow> rows;
  int32_t citizenNum = 0;
  int32_t total = 0;
};

class RentIncome {
 public:
  static constexpr int32_t HEAD_MAX = 5;
  // The rows of the houses of each map, maps in order.
  static RentReport Group(const std::vector<std::vector<RentHouse>>& maps);
  // floor(float(rate) / 100 * float(bonusSum)), in single precision.
  static int32_t Rent(int32_t rate, int64_t bonusSum);
  // The occupied houses of a map as the report reads them (`season` picks
  // the type's picture).
  static std::vector<RentHouse> OccupiedHouses(Map& map, int32_t season);
  // The report of the town's maps (AppData's map list, the current season).
  static RentReport OfTown();
};

}  // namespace ardel::game
