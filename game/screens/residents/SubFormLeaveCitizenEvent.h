// The departure event: the residents leaving the town walk one after
// another across a small stage (in from the left, a balloon in the middle,
// a child spinning and sparkling into an adult, off to the right) while the
// line under the stage names each, then counts them; holding the screen
// speeds the scene up, SELECT or back fast-forwards and skips to the next
// leaver, and once it is over a tap closes it.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/widgets/MyBalloon.h"

namespace ardel::game {

class Citizen;
class SchoolData;

namespace layout {
extern const Layout kSubFormLeaveCitizenEvent;
}

class SubFormLeaveCitizenEvent : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { TEXT, VIEW_EFFECT, EFFECT_FRAME };
  static constexpr int32_t HOOK_CHARAS = 1, UID_STAGE = 4;
  SubFormLeaveCitizenEvent();

  String text_;
  bool viewEffect_ = false;
  int32_t effectFrame_ = 0;
};

class SubFormLeaveCitizenEventSub : public SubFormLeaveCitizenEvent {
 public:
  static constexpr int32_t APPEAR_SPAN = 50, STAY_SPAN = 25, DISAPPEAR_SPAN = 30, GUEST_SPAN = 105,
                           FUKIDASHI_START = 55, FUKIDASHI_SPAN = 50, GUEST_INTERVAL = 50, GUEST_ACTIVE_START = 30,
                           GUEST_ACTIVE_END = 80, GROW_START_FRAME = 8;
  static constexpr int32_t CharaDirs[4] = {1, 3, 2, 0};

  struct Player {
    std::shared_ptr<Citizen> citizen_;
    int32_t y_ = 0, delay_ = 0;
    String fukidashiText_, schoolName_;
    bool hasSchool_ = false;
    bool IsActive(int32_t frameCount) const {
      const int32_t f = frameCount - delay_;
      return f >= GUEST_ACTIVE_START && f < GUEST_ACTIVE_END;
    }
  };

  // `schoolData` (may be null): the school every leaving child enters;
  // without it each child's own parameters choose.
  SubFormLeaveCitizenEventSub(std::vector<std::shared_ptr<Citizen>> citizenList, const SchoolData* schoolData);
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  // The back key with no back caption shown does at the next update what
  // BACK does (fast forward, the next guest, the close); taken either way,
  // so that it never asks to quit.
  bool ProcessBackKey() override;
  void OnFinish() override;
  // One step of the scene clock.
  void Step();

  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::vector<Player> playerList_;
  int32_t boxWidth_ = 226, frameCount_ = 0, fixedFrame_ = 0, touchCount_ = 0, kirarinCount_ = 0, updates_ = 0;
  bool isFixed_ = false, isFastForward_ = false, isTouch_ = false;
  // The back key pressed since the last update.
  bool backKey_ = false;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  void Close();
  RuDoviRediro::MyBalloon balloon_;
  String nameShown_;
};

}  // namespace ardel::game
