// The contest result's layout: a window titled "結果発表" over a clipped
// stage, the contest's name plate with its rank badge, and two scenes the
// timeline frame chooses: the win (a festive background, the resident
// carrying the trophy under "やったね", two applauding onlookers, sparkles,
// "受賞おめでとうございます") and the loss (the stage darkened, the resident
// standing, the onlookers downcast, the judges in a small view beside
// "またのご参加をお待ちしています"). A tap anywhere is the key _0.
#pragma once

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormContestResult;
}

class SubFormContestResult : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CONTEST_NAME,
    CONTEST_RANK_FRAME,
    TROPHY_FRAME,
    CITIZEN_SEB_ID,
    CITIZEN_HEAD_IMG_ID,
    CITIZEN_BODY_IMG_ID,
    CITIZEN_ARM_IMG_ID,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, win = 0, lose = 1, MAX_ID = 2 };
  };
  static constexpr int32_t PARAM_LENGTH = 2;

  SubFormContestResult();

  String contestName_;
  int32_t contestRankFrame_ = 0;
  int32_t trophyFrame_ = 0;
  int32_t citizenSebId_ = 0;
  int32_t citizenHeadImgId_ = 0;
  int32_t citizenBodyImgId_ = 0;
  int32_t citizenArmImgId_ = 0;
};

}  // namespace ardel::game
