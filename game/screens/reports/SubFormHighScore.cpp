// The high score's generated class: its fields bound to the layout.
#include "game/screens/reports/SubFormHighScore.h"

namespace ardel::game {

SubFormHighScore::SubFormHighScore() : LayoutScreen(layout::kSubFormHighScore, SOFT::NONE, SOFT::NONE) {
  Bind(PTS, pts_);
  Bind(VIEW_CHARA, viewChara_);
  Bind(RANK_FRAME, rankFrame_);
  Bind(VIEW_BEST, viewBest_);
  Bind(VIEW_HIGHEST_RANK, viewHighestRank_);
  Bind(VIEW_NOT_HIGHEST_RANK, viewNotHighestRank_);
  Bind(VIEW_SYSTEM_SCORE, viewSystemScore_);
  Bind(VIEW_PREV_SCORE, viewPrevScore_);
  Bind(VIEW_BOTH_SCORE, viewBothScore_);
  Bind(SYSTEM_SCORE, systemScore_);
  Bind(SYSTEM_RANK_FRAME, systemRankFrame_);
  Bind(PREV_SCORE, prevScore_);
  Bind(PREV_RANK_FRAME, prevRankFrame_);
}

}  // namespace ardel::game
