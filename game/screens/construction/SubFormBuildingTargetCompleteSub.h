// The building-target notice's rules: fills the notice from the building
// type, the achieved target and its result (with the product it adds),
// draws the ground under the building, plays the jingle once and closes on
// a tap, the back key or SELECT. It changes no game state: its opener has
// already marked the target achieved.
#pragma once

#include "game/screens/construction/SubFormBuildingTargetComplete.h"

namespace ardel::game {

class BuildingTargetData;
class BuildingTargetResultData;
class ChipModel;
class ChipModelData;
class ProductData;

class SubFormBuildingTargetCompleteSub : public SubFormBuildingTargetComplete {
 public:
  SubFormBuildingTargetCompleteSub(const ChipModel& chipModel, const BuildingTargetData& targetData,
                                   const BuildingTargetResultData* targetResultData);
  // With a goal sentence and a product of the caller's.
  SubFormBuildingTargetCompleteSub(const ChipModel& chipModel, const String& targetName,
                                   const BuildingTargetResultData* targetResultData, const ProductData* productData);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormBuildingTargetComplete::OnTouch;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  const ChipModel* chipModel_ = nullptr;
  const ChipModelData* groundModel_ = nullptr;

 protected:
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormBuildingTargetComplete::OnDrawBackGround;

 private:
  void InitTargetComplete(const BuildingTargetResultData* targetResultData, const ProductData* productData);
};

}  // namespace ardel::game
