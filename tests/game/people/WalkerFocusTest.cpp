// What the town highlights while following a resident: the buildings within
// its reach that it can get to, and the cells of that reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/people/Resident.h"
#include "game/people/WalkerFocus.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

// A road along y = 2 cut by a wall across the map at x = 7; the house at (1, 1), shops at
// (3, 1) near it, (6, 1) further along and (9, 1) behind the wall.
class WalkerFocusTest : public PeopleTest {
 public:
  void SetUp() override {
    PeopleTest::SetUp();
    PeopleLayout l(12, 4);
    for (int32_t x = 0; x < 12; ++x) l.Cell(x, 2, pids::ROAD);
    for (int32_t y = 0; y < 4; ++y) l.Cell(7, y, pids::WALL);
    l.Cell(1, 1, pids::GRASS, pids::HOUSE);
    for (int32_t x : {3, 6, 9}) l.Cell(x, 1, pids::GRASS, pids::SHOP);
    map_ = StartMap(l);
    house_ = map_->FindBuilding(1, 1);
    citizen_ = std::make_shared<Citizen>();
    Resident::Init(*citizen_, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, String(u"r1"),
                   String(), nullptr, Array<String>(0));
    house_->citizenList_.push_back(citizen_);
    walker_ = Place(*map_, 1, 2, CitizenData::TYPE::CITIZEN);
    walker_->citizen_ = citizen_;
    walker_->myHouse_ = house_;
  }
  void Reach(int32_t cells) {
    auto level = std::make_shared<CitizenLevelData>(*citizen_->levelData_);
    level->disatance_ = cells;
    citizen_->levelData_ = level;
  }
  void Hold(int32_t productId) {
    auto held = std::make_shared<CitizenProduct>();
    held->data_ = Product(productId);
    held->haveNum_ = 1;
    citizen_->productList_.push_back(held);
  }
  // The x of the shops listed, in order.
  std::vector<int32_t> Shops() const {
    std::vector<int32_t> xs;
    for (const auto& b : WalkerFocus::GetPossibleVisitBuildingList(*walker_)) {
      if (b->modelData_->id_ == pids::SHOP) xs.push_back(b->pos_->X);
    }
    return xs;
  }
  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> house_;
  std::shared_ptr<Citizen> citizen_;
  std::shared_ptr<Psnger> walker_;
};

TEST_F(WalkerFocusTest, TheDestinationsAreTheReachableBuildingsWithinTheResidentsReach) {
  struct Case {
    const char* name;
    std::function<void(WalkerFocusTest&)> arrange;
    std::vector<int32_t> shops;
    int32_t cells;  // -1: no cell list
  };
  // clang-format off
  const std::vector<Case> cases = {
      // 3 cells around the one-cell house: x 0..4, y 0..3.
      {"on foot, three cells", [](WalkerFocusTest& t) { t.Reach(3); }, {3}, 20},
      {"on foot, five cells", [](WalkerFocusTest& t) { t.Reach(5); }, {3, 6}, 28},
      {"a vehicle that goes anywhere, by road", [](WalkerFocusTest& t) { t.Hold(pids::ANYWHERE); }, {3, 6}, -1},
      {"anywhere and by sky", [](WalkerFocusTest& t) {
         t.Hold(pids::ANYWHERE);
         t.Hold(pids::HELI);
       }, {3, 6, 9}, -1},
      {"a visitor", [](WalkerFocusTest& t) { t.walker_->type_ = CitizenData::TYPE::TOURIST; }, {}, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange(*this);
    EXPECT_EQ(Shops(), c.shops);
    const auto cells = WalkerFocus::GetFocusChipList(*walker_);
    ASSERT_EQ(cells != nullptr, c.cells != -1);
    if (cells) {
      EXPECT_EQ(static_cast<int32_t>(cells->size()), c.cells);
      EXPECT_TRUE(std::any_of(cells->begin(), cells->end(), [](const POS& p) { return p.Equals(1, 1); }));
    }
    TearDown();
  }
}

}  // namespace
}  // namespace ardel::game::testing
