// The information of a vacant lot, a nature object, a decoration or any
// other map object that is neither a facility nor a house: a paged window
// with the type's name and the page in its title, the preview on its
// ground tile with the rank badge, the three area-bonus rates the type
// spreads, the introduction, the spot's land price and the monthly upkeep.
// The left soft key follows the object with the camera, or opens its
// command pop-up when the type can be rebuilt. The fields class
// (SubFormChipModelInfo) holds the fields the table reads; the rules
// (SubFormChipModelInfoSub) gather the shown object into them.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;
class Map;
class MapBuilding;
class SubFormCommandSub;

namespace layout {
extern const Layout kSubFormChipModelInfo;
}

class SubFormChipModelInfo : public LayoutScreen {
 public:
  // The soft keys' pages: follow the object, or its commands.
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  enum FIELD : int16_t {
    TITLE,
    BUILDING_SEB_ID,
    BUILDING_IMG_ID,
    BUILDING_INTRO,
    LAND_PRICE,
    COST,
    AREA_BONUS,
    AREA_BONUS_ON,
    VIEW_RANK,
    RANK,
  };
  enum HOOK : int16_t { HOOK_GROUND };

  SubFormChipModelInfo();
  bool Update() override;
  void UpdatePage() override;

  // ---- the fields the rules fill ----
  String buildingName_ = MyFormBase::LT(u"0"), buildingIntro_ = MyFormBase::LT(u"0");
  int32_t buildingSebId_ = 0, buildingImgId_ = 0;
  float buildingScale_ = 1;
  int32_t landPrice_ = 0, buildingCost_ = 0;
  Array<int32_t> addAreaBonusList_ = Array<int32_t>(3), addAreaBonusColorList_ = Array<int32_t>(3);
  bool viewRank_ = false;
  int32_t rank_ = 0;
  // The ground drawn under the preview and the shown type's size.
  const ChipModelData* groundModel_ = nullptr;
  int32_t buildingSize_ = 0;

  const String& Title() const { return title_; }
  const String& LandPriceText() const { return landPriceText_; }
  const String& CostText() const { return costText_; }

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  String title_, landPriceText_, costText_;
  // Whether each rate is drawn white (not 0) or grey.
  Array<bool> areaBonusOn_ = Array<bool>(3);
  void Derive();
};

class SubFormChipModelInfoSub : public SubFormChipModelInfo {
 public:
  // The objects to page through, `building` shown first.
  SubFormChipModelInfoSub(std::vector<std::shared_ptr<MapBuilding>> buildingList,
                          std::shared_ptr<MapBuilding> building);

  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormChipModelInfo::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormChipModelInfo::OnSelectedScrollList(id), false; }

  void InitChipModelInfo();
  std::shared_ptr<MapBuilding> Shown() const;
  // Whether the shown type can be rebuilt (the commands' page).
  bool CanRebuild() const;
  // What a tap on `building` pages through: the town's vacant lots, nature
  // objects or decorations, or only itself.
  static std::vector<std::shared_ptr<MapBuilding>> ListFor(const std::shared_ptr<MapBuilding>& building);

  std::shared_ptr<Map> map_;
  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  std::shared_ptr<ChipModel> chipModel_;
  std::shared_ptr<SubFormCommandSub> commandSub_;
};

}  // namespace ardel::game
