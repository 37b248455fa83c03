// The town meeting participants' rules: one row per participant as
// received, placeholder rows up to the topic's needed count with the red
// line on the last, and per row its agreement, the proposer's tag, the
// aura and each needed ability met or the value short of it. Read-only: a
// row does nothing, the back key closes it.
#pragma once

#include <memory>
#include <vector>

#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"

namespace ardel::game {

class Citizen;
class TownMeeting;

class SubFormTownMeetingCitizenListSub : public SubFormTownMeetingCitizenList {
 public:
  SubFormTownMeetingCitizenListSub(const std::shared_ptr<TownMeeting>& townMeeting,
                                   const std::vector<std::shared_ptr<Citizen>>& citizenList);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<Citizen>> citizens_;
};

}  // namespace ardel::game
