// The visit steps: going to the goal building, through its door and into
// its queues, the stay, paying, leaving and the reaction outside the door,
// the hotel stay, and the going-out balloon.
#pragma once

#include <cstdint>

#include "game/map/services/Walker.h"

namespace ardel::game {

class MapBuilding;

class Visit {
 public:
  Visit() = delete;

  static constexpr int32_t PARK_WAIT = 800;
  static constexpr int32_t PAY_SE_VOLUME = 40;
  // The warning colour of balloons.
  static constexpr int32_t FUKI_WARN = static_cast<int32_t>(0xFFFF3838u);

  // Runs a visit step; false when `id` is not one; `repeat` tells whether it
  // runs again.
  static bool Run(Psnger& p, int32_t id, const Psnger::Script& s, bool& repeat);

  static bool Script_GoToBuilding(Psnger& p);
  static bool Script_IntoBuilding(Psnger& p);
  // The waiting line at the door of a full building; true while waiting.
  static bool Script_WaitBuilding(Psnger& p);
  static bool Script_ArriveBuilding(Psnger& p);
  static bool Script_StayBuilding(Psnger& p);
  static void Script_Pay(Psnger& p, int32_t kind, int32_t price);
  static void Script_Bow(Psnger& p, int32_t frames);
  static void Script_ExitBuilding(Psnger& p);
  static void Script_GoOutBuilding(Psnger& p);
  static void Script_OutOfBuilding(Psnger& p, int32_t resultKind);
  static bool Script_Lodging(Psnger& p);

  static void AddVisitHistory(Psnger& p, MapBuilding& building);
  static void SetGoingOutFukidashi(Psnger& p);
  // The building's chance of a big purchase, in percent.
  static int32_t GetBigPurchaseRate(const MapBuilding& building);
};

}  // namespace ardel::game
