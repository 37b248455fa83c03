// The deal result's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealResult.h"

namespace ardel::game {

SubFormOwnerDealResult::SubFormOwnerDealResult()
    : LayoutScreen(layout::kSubFormOwnerDealResult, SOFT::MODORU, SOFT::NONE) {
  for (int32_t i = 0; i < CHARA_NUM; ++i) charaFukidashiList_[i] = String();
  using Self = SubFormOwnerDealResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {OWNER_FUKIDASHI, &Self::ownerFukidashi_},
      {CHARA_FUKIDASHI_LIST, &Self::charaFukidashiList_},
      {VIEW_CHARA_FUKIDASHI_LIST, &Self::viewCharaFukidashiList_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {VIEW_OWNER_FUKIDASHI, &Self::viewOwnerFukidashi_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
