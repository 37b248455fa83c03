// The high score's fields class: its fields bound to the layout.
#include "game/screens/reports/SubFormHighScore.h"

namespace ardel::game {

SubFormHighScore::SubFormHighScore() : LayoutScreen(layout::kSubFormHighScore, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormHighScore;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {PTS, &Self::pts_},
      {VIEW_CHARA, &Self::viewChara_},
      {RANK_FRAME, &Self::rankFrame_},
      {VIEW_BEST, &Self::viewBest_},
      {VIEW_HIGHEST_RANK, &Self::viewHighestRank_},
      {VIEW_NOT_HIGHEST_RANK, &Self::viewNotHighestRank_},
      {VIEW_SYSTEM_SCORE, &Self::viewSystemScore_},
      {VIEW_PREV_SCORE, &Self::viewPrevScore_},
      {VIEW_BOTH_SCORE, &Self::viewBothScore_},
      {SYSTEM_SCORE, &Self::systemScore_},
      {SYSTEM_RANK_FRAME, &Self::systemRankFrame_},
      {PREV_SCORE, &Self::prevScore_},
      {PREV_RANK_FRAME, &Self::prevRankFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

}  // namespace ardel::game
