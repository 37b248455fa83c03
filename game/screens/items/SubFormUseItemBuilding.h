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

#include "framework/base/String.h"
#include "game/screens/items/UseItemScene.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;
class Item;

namespace layout {
extern const Layout kSubFormUseItemBuilding;
}

class SubFormUseItemBuilding : public UseItemScene {
 public:
  enum FIELD : int16_t {
    BUILDING_NAME,
    VALUE_NAME,
    VALUE_TEXT,
    BUILDING_SEB_ID,
    BUILDING_IMG_ID,
    RANK,
    LAND_PRICE,
    POPULAR,
    VISIT_PRICE,
    COMFORT,
    ITEM_ICON,
    IS_HOUSE,
    FUKIDASHI,
    HAS_FUKIDASHI,
    VIEW_BUILDING_RANK,
    BUILDING_RANK_FRAME,
  };
  static constexpr int32_t PREVIEW_UID = 11, DROP_UID = 23, SPARKLES_UID = 24, CHARA_UID = 16, PLUS_UID = 32;
  SubFormUseItemBuilding();

  String buildingName_, valueName_, valueText_ = String(u" "), fukidashi_;
  int32_t buildingSebId_ = -1, buildingImgId_ = -1, rank_ = 0, landPrice_ = 0, popular_ = 0, visitPrice_ = 0,
          comfortableLiving_ = 0, buildingRankFrame_ = 0;
  bool isHouse_ = false, hasFukidashi_ = false, viewBuildingRank_ = false;
  float buildingScale_ = 1.0f;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormUseItemBuildingSub : public SubFormUseItemBuilding {
 public:
  using callback = std::function<void()>;
  SubFormUseItemBuildingSub(std::shared_ptr<Item> item, std::shared_ptr<ChipModel> chipModel, int32_t itemNum,
                            callback cb);

  bool Update() override;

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

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawBackGround(const ModelDrawData& data) override;

 private:
  void Apply();
};

}  // namespace ardel::game
