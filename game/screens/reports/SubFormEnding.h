// The ending's layout: a tiled background drifting up and to the left, the
// window sliding in from the right with the ending picture under falling
// paper confetti, a jumping character and four clapping townsfolk; the
// title ribbon "エンディング", the score bar with "最終スコア" and the final
// score, the balloon "この後も遊べるよ" and the button "町開発を続ける". The
// timeline stops on its last frame, where the back label shows and a tap
// anywhere presses soft key 2.
#pragma once

#include <cstdint>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormEnding;
}

class SubFormEnding : public LayoutScreen {
 public:
  enum FIELD : int16_t { SCORE };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int16_t kBackground = 5, kWindow = 3, kConfetti = 12, kJumper = 10, kBalloon = 20, kButton = 6,
                           kScoreBar = 8, kScore = 22, kTitle = 28;

  SubFormEnding();

  int64_t score_ = 0;

 protected:
  // The background over the whole view, 4 pixels left of it and 5 wider.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

}  // namespace ardel::game
