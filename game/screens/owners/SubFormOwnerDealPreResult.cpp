// The deal decision roulette's fields class: its fields bound to the
// layout, and the owner's and the pointer's places taken from them.
#include "game/screens/owners/SubFormOwnerDealPreResult.h"

#include <algorithm>
#include <cmath>

namespace ardel::game {

SubFormOwnerDealPreResult::SubFormOwnerDealPreResult()
    : LayoutScreen(layout::kSubFormOwnerDealPreResult, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealPreResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {SATISFACTION_GAUGE, &Self::gaugePermille_},
      {SATISFACTION, &Self::satisfaction_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {OWNER_FUKIDASHI, &Self::ownerFukidashi_},
      {VIEW_OWNER_FUKIDASHI, &Self::viewOwnerFukidashi_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {IS_CONFIRMED, &Self::isConfirmed_},
      {VIEW_ARROW, &Self::viewArrow_},
  };
  // clang-format on
  BindFields(*this, kFields);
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
