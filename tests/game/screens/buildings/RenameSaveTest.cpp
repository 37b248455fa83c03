// A building renamed through the rename screen in a new game on the bundled
// data keeps its new name through the game's save and load.
#include <gtest/gtest.h>

#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/screens/buildings/SubFormChipModelRename.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

class RenameSaveTest : public GameRunFixture {};

TEST_F(RenameSaveTest, TheNewNameSurvivesASaveAndALoad) {
  AppData& app = NewGameOnBundledMap();
  ASSERT_FALSE(app.mapList_.empty());
  Map& map = *app.mapList_.front();
  std::shared_ptr<MapBuilding> renamed;
  for (const auto& b : map.buildingList_) {
    if (b && b->pos_ && b->IsBuilding()) {
      renamed = b;
      break;
    }
  }
  ASSERT_NE(renamed, nullptr) << "the bundled town has a facility";
  const POS at = *renamed->pos_;
  const String before = renamed->name_;
  std::vector<bool> reports;
  auto screen = SubForm::Create<SubFormChipModelRenameSub>(renamed, [&](bool c) { reports.push_back(c); });
  // The panel's answer carries its end mark, which shows the name untranslated.
  const String name = String(u"みどり食堂") + String(std::u16string(1, u'\b'));
  screen->OnNameEntered(name);
  screen->OnClick(SubFormChipModelRename::KEY_DECIDE);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(renamed->name_, name);
  EXPECT_NE(before, name);
  app.SaveGame(false, true);

  AppData& loaded = FreshState();
  loaded.LoadGame(0);
  ASSERT_FALSE(loaded.mapList_.empty());
  auto found = loaded.mapList_.front()->FindBuilding(at.X, at.Y);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name_, name);
}

}  // namespace
}  // namespace ardel::game::testing
