// The soft keys of a screen: captions by id (hidden while the buttons
// open), which pushed caption is recognised, and the third soft key drawn
// as a pad button with its touch area at the pad's scale.
#include <gtest/gtest.h>

#include "game/forms/surfaces/GamePad.h"
#include "game/forms/widgets/FormEditorGamePad.h"
#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using ardel::surface::GamePad;
using SOFT = SubFormEx::SOFT;

namespace {

// Fixture that puts the pad into a known state before a test: origin 0, 240 x 320, a scale ratio
// of 200 and an empty touch list. The base set-up runs first because the later calls use its
// graphics object, and the teardown empties the pad before the base is torn down.
class ScreenSoftKeyTest : public ScreenLifeTest {
 protected:
  std::shared_ptr<GamePad> pad = GamePad::GetInstance();
  void SetUp() override {
    ScreenLifeTest::SetUp();
    pad->SetLocation(0, 0);
    pad->SetSize(240, 320);
    // The ratio is a percentage. At 200 a pad unit covers two pixels, so the 240 pixel width
    // counts as 240 * 100 / 200 = 120 units.
    pad->SetScaleRatio(200);
    pad->ClearTouchComponent();
    pad->BeginTouchRegist(g);
  }
  void TearDown() override {
    pad->ClearTouchComponent();
    // Back to 100, because a ratio left on the pad would shift positions in whatever uses the pad
    // next.
    pad->SetScaleRatio(100);
    ScreenLifeTest::TearDown();
  }
};

TEST_F(ScreenSoftKeyTest, CaptionsWaitForTheButtonsWhenAsked) {
  auto s = Make();
  struct Case {
    int32_t loop;
    bool wait;
    SOFT left, right;
  } cases[] = {
      {7, true, SOFT::NONE, SOFT::NONE},
      {8, true, SOFT::KETTEI, SOFT::MODORU},
      {3, false, SOFT::KETTEI, SOFT::MODORU},
  };
  // Counts 7 and 8 sit on either side of the boundary. When waiting is asked for, 7 stores NONE
  // for both ids and 8 stores the requested captions; without waiting, a count of 3 is enough.
  for (const auto& c : cases) {
    s->loopCounterEx_ = c.loop;
    s->SetSoftLabel(SOFT::KETTEI, SOFT::MODORU, c.wait);
    EXPECT_EQ(s->softId1_, c.left) << c.loop;
    EXPECT_EQ(s->softId2_, c.right) << c.loop;
  }
}

// Both queries depend on the key pushed in the frame. In the third row the second key shows OK but
// the first is pushed, so even the question about SOFT2 answers false.
TEST_F(ScreenSoftKeyTest, APushedCaptionIsRecognisedOnlyOnItsKey) {
  auto s = Make();
  struct Case {
    std::array<const char16_t*, 3> shown;  // null: no caption on that key
    int32_t pulse;
    SOFT asked;
    bool push, left, right;
  } cases[] = {
      {{u"OK", nullptr, nullptr}, 0x200000, SOFT::OK, true, true, false},
      {{u"OK", nullptr, nullptr}, 0x200000, SOFT::KAKUNIN, false, false, false},
      {{nullptr, u"OK", nullptr}, 0x200000, SOFT::OK, false, false, false},  // pushed key shows nothing
      {{nullptr, u"戻る", nullptr}, 0x400000, SOFT::MODORU, true, false, true},
      {{nullptr, nullptr, u"戻る"}, 0x800000, SOFT::MODORU, true, false, false},
      {{u"", nullptr, nullptr}, 0x200000, SOFT::NONE, true, true, false},
      {{nullptr, nullptr, nullptr}, 0x200000, SOFT::NONE, false, false, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    // All three labels are rewritten for each row, so no caption of the previous row can match.
    for (size_t i = 0; i < 3; ++i) host->shownLabels[i] = c.shown[i] ? String(c.shown[i]) : String();
    host->pulseKeys = c.pulse;
    EXPECT_EQ(s->IsPushSoftLabel(c.asked), c.push) << n;
    EXPECT_EQ(s->IsExistSoftLabel(SubFormEx::KeyID::SOFT1, c.asked), c.left) << n;
    EXPECT_EQ(s->IsExistSoftLabel(SubFormEx::KeyID::SOFT2, c.asked), c.right) << n;
    // False even in the row where the third key shows 戻る and is pushed; there IsPushSoftLabel is
    // the query that recognises it.
    EXPECT_FALSE(s->IsExistSoftLabel(SubFormEx::KeyID::SOFT3, c.asked)) << n;
    ++n;
  }
}

TEST_F(ScreenSoftKeyTest, TheThirdSoftKeyIsAPadButtonAboveTheBottom) {
  struct Case {
    int32_t viewY;
    int32_t x, y;  // where the button is painted, in pad units
  } cases[] = {
      // 240 / 2 = 120 units wide: (120 - 73) / 2; 240 * 100 / 200 - 39.
      {0, 23, 81},
      // The game view 40 pixels down: (240 - 40) * 100 / 200 - 39.
      {40, 23, 61},
  };
  for (const auto& c : cases) {
    view->SetLocation(0, c.viewY);
    // Both rows draw into the same pad, so the areas of the first must go before the count of one
    // is checked.
    pad->ClearTouchComponent();
    auto s = Make();
    s->softId3_ = SOFT::KAKUNIN;
    s->Draw(g);
    ASSERT_EQ(pad->GetComponentLength(), 1) << c.viewY;
    const auto& b = pad->GetComponent(0);
    EXPECT_EQ(b->id, static_cast<int32_t>(RuDoviRediro::FormEditorGamePad::ID::SOFT3));
    EXPECT_EQ(b->value, SubFormEx::KEY_SOFT3);
    EXPECT_EQ(b->paintX, c.x) << c.viewY;
    EXPECT_EQ(b->paintY, c.y) << c.viewY;
    // The held picture (-5, -7, 81 x 47) with the margins 10, -7, 10, 10.
    EXPECT_EQ(b->x, c.x - 15) << c.viewY;
    // The picture's offset and the margin add up: 5 + 10 = 15 to the left and 7 + 10 = 17 upwards.
    EXPECT_EQ(b->y, c.y - 17) << c.viewY;
    EXPECT_EQ(b->width, 89);
    EXPECT_EQ(b->height, 74);
  }
}

// NONE and MAX both count as no caption. The last row has a real caption, and there the button is
// held back by another form being on top.
TEST_F(ScreenSoftKeyTest, NoThirdSoftKeyWithoutACaptionOrBelowTheTop) {
  struct Case {
    SOFT id;
    bool top;
  } cases[] = {{SOFT::NONE, true}, {SOFT::MAX, true}, {SOFT::KAKUNIN, false}};
  for (const auto& c : cases) {
    pad->ClearTouchComponent();
    auto s = Make();
    s->softId3_ = c.id;
    if (!c.top) host->top = form;
    s->Draw(g);
    EXPECT_EQ(pad->GetComponentLength(), 0) << static_cast<int32_t>(c.id) << " " << c.top;
  }
  // A screen starts without a third caption.
  EXPECT_EQ(Make()->softId3_, SOFT::MAX);
}

}  // namespace
