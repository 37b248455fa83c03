// The contest result's layout: a window titled "結果発表" over a clipped
// stage, the contest's name plate with its rank badge, and two scenes the
// timeline frame chooses: the win (a festive background, the resident
// carrying the trophy under "やったね", two applauding onlookers, sparkles,
// "受賞おめでとうございます") and the loss (the stage darkened, the resident
// standing, the onlookers downcast, the judges in a small view beside
// "またのご参加をお待ちしています"). A tap anywhere is the key _0.
#pragma once

#include <memory>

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
    CITIZEN_TOP,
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
  int32_t citizenBodyImgId_ = 0, citizenTop_ = 0;
  int32_t citizenArmImgId_ = 0;
};

// The contest result's rules: the contest's name, rank and trophy and the
// resident holding up the prize, the scene of the outcome; for its first 30
// updates nothing closes it, then the back label shows and a tap or the
// select key closes it. On closing the town music returns. It changes no
// game state: its opener applies the outcome.
class Contest;
class Citizen;

class SubFormContestResultSub : public SubFormContestResult {
 public:
  static constexpr int32_t EXIT_UPDATES = 30;

  // `timeline` the scene: TimeLineEventId::win or lose.
  SubFormContestResultSub(int32_t timeline, const std::shared_ptr<Contest>& contest,
                          const std::shared_ptr<Citizen>& citizen);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormContestResult::OnTouch(keyId), false; }
  void OnFinish() override;

  bool canExit_ = false;
};

}  // namespace ardel::game
