// The tree nursery: one page per nursery of the town, its land price, and
// either the seeds to plant (an empty plot: each seed's crop, its stock,
// the seed items it needs in red when short, the land price it needs over
// a grey cover when the nursery's is lower) or the growing crop under
// "育成中". The left soft key opens the nursery's building information.
// The fields class (SubFormPlantZone) holds the fields the table reads;
// the rules (SubFormPlantZoneSub) gather the page and plant.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class ChipModelData;
class Item;
class MapBuilding;
class SeedsData;

namespace layout {
extern const Layout kSubFormPlantZone;
}

class SubFormPlantZone : public LayoutScreen {
 public:
  // p1: choose a seed; p2: a crop on the plot.
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  enum FIELD : int16_t {
    TITLE,
    LAND_PRICE,
    PLANTING_NAME,
    PLANTING_SEB,
    PLANTING_IMG,
    MODEL_NAME_LIST,
    MODEL_SEB_LIST,
    MODEL_IMG_LIST,
    MODEL_HAVE_LIST,
    IS_MODEL_FIND_LIST,
    ITEM_NAME_LIST,
    ITEM_NUM_LIST,
    ITEM_COLOR_LIST,
    ITEM_ICON_LIST,
    IS_ITEM_NONE_LIST,
    MODEL_LAND_PRICE_LIST,
    IS_POSSIBLE_PLANT_LIST,
    IS_SELECT,
    SELECT_ITEM_NAME,
    SELECT_ITEM_ICON,
    SELECT_ITEM_HAVE,
    ZONE_SEB,
    ZONE_IMG,
  };
  enum HOOK : int16_t { HOOK_GROUND };

  SubFormPlantZone();
  bool Update() override;
  void UpdatePage() override;

  // ---- the fields the rules fill ----
  int32_t landPrice_ = 0;
  String plantingModelName_ = MyFormBase::LT(u"0");
  int32_t plantingModelSebId_ = 0, plantingModelImgId_ = 0;
  Array<String> modelNameList_;
  Array<int32_t> modelSebIdList_, modelmgIdList_, modelHaveNumList_;
  Array<bool> isModelFindList_;
  Array<String> itemNameList_;
  Array<int32_t> itemNumList_, itemColorList_, itemIconList_;
  Array<bool> isItemNoneList_;
  Array<int32_t> modelLandPriceList_;
  Array<bool> isPossiblePlantList_;
  bool isSelect_ = false;
  String selectItemName_ = MyFormBase::LT(u"0");
  int32_t selectItemIconFrame_ = 0, selectItemHaveNum_ = 0;
  // The nursery's own picture in its lot frame.
  int32_t zoneSebId_ = -1, zoneImgId_ = -1;

  const String& Title() const { return title_; }

 protected:
  // The crops not found yet and the crop on the plot draw as black
  // silhouettes; the ground under the nursery's picture.
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawElement(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  virtual void OnDrawGround(Graphics& g, int32_t x, int32_t y, float scale) { (void)g, (void)x, (void)y, (void)scale; }

 private:
  String title_, titleSource_;
  int32_t derivedPage_ = -1, derivedMax_ = -1;
  void Derive();
};

class SubFormPlantZoneSub : public SubFormPlantZone {
 public:
  // The nurseries to page through, `building` shown first.
  SubFormPlantZoneSub(std::vector<std::shared_ptr<MapBuilding>> buildingList, std::shared_ptr<MapBuilding> building);

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormPlantZone::OnTouch(keyId), false; }

  void InitPlantZone();
  void InitBottomText();
  bool IsPossiblePlant(const SeedsData& data) const;
  std::shared_ptr<MapBuilding> Shown() const;
  // The town's nurseries in the town's building order.
  static std::vector<std::shared_ptr<MapBuilding>> Nurseries();
  // The first of the game's items whose record id is `id` (none: missing).
  static Item* ItemOf(int32_t id);

  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  std::vector<const SeedsData*> seedsDataList_;
  const ChipModelData* groundModel_ = nullptr;
  int32_t chipSize_ = 1;

 protected:
  void OnDrawGround(Graphics& g, int32_t x, int32_t y, float scale) override;
};

}  // namespace ardel::game
