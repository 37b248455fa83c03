// The shop's line-up at the day's turn of a whole game on the bundled data:
// the turn draws a new line-up (new entries, shown as new again), and two
// games from the same seed draw the same line-up, byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/data/LibRandom.h"
#include "game/map/MapTownServices.h"
#include "game/map/services/MapServices.h"
#include "game/state/Shop.h"
#include "game/state/TownDriver.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

// A day of the clock is well within this many passes.
constexpr int32_t kPassesMax = 8 * 200 * 4;

class ShopDayTurnTest : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    InstallMapSavePasses();
    MapTownServices::Install();
  }
  struct Turn {
    bool turned = false;
    bool newRecords = true;
    std::vector<uint8_t> bytes;  // the line-up after the turn
  };
  // A new game from `seed`, played to its first day's turn.
  Turn PlayToTheTurn(int32_t seed) {
    LibRandom::SetRandSeed(seed);
    AppData& app = NewGameOnBundledMap();
    // Yesterday's line-up, seen by the player and kept here.
    std::vector<std::shared_ptr<Shop>> yesterday = app.shopList_;
    for (const auto& s : yesterday) s->isNew_ = false;
    std::set<const Shop*> old;
    for (const auto& s : yesterday) old.insert(s.get());
    TownDriver driver;
    Turn t;
    for (int32_t i = 0; i < kPassesMax && !t.turned; ++i) {
      driver.Pass(true);
      driver.Frame();
      for (const auto& s : app.shopList_) t.turned = t.turned || (s && s->isNew_);
    }
    for (const auto& s : app.shopList_) {
      t.newRecords = t.newRecords && old.count(s.get()) == 0;
      const auto b = Write(*s);
      t.bytes.insert(t.bytes.end(), b.begin(), b.end());
    }
    return t;
  }
};

TEST_F(ShopDayTurnTest, TheDaysTurnDrawsTheLineUpFromTheSeededGeneratorTheSameInTwoRuns) {
  const Turn first = PlayToTheTurn(11);
  ASSERT_TRUE(first.turned) << "the day turned and drew a new line-up";
  EXPECT_FALSE(first.bytes.empty()) << "the bundled shop offers goods";
  EXPECT_TRUE(first.newRecords) << "the new line-up is made of new entries";
  const Turn second = PlayToTheTurn(11);
  ASSERT_TRUE(second.turned);
  EXPECT_EQ(second.bytes, first.bytes) << "the same seed, the same line-up";
}

}  // namespace
}  // namespace ardel::game::testing
