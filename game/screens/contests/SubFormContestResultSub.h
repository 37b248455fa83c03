// The contest result's rules: the contest's name, rank and trophy and the
// resident holding up the prize, the scene of the outcome; for its first 30
// updates nothing closes it, then the back label shows and a tap or the
// select key closes it. On closing the town music returns. It changes no
// game state: its opener applies the outcome.
#pragma once

#include <memory>

#include "game/screens/contests/SubFormContestResult.h"

namespace ardel::game {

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
