// The building item use: the building type on its ground with its rank,
// name and figures, and a value bar with the figure the item raises. The
// item's icon drops onto the building, the effect is applied and the
// items taken, the figure counts up with the difference floating above
// it, sparkles flash and a clapping character rises with the item's
// balloon. A tap or the select key then closes it. It reports to its
// opener once, as the effect is applied.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;
class Item;

namespace layout {
extern const Layout kSubFormUseItemBuilding;
}

class SubFormUseItemBuilding : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, settled = 2, end = 3, MAX_ID = 4 };
  enum FIELD : int16_t {
    BUILDING_NAME, VALUE_NAME, VALUE_TEXT, BUILDING_SEB_ID, BUILDING_IMG_ID, RANK, LAND_PRICE, POPULAR,
    VISIT_PRICE, COMFORT, ITEM_ICON, IS_HOUSE, FUKIDASHI, HAS_FUKIDASHI, VIEW_BUILDING_RANK, BUILDING_RANK_FRAME,
  };
  enum HOOK : int16_t { ICON_DROP, SPARKLES, PLUS_VALUE };
  static constexpr int32_t PREVIEW_UID = 11, DROP_UID = 23, SPARKLES_UID = 24, CHARA_UID = 16, PLUS_UID = 32;
  // The icon falls for 20 updates; five sparkles of 10 updates each.
  static constexpr int32_t DROP_LIFE = 20, SPARKLE_LIFE = 10, SPARKLE_COUNT = 5;
  SubFormUseItemBuilding();

  String buildingName_, valueName_, valueText_ = String(u" "), fukidashi_;
  int32_t buildingSebId_ = -1, buildingImgId_ = -1, rank_ = 0, landPrice_ = 0, popular_ = 0, visitPrice_ = 0,
          comfortableLiving_ = 0, itemIcon_ = 0, buildingRankFrame_ = 0;
  bool isHouse_ = false, hasFukidashi_ = false, viewBuildingRank_ = false;
  float buildingScale_ = 1.0f;

  // The dropping icon (its age; none before it is emitted or once gone,
  // emitted at most once) and the sparkles (start point and age).
  struct Sparkle {
    int32_t x = 0, y = 0, age = 0;
    bool placed = false;
  };
  std::optional<int32_t> dropAge_;
  bool dropEmitted_ = false;
  std::vector<Sparkle> sparkles_;
  int32_t sparkleCounter_ = 0, sparklesEmitted_ = 0;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  // The two emitters age their particles each layout update.
  void UpdateAnimation() override;
  virtual void OnDrawPlusValue(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
};

class SubFormUseItemBuildingSub : public SubFormUseItemBuilding {
 public:
  using callback = std::function<void()>;
  SubFormUseItemBuildingSub(std::shared_ptr<Item> item, std::shared_ptr<ChipModel> chipModel, int32_t itemNum,
                            callback cb);

  bool Update() override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  bool OnTouch(KeyID keyId) override;
  using SubFormUseItemBuilding::OnTouch;

  // The value bar before (false) or after (true) the use.
  void InitUseItemBuilding(bool isAfter);
  void UpdateValueText(int32_t value);
  void UpdateBuildingInfo();

  std::shared_ptr<Item> item_;
  int32_t itemNum_ = 1;
  std::shared_ptr<ChipModel> chipModel_;
  callback callback_;
  const ChipModelData* groundModel_ = nullptr;
  int32_t addValue_ = 0;
  Array<Array<int32_t>> values_;
  std::unique_ptr<RuDoviRediro::LibPreview::Variator> variator_;
  bool isTouch_ = false, isFixed_ = false, canExit_ = false, canButtonExit_ = false;
  bool applied_ = false;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawBackGround(const ModelDrawData& data) override;
  void OnDrawPlusValue(Graphics& g, int32_t x, int32_t y) override;

 private:
  void Apply();
  void Touch(bool isButton);
};

}  // namespace ardel::game
