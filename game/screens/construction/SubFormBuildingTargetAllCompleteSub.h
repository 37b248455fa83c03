// The all-targets notice's rules: fills the notice from the building type,
// draws the ground under the building and closes on a tap, the back key or
// SELECT. It changes no game state: its opener has set the type's reward
// flag and pushes the money notice below it.
#pragma once

#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;

class SubFormBuildingTargetAllCompleteSub : public SubFormBuildingTargetAllComplete {
 public:
  explicit SubFormBuildingTargetAllCompleteSub(const ChipModel& chipModel);

  bool OnTouch(KeyID keyId) override;
  using SubFormBuildingTargetAllComplete::OnTouch;

  const ChipModel* chipModel_ = nullptr;
  const ChipModelData* groundModel_ = nullptr;

 protected:
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormBuildingTargetAllComplete::OnDrawBackGround;
};

}  // namespace ardel::game
