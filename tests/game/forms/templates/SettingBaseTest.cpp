// The settings window: its geometry with the game's six items, pad moves
// and value changes, the held arrow's repeat, stored values, locks against
// every input, outside touches and the back sound.
#include <gtest/gtest.h>

#include <set>

#include "game/forms/services/GameSoundServices.h"
#include "game/forms/templates/SettingEx.h"
#include "tests/game/forms/templates/TemplateScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::SettingEx;
using I = RuDoviRediro::SETTING_ITEM_ID;
using K = SubFormEx::KeyID;

namespace {

// Records changes and sounds; the test says which touch areas are held.
class Settings : public SettingEx {
 public:
  std::vector<std::pair<int32_t, int32_t>> changes;
  std::vector<int32_t> sounds;
  // Touch values as the screen asks for them, without the 0x30000 part that Value adds.
  std::set<int32_t> held;
  void OnChangedValue(ITEM_ID id, int32_t value) override { changes.emplace_back(static_cast<int32_t>(id), value); }
  // The real method still runs after the recording; the back sound test relies on that to reach
  // the sound service.
  void PlaySe(KeyID k) override {
    sounds.push_back(static_cast<int32_t>(k));
    SettingEx::PlaySe(k);
  }
  int32_t Value(ITEM_ID id) { return Item(id)->SelectingValue; }

 protected:
  // Stands in for the real touch state, so a touch lasts from the moment a test fills the set
  // until it clears it.
  bool Held(int32_t value) const override { return held.count(value) != 0; }
};

class SettingTest : public TemplateScreenTest {
 protected:
  // The geometry and mouse tests work out their positions from this 240 x 320 view, so the size is
  // set before the screen opens.
  std::shared_ptr<Settings> Open() {
    view->SetSize(240, 320);
    return OpenScreen<Settings>();
  }
  // Part 0 is the caption, 1 and 2 are the two arrows or radio buttons. For SPEED, item 4, part 2
  // gives 0x30000 | 42, and masking with 0xFFFF leaves 42 for held.
  static int32_t Value(I id, int32_t k) { return 0x30000 | (static_cast<int32_t>(id) * 10 + k); }
};

}  // namespace

TEST_F(SettingTest, GameWindowGeometry) {
  auto s = Open();
  EXPECT_EQ(s->WindowHeight(), 220);
  EXPECT_FALSE(s->IsDispScrollBar());
  const auto items = s->ItemArea(), explain = s->ExplainArea();
  EXPECT_EQ((std::array<int32_t, 4>{items.x, items.y, items.width, items.height}),
            (std::array<int32_t, 4>{6, 28, 224, 158}));
  EXPECT_EQ((std::array<int32_t, 4>{explain.x, explain.y, explain.width, explain.height}),
            (std::array<int32_t, 4>{6, 186, 224, 32}));
  // The window is centred: (240 - 236) / 2, (320 - 220) / 2.
  const int32_t wx = 2, wy = 50;
  // Row centres inside the window, 26 apart. The first caption's top is 50 + 41 - 8 = 83 on the
  // view.
  const int32_t centres[] = {41, 67, 93, 119, 145, 171};
  for (int32_t i = 0; i < 6; ++i) {
    auto caption = view->GetComponent(surface::GameView::ID_KEYDOWN, Value(static_cast<I>(i), 0));
    ASSERT_TRUE(caption) << i;
    EXPECT_EQ(caption->y, wy + centres[i] - 8) << i;
  }
  // Radio cells 79 wide: buttons 78 x 20 from x 64, the next one 80 further.
  auto first = view->GetComponent(surface::GameView::ID_KEYDOWN, Value(I::ROTATION, 1));
  auto second = view->GetComponent(surface::GameView::ID_KEYDOWN, Value(I::ROTATION, 2));
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ((std::array<int32_t, 4>{first->x, first->y, first->width, first->height}),
            (std::array<int32_t, 4>{wx + 64, wy + 93 - 10, 78, 20}));
  EXPECT_EQ(second->x, first->x + 80);
}

// BGM is the first item and AUTOSAVE the last; SELECT moves on to the next item just as DOWN does.
TEST_F(SettingTest, PadMovesWrapOverTheSixItems) {
  auto s = Open();
  struct Case {
    I from;
    K key;
    I to;
  } cases[] = {{I::BGM, K::UP, I::AUTOSAVE},
               {I::AUTOSAVE, K::DOWN, I::BGM},
               {I::AUTOSAVE, K::SELECT, I::BGM},
               {I::SE, K::UP, I::BGM},
               {I::SE, K::DOWN, I::ROTATION}};
  for (const Case& c : cases) {
    s->ItemIdSelect = c.from;
    Frame(*s, Mask(c.key));
    EXPECT_EQ(s->ItemIdSelect, c.to) << static_cast<int>(c.from);
  }
}

TEST_F(SettingTest, RightAtTheTopChangesNothingAndReportsNothing) {
  auto s = Open();
  // SetValue adds to a number item, and the clamp at 5 makes this the top value.
  s->SetValue(I::BGM, 5);
  Frame(*s, Mask(K::RIGHT));
  EXPECT_EQ(s->Value(I::BGM), 5);
  EXPECT_TRUE(s->sounds.empty());
  EXPECT_TRUE(s->changes.empty());
  Frame(*s, Mask(K::LEFT));
  EXPECT_EQ(s->Value(I::BGM), 4);
  // A changed value sounds as SELECT even though LEFT was pressed.
  EXPECT_EQ(s->sounds, std::vector<int32_t>{static_cast<int32_t>(K::SELECT)});
  EXPECT_EQ(s->changes, (std::vector<std::pair<int32_t, int32_t>>{{0, 4}}));
}

TEST_F(SettingTest, HeldPlusArrowChangesOnTheFirstFrameThenFromTheTwelfth) {
  auto s = Open();
  s->held = {Value(I::SE, 2) & 0xFFFF};
  std::vector<int32_t> changedOn;
  s->Item(I::SE)->MaxValueNum = 100;
  for (int32_t frame = 1; frame <= 14; ++frame) {
    const int32_t before = s->Value(I::SE);
    Frame(*s);
    if (s->Value(I::SE) != before) changedOn.push_back(frame);
  }
  // The press acts at once, frames 2 to 11 are a pause, and from 12 on each frame adds one: four
  // changes, from 0 to 4.
  EXPECT_EQ(changedOn, (std::vector<int32_t>{1, 12, 13, 14}));
  EXPECT_EQ(s->ItemIdSelect, I::SE);
  // Letting go starts the count again.
  s->held.clear();
  // This frame lets the screen see the release before the other arrow goes down.
  Frame(*s);
  s->held = {Value(I::SE, 1) & 0xFFFF};
  Frame(*s);
  // 4 - 1: the minus arrow acts in its first frame, with no pause left over from the earlier hold.
  EXPECT_EQ(s->Value(I::SE), 3);
}

TEST_F(SettingTest, StoredValuesAreClampedAndAdded) {
  auto s = Open();
  s->SetValue(I::BGM, 9);
  EXPECT_EQ(s->Value(I::BGM), 5);
  s->SetValue(I::ROTATION, true);
  EXPECT_EQ(s->Value(I::ROTATION), 1);
  s->SetValue(I::ROTATION, true);
  EXPECT_EQ(s->Value(I::ROTATION), 1);
  s->SetValue(I::SE, 3);
  // 3 + 1 = 4 here; the -9 below then falls under the range and stops at 0.
  s->SetValue(I::SE, 1);
  EXPECT_EQ(s->Value(I::SE), 4);
  s->SetValue(I::SE, -9);
  EXPECT_EQ(s->Value(I::SE), 0);
  s->SetValue(I::MAX, 3);  // no such item: nothing happens
}

TEST_F(SettingTest, LockedItemsKeepTheirValueUnderEveryInput) {
  auto s = Open();
  s->SetValue(I::SE, 2);
  s->SetValue(I::SPEED, false);
  s->SetLock(I::SE, true);
  s->SetLock(I::SPEED, true);
  // Pad keys.
  for (I id : {I::SE, I::SPEED}) {
    s->ItemIdSelect = id;
    Frame(*s, Mask(K::RIGHT));
    Frame(*s, Mask(K::LEFT));
  }
  // The spin arrows and the radio buttons.
  for (int32_t v : {Value(I::SE, 1), Value(I::SE, 2), Value(I::SPEED, 2)}) {
    s->held = {v & 0xFFFF};
    Frame(*s);
    // A frame without a touch makes the next one a new press and not a longer hold.
    s->held.clear();
    Frame(*s);
  }
  EXPECT_EQ(s->Value(I::SE), 2);
  EXPECT_EQ(s->Value(I::SPEED), 0);
  EXPECT_TRUE(s->changes.empty());
  EXPECT_TRUE(s->sounds.empty());
  // Unlocked, the same touch changes it.
  s->SetLock(I::SPEED, false);
  s->held = {Value(I::SPEED, 2) & 0xFFFF};
  Frame(*s);
  EXPECT_EQ(s->Value(I::SPEED), 1);
  // Item 4 is SPEED; the locked attempts left no entry before this one.
  EXPECT_EQ(s->changes, (std::vector<std::pair<int32_t, int32_t>>{{4, 1}}));
}

TEST_F(SettingTest, OutsideTouchClosesButNotWhileTheWindowIsHeld) {
  auto s = Open();
  // With 8 held as well, 7 does not close the window; alone, in the next frame, it does.
  s->held = {7, 8};
  Frame(*s);
  EXPECT_FALSE(s->IsFinished());
  s->held = {7};
  Frame(*s);
  EXPECT_TRUE(s->IsFinished());
}

TEST_F(SettingTest, BackKeySoundIsSeven) {
  class SoundLog : public GameSoundServices {
   public:
    std::vector<int32_t> played;
    void PlaySe(int32_t se, int32_t, int32_t) override { played.push_back(se); }
  };
  auto log = std::make_shared<SoundLog>();
  // In place before the screen opens, so a sound played on opening would show up in the list too.
  ScopedService<GameSoundServices> scope(log);
  auto s = Open();
  s->PlaySe(K::BACK);
  s->PlaySe(K::LEFT);
  // A single entry proves two things: BACK arrives as 7, and LEFT plays nothing.
  EXPECT_EQ(log->played, std::vector<int32_t>{7});
}

// The caption box ends at x 67 and y 126, the last point inside. Selection follows the mouse onto
// a different item's caption, so leaving SE and coming back changes nothing until SPEED has been
// visited.
TEST_F(SettingTest, TheMouseSelectsTheItemWhoseCaptionItComesOver) {
  auto s = Open();
  // The window at (2, 50): SE's caption box from (14, 107), 54 x 20.
  struct Step {
    // The rows are one sequence on one screen: the selection and the mouse's last item carry over
    // from row to row.
    int32_t x, y;
    K key;  // pressed in the frame (MAX: none)
    I selected;
  } steps[] = {
      {14, 107, K::MAX, I::SE},
      {67, 126, K::UP, I::BGM},   // resting on it does not take the selection back
      {68, 126, K::MAX, I::BGM},  // just off the caption
      {67, 126, K::MAX, I::BGM},  // SE is still the mouse's item
      {14, 107 + 26 * 3, K::MAX, I::SPEED},
      {20, 110, K::MAX, I::SE},
  };
  for (const Step& st : steps) {
    PointAt(st.x, st.y);
    Frame(*s, st.key == K::MAX ? 0 : Mask(st.key));
    EXPECT_EQ(s->ItemIdSelect, st.selected) << st.x << "," << st.y;
  }
}
