// The deal result's generated class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealResult.h"

namespace ardel::game {

SubFormOwnerDealResult::SubFormOwnerDealResult()
    : LayoutScreen(layout::kSubFormOwnerDealResult, SOFT::MODORU, SOFT::NONE) {
  for (int32_t i = 0; i < CHARA_NUM; ++i) charaFukidashiList_[i] = String();
  Bind(OWNER_IMG_ID, ownerImgId_);
  Bind(CITIZEN_BODY_IMG_ID, citizenBodyImgId_);
  Bind(CITIZEN_HEAD_IMG_ID, citizenHeadImgId_);
  Bind(CITIZEN_ARM_IMG_ID, citizenArmImgId_);
  Bind(OWNER_FUKIDASHI, ownerFukidashi_);
  Bind(CHARA_FUKIDASHI_LIST, charaFukidashiList_);
  Bind(VIEW_CHARA_FUKIDASHI_LIST, viewCharaFukidashiList_);
  Bind(CITIZEN_SEB_ID, citizenSebId_);
  Bind(VIEW_OWNER_FUKIDASHI, viewOwnerFukidashi_);
}

}  // namespace ardel::game
