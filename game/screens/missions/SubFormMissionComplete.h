// The mission complete notice's layout: a small window under the ribbon
// "役場からのお知らせ", "<name>\nが完了しました" uncovered in a second over a
// veiled picture, the town-hall character saying "できました" and a
// clapping figure. A tap anywhere presses soft key 2, the back label.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormMissionComplete;
}

class SubFormMissionComplete : public LayoutScreen {
 public:
  enum FIELD : int16_t { MISSION_NAME };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  static constexpr int16_t kWindow = 3, kText = 10, kCharacter = 4, kBalloon = 11, kClapper = 5, kRibbon = 7;

  SubFormMissionComplete();

  String missionName_ = MyFormBase::LT(u"0");
};

// The mission complete notice's rules: the completed mission's name and
// the mission-complete jingle at the second update; a tap anywhere (once
// the name is whole), the back key or the back label close it.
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
