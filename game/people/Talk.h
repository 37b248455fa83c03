// Two residents who meet in the street stop and talk: they stand ready,
// exchange one line each, note the talk and go on their way.
#pragma once

#include <cstdint>

#include "game/map/services/Walker.h"

namespace ardel::game {

class Talk {
 public:
  Talk() = delete;

  // Runs a talk step; false when `id` is not one; `repeat` tells whether it
  // runs again.
  static bool Run(Psnger& p, int32_t id, int32_t role, bool& repeat);

  // Whether `p`'s resident may stop and talk with the resident of `other`:
  // friends not yet met or dated today, of different gender and households,
  // the partner when one has a partner, else a single; not someone who
  // shares its reservation.
  static bool IsPossibleTalk(const Psnger& p, const Psnger& other);

  static void Script_StartTalk(Psnger& p, int32_t role);
  // True while the other party is not ready yet.
  static bool Script_Talk(Psnger& p, int32_t role);
  static void Script_FinishTalk(Psnger& p);
};

}  // namespace ardel::game
