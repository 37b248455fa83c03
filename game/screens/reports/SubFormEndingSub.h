// The ending's rules: the final score (the game's best yearly total), the
// ending jingle on the second update, SELECT closing it once the back label
// shows, and the jingle stopped when it closes. Play goes on in the town
// below.
#pragma once

#include <cstdint>

#include "game/screens/reports/SubFormEnding.h"

namespace ardel::game {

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
