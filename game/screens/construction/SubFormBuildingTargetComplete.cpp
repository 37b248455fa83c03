// The building-target notice's fields class: its fields bound to the
// layout and the building's scale.
#include "game/screens/construction/SubFormBuildingTargetComplete.h"

#include <algorithm>
#include <cmath>
#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/TownData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"

namespace ardel::game {

SubFormBuildingTargetComplete::SubFormBuildingTargetComplete()
    : LayoutScreen(layout::kSubFormBuildingTargetComplete, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormBuildingTargetComplete;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TARGET_NAME, &Self::targetName_},
      {TARGET_RESULT_NAME, &Self::targetResultName_},
      {MODEL_SEB_ID, &Self::modelSebId_},
      {MODEL_IMG_ID, &Self::modelImgId_},
      {TARGET_ICON_FRAME, &Self::targetIconFrame_},
      {PRODUCT_NAME, &Self::productName_},
      {PRODUCT_SEB_ID, &Self::productSebId_},
      {PRODUCT_IMG_ID, &Self::productImgId_},
      {VIEW_PRODUCT_VEHICLE, &Self::viewProductVehicle_},
      {VIEW_PRODUCT_PET, &Self::viewProductPet_},
      {VIEW_PRODUCT_ITEM, &Self::viewProductItem_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingTargetComplete::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == 7) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

// The building-target notice's rules: the type's preview and scale, the
// result's text and icon, the product a product result adds and the jump
// to its timeline, the ground under the building, the jingle and closing.
namespace {
constexpr int32_t kJingleBuildingTarget = 24;
}  // namespace

SubFormBuildingTargetCompleteSub::SubFormBuildingTargetCompleteSub(const ChipModel& chipModel,
                                                                   const BuildingTargetData& targetData,
                                                                   const BuildingTargetResultData* targetResultData)
    : chipModel_(&chipModel) {
  targetName_ = targetData.GetText();
  InitTargetComplete(targetResultData, nullptr);
}

SubFormBuildingTargetCompleteSub::SubFormBuildingTargetCompleteSub(const ChipModel& chipModel, const String& targetName,
                                                                   const BuildingTargetResultData* targetResultData,
                                                                   const ProductData* productData)
    : chipModel_(&chipModel) {
  targetName_ = targetName;
  InitTargetComplete(targetResultData, productData);
}

void SubFormBuildingTargetCompleteSub::InitTargetComplete(const BuildingTargetResultData* targetResultData,
                                                          const ProductData* productData) {
  if (const ChipModelData* d = chipModel_->data_.get()) {
    modelSebId_ = d->GetPrevSebId();
    modelImgId_ = d->GetImageId();
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(d->size_, 120, 100);
    groundModel_ = d->GetGroundInPreview();
  }
  if (!targetResultData) return;
  targetResultName_ = targetResultData->text_;
  targetIconFrame_ = targetResultData->iconFrame_;
  if (targetResultData->id_ != BuildingTargetResultData::ID::ADD_PRODUCT) return;
  // The newest of the products the type's product targets have unlocked.
  const ProductData* product = productData;
  if (!product) {
    const auto unlocked = chipModel_->GetUnlockProductList();
    if (!unlocked.empty()) product = unlocked.back();
  }
  // Master data without a product for every product target: a plain notice.
  if (!product) return;
  productName_ = product->name_;
  productImgId_ = product->imgId_;
  switch (product->type_) {
    case ProductData::TYPE::FOOD:
    case ProductData::TYPE::GOODS:
      viewProductItem_ = true;
      break;
    case ProductData::TYPE::VEHICLE:
      viewProductVehicle_ = true;
      productSebId_ = product->sebId1_;
      break;
    case ProductData::TYPE::PET:
      viewProductPet_ = true;
      break;
    default:
      break;
  }
  SubFormEx::GotoTimeLineFrame(souvenir, false);
}

bool SubFormBuildingTargetCompleteSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(kJingleBuildingTarget, 0, 20);
  }
  SubFormBuildingTargetComplete::Update();
  return true;
}

// SELECT closes the notice while the back caption shows.
bool SubFormBuildingTargetCompleteSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SELECT) return softId2_ == SOFT::MODORU;
  SubFormBuildingTargetComplete::OnTouch(keyId);
  return false;
}

// A block of (size + 1) x (size + 1) ground tiles 13 scaled pixels under
// the building's point.
void SubFormBuildingTargetCompleteSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!d.g || !groundModel_) return;
  const int32_t size = chipModel_->data_ ? chipModel_->data_->size_ : 0;
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModel_, size + 1, buildingScale_);
}

}  // namespace ardel::game
