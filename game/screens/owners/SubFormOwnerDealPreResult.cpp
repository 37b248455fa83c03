// The deal decision roulette's generated class: its fields bound to the
// layout, and the owner's and the pointer's places taken from them.
#include "game/screens/owners/SubFormOwnerDealPreResult.h"

#include <algorithm>
#include <cmath>

namespace ardel::game {

SubFormOwnerDealPreResult::SubFormOwnerDealPreResult()
    : LayoutScreen(layout::kSubFormOwnerDealPreResult, SOFT::NONE, SOFT::NONE) {
  Bind(OWNER_IMG_ID, ownerImgId_);
  Bind(SATISFACTION_GAUGE, gaugePermille_);
  Bind(SATISFACTION, satisfaction_);
  Bind(CITIZEN_ARM_IMG_ID, citizenArmImgId_);
  Bind(CITIZEN_BODY_IMG_ID, citizenBodyImgId_);
  Bind(CITIZEN_HEAD_IMG_ID, citizenHeadImgId_);
  Bind(OWNER_FUKIDASHI, ownerFukidashi_);
  Bind(VIEW_OWNER_FUKIDASHI, viewOwnerFukidashi_);
  Bind(CITIZEN_SEB_ID, citizenSebId_);
  Bind(IS_CONFIRMED, isConfirmed_);
  Bind(VIEW_ARROW, viewArrow_);
}

void SubFormOwnerDealPreResult::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid == kGauge || uid == 9) {
    gaugePermille_ = static_cast<int32_t>(std::lround(std::clamp(satisfactionGauge_, 0.0f, 1.0f) * 1000.0f));
  }
  if ((uid != kOwner && uid != kArrow) || e.parentIndex < 0) return;
  const ElementState& parent = Elements()[static_cast<size_t>(e.parentIndex)];
  if (uid == kOwner) {
    e.x = parent.x + ownerPositionX_;
    e.flipMode = e.drawn.flipMode = ownerFlip_;
  } else {
    e.x = parent.x + arrowPositionX_;
  }
}

}  // namespace ardel::game
