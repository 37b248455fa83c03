// The end of a stay in a building (FINISH_BUILDING): the visit counts, a
// visitor's satisfaction, a resident's hobby, plant and school work, the
// wedding and its household move, a date's friendship, parameters, a
// product, visit effects, condition, pay, a posted letter, points and the
// building type's experience; the pop-ups that show them and the way out.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/map/services/Walker.h"

namespace ardel::game {

class Citizen;
class MapBuilding;

class VisitOutcome {
 public:
  VisitOutcome() = delete;

  static constexpr int32_t OUT_SALARY = 9;
  static constexpr int32_t CONDITION_VALUE = 15;
  static constexpr int32_t GET_PTS_RATES[2] = {40, 65};
  static constexpr int32_t VISIT_NUM_MAX = 9999;
  static constexpr int32_t WEDDING_NUM_MAX = 999;
  static constexpr int32_t LETTER_PRODUCT_ID = 324;

  static constexpr int32_t LEVEL_UP_SE = 56;
  static constexpr int32_t LEVEL_UP_WAIT = 20;

  // The FINISH_BUILDING step; true while a worker must stay.
  static bool Script_FinishBuilding(Psnger& p);

  // The ADD_BUILDING_EXP step: one experience point for the goal
  // building's type; a new level is announced over the building with its
  // sound when the building is in view.
  static void Script_AddBuildingExp(Psnger& p);

  // The satisfaction a prospective resident's n-th visit gives (n >= 1) at
  // a type whose level gives `s`.
  static int32_t GetVisitSatisfaction(int32_t s, int32_t n);
  // The pay of an outside job or of work, before it is collected at home.
  static int32_t GetSalary(int32_t base, const Citizen& c);
  // The chance in percent of each point kind for a resident (none: visitor).
  static int32_t GetPointRate(const Citizen* c);

  // The marriage screen's answer: both take `familyName`, and the couple
  // lives in `keeper`'s house (r pushed the screens, partner is the other).
  static void ApplyWedding(Citizen& r, Citizen& partner, const String& familyName, const Citizen& keeper);
};

}  // namespace ardel::game
