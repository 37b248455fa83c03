// The marriage celebration: over the curtain, the two spouses in wedding
// clothes walk in and face each other, confetti falls, "<0>と<1>が\n結婚し
// ました" opens and a heart rises between them again and again, with a
// jingle. From frame 24 a tap anywhere closes it; it changes nothing.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormMarryEvent;
}

class SubFormMarryEvent : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, loop = 0, MAX_ID = 1 };
  enum FIELD : int16_t { SEBS, HEADS, BODIES, ARMS, NAMES };
  // The first frame a tap closes the scene.
  static constexpr int32_t TOUCH_FRAME = 24;
  SubFormMarryEvent();

  Array<int32_t> citizenSebIdList_, citizenHeadImgIdList_, citizenBodyImgIdList_, citizenArmImgIdList_;
  Array<String> citizenName_;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormMarryEventSub : public SubFormMarryEvent {
 public:
  SubFormMarryEventSub(const Citizen& citizen1, const Citizen& citizen2);
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormMarryEvent::OnTouch;
  void OnFinish() override;
  using SubFormMarryEvent::OnFinish;
};

}  // namespace ardel::game
