// The all-targets notice's layout: the target notice's window, event
// picture, building on its ground, "達成" stamp, applauding characters and
// sparkle, with "すべての目標を達成しました" uncovered below; no band, no
// product and no timeline.
#pragma once

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormBuildingTargetAllComplete;
}

class SubFormBuildingTargetAllComplete : public LayoutScreen {
 public:
  enum FIELD : int16_t { MODEL_SEB_ID, MODEL_IMG_ID };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };

  SubFormBuildingTargetAllComplete();

  int32_t modelSebId_ = -1;
  int32_t modelImgId_ = -1;
  float buildingScale_ = 1.0f;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

// The all-targets notice's rules: fills the notice from the building type,
// draws the ground under the building and closes on a tap, the back key or
// SELECT. It changes no game state: its opener has set the type's reward
// flag and pushes the money notice below it.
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
