// What the town highlights while its camera follows a resident: the
// buildings the resident may visit and the open cells within its reach.
#pragma once

#include <memory>
#include <vector>

#include "game/map/services/Walker.h"

namespace ardel::game {

class MapBuilding;

class WalkerFocus {
 public:
  WalkerFocus() = delete;

  // Of all buildings (under construction too), the facilities and public
  // transport within the resident's reach of its house that can be reached
  // from the house's front cell (by sky too when the resident may fly);
  // empty for a walker that is no resident or has no house.
  static std::vector<std::shared_ptr<MapBuilding>> GetPossibleVisitBuildingList(const Psnger& p);
  // The open cells around the resident's house within its reach, the house
  // included; none for a walker that is no resident, has no house or may go
  // anywhere.
  static std::shared_ptr<std::vector<POS>> GetFocusChipList(const Psnger& p);
};

}  // namespace ardel::game
