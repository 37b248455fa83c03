// The library pack's routines: the spinner's steps and restart, pad glyph
// selection, the ripple's strength, and the payment notice's release-build
// silence.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/base/Service.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/library/ArdellibPainter.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/services/ButtonGlyphServices.h"
#include "tests/framework/form/surface/SurfaceFixture.h"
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
  // `set` is an index into the installed pack, so tests can compare it with the Ardellib
  // constants, and `m0` is read at draw time, while a pushed rotation or scale is still in effect.
  struct Call {
    int32_t set, frame, layer;
    float x, y, m0;
  };
  std::vector<Call> sebs;
  int32_t images = 0;
  // The set is found by comparing addresses, which works because SetUp gives each slot its own Seb
  // object. A Seb that is not in the pack is recorded as -1.
  void DrawSeb(Graphics& g, stage::ui::Seb& seb, int32_t frame, int32_t layer, float x, float y) override {
    int32_t set = -1;
    for (std::size_t i = 0; i < Ardellib::seb().size(); ++i) {
      if (Ardellib::seb()[i].get() == &seb) set = static_cast<int32_t>(i);
    }
    sebs.push_back({set, frame, layer, x, y, g.GetMatrix()[0]});
  }
  // Images are only counted. The ripple tests ask whether a frame draws at all, not where or how
  // strongly.
  void DrawImage(Graphics&, const std::shared_ptr<stage::ui::Image>&, int32_t, int32_t, int32_t, int32_t, float, float,
                 float, float) override {
    ++images;
  }
};

// A surface being drawn with its registration open.
class DrawnSurface {
 public:
  // Touch components go to whichever surface is current and open for registration, so a test must
  // create this object before it draws a link. The surface member is already built when this body
  // runs.
  DrawnSurface() {
    surface->SetSize(640, 480);
    surface->SetRegistTouch(true);
    stage::surface::SurfaceManagerBase::SetCurrentSurface(surface);
  }
  // The current surface is global state. Clearing it here keeps a later test from registering on
  // this test's surface.
  ~DrawnSurface() { stage::surface::SurfaceManagerBase::SetCurrentSurface(nullptr); }
  std::shared_ptr<stage::surface::testing::RecordingSurface> surface =
      std::make_shared<stage::surface::testing::RecordingSurface>();
};

class ArdellibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pack =
        std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Slots 0 to 30 all get an empty Seb, so that the constants used as indexes find an object.
    // Tests that measure a set replace its slot.
    for (int i = 0; i <= 30; ++i) pack->seb.push_back(std::make_shared<stage::ui::Seb>());
    using stage::ui::testing::Key;
    // The two keys differ in width, so the width of the registered link reveals which frame was
    // measured: 96 for frame 0, 64 for frame 2.
    pack->seb[Ardellib::CURRENCY_POLICY] = std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(
        4, {{Key{.frame = 0, .tex = 0, .w = 96, .h = 20}, Key{.frame = 2, .tex = 0, .w = 64, .h = 32}}}));
    pack->img.resize(35);
    pack->img[Ardellib::IMG_TOUCH_EFFECT] = std::make_shared<stage::ui::Image>();
    Ardellib::SetResource(pack);
    pack_ = pack;
    // The spinner's frame and last time are static and outlive a test. Without this reset the
    // first draw of a test would continue from the previous test's values.
    Ardellib::ResetAnimations();
    Canvas::Install(canvas);
  }
  void TearDown() override {
    Ardellib::SetResource(nullptr);
    // The spinner test installs a lambda that refers to its local `now`, which is gone once the
    // test body ends. Dropping the clock here keeps later draws from calling it.
    Ardellib::Clock = nullptr;
    Canvas::Install(nullptr);
    Config::APPLI_TYPE = appliType;
    Config::DEBUG = debug;
    Config::STAGE_EDITOR = editor;
  }
  std::shared_ptr<stage::ui::ResourcePack> pack_;
  // These copies are taken when the fixture is constructed, before SetUp and the test body, so
  // TearDown can put back the values that a test overwrites.
  int32_t appliType = Config::APPLI_TYPE;
  bool debug = Config::DEBUG, editor = Config::STAGE_EDITOR;
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>();
  std::shared_ptr<RecordingPainter> painter = std::make_shared<RecordingPainter>();
  // Members are initialised in declaration order, so `painter` has to stay above the scope that
  // installs it.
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
  // The stored time moves by whole steps, 50000 + 2 * 100, and not to the current 50250. Storing
  // the current time would lose the 50 ms remainder and slow the spinner down.
  EXPECT_EQ(Ardellib::LastConnectingTime(), 50200);
  ASSERT_EQ(painter->sebs.size(), 2u);
  EXPECT_EQ(painter->sebs[1].set, Ardellib::CONNECTING_ANIM);
  EXPECT_NEAR(painter->sebs[1].m0, 0.5f, 1e-5);
  // The pause is measured from the stored 50200: 60750 - 50200 = 10550 ms, which is over the
  // limit.
  now += 10500;  // a pause of more than 10 s: back to 0 degrees
  Ardellib::DrawConnectingAnim(g, 10, 20, true);
  EXPECT_EQ(Ardellib::ConnectingFrame(), 0);
  // The last argument was true in this call, so the background is drawn first and the spinner over
  // it: two more draws on top of the earlier two.
  ASSERT_EQ(painter->sebs.size(), 4u);
  EXPECT_EQ(painter->sebs[2].set, Ardellib::CONNECTING_BG);
  EXPECT_NEAR(painter->sebs[3].m0, 1.0f, 1e-6);
  EXPECT_EQ(g.GetMatrix()[0], 1.0f);  // the rotation is popped
}

TEST_F(ArdellibTest, PadGlyphsPickTheirSheetAndDirectionFrames) {
  // In layer 1 the sheet frame can move up by 16: 18 becomes 34 and 16 becomes 32, while 20 stays
  // 20. In layer 0 frame 18 stays 18. An expected set of -1 means that nothing is drawn, as for
  // style 0.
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
    // The requested layer is used up in choosing the frame; the painter is handed layer 0 even for
    // the layer 1 cases.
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

// Of three requests two are drawn: frame 3 is dropped, frame 7 passes, and frame 3 passes once the
// extra last argument forces it. The button style is left as a new Canvas has it.
TEST_F(ArdellibTest, DesktopBuildWithoutPadDrawsOnlyFrameSevenUnlessForced) {
  Config::APPLI_TYPE = 4;
  Ardellib::DrawButtons(g, 0, 0, 3, 0, false);
  EXPECT_TRUE(painter->sebs.empty());
  Ardellib::DrawButtons(g, 0, 0, 7, 0, false);
  Ardellib::DrawButtons(g, 0, 0, 3, 0, false, true);
  EXPECT_EQ(painter->sebs.size(), 2u);
}

TEST_F(ArdellibTest, RippleOfOneFrameShowsOnlyItsFirstFrame) {
  // A length of 0 must behave like a length of 1: frame 0 draws one image, and frames 1 and 2
  // leave the count unchanged.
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

// The counter wraps at 16, so 37 gives 37 - 2 * 16 = 5. The matrix's first entry holds the scale
// here, not a cosine.
TEST_F(ArdellibTest, NewLabelCyclesItsSixteenFrames) {
  Ardellib::DrawNewText(g, 1, 2, 37, 0.75f);
  ASSERT_EQ(painter->sebs.size(), 1u);
  EXPECT_EQ(painter->sebs[0].set, Ardellib::NEW);
  EXPECT_EQ(painter->sebs[0].frame, 5);
  EXPECT_FLOAT_EQ(painter->sebs[0].m0, 0.75f);
}

// The notice stays silent only while the debug and editor flags are both off, so both are set
// explicitly. Turning DEBUG on is then enough to draw it and register its link.
TEST_F(ArdellibTest, PaymentNoticeOfAnAndroidReleaseBuildDrawsAndRegistersNothing) {
  DrawnSurface drawn;
  Config::APPLI_TYPE = 0;
  Config::DEBUG = false;
  Config::STAGE_EDITOR = false;
  Ardellib::DrawCurrencyPolicy(g, 0, 0, 0, 0);
  EXPECT_TRUE(painter->sebs.empty());
  EXPECT_EQ(drawn.surface->GetComponentLength(), 0);
  Config::DEBUG = true;
  Ardellib::DrawCurrencyPolicy(g, 0, 0, 1, 0);
  ASSERT_EQ(drawn.surface->GetComponentLength(), 1);
  const auto& link = drawn.surface->GetComponent(0);
  EXPECT_EQ(link->GetKey(), stage::surface::TouchComponent::GetKey(3, 561));
  EXPECT_TRUE(link->Check(stage::surface::TouchOption::FLAG_SAME_ID));
  // The 64 pixel key of frame 2 plus 10 on each side makes 84. Measuring frame 0 would have given
  // 116.
  EXPECT_EQ(link->width, 64 + 20);
  ASSERT_EQ(painter->sebs.size(), 1u);
  EXPECT_EQ(painter->sebs[0].frame, 2);
}

TEST_F(ArdellibTest, SpinnerWithoutAPlaceIsCentredOnTheDrawnSurface) {
  DrawnSurface drawn;
  drawn.surface->SetScaleRatio(200);  // 640x480 screen pixels: 320x240 game pixels
  Ardellib::DrawConnectingAnim(g, false);
  ASSERT_EQ(painter->sebs.size(), 1u);
  // Half of 320x240. Centring on the unscaled screen size would give 320 and 240 instead.
  EXPECT_EQ(painter->sebs[0].x, 160);
  EXPECT_EQ(painter->sebs[0].y, 120);
}

TEST_F(ArdellibTest, PrivacyLinkRegistersItsRectangleWithAnUpHandler) {
  DrawnSurface drawn;
  // The empty Seb from SetUp is replaced by one with a 40x16 key, because the link's rectangle is
  // derived from the drawn size.
  pack_->seb[Ardellib::PRIVACY_POLICY] = std::make_shared<stage::ui::Seb>(
      stage::ui::testing::SebOf(1, {{stage::ui::testing::Key{.frame = 0, .tex = 0, .w = 40, .h = 16}}}));
  Ardellib::DrawPrivacyPolicy(g, 100, 50, 0);
  ASSERT_EQ(drawn.surface->GetComponentLength(), 1);
  const auto& link = drawn.surface->GetComponent(0);
  EXPECT_EQ(link->GetKey(), stage::surface::TouchComponent::GetKey(3, 310));
  // The rectangle is the 40x16 picture at 100,50 grown by 10 on every side: 100 - 10, 50 - 10, 40
  // + 20, 16 + 20.
  EXPECT_EQ((std::array<int32_t, 4>{link->x, link->y, link->width, link->height}),
            (std::array<int32_t, 4>{90, 40, 60, 36}));
  ASSERT_TRUE(link->option && link->option->onTouchEvent);
  ASSERT_EQ(painter->sebs.size(), 1u);
  EXPECT_EQ(painter->sebs[0].frame, 0);  // not held
}

// A form that records the pad buttons reported as its cancel button.
class CancelRecordingForm : public stage::form::FormBase {
 public:
  CancelRecordingForm() : FormBase(1) {}
  void SetAutoCancelJoystick(int32_t button) override { reported.push_back(button); }
  std::vector<int32_t> reported;
};

TEST_F(ArdellibTest, TextButtonGlyphsDrawForcedWithoutReportingTheCancelButton) {
  auto forms = std::make_shared<stage::form::FormManagerBase>();
  stage::form::FormManagerBase::Install(forms);
  auto form = std::make_shared<CancelRecordingForm>();
  // The form has to be on the installed manager's stack, or the report expected further down would
  // have no receiver.
  forms->Push(form);
  Config::APPLI_TYPE = 4;  // the desktop build without a pad
  canvas->SetJoystickButtonType(1);
  Service<stage::ui::ButtonGlyphServices>::Get()->DrawButton(g, 18, 1, 5, 6);
  ASSERT_EQ(painter->sebs.size(), 1u);
  EXPECT_EQ(painter->sebs[0].set, Ardellib::BUTTONS_SWITCH);
  // Glyph 18 in layer 1 again becomes frame 34, although this build without a pad would drop an
  // unforced frame 18.
  EXPECT_EQ(painter->sebs[0].frame, 34);
  EXPECT_TRUE(form->reported.empty());
  // Drawing a glyph inside text must leave this switch on, since the screen's own glyph drawn next
  // has to be reported.
  EXPECT_TRUE(Ardellib::AutoCancelJoystick);
  // The same glyph drawn by a screen is reported.
  Ardellib::DrawButtons(g, 5, 6, 3, 0, false, true);
  EXPECT_EQ(form->reported, std::vector<int32_t>{3});
  // Without the pack the text draws no glyphs.
  Ardellib::SetResource(nullptr);
  painter->sebs.clear();
  Service<stage::ui::ButtonGlyphServices>::Get()->DrawButton(g, 18, 1, 5, 6);
  EXPECT_TRUE(painter->sebs.empty());
  // The fixture's TearDown does not remove the form manager, so the test that installed it does.
  stage::form::FormManagerBase::Install(nullptr);
}

}  // namespace
