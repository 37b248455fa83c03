// The off-screen utility: the source rectangle rules of Draw, the layer it
// makes (sized for the smallest zoom), taps handed to the callback, and
// the per-frame render choosing the dynamic callback.
#include "game/forms/templates/OffscreenUtil.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/layer/Offscreen.h"
#include "game/forms/widgets/BlurControl.h"
#include "tests/game/forms/ScreenFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using stage::surface::TouchEvent;
using OX = OffscreenUtil::OriginX;
using OY = OffscreenUtil::OriginY;

// Gives each test a recording backend to draw on. TearDown releases things in the reverse order:
// the blur's layer reference, then the layers, then the backend they were made on.
class OffscreenUtilTest : public game::testing::ScreenTest {
 protected:
  std::shared_ptr<stage::ui::backend::RecordingBackend> recording =
      std::make_shared<stage::ui::backend::RecordingBackend>(64, 64);
  void SetUp() override {
    ScreenTest::SetUp();
    // In place before a test calls Make, because the layers are created on the installed backend.
    stage::ui::backend::RenderBackend::Install(recording);
  }
  void TearDown() override {
    BlurControl::SetOffscreen(nullptr);
    stage::ui::Offscreen::DisposeAll();
    stage::ui::backend::RenderBackend::Install(nullptr);
    ScreenTest::TearDown();
  }
  // A utility on a layer of its own, with the given origins and no blur.
  std::unique_ptr<OffscreenUtil> Make(OX ox, OY oy, OffscreenUtil::RenderCallback dynamic = nullptr,
                                      OffscreenUtil::TouchCallback onTouch = nullptr) {
    // The 7 is the reference id that both callbacks check. The Left and Top after it are the
    // origins for full-screen drawing, kept apart from ox and oy so a test can tell which pair was
    // used.
    return std::make_unique<OffscreenUtil>(form.get(), false, ox, oy, std::move(dynamic), nullptr, 7, OX::Left, OY::Top,
                                           std::move(onTouch), nullptr, nullptr);
  }
};

TEST_F(OffscreenUtilTest, SourceRectanglesFollowTheCameraScaleAndTheOrigins) {
  auto util = Make(OX::Left, OY::Top);
  util->GetCamera().AddScale(100);  // 200 %
  EXPECT_EQ(util->GetScale(), 200);
  // A source size of -1 asks for it to be worked out from the destination: 100 x 60 at 200 % gives
  // 100 * 100 / 200 = 50 and 30. The offsets 5 and 6 are not scaled.
  Rect r = util->SourceRect(100, 60, 5, 6, -1, -1, false);
  EXPECT_EQ(r.width, 50) << "half the destination at 200 %";
  EXPECT_EQ(r.height, 30);
  EXPECT_EQ(r.x, 5);
  EXPECT_EQ(r.y, 6);

  struct Case {
    OX ox;
    OY oy;
    int32_t wantX, wantY;
  };
  view->SetSize(240, 160);
  // With the 240 x 160 view and the source point (40, 10), Right gives 240 - 40 = 200, Center 240
  // / 2 + 40 = 160, Middle 160 / 2 + 10 = 90 and Bottom 160 - 10 = 150. The source size of 8 plays
  // no part in the position.
  const Case cases[] = {
      {OX::Right, OY::Top, 200, 10}, {OX::Center, OY::Middle, 160, 90}, {OX::Left, OY::Bottom, 40, 150}};
  for (const Case& c : cases) {
    auto u = Make(c.ox, c.oy);
    r = u->SourceRect(10, 10, 40, 10, 8, 8, false);
    EXPECT_EQ(r.x, c.wantX);
    EXPECT_EQ(r.y, c.wantY);
    EXPECT_EQ(r.width, 8);
  }
  // Full screen: the full-screen origins (Left, Top here) and the camera's game size.
  auto u = Make(OX::Right, OY::Bottom);
  // Right and Bottom would move the point, so an unchanged (40, 10) proves that the full-screen
  // origins were taken.
  r = u->SourceRect(10, 10, 40, 10, 8, 8, true);
  EXPECT_EQ(r.x, 40);
  EXPECT_EQ(r.y, 10);
  // The destination x is cut to a whole number: 3.7 becomes 3.
  u->Draw(g, 3.7f, 4, 10, 10, 100, 40, 10, 8, 8, true);
  EXPECT_TRUE(u->IsFullScreen());
  EXPECT_EQ(u->GetX(), 3);
  u->Update();
  EXPECT_FALSE(u->IsFullScreen()) << "a full-screen draw sets it again each frame";
}

TEST_F(OffscreenUtilTest, TheLayerIsMadeForTheSmallestZoom) {
  int32_t w = 0, h = 0;
  stage::ui::Image::Format f{};
  stage::ui::Image::Filter m{};
  OffscreenUtil::GetLayoutMethod(w, h, f, m);
  EXPECT_EQ(w, 481);
  EXPECT_EQ(h, 481);
  EXPECT_EQ(f, stage::ui::Image::Format::ARGB32);
  EXPECT_EQ(m, stage::ui::Image::Filter::Point);
  auto util = Make(OX::Left, OY::Top);
  ASSERT_NE(util->GetOffscreen(), nullptr);
  // Counted while the utility is alive and compared by difference, since the list is shared by the
  // whole program and may hold other layers.
  const size_t layers = stage::ui::Offscreen::List().size();
  util.reset();
  EXPECT_EQ(stage::ui::Offscreen::List().size(), layers - 1) << "the layer goes with its utility";
}

TEST_F(OffscreenUtilTest, TapsReachTheCallbackWithTheReferenceId) {
  auto none = Make(OX::Left, OY::Top);
  // Without a touch callback the tap is reported as not handled.
  EXPECT_FALSE(none->OnTouchOffscreen({1, 2}));

  int32_t calls = 0;
  Vec2Float got;
  auto util = Make(OX::Left, OY::Top, nullptr, [&](OnTouchOffscreenArg& a) {
    ++calls, got = a.TouchPos;
    EXPECT_EQ(a.RefId, 7);
    return true;
  });
  // A tap is a press and a release at the same point. The callback must run once for the pair, not
  // once for each event.
  TouchEvent down;
  down.type = TouchEvent::TYPE_DOWN, down.x = 20, down.y = 30;
  util->OnTouchEvent(down);
  TouchEvent up = TouchEvent();
  up.type = TouchEvent::TYPE_UP, up.x = 20, up.y = 30;
  util->OnTouchEvent(up);
  EXPECT_EQ(calls, 1);
  // The camera is still at its start, so the position arrives as it was sent.
  EXPECT_EQ(got, (Vec2Float{20, 30}));
}

TEST_F(OffscreenUtilTest, TheFrameRenderCallsTheDynamicCallbackOnlyUnderATopForm) {
  int32_t calls = 0;
  float offsetX = 0;
  auto util = Make(OX::Left, OY::Top, [&](OffscreenArg& a) {
    ++calls, offsetX = a.OffsetX;
    EXPECT_EQ(a.RefId, 7);
    return true;
  });
  // The camera's x must come through to the callback as OffsetX.
  util->GetCamera().SetX(12);
  auto layer = util->GetOffscreen();
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->DynamicGraphics(), nullptr);
  EXPECT_TRUE(util->DynamicRender(*layer->DynamicGraphics(), *layer));
  EXPECT_EQ(calls, 1) << "blur off: rendered even while the form is not active";
  EXPECT_FLOAT_EQ(offsetX, 12);
  // With no top form the render still answers true but leaves the callback out, so the count stays
  // at 1.
  host->top = nullptr;
  EXPECT_TRUE(util->DynamicRender(*layer->DynamicGraphics(), *layer));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ardel::RuDoviRediro
