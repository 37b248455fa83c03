// The main menu's table: visibility, new marks, the unlock bits and what the
// entries open.
#include <gtest/gtest.h>

#include "framework/io/runtime/Config.h"
#include "game/state/Menu.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

// The tests check the static menu table against the unlock bits held in a fresh AppData.
// Menu::Init runs after the state is made, since the new marks belong to that state. Unlocking
// sets a bit, which makes an entry visible and new until DeleteNew, and Execute turns an entry
// into a screen request that the recorded services list.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    Menu::Init();
  }
  static int32_t VisibleCount() {
    int32_t n = 0;
    for (const auto& item : Menu::LIST()) n += Menu::IsView(item) ? 1 : 0;
    return n;
  }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

TEST_F(MenuTest, ANewGameShowsTheFourteenOpenEntriesAllSeen) {
  EXPECT_EQ(Menu::LIST().size(), 22u);
  // The other 8 of the 22 entries are hidden, one for each of the eight bits AllUnlock sets.
  EXPECT_EQ(VisibleCount(), 14);
  EXPECT_TRUE(Menu::GetNewList().empty());
  for (const auto& item : Menu::LIST()) {
    if (Menu::IsView(item)) {
      EXPECT_FALSE(Menu::IsNew(item.type_)) << item.type_;
    }
  }
}

TEST_F(MenuTest, UnlockingAFlagShowsItsEntryNewUntilSelected) {
  Menu::Unlock(Menu::FLAG::MISSION);
  EXPECT_EQ(VisibleCount(), 15);
  const auto news = Menu::GetNewList();
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0]->type_, Menu::TYPE::MISSION);
  Menu::DeleteNew(Menu::TYPE::MISSION);
  EXPECT_TRUE(Menu::GetNewList().empty());
  // Flags no entry carries show nothing.
  Menu::Unlock(Menu::FLAG::OWNER_LIST);
  // These two flags set their bits, yet the count stays at 15 because visibility goes by the
  // entries.
  Menu::Unlock(Menu::FLAG::DUMMY);
  EXPECT_EQ(VisibleCount(), 15);
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::OWNER_LIST));
}

TEST_F(MenuTest, AllUnlockNeverSetsTheFlagsWithoutAnEntry) {
  Menu::AllUnlock();
  const int32_t bits = app_->SaveI(AppData::SAVEI_MENU_UNLOCK_FLAG);
  EXPECT_EQ(bits & ((1 << 1) | (1 << 3) | (1 << 5)), 0);
  // The eight bits add up to 2005, which is the full eleven-bit 2047 less 42 for bits 1, 3 and 5.
  EXPECT_EQ(bits, (1 << 0) | (1 << 2) | (1 << 4) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 9) | (1 << 10));
  EXPECT_EQ(VisibleCount(), 22);
}

TEST_F(MenuTest, TheTownRankEntryOpensTheAchievementsOnceUnlocked) {
  Menu::Execute(Menu::TYPE::TOWN_RANK);
  // The same entry is executed before and after this value is set, so only the value can change
  // the screen it opens.
  app_->SetSaveI(AppData::SAVEI_UNLOCK_ACHIEVEMENT, 1);
  Menu::Execute(Menu::TYPE::TOWN_RANK);
  EXPECT_EQ(services_.screens->Names(), (std::vector<std::string>{"SubFormTownRankSub", "SubFormAchievementSub"}));
  EXPECT_EQ(services_.screens->requested[0].args, std::vector<int64_t>{1});
}

TEST_F(MenuTest, ThePortalOpensNoScreen) {
  // URL_SITE is global and outlives the test, so it is kept here and put back before the later
  // checks.
  const String kept = stage::Config::URL_SITE;
  stage::Config::URL_SITE = u"https://site.example.org/?from=gm25";
  EXPECT_EQ(Menu::Execute(Menu::TYPE::ARDELPLAZA), nullptr);
  stage::Config::URL_SITE = kept;
  EXPECT_TRUE(services_.screens->requested.empty());
  Menu::Execute(Menu::TYPE::HIGH_SCORE);
  // The high-score request sits at index 0, which also shows that the portal left none before it.
  EXPECT_EQ(services_.screens->requested.at(0).args, (std::vector<int64_t>{1, -1, -1}));
}

}  // namespace
}  // namespace ardel::game::testing
