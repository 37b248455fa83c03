// The count picker on the bundled tables: its bounds and wrapping in both
// modes, the "MAX" mark, the hold repeat, the closing by mode (what is
// reported and when), the button of each mode with its enlarged touch
// area, the keys on the control, and the registry's maker answering the
// opener in numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/state/AppData.h"
#include "game/state/AppSounds.h"
#include "game/state/Item.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace count_picker_test {

using Mode = SubFormPurchaseItemSelectSub::Mode;
constexpr int32_t kDrink = 1;

// The pickers opened here all offer the same drink, and their reports collect in one list, so a
// test that opens several pickers has to clear that list itself before it compares.
class CountPickerTest : public GameScreenTest {
 protected:
  // The same object that sits in the app's item list, so the count held set here is also what a
  // picker made by item id shows.
  std::shared_ptr<Item> drink;
  // One entry for each call of the picker's callback. An empty list means nothing was reported,
  // while a single 0 means that a count of 0 was.
  std::vector<int32_t> reported;

  // The bundled tables must be loaded before the slots are read, since the items are built from
  // those records.
  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& d : Data::GetInstance().itemData().Slots()) {
      // A slot can be empty, and an Item cannot be built from it.
      if (!d) continue;
      auto item = std::make_shared<Item>();
      item->Init(d);
      if (d->id_ == kDrink) drink = item;
      app.itemList_.push_back(item);
    }
    ASSERT_NE(drink, nullptr);
    // Deliberately unlike the maximum of 4 in the registry test, so the number held and the number
    // selectable cannot be mistaken for each other there.
    drink->haveNum_ = 5;
    // Start with no makers, so a lookup finds just what a test registers itself. TearDown clears
    // again to leave nothing behind for the next test.
    ScreenRegistry::Clear();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // The maximum comes from the caller and need not match the number held. The callback writes to
  // the fixture, so a picker must not report after the fixture is gone.
  std::shared_ptr<SubFormPurchaseItemSelectSub> Picker(int32_t start, int32_t max, Mode mode) {
    return Open<SubFormPurchaseItemSelectSub>(drink, start, max, mode, [this](int32_t v) { reported.push_back(v); });
  }
  // One step of minus ('-') or plus ('+') each, released between.
  static std::vector<int32_t> Steps(SubFormPurchaseItemSelectSub& s, const std::string& steps) {
    std::vector<int32_t> out;
    for (char c : steps) {
      s.InputCount(c == '-', c == '+');
      // The release ends the hold. Without it "++" would be one hold, whose second frame does not
      // step, and the expected {2, 3} would not come out.
      s.InputCount(false, false);
      out.push_back(s.selectNum_);
    }
    return out;
  }
};

TEST_F(CountPickerTest, TheCountStepsAndWrapsWithinItsModesBoundsMarkingTheMaximum) {
  struct Case {
    const char* name;
    Mode mode;
    int32_t start, max;
    std::string steps;
    // The count after each character of steps, so "-+" from 0 with a maximum of 5 reads {5, 0}.
    std::vector<int32_t> shown;
    bool maxAfter;
  } cases[] = {
      {"selling: plus from 0", Mode::Purchase, 0, 5, "+", {1}, false},
      {"selling: minus from 0 wraps to the maximum", Mode::Purchase, 0, 5, "-", {5}, true},
      {"selling: plus past the maximum wraps to 0", Mode::Purchase, 0, 5, "-+", {5, 0}, false},
      {"using: minus from 1 wraps to the maximum", Mode::Use, 1, 3, "-", {3}, true},
      {"using: plus from the maximum wraps to 1, never 0", Mode::Use, 1, 3, "-+", {3, 1}, false},
      {"using: up to the maximum", Mode::Use, 1, 3, "++", {2, 3}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Picker(c.start, c.max, c.mode);
    // The lower bound follows the mode and not the starting count.
    EXPECT_EQ(s->minNum_, c.mode == Mode::Use ? 1 : 0);
    EXPECT_FALSE(s->isMax_) << "no MAX as it opens";
    EXPECT_EQ(Steps(*s, c.steps), c.shown);
    EXPECT_EQ(s->selectedNum_, c.shown.back()) << "the count reported follows the count shown";
    EXPECT_EQ(s->isMax_, c.maxAfter);
    // The flag is checked above; this frame is drawn so that the mark on screen can be checked as
    // well.
    Frame(*s);
    EXPECT_EQ(Has(Shown(*s), SubFormPurchaseItemSelect::MAX_UID), c.maxAfter) << "MAX drawn";
  }
}

// The mark is set by a change of the count and not by comparing it at opening: 5 of 5 opens
// unmarked, and going to 4 and back to 5 marks it.
TEST_F(CountPickerTest, OpeningOnTheMaximumShowsNoMaxUntilTheCountChanges) {
  auto s = Picker(5, 5, Mode::Purchase);
  Frame(*s);
  EXPECT_FALSE(s->isMax_);
  EXPECT_FALSE(Has(Shown(*s), SubFormPurchaseItemSelect::MAX_UID));
  EXPECT_EQ(Steps(*s, "-+"), (std::vector<int32_t>{4, 5}));
  EXPECT_TRUE(s->isMax_);
}

TEST_F(CountPickerTest, HoldingPlusStepsOnTheFirstFrameThenEveryOtherFrameFromTheTwelfth) {
  // A maximum of 99 keeps wrapping out of the way, so each change seen is a plain step.
  auto s = Picker(0, 99, Mode::Purchase);
  std::vector<int32_t> stepped;
  // No release between the calls, so the 16 frames are one hold. Steps on frames 1, 12, 14 and 16
  // bring the count from 0 to 4.
  for (int32_t frame = 1; frame <= 16; ++frame) {
    const int32_t before = s->selectNum_;
    s->InputCount(false, true);
    if (s->selectNum_ != before) stepped.push_back(frame);
  }
  EXPECT_EQ(stepped, (std::vector<int32_t>{1, 12, 14, 16}));
  EXPECT_EQ(s->selectNum_, 4);
  s->InputCount(false, false);
  s->InputCount(false, true);
  EXPECT_EQ(s->selectNum_, 5) << "a new hold steps at once";
}

TEST_F(CountPickerTest, ACountOutsideTheBoundsIsWrappedBackEveryFrame) {
  auto s = Picker(1, 3, Mode::Use);
  // Written directly, past the stepping. No key is held in the next call, so it is the bounds
  // check alone that moves the count.
  s->selectNum_ = 0;
  s->InputCount(false, false);
  EXPECT_EQ(s->selectNum_, 3);
  // Too high goes to the minimum, not to the nearest bound: 9 with bounds 1 to 3 becomes 1.
  s->selectNum_ = 9;
  s->InputCount(false, false);
  EXPECT_EQ(s->selectNum_, 1);
}

TEST_F(CountPickerTest, ClosingReportsByModeAtMostOnce) {
  using KeyID = SubFormEx::KeyID;
  struct Case {
    const char* name;
    Mode mode;
    KeyID key;
    std::vector<int32_t> reported;
    bool closes, cancelSound;
  } cases[] = {
      {"selling: 決定 (the soft key's button) reports the count", Mode::Purchase, KeyID::SOFT2, {2}, true, false},
      {"using: 決定 reports the count", Mode::Use, KeyID::_2, {2}, true, false},
      {"using: 戻る backs out with sound 7 and no report", Mode::Use, KeyID::SOFT2, {}, true, true},
      {"selling: the use button's key is passed on", Mode::Purchase, KeyID::_2, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and would still hold the previous case's report.
    reported.clear();
    auto s = Picker(c.mode == Mode::Use ? 1 : 0, 5, c.mode);
    // One step from 1 or two steps from 0, so both modes stand at 2 and the cases can share that
    // expected count.
    Steps(*s, c.mode == Mode::Use ? "+" : "++");
    EXPECT_FALSE(s->OnTouch(c.key)) << "never answers true";
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(Closing(*s), c.closes);
    EXPECT_EQ(sound->Count(AppData::SeCloseSubForm), c.cancelSound ? 1 : 0);
    // A key can arrive again after the picker has begun to close, and the callback must not run
    // twice.
    s->OnTouch(c.key);
    EXPECT_EQ(reported, c.reported) << "a second key reports nothing more";
  }
  // Selling reports 0 too.
  reported.clear();
  auto s = Picker(0, 5, Mode::Purchase);
  s->OnTouch(SubFormEx::KeyID::SOFT2);
  EXPECT_EQ(reported, std::vector<int32_t>{0});
}

TEST_F(CountPickerTest, EachModeShowsItsOwnButtonWhoseTouchAreaReachesBesideAndBelowIt) {
  using KeyID = SubFormEx::KeyID;
  for (Mode mode : {Mode::Purchase, Mode::Use}) {
    SCOPED_TRACE(mode == Mode::Use ? "using" : "selling");
    auto s = Picker(1, 5, mode);
    Frame(*s);
    const auto shown = Shown(*s);
    const int32_t button =
        mode == Mode::Use ? SubFormPurchaseItemSelect::USE_BUTTON_UID : SubFormPurchaseItemSelect::PURCHASE_BUTTON_UID;
    const int32_t other =
        mode == Mode::Use ? SubFormPurchaseItemSelect::PURCHASE_BUTTON_UID : SubFormPurchaseItemSelect::USE_BUTTON_UID;
    EXPECT_TRUE(Has(shown, button));
    EXPECT_FALSE(Has(shown, other));
    const auto& b = s->Elem(button);
    // A key area carries its key id combined with the VALUE_KEY flag, which is how the button's
    // area is told from the others.
    const int32_t value =
        surface::GameView::VALUE_KEY | static_cast<int32_t>(mode == Mode::Use ? KeyID::_2 : KeyID::SOFT2);
    // Without this flag the loop would pass when no area matched at all.
    bool found = false;
    for (const auto& a : KeyAreas()) {
      if (a->value != value) continue;
      found = true;
      // 45 on the left and a width of 94 + 90 leave 45 on the right of the 94 wide button too.
      EXPECT_EQ(a->x, b.x - 45);
      EXPECT_EQ(a->y, b.y);
      EXPECT_EQ(a->width, 94 + 90);
      // 68 below it, as far as the game view reaches.
      EXPECT_EQ(a->y + a->height, std::min(b.y + 24 + 68, surface::GameView::GetInstance()->GetGameHeight()));
    }
    EXPECT_TRUE(found) << "the button's area";
    // The pop-up's 188 x 159 background centred in the game view, the
    // control 118 x 30 at the bottom's centre, 36 up.
    const auto& bg = s->Elem(4);
    EXPECT_EQ(bg.x, (surface::GameView::GetInstance()->GetGameWidth() - 188) / 2);
    // Centred: (188 - 118) / 2 = 35.
    EXPECT_EQ(s->Elem(5).x, bg.x + 35);
    EXPECT_EQ(s->Elem(5).y, bg.y + 159 - 36 - 30);
  }
}

TEST_F(CountPickerTest, TheControlsAreasAndKeysStepTheCountAndSelectMovesTheFocusToTheButton) {
  auto s = Picker(1, 4, Mode::Use);
  // The touch areas are looked up among the view's components after a frame has been drawn.
  Frame(*s);
  int32_t minus = 0, plus = 0;
  for (const auto& c : view->Components()) {
    if (c->id != surface::GameView::ID_KEYPRESS) continue;
    if (c->value == surface::GameView::VALUE_MINUS) {
      ++minus;
      EXPECT_EQ(c->x, s->Elem(5).x);
      EXPECT_EQ(c->width, 50);
    }
    if (c->value == surface::GameView::VALUE_PLUS) {
      ++plus;
      // Two areas of 50 at the ends of the 118 wide control leave 18 between them, so plus begins
      // at 50 + 18 = 68.
      EXPECT_EQ(c->x, s->Elem(5).x + 68);
      EXPECT_EQ(c->width, 50);
    }
  }
  EXPECT_EQ(minus, 1);
  EXPECT_EQ(plus, 1);
  // The focus on the control: right held steps up, left held steps down.
  s->KeyFocus_().isVisible_ = true;
  s->KeyFocus_().ResetFocus(SubFormPurchaseItemSelect::CONTROL_UID, true, false, false);
  ASSERT_EQ(s->KeyFocus_().GetFocusUId(), SubFormPurchaseItemSelect::CONTROL_UID);
  host->heldKeys = surface::GameView::KEY_RIGHT;
  s->Update();
  EXPECT_EQ(s->selectNum_, 2);
  // An update with nothing held ends the hold, so left counts as a new press and steps at once,
  // from 2 back to 1.
  host->heldKeys = 0;
  s->Update();
  host->heldKeys = surface::GameView::KEY_LEFT;
  s->Update();
  EXPECT_EQ(s->selectNum_, 1);
  host->heldKeys = 0;
  Frame(*s);
  // Select on the control: the focus goes down to "決定".
  EXPECT_TRUE(s->OnClick(SubFormPurchaseItemSelect::CONTROL_KEY));
  Frame(*s);
  EXPECT_EQ(s->KeyFocus_().GetFocusUId(), SubFormPurchaseItemSelect::USE_BUTTON_UID);
}

TEST_F(CountPickerTest, TheRegistryMakesThePickerFromNumbersAndAnswersTheCount) {
  RegisterItemScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormPurchaseItemSelectSub"));
  ASSERT_TRUE(maker);
  std::vector<int64_t> answered;
  // The numbers are the item id, the starting count, the maximum and the mode, where 1 is using.
  // The request with three numbers further down shows that the mode may be left out and is then
  // selling.
  ScreenRequest r{String(u"SubFormPurchaseItemSelectSub"), {kDrink, 1, 4, 1}, String()};
  r.answer = [&](const std::vector<int64_t>& n, const String&) { answered = n; };
  auto s = std::dynamic_pointer_cast<SubFormPurchaseItemSelectSub>(maker(r));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->mode_, Mode::Use);
  EXPECT_EQ(s->selectMax_, 4);
  EXPECT_EQ(s->itemHaveNum_, 5);
  EXPECT_EQ(s->itemName_, drink->data_->name_);
  // From the starting 1 to 2, so the answer is the count chosen and not the one passed in.
  s->InputCount(false, true);
  s->OnTouch(SubFormEx::KeyID::_2);
  EXPECT_EQ(answered, std::vector<int64_t>{2});
  // Too few numbers: nothing is made; an unknown item shows no name.
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormPurchaseItemSelectSub"), {kDrink, 1}, String()}), nullptr);
  auto unknown = std::dynamic_pointer_cast<SubFormPurchaseItemSelectSub>(
      maker(ScreenRequest{String(u"SubFormPurchaseItemSelectSub"), {-7, 0, 3}, String()}));
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->mode_, Mode::Purchase);
  EXPECT_TRUE(unknown->itemName_.IsNullOrEmpty());
}

}  // namespace count_picker_test
