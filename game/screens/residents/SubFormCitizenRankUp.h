// A resident's rank-up after a won contest: the curtain fading in, the
// window sliding in with the rank-up backdrop and its pulsing flash, the
// old badge giving way to the new one on the light, the jumping onlookers
// beside the resident, "やったね", the confetti, the ribbon "住民ランク"
// unrolling at the top and "<name>が ランクアップしました" at the bottom.
// From the timeline's last frame a tap, back or decide closes it.
#pragma once

#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormCitizenRankUp;
}

class SubFormCitizenRankUp : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  };
  enum FIELD : int16_t { NAME, SEB, BODY, TOP, ARM, HEAD, PREV_RANK, NEXT_RANK };
  static constexpr int32_t RANK_FRAME_MAX = 6;

  static constexpr int32_t LIGHT = 31, PREV_BADGE = 38, NEXT_BADGE = 29;

  SubFormCitizenRankUp();
  bool Update() override;

  String citizenName_ = MyFormBase::LT(u"0"), citizenRankName_ = MyFormBase::LT(u"0");
  int32_t citizenSebId_ = 0, citizenBodyImgId_ = 0, citizenTop_ = 0, citizenArmImgId_ = 0, citizenHeadImgId_ = 0;
  int32_t prevRankFrame_ = 0, nextRankFrame_ = 0;
  // The light's angle (2 degrees more each update), and the draw counters
  // of the old badge's turn and the new badge's bob (from the badges'
  // height).
  int32_t rotRate31_ = 304, frameAmplitude38_ = 32, frameAmplitude29_ = 32;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The old badge turns about its upright axis once every 14 draws.
  bool OnDrawOwn(Graphics& g, ElementState& e) override;
};

class SubFormCitizenRankUpSub : public SubFormCitizenRankUp {
 public:
  explicit SubFormCitizenRankUpSub(std::shared_ptr<Citizen> citizen);

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormCitizenRankUp::OnTouch(keyId), false; }
  void OnTimeLineEventId(int32_t eventId) override;

  std::shared_ptr<Citizen> citizen_;

 private:
  int32_t updates_ = 0;
};

}  // namespace ardel::game
