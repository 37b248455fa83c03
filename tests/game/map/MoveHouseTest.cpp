// Moving a house: its first walker keeps the house as its home with its
// balloon cleared; only one standing idle on the old base cell is hidden
// (its goal dropped with it); one elsewhere or with steps queued keeps its
// goal and stays in view.
#include <gtest/gtest.h>

#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace {

TEST(MoveHouseTest, TheHousesWalkerIsHiddenOnlyWhenItStandsIdleOnTheOldBaseCell) {
  struct Case {
    const char* what;
    POS at;
    bool stepsQueued;
    bool hidden;
  } cases[] = {
      {"idle on the old base cell", POS(3, 3), false, true},
      {"idle elsewhere", POS(0, 0), false, false},
      {"on the old base cell with steps queued", POS(3, 3), true, false},
  };
  ScopedService<MapServices> services{std::make_shared<MapServices>()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadTypes();
    auto map = StartMap(Layout(10, 10));
    map->Build(POS(3, 3), 2, ids::HOUSE, false, 0, 0, false, true);
    auto house = map->FindBuilding(3, 3);
    ASSERT_TRUE(house);
    auto walker = std::make_shared<Psnger>();
    walker->myHouse_ = house;
    walker->crntPos_ = std::make_shared<POS>(c.at);
    walker->goal_ = std::make_shared<PsngerGoal>();
    walker->goal_->pos_ = std::make_shared<POS>(1, 1);
    walker->SetFukidashi(String(u"やあ"), Creature::FUKI_BLUE);
    if (c.stepsQueued) walker->script_.push_back(std::make_shared<PsngerScript>());
    map->psnger_.push_back(walker);
    const POS oldPos(3, 3);
    map->SetTopModelId(Map::MODE::REPLACE, POS(7, 7), 2, ids::HOUSE, false, 0, 0, &oldPos);
    EXPECT_EQ(walker->GetMyHouse(), house) << "the house stays its home";
    ASSERT_TRUE(house->pos_);
    EXPECT_TRUE(house->pos_->Equals(POS(7, 7)));
    EXPECT_TRUE(walker->fuki_.IsNull() || walker->fuki_.Length() == 0) << "the balloon is cleared";
    EXPECT_EQ(!walker->view_, c.hidden);
    EXPECT_EQ(walker->goal_ == nullptr, c.hidden) << "only a hidden walker drops its goal";
  }
}

}  // namespace
}  // namespace ardel::game::testing
