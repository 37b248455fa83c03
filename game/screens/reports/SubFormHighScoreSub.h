// The high score's rules: the total placed in its tier, the earlier best
// and the map's record chosen for the bottom panel, the roll of random
// numbers while the timeline waits on its count, the tier's characters
// shown from the character event, and the closing from the last frame.
// In the menu's mode it opens on the last frame, silently. It writes no
// game state and hands nothing back.
#pragma once

#include <cstdint>

#include "game/screens/reports/SubFormHighScore.h"

namespace ardel::game {

class YearlyScoreRankData;

class SubFormHighScoreSub : public SubFormHighScore {
 public:
  enum class Mode : int32_t { Event = 0, Menu = 1 };
  static constexpr int32_t CHARA_MAX = 10;

  // `nextScore` below 0 shows the game's best; `prevScore` 0 or below: no
  // earlier best.
  SubFormHighScoreSub(Mode mode, int64_t prevScore, int64_t nextScore);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormHighScore::OnTouch;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  Mode mode_;
  int64_t score_ = 0;
  int32_t charaNum_ = 0;
  bool viewCharas_ = false;
  bool isBest_ = false;
  const YearlyScoreRankData* rankData_ = nullptr;
  const YearlyScoreRankData* highestRankData_ = nullptr;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
};

}  // namespace ardel::game
