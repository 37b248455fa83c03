// The new-game setup's pickers: a held half steps at once, then on the 12th
// update held and every second one after; both ways wrap; a repaint without
// an update steps nothing; releasing and touching again steps at once.
#include <gtest/gtest.h>

#include <vector>

#include "game/main/SubFormGameStart.h"
#include "tests/game/screens/ScreenTestFixture.h"

namespace sub_form_game_start_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

TEST(ValuePickerTest, HoldingStepsOnTheFirstThenEveryOtherUpdateFromTheTwelfth) {
  ValuePicker p;
  std::vector<int32_t> steps;
  for (int32_t update = 1; update <= 16; ++update)
    if (p.Input(1, 99)) steps.push_back(update);
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 12, 14, 16}));
  EXPECT_EQ(p.value, 4);
  EXPECT_FALSE(p.Input(0, 99));
  EXPECT_TRUE(p.Input(1, 99)) << "released and touched again: at once";
}

TEST(ValuePickerTest, StepsWrapBothWaysAndOutsideValuesComeBack) {
  ValuePicker p;
  p.Input(-1, 3);
  EXPECT_EQ(p.value, 2) << "left of the first: the last";
  p.Input(0, 3);
  p.Input(1, 3);
  EXPECT_EQ(p.value, 0) << "right of the last: the first";
  EXPECT_EQ(ValuePicker::Wrap(-4, 3), 2);
  EXPECT_EQ(ValuePicker::Wrap(7, 3), 0);
}

class PickerScreen : public SubFormGameStart {
 public:
  PickerScreen() {
    preCitizenGenderList_ = Array<String>{String(u"男 1/3"), String(u"女 2/3"), String(u"男 3/3")};
    personalityNameList_ = Array<String>{String(u"a"), String(u"b")};
  }
  void OnChangedValue44(int32_t value, const String& name) override { changes.emplace_back(value, name); }
  std::vector<std::pair<int32_t, String>> changes;
};

class GameStartScreenTest : public GameScreenTest {};

TEST_F(GameStartScreenTest, HoldingThePickersRightHalfForSixteenUpdatesStepsFourTimes) {
  auto s = Open<PickerScreen>();
  s->GotoTimeLineFrame(SubFormGameStart::p2, false);
  Frame(*s);
  const stage::surface::TouchComponent* right = nullptr;
  for (const auto& a : KeyAreas())
    if (a->value == SubFormGameStart::PICKER44_RIGHT) right = a.get();
  ASSERT_NE(right, nullptr) << "the right half registers touch value 3";
  EXPECT_EQ(right->width, 110);
  PutFinger(static_cast<float>(right->x + 20), static_cast<float>(right->y + 10));
  for (int i = 0; i < 16; ++i) {
    Frame(*s);
    if (i == 3) {
      BeginFrame();
      s->Draw(g);  // a repaint without an update
    }
  }
  LiftFinger();
  ASSERT_EQ(s->changes.size(), 4u);
  // 1, then 2, 0 (wrapped), 1.
  EXPECT_EQ(s->changes[0].first, 1);
  EXPECT_EQ(s->changes[0].second, String(u"女 2/3"));
  EXPECT_EQ(s->changes[2].first, 0);
  EXPECT_EQ(s->value44_, 1);
}

}  // namespace

}  // namespace sub_form_game_start_test
