// A phone call between two residents at home: set up by the map, it
// invites, rings, is answered and confirmed, runs four talk turns and ends
// with each side hanging up. The call counts its own frames; the residents'
// home steps answer, talk and hang up by reading and moving its state.
#pragma once

#include "game/map/services/People.h"

namespace ardel::game {

class Psnger;

class PhoneCall {
 public:
  PhoneCall() = delete;

  // The call of `caller` (side A) to `callee` (side B) with each side's
  // kind, id, age stage and parameter 2; it waits for the caller to dial.
  static void Init(Phone& phone, const Citizen& caller, const Citizen& callee);
  // One logic frame of the call's timers.
  static void Update(Phone& phone);
  // The call is over: unanswered, or both sides hung up.
  static bool IsOver(const Phone& phone) { return phone.IsState(Phone::STATE::BYE_200_OK); }
  // Side `citizenId` hangs up; the call is over once both have.
  static void HangUp(Phone& phone, const String& citizenId);
  // The side of `citizenId`, and the other side; none when not in the call.
  static PhoneCaller* Side(Phone& phone, const String& citizenId);
  static PhoneCaller* OtherSide(Phone& phone, const String& citizenId);

  // The resident `r` at home with its walker `p`: on the phone, its side of
  // the dialogue; otherwise (awake) it answers a ringing call or dials its
  // own (a call not dialled in the evening is dropped). True when the home
  // step is taken up by the phone this frame.
  static bool AtHome(Psnger& p, Citizen& r);
};

}  // namespace ardel::game
