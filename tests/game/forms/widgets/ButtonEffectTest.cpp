// Button pops: their growth and fading by the clock, their end after 400 ms,
// the kinds that never draw, the list's reuse and removal rules, and a pop
// whose drawing fails not keeping the others from drawing.
#include "game/forms/widgets/ButtonEffect.h"

#include <gtest/gtest.h>

#include "framework/form/surface/TouchComponent.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;
using EV = ButtonEffect::EFFECT_VECTOR;

namespace {

// Keeps each debug log entry as UTF-8 text, so a test can tell whether anything was logged without
// depending on the wording.
class CollectingSink : public stage::util::DebugLogSink {
 public:
  std::vector<std::string> entries;
  void Write(const String& entry) override { entries.push_back(entry.ToUtf8()); }
};

// Runs the pops against a fake host whose `now` is the clock, so a test ages an effect by adding
// milliseconds instead of waiting.
class ButtonEffectTest : public ardel::RuDoviRediro::testing::SpriteDrawTest {
 protected:
  std::shared_ptr<game::testing::FakeHost> host = std::make_shared<game::testing::FakeHost>();
  // Declared after `host` because members initialise in order, and the scope needs the host
  // already made.
  ScopedService<surface::ScreenHostServices> hostScope{host};
  ButtonEffectManager& manager = ButtonEffectManager::GetInstance();

  void SetUp() override {
    SpriteDrawTest::SetUp();
    stage::Config::ResetToDefaults();
    // The manager is one instance shared by all tests, so effects left by an earlier test would
    // change the counts checked here.
    manager.Clear();
    // Must come before the first `Arg()`, which takes picture 0 of the pack.
    AddPictures(1);
  }
  // Runs after a failed assertion too, so the shared manager, log sink and settings don't carry
  // one test's state into the next.
  void TearDown() override {
    manager.Clear();
    stage::util::Log::SetDebugLogSink(nullptr);
    stage::Config::ResetToDefaults();
    SpriteDrawTest::TearDown();
  }
  // A 40 x 20 pop at rest. The source region has fractional edges, which lets a test see them cut
  // to whole pixels.
  std::shared_ptr<MyEffectArg> Arg(int32_t flipMode = 0) {
    return std::make_shared<MyEffectArg>(pack_.img[0], 40, 20, 3.7f, 4.2f, 40.9f, 20.1f, flipMode);
  }
};

TEST_F(ButtonEffectTest, APopGrowsAndFadesWithItsAge) {
  ButtonEffect e;
  e.Init(nullptr, ButtonEffect::ID_BUTTON, 10, 30, nullptr, Arg(), EV::BOTH, EV::BOTH);
  // `PopAt` takes the age in milliseconds, so the plan can be checked without moving the clock or
  // drawing.
  const ButtonEffect::Pop start = e.PopAt(0);
  EXPECT_TRUE(start.visible);
  EXPECT_FLOAT_EQ(start.x, 10);
  EXPECT_FLOAT_EQ(start.width, 40);
  EXPECT_EQ(start.srcRatio, 160);
  EXPECT_EQ(start.dstRatio, 95);
  // 100 ms in: t = 2, grown by 5 and moved back by 2.5 on both axes.
  const ButtonEffect::Pop p = e.PopAt(100);
  EXPECT_FLOAT_EQ(p.x, 7.5f);
  EXPECT_FLOAT_EQ(p.y, 27.5f);
  EXPECT_FLOAT_EQ(p.width, 45);
  EXPECT_FLOAT_EQ(p.height, 25);
  // A step lasts 50 ms and moves 18 from the source ratio to the other: 160 - 2 * 18 = 124 and 95
  // + 2 * 18 = 131. The two add up to 255 at both ages.
  EXPECT_EQ(p.srcRatio, 124);
  EXPECT_EQ(p.dstRatio, 131);
  // The source region is cut to whole pixels.
  EXPECT_EQ(p.u, 3);
  EXPECT_EQ(p.v, 4);
  EXPECT_EQ(p.swidth, 40);
  EXPECT_EQ(p.sheight, 20);
  // 149 ms is still t = 2.
  EXPECT_FLOAT_EQ(e.PopAt(149).width, 45);
}

// At 100 ms an axis set to BOTH grows by 5 and shifts by half of that. A single direction grows by
// 2.5: LEFT_OR_UP also moves back by 2.5, so the far edge stays put, while RIGHT_OR_DOWN keeps its
// position. NONE leaves the axis alone. Flip 1 reverses the shift in x and flip 2 the shift in y.
TEST_F(ButtonEffectTest, DirectionsAndMirroringDecideHowThePopGrows) {
  struct Case {
    EV vx, vy;
    int32_t flip;
    float x, y, w, h;
  } cases[] = {
      {EV::BOTH, EV::BOTH, 1, 12.5f, 27.5f, 45, 25},  // mirrored across: moves the other way
      {EV::BOTH, EV::BOTH, 2, 7.5f, 32.5f, 45, 25},
      {EV::LEFT_OR_UP, EV::NONE, 0, 7.5f, 30, 42.5f, 20},
      {EV::RIGHT_OR_DOWN, EV::RIGHT_OR_DOWN, 0, 10, 30, 42.5f, 22.5f},
      {EV::NONE, EV::LEFT_OR_UP, 0, 10, 27.5f, 40, 22.5f},
  };
  for (const Case& c : cases) {
    ButtonEffect e;
    e.Init(nullptr, ButtonEffect::ID_BUTTON, 10, 30, nullptr, Arg(c.flip), c.vx, c.vy);
    const ButtonEffect::Pop p = e.PopAt(100);
    SCOPED_TRACE(static_cast<int>(c.vx) * 10 + static_cast<int>(c.vy));
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y);
    EXPECT_FLOAT_EQ(p.width, c.w);
    EXPECT_FLOAT_EQ(p.height, c.h);
    EXPECT_EQ(p.flipMode, c.flip);
  }
}

TEST_F(ButtonEffectTest, ADrawnPopCoversItsGrownBoxAndPutsTheModesBack) {
  ButtonEffect e;
  e.Init(nullptr, ButtonEffect::ID_BUTTON, 10, 30, nullptr, Arg(1), EV::BOTH, EV::BOTH);
  // Age counts from `Init`, so the clock moves on only after it; the draw then sees the 100 ms
  // pop.
  host->now += 100;
  e.Draw(*g_);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  // Planned at x 12.5; the drawing layer mirrors a scaled piece about the
  // centre of its source width (40), which puts the 45-wide box at 7.5.
  EXPECT_FLOAT_EQ(drawn[0].x, 7.5f);
  EXPECT_FLOAT_EQ(drawn[0].y, 27.5f);
  EXPECT_FLOAT_EQ(drawn[0].w, 45);
  EXPECT_FLOAT_EQ(drawn[0].h, 25);
  EXPECT_TRUE(drawn[0].mirroredU);
  // The graphics object is shared with whatever draws next, so a mirror or blend left on would
  // spill into later pictures.
  EXPECT_EQ(g_->FlipMode(), 0);
  EXPECT_EQ(g_->RenderOperator(), 0);
  EXPECT_EQ(g_->RenderSrcRatio(), 255);
  EXPECT_EQ(g_->RenderDstRatio(), 0);
}

TEST_F(ButtonEffectTest, APopEndsWithTheFirstFrameAfter400Milliseconds) {
  manager.AddEffect(nullptr, ButtonEffect::ID_BUTTON, 0, 0, nullptr, Arg());
  // The limit is inclusive: at 399 ms the pop survives a frame, at 400 ms `Frame` drops it.
  host->now += 399;
  manager.Frame();
  EXPECT_EQ(manager.Effects().size(), 1u);
  host->now += 1;
  manager.Frame();
  EXPECT_TRUE(manager.Effects().empty());
}

TEST_F(ButtonEffectTest, OtherKindsLiveOutTheirTimeWithoutDrawing) {
  manager.AddEffect(nullptr, ButtonEffect::ID_TAB, 5, 5, nullptr);
  // Frames run at ages 0 to 350 ms; the last pass moves the clock to 400, so the `Frame` after the
  // loop ends the effect.
  for (int32_t ms = 0; ms < 400; ms += 50) {
    manager.Frame();
    manager.Draw(*g_);
    EXPECT_EQ(manager.Effects().size(), 1u) << ms;
    host->now += 50;
  }
  EXPECT_TRUE(Drawn().empty());
  manager.Frame();
  EXPECT_TRUE(manager.Effects().empty());
}

TEST_F(ButtonEffectTest, AFailingPopIsLoggedAndTheOthersStillDraw) {
  stage::Config::PRINT = true;
  auto sink = std::make_shared<CollectingSink>();
  stage::util::Log::SetDebugLogSink(sink);
  // Added first, so the good pop is drawn only if the loop goes on past the failure.
  manager.AddEffect(nullptr, ButtonEffect::ID_BUTTON, 0, 0, nullptr);  // no picture
  manager.AddEffect(nullptr, ButtonEffect::ID_BUTTON, 50, 60, nullptr, Arg());
  manager.Draw(*g_);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].x, 50);
  EXPECT_FALSE(sink->entries.empty());
  // The failed pop must leave no fill open and no flip set, and it stays in the list: failing to
  // draw doesn't end an effect.
  EXPECT_EQ(g_->BeginFillCount(), 0);
  EXPECT_EQ(g_->FlipMode(), 0);
  EXPECT_EQ(manager.Effects().size(), 2u);
}

TEST_F(ButtonEffectTest, EndedEffectsAreReusedFromTheBuffer) {
  auto first = manager.AddEffect(nullptr, ButtonEffect::ID_BUTTON, 0, 0, nullptr, Arg());
  // Read after the first add because the buffer may already hold effects from earlier tests; hence
  // the `max` below rather than a fixed size.
  const size_t buffered = manager.BufferSize();
  auto second = manager.AddEffect(nullptr, ButtonEffect::ID_BUTTON, 0, 0, nullptr, Arg());
  EXPECT_NE(first, second);
  manager.RemoveEffect(first);
  EXPECT_EQ(first->Arg(), nullptr);  // the buffer keeps no pictures alive
  auto third = manager.AddEffect(nullptr, ButtonEffect::ID_HUMAN, 1, 2, nullptr);
  // The reused object takes the new kind and has no picture, and it joins the end of the list,
  // behind `second`, rather than its old place.
  EXPECT_EQ(third, first);
  EXPECT_EQ(third->Id(), ButtonEffect::ID_HUMAN);
  EXPECT_EQ(third->Arg(), nullptr);
  EXPECT_EQ(manager.BufferSize(), std::max<size_t>(buffered, 2));
  ASSERT_EQ(manager.Effects().size(), 2u);
  EXPECT_EQ(manager.Effects()[0], second);
  EXPECT_EQ(manager.Effects()[1], third);
}

TEST_F(ButtonEffectTest, RemovalBySurfaceKindComponentIdAndKey) {
  // Serves only as an address that differs from the null `b`; the removals tell surfaces apart by
  // it.
  stage::surface::SurfaceBase* a = reinterpret_cast<stage::surface::SurfaceBase*>(&manager);
  stage::surface::SurfaceBase* b = nullptr;
  stage::surface::TouchComponent c1, c2;
  // Both components share id 7 but differ in value, so removal by id takes both while removal by
  // key takes one.
  c1.id = 7, c1.value = 0x10000;
  c2.id = 7, c2.value = 0x10001;
  // Each removal starts from the same four effects: three on `a`, one on `b`, and the last with no
  // component, which gives it key 0.
  auto reset = [&] {
    manager.Clear();
    manager.AddEffect(a, ButtonEffect::ID_BUTTON, 0, 0, &c1);
    manager.AddEffect(a, ButtonEffect::ID_TAB, 0, 0, &c2);
    manager.AddEffect(b, ButtonEffect::ID_BUTTON, 0, 0, &c1);
    manager.AddEffect(a, ButtonEffect::ID_TAB, 0, 0, nullptr);
  };
  reset();
  EXPECT_EQ(manager.Effects()[0]->Key(), c1.GetKey());
  EXPECT_EQ(manager.Effects()[3]->Key(), 0);
  manager.RemoveSurface(a);
  EXPECT_EQ(manager.Effects().size(), 1u);
  reset();
  manager.RemoveId(ButtonEffect::ID_TAB);
  EXPECT_EQ(manager.Effects().size(), 2u);
  reset();
  manager.RemoveComponentId(a, 7);
  // Left are the effect on `b`, despite its id 7, and the one without a component.
  EXPECT_EQ(manager.Effects().size(), 2u);
  reset();
  manager.RemoveComponentKey(a, c2.GetKey());
  EXPECT_EQ(manager.Effects().size(), 3u);
  reset();
  manager.RemoveEffect(5);  // beyond the list: nothing
  manager.RemoveEffect(0);
  EXPECT_EQ(manager.Effects().size(), 3u);
  // The button at index 0 is gone and the rest moved up, so the tab with `c2` is now first.
  EXPECT_EQ(manager.Effects()[0]->Id(), ButtonEffect::ID_TAB);
}

TEST_F(ButtonEffectTest, FillRect3DrawsTwoOutlinesAndAFill) {
  stage::ui::RecordingGraphics rec;
  ButtonEffect::FillRect3(rec, 10, 20, 30, 40, 0x11111111, 0x22222222, 0x33333333);
  const auto& calls = rec.Calls();
  ASSERT_FALSE(calls.empty());
  // The fill comes last and lies 2 pixels inside the box on every side: 10 + 2, 20 + 2, 30 - 4, 40
  // - 4.
  EXPECT_EQ(calls.back(), "FillRect(12,22,26,36) 33333333");
}

}  // namespace
