// What a high score screen showed on its last frame, as the year's road
// tests read it: the points, the tier's emblem frame, the characters drawn
// and the "BEST" mark.
#pragma once

#include <cstdint>

#include "game/screens/reports/SubFormHighScore.h"

namespace ardel::testing::pushed {

struct HighScoreShown {
  bool seen = false;
  int64_t pts = -1;
  int32_t rankFrame = -1, charas = 0;
  bool best = false;
};

inline HighScoreShown ShownBy(const game::SubFormHighScoreSub& s) {
  HighScoreShown out{true, s.pts_, s.rankFrame_, 0, s.viewBest_};
  for (int32_t i = 0; i < game::SubFormHighScoreSub::CHARA_MAX; ++i) out.charas += s.viewChara_[i] ? 1 : 0;
  return out;
}

}  // namespace ardel::testing::pushed
