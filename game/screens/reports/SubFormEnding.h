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

// The ending's rules: the final score (the game's best yearly total), the
// ending jingle on the second update, SELECT closing it once the back label
// shows, and the jingle stopped when it closes. Play goes on in the town
// below.
class SubFormEndingSub : public SubFormEnding {
 public:
  SubFormEndingSub();

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;
  using SubFormEnding::OnFinish;
};

}  // namespace ardel::game
