// The menu template: choosing by press and release, the remembered
// selection, key moves over visible buttons, column placement, the slide-in,
// outside touches, buttons by id and their saved states.
#include <gtest/gtest.h>

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/game/forms/templates/MenuFixture.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::MenuBase;
using RuDoviRediro::MenuButton;
using B = RuDoviRediro::MENU_BUTTON_ID;
using K = SubFormEx::KeyID;

namespace {

// First column BUILD, MAIN_1 (TOWN_RANK, MISSION, REQUEST), MAIN_4 (SHOP), MAIN_2.
class SmallMenu : public RecordingMenu<MenuBase> {
 public:
  SmallMenu() {
    auto add = [this](B id, std::vector<B> children) {
      auto b = std::make_shared<MenuButton>(this, id, u"x", nullptr);
      for (B c : children) b->ListChildren.push_back(std::make_shared<MenuButton>(this, c, u"y", nullptr));
      listMenuButtons_.push_back(b);
    };
    add(B::BUILD, {});
    add(B::MAIN_1, {B::TOWN_RANK, B::MISSION, B::REQUEST});
    add(B::MAIN_4, {B::SHOP});
    add(B::MAIN_2, {});
  }
  void SetSlideIn(int32_t frames) {
    MaxFrameFrameIn = frames;
    ResetOpeningState();
  }
  void SetSubColumnTop(int32_t y) { topY_ = y; }
};

}  // namespace

TEST_F(MenuTest, PressAndReleaseChoosesOnTheReleaseFrameOnly) {
  enum class Press { Release, SlideOff, Disabled };
  for (Press kind : {Press::Release, Press::SlideOff, Press::Disabled}) {
    auto m = MakeMenu<SmallMenu>();
    OpenMenu(*m);
    if (kind == Press::Disabled) m->SetEnable(B::BUILD, false);
    // The first button area registered under the button kind is BUILD's.
    pointer->held = true;
    view->TouchDown(surface::GameView::ID_KEYUP);
    Frame(*m);
    EXPECT_TRUE(m->chosen.empty());
    if (kind == Press::SlideOff) {
      view->ProcessTouchDown();  // the finger has left the button
      Frame(*m);
    }
    pointer->held = false;
    Frame(*m);
    if (kind == Press::Release) {
      EXPECT_EQ(m->chosen, std::vector<int32_t>{static_cast<int32_t>(B::BUILD)});
      EXPECT_EQ(m->sounds, std::vector<std::string>{"20"});
    } else {
      EXPECT_TRUE(m->chosen.empty()) << static_cast<int>(kind);
    }
    EXPECT_EQ(m->PressedButtonId(), B::NONE);
    view->ProcessTouchDown();
  }
}

TEST_F(MenuTest, SelectionIsRememberedFromMenuToMenuInTheFirstColumnOnly) {
  auto first = MakeMenu<SmallMenu>();
  OpenMenu(*first);
  EXPECT_EQ(MenuBase::selectingMenuButtonId_, (std::array<int32_t, 3>{0, -1, -1}));
  Frame(*first, Mask(K::DOWN));
  Frame(*first, Mask(K::RIGHT));  // opens MAIN_1's column on TOWN_RANK
  EXPECT_EQ(MenuBase::selectingMenuButtonId_, (std::array<int32_t, 3>{1, 0, -1}));
  auto second = MakeMenu<SmallMenu>();
  EXPECT_EQ(MenuBase::selectingMenuButtonId_, (std::array<int32_t, 3>{1, -1, -1}));
  EXPECT_FALSE(second->IsSelectedMenu()[0]);
}

TEST_F(MenuTest, UpAndDownWrapOverVisibleButtonsOnly) {
  struct Case {
    std::vector<B> hidden;
    int32_t start;
    K key;
    int32_t expected;
  } cases[] = {
      {{}, 0, K::UP, 3},
      {{}, 3, K::DOWN, 0},
      {{B::MAIN_2}, 0, K::UP, 2},
      {{B::BUILD}, 3, K::DOWN, 1},
      {{B::MAIN_1, B::MAIN_4}, 0, K::DOWN, 3},
      {{B::BUILD, B::MAIN_1}, 2, K::UP, 3},
  };
  for (const Case& c : cases) {
    auto m = MakeMenu<SmallMenu>();
    OpenMenu(*m);
    for (B h : c.hidden) m->SetVisible(h, false);
    MenuBase::selectingMenuButtonId_[0] = c.start;
    Frame(*m, Mask(c.key));
    EXPECT_EQ(MenuBase::selectingMenuButtonId_[0], c.expected) << c.start;
  }
}

TEST_F(MenuTest, MoveWithoutAnyVisibleButtonStops) {
  auto m = MakeMenu<SmallMenu>();
  OpenMenu(*m);
  for (B b : {B::BUILD, B::MAIN_1, B::MAIN_4, B::MAIN_2}) m->SetVisible(b, false);
  Frame(*m, Mask(K::DOWN));  // gives up instead of looping for ever
  EXPECT_FALSE(m->IsFinished());
}

TEST_F(MenuTest, SelectAndRightChooseOrOpen) {
  // RIGHT on a button without a column chooses it, without the sound hook.
  auto m = MakeMenu<SmallMenu>();
  OpenMenu(*m);
  Frame(*m, Mask(K::RIGHT));
  EXPECT_EQ(m->chosen, std::vector<int32_t>{static_cast<int32_t>(B::BUILD)});
  EXPECT_TRUE(m->sounds.empty());
  // SELECT on it chooses it after the sound hook.
  m->chosen.clear();
  Frame(*m, Mask(K::SELECT));
  EXPECT_EQ(m->chosen, std::vector<int32_t>{static_cast<int32_t>(B::BUILD)});
  EXPECT_EQ(m->sounds, std::vector<std::string>{"20"});
  // SELECT on a parent offers its id without the sound and opens its column.
  m->chosen.clear(), m->sounds.clear();
  MenuBase::selectingMenuButtonId_[0] = 1;
  Frame(*m, Mask(K::SELECT));
  EXPECT_EQ(m->chosen, std::vector<int32_t>{static_cast<int32_t>(B::MAIN_1)});
  EXPECT_TRUE(m->sounds.empty());
  EXPECT_EQ(MenuBase::selectingMenuButtonId_, (std::array<int32_t, 3>{1, 0, -1}));
  EXPECT_TRUE(m->IsSelectedMenu()[1 - 1]);
  // In the column, a chooser that answers true closes the menu.
  m->selectCloses = true;
  Frame(*m, Mask(K::DOWN));
  Frame(*m, Mask(K::RIGHT));
  EXPECT_EQ(m->chosen.back(), static_cast<int32_t>(B::MISSION));
  EXPECT_TRUE(m->IsFinished());
}

TEST_F(MenuTest, LeftLeavesTheColumnThenClosesTheMenu) {
  auto m = MakeMenu<SmallMenu>();
  OpenMenu(*m);
  MenuBase::selectingMenuButtonId_ = {1, 2, -1};
  Frame(*m, Mask(K::LEFT));
  EXPECT_EQ(MenuBase::selectingMenuButtonId_, (std::array<int32_t, 3>{1, -1, -1}));
  EXPECT_FALSE(m->IsFinished());
  Frame(*m, Mask(K::LEFT));
  EXPECT_TRUE(m->IsFinished());
}

TEST_F(MenuTest, MiddleAlignmentCentresOnHalfThePictureHeights) {
  // 8 buttons 40 high (pictures 80 high) in a view 481 high start 80 lower.
  class Eight : public RecordingMenu<MenuBase> {
   public:
    Eight() {
      for (int i = 1; i <= 8; ++i)
        listMenuButtons_.push_back(std::make_shared<MenuButton>(this, static_cast<B>(i), u"x", nullptr));
      verticalAlignment_ = VerticalAlignment::Middle;
      topY_ = 7;
    }
  };
  auto m = MakeMenu<Eight>();
  OpenMenu(*m);
  EXPECT_EQ(m->ColumnTop()[0], 7 + 80);
  auto area = ButtonArea(static_cast<B>(2));
  ASSERT_TRUE(area);
  EXPECT_EQ(area->y, 7 + 80 + 40);
}

TEST_F(MenuTest, DeepColumnMovesUpAboveTheBottomMargin) {
  // 7 buttons 30 high from y 400 in a view 500 high overflow by 145: up 150.
  class Deep : public RecordingMenu<MenuBase> {
   public:
    Deep() {
      auto b = std::make_shared<MenuButton>(this, B::MAIN_2, u"x", nullptr);
      for (int i = 13; i <= 19; ++i)
        b->ListChildren.push_back(std::make_shared<MenuButton>(this, static_cast<B>(i), u"y", nullptr));
      listMenuButtons_.push_back(b);
      topY_ = 400;
    }
  };
  view->SetSize(300, 500);
  auto m = MakeMenu<Deep>();
  OpenMenu(*m);
  Frame(*m, Mask(K::RIGHT));
  Frame(*m);
  EXPECT_EQ(m->ColumnTop()[1], 250);
  auto area = ButtonArea(B::TOWN_INFO);
  ASSERT_TRUE(area);
  EXPECT_EQ(area->y, 250);
}

TEST_F(MenuTest, SlideInUnrollsFromTheTopAndEndsInPlace) {
  auto m = MakeMenu<SmallMenu>();
  m->SetSlideIn(6);
  Step(*m);
  // Frame 0 of the slide: lower buttons start further left.
  auto* build = m->GetMenuButton(B::BUILD);
  auto* main2 = m->GetMenuButton(B::MAIN_2);
  EXPECT_EQ(build->PlusX, -100);
  EXPECT_EQ(main2->PlusX, -(100 + 3 * 25));
  for (int i = 0; i < 6; ++i) Step(*m);
  EXPECT_EQ(build->PlusX, 0);
  EXPECT_EQ(main2->PlusX, 0);
  EXPECT_EQ(m->OpeningState(), MenuBase::STATE_ID::STAY);

  auto still = MakeMenu<SmallMenu>();
  still->SetSlideIn(-1);
  EXPECT_EQ(still->OpeningState(), MenuBase::STATE_ID::STAY);
  Step(*still);
  EXPECT_EQ(still->GetMenuButton(B::MAIN_2)->PlusX, 0);
}

TEST_F(MenuTest, OutsideTouchClosesTheTemplateMenu) {
  auto m = MakeMenu<SmallMenu>();
  OpenMenu(*m);
  pointer->held = true;
  view->TouchDown(surface::GameView::ID_KEYDOWN);
  Frame(*m);
  EXPECT_TRUE(m->IsFinished());
  view->ProcessTouchDown();
}

TEST_F(MenuTest, UnknownIdsChangeNothing) {
  auto m = MakeMenu<SmallMenu>();
  m->SetVisible(B::TERMINATE_GAME, true);
  m->SetEnable(B::TERMINATE_GAME, true);
  m->SetNum(B::TERMINATE_GAME, 3);
  EXPECT_FALSE(m->IsVisible(B::TERMINATE_GAME));
  EXPECT_FALSE(m->IsEnable(B::TERMINATE_GAME));
  EXPECT_TRUE(m->IsVisible(B::MISSION));
  m->SetEnable(B::MISSION, false);
  EXPECT_FALSE(m->IsEnable(B::MISSION));
}

TEST_F(MenuTest, ButtonStatesRoundTripWithoutTheThirdColumn) {
  auto a = MakeMenu<SmallMenu>();
  a->SetVisible(B::MISSION, false);
  a->SetShowNew(B::SHOP, true);
  a->SetEnable(B::MAIN_2, false);
  a->SetNum(B::REQUEST, 12);
  java::io::ByteArrayOutputStream out;
  a->OnSerialize(out);
  // 8 buttons of 3 bools and an int each.
  EXPECT_EQ(out.Size(), 8 * 7);
  auto b = MakeMenu<SmallMenu>();
  java::io::ByteArrayInputStream in(out.ToByteArray());
  b->OnDeserialize(in);
  EXPECT_FALSE(b->IsVisible(B::MISSION));
  EXPECT_TRUE(b->GetMenuButton(B::SHOP)->IsShowNew);
  EXPECT_FALSE(b->IsEnable(B::MAIN_2));
  EXPECT_EQ(b->GetMenuButton(B::REQUEST)->Num, 12);
}

namespace {

// SmallMenu's first column from (0, 0): buttons 100 x 40, sub-buttons 100 x 30.
class MenuFingerTest : public TemplateScreenTest {
 protected:
  class FingerMenu : public SmallMenu {
   public:
    explicit FingerMenu(bool shown) { isVisibleFingerForIosOrAndroid_ = shown; }
  };
  std::vector<Piece> FingersAtRest(MenuBase& m) {
    FrameUntil(m, [&] { return m.finger().AnimCounter() == 0; });
    return Fingers(DrawPieces(m));
  }
};

}  // namespace

TEST_F(MenuFingerTest, TheFingerPointsBackAtTheDeepestSelectionOnlyWithItsSwitch) {
  EXPECT_TRUE(FingersAtRest(*OpenScreen<FingerMenu>(false)).empty());

  auto m = OpenScreen<FingerMenu>(true);
  struct Case {
    K key;
    Piece finger;  // mirrored on the buttons' right edge, centred on the upper half
  } cases[] = {
      {K::MAX, {104, 20 - 6, 16, 12, true, 1.0f}},         // BUILD
      {K::DOWN, {104, 40 + 20 - 6, 16, 12, true, 1.0f}},   // MAIN_1
      {K::RIGHT, {204, 40 + 15 - 6, 16, 12, true, 1.0f}},  // into its column: TOWN_RANK
      {K::DOWN, {204, 70 + 15 - 6, 16, 12, true, 1.0f}},   // MISSION
  };
  for (const Case& c : cases) {
    if (c.key != K::MAX) Frame(*m, Mask(c.key));
    EXPECT_EQ(FingersAtRest(*m), std::vector<Piece>{c.finger}) << static_cast<int>(c.key);
    EXPECT_FALSE(m->finger().IsVisible) << "hidden again until the next drawing places it";
  }
  // At its nearest the finger is 4 pixels closer.
  FrameUntil(*m, [&] { return m->finger().AnimCounter() == 15; });
  EXPECT_EQ(Fingers(DrawPieces(*m)), (std::vector<Piece>{{200, 70 + 15 - 6, 16, 12, true, 1.0f}}));
}
