// The high score's layout: the points plate that rolls and settles, the
// tier's emblem dropping into the backdrop, up to ten characters moving
// in, the balloon, falling petals and sparkles at the end, and at the
// bottom the panel comparing the total with the earlier best and the map's
// record. From the last frame a tap anywhere presses soft key 2.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormHighScore;
}

class SubFormHighScore : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    PTS,
    VIEW_CHARA,
    RANK_FRAME,
    VIEW_BEST,
    VIEW_HIGHEST_RANK,
    VIEW_NOT_HIGHEST_RANK,
    VIEW_SYSTEM_SCORE,
    VIEW_PREV_SCORE,
    VIEW_BOTH_SCORE,
    SYSTEM_SCORE,
    SYSTEM_RANK_FRAME,
    PREV_SCORE,
    PREV_RANK_FRAME,
  };
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    end = 0,
    chara = 1,
    p1 = 2,
    count = 3,
    count_end = 4,
    rank_end = 5,
    MAX_ID = 6,
  };

  SubFormHighScore();

  int64_t pts_ = 0;
  Array<bool> viewChara_;
  int32_t rankFrame_ = 0;
  bool viewBest_ = false, viewHighestRank_ = false, viewNotHighestRank_ = false;
  bool viewSystemScore_ = false, viewPrevScore_ = false, viewBothScore_ = false;
  int64_t systemScore_ = 0;
  int32_t systemRankFrame_ = 0;
  int64_t prevScore_ = 0;
  int32_t prevRankFrame_ = 0;
};

// The high score's rules: the total placed in its tier, the earlier best
// and the map's record chosen for the bottom panel, the roll of random
// numbers while the timeline waits on its count, the tier's characters
// shown from the character event, and the closing from the last frame.
// In the menu's mode it opens on the last frame, silently. It writes no
// game state and hands nothing back.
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
