// The contest result's generated class: its fields bound to the layout.
#include "game/screens/contests/SubFormContestResult.h"

namespace ardel::game {

SubFormContestResult::SubFormContestResult() : LayoutScreen(layout::kSubFormContestResult) {
  contestName_ = LT(u"0");
  Bind(CONTEST_NAME, contestName_);
  Bind(CONTEST_RANK_FRAME, contestRankFrame_);
  Bind(TROPHY_FRAME, trophyFrame_);
  Bind(CITIZEN_SEB_ID, citizenSebId_);
  Bind(CITIZEN_HEAD_IMG_ID, citizenHeadImgId_);
  Bind(CITIZEN_BODY_IMG_ID, citizenBodyImgId_);
  Bind(CITIZEN_ARM_IMG_ID, citizenArmImgId_);
}

}  // namespace ardel::game
