// Shared set-up of the town map tests: a small building-type table (grounds,
// buildings of every size, a house, a harbour, a slope, parks), the game's
// records of those types, and layout texts made from a few lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "tests/game/data/DataFixture.h"

namespace ardel::game::testing {

namespace ids {
// GRASS is 0, so it is both the default ground of a Layout and the 0 that the harbour test expects
// on the landward row.
constexpr int32_t GRASS = 0, ROAD = 1, SEA = 2, WALL = 3, PLAIN = 9;
constexpr int32_t HOUSE = 1001, EMPTY_HOUSE = 1000;
constexpr int32_t SHOP = 3000, FLOOR_LOCKED = 3001, HOTEL = 3002, WEEKDAY_SHOP = 3003;
constexpr int32_t BIG = 4000, HARBOR = 4001, HUGE = 5000;
constexpr int32_t PARK = 8000, PARK_OVERLAP = 8001, SLOPE = 9000;
}  // namespace ids

// Builds a bare record. Optional references start at -1, not 0, because 0 is a real id in this
// table: ground 0 is GRASS and rank 0 is the rank loaded below. A type that needs a rank, a floor
// or a first-building parameter must set it itself.
inline std::shared_ptr<ChipModelData> Type(int32_t id, int32_t type, int32_t size) {
  auto d = std::make_shared<ChipModelData>();
  d->id_ = id;
  d->type_ = type;
  d->size_ = size;
  d->category_ = -1;
  d->floorModel_ = -1;
  d->buildingRankDataId_ = -1;
  d->bootHaveNum_ = -1;
  d->newBuildingParamId_ = -1;
  d->combinationList_ = Array<int32_t>(0);
  // Three rates, as many entries as the rank has caps, so a type without an area bonus still has a
  // full list of zeros.
  d->areaBonusRate_ = Array<int32_t>{0, 0, 0};
  return d;
}

// Writes the table and loads it with one rank (each bonus capped at `cap`).
// `levels` building levels (ids 1..levels); `tables` adds or replaces tables.
inline void LoadTypes(std::vector<std::shared_ptr<ChipModelData>> extra = {}, std::string matching = "",
                      std::string tourist = "", int32_t cap = 500, int32_t levels = 1,
                      std::vector<std::pair<std::string, std::string>> tables = {}) {
  using T = ChipModelData::TYPE;
  std::vector<std::shared_ptr<ChipModelData>> all;
  // Every ground shares the type ROAD, the sea included. What tells them apart for the map is the
  // walkable flag and the category.
  auto ground = [&](int32_t id, bool walkable, int32_t category) {
    auto d = Type(id, T::ROAD, 0);
    d->isWalkable_ = walkable;
    d->category_ = category;
    all.push_back(d);
    return d;
  };
  ground(ids::GRASS, true, -1);
  ground(ids::ROAD, true, -1);
  ground(ids::SEA, false, ChipModelData::CATEGORY::SEA);
  ground(ids::WALL, false, -1);
  // Ids within a type are consecutive: grounds 4..8 fill the gap to 9.
  for (int32_t id = 4; id < ids::PLAIN; ++id) ground(id, true, -1);
  ground(ids::PLAIN, true, -1);
  // The house names rank 0, the single rank written below. Its interval of 5 means that a house
  // placed with construction on is not finished at once.
  auto house = Type(ids::HOUSE, T::HOUSE, 2);
  house->isAreaBonusReceive_ = true;
  house->bootAreaBonus_ = Array<int32_t>{40, 10, -1};
  house->buildingRankDataId_ = 0;
  house->constructTimeInterval_ = 5;
  all.push_back(house);
  auto empty = Type(ids::EMPTY_HOUSE, T::HOUSE, 2);
  empty->category_ = ChipModelData::CATEGORY::EMPTY_HOUSE;
  all.push_back(empty);
  // No construction interval is set, so a shop placed with construction on is complete in the
  // placing step. Tests use it where the effects of completion must show without ticking.
  auto shop = Type(ids::SHOP, T::BUILDING_1x1, 0);
  shop->isAreaBonusReceive_ = true;
  shop->bootAreaBonus_ = Array<int32_t>{100, -1, -1};
  shop->buildingRankDataId_ = 0;
  shop->visitMax_ = 2;
  all.push_back(shop);
  // The size, not the type's name, gives the footprint: with size 1 this 1x1 type covers two cells
  // each way. Placed at (3, 3) it also covers (2, 2), where the painting test looks.
  auto locked = Type(ids::FLOOR_LOCKED, T::BUILDING_1x1, 1);
  locked->floorModel_ = ids::ROAD;
  locked->isFloorLock_ = true;
  all.push_back(locked);
  auto hotel = Type(ids::HOTEL, T::BUILDING_1x1, 0);
  hotel->category_ = ChipModelData::CATEGORY::HOTEL;
  hotel->visitMax_ = 2;
  all.push_back(hotel);
  auto weekday = Type(ids::WEEKDAY_SHOP, T::BUILDING_1x1, 0);
  weekday->visitMax_ = 2;
  weekday->visitType_ = ChipModelData::ACTION_VISIT_TYPE::ONLY_WEEKDAY;
  all.push_back(weekday);
  auto big = Type(ids::BIG, T::BUILDING_2x2, 1);
  big->isStocked_ = true;
  big->constructTimeInterval_ = 5;
  all.push_back(big);
  auto harbor = Type(ids::HARBOR, T::BUILDING_2x2, 1);
  harbor->category_ = ChipModelData::CATEGORY::HARBOR;
  all.push_back(harbor);
  auto huge = Type(ids::HUGE, T::BUILDING_3x3, 2);
  huge->isStocked_ = true;
  all.push_back(huge);
  auto park = Type(ids::PARK, T::DECORATION, 0);
  park->category_ = ChipModelData::CATEGORY::PARK;
  park->areaBonusRange_ = 2;
  park->areaBonusRate_ = Array<int32_t>{50, 20, 0};
  all.push_back(park);
  // Same range and rates as PARK, but with the overlap flag and without the PARK category, so
  // tests can set the two side by side.
  auto parkOverlap = Type(ids::PARK_OVERLAP, T::DECORATION, 0);
  parkOverlap->areaBonusRange_ = 2;
  parkOverlap->areaBonusRate_ = Array<int32_t>{50, 20, 0};
  parkOverlap->isAreaBonusOverlap_ = true;
  all.push_back(parkOverlap);
  auto slope = Type(ids::SLOPE, T::SLOPE, 0);
  slope->isWalkable_ = true;
  all.push_back(slope);
  // An extra takes the place of the whole default with its id. Nothing is merged: an extra SHOP
  // starts from Type() and has no visitMax_ of 2 unless the test sets it. If two extras share an
  // id, the later one stays.
  for (auto& e : extra) {
    std::erase_if(all, [&](const auto& d) { return d->id_ == e->id_; });
    all.push_back(e);
  }
  // The types were added in no strict order (1001 before 1000, extras last), so they are sorted to
  // write the table by ascending id.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->id_ < b->id_; });
  std::string table;
  for (const auto& d : all) table += ToLine(*d) + "\n";
  std::string levelTable;
  for (int32_t i = 1; i <= levels; ++i) {
    BuildingLevelData lv;
    lv.id_ = i;
    lv.value_ = 100;
    levelTable += ToLine(lv) + "\n";
  }
  // The rank that house and shop refer to by id 0. It starts from level 1, so `levels` must be at
  // least 1 for that row to exist. It adds no bonus of its own, and `cap` limits all three values.
  BuildingRankData rank;
  rank.id_ = 0;
  rank.levelDataId_ = 1;
  rank.addBonusList_ = Array<int32_t>{0, 0, 0};
  rank.value_ = Array<int32_t>{cap, cap, cap};
  MemoryTables source;
  source.Set("ChipModel.txt", table)
      .Set("BuildingLevel.txt", levelTable)
      .Set("BuildingRank.txt", ToLine(rank) + "\n")
      .Set("Matching.txt", matching)
      .Set("Tourist.txt", tourist);
  // Set after the defaults, so that a caller's text for a name used above wins over the built-in
  // one.
  for (auto& [name, text] : tables) source.Set(name, text);
  LoadAndInit(source);
  // The records are made from the loaded data, so loading comes first. Each call makes new
  // records: a test that calls LoadTypes again should fetch its TypeRecord afterwards.
  AppData& app = AppData::Create();
  for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
    if (!p) continue;
    auto m = std::make_shared<ChipModel>();
    m->Init(p);
    app.chipModelList_.push_back(m);
  }
  for (const auto& p : Data::GetInstance().matchingData().Slots()) {
    if (!p) continue;
    auto m = std::make_shared<Matching>();
    m->Init(p);
    app.matchingList_.push_back(m);
  }
}

// A layout of w x h cells of one ground, with the given cell lines replaced
// (index y * w + x).
struct Layout {
  int32_t w, h;
  std::vector<std::string> cells;
  Layout(int32_t width, int32_t height, int32_t ground = ids::GRASS) : w(width), h(height) {
    // The fields are ground, top model with a second value, flip, turn, location and layer. A top
    // model of -1 means no building and a location of -1 an open cell; location 0 already counts
    // as locked.
    for (int32_t i = 0; i < w * h; ++i) cells.push_back(std::to_string(ground) + "\t-1,-1\t0\t0\t-1\t0");
  }
  Layout& Cell(int32_t x, int32_t y, int32_t ground, int32_t top = -1, int32_t flip = 0, int32_t turn = 0,
               int32_t location = -1, int32_t layer = 0) {
    cells[static_cast<size_t>(y * w + x)] = std::to_string(ground) + "\t" + std::to_string(top) + ",-1\t" +
                                            std::to_string(flip) + "\t" + std::to_string(turn) + "\t" +
                                            std::to_string(location) + "\t" + std::to_string(layer);
    return *this;
  }
  // A size line, then one line per cell: a 4 x 4 layout gives 17 lines, each ended by `eol`.
  std::string Text(const char* eol = "\n") const {
    std::string s = std::to_string(w) + "\t" + std::to_string(h) + eol;
    for (const auto& c : cells) s += c + eol;
    return s;
  }
};

// A map started from a layout and listed as the game's map.
inline std::shared_ptr<Map> StartMap(const Layout& layout) {
  // Needs LoadTypes first, for the types and the AppData. The map is listed before Init runs, so
  // it can already be found there during start-up. A second call adds another map and leaves the
  // first one listed.
  auto map = std::make_shared<Map>();
  AppData::GetInstance().mapList_.push_back(map);
  map->Init(nullptr, layout.Text());
  return map;
}

inline std::shared_ptr<ChipModel> TypeRecord(int32_t id) { return ChipModel::GetInstance(id); }

// Records which screens the map asks for (its scripts run in the event
// engine, as in the program).
class RecordingMapServices : public MapServices {
 public:
  void PushNewBuilding(const std::shared_ptr<ChipModel>&) override { ++newBuildingScreens; }
  void PushTouristInfo(const std::shared_ptr<ChipModel>&) override { ++touristScreens; }
  // Tests change `frames` to steer how many builder frames the map is told of.
  int32_t GetConstructCharaFrameCount() override { return frames; }
  int32_t newBuildingScreens = 0, touristScreens = 0, frames = 4;
};

}  // namespace ardel::game::testing

namespace ardel::game::testing {

// Runs `write` on a new in-memory stream and returns the bytes it produced, for tests that compare
// saved data.
template <class F>
std::vector<uint8_t> Written(F&& write) {
  java::io::ByteArrayOutputStream os;
  write(os);
  return Bytes(os.ToByteArray());
}

// Friend entries naming these residents.
inline ArenaList<std::shared_ptr<Citizen::Friend>> Friends(std::initializer_list<const char16_t*> ids) {
  // Only the id is filled in. Order and duplicates are kept as given.
  ArenaList<std::shared_ptr<Citizen::Friend>> list;
  for (const char16_t* id : ids) {
    auto f = std::make_shared<Citizen::Friend>();
    f->citizenId_ = id;
    list.push_back(f);
  }
  return list;
}

// The ids a resident's friend entries name, in order.
inline std::vector<String> FriendIds(const Citizen& citizen) {
  // Null entries are skipped, so the result can be shorter than friendList_ and its indexes need
  // not match.
  std::vector<String> ids;
  for (const auto& f : citizen.friendList_)
    if (f) ids.push_back(f->citizenId_);
  return ids;
}

}  // namespace ardel::game::testing
