// An invited guest: it has flown in to the invitation spot, looks around,
// judges the buildings in its range by the balls they send, hears the
// result, flies off and ends the invitation (the prospective resident is
// found and the invitation mission completed, or its satisfaction and the
// mission start again).
#pragma once

#include <cstdint>

#include "game/map/services/Walker.h"

namespace ardel::game {

class Invite {
 public:
  Invite() = delete;

  // INVITE_START to INVITE_FINISH and JINGLE; false for any other step.
  static bool Run(Psnger& p, int32_t id, const Psnger::Script& s, bool& repeat);

 private:
  static void Script_InviteStart(Psnger& p);
  static void Script_JudgeStart(Psnger& p);
  static bool Script_WaitBalls(Psnger& p);
  static void Script_JudgeFinish(Psnger& p);
  static void Script_InviteLeave(Psnger& p);
  static void Script_InviteFinish(Psnger& p);
};

}  // namespace ardel::game
