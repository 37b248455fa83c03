// The town rank-up celebration: over a curtain fading in, the new rank's
// icon rises under a turning light, the "ランクアップ" ribbon grows, the
// window with the rank-up picture, jumping figures and falling confetti
// slides in, and the message names the new rank; a tap closes it once the
// animation has stopped.
#pragma once

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class TownRankData;

namespace layout {
extern const Layout kSubFormTownRankUp;
}

class SubFormTownRankUp : public LayoutScreen {
 public:
  enum FIELD : int16_t { TOWN_RANK_NAME, TOWN_RANK_FRAME };
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };

  SubFormTownRankUp();
  bool Update() override;

  String townRankName_ = MyFormBase::LT(u"0");
  int32_t townRankFrame_ = 0;
  // The light's angle, turning 2 degrees an update.
  int32_t rotRate29_ = 35;

 protected:
  // The curtain over the whole view, the light's turn, the icon's bob.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormTownRankUpSub : public SubFormTownRankUp {
 public:
  explicit SubFormTownRankUpSub(const TownRankData& townRankData);
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;
};

}  // namespace ardel::game
