// The steps of a prospective resident that touch its kind's record: its
// first appearance, the satisfaction it brings in, the screen of a full
// gauge and the moment it is identified.
#pragma once

#include <cstdint>

#include "game/map/services/Walker.h"

namespace ardel::game {

class PreCitizenSteps {
 public:
  PreCitizenSteps() = delete;

  // A prospective resident setting out: the rank mark with full
  // satisfaction, else the gauge; the first appearance of its kind marks
  // the record and queues the notice.
  static void OnAppear(Psnger& p);
  // ADD_SATISFACTION, PUSH_FORM and PRE_CITIZEN_FOUND; false for any other
  // step.
  static bool Run(Psnger& p, int32_t id, const Psnger::Script& s, bool& repeat);
};

}  // namespace ardel::game
