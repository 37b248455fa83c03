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

// The building-target notice's rules: fills the notice from the building
// type, the achieved target and its result (with the product it adds),
// draws the ground under the building, plays the jingle once and closes on
// a tap, the back key or SELECT. It changes no game state: its opener has
// already marked the target achieved.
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
