// The building rank-up screen's layout: the window sliding in over the
// rank-up backdrop with the building on its ground and four jumping
// characters, the old rank badge spinning, then the new badge bobbing with
// a sparkle, falling confetti and the message on its plate; the title
// ribbon "施設ランク" grows on top. The screen closes from frame 39.
#pragma once

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormBuildingRankUp;
}

class SubFormBuildingRankUp : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    BUILDING_NAME,
    BUILDING_RANK_NAME,
    PREV_RANK_FRAME,
    NEXT_RANK_FRAME,
    BUILDING_SEB_ID,
    BUILDING_IMG_ID
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  // The two rank badges, drawn by their hooks.
  enum HOOK : int16_t { OLD_BADGE, NEW_BADGE };

  SubFormBuildingRankUp();

  String buildingRankName_ = MyFormBase::LT(u"0");
  String buildingName_ = MyFormBase::LT(u"0");
  int32_t prevRankFrame_ = 0;
  int32_t nextRankFrame_ = 0;
  float buildingScale_ = 1.0f;
  int32_t buildingSebId_ = -1;
  int32_t buildingImgId_ = -1;
  // The old badge's last width factor and the new badge's last drop.
  float lastBadgeWidth_ = 1.0f, lastBadgeDrop_ = 0.0f;

 protected:
  // The building's scale.
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The old badge's turn and the new badge's bob.
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

// The building rank-up screen's rules: fills the screen from the building
// type (its rank already raised by the opener), draws the ground under the
// building, plays the jingle once and the rank-up sound on frame 38, and
// closes from frame 39 on a tap, the back key or SELECT. It changes no game
// state.
class ChipModel;
class ChipModelData;

class SubFormBuildingRankUpSub : public SubFormBuildingRankUp {
 public:
  explicit SubFormBuildingRankUpSub(const ChipModel& chipModel);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormBuildingRankUp::OnTouch;

  const ChipModel* chipModel_ = nullptr;
  const ChipModelData* groundModel_ = nullptr;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormBuildingRankUp::OnDrawBackGround;
};

}  // namespace ardel::game
