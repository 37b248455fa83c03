// The town's setting and goods: maps, locations, areas, area-bonus kinds,
// vacant plots, weather, seasons, seeds, products with their kind tables,
// sales rates, shop listings, rarities and tourist levels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/BaseData.h"

namespace ardel::game {

// "Map.txt": a playable map.
// clang-format off
#define ARDEL_MAP_FIELDS(X)                                                                                 \
  MD_S(X, name_) MD_I(X, number_) MD_I(X, icon_) MD_S(X, fileName_) MD_IA(X, pos_) MD_I(X, buildingMax_)   \
  MD_F(X, isView_) MD_F(X, isDbg_) MD_IA2(X, areaPos_) MD_S(X, intro_)
// clang-format on
class MapData : public RecordOf<MapData> {
  ARDEL_RECORD_FIELDS(MapData, ARDEL_MAP_FIELDS)
  static MapData& GetData(int32_t id);
  // Offered on the new-game screen (debug configurations also offer the
  // maps marked for debugging).
  bool IsOffered(bool debug) const { return isView_ || (debug && isDbg_); }
  // Whether a layout name may be looked up in the map archive: a plain entry
  // name, never a path ("/", "\" and ".." are refused, as are an empty name
  // and control characters).
  static bool IsArchiveEntryName(const String& name);
};

// "Location.txt": a locked region of a map (no rule reads it).
#define ARDEL_LOCATION_FIELDS(X) MD_S(X, name_)
class LocationData : public RecordOf<LocationData> {
  ARDEL_RECORD_FIELDS(LocationData, ARDEL_LOCATION_FIELDS)
  struct ID {
    enum : int32_t { NONE = -1 };
  };
};

// "Area.txt": the location an area opens.
#define ARDEL_AREA_FIELDS(X) MD_I(X, locationId_)
class AreaData : public RecordOf<AreaData> {
  ARDEL_RECORD_FIELDS(AreaData, ARDEL_AREA_FIELDS)
  static AreaData& GetData(int32_t id);
};

// "AreaBonus.txt": bonus kinds (no rule reads the table; the constants are
// used everywhere).
#define ARDEL_AREA_BONUS_FIELDS(X) MD_I(X, type_) MD_I(X, value_)
class AreaBonusData : public RecordOf<AreaBonusData> {
  ARDEL_RECORD_FIELDS(AreaBonusData, ARDEL_AREA_BONUS_FIELDS)
  struct TYPE {
    enum : int32_t { NONE = -1, LAND_PRICE = 0, POPULAR = 1, COMFORTABLE_LIVING = 2, MAX = 3 };
  };
  static constexpr std::array<const char16_t*, 3> TYPE_NAME = {u"地価", u"人気", u"住み心地"};
  static constexpr int32_t VALUE_MAX = 999;
};

// "Vacant.txt": a temporary building of a vacant plot.
#define ARDEL_VACANT_FIELDS(X) MD_I(X, chipModelId_) MD_I(X, periodMax_)
class VacantData : public RecordOf<VacantData> {
  ARDEL_RECORD_FIELDS(VacantData, ARDEL_VACANT_FIELDS)
};

// "Weather.txt": one weather; ids are ID.
// clang-format off
#define ARDEL_WEATHER_FIELDS(X) \
  MD_I(X, goOutRate_) MD_I(X, touristGoOutRate_) MD_IA(X, useProductRate_) MD_I(X, saleRate_)
// clang-format on
class WeatherData : public RecordOf<WeatherData> {
  ARDEL_RECORD_FIELDS(WeatherData, ARDEL_WEATHER_FIELDS)
  struct ID {
    enum : int32_t { SUNNY = 0, CLOUD = 1, RAINY = 2, SNOW = 3, MAX = 4 };
  };
  static WeatherData& GetData(int32_t id);
  // A shop price during this weather: the price less saleRate_ percent of it
  // (rounded half away from zero), at least 1; the price itself without a sale.
  int32_t GetSalePrice(int32_t cost) const;
  bool IsSale() const { return saleRate_ > 0; }
};

// "Season.txt": the weather weights of a season (ids 0..3).
#define ARDEL_SEASON_FIELDS(X) MD_IA(X, weatherRate_)
class SeasonData : public RecordOf<SeasonData> {
  ARDEL_RECORD_FIELDS(SeasonData, ARDEL_SEASON_FIELDS)
  static SeasonData& GetData(int32_t id);
};

// "Seeds.txt": what a plant zone can grow.
// clang-format off
#define ARDEL_SEEDS_FIELDS(X) \
  MD_I(X, value_) MD_I(X, modelId_) MD_I(X, progressMax_) MD_I(X, landPrice_) MD_I(X, itemId_) MD_I(X, itemNum_)
// clang-format on
class SeedsData : public RecordOf<SeedsData> {
  ARDEL_RECORD_FIELDS(SeedsData, ARDEL_SEEDS_FIELDS)
};

// "Pet.txt".
#define ARDEL_PET_FIELDS(X) MD_I(X, followStep_)
class PetData : public RecordOf<PetData> {
  ARDEL_RECORD_FIELDS(PetData, ARDEL_PET_FIELDS)
  static PetData& GetData(int32_t id);
};

// "Vehicle.txt".
// clang-format off
#define ARDEL_VEHICLE_FIELDS(X) \
  MD_I(X, category_) MD_I(X, speed_) MD_I(X, addDeistance_) MD_I(X, addDepth_) MD_F(X, hasHead_)
// clang-format on
class VehicleData : public RecordOf<VehicleData> {
  ARDEL_RECORD_FIELDS(VehicleData, ARDEL_VEHICLE_FIELDS)
  struct CATEGORY {
    enum : int32_t { ROAD = 0, SKY = 1 };
  };
  static VehicleData& GetData(int32_t id);
  bool isVehicleCategory(int32_t category) const { return category_ == category; }
  bool isUnlimitedDistance() const { return addDeistance_ == -1; }
};

// "Goods.txt".
// clang-format off
#define ARDEL_GOODS_FIELDS(X) \
  MD_I(X, motionDataId_) MD_I(X, hobbyDataId_) MD_I(X, rate_) MD_I(X, paramId_) MD_I(X, paramValue_)
// clang-format on
class GoodsData : public RecordOf<GoodsData> {
  ARDEL_RECORD_FIELDS(GoodsData, ARDEL_GOODS_FIELDS)
  static GoodsData& GetData(int32_t id);
};

class FoodData;

// "Product.txt": everything a resident can buy. Ids are type x 100 +
// position; compacted at start-up and indexed per type.
// clang-format off
#define ARDEL_PRODUCT_FIELDS(X)                                                                              \
  MD_S(X, name_) MD_I(X, type_) MD_S(X, res_) MD_I(X, imgId_) MD_I(X, sebId1_) MD_I(X, sebId2_) MD_I(X, dataId_) \
  MD_F(X, isLimited_) MD_IA(X, rate_) MD_I(X, cost_)
// clang-format on
class ProductData : public RecordOf<ProductData> {
  ARDEL_RECORD_FIELDS(ProductData, ARDEL_PRODUCT_FIELDS)
  struct TYPE {
    enum : int32_t { PET = 0, VEHICLE = 1, FOOD = 2, GOODS = 3, MAX = 4 };
  };
  struct ID {
    enum : int32_t { HELI = 107, MEDICINE = 222, PHONE = 306, LETTER = 324 };
  };
  struct RARE {
    enum : int32_t { N = 0, R = 1, SR = 2, SSR = 3, UR = 4 };
  };
  static constexpr int32_t ID_STEP = 100;

  using TypeLists = std::array<std::vector<std::shared_ptr<ProductData>>, TYPE::MAX>;
  static const TypeLists& typeDataList_();
  // List id / 100, entry id mod 100; none: error.
  static ProductData& GetData(int32_t id);
  static ProductData* FindData(int32_t id);
  static const std::vector<std::shared_ptr<ProductData>>& GetTypeDataList(int32_t type);

  void NewGame() override;

  bool IsType(int32_t type) const { return type_ == type; }
  int32_t GetProductType() const { return type_; }
  const String& GetName() const { return name_; }
  // The record of the product's kind table at dataId_: Kind must be the kind
  // class of the product's type (PetData, VehicleData, FoodData, GoodsData),
  // else an error; nullptr for a product of any other type.
  template <class Kind>
  Kind* GetTypeData() const;
};

// "ProductSalesRate.txt": chance that a visit leads to a product draw.
#define ARDEL_PRODUCT_SALES_RATE_FIELDS(X) MD_I(X, rate_)
class ProductSalesRateData : public RecordOf<ProductSalesRateData> {
  ARDEL_RECORD_FIELDS(ProductSalesRateData, ARDEL_PRODUCT_SALES_RATE_FIELDS)
  // The chance kept within 0..100.
  int32_t GetRate() const { return rate_ < 0 ? 0 : (rate_ > 100 ? 100 : rate_); }
};

// "Shop.txt": what the item shop can offer; compacted at start-up.
// clang-format off
#define ARDEL_SHOP_FIELDS(X)                                                                                 \
  MD_I(X, type_) MD_I(X, level_) MD_I(X, rality_) MD_I(X, dataId_) MD_I(X, costPointId_) MD_I(X, cost_)      \
  MD_I(X, stockNum_)
// clang-format on
class ShopData : public RecordOf<ShopData> {
  ARDEL_RECORD_FIELDS(ShopData, ARDEL_SHOP_FIELDS)
  struct TYPE {
    enum : int32_t { CHIPMODEL = 0, ITEM = 1 };
  };
  static ShopData& GetData(int32_t id);
  void NewGame() override;
  // The listing's price during a weather (its sale discount applied).
  int32_t GetCost(const WeatherData& weather) const { return weather.GetSalePrice(cost_); }
};

// "Rality.txt": weight of a rarity in the daily shop draw.
#define ARDEL_RALITY_FIELDS(X) MD_I(X, rate_)
class RalityData : public RecordOf<RalityData> {
  ARDEL_RECORD_FIELDS(RalityData, ARDEL_RALITY_FIELDS)
};

// "Tourist.txt": one record per tourist value; value_ holds one row per
// level, [weekday, holiday].
#define ARDEL_TOURIST_FIELDS(X) MD_S(X, name_) MD_IA2(X, value_) MD_IA(X, modelIdList_) MD_S(X, intro_)
class TouristData : public RecordOf<TouristData> {
  ARDEL_RECORD_FIELDS(TouristData, ARDEL_TOURIST_FIELDS)
  struct ID {
    enum : int32_t { TOURIST_NUM = 0, TOURIST_MAX = 1, CHAIN_NUM = 2, DISTANCE = 3, MAX = 4 };
  };
  static TouristData& GetData(int32_t id);
  // The value at a level, weekday or holiday column; a level beyond the rows
  // is an error.
  int32_t GetValue(int32_t level, bool holiday) const;
};

// A record class without a table (nothing fills or reads it).
#define ARDEL_BIG_PURCHASE_FIELDS(X) MD_S(X, text_)
class BigPurchaseData : public RecordOf<BigPurchaseData> {
  ARDEL_RECORD_FIELDS(BigPurchaseData, ARDEL_BIG_PURCHASE_FIELDS)
};

}  // namespace ardel::game
