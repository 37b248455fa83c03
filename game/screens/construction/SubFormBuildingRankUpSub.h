// The building rank-up screen's rules: fills the screen from the building
// type (its rank already raised by the opener), draws the ground under the
// building, plays the jingle once and the rank-up sound on frame 38, and
// closes from frame 39 on a tap, the back key or SELECT. It changes no game
// state.
#pragma once

#include "game/screens/construction/SubFormBuildingRankUp.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;

class SubFormBuildingRankUpSub : public SubFormBuildingRankUp {
 public:
  explicit SubFormBuildingRankUpSub(const ChipModel& chipModel);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormBuildingRankUp::OnTouch;

  const ChipModel* chipModel_ = nullptr;
  const ChipModelData* groundModel_ = nullptr;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormBuildingRankUp::OnDrawBackGround;
};

}  // namespace ardel::game
