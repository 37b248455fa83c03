// Shared set-up of the people tests: a few ground and building types, the
// motions a walker uses, a road and a sky vehicle, a town map made from a
// layout and walkers placed on it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/data/services/MasterDataServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Mover.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/Walker.h"
#include "game/state/AppData.h"
#include "tests/game/data/DataFixture.h"

namespace ardel::game::testing {

namespace pids {
constexpr int32_t GRASS = 0, ROAD = 1, WALL = 3, SLOPE = 9000, SHOP = 3000, PHARMACY = 3001, HOUSE = 1000;
constexpr int32_t PET = 0, SLOW_PET = 1, CAR = 100, FAST = 101, FASTER = 102, ANYWHERE = 103, HELI = 107, FOOD = 200;
}  // namespace pids

// Every motion has sprite 10 x id; the sprite's frame count is its id / 10
// (so a motion's frame count is its id), set through the master services.
class MotionFrames : public MasterDataServices {
 public:
  int32_t GetHumanSebMaxFrame(int32_t sebId) override { return sebId / 10; }
};

inline std::shared_ptr<ChipModelData> PeopleType(int32_t id, int32_t type, int32_t size, bool walkable) {
  auto d = std::make_shared<ChipModelData>();
  d->id_ = id;
  d->type_ = type;
  d->size_ = size;
  d->category_ = -1;
  d->floorModel_ = -1;
  d->buildingRankDataId_ = -1;
  d->bootHaveNum_ = -1;
  d->newBuildingParamId_ = -1;
  d->roadEffectType_ = -1;
  d->isWalkable_ = walkable;
  d->combinationList_ = Array<int32_t>(0);
  d->areaBonusRate_ = Array<int32_t>{0, 0, 0};
  return d;
}

// A product table's line: product `id` of `type` over data record `dataId`,
// with no picture, sprites or rates.
inline std::string ProductLine(int32_t id, int32_t type, int32_t dataId, bool limited = false) {
  ProductData p;
  p.id_ = id;
  p.type_ = type;
  p.isLimited_ = limited;
  p.dataId_ = dataId;
  p.imgId_ = -1;
  p.sebId1_ = -1;
  p.sebId2_ = -1;
  p.rate_ = Array<int32_t>(0);
  return ToLine(p) + "\n";
}

// Building levels 1 .. levels, each needing `need` experience, all under
// the one rank; every level gives a big-purchase chance of 1.
inline void SetBuildingLevels(MemoryTables& tables, int32_t levels, int32_t need) {
  std::string lv;
  for (int32_t id = 1; id <= levels; ++id) {
    BuildingLevelData d;
    d.id_ = id;
    d.value_ = need;
    d.bigPurchaseRate_ = 1;
    lv += ToLine(d) + "\n";
  }
  BuildingRankData rank;
  rank.id_ = 0;
  rank.levelDataId_ = levels;
  rank.addBonusList_ = Array<int32_t>{0, 0, 0};
  rank.value_ = Array<int32_t>{500, 500, 500};
  tables.Set("BuildingLevel.txt", lv).Set("BuildingRank.txt", ToLine(rank) + "\n");
}

// `extra` may set or replace tables before they are loaded.
inline void LoadPeopleTables(const std::function<void(MemoryTables&)>& extra = nullptr) {
  using T = ChipModelData::TYPE;
  std::vector<std::shared_ptr<ChipModelData>> types;
  for (int32_t id = 0; id <= 9; ++id) types.push_back(PeopleType(id, T::ROAD, 0, id != pids::WALL));
  // Shops and pharmacies anyone may visit.
  for (int32_t id : {pids::SHOP, pids::PHARMACY}) {
    auto shop = PeopleType(id, T::BUILDING_1x1, 0, false);
    shop->visitMax_ = 2;
    shop->visitTime_ = 40;
    shop->isPossibleSightseeing_ = true;
    shop->visitChemistryList_ =
        Array<Array<int32_t>>{Array<int32_t>{1, 1}, Array<int32_t>{1, 1}, Array<int32_t>{1, 1}, Array<int32_t>{1, 1}};
    if (id == pids::PHARMACY) shop->category_ = ChipModelData::CATEGORY::PHARMACY;
    shop->buildingRankDataId_ = 0;
    shop->isBigPurchase_ = id == pids::SHOP;
    shop->visitPrice_ = Array<int32_t>{8, 8};
    shop->bootAreaBonus_ = Array<int32_t>{-1, -1, -1};
    types.push_back(shop);
  }
  types.push_back(PeopleType(pids::SLOPE, T::SLOPE, 0, true));
  // A one-cell house for a household of four.
  auto house = PeopleType(pids::HOUSE, T::HOUSE, 0, false);
  house->visitMax_ = 4;
  house->bootAreaBonus_ = Array<int32_t>{-1, -1, -1};
  types.push_back(house);
  std::string chips;
  for (const auto& d : types) chips += ToLine(*d) + "\n";
  std::string motions;
  for (int32_t id = 0; id <= 27; ++id) {
    MotionData m;
    m.id_ = id;
    m.childSeb_ = -1;
    m.adultSeb_ = id * 10;
    m.agedSeb_ = -1;
    m.manImgIdList_ = Array<int32_t>(0);
    m.womanImgIdList_ = Array<int32_t>(0);
    m.layer_ = Array<int32_t>(0);
    m.dir_ = MotionData::DIR::WAY_4;
    m.isRoop_ = true;
    m.fukidashiId_ = -1;
    motions += ToLine(m) + "\n";
  }
  VehicleData car;
  car.id_ = 0;
  car.category_ = VehicleData::CATEGORY::ROAD;
  car.speed_ = 2;
  car.addDepth_ = 3;
  VehicleData heli;
  heli.id_ = 1;
  heli.category_ = VehicleData::CATEGORY::SKY;
  heli.speed_ = 2;
  heli.addDepth_ = 4;
  // Vehicles 2, 3 and 4 reach 5, 12 and any number of cells further.
  std::string vehicles = ToLine(car) + "\n" + ToLine(heli) + "\n";
  for (int32_t add : {5, 12, -1}) {
    VehicleData v = car;
    ++v.id_;
    v.id_ = add == 5 ? 2 : (add == 12 ? 3 : 4);
    v.addDeistance_ = add;
    vehicles += ToLine(v) + "\n";
  }
  auto product = [](int32_t id, int32_t dataId, int32_t type = ProductData::TYPE::VEHICLE, bool limited = false) {
    return ProductLine(id, type, dataId, limited);
  };
  std::string products;
  products += product(pids::PET, 0, ProductData::TYPE::PET);
  products += product(pids::SLOW_PET, 1, ProductData::TYPE::PET);
  // Pet 0 follows at once, pet 1 after 12 frames.
  std::string pets;
  for (int32_t id = 0; id <= 1; ++id) {
    PetData d;
    d.id_ = id;
    d.followStep_ = 12 * id;
    pets += ToLine(d) + "\n";
  }
  for (int32_t id = pids::CAR; id <= pids::HELI; ++id) {
    products += product(id, id == pids::HELI ? 1 : (id >= 101 && id <= 103 ? id - 99 : 0));
  }
  products += product(pids::FOOD, 0, ProductData::TYPE::FOOD, true);
  FukidashiData f;
  f.textList_ = Array<String>{String(u"道がない")};
  std::string balloons;
  for (int32_t id = 0; id < FukidashiData::ID::COUNT; ++id) {
    f.id_ = id;
    balloons += ToLine(f) + "\n";
  }
  // Levels 0..2: money maxima 95, 100, 200; happiness 100 each; parameters
  // {initial, maximum} of {0, 999}, {10 x level, 999} ...
  std::string levels;
  for (int32_t id = 0; id <= 2; ++id) {
    CitizenLevelData lv;
    lv.id_ = id;
    lv.livingCond_ = Array<int32_t>(0);
    lv.moneyMax_ = id == 0 ? 95 : 100 * id;
    lv.happinessMax_ = 100;
    lv.bigPurchasePriceRate_ = 4;
    lv.productMax_ = 2;
    lv.disatance_ = 20;
    lv.param_ = Array<Array<int32_t>>{Array<int32_t>{0, 999}, Array<int32_t>{10 * id, 999}, Array<int32_t>{0, 999},
                                      Array<int32_t>{0, 50}};
    levels += ToLine(lv) + "\n";
  }
  std::string params;
  for (int32_t id = 0; id < 4; ++id) {
    CitizenParamData d;
    d.id_ = id;
    d.name_ = String(u"p");
    params += ToLine(d) + "\n";
  }
  CitizenPersonaliryData pers;
  pers.id_ = 0;
  pers.conditionMax_ = 100;
  pers.getParamRateList_ = Array<int32_t>{100, 100, 100, 100};
  pers.addParamList_ = Array<int32_t>{3, 3, 3, 3};
  pers.recruitAddSuccessRateList_ = Array<int32_t>(0);
  pers.proposeMotionList_ = Array<int32_t>(0);
  pers.ownerDealBonusRatioList_ = Array<int32_t>(0);
  pers.houseFukidashiList_ = Array<String>(0);
  pers.wakeUpTime_ = 0;
  pers.bedtime_ = 10;
  // Kind 0: a named adult resident of level 0.
  CitizenData kind;
  kind.id_ = 0;
  kind.name_ = Array<String>{String(u"山田"), String(u"花子")};
  kind.childPeriod_ = 4;
  kind.adultPeriod_ = 8;
  // Verdicts 0..10: reward = the verdict, the trophy 1 from verdict 8.
  std::string results, trophies;
  for (int32_t id = 0; id <= 10; ++id) {
    CitizenResultData r;
    r.id_ = id;
    r.text_ = String(u"v");
    r.trophyId_ = id >= 8 ? 1 : 0;
    r.reward_ = id;
    results += ToLine(r) + "\n";
  }
  for (int32_t id = 0; id <= 1; ++id) {
    TrophyData t;
    t.id_ = id;
    trophies += ToLine(t) + "\n";
  }
  MemoryTables tables;
  tables.Set("CitizenResult.txt", results)
      .Set("Trophy.txt", trophies)
      .Set("Citizen.txt", ToLine(kind) + "\n")
      .Set("ChipModel.txt", chips)
      .Set("CitizenLevel.txt", levels)
      .Set("CitizenParam.txt", params)
      .Set("CitizenPersonaliry.txt", ToLine(pers) + "\n")
      .Set("Motion.txt", motions)
      .Set("Vehicle.txt", vehicles)
      .Set("Product.txt", products)
      .Set("Pet.txt", pets)
      .Set("Fukidashi.txt", balloons);
  SetBuildingLevels(tables, 1, 100);
  if (extra) extra(tables);
  LoadAndInit(tables);
  AppData& app = AppData::Create();
  for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
    if (!p) continue;
    auto m = std::make_shared<ChipModel>();
    m->Init(p);
    app.chipModelList_.push_back(m);
  }
}

// The product record of that id.
inline std::shared_ptr<ProductData> Product(int32_t id) {
  for (const auto& p : Data::GetInstance().productData().Slots()) {
    if (p && p->id_ == id) return p;
  }
  return nullptr;
}

// A square of w x h cells, all grass, with some cells replaced.
struct PeopleLayout {
  int32_t w, h;
  std::vector<std::string> cells;
  PeopleLayout(int32_t width, int32_t height) : w(width), h(height) {
    for (int32_t i = 0; i < w * h; ++i) cells.push_back("0\t-1,-1\t0\t0\t-1\t0");
  }
  PeopleLayout& Cell(int32_t x, int32_t y, int32_t ground, int32_t top = -1, int32_t layer = 0) {
    std::string line = std::to_string(ground);
    line += "\t";
    line += std::to_string(top);
    line += ",-1\t0\t0\t-1\t";
    line += std::to_string(layer);
    cells[static_cast<size_t>(y * w + x)] = line;
    return *this;
  }
  std::string Text() const {
    std::string s = std::to_string(w) + "\t" + std::to_string(h) + "\n";
    for (const auto& c : cells) s += c + "\n";
    return s;
  }
};

class PeopleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadPeopleTables();
    Service<MapServices>::Install(std::make_shared<PeopleMapServices>());
    Service<MasterDataServices>::Install(std::make_shared<MotionFrames>());
  }
  void TearDown() override {
    Service<MapServices>::Install(nullptr);
    Service<MasterDataServices>::Install(nullptr);
  }
  std::shared_ptr<Map> StartMap(const PeopleLayout& layout) {
    auto map = std::make_shared<Map>();
    AppData::GetInstance().mapList_.push_back(map);
    map->Init(nullptr, layout.Text());
    return map;
  }
  // A walker of `type` standing on (x, y), its queue empty.
  std::shared_ptr<Psnger> Place(Map& map, int32_t x, int32_t y, int32_t type = CitizenData::TYPE::OTHER) {
    auto p = std::make_shared<Psnger>();
    Walker::Init(*p, type, CitizenData::CATEGORY::NONE, &map, 0, String(u"r1"), CitizenData::AGE::ADULT, POS(x, y));
    map.psnger_.push_back(p);
    return p;
  }
};

}  // namespace ardel::game::testing
