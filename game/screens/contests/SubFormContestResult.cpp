// The contest result's fields class: its fields bound to the layout.
#include "game/screens/contests/SubFormContestResult.h"

namespace ardel::game {

SubFormContestResult::SubFormContestResult() : LayoutScreen(layout::kSubFormContestResult) {
  contestName_ = LT(u"0");
  using Self = SubFormContestResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CONTEST_NAME, &Self::contestName_},
      {CONTEST_RANK_FRAME, &Self::contestRankFrame_},
      {TROPHY_FRAME, &Self::trophyFrame_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
