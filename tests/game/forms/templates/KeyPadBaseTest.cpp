// The on-screen key pad: the held button's repeat (10th frame, then every
// 2nd), where the pad goes in landscape and portrait, and no pad (nor touch
// area) when the side space is too small.
#include "game/forms/templates/KeyPadBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/seb/Seb.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/game/forms/ScreenFixture.h"

namespace ardel::RuDoviRediro {
namespace {

// Buttons 30 x 20 on every frame; the held keys chosen by the test.
class TestPad : public KeyPadBase {
 public:
  std::set<Key::ID> held;
  std::shared_ptr<stage::ui::Seb> seb;
  TestPad() {
    std::vector<stage::ui::testing::Key> keys;
    for (int32_t f = 0; f < 12; ++f) keys.push_back({.frame = f, .tex = stage::ui::Seb::TEXID_FRECT, .w = 30, .h = 20});
    seb = std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(12, {keys, keys}));
  }

 protected:
  bool IsTouched(Key::ID key) const override { return held.count(key) != 0; }
  std::shared_ptr<stage::ui::Seb> ButtonSeb() const override { return seb; }
};

class KeyPadBaseTest : public game::testing::ScreenTest {
 protected:
  std::shared_ptr<stage::ui::backend::RecordingBackend> recording =
      std::make_shared<stage::ui::backend::RecordingBackend>(64, 64);
  void SetUp() override {
    ScreenTest::SetUp();
    stage::ui::backend::RenderBackend::Install(recording);
  }
  void TearDown() override {
    stage::ui::backend::RenderBackend::Install(nullptr);
    ScreenTest::TearDown();
  }
  // The touch areas of one draw on a game view of that size.
  std::vector<std::array<int32_t, 5>> Areas(TestPad& pad, int32_t w, int32_t h) {
    view->SetSize(w, h);
    BeginFrame();
    pad.Draw(g, 0, 0);
    std::vector<std::array<int32_t, 5>> out;
    for (const auto& c : view->Components()) out.push_back({c->x, c->y, c->width, c->height, c->value});
    return out;
  }
};

TEST_F(KeyPadBaseTest, AHeldButtonRepeatsOnTheTenthFrameAndThenEverySecond) {
  TestPad pad;
  EXPECT_EQ(pad.Update(), Key::ID::MAX);
  EXPECT_EQ(pad.PressKeyId(), Key::ID::MAX);
  pad.held = {Key::ID::LEFT, Key::ID::SOFT2};
  std::vector<int32_t> fired;
  for (int32_t frame = 1; frame <= 16; ++frame) {
    const Key::ID k = pad.Update();
    EXPECT_EQ(pad.PressKeyId(), Key::ID::LEFT) << "the first of LEFT to BACK";
    if (k != Key::ID::MAX) {
      EXPECT_EQ(k, Key::ID::LEFT);
      fired.push_back(frame);
    }
  }
  EXPECT_EQ(fired, (std::vector<int32_t>{10, 12, 14, 16}));
  pad.held.clear();
  EXPECT_EQ(pad.Update(), Key::ID::MAX);
  EXPECT_EQ(pad.PressKeyId(), Key::ID::MAX);
  pad.held = {Key::ID::SOFT2};
  for (int32_t frame = 1; frame < 10; ++frame) EXPECT_EQ(pad.Update(), Key::ID::MAX) << "the count restarted";
  EXPECT_EQ(pad.Update(), Key::ID::SOFT2) << "back is the second soft key";
}

TEST_F(KeyPadBaseTest, NoPadWhenTheSideSpaceIsTooSmall) {
  TestPad pad;
  struct Case {
    int32_t w, h;
    bool drawn;
  };
  // Landscape needs more than 150 beside the area, portrait more than 40 below.
  const Case cases[] = {{240, 240, false}, {390, 240, false}, {391, 240, true}, {240, 280, false}, {240, 281, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Areas(pad, c.w, c.h).empty(), !c.drawn) << c.w << "x" << c.h;
  }
  pad.SetMinScreenWidth(100);
  EXPECT_FALSE(Areas(pad, 390, 240).empty());
}

TEST_F(KeyPadBaseTest, LandscapeRightAndPortraitPlaceTheRowsOfButtons) {
  TestPad pad;
  const int32_t V = Key::VALUE_KEY;
  // Right of a 400 x 240 area: 2 columns x 3 rows of 30 x 20, centred vertically.
  auto right = Areas(pad, 400, 240);
  ASSERT_EQ(right.size(), 6u);
  EXPECT_EQ(right[0], (std::array<int32_t, 5>{340, 90, 30, 20, V | 20})) << "SELECT";
  EXPECT_EQ(right[1], (std::array<int32_t, 5>{370, 90, 30, 20, V | 17})) << "UP";
  EXPECT_EQ(right[4], (std::array<int32_t, 5>{340, 130, 30, 20, V | 22})) << "BACK";
  // Left: the mirrored order from x 0.
  pad.SetIsRightForYokoScreen(false);
  auto left = Areas(pad, 400, 240);
  ASSERT_EQ(left.size(), 6u);
  EXPECT_EQ(left[0], (std::array<int32_t, 5>{0, 90, 30, 20, V | 17}));
  // Portrait: 3 columns x 2 rows centred under a 240 x 300 area.
  auto tate = Areas(pad, 240, 300);
  ASSERT_EQ(tate.size(), 6u);
  EXPECT_EQ(tate[0], (std::array<int32_t, 5>{75, 260, 30, 20, V | 20}));
  EXPECT_EQ(tate[5], (std::array<int32_t, 5>{135, 280, 30, 20, V | 18})) << "RIGHT";
}

}  // namespace
}  // namespace ardel::RuDoviRediro
