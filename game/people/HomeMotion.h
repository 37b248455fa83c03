// What a resident does at home and where it stands there: the spot of its
// place in the house, the home motions, and the motion picked when it stays
// in (a letter to read, a product to use, a home motion, or sleep).
#pragma once

#include <cstdint>

#include "game/map/services/Walker.h"

namespace ardel::game {

class MapBuilding;

class HomeMotion {
 public:
  HomeMotion() = delete;

  // Puts the walker at the point of its place in the house's list (the
  // house's visitor layer), facing the house's visitor direction (turned
  // left or right when isDirTurn_ is set), its depth from the house cell.
  // Without such a point nothing changes.
  static void InitCitizenHousePos(Psnger& p, const MapBuilding& house);
  // One of the home motions, at random.
  static void StartHouseMotion(Psnger& p);
  // The motion of a resident staying in: reading a letter addressed to it;
  // within its hours now and then a food or goods product it holds (a sick
  // resident only a curing food), else a home motion (a sick one SICK);
  // outside its hours SLEEP.
  static void StartRandomMotion(Psnger& p);
};

}  // namespace ardel::game
