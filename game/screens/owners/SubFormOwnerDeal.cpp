// The negotiation's generated class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDeal.h"

#include <algorithm>
#include <cmath>

namespace ardel::game {

SubFormOwnerDeal::SubFormOwnerDeal() : LayoutScreen(layout::kSubFormOwnerDeal, SOFT::NONE, SOFT::NONE) {
  Bind(CITIZEN_HEAD_IMG_ID, citizenHeadImgId_);
  Bind(CITIZEN_ARM_IMG_ID, citizenArmImgId_);
  Bind(CITIZEN_BODY_IMG_ID, citizenBodyImgId_);
  Bind(OWNER_IMG_ID, ownerImgId_);
  Bind(GREETING_FUKIDASHI, greetingFukidashi_);
  Bind(VIEW_HEART, viewHeart_);
  Bind(CITIZEN_DRAW_SEB_ID, citizenDrawSebId_);
  Bind(COMMAND_NAME_LIST, commandNameList_);
  Bind(COMMAND_COST_LIST, commandCostList_);
  Bind(COMMAND_ADD_SATISFACTION_LIST, commandAddSatisfactionList_);
  Bind(CURRENT_SATISFACTION, currentSatisfaction_);
  Bind(SATISFACTION_GAUGE, gaugePermille_);
  Bind(VIEW_SATISFACTION, viewSatisfaction_);
  Bind(VIEW_COMMAND_UP_ARW, viewCommandUpArw_);
  Bind(IS_COMMAND_GRAY_OUT, isCommandGrayOut_);
  Bind(APPEAL_NUMBER, appealNumber_);
  Bind(COMMAND_FUKIDASHI, commandFukidashi_);
  Bind(OWNER_FUKIDASHI, ownerFukidashi_);
  Bind(CITIZEN_NAME, citizenName_);
  Bind(CITIZEN_PERSONALITY_NAME, citizenPersonalityName_);
  Bind(CHARA_SEB_ID, charaSebId_);
  Bind(CHARA_FRAME, charaFrame_);
  Bind(VIEW_PLUS, viewPlus_);
  Bind(PLUS_VALUE, plusValue_);
  Bind(VIEW_ITEM, viewItem_);
  Bind(ITEM_IMG_ID, itemImgId_);
  Bind(VIEW_CITIZEN, viewCitizen_);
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
