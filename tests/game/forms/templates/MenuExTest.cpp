// The game's main menu layout: its button tree and captions, its placement,
// that an outside touch leaves it open, the back sound and the status panel.
#include <gtest/gtest.h>

#include "game/forms/services/GameSoundServices.h"
#include "game/forms/templates/MenuEx.h"
#include "tests/game/forms/templates/MenuFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::MenuEx;
using B = RuDoviRediro::MENU_BUTTON_ID;
using K = SubFormEx::KeyID;

namespace {

// Menu under test with GetChildren made public, so a test can read the button tree without opening
// any column.
class GameMenu : public RecordingMenu<MenuEx> {
 public:
  using MenuEx::GetChildren;
};

class SoundLog : public GameSoundServices {
 public:
  std::vector<int32_t> played;
  void PlaySe(int32_t se, int32_t volumeScale, int32_t delay) override {
    (void)volumeScale, (void)delay;
    played.push_back(se);
  }
};

}  // namespace

TEST_F(MenuTest, GameMenuHasTheFiveColumnsOfTheLayout) {
  auto m = MakeMenu<GameMenu>();
  // Rows stand in the order of listMenuButtons_, because the loop compares by index. MAIN_4 comes
  // before MAIN_2, so the numbers in the ids do not give the order on screen.
  struct Column {
    B parent;
    std::vector<B> children;
  } columns[] = {
      {B::BUILD, {}},
      {B::MAIN_1, {B::TOWN_RANK, B::MISSION, B::REQUEST, B::ITEM_LIST}},
      {B::MAIN_4, {B::SHOP, B::STOCK_PRICE, B::MEDAL, B::TOURIST_INFO}},
      {B::MAIN_2,
       {B::TOWN_INFO, B::PRECITIZEN_BOOK, B::CITIZEN_LIST, B::RETIRE_LIST, B::BUILDING_LIST, B::REBUILDING_LIST,
        B::MATCHING_LIST}},
      {B::MAIN_3, {B::ARDELPLAZA, B::SETTINGS, B::MANUAL, B::HIGH_SCORE, B::TERMINATE_GAME}},
  };
  ASSERT_EQ(m->listMenuButtons_.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(m->listMenuButtons_[i]->ButtonId(), columns[i].parent);
    auto* children = m->GetChildren(columns[i].parent);
    // BUILD has no children, yet it must still answer an empty list and not null, or this check
    // ends the test at i = 0.
    ASSERT_TRUE(children);
    ASSERT_EQ(children->size(), columns[i].children.size());
    for (size_t j = 0; j < children->size(); ++j) {
      EXPECT_EQ((*children)[j]->ButtonId(), columns[i].children[j]);
      EXPECT_TRUE((*children)[j]->ListChildren.empty());
      // One pixel of line space belongs to REBUILDING_LIST alone; the other sub buttons keep 0.
      EXPECT_EQ((*children)[j]->text_.GetLineSpace(), columns[i].children[j] == B::REBUILDING_LIST ? 1 : 0);
    }
  }
  // Every caption carries the outline of colour (96, 115, 97).
  EXPECT_EQ(m->GetMenuButton(B::BUILD)->DispText, String(u"<bo=96, 115, 97, 255>建築</bo>"));
  EXPECT_EQ(m->GetMenuButton(B::TERMINATE_GAME)->DispText, String(u"<bo=96, 115, 97, 255>ゲーム終了</bo>"));
  EXPECT_EQ(m->ParentMenuBrightness(), 128);
}

TEST_F(MenuTest, GameMenuCentresItsFiveButtonsInPortrait) {
  // (481 - 5 x 80 / 2) / 2 = 140, moved up by 12.
  auto m = MakeMenu<GameMenu>();
  // The opening takes several frames, and the column position is read only after them.
  OpenMenu(*m);
  EXPECT_EQ(m->ColumnTop()[0], 128);
  // Landscape: the top alignment at 0.
  view->SetSize(481, 240);
  // The new view size reaches the layout with the next frame. Five buttons of 40 in a height of
  // 240 would centre at 20 and move up to 8, so the 0 shows that centring is not used here.
  Frame(*m);
  EXPECT_EQ(m->ColumnTop()[0], 0);
}

TEST_F(MenuTest, GameMenuOpensItsSubColumnTwoPixelsRight) {
  auto m = MakeMenu<GameMenu>();
  OpenMenu(*m);
  // DOWN moves from BUILD to MAIN_1 and RIGHT opens its column. The third frame has no key; it
  // gives the sub column a drawing, which registers the touch areas read below.
  Frame(*m, Mask(K::DOWN));
  Frame(*m, Mask(K::RIGHT));
  Frame(*m);
  auto parent = ButtonArea(B::MAIN_1);
  auto child = ButtonArea(B::TOWN_RANK);
  ASSERT_TRUE(parent);
  ASSERT_TRUE(child);
  // The 100 is the width of the button picture set by the fixture, and the 2 is the gap between
  // the columns.
  EXPECT_EQ(child->x, parent->x + 100 + 2);
}

TEST_F(MenuTest, OutsideTouchDoesNotCloseTheGameMenu) {
  auto m = MakeMenu<GameMenu>();
  OpenMenu(*m);
  // The press gets a frame with the pointer held and the release gets another, so the menu sees
  // both before the checks.
  pointer->held = true;
  view->TouchDown(surface::GameView::ID_KEYDOWN);
  Frame(*m);
  pointer->held = false;
  view->ProcessTouchDown();
  Frame(*m);
  EXPECT_FALSE(m->IsFinished());
  EXPECT_TRUE(m->chosen.empty());
}

TEST_F(MenuTest, GameMenuPlaysTheBackSound) {
  auto sounds = std::make_shared<SoundLog>();
  // Installed before the menu is made and used, so that its back sound ends up in this log.
  ScopedService<GameSoundServices> scope(sounds);
  auto m = MakeMenu<GameMenu>();
  m->PlaySe(K::BACK);
  m->PlaySe(K::SELECT);
  // One entry for two calls: BACK plays sound 7 and SELECT adds nothing to this log.
  EXPECT_EQ(sounds->played, std::vector<int32_t>{7});
}

TEST_F(MenuTest, StatusPanelComesFromTheInstalledMaker) {
  auto stand = MakeMenu<GameMenu>();
  ASSERT_TRUE(stand->subFormBg_);
  EXPECT_FALSE(stand->subFormBg_->isHideWhenNotTopForm_);
  auto panel = SubForm::Create<RecordingScreen>();
  // The maker is asked when a menu is made. It is static state, so it is cleared right after m
  // exists; m keeps the panel it was given, while the menu made last gets a different one.
  MenuEx::SetStatusPanelMaker([panel] { return panel; });
  auto m = MakeMenu<GameMenu>();
  MenuEx::SetStatusPanelMaker(nullptr);
  EXPECT_EQ(m->subFormBg_, panel);
  EXPECT_NE(MakeMenu<GameMenu>()->subFormBg_, panel);
}
