// The save-slot template: leafing through pages, the slot focus, what each
// slot gives when chosen, the slot menu and its buttons, the date text, the
// held page arrow, and the frame, finger and mouse-over of the focus.
#include <gtest/gtest.h>

#include "game/forms/templates/SaveSlotBase.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

namespace save_slot_base_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::SaveSlotBase;
using K = SubFormEx::KeyID;
using R = SaveSlotBase::RESULT;

namespace {

// Save-slot screen that keeps each result with its page and lets the test decide, through
// closeOnSelect, whether a choice closes the screen.
class Slots : public SaveSlotBase {
 public:
  std::vector<std::pair<R, int32_t>> results;
  bool closeOnSelect = false;
  bool OnSelected(RESULT r, int32_t page) override {
    // The base still runs, for whatever it keeps about the choice, but its answer is dropped in
    // favour of closeOnSelect.
    SaveSlotBase::OnSelected(r, page);
    results.emplace_back(r, page);
    return closeOnSelect;
  }
  // Page 0: both slots used; 1: only the manual one; 2: both empty.
  void AddPages() {
    // The three numbers after each text are year, month and week. The date test reads 1, 2, 3 for
    // the auto slot and 3, 4, 2 for the manual one from this page.
    AddSaveData(u"auto", 1, 2, 3, 100, u"manual", 3, 4, 2, 5000, false);
    AddSaveData(String::Empty(), 0, 0, 0, 0, u"second", 2, 1, 1, 0, true);
    AddSaveData(String::Empty(), 0, 0, 0, 0, String::Empty(), 0, 0, 0, 0, false);
  }
  // Sets both switches before Init; MakeSlots adds the pages only after that.
  void Configure(bool showAuto, bool deleteButton) {
    IsShowAutoSlot = showAuto;
    IsDispDeleteButton = deleteButton;
    Init();
  }
  using SaveSlotBase::SetPage;
};

class SaveSlotTest : public TemplateScreenTest {
 protected:
  // These tests start without the finger and without a first focus (each
  // test starts again from the program's settings).
  void SetUp() override {
    TemplateScreenTest::SetUp();
    // Static switches, so a test that wants the finger turns it on before it makes its screen.
    SaveSlotBase::IsShowKeyFocusFinger = false;
    SaveSlotBase::IsShowKeyForcusAtFirst = false;
  }
  std::shared_ptr<Slots> MakeSlots(bool showAuto = true, bool deleteButton = true) {
    auto s = MakeScreen<Slots>();
    s->Configure(showAuto, deleteButton);
    s->AddPages();
    return s;
  }
};

}  // namespace

TEST_F(SaveSlotTest, ThreePagesWrapBothWays) {
  auto s = MakeSlots();
  // RIGHT from the last page, 2, goes to 0; LEFT then goes back over the edge to 2 and on to 1.
  s->SetPage(2);
  s->OnTouch(K::RIGHT);
  EXPECT_EQ(s->CurrentPage(), 0);
  s->OnTouch(K::LEFT);
  EXPECT_EQ(s->CurrentPage(), 2);
  s->OnTouch(K::LEFT);
  EXPECT_EQ(s->CurrentPage(), 1);
}

TEST_F(SaveSlotTest, FocusTogglesAndStaysOnManualWithoutTheAutoSlot) {
  auto both = MakeSlots(true);
  // Nothing has the focus at first, so the first DOWN lands on the auto slot and only the second
  // reaches the manual one.
  both->OnTouch(K::DOWN);
  EXPECT_EQ(both->FocusedSlot(), SaveSlotBase::SLOT_TYPE::AUTO);
  both->OnTouch(K::DOWN);
  EXPECT_EQ(both->FocusedSlot(), SaveSlotBase::SLOT_TYPE::MANUAL);

  auto manualOnly = MakeSlots(false);
  // Both slots of page 2 are empty, so SELECT on the manual slot gives a new game at once and
  // opens no menu.
  manualOnly->SetPage(2);
  for (K k : {K::UP, K::DOWN, K::UP}) {
    manualOnly->OnTouch(k);
    EXPECT_EQ(manualOnly->FocusedSlot(), SaveSlotBase::SLOT_TYPE::MANUAL);
  }
  manualOnly->OnTouch(K::SELECT);
  ASSERT_EQ(manualOnly->results.size(), 1u);
  EXPECT_EQ(manualOnly->results[0], std::make_pair(R::NEWGAME, 2));
}

TEST_F(SaveSlotTest, WhatChoosingEachSlotGives) {
  struct Case {
    int32_t page;
    K key;
    R result;  // NONE: no result
    SaveSlotBase::SAVE_SLOT_STATE state;
  } cases[] = {
      {2, SaveSlotBase::KEY_ID_SLOT_MANUAL, R::NEWGAME, SaveSlotBase::SAVE_SLOT_STATE::SELECT_SAVE_SLOT},
      {2, SaveSlotBase::KEY_ID_SLOT_AUTO, R::NONE, SaveSlotBase::SAVE_SLOT_STATE::SELECT_SAVE_SLOT},
      {1, SaveSlotBase::KEY_ID_SLOT_AUTO, R::NONE, SaveSlotBase::SAVE_SLOT_STATE::SELECT_SAVE_SLOT},
      {0, SaveSlotBase::KEY_ID_SLOT_AUTO, R::CONTINUE_AUTO, SaveSlotBase::SAVE_SLOT_STATE::SELECT_SAVE_SLOT},
      {0, SaveSlotBase::KEY_ID_SLOT_MANUAL, R::NONE, SaveSlotBase::SAVE_SLOT_STATE::SELECT_MENU},
  };
  for (const Case& c : cases) {
    auto s = MakeSlots();
    s->SetPage(c.page);
    s->OnTouch(c.key);
    if (c.result == R::NONE) {
      EXPECT_TRUE(s->results.empty()) << c.page;
    } else {
      ASSERT_EQ(s->results.size(), 1u) << c.page;
      EXPECT_EQ(s->results[0], std::make_pair(c.result, c.page));
    }
    EXPECT_EQ(s->SlotState(), c.state) << c.page;
  }
}

TEST_F(SaveSlotTest, MenuButtonsWithAndWithoutDelete) {
  struct Case {
    bool deleteButton;
    int32_t count;
    std::vector<K> moves;
    R result;
  } cases[] = {
      {true, 3, {K::DOWN, K::DOWN}, R::DELETE},    {true, 3, {K::UP}, R::DELETE},
      {false, 2, {K::DOWN}, R::NEWGAME_OVERWRITE}, {false, 2, {K::DOWN, K::DOWN}, R::CONTINUE_MANUAL},
      {false, 2, {K::UP}, R::NEWGAME_OVERWRITE},
  };
  for (const Case& c : cases) {
    auto s = MakeSlots(true, c.deleteButton);
    EXPECT_EQ(s->MenuButtonCount(), c.count);
    // The current page is 0, whose manual slot is used, so this opens the menu and the moves that
    // follow act on its buttons.
    s->OnTouch(SaveSlotBase::KEY_ID_SLOT_MANUAL);
    for (K k : c.moves) s->OnTouch(k);
    s->OnTouch(K::SELECT);
    ASSERT_EQ(s->results.size(), 1u);
    EXPECT_EQ(s->results[0].first, c.result) << c.deleteButton << " " << c.moves.size();
  }
}

TEST_F(SaveSlotTest, MenuClosesBackToTheSlotsAndAChoiceCanCloseTheScreen) {
  auto s = MakeSlots();
  s->OnTouch(SaveSlotBase::KEY_ID_SLOT_MANUAL);
  s->OnTouch(SaveSlotBase::KEY_ID_CLOSE);
  EXPECT_EQ(s->SlotState(), SaveSlotBase::SAVE_SLOT_STATE::SELECT_SAVE_SLOT);
  s->OnTouch(SaveSlotBase::KEY_ID_SLOT_MANUAL);
  // Back leaves the menu first, then closes the screen.
  EXPECT_FALSE(s->OnSelectBack());
  EXPECT_EQ(s->SlotState(), SaveSlotBase::SAVE_SLOT_STATE::SELECT_SAVE_SLOT);
  s->OnTouch(SaveSlotBase::KEY_ID_SLOT_MANUAL);
  // Set only now, so that just the choice on the next line can finish the screen.
  s->closeOnSelect = true;
  s->OnTouch(SaveSlotBase::KEY_ID_CONTINUE);
  EXPECT_EQ(s->ResultId(), R::CONTINUE_MANUAL);
  EXPECT_TRUE(s->IsFinished());
}

TEST_F(SaveSlotTest, DateTextFromItsParts) {
  auto s = MakeSlots();
  // The argument picks the slot: false for the manual one, true for the auto one.
  EXPECT_EQ(s->DateText(false), String(u"3年4月2週"));
  EXPECT_EQ(s->DateText(true), String(u"1年2月3週"));
}

TEST_F(SaveSlotTest, HeldArrowTurnsEverySecondFrameFromTheTenth) {
  auto s = MakeSlots();
  std::vector<int32_t> turnedAt;
  for (int32_t counter = 0; counter <= 15; ++counter) {
    // The counter is set by hand, so each pass stands for one frame of holding. Nothing turns
    // below 10, and from there 11, 13 and 15 are left out. With three pages each turn changes the
    // page number, so comparing it before and after finds every turn.
    s->PressCounter = counter;
    const int32_t before = s->CurrentPage();
    s->OnPress(K::RIGHT);
    if (s->CurrentPage() != before) turnedAt.push_back(counter);
  }
  EXPECT_EQ(turnedAt, (std::vector<int32_t>{10, 12, 14}));
}

TEST_F(SaveSlotTest, NoPagesChoosesNothing) {
  // Neither Configure nor AddPages is called, so the keys below meet a screen with no page at all.
  auto s = MakeScreen<Slots>();
  s->OnTouch(K::RIGHT);
  s->OnTouch(SaveSlotBase::KEY_ID_SLOT_MANUAL);
  s->OnTouch(K::SELECT);
  EXPECT_TRUE(s->results.empty());
  EXPECT_EQ(s->CurrentPage(), 0);
}

TEST_F(SaveSlotTest, DrawingRegistersSlotsThenTheMenuCloser) {
  auto s = MakeSlots();
  Open(*s);
  BeginFrame();
  s->Draw(g);
  // The areas are registered under the key with 0x10000 set, so the lookup has to build the same
  // id.
  const int32_t manual = 0x10000 | static_cast<int32_t>(SaveSlotBase::KEY_ID_SLOT_MANUAL);
  const int32_t close = 0x10000 | static_cast<int32_t>(SaveSlotBase::KEY_ID_CLOSE);
  EXPECT_TRUE(view->GetComponent(surface::GameView::ID_KEYCLICK, manual));
  EXPECT_FALSE(view->GetComponent(surface::GameView::ID_KEYCLICK, close));
  // Opening the menu swaps the areas: the slot under it can no longer be clicked, and the closer
  // can.
  s->OnTouch(SaveSlotBase::KEY_ID_SLOT_MANUAL);
  BeginFrame();
  s->Draw(g);
  EXPECT_FALSE(view->GetComponent(surface::GameView::ID_KEYCLICK, manual));
  EXPECT_TRUE(view->GetComponent(surface::GameView::ID_KEYCLICK, close));
}

// The 224 x 164 window centred in the 240 x 481 view sits at (8, 158): the
// slots 200 x 50 at (20, 200) and (20, 251), the menu buttons 75 x 22 from
// (141, 282) down.
TEST_F(SaveSlotTest, FrameAndFingerFollowTheFocusedSlotThenTheMenuButton) {
  SaveSlotBase::IsShowKeyFocusFinger = true;
  auto s = MakeSlots();
  Open(*s);
  // The frame at its smallest, the finger at rest.
  auto frameBox = [&] {
    // The frame and the finger are animated, so each helper steps to a known counter before it
    // reads the drawing. Otherwise the boxes would depend on how many frames had passed.
    FrameUntil(*s, [&] { return s->FocusFrame().Counter() == 15; });
    return FrameBox(DrawPieces(*s));
  };
  auto fingers = [&] {
    FrameUntil(*s, [&] { return s->FocusFinger().AnimCounter() == 0; });
    return Fingers(DrawPieces(*s));
  };
  // No focus yet: neither is drawn.
  Frame(*s);
  auto none = DrawPieces(*s);
  EXPECT_EQ(FrameBox(none), (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(Fingers(none).empty());
  struct Case {
    K key;
    std::array<int32_t, 4> frame;
    Piece finger;
  } cases[] = {
      {K::DOWN, {18, 198, 204, 54}, {0, 219, 16, 12, false, 1.0f}},
      {K::DOWN, {18, 249, 204, 54}, {0, 270, 16, 12, false, 1.0f}},
      {SaveSlotBase::KEY_ID_SLOT_MANUAL, {139, 280, 79, 26}, {121, 287, 16, 12, false, 1.0f}},
      {K::DOWN, {139, 302, 79, 26}, {121, 309, 16, 12, false, 1.0f}},
  };
  // The rows run on one screen and build on each other: the third opens the menu, so the DOWN in
  // the fourth moves between buttons and not slots.
  for (const Case& c : cases) {
    s->OnTouch(c.key);
    EXPECT_EQ(frameBox(), c.frame) << static_cast<int>(c.key);
    EXPECT_EQ(fingers(), std::vector<Piece>{c.finger}) << static_cast<int>(c.key);
  }
  // Each can be switched off.
  s->IsShowKeyFocusFrame = false;
  SaveSlotBase::IsShowKeyFocusFinger = false;
  EXPECT_EQ(frameBox(), (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(fingers().empty());
}

TEST_F(SaveSlotTest, TheMouseFocusesTheSlotOrMenuButtonItComesOver) {
  auto s = MakeSlots();
  Open(*s);
  // Inside the lower slot, which covers y 251 to 301.
  PointAt(30, 260);
  Frame(*s);
  EXPECT_EQ(s->FocusedSlot(), SaveSlotBase::SLOT_TYPE::MANUAL);
  s->OnTouch(K::DOWN);  // resting on it does not take the focus back
  Frame(*s);
  EXPECT_EQ(s->FocusedSlot(), SaveSlotBase::SLOT_TYPE::AUTO);
  // The screen base's switch turns it off.
  SubFormEx::IsForceDisableMouseOver = true;
  // Goes over the upper slot first, so that reaching 260 is a new arrival on the manual slot.
  // Without the switch the focus would move there.
  PointAt(30, 210);
  Frame(*s);
  PointAt(30, 260);
  Frame(*s);
  EXPECT_EQ(s->FocusedSlot(), SaveSlotBase::SLOT_TYPE::AUTO);
  // Static, so it has to be put back for the menu check below and for later tests.
  SubFormEx::IsForceDisableMouseOver = false;
  // The open menu follows it too.
  s->OnTouch(SaveSlotBase::KEY_ID_SLOT_MANUAL);
  // The buttons are 22 high from y 282, so they start at 282, 304 and 326: 310 falls on index 1
  // and 335 on index 2.
  PointAt(150, 310);
  Frame(*s);
  EXPECT_EQ(s->FocusedMenuButton(), 1);
  PointAt(150, 335);
  Frame(*s);
  EXPECT_EQ(s->FocusedMenuButton(), 2);
}

}  // namespace save_slot_base_test
