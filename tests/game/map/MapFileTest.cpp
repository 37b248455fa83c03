// The map layout: reading cells and buildings, line endings, the refusals of
// a damaged layout, and the bundled island.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "game/data/LibRandom.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

class MapFileTest : public ::testing::Test {
 protected:
  // The services member is constructed before SetUp runs, so it is already in place when the types
  // load.
  void SetUp() override { LoadTypes(); }
  ScopedService<MapServices> services_;
};

TEST_F(MapFileTest, CellsTakeTheirFieldsAndTopModelsStandWithTheirLinesFacing) {
  Layout l(5, 5);
  // After the position come ground model, top model, flip, turn, location and layer, as the checks
  // below read them back.
  l.Cell(1, 0, ids::ROAD, -1, 0, 0, -1, 3);
  l.Cell(3, 3, ids::GRASS, ids::BIG, 1, 1, -1, 2);
  l.Cell(4, 0, ids::SEA, -1, 0, 0, 7, 0);
  auto map = StartMap(l);
  EXPECT_EQ(map->GetWidthNum(), 5);
  EXPECT_EQ(map->GetHeightNum(), 5);
  EXPECT_EQ(map->GetChip(1, 0).modelID_, ids::ROAD);
  EXPECT_EQ(map->GetChip(1, 0).layer_, 3);
  EXPECT_EQ(map->GetChip(4, 0).location_, 7);
  EXPECT_EQ(map->GetChip(0, 0).topModelID_, -1);
  const MapChip& base = map->GetChip(3, 3);
  EXPECT_EQ(base.topModelID_, ids::BIG);
  EXPECT_EQ(base.flip_, 1);
  EXPECT_EQ(base.turn_, 1);
  EXPECT_EQ(base.layer_, 2);
  ASSERT_EQ(map->buildingList_.size(), 1u);
  EXPECT_TRUE(map->buildingList_[0]->pos_->Equals(3, 3));
  // The footprint runs back from its base, so the building at 3,3 covers 2,2 to 3,3, and each
  // covered cell points to the base. Cell 1,1 lies just outside.
  for (auto [x, y] : {std::pair{2, 2}, {3, 2}, {2, 3}, {3, 3}}) {
    ASSERT_TRUE(map->GetChip(x, y).basePos_) << x << "," << y;
    EXPECT_TRUE(map->GetChip(x, y).basePos_->Equals(3, 3));
  }
  EXPECT_FALSE(map->GetChip(1, 1).basePos_);
  // Drawing origins follow the isometric steps.
  EXPECT_EQ(map->GetChip(3, 1).drawX_, 48);
  EXPECT_EQ(map->GetChip(3, 1).drawY_, 48);
}

TEST_F(MapFileTest, CrLfLayoutEqualsLfLayout) {
  Layout l(4, 3);
  l.Cell(2, 1, ids::ROAD, ids::BIG, 0, 1, -1, 1);
  Map lf, crlf;
  // Building records start their tick counter at random.
  LibRandom::SetRandSeed(5);
  lf.Init(nullptr, l.Text("\n"));
  LibRandom::SetRandSeed(5);
  // Seeded alike, the two maps can differ only through their line endings.
  crlf.Init(nullptr, l.Text("\r\n"));
  java::io::ByteArrayOutputStream a, b;
  lf.Serialize(a);
  crlf.Serialize(b);
  EXPECT_EQ(Bytes(a.ToByteArray()), Bytes(b.ToByteArray()));
  // Equal bytes alone would also result if both maps had lost the building.
  EXPECT_EQ(crlf.GetChip(2, 1).topModelID_, ids::BIG);
}

TEST_F(MapFileTest, LaterOverlappingFootprintLeavesOnlyTheLaterBuilding) {
  Layout l(6, 6);
  // The first building covers 0,0 to 2,2 and the second 2,2 to 3,3, so they share only cell 2,2.
  // That one cell clears the whole first building: 0,0 is free again, and 2,2 now belongs to the
  // base at 3,3.
  l.Cell(2, 2, ids::GRASS, ids::HUGE);
  l.Cell(3, 3, ids::GRASS, ids::BIG);
  auto map = StartMap(l);
  ASSERT_EQ(map->buildingList_.size(), 1u);
  EXPECT_EQ(map->buildingList_[0]->modelData_->id_, ids::BIG);
  EXPECT_EQ(map->GetChip(2, 2).basePos_->X, 3);
  EXPECT_FALSE(map->GetChip(0, 0).basePos_);
  EXPECT_EQ(map->GetChip(2, 2).topModelID_, -1);
}

// A layout's buildings stand as if each were built in turn with its final
// pass (the numbers of a type, the build-count marks, the cleared ones
// gone), whether they stand on free cells or clear earlier ones: the map
// equals the one built so, building by building.
TEST_F(MapFileTest, ALayoutStandsAsItsBuildingsBuiltOneByOneWithTheirFinalPass) {
  Layout l(12, 12);
  // The clashes are deliberate: the BIG ones at 4,4 and 5,4 share the column x = 4, and the HUGE
  // one at 9,9 covers the shop at 9,8 and meets the BIG one at 10,10.
  const std::vector<std::array<int32_t, 3>> tops = {
      {1, 1, ids::SHOP}, {2, 1, ids::SHOP}, {4, 4, ids::BIG},    {6, 1, ids::PARK},   {7, 1, ids::PARK},
      {9, 9, ids::HUGE}, {9, 8, ids::SHOP}, {10, 10, ids::BIG},  {3, 8, ids::HARBOR}, {1, 5, ids::SHOP},
      {5, 4, ids::BIG},  {8, 1, ids::PARK}, {11, 11, ids::SHOP}, {1, 11, ids::PARK}};
  for (const auto& t : tops) l.Cell(t[0], t[1], ids::GRASS, t[2]);
  struct Built {
    std::vector<uint8_t> bytes;
    int32_t nature, decoration;
    std::vector<String> numbers;
  };
  // Makes the same layout in one of two ways and returns what must agree: the saved bytes, the two
  // counters and the building names in list order.
  auto built = [&](bool oneByOne) {
    AppData& app = AppData::GetInstance();
    // These counters live in the app data and not in the map, so without the reset the second run
    // would add to the first.
    app.SetSaveI(AppData::SAVEI_NATURE_NUM, 0);
    app.SetSaveI(AppData::SAVEI_DECOLATION_NUM, 0);
    auto map = std::make_shared<Map>();
    app.mapList_.assign(1, map);
    // Both runs need the same seed, because building records draw their starting tick counter at
    // random and it would show in the bytes.
    LibRandom::SetRandSeed(9);
    if (oneByOne) {
      std::vector<Map::FileBuilding> buildings;
      map->mapchips_ = Map::ParseMapFile(l.Text(), buildings);
      // The parsed cells already name their top models. They are wiped so that each Build meets
      // only the buildings built before it.
      map->ForEachChip([](MapChip& c, int32_t, int32_t) { c.topModelID_ = -1; });
      for (const auto& b : buildings) {
        map->Build(POS(b.x, b.y), ChipModelData::GetData(b.modelId).size_, b.modelId, false, b.flip, b.turn, false,
                   true);
      }
    } else {
      map->LoadMapFile(l.Text());
    }
    Built out;
    java::io::ByteArrayOutputStream os;
    map->Serialize(os);
    out.bytes = Bytes(os.ToByteArray());
    out.nature = app.SaveI(AppData::SAVEI_NATURE_NUM);
    out.decoration = app.SaveI(AppData::SAVEI_DECOLATION_NUM);
    for (const auto& b : map->buildingList_) out.numbers.push_back(b->name_);
    // Takes the map out of the app data, so that the next run starts without it.
    app.mapList_.clear();
    return out;
  };
  const Built expected = built(true), loaded = built(false);
  // Guards the test itself: if no building had cleared another, the comparison would cover only
  // the simple case of free cells.
  ASSERT_LT(expected.numbers.size(), tops.size()) << "some buildings clear others";
  EXPECT_EQ(loaded.numbers, expected.numbers);
  EXPECT_EQ(loaded.nature, expected.nature);
  EXPECT_EQ(loaded.decoration, expected.decoration);
  EXPECT_EQ(loaded.bytes, expected.bytes);
}

TEST_F(MapFileTest, FileBuildingsRunNoConstructionSoundOrFirstOfTypeReward) {
  auto services = std::make_shared<RecordingMapServices>();
  // Takes the place of the fixture's services for this test, so that the new-building screens can
  // be counted.
  ScopedService<MapServices> scope(services);
  auto house = Type(ids::HOUSE, ChipModelData::TYPE::HOUSE, 2);
  // A first-of-type script makes the money check below mean something; with no script there would
  // be nothing to run.
  house->newBuildingExecScript_ = Array<Array<int32_t>>{Array<int32_t>{5, 250}};
  LoadTypes({house});
  AppData::GetInstance().SetMoney(1000);
  Layout l(6, 6);
  l.Cell(4, 4, ids::GRASS, ids::HOUSE);
  auto map = StartMap(l);
  EXPECT_FALSE(map->GetChip(4, 4).isConstructing());
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 1000) << "no first-of-type script ran";
  EXPECT_EQ(services->newBuildingScreens, 0);
  // The type standing in the open area is found without its rewards.
  EXPECT_TRUE(TypeRecord(ids::HOUSE)->isFind_);
  // Found but not marked as new: loading a layout sets the first flag without the second.
  EXPECT_FALSE(TypeRecord(ids::HOUSE)->isNewBuilding_);
}

struct BadLayout {
  const char* name;
  std::string text;
  const char* message;
};

TEST_F(MapFileTest, DamagedLayoutsFailWithTheLineBeforeAnythingChanges) {
  const std::string cell = "0\t-1,-1\t0\t0\t-1\t0\n";
  // clang-format off
  const std::vector<BadLayout> cases = {
      {"missing field", "2\t1\n" + cell + "0\t-1,-1\t0\t0\t-1\n", "line 3"},
      {"not a number", "2\t1\n" + cell + "0\t-1,x\t0\t0\t-1\t0\n", "line 3"},
      {"no comma", "2\t1\n" + cell + "0\t-1\t0\t0\t-1\t0\n", "line 3"},
      {"blank line", "2\t2\n" + cell + "\n" + cell + cell, "line 3"},
      {"too few lines", "2\t2\n" + cell + cell + cell, "fewer"},
      {"zero width", "0\t2\n", "line 1"},
      {"negative height", "2\t-1\n" + cell, "line 1"},
      {"too wide", "101\t1\n", "line 1"},
      {"missing height", "2\n" + cell, "line 1"},
      {"footprint leaves", "2\t1\n0\t4000,-1\t0\t0\t-1\t0\n" + cell, "footprint"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // A new map for each case, so a width other than 0 afterwards can only come from the failed
    // load.
    Map map;
    try {
      map.LoadMapFile(c.text);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const MapFormatException& e) {
      EXPECT_NE(e.Message().ToUtf8().find(c.message), std::string::npos) << c.name << ": " << e.Message().ToUtf8();
    } catch (const Exception& e) {
      // A failure of another kind counts as an error too: damaged text has to be reported as a
      // MapFormatException.
      ADD_FAILURE() << c.name << ": " << e.Message().ToUtf8();
    }
    // This holds for the footprint case too, where every line reads well and only the building at
    // 0,0 would reach beyond the map. The size must not be taken over before that check.
    EXPECT_EQ(map.GetWidthNum(), 0) << c.name;
  }
}

TEST_F(MapFileTest, UnknownTopModelIsADataError) {
  Map map;
  // The text is well formed, so this is the error for a missing record and not the one for a
  // damaged layout.
  EXPECT_THROW(map.LoadMapFile("1\t1\n0\t123456,-1\t0\t0\t-1\t0\n"), MasterDataException);
}

TEST_F(MapFileTest, MapWithoutLayoutInTheArchiveFails) {
  Map map;
  // No text is passed here, so Init has to find the layout by itself.
  EXPECT_THROW(map.Init(nullptr), FileNotFoundException);
}

// Read as binary, so the line endings reach the parser as they are in the file. A file that cannot
// be opened gives an empty string, which the caller checks for.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The bundled data set: the map table's layout loads on the real tables and
// saves back to the same bytes after a load.
TEST(BundledMapTest, IslandLoadsAndRoundTrips) {
  LoadBundled();
  AppData& app = AppData::Create();
  // Gives every bundled type its record in the app data before the map loads, as the game state
  // would have; empty slots are skipped.
  for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
    if (!p) continue;
    auto m = std::make_shared<ChipModel>();
    m->Init(p);
    app.chipModelList_.push_back(m);
  }
  const auto& maps = Data::GetInstance().mapData();
  ASSERT_FALSE(maps.Slots().empty());
  std::shared_ptr<MapData> record = maps.Slots()[0];
  ASSERT_TRUE(record);
  const std::string text = ReadText(std::string(ARDEL_GAME_MAPS) + "/" + record->fileName_.ToUtf8());
  ASSERT_FALSE(text.empty());
  auto map = std::make_shared<Map>();
  // The map joins the app's list before Init, and HasBuilding below is asked without being given a
  // map.
  app.mapList_.push_back(map);
  map->Init(record, text);
  EXPECT_GE(map->GetWidthNum(), 24);
  EXPECT_GE(map->GetHeightNum(), 24);
  // Sea all around, one locked area, heights, and the buildings the data set has.
  for (int32_t x = 0; x < map->GetWidthNum(); ++x) {
    EXPECT_EQ(map->GetChip(x, 0).modelID_, 2) << x;
    EXPECT_EQ(map->GetChip(x, map->GetHeightNum() - 1).modelID_, 2) << x;
  }
  bool locked = false, high = false;
  for (int32_t y = 0; y < map->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < map->GetWidthNum(); ++x) {
      // A location of -1 means that the cell belongs to no locked area.
      locked = locked || map->GetChip(x, y).location_ != -1;
      high = high || map->GetChip(x, y).layer_ > 0;
    }
  }
  EXPECT_TRUE(locked);
  EXPECT_TRUE(high);
  for (int32_t id : {1000, 3000, 7000, 10000}) EXPECT_TRUE(Map::HasBuilding(id)) << id;
  // The road loop takes a walker from one corner to the opposite one.
  const auto start = map->GetCellCenter(5, 5);
  const auto round = map->GetRoute(MapBase::ROUTE_TYPE::ONLY_DISTANCE, map->GetChip(20, 20), start[0], start[1],
                                   nullptr, &map->directWalkableList_);
  // From 5,5 to 20,20 is 15 cells across and 15 down, so 30 is the shortest way without diagonals:
  // the road makes no detour.
  EXPECT_EQ(round.distance_, 30);
  // Every building that needs a road stands with a way to its front.
  for (const auto& b : map->buildingList_) {
    // Buildings in areas still locked, and types that need no road, are left out.
    if (map->IsInOpenArea(*b) && b->modelData_->NeedWay()) {
      EXPECT_TRUE(map->HasWay(*b)) << b->modelData_->id_ << " at " << b->pos_->X << "," << b->pos_->Y;
    }
  }
  java::io::ByteArrayOutputStream first, firstFinal;
  map->Serialize(first);
  map->FinalSerialize(firstFinal);
  Map loaded;
  java::io::ByteArrayInputStream in(first.ToByteArray());
  // The two parts are read in the order they were written, the final one after the cells and
  // buildings it follows.
  loaded.Deserialize(in);
  java::io::ByteArrayInputStream inFinal(firstFinal.ToByteArray());
  loaded.FinalDeserialize(inFinal);
  java::io::ByteArrayOutputStream second;
  loaded.Serialize(second);
  EXPECT_EQ(Bytes(first.ToByteArray()), Bytes(second.ToByteArray()));
}

}  // namespace
}  // namespace ardel::game::testing
