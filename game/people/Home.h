// The home life steps: the way home and through the door, settling in with
// the pay and the things brought home, the lost walker put back, the home
// loop (growing up, leaving town, eating and using products, the pay
// balloon, the decision to go out, the night's sleep that books the day's
// happiness) and the exit line out of the house.
#pragma once

#include <cstdint>
#include <memory>

#include "game/map/Building.h"
#include "game/map/services/Walker.h"

namespace ardel::game {

class Home {
 public:
  Home() = delete;

  // Runs a home step; false when `id` is not one; `repeat` tells whether it
  // runs again.
  static bool Run(Psnger& p, int32_t id, bool& repeat);

  static void Script_GoToHome(Psnger& p);
  static void Script_IntoHouse(Psnger& p);
  static void Script_ArriveHouse(Psnger& p);
  static void Script_Lost(Psnger& p);
  static void Script_WappToHouse(Psnger& p);
  // True while the resident stays at home (the step runs again).
  static bool Script_StayHome(Psnger& p);
  // The pay balloon's text translated before the town's frames.
  static void ReadyTexts();
  static void Script_ExitHouse(Psnger& p);
  // True while the resident waits its turn in the exit line.
  static bool Script_GoOutHouse(Psnger& p);

  // The going-home balloon of a resident without pop-ups.
  static void SetGoToHomeFukidashi(Psnger& p);

  // ---- Letters and reservations (HomeLetters.cpp) ----
  // A letter to that resident waits in the house.
  static bool HasLetter(const MapBuilding& house, const String& citizenId);
  // While the walker's motion is the letter's: the first letter to `r` is
  // read and used up; true when the step is to repeat.
  static bool ReadLetter(Psnger& p, Citizen& r, MapBuilding& house);
  // The first open building of the walker's map that holds a reservation of
  // the walker's, or none.
  static std::shared_ptr<MapBuilding> GetReserveBuilding(const Psnger& p);
  // A failed choice with such a reservation: the "cannot get there" balloon
  // with the building's name (in the afternoon also the route-failed mark
  // and its event); false without one.
  static bool ShowReserveFailed(Psnger& p);
};

}  // namespace ardel::game
