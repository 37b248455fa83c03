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

}  // namespace ardel::game
