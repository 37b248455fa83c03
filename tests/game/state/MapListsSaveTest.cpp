// The lists the map's save passes keep for the game: a new game's rebuild
// recipes, and the retired residents, treasures and recipes saved, loaded
// and saved again to the same bytes.
#include <gtest/gtest.h>

#include "game/map/Rebuilding.h"
#include "game/map/services/Citizen.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

class MapListsSaveTest : public GameRunFixture {};

TEST_F(MapListsSaveTest, RetiredResidentsTreasuresAndRecipesSurviveASaveAndALoad) {
  AppData& app = NewGameOnBundledMap();
  const int32_t recipes = Data::GetInstance().rebuildingData().Length();
  ASSERT_GT(recipes, 0);
  ASSERT_EQ(static_cast<int32_t>(app.rebuildingList_.size()), recipes);
  EXPECT_TRUE(app.retireCitizenList_.empty());
  EXPECT_TRUE(app.treasureList_.empty());
  auto retired = std::make_shared<Citizen>();
  retired->id_ = String(u"retired-1");
  retired->happiness_ = 42;
  app.retireCitizenList_.push_back(retired);
  app.rebuildingList_.front()->AddRebuildCount();
  auto treasure = std::make_shared<Treasure>();
  treasure->num_ = 3;
  app.treasureList_.push_back(treasure);
  app.SaveGame(false, true);
  const auto saved = StoredRecord(AppData::RSSYS_SAVE1);

  AppData& loaded = FreshState();
  loaded.LoadGame(0);
  ASSERT_EQ(loaded.retireCitizenList_.size(), 1u);
  EXPECT_EQ(loaded.retireCitizenList_[0]->id_.ToUtf8(), "retired-1");
  EXPECT_EQ(loaded.retireCitizenList_[0]->happiness_, 42);
  ASSERT_EQ(loaded.treasureList_.size(), 1u);
  EXPECT_EQ(loaded.treasureList_[0]->num_, 3);
  ASSERT_EQ(static_cast<int32_t>(loaded.rebuildingList_.size()), recipes);
  EXPECT_EQ(loaded.rebuildingList_.front()->rebuildCount_, 1);
  loaded.SaveGame(false, true);
  EXPECT_EQ(StoredRecord(AppData::RSSYS_SAVE1), saved);

  // A new game starts the lists afresh.
  AppData& fresh = NewGameOnBundledMap();
  EXPECT_TRUE(fresh.retireCitizenList_.empty());
  EXPECT_TRUE(fresh.treasureList_.empty());
  EXPECT_EQ(fresh.rebuildingList_.front()->rebuildCount_, 0);
}

}  // namespace
}  // namespace ardel::game::testing
