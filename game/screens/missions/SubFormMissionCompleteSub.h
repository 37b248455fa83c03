// The mission complete notice's rules: the completed mission's name and
// the mission-complete jingle at the second update; a tap anywhere (once
// the name is whole), the back key or the back label close it.
#pragma once

#include <cstdint>

#include "game/screens/missions/SubFormMissionComplete.h"

namespace ardel::game {

class Mission;

class SubFormMissionCompleteSub : public SubFormMissionComplete {
 public:
  explicit SubFormMissionCompleteSub(const Mission& mission);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

 private:
  bool closing_ = false;
};

}  // namespace ardel::game
