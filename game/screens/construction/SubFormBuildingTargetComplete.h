// The building-target notice's layout: the window "目標達成" with the event
// picture, the building on its ground, the "達成" stamp, two applauding
// characters and a sparkle, the goal on a light band between two result
// icons and the result's text below; a product result slides the building
// aside, fades the stamp and brings in a frame with the new product.
#pragma once

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormBuildingTargetComplete;
}

class SubFormBuildingTargetComplete : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TARGET_NAME,
    TARGET_RESULT_NAME,
    MODEL_SEB_ID,
    MODEL_IMG_ID,
    TARGET_ICON_FRAME,
    PRODUCT_NAME,
    PRODUCT_SEB_ID,
    PRODUCT_IMG_ID,
    VIEW_PRODUCT_VEHICLE,
    VIEW_PRODUCT_PET,
    VIEW_PRODUCT_ITEM,
  };
  // The timeline's events: a plain notice rests on `normal`, a product
  // notice waits on `souvenir` and then plays the product in.
  enum TimeLineEventId : int32_t { NONE_ID = -1, normal = 0, souvenir = 1, MAX_ID = 2 };

  SubFormBuildingTargetComplete();

  String targetName_ = MyFormBase::LT(u"0");
  String targetResultName_ = MyFormBase::LT(u"0");
  int32_t modelSebId_ = -1;
  int32_t modelImgId_ = -1;
  int32_t targetIconFrame_ = 0;
  float buildingScale_ = 1.0f;
  String productName_ = MyFormBase::LT(u"0");
  int32_t productSebId_ = -1;
  int32_t productImgId_ = -1;
  bool viewProductVehicle_ = false;
  bool viewProductPet_ = false;
  bool viewProductItem_ = false;

 protected:
  // The building keeps its own scale whatever its key frames size.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

}  // namespace ardel::game
