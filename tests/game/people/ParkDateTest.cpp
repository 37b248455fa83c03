// The park's daily date: two residents of the other gender living near a
// park are paired in its reserve queue only when each can get there from
// the door of its house, by road or, owning a flying vehicle, by sky.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/people/Resident.h"
#include "tests/game/people/RulesFixture.h"

namespace ardel::game::testing {
namespace {

class ParkDateTest : public RulesTest {
 protected:
  // Two one-cell houses at (1, 0) and (2, 0), a park at (7, 0), open grass
  // between them; with `wall`, a wall across the whole town at x = 4.
  void Town(bool wall) {
    AppData::GetInstance().mapList_.clear();
    PeopleLayout l(9, 3);
    l.Cell(1, 0, pids::GRASS, pids::HOUSE).Cell(2, 0, pids::GRASS, pids::HOUSE).Cell(7, 0, pids::GRASS, pids::SHOP);
    if (wall) {
      for (int32_t y = 0; y < 3; ++y) l.Cell(4, y, pids::WALL);
    }
    map_ = StartMap(l);
    park_ = map_->FindBuilding(7, 0);
    auto m = std::make_shared<ChipModelData>(*park_->modelData_);
    m->category_ = ChipModelData::CATEGORY::PARK;
    park_->modelData_ = m;
  }
  std::shared_ptr<Citizen> Lives(const char16_t* id, int32_t gender, int32_t houseX) {
    auto c = Person(id, gender);
    map_->FindBuilding(houseX, 0)->citizenList_.push_back(c);
    return c;
  }
  static void GiveHelicopter(Citizen& c) {
    auto held = std::make_shared<CitizenProduct>();
    held->data_ = Product(pids::HELI);
    held->haveNum_ = 1;
    c.productList_.push_back(held);
  }
  std::vector<String> Reserved() const {
    std::vector<String> ids;
    for (const auto& q : park_->reserveQueueList_) ids.push_back(q->citizenId_);
    return ids;
  }
  std::shared_ptr<MapBuilding> park_;
};

TEST_F(ParkDateTest, ADateNeedsAWayFromEachHouseDoorToThePark) {
  struct Case {
    const char* name;
    bool wall;
    bool heliMan, heliWoman;
    bool date;
  };
  // clang-format off
  const Case cases[] = {
      {"open grass to the park", false, false, false, true},
      {"a wall between the houses and the park", true, false, false, false},
      {"across the wall, one of them flies", true, true, false, false},
      {"across the wall, both fly", true, true, true, true},
  };
  // clang-format on
  // The park revitalization makes every park try a date each day.
  RunRevitalization(EnumData::TownRevitalizationGroup::Park, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Town(c.wall);
    auto man = Lives(u"taro", CitizenData::GENDER::MAN, 1);
    auto woman = Lives(u"hana", CitizenData::GENDER::WOMAN, 2);
    if (c.heliMan) GiveHelicopter(*man);
    if (c.heliWoman) GiveHelicopter(*woman);
    ASSERT_EQ(Resident::IsPossibleSky(*man), c.heliMan);
    ASSERT_TRUE(map_->HasWay(*park_));
    LibRandom::SetRandSeed(3);
    Map::ExecuteDailyEvent();
    if (c.date) {
      const auto ids = Reserved();
      ASSERT_EQ(ids.size(), 2u);
      EXPECT_NE(ids[0], ids[1]);
      for (const auto& id : ids) EXPECT_TRUE(id == man->id_ || id == woman->id_);
    } else {
      EXPECT_TRUE(park_->reserveQueueList_.empty());
    }
  }
}

}  // namespace
}  // namespace ardel::game::testing
