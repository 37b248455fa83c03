// The negotiation's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDeal.h"

#include <algorithm>
#include <cmath>

namespace ardel::game {

SubFormOwnerDeal::SubFormOwnerDeal() : LayoutScreen(layout::kSubFormOwnerDeal, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDeal;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {GREETING_FUKIDASHI, &Self::greetingFukidashi_},
      {VIEW_HEART, &Self::viewHeart_},
      {CITIZEN_DRAW_SEB_ID, &Self::citizenDrawSebId_},
      {COMMAND_NAME_LIST, &Self::commandNameList_},
      {COMMAND_COST_LIST, &Self::commandCostList_},
      {COMMAND_ADD_SATISFACTION_LIST, &Self::commandAddSatisfactionList_},
      {CURRENT_SATISFACTION, &Self::currentSatisfaction_},
      {SATISFACTION_GAUGE, &Self::gaugePermille_},
      {VIEW_SATISFACTION, &Self::viewSatisfaction_},
      {VIEW_COMMAND_UP_ARW, &Self::viewCommandUpArw_},
      {IS_COMMAND_GRAY_OUT, &Self::isCommandGrayOut_},
      {APPEAL_NUMBER, &Self::appealNumber_},
      {COMMAND_FUKIDASHI, &Self::commandFukidashi_},
      {OWNER_FUKIDASHI, &Self::ownerFukidashi_},
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_PERSONALITY_NAME, &Self::citizenPersonalityName_},
      {CHARA_SEB_ID, &Self::charaSebId_},
      {CHARA_FRAME, &Self::charaFrame_},
      {VIEW_PLUS, &Self::viewPlus_},
      {PLUS_VALUE, &Self::plusValue_},
      {VIEW_ITEM, &Self::viewItem_},
      {ITEM_IMG_ID, &Self::itemImgId_},
      {VIEW_CITIZEN, &Self::viewCitizen_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormOwnerDeal::Update() {
  rotRate133_ = (rotRate133_ + 5) % 360;
  return LayoutScreen::Update();
}

void SubFormOwnerDeal::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == kGauge) {
    gaugePermille_ = static_cast<int32_t>(std::lround(std::clamp(satisfactionGauge_, 0.0f, 1.0f) * 1000.0f));
  }
  if (e.def->uid == kLight) e.drawn.rotate = rotRate133_;
  appealNumber_ = commandCount_ + 1;
}

}  // namespace ardel::game
