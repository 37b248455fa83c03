// The town's two grids, the walkers by where they stand and the buildings by
// block: each answer holds every walker or building the plain walk of the
// list would find (the buildings meeting a rectangle exactly), in list
// order, also after walkers move, arrive or stand far outside the map, after
// a building is placed or moved and as places are reserved and residents
// taken in; neither answers for a list that changed under it or outside the
// walkers' pass, and the town tick's pass has both answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "game/map/BuildingGrid.h"
#include "game/map/WalkerGrid.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using Walkers = ArenaList<std::shared_ptr<Psnger>>;

std::shared_ptr<Psnger> WalkerAt(int32_t x, int32_t y) {
  auto w = std::make_shared<Psnger>();
  w->crntX_ = x;
  w->crntY_ = y;
  return w;
}

// The places of the walkers within `reach` of (x, y) on both axes, by the
// plain walk of the list.
std::vector<int32_t> Within(const Walkers& walkers, int32_t x, int32_t y, int32_t reach) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < walkers.size(); ++i) {
    const Psnger* w = walkers[i].get();
    if (w && std::abs(w->crntX_ - x) <= reach && std::abs(w->crntY_ - y) <= reach) {
      out.push_back(static_cast<int32_t>(i));
    }
  }
  return out;
}

// Whether `near` is in list order and holds every place of `within`.
::testing::AssertionResult Covers(const std::vector<int32_t>& near, const std::vector<int32_t>& within) {
  if (!std::is_sorted(near.begin(), near.end())) return ::testing::AssertionFailure() << "not in list order";
  for (int32_t i : within) {
    if (!std::binary_search(near.begin(), near.end(), i)) return ::testing::AssertionFailure() << "lacks " << i;
  }
  return ::testing::AssertionSuccess();
}

TEST(WalkerGridTest, NearHoldsEveryWalkerWithinReachInListOrderAsWalkersMoveAndArrive) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> town(-200, 3000), step(-40, 40);
  Walkers walkers;
  for (int32_t i = 0; i < 300; ++i) walkers.push_back(WalkerAt(town(random), town(random) / 2));
  // Some in a crowd on one spot, one far outside the map, a gap in the list.
  for (int32_t i = 0; i < 20; ++i) walkers.push_back(WalkerAt(640, 320));
  walkers.push_back(WalkerAt(-90000, 120000));
  walkers.push_back(nullptr);
  WalkerGrid grid;
  grid.Start(walkers);
  ASSERT_TRUE(grid.Answers(walkers));
  const auto check = [&](const char* when) {
    for (int32_t q = 0; q < 400; ++q) {
      const int32_t x = town(random), y = town(random) / 2;
      EXPECT_TRUE(Covers(grid.Near(walkers, x, y, 29), Within(walkers, x, y, 29))) << when << " at " << x << "," << y;
    }
    for (const auto& [x, y] : {std::pair{640, 320}, {-90000, 120000}, {-89990, 119990}, {5000000, -5000000}}) {
      EXPECT_TRUE(Covers(grid.Near(walkers, x, y, 29), Within(walkers, x, y, 29))) << when << " at " << x << "," << y;
    }
  };
  check("as started");
  // A pass: each walker steps or is put elsewhere in its own update.
  for (size_t i = 0; i < walkers.size(); ++i) {
    if (Psnger* w = walkers[i].get()) {
      if (i % 7 == 0) {
        w->crntX_ = town(random), w->crntY_ = town(random) / 2;
      } else {
        w->crntX_ += step(random), w->crntY_ += step(random);
      }
    }
    grid.Moved(walkers, i);
  }
  check("after the pass");
  // Walkers arriving during the pass count before the pass reaches them.
  walkers.push_back(WalkerAt(641, 321));
  walkers.push_back(WalkerAt(-90001, 120001));
  EXPECT_TRUE(grid.Answers(walkers));
  check("with arrivals");
}

TEST(WalkerGridTest, AnswersOnlyDuringThePassForTheListItRecorded) {
  Walkers walkers{WalkerAt(0, 0), WalkerAt(10, 10), WalkerAt(20, 20)};
  WalkerGrid grid;
  EXPECT_FALSE(grid.Answers(walkers));
  grid.Start(walkers);
  EXPECT_TRUE(grid.Answers(walkers));
  // A walker gone from the front or the middle moves the places.
  Walkers shorter{walkers[0], walkers[2]};
  EXPECT_FALSE(grid.Answers(shorter));
  Walkers other{walkers[1], walkers[0], walkers[2]};
  EXPECT_FALSE(grid.Answers(other));
  // The pass finding its list changed stops the grid.
  grid.Moved(other, 0);
  EXPECT_FALSE(grid.Answers(walkers));
  grid.Start(walkers);
  grid.Stop();
  EXPECT_FALSE(grid.Answers(walkers));
}

// Walkers coming a few at a time find room in the grid's lists: its start
// for the larger list allocates nothing while they stand within the extent
// the walkers had, and only now and then as they spread it. Its answers
// still hold every walker within reach.
TEST(WalkerGridTest, WalkersComingAFewAtATimeTakeNoNewRoom) {
  Walkers walkers;
  for (int32_t i = 0; i < 40; ++i) walkers.push_back(WalkerAt(64 * (i % 8), 32 * (i / 8)));
  WalkerGrid grid;
  grid.Start(walkers);
  grid.Stop();
  const auto arrive = [&](int32_t x, int32_t y) {
    walkers.push_back(WalkerAt(x, y));
    const uint64_t before = ardel::testing::NewCount();
    grid.Start(walkers);
    const uint64_t made = ardel::testing::NewCount() - before;
    EXPECT_TRUE(Covers(grid.Near(walkers, x, y, 29), Within(walkers, x, y, 29)));
    grid.Stop();
    return made;
  };
  uint64_t inside = 0, spreading = 0;
  for (int32_t i = 0; i < 24; ++i) inside += arrive(17 * i, 9 * i);
  for (int32_t i = 0; i < 24; ++i) spreading += arrive(480 + 40 * i, 250 + 20 * i);
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(inside, 0u);
    EXPECT_LT(spreading, 12u) << "room taken ahead, not at each arrival";
  }
}

// ---- The buildings by block ----

class BuildingGridTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadTypes(); }
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
};

// The places of the buildings whose footprint meets the cells, by the plain
// walk of the list.
std::vector<int32_t> Meeting(const Map& map, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < map.buildingList_.size(); ++i) {
    const MapBuilding& b = *map.buildingList_[i];
    const int32_t x = b.pos_->X, y = b.pos_->Y, s = b.GetSize();
    if (x >= left && x - s <= right && y >= top && y - s <= bottom) out.push_back(static_cast<int32_t>(i));
  }
  return out;
}

TEST_F(BuildingGridTest, MeetingNamesTheBuildingsWhoseFootprintMeetsTheCellsInListOrder) {
  auto map = StartMap(Layout(40, 40));
  // Buildings of three sizes over the whole grid, the large ones on the
  // blocks' edges.
  for (int32_t y = 2; y < 40; y += 5) {
    for (int32_t x = 2; x < 40; x += 5) {
      const int32_t kind = (x + y) % 3;
      map->Build(POS(x, y), kind, kind == 0 ? ids::SHOP : kind == 1 ? ids::BIG : ids::HUGE, false, 0, 0, false, true);
    }
  }
  map->FinalSetTopModelId(false);
  ASSERT_GT(map->buildingList_.size(), 50u);
  BuildingGrid grid;
  grid.Start(map->buildingList_, map->GetWidthNum(), map->GetHeightNum());
  ASSERT_TRUE(grid.Answers(map->buildingList_));
  std::mt19937 random(3);
  std::uniform_int_distribution<int32_t> cell(-5, 44), span(0, 20);
  for (int32_t q = 0; q < 300; ++q) {
    const int32_t left = cell(random), top = cell(random), right = left + span(random), bottom = top + span(random);
    EXPECT_EQ(grid.Meeting(left, top, right, bottom), Meeting(*map, left, top, right, bottom))
        << left << "," << top << " .. " << right << "," << bottom;
  }
  // Single cells on each building's corners.
  for (const auto& b : map->buildingList_) {
    for (const POS& at : {*b->pos_, POS(b->pos_->X - b->GetSize(), b->pos_->Y - b->GetSize())}) {
      EXPECT_EQ(grid.Meeting(at.X, at.Y, at.X, at.Y), Meeting(*map, at.X, at.Y, at.X, at.Y));
    }
  }
}

TEST_F(BuildingGridTest, AnsweringStopsWithANewBuildingAndTheNextStartFilesAMovedOne) {
  auto map = StartMap(Layout(40, 40));
  map->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  map->Build(POS(30, 30), 1, ids::BIG, false, 0, 0, false, true);
  map->FinalSetTopModelId(false);
  BuildingGrid grid;
  grid.Start(map->buildingList_, map->GetWidthNum(), map->GetHeightNum());
  // A building placed since: the list is not the one filed.
  map->Build(POS(20, 3), 0, ids::SHOP, false, 0, 0, false, true);
  EXPECT_FALSE(grid.Answers(map->buildingList_));
  grid.Start(map->buildingList_, map->GetWidthNum(), map->GetHeightNum());
  EXPECT_EQ(grid.Meeting(20, 3, 20, 3), std::vector<int32_t>{2});
  // A building moved (the same list): filed at its new base.
  map->buildingList_[0]->Reset(std::make_shared<POS>(36, 8));
  grid.Start(map->buildingList_, map->GetWidthNum(), map->GetHeightNum());
  EXPECT_EQ(grid.Meeting(36, 8, 36, 8), std::vector<int32_t>{0});
  grid.Stop();
  EXPECT_FALSE(grid.Answers(map->buildingList_));
}

// The list places the grid names for the residents "a" and "b", in list
// order, each once.
std::vector<int32_t> HoldersOfAB(const BuildingGrid& g) {
  std::vector<int32_t> places;
  for (const char16_t* id : {u"a", u"b"}) {
    for (const BuildingGrid::Holder& h : g.HoldersOf(id)) places.push_back(h.place);
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

TEST_F(BuildingGridTest, ReservingAndHoldersHoldEveryBuildingWithAPlaceOrTheResidentInListOrder) {
  struct Case {
    const char* what;
    // Takes someone in at building b, lets them go, tells whether b holds anyone.
    std::function<void(MapBuilding&b, const char16_t*id)> takeIn, letGo;
    std::function<bool(const MapBuilding& b)> holds;
    std::function<std::vector<int32_t>(const BuildingGrid&)> answer;
  };
  const Case cases[] = {
      {"a reserved place",
       [](MapBuilding& b, const char16_t* id) { b.AddReserveQueue(id, CitizenData::TYPE::CITIZEN); },
       [](MapBuilding& b, const char16_t* id) { b.LeaveQueue(b.reserveQueueList_, id); },
       [](const MapBuilding& b) { return !b.reserveQueueList_.empty(); },
       [](const BuildingGrid& g) { return g.Reserving(); }},
      {"a resident",
       [](MapBuilding& b, const char16_t* id) {
         auto c = std::make_shared<Citizen>();
         c->id_ = id;
         b.AddCitizen(c);
       },
       [](MapBuilding& b, const char16_t* id) { b.Leave(id); },
       [](const MapBuilding& b) { return !b.citizenList_.empty(); }, HoldersOfAB},
  };
  for (const Case& c : cases) {
    auto map = StartMap(Layout(20, 20));
    for (int32_t x = 1; x < 12; x += 2) map->Build(POS(x, 3), 0, ids::SHOP, false, 0, 0, false, true);
    map->FinalSetTopModelId(false);
    auto& list = map->buildingList_;
    const auto holding = [&]() {
      std::vector<int32_t> out;
      for (size_t i = 0; i < list.size(); ++i) {
        if (c.holds(*list[i])) out.push_back(static_cast<int32_t>(i));
      }
      return out;
    };
    BuildingGrid grid;
    grid.Start(list, map->GetWidthNum(), map->GetHeightNum());
    EXPECT_TRUE(c.answer(grid).empty()) << c.what;
    // Taken in after the grid looked: during the pass and between passes.
    c.takeIn(*list[4], u"a");
    EXPECT_TRUE(Covers(c.answer(grid), holding())) << c.what;
    grid.Start(list, map->GetWidthNum(), map->GetHeightNum());
    c.takeIn(*list[1], u"b");
    EXPECT_EQ(holding(), (std::vector<int32_t>{1, 4})) << c.what;
    EXPECT_TRUE(Covers(c.answer(grid), holding())) << c.what;
    // One gone leaves no building that holds someone out.
    c.letGo(*list[4], u"a");
    EXPECT_TRUE(Covers(c.answer(grid), holding())) << c.what;
    AppData::GetInstance().mapList_.clear();
  }
}

// What the walkers' updates find of the two grids in the town tick.
class PassServices : public RecordingMapServices {
 public:
  void UpdatePsnger(Psnger& walker) override {
    const Map& map = *walker.map_;
    walkersAnswer.push_back(map.Walkers().Answers(map.psnger_));
    buildingsAnswer.push_back(map.Buildings().Answers(map.buildingList_));
  }
  std::vector<bool> walkersAnswer, buildingsAnswer;
};

TEST_F(BuildingGridTest, TheTownTicksWalkersPassHasBothGridsAnsweringAndNoneAfter) {
  auto pass = std::make_shared<PassServices>();
  ScopedService<MapServices> scope{pass};
  auto map = StartMap(Layout(20, 20));
  map->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  map->FinalSetTopModelId(false);
  for (int32_t i = 0; i < 3; ++i) {
    auto w = WalkerAt(100 * i, 50 * i);
    w->map_ = map.get();
    map->psnger_.push_back(w);
  }
  map->Update();
  EXPECT_EQ(pass->walkersAnswer, std::vector<bool>(3, true));
  EXPECT_EQ(pass->buildingsAnswer, std::vector<bool>(3, true));
  EXPECT_FALSE(map->Walkers().Answers(map->psnger_));
  EXPECT_FALSE(map->Buildings().Answers(map->buildingList_));
}

// The houses the walkers' updates find for residents, in the tick's pass.
class HouseServices : public RecordingMapServices {
 public:
  void UpdatePsnger(Psnger& walker) override {
    (void)walker;
    if (!found.empty()) return;
    for (const char16_t* id : ids) found.push_back(Map::GetHouse(id));
  }
  std::vector<const char16_t*> ids;
  std::vector<std::shared_ptr<MapBuilding>> found;
};

TEST_F(BuildingGridTest, TheHouseOfAResidentInTheWalkersPassIsTheOneFoundOutsideIt) {
  auto pass = std::make_shared<HouseServices>();
  ScopedService<MapServices> scope{pass};
  auto map = StartMap(Layout(20, 20));
  for (int32_t x = 2; x < 14; x += 2)
    map->Build(POS(x, 3), 0, x % 4 == 0 ? ids::HOUSE : ids::SHOP, false, 0, 0, false, true);
  map->FinalSetTopModelId(false);
  auto& list = map->buildingList_;
  ASSERT_EQ(list.size(), 6u);
  const auto takeIn = [&](size_t at, const char16_t* id) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    list[at]->AddCitizen(c);
  };
  // "a" in a house; "b" listed by a shop before its house (the house is
  // found); "c" in two houses (the first of the list); "d" gone from its
  // house; "e" taken in only after the walkers' pass filed who lives where.
  takeIn(1, u"a");
  takeIn(0, u"b");
  takeIn(3, u"b");
  takeIn(5, u"c");
  takeIn(3, u"c");
  takeIn(1, u"d");
  list[1]->Leave(u"d");
  pass->ids = {u"a", u"b", u"c", u"d", u"e", u"nobody"};
  auto w = WalkerAt(100, 100);
  w->map_ = map.get();
  map->psnger_.push_back(w);
  map->Update();
  std::vector<std::shared_ptr<MapBuilding>> outside;
  for (const char16_t* id : pass->ids) outside.push_back(Map::GetHouse(id));
  EXPECT_EQ(outside, (std::vector<std::shared_ptr<MapBuilding>>{list[1], list[3], list[3], nullptr, nullptr, nullptr}));
  EXPECT_EQ(pass->found, outside);
  // Taken in between passes: the next pass looks again.
  takeIn(5, u"e");
  pass->found.clear();
  map->Update();
  ASSERT_EQ(pass->found.size(), pass->ids.size());
  EXPECT_EQ(pass->found[4], list[5]);
}

}  // namespace
}  // namespace ardel::game::testing
