// The town's bottom panel: the building under the cursor with its type's
// preview and name, the rank badge, the pulsing rebuild mark and, by its
// kind, the residents or staff with their whereabouts, the level, the fee,
// the comfort, the popularity, the land price and the open growth targets;
// at the right edge the details and move buttons. Owned by the town screen,
// which makes it anew whenever the building under the cursor changes; it
// never closes itself and gives no result.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/map/Pos.h"

namespace ardel::game {

class GameForm;
class Map;
class MapBuilding;

namespace layout {
extern const Layout kSubFormMainBtmBar;
}

class SubFormMainBtmBar : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, house = 0, building = 1, nature = 2, pTransport = 3, other = 4, MAX_ID = 5 };
  };
  enum FIELD : int16_t {
    MODEL_NAME,
    MODEL_SEB_ID,
    MODEL_IMG_ID,
    IS_POSSIBLE_REBUILDING,
    BUILDING_RANK,
    LAND_PRICE,
    POPULAR,
    COMFORTABLE_LIVING,
    VISIT_PRICE,
    BUILDING_LV,
    TARGET_REMAIN_NUM,
    VIEW_TARGET_REMAIN_NUM,
    VIEW_CITIZEN_LIST,
    CITIZEN_HEAD_IMG_ID_LIST,
    CITIZEN_TEXT_LIST,
    VIEW_DETAIL_BTN,
    VIEW_REPLACE_BTN,
    IS_PORTRAIT,
    IS_LANDSCAPE,
    CITIZEN_TINT_LIST,
    IS_JP,
    IS_NOT_JP,
  };
  // The buttons' keys: details and move.
  static constexpr int32_t KEY_DETAIL = 3, KEY_REPLACE = 5;
  static constexpr int32_t SLOT_NUM = 3;

  SubFormMainBtmBar();

  String modelName_ = MyFormBase::LT(u"0");
  int32_t modelSebId_ = -1;
  int32_t modelImgId_ = -1;
  bool isPossibleRebuilding_ = false;
  int32_t buildingRank_ = -1;
  int32_t landPrice_ = 0;
  int32_t popular_ = 0;
  int32_t comfortableLiving_ = 0;
  int32_t visitPrice_ = 0;
  int32_t buildingLv_ = 0;
  int32_t targetRemainNum_ = 0;
  bool viewTartgetRemainNum_ = false;
  Array<bool> viewCitizenList_ = Array<bool>(SLOT_NUM);
  Array<int32_t> citizenHeadImgIdList_ = Array<int32_t>(SLOT_NUM);
  // Each one's top and hair (CitizenData::FigureTint); a free place: 0.
  Array<int32_t> citizenTintList_ = Array<int32_t>(SLOT_NUM);
  Array<String> citizenTextList_ = Array<String>(SLOT_NUM);
  bool viewDetailBtn_ = false;
  bool viewReplaceBtn_ = false;
  // The view's orientation (the body's place, the strip and the target badge follow it).
  bool isPortrait_ = false, isLandscape_ = true;
  // The other languages' longer names are made smaller to end in the name
  // box, clear of the first face; Japanese draws as it always has.
  bool isJp_ = MyFormBase::Jp(), isNotJp_ = !MyFormBase::Jp();

  // The height of the panel's lower half (its clip panel).
  int32_t GetHeight() const { return 20; }
  // The top edge of the panel's body in the view as it is drawn now.
  int32_t DrawnTop() const;

 protected:
  // The root spans the game view; the body sits on its bottom edge, higher
  // in portrait; the strip along the bottom spans the view's width.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormMainBtmBarSub : public SubFormMainBtmBar {
 public:
  // The panel of the building based at `pos` on `map`, held by the town
  // screen `form`.
  SubFormMainBtmBarSub(GameForm& form, Map& map, const POS& pos);

  // The figures from the building and the game state.
  void InitMainBtmBar();
  // Refreshes, takes the buttons' taps, then the layout's update.
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  const POS& GetPos() const { return pos_; }
  MapBuilding* GetBuilding() const { return building_; }

 private:
  void FillResidents(MapBuilding& house);
  void FillStaff(MapBuilding& facility);

  GameForm* form_;
  Map* map_;
  POS pos_;
  MapBuilding* building_ = nullptr;
  int32_t updates_ = 0;
};

}  // namespace ardel::game
