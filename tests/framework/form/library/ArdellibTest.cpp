// The library pack's routines: the spinner's steps and restart, pad glyph
// selection, the ripple's strength, and the payment notice's release-build
// silence.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/base/Service.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/library/ArdellibPainter.h"
#include "framework/form/library/LibraryTouch.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/graphics/seb/SebBytes.h"

using namespace ardel;
using namespace ardel::R::Library;
using ardel::stage::Config;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::Graphics;
using ardel::stage::ui::RecordingGraphics;

namespace {

// Records which set, frame and layer was drawn where, with the matrix's
// first entry (the cosine of a pushed rotation).
class RecordingPainter : public ArdellibPainter {
 public:
  struct Call {
    int32_t set, frame, layer;
    float x, y, m0;
  };
  std::vector<Call> sebs;
  int32_t images = 0;
  void DrawSeb(Graphics& g, stage::ui::Seb& seb, int32_t frame, int32_t layer, float x, float y) override {
    int32_t set = -1;
    for (std::size_t i = 0; i < Ardellib::seb().size(); ++i) {
      if (Ardellib::seb()[i].get() == &seb) set = static_cast<int32_t>(i);
    }
    sebs.push_back({set, frame, layer, x, y, g.GetMatrix()[0]});
  }
  void DrawImage(Graphics&, const std::shared_ptr<stage::ui::Image>&, int32_t, int32_t, int32_t, int32_t, float,
                 float, float, float) override {
    ++images;
  }
};

class CountingTouch : public stage::form::LibraryTouchServices {
 public:
  int32_t added = 0;
  void AddTouchComponent(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                         std::shared_ptr<stage::form::LibraryTouchOption>) override {
    ++added;
  }
};

class ArdellibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pack =
        std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i <= 30; ++i) pack->seb.push_back(std::make_shared<stage::ui::Seb>());
    using stage::ui::testing::Key;
    pack->seb[Ardellib::CURRENCY_POLICY] = std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(
        4, {{Key{.frame = 0, .tex = 0, .w = 96, .h = 20}, Key{.frame = 2, .tex = 0, .w = 64, .h = 32}}}));
    pack->img.resize(35);
    pack->img[Ardellib::IMG_TOUCH_EFFECT] = std::make_shared<stage::ui::Image>();
    Ardellib::SetResource(pack);
    Ardellib::ResetAnimations();
    Canvas::Install(canvas);
  }
  void TearDown() override {
    Ardellib::SetResource(nullptr);
    Ardellib::Clock = nullptr;
    Canvas::Install(nullptr);
    Config::APPLI_TYPE = appliType;
    Config::DEBUG = debug;
    Config::STAGE_EDITOR = editor;
  }
  int32_t appliType = Config::APPLI_TYPE;
  bool debug = Config::DEBUG, editor = Config::STAGE_EDITOR;
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
  std::shared_ptr<RecordingPainter> painter = std::make_shared<RecordingPainter>();
  ScopedService<ArdellibPainter> painterScope{painter};
  RecordingGraphics g;
};

TEST_F(ArdellibTest, SpinnerStepsEveryHundredMillisAndRestartsAfterTenSeconds) {
  int64_t now = 50000;
  Ardellib::Clock = [&] { return now; };
  Ardellib::DrawConnectingAnim(g, 10, 20, false);
  EXPECT_EQ(Ardellib::ConnectingFrame(), 0);
  now += 250;  // two steps (60 degrees), 50 ms kept for the next call
  Ardellib::DrawConnectingAnim(g, 10, 20, false);
  EXPECT_EQ(Ardellib::ConnectingFrame(), 2);
  EXPECT_EQ(Ardellib::LastConnectingTime(), 50200);
  ASSERT_EQ(painter->sebs.size(), 2u);
  EXPECT_EQ(painter->sebs[1].set, Ardellib::CONNECTING_ANIM);
  EXPECT_NEAR(painter->sebs[1].m0, 0.5f, 1e-5);
  now += 10500;  // a pause of more than 10 s: back to 0 degrees
  Ardellib::DrawConnectingAnim(g, 10, 20, true);
  EXPECT_EQ(Ardellib::ConnectingFrame(), 0);
  ASSERT_EQ(painter->sebs.size(), 4u);
  EXPECT_EQ(painter->sebs[2].set, Ardellib::CONNECTING_BG);
  EXPECT_NEAR(painter->sebs[3].m0, 1.0f, 1e-6);
  EXPECT_EQ(g.GetMatrix()[0], 1.0f);  // the rotation is popped
}

TEST_F(ArdellibTest, PadGlyphsPickTheirSheetAndDirectionFrames) {
  struct Case {
    int32_t style, frame, layer, expectedSet, expectedFrame;
  } cases[] = {
      {1, 18, 1, Ardellib::BUTTONS_SWITCH, 34}, {1, 20, 1, Ardellib::BUTTONS_SWITCH, 20},
      {1, 18, 0, Ardellib::BUTTONS_SWITCH, 18}, {2, 3, 0, Ardellib::BUTTONS_PS4, 3},
      {3, 16, 1, Ardellib::BUTTONS_XBOX, 32},   {0, 3, 0, -1, -1},
  };
  Config::APPLI_TYPE = 0;
  for (const Case& c : cases) {
    painter->sebs.clear();
    canvas->SetJoystickButtonType(c.style);
    Ardellib::DrawButtons(g, 5, 6, c.frame, c.layer, false);
    if (c.expectedSet < 0) {
      EXPECT_TRUE(painter->sebs.empty());
      continue;
    }
    ASSERT_EQ(painter->sebs.size(), 1u) << c.frame;
    EXPECT_EQ(painter->sebs[0].set, c.expectedSet);
    EXPECT_EQ(painter->sebs[0].frame, c.expectedFrame);
    EXPECT_EQ(painter->sebs[0].layer, 0);
  }
  // OK and cancel swapped: frame 0 draws the pad's confirm button.
  canvas->SetJoystickButtonType(1);
  canvas->SetJoystickKeyReverse(true);
  painter->sebs.clear();
  Ardellib::DrawButtons(g, 0, 0, 0, 0, true);
  ASSERT_EQ(painter->sebs.size(), 1u);
  EXPECT_EQ(painter->sebs[0].frame, 1);
}

TEST_F(ArdellibTest, DesktopBuildWithoutPadDrawsOnlyFrameSevenUnlessForced) {
  Config::APPLI_TYPE = 4;
  Ardellib::DrawButtons(g, 0, 0, 3, 0, false);
  EXPECT_TRUE(painter->sebs.empty());
  Ardellib::DrawButtons(g, 0, 0, 7, 0, false);
  Ardellib::DrawButtons(g, 0, 0, 3, 0, false, true);
  EXPECT_EQ(painter->sebs.size(), 2u);
}

TEST_F(ArdellibTest, RippleOfOneFrameShowsOnlyItsFirstFrame) {
  for (int32_t maxFrame : {0, 1}) {
    painter->images = 0;
    Ardellib::DrawTouchEffect(g, 10, 10, 0, maxFrame);
    EXPECT_EQ(painter->images, 1) << maxFrame;
    Ardellib::DrawTouchEffect(g, 10, 10, 1, maxFrame);
    Ardellib::DrawTouchEffect(g, 10, 10, 2, maxFrame);
    EXPECT_EQ(painter->images, 1) << maxFrame;
  }
  painter->images = 0;
  Ardellib::DrawTouchEffect(g, 10, 10, 3, 7);
  EXPECT_EQ(painter->images, 1);
}

TEST_F(ArdellibTest, NewLabelCyclesItsSixteenFrames) {
  Ardellib::DrawNewText(g, 1, 2, 37, 0.75f);
  ASSERT_EQ(painter->sebs.size(), 1u);
  EXPECT_EQ(painter->sebs[0].set, Ardellib::NEW);
  EXPECT_EQ(painter->sebs[0].frame, 5);
  EXPECT_FLOAT_EQ(painter->sebs[0].m0, 0.75f);
}

TEST_F(ArdellibTest, PaymentNoticeOfAnAndroidReleaseBuildDrawsAndRegistersNothing) {
  auto touch = std::make_shared<CountingTouch>();
  ScopedService<stage::form::LibraryTouchServices> touchScope(touch);
  Config::APPLI_TYPE = 0;
  Config::DEBUG = false;
  Config::STAGE_EDITOR = false;
  Ardellib::DrawCurrencyPolicy(g, 0, 0, 0, 0);
  EXPECT_TRUE(painter->sebs.empty());
  EXPECT_EQ(touch->added, 0);
  Config::DEBUG = true;
  Ardellib::DrawCurrencyPolicy(g, 0, 0, 1, 0);
  EXPECT_EQ(touch->added, 1);
  ASSERT_EQ(painter->sebs.size(), 1u);
  EXPECT_EQ(painter->sebs[0].frame, 2);
}

}  // namespace
