// Building previews, the ground block, the count-up labels and the held key.
#include <gtest/gtest.h>

#include <memory>

#include "framework/base/Service.h"
#include "framework/form/surface/TouchEvent.h"
#include "game/data/lib/Lib.h"
#include "game/data/services/LibServices.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using stage::ui::testing::Key;

// Records the number texts and sound effects the library asks for.
class RecordingLibServices : public LibServices {
 public:
  // One recorded text. The three render values are copied at the moment of the call because the
  // library resets the mode afterwards, when a test could no longer see it.
  struct Num {
    int32_t font, img;
    std::string text;
    float x, y;
    int32_t anchor, op, src, dst;
  };
  float DrawNumImage(Graphics& g, int32_t fontId, int32_t imgId, const String& text, float x, float y, float padding,
                     int32_t anchor) override {
    (void)padding;
    nums.push_back(
        {fontId, imgId, text.ToUtf8(), x, y, anchor, g.RenderOperator(), g.RenderSrcRatio(), g.RenderDstRatio()});
    return 0;
  }
  void PlaySe(int32_t se) override { sounds.push_back(se); }
  // Stays null until a test assigns it; the ground test points it at the fixture's own pack.
  ResourcePack* ChipsPack() override { return chips; }
  std::vector<Num> nums;
  std::vector<int32_t> sounds;
  ResourcePack* chips = nullptr;
};

class LibPreviewTest : public testing::SpriteDrawTest {
 protected:
  std::shared_ptr<RecordingLibServices> services_ = std::make_shared<RecordingLibServices>();
  // Installs the recorder for the length of one test. It is initialized from services_, so
  // services_ has to be declared first.
  ScopedService<LibServices> scoped_{services_};
};

TEST(LibPreview, BuildingScaleFitsTheBox) {
  EXPECT_FLOAT_EQ(Lib::GetBuildingScale(3, 96, 0), 0.5f);
  EXPECT_FLOAT_EQ(Lib::GetBuildingScale(7, 96, 0), 0.5f) << "a size above 3 counts as 3";
  // The base width is 48 per size step, counted from one: size 0 is 48 wide and fits 96 at 2.0,
  // size 3 is 192 wide and fits at 0.5. A height of 0 sets no limit.
  EXPECT_FLOAT_EQ(Lib::GetBuildingScale(0, 96, 0), 2.0f);
  // The height of 80 allows only 0.8, less than the 2.0 the width allows, and the smaller scale
  // wins.
  EXPECT_FLOAT_EQ(Lib::GetBuildingScale(0, 96, 80), 0.8f);
  EXPECT_FLOAT_EQ(Lib::GetBuildingScale(1, 100, 0), 1.04f) << "10000 / 96 in whole hundredths";
}

TEST_F(LibPreviewTest, VariatorTimeline) {
  Lib::Variator v;
  // Each inner pair is a start and an end value, followed by the delay, the sound and the colour
  // style. The differences are taken at once: 30 - 10 = 20 and 0 - 5 = -5.
  v.Start(Array<Array<int32_t>>{Array<int32_t>{10, 30}, Array<int32_t>{5, 0}}, 0, 12, Lib::Variator::None);
  EXPECT_EQ(v.Count(), 70);
  EXPECT_EQ(v.PlusValues(), (std::vector<int32_t>{20, -5}));
  EXPECT_EQ(v.CurrentValues(), (std::vector<int32_t>{10, 5}));
  // The count falls from 70 to 61 in these nine updates, and the labels stay hidden.
  for (int32_t i = 1; i <= 9; ++i) {
    v.Update();
    EXPECT_FALSE(v.IsPlusVisible()) << i;
  }
  EXPECT_TRUE(services_->sounds.empty());
  // Labels show for counts 60 down to 1, which is 60 updates.
  for (int32_t i = 10; i <= 69; ++i) {
    v.Update();
    EXPECT_TRUE(v.IsPlusVisible()) << i;
  }
  EXPECT_EQ(services_->sounds, (std::vector<int32_t>{12})) << "the sound plays once, when the labels appear";
  EXPECT_EQ(v.Alpha(), 255);
  EXPECT_EQ(v.PosY(), -7);
  // The 70th update ends the run: the count reaches 0, the labels vanish and the values land
  // exactly on their end values.
  v.Update();
  EXPECT_FALSE(v.IsPlusVisible());
  EXPECT_EQ(v.Count(), 0);
  EXPECT_EQ(v.CurrentValues(), (std::vector<int32_t>{30, 0}));
  v.Update();
  EXPECT_EQ(v.Count(), 0) << "idle";
}

TEST_F(LibPreviewTest, VariatorDelayFixAndStop) {
  Lib::Variator v;
  v.Start(Array<Array<int32_t>>{Array<int32_t>{0, 100}}, 3, -1, 0);
  for (int32_t i = 0; i < 3; ++i) v.Update();
  // The delay is used up first, one update per step, and the countdown does not move meanwhile.
  EXPECT_EQ(v.Count(), 70) << "waits out the delay first";
  for (int32_t i = 0; i < 20; ++i) v.Update();
  EXPECT_TRUE(v.IsPlusVisible());
  EXPECT_GT(v.CurrentValues()[0], 0);
  EXPECT_LT(v.CurrentValues()[0], 100);
  // Kept so that the checks after Stop can tell a frozen value from one that jumped to 0 or 100.
  const int32_t halfway = v.CurrentValues()[0];
  // Stop freezes the values where they are, whereas Fix on a running animation jumps to the end
  // values.
  v.Stop();
  EXPECT_EQ(v.CurrentValues()[0], halfway);
  EXPECT_FALSE(v.IsPlusVisible());
  v.Fix();
  EXPECT_EQ(v.CurrentValues()[0], halfway) << "fixing an idle animation does nothing";
  v.Start(Array<Array<int32_t>>{Array<int32_t>{0, 100}}, 0, -1, 0);
  v.Update();
  v.Fix();
  EXPECT_EQ(v.CurrentValues()[0], 100);
  EXPECT_EQ(v.Count(), 0);
}

TEST_F(LibPreviewTest, FloatingLabelsDrawThroughTheNumberImages) {
  Lib::Variator v;
  // One gain, one loss and one unchanged value, to cover the three kinds of label.
  v.Start(Array<Array<int32_t>>{Array<int32_t>{10, 30}, Array<int32_t>{5, 0}, Array<int32_t>{1, 1}}, 0, -1, 0);
  EXPECT_FALSE(v.DrawPlus(*g_, 50, 60, 0, -1, 0)) << "hidden";
  // Twelve updates bring the count to 58, just inside the visible span.
  for (int32_t i = 0; i < 12; ++i) v.Update();
  ASSERT_TRUE(v.IsPlusVisible());
  EXPECT_TRUE(v.DrawPlus(*g_, 50, 60, 0, -1, 0));
  EXPECT_TRUE(v.DrawPlus(*g_, 50, 60, 1, -1, 0));
  EXPECT_FALSE(v.DrawPlus(*g_, 50, 60, 2, -1, 0)) << "no change, no label";
  EXPECT_FALSE(v.DrawPlus(*g_, 50, 60, 9, -1, 0)) << "an unknown value";
  // With an image given, the amount comes from the last argument and the index is not looked up,
  // so even the unknown index 9 draws.
  EXPECT_TRUE(v.DrawPlus(*g_, 50, 60, 9, 7, -3));
  // Only the three calls that returned true may have reached the number service. The check must
  // stop the test before the list is indexed.
  ASSERT_EQ(services_->nums.size(), 3u);
  const auto& gain = services_->nums[0];
  EXPECT_EQ(gain.text, "+20");
  EXPECT_EQ(gain.img, LibServices::NUM_8X10_Y);
  EXPECT_EQ(gain.font, LibServices::NUM_8X10);
  EXPECT_FLOAT_EQ(gain.y, 60.0f + static_cast<float>(v.PosY()));
  EXPECT_EQ(gain.anchor, 36) << "right-aligned, vertically centred";
  EXPECT_EQ(gain.op, 1);
  // No update runs between the drawing and this check, so the current alpha is still the one drawn
  // with. The two ratios add up to 255.
  EXPECT_EQ(gain.src, v.Alpha());
  EXPECT_EQ(gain.dst, 255 - v.Alpha());
  EXPECT_EQ(services_->nums[1].text, "-5") << "one minus sign, then the magnitude";
  EXPECT_EQ(services_->nums[1].img, LibServices::NUM_8X10_R);
  EXPECT_EQ(services_->nums[2].text, "-3");
  EXPECT_EQ(services_->nums[2].img, 7);
  EXPECT_EQ(g_->RenderOperator(), 0) << "the render mode is reset";

  Lib::Variator yellow;
  yellow.Start(Array<Array<int32_t>>{Array<int32_t>{5, 0}}, 0, -1, Lib::Variator::Yellow);
  for (int32_t i = 0; i < 12; ++i) yellow.Update();
  yellow.DrawPlus(*g_, 0, 0, 0, -1, 0);
  // The value falls from 5 to 0, which would be red in style 0; the yellow style overrides that.
  EXPECT_EQ(services_->nums.back().img, LibServices::NUM_8X10_Y);
}

TEST_F(LibPreviewTest, GroundTilesFormADiamond) {
  AddPictures(1, 64);
  // The picture is 48 by 24 and centred on its origin, so one grid step is half its width and half
  // its height.
  const int32_t tile = AddSeb(1, {{Key{.frame = 0, .tex = 0, .x = -24, .y = -12, .w = 48, .h = 24}}});
  services_->chips = &pack_;
  // Called before the first DrawGround so that the checks below start from an empty record.
  Drawn();
  Lib::DrawGround(*g_, 100, 100, tile, 0, 0, 255, 1);
  EXPECT_TRUE(Drawn().empty()) << "size 0 draws nothing";
  Lib::DrawGround(*g_, 100, 100, tile, -1, 2, 255, 1);
  EXPECT_TRUE(Drawn().empty()) << "no picture, nothing";
  Lib::DrawGround(*g_, 100, 100, tile, 0, 2, 128, 1);
  const auto boxes = Drawn();
  // Size 2 gives 2 by 2 tiles, recorded with j running fastest, so box 1 is (0, 1) and box 2 is
  // (1, 0).
  ASSERT_EQ(boxes.size(), 4u);
  // (i, j) = (0, 0), (0, 1), (1, 0), (1, 1): 24 across and 12 down per step.
  EXPECT_NEAR(boxes[2].x - boxes[0].x, 24, 0.1);
  EXPECT_NEAR(boxes[2].y - boxes[0].y, 12, 0.1);
  EXPECT_NEAR(boxes[1].x - boxes[0].x, -24, 0.1);
  // Tile (1, 1) is one step along both axes: the sideways shifts of 24 and -24 cancel, and the two
  // drops of 12 add up to 24.
  EXPECT_NEAR(boxes[3].y - boxes[0].y, 24, 0.1);
  EXPECT_EQ(g_->RenderOperator(), 0);
  EXPECT_EQ(g_->RenderSrcRatio(), 255) << "the render mode is reset afterwards";
}

TEST(LibPreview, HeldKeyFollowsPressesLostTouchesAndCancels) {
  using stage::surface::TouchEvent;
  auto component = std::make_shared<stage::surface::TouchComponent>();
  component->value = 5 | 0x10000;
  struct Case {
    int32_t type, value;
    int32_t expected;  // -1: left alone
  };
  // The value holds the key code with the flag 0x10000 on top. Without the flag, or with another
  // code, the event is ignored, and so is a plain release.
  for (const Case& c : std::initializer_list<Case>{{TouchEvent::TYPE_DOWN, 5 | 0x10000, 1},
                                                   {TouchEvent::TYPE_LOST, 5 | 0x10000, 0},
                                                   {TouchEvent::TYPE_CANCEL, 5 | 0x10000, 0},
                                                   {TouchEvent::TYPE_UP, 5 | 0x10000, -1},
                                                   {TouchEvent::TYPE_DOWN, 5, -1},
                                                   {TouchEvent::TYPE_DOWN, 6 | 0x10000, -1}}) {
    component->value = c.value;
    TouchEvent e(c.type, component);
    // Stays -1 if the callback is not called, which tells "left alone" apart from "released".
    int32_t state = -1;
    Lib::UpdateTouchState(e, 5, [&](bool held) { state = held ? 1 : 0; });
    EXPECT_EQ(state, c.expected) << c.type << " " << c.value;
  }
}

}  // namespace
}  // namespace ardel::RuDoviRediro
