// What a table-driven screen draws on the recording back end as its key
// frames and particles move: key-framed angles turning an element about its
// centre (a sprite about its point), particles turning as they age, the
// layers of a sprite moved apart by its key frame, a sprite clipped to its
// box, a sprite drawn with its first layer only, a pattern tiled at its scale, the DrawBefore hook ahead of every
// element, and emitters emptied by a pause of the frame loop or a change of the view's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/backend/RecordingBackend.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/widgets/MyMath.h"
#include "tests/framework/graphics/seb/ProbeGraphics.h"
#include "tests/game/forms/common/CommonScreenFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace layout_motion_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;
using ardel::RuDoviRediro::testing::DrawnBox;
using Piece = stage::ui::testing::Key;

namespace {

class PackResources : public LayoutResourceServices {
 public:
  std::shared_ptr<RuDoviRediro::testing::TestPack> pack = std::make_shared<RuDoviRediro::testing::TestPack>();
  ImageRef GetImage(PACK p, int32_t id) override {
    return p == PACK::GAME && id >= 0 && id < static_cast<int32_t>(pack->img.size())
               ? pack->img[static_cast<size_t>(id)]
               : nullptr;
  }
  PackRef GetPack(PACK p) override { return p == PACK::GAME ? pack : nullptr; }
  int32_t SpriteFrameCount(PACK p, int32_t sebId) override { return (void)p, sebId == 2 ? 4 : 1; }
};

// Sprite 0: one 8x6 piece; sprite 1: two layers, 4x4 pieces at (0, 0).
// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::IMAGE, .parent = 2, .dx = 100, .dy = 100, .width = 20, .height = 10, .pack = PACK::GAME,
     .image = 0},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 2, .dx = 50, .dy = 50, .pack = PACK::GAME, .sebId = 0},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 2, .dx = 150, .dy = 40, .pack = PACK::GAME, .sebId = 1},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 2, .dx = 60, .dy = 160, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = 0, .clipSprite = true, .clipLeft = 32, .clipTop = 30, .clipGrowW = 56, .clipGrowH = -11},
    {.uid = 7, .kind = KIND::PARTICLE, .parent = 2, .dx = 180, .dy = 180, .width = 0, .height = 0, .period = 1000,
     .life = 10, .children = 1, .rotateMax = 90},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 7, .pack = PACK::GAME, .sebId = 0},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 2, .dx = 210, .dy = 120, .pack = PACK::GAME, .sebId = 1,
     .firstLayerOnly = true},
};
// clang-format on
// Frames 0-9 turn 3 and 4 by 90 degrees and 6 by 45; from frame 10 nothing turns.
// clang-format off
constexpr layout::Key kKeys[] = {
    {.uid = 3, .start = 0, .length = 10, .rotate = 90},
    {.uid = 4, .start = 0, .length = 10, .rotate = 90},
    {.uid = 5, .start = 0, .length = 20, .layerOffsets = 2},
    {.uid = 3, .start = 10, .length = 10},
    {.uid = 4, .start = 10, .length = 10},
};
// clang-format on
constexpr Layout kMotion{.name = u"Motion",
                         .elements = kRows,
                         .elementCount = CountOf(kRows),
                         .timeLineLength = 20,
                         .keys = kKeys,
                         .keyCount = CountOf(kKeys)};

class MotionScreen : public LayoutScreen {
 public:
  MotionScreen() : LayoutScreen(kMotion) {}
  explicit MotionScreen(const Layout& layout) : LayoutScreen(layout) {}
  std::vector<std::string> log;

 protected:
  void DrawBefore(Graphics& g) override { (void)g, log.push_back("before"); }
  void OnDrawData(Graphics& g, ElementState& e) override { (void)g, log.push_back(std::to_string(e.def->uid)); }
};

// The 64 x 64 picture tiled at half size.
constexpr Element kPatternRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 9,
     .kind = KIND::PATTERN,
     .parent = 2,
     .dx = 0,
     .dy = 224,
     .width = 80,
     .height = 16,
     .pack = PACK::GAME,
     .image = 0,
     .scale = 50},
};
constexpr Layout kPattern{.name = u"Pattern", .elements = kPatternRows, .elementCount = CountOf(kPatternRows)};
// The 1 x 1 picture and the 1 x 8 one over the same kind of box.
constexpr Element kThinPatternRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 9,
     .kind = KIND::PATTERN,
     .parent = 2,
     .dx = 0,
     .dy = 200,
     .width = 80,
     .height = 16,
     .pack = PACK::GAME,
     .image = 1},
    {.uid = 10,
     .kind = KIND::PATTERN,
     .parent = 2,
     .dx = 100,
     .dy = 200,
     .width = 40,
     .height = 16,
     .pack = PACK::GAME,
     .image = 2},
};
constexpr Layout kThinPattern{
    .name = u"ThinPattern", .elements = kThinPatternRows, .elementCount = CountOf(kThinPatternRows)};

// The same tiling drifting left by a twentieth of a pixel at every draw.
constexpr Element kDriftingPatternRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 9,
     .kind = KIND::PATTERN,
     .parent = 2,
     .dx = 0,
     .dy = 224,
     .width = 80,
     .height = 16,
     .pack = PACK::GAME,
     .image = 0,
     .patternDrawSpeedX = -0.05f,
     .scale = 50},
};
constexpr Layout kDriftingPattern{
    .name = u"DriftingPattern", .elements = kDriftingPatternRows, .elementCount = CountOf(kDriftingPatternRows)};

// One particle that sways as it ages, its picture stepping a frame every
// third update.
constexpr Element kSwayRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 7,
     .kind = KIND::PARTICLE,
     .parent = 2,
     .dx = 100,
     .dy = 60,
     .width = 0,
     .height = 0,
     .period = 1000,
     .life = 40,
     .children = 1,
     .swingX = 9},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 7, .pack = PACK::GAME, .sebId = 2, .frameStep = 3},
};
constexpr Layout kSway{.name = u"Sway", .elements = kSwayRows, .elementCount = CountOf(kSwayRows)};
// The same particle swaying at a chosen rate and bobbing down with it: the
// high score's petals (9 px, 0.15 pi a frame) and the ending's confetti
// (6 px across, 3 px down, pi / 15 a frame).
constexpr Element kPetalRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 7,
     .kind = KIND::PARTICLE,
     .parent = 2,
     .dx = 100,
     .dy = 60,
     .width = 0,
     .height = 0,
     .period = 1000,
     .life = 40,
     .children = 1,
     .swingX = 9,
     .swingRate = 0.15f},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 7, .pack = PACK::GAME, .sebId = 2},
};
constexpr Layout kPetal{.name = u"Petal", .elements = kPetalRows, .elementCount = CountOf(kPetalRows)};
constexpr Element kConfettiRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 7,
     .kind = KIND::PARTICLE,
     .parent = 2,
     .dx = 100,
     .dy = 60,
     .width = 0,
     .height = 0,
     .period = 1000,
     .life = 40,
     .children = 1,
     .swingX = 6,
     .swingRate = 1.0f / 15,
     .swingY = 3},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 7, .pack = PACK::GAME, .sebId = 2},
};
constexpr Layout kConfetti{.name = u"Confetti", .elements = kConfettiRows, .elementCount = CountOf(kConfettiRows)};
// A pattern drifting up a fifth of a pixel and left at every draw.
constexpr Element kRisingPatternRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 9,
     .kind = KIND::PATTERN,
     .parent = 2,
     .dx = 0,
     .dy = 100,
     .width = 80,
     .height = 64,
     .pack = PACK::GAME,
     .image = 0,
     .patternDrawSpeedX = -0.37f,
     .scale = 50,
     .patternDrawSpeedY = -0.2f},
};
constexpr Layout kRisingPattern{
    .name = u"RisingPattern", .elements = kRisingPatternRows, .elementCount = CountOf(kRisingPatternRows)};

class PatternScreen : public MotionScreen {
 public:
  PatternScreen() : MotionScreen(kPattern) {}
};
class DriftingPatternScreen : public MotionScreen {
 public:
  DriftingPatternScreen() : MotionScreen(kDriftingPattern) {}
};
class SwayScreen : public MotionScreen {
 public:
  SwayScreen() : MotionScreen(kSway) {}
};
class SwayAtScreen : public MotionScreen {
 public:
  explicit SwayAtScreen(const Layout& layout) : MotionScreen(layout) {}
};
class RisingPatternScreen : public MotionScreen {
 public:
  RisingPatternScreen() : MotionScreen(kRisingPattern) {}
};
class ThinPatternScreen : public MotionScreen {
 public:
  ThinPatternScreen() : MotionScreen(kThinPattern) {}
};

class LayoutMotionTest : public CommonScreenTest {
 protected:
  void SetUp() override {
    CommonScreenTest::SetUp();
    recording_ = std::make_shared<stage::ui::backend::RecordingBackend>(256, 256);
    stage::ui::backend::RenderBackend::Install(recording_);
    pg_ = std::make_unique<stage::ui::testing::ProbeGraphics>();
    pg_->ResetRender();
    pg_->UpdateGLClip();
    stage::ui::Graphics::SetImageExpand(0);
    auto& pack = *resources_->pack;
    pack.img.push_back(std::make_shared<stage::ui::Image>(
        std::make_shared<stage::ui::Texture2D>(64, 64, stage::ui::TextureFormat::ARGB32)));
    pack.img.push_back(std::make_shared<stage::ui::Image>(
        std::make_shared<stage::ui::Texture2D>(1, 1, stage::ui::TextureFormat::ARGB32)));
    pack.img.push_back(std::make_shared<stage::ui::Image>(
        std::make_shared<stage::ui::Texture2D>(1, 8, stage::ui::TextureFormat::ARGB32)));
    AddSeb({{Piece{.frame = 0, .tex = 0, .x = 0, .y = 0, .w = 8, .h = 6}}});
    AddSeb({{Piece{.frame = 0, .tex = 0, .x = 0, .y = 0, .w = 4, .h = 4}},
            {Piece{.frame = 0, .tex = 0, .x = 0, .y = 0, .w = 4, .h = 4}}});
    // Sprite 2: four frames, frame f a piece 2 (f + 1) wide.
    AddSeb({{Piece{.frame = 0, .tex = 0, .x = 0, .y = 0, .w = 2, .h = 6},
             Piece{.frame = 1, .tex = 0, .x = 0, .y = 0, .w = 4, .h = 6},
             Piece{.frame = 2, .tex = 0, .x = 0, .y = 0, .w = 6, .h = 6},
             Piece{.frame = 3, .tex = 0, .x = 0, .y = 0, .w = 8, .h = 6}}},
           4);
  }
  void TearDown() override {
    stage::ui::Graphics::SetImageExpand(stage::ui::Graphics::DefaultImageExpand);
    pg_.reset();
    stage::ui::backend::RenderBackend::Install(nullptr);
    CommonScreenTest::TearDown();
  }
  void AddSeb(std::initializer_list<std::vector<Piece>> layers, int32_t frames = 1) {
    auto seb = std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(frames, layers));
    seb->Images = resources_->pack.get();
    resources_->pack->seb.push_back(seb);
  }
  // The picture draws of one draw of `s` at timeline frame `frame`.
  std::vector<DrawnBox> DrawAt(MotionScreen& s, int32_t frame) {
    s.SetCurrentTimeLineFrameId(frame);
    s.fCurrentTimeLineFrameId_ = static_cast<float>(frame);
    view->ClearTouchComponent();
    view->BeginTouchRegist(*pg_);
    recording_->ClearCalls();
    s.Draw(*pg_);
    pg_->EndGLRender(true);
    // The clip regions written on the way (their stencil fills).
    clips_.clear();
    using Kind = stage::ui::backend::RecordedCall::Kind;
    for (const auto& c : recording_->CallsOf({Kind::Draw})) {
      if (c.label.find("/Clip/") == std::string::npos || c.vertices.empty()) continue;
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
      for (const auto& v : c.vertices)
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
      clips_.push_back({x0, 256 - y1, x1 - x0, y1 - y0, false});
    }
    return RuDoviRediro::testing::DrawnBoxes(*recording_, 256);
  }
  std::vector<DrawnBox> clips_;
  // The box of element `uid`'s draws among `boxes`: those whose corner lies
  // within `reach` of (x, y).
  static std::vector<DrawnBox> Near(const std::vector<DrawnBox>& boxes, float x, float y, float reach) {
    std::vector<DrawnBox> out;
    for (const auto& b : boxes)
      if (std::abs(b.x - x) <= reach && std::abs(b.y - y) <= reach) out.push_back(b);
    return out;
  }

  std::shared_ptr<PackResources> resources_ = std::make_shared<PackResources>();
  ScopedService<LayoutResourceServices> resourcesScope_{resources_};
  std::shared_ptr<stage::ui::backend::RecordingBackend> recording_;
  std::unique_ptr<stage::ui::testing::ProbeGraphics> pg_;
};

::testing::AssertionResult SameBox(const DrawnBox& b, float x, float y, float w, float h) {
  const float e = 0.01f;
  if (std::abs(b.x - x) < e && std::abs(b.y - y) < e && std::abs(b.w - w) < e && std::abs(b.h - h) < e)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn at " << b.x << "," << b.y << " " << b.w << "x" << b.h << ", not " << x
                                       << "," << y << " " << w << "x" << h;
}

// A quarter turn stands the 20 x 10 picture on end about its centre
// (110, 105); the sprite turns about its point. Without an angle both are
// drawn upright.
TEST_F(LayoutMotionTest, KeyFramedAnglesTurnTheElementAboutItsCentre) {
  auto s = Open<MotionScreen>();
  const auto upright = DrawAt(*s, 15);
  const auto turned = DrawAt(*s, 5);
  const auto picUp = Near(upright, 100, 100, 0.5f), picTurned = Near(turned, 105, 95, 0.5f);
  ASSERT_EQ(picUp.size(), 1u);
  EXPECT_TRUE(SameBox(picUp[0], 100, 100, 20, 10));
  ASSERT_EQ(picTurned.size(), 1u) << "the picture turned about (110, 105)";
  EXPECT_TRUE(SameBox(picTurned[0], 105, 95, 10, 20));
  // The sprite's piece, upright, and the same piece a quarter turn about
  // the sprite's point (50, 50).
  const auto spriteUp = Near(upright, 50, 50, 8);
  ASSERT_EQ(spriteUp.size(), 1u);
  const DrawnBox& u = spriteUp[0];
  EXPECT_EQ(u.w, 8);
  const float cx = 50, cy = 50;
  const auto spriteTurned = Near(turned, cx - (u.y + u.h - cy), cy + (u.x - cx), 0.5f);
  ASSERT_EQ(spriteTurned.size(), 1u) << "the sprite turned about its point";
  EXPECT_TRUE(SameBox(spriteTurned[0], cx - (u.y + u.h - cy), cy + (u.x - cx), u.h, u.w));
}

// One particle, turning eased from 0 to 90 degrees over its ten frames:
// its 8 x 6 piece's box grows and shrinks with the angle.
TEST_F(LayoutMotionTest, ParticlesTurnAsTheyAge) {
  auto s = Open<MotionScreen>();
  auto& emitter = s->Elem(7);
  emitter.particles.clear();
  emitter.counter = 0;
  DrawAt(*s, 15);
  Step(*s);  // lets out the particle, which ages at once
  for (int32_t age = 1; age < 10; ++age) {
    const auto boxes = Near(DrawAt(*s, 15), 180, 180, 12);
    ASSERT_EQ(emitter.particles.size(), 1u);
    ASSERT_EQ(emitter.particles[0].PassageFrame(), age);
    ASSERT_EQ(boxes.size(), 1u) << age;
    const double a = RuDoviRediro::MyMath::GetPosByCos(10, age, 0, 90) * M_PI / 180;
    EXPECT_NEAR(boxes[0].w, 8 * std::abs(std::cos(a)) + 6 * std::abs(std::sin(a)), 0.05) << age;
    EXPECT_NEAR(boxes[0].h, 8 * std::abs(std::sin(a)) + 6 * std::abs(std::cos(a)), 0.05) << age;
    Step(*s);
  }
}

// A swaying particle is drawn trunc(9 sin(age x 0.1 pi)) across from its
// start, and its picture shows sprite frame age / 3 (wrapping at four).
TEST_F(LayoutMotionTest, ParticlesSwayAndStepTheirPictureAsTheyAge) {
  auto s = Open<SwayScreen>();
  auto& emitter = s->Elem(7);
  emitter.particles.clear();
  emitter.counter = 0;
  DrawAt(*s, 0);
  Step(*s);
  for (int32_t age = 1; age < 30; ++age) {
    const auto boxes = Near(DrawAt(*s, 0), 100, 60, 20);
    ASSERT_EQ(emitter.particles.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u) << age;
    const float sway = std::trunc(9.0f * std::sin(static_cast<float>(age) * 0.1f * 3.14159265f));
    EXPECT_NEAR(boxes[0].x, 100 + sway, 0.05) << age;
    EXPECT_NEAR(boxes[0].w, 2 * ((age / 3) % 4 + 1), 0.05) << age;
    Step(*s);
  }
}

// The sway's rate and its bob down, per emitter.
TEST_F(LayoutMotionTest, AParticleSwaysAtItsEmittersRateAndBobsDownWithIt) {
  struct Case {
    const Layout* layout;
    float across, down, rate;
  } cases[] = {{&kPetal, 9, 0, 0.15f}, {&kConfetti, 6, 3, 1.0f / 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(String(c.layout->name).ToUtf8()));
    auto s = Open<SwayAtScreen>(*c.layout);
    auto& emitter = s->Elem(7);
    emitter.particles.clear();
    emitter.counter = 0;
    DrawAt(*s, 0);
    Step(*s);
    const auto first = Near(DrawAt(*s, 0), 100, 60, 20);
    ASSERT_EQ(first.size(), 1u);
    const float y0 = first[0].y - std::trunc(c.down * std::cos(c.rate * 3.14159265f));
    for (int32_t age = 2; age < 30; ++age) {
      Step(*s);
      const auto boxes = Near(DrawAt(*s, 0), 100, 60, 20);
      ASSERT_EQ(boxes.size(), 1u) << age;
      const float angle = static_cast<float>(age) * c.rate * 3.14159265f;
      EXPECT_NEAR(boxes[0].x - first[0].x,
                  std::trunc(c.across * std::sin(angle)) - std::trunc(c.across * std::sin(c.rate * 3.14159265f)), 0.05)
          << age;
      EXPECT_NEAR(boxes[0].y, y0 + std::trunc(c.down * std::cos(angle)), 0.05) << age;
    }
  }
}

// The key frame's offsets move each layer of the sprite by its own amount;
// zero offsets (what the tables give) draw it as one.
TEST_F(LayoutMotionTest, KeyFrameOffsetsMoveTheSpritesLayersApart) {
  auto s = Open<MotionScreen>();
  const auto together = Near(DrawAt(*s, 15), 150, 40, 8);
  ASSERT_EQ(together.size(), 2u);
  EXPECT_TRUE(SameBox(together[1], together[0].x, together[0].y, 4, 4));
  auto& key = s->Elem(5).listKeyFrames.at(0);
  key.listPosPlusByLayers_ = {{5.0f, 0.0f}, {0.0f, 7.0f}};
  const auto apart = Near(DrawAt(*s, 15), 150, 40, 16);
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_TRUE(SameBox(apart[0], together[0].x + 5, together[0].y, 4, 4));
  EXPECT_TRUE(SameBox(apart[1], together[1].x, together[1].y + 7, 4, 4));
}

// A sprite drawn with its first layer only shows one of its two layers.
TEST_F(LayoutMotionTest, AFirstLayerOnlySpriteDrawsOneLayer) {
  auto s = Open<MotionScreen>();
  const auto boxes = DrawAt(*s, 15);
  EXPECT_EQ(Near(boxes, 210, 120, 8).size(), 1u);
  EXPECT_EQ(Near(boxes, 150, 40, 8).size(), 2u) << "the same sprite drawn whole";
}

// The clipped sprite is drawn inside the box 32 left and 30 above its
// point (60, 160), 56 wider and 11 lower than its 30 x 30 size; the
// unclipped sprites are not.
TEST_F(LayoutMotionTest, AClippedSpriteIsDrawnInsideItsBox) {
  auto s = Open<MotionScreen>();
  DrawAt(*s, 15);
  const auto sprite =
      std::count_if(clips_.begin(), clips_.end(), [](const DrawnBox& b) { return SameBox(b, 28, 130, 86, 19); });
  EXPECT_EQ(sprite, 1) << "the sprite's clip";
  for (const auto& b : clips_)
    EXPECT_TRUE(SameBox(b, 28, 130, 86, 19) || (b.w >= 240 && b.h >= 240))
        << b.x << "," << b.y << " " << b.w << "x" << b.h;
}

// DrawBefore runs once a draw, before any element; a screen that is not
// visible neither calls it nor draws.
TEST_F(LayoutMotionTest, DrawBeforeRunsAheadOfTheElements) {
  auto s = Open<MotionScreen>();
  s->log.clear();
  DrawAt(*s, 15);
  ASSERT_FALSE(s->log.empty());
  EXPECT_EQ(s->log.front(), "before");
  EXPECT_EQ(std::count(s->log.begin(), s->log.end(), "before"), 1);
  EXPECT_EQ(s->log[1], "2");
  s->log.clear();
  s->IsVisibleEx = false;
  DrawAt(*s, 15);
  EXPECT_TRUE(s->log.empty());
}

// Particles are dropped at the draw after a pause of the frame loop and at
// the draw after the view changed its size; otherwise they live on.
TEST_F(LayoutMotionTest, APauseOrAResizeEmptiesTheEmitters) {
  struct Case {
    const char* name;
    bool pause, resize, dropped;
  } cases[] = {{"steady", false, false, false}, {"paused", true, false, true}, {"resized", false, true, true}};
  for (const auto& c : cases) {
    auto s = Open<MotionScreen>();
    auto& emitter = s->Elem(7);
    emitter.counter = 0;
    DrawAt(*s, 15);
    Step(*s);
    ASSERT_FALSE(emitter.particles.empty()) << c.name;
    if (c.resize) view->SetSize(320, 240);
    Step(*s);  // the update notes the new size
    host->paused = c.pause;
    DrawAt(*s, 15);
    EXPECT_EQ(emitter.particles.empty(), c.dropped) << c.name;
    host->paused = false;
    view->SetSize(240, 240);
  }
}

}  // namespace

// A pattern at 50 % repeats the picture at half its size: three 32 x 32
// tiles cover the 80-wide box, the last one cut by the box's clip.
TEST_F(LayoutMotionTest, APatternTilesThePictureAtItsScale) {
  auto s = Open<PatternScreen>();
  const auto boxes = DrawAt(*s, 0);
  for (float x : {0.f, 32.f, 64.f}) {
    const auto tile = Near(boxes, x, 224, 0.5f);
    ASSERT_EQ(tile.size(), 1u) << x;
    EXPECT_TRUE(SameBox(tile[0], x, 224, 32, 32)) << x;
  }
  EXPECT_TRUE(Near(boxes, 96, 224, 0.5f).empty()) << "no tile begins beyond the box";
}

// A one-pixel picture fills its box in one draw instead of one per pixel;
// one a pixel wide stretches across and repeats down.
// The drift follows the draws alone: updates in between do not move it, and
// after a whole tile it starts over.
TEST_F(LayoutMotionTest, ADriftingPatternMovesAFractionOfAPixelLeftAtEveryDraw) {
  auto s = Open<DriftingPatternScreen>();
  // Where the first tile begins now (the screen has been drawn on opening).
  auto firstTile = [](const std::vector<DrawnBox>& boxes) {
    float x = 1e9f;
    for (const auto& b : boxes)
      if (std::abs(b.y - 224) < 0.01f) x = std::min(x, b.x);
    return x;
  };
  const float start = firstTile(DrawAt(*s, 0));
  ASSERT_GT(start, -32.01f);
  ASSERT_LE(start, 0.0f);
  struct Case {
    int32_t draws;  // more draws since `start`
    float moved;    // pixels to the left
  } cases[] = {{1, 0.05f}, {2, 0.1f}, {20, 1.0f}, {100, 5.0f}, {650, 32.5f}};
  int32_t drawn = 0;
  std::vector<DrawnBox> boxes;
  for (const Case& c : cases) {
    for (; drawn < c.draws; ++drawn) {
      s->Update();
      boxes = DrawAt(*s, 0);
    }
    float expected = start - std::fmod(c.moved, 32.0f);
    if (expected <= -32.0f) expected += 32.0f;
    for (float x : {expected, expected + 32, expected + 64}) {
      const auto tile = Near(boxes, x, 224, 0.01f);
      ASSERT_EQ(tile.size(), 1u) << c.draws << " draws, the tile at " << x << ", the first at " << firstTile(boxes);
      EXPECT_TRUE(SameBox(tile[0], x, 224, 32, 32)) << c.draws;
    }
    EXPECT_TRUE(Near(boxes, expected + 96, 224, 0.5f).empty()) << "no tile begins beyond the box";
  }
}

TEST_F(LayoutMotionTest, AOnePixelPatternIsStretchedOverItsBox) {
  auto s = Open<ThinPatternScreen>();
  const auto boxes = DrawAt(*s, 0);
  const auto dot = Near(boxes, 0, 200, 0.5f);
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_TRUE(SameBox(dot[0], 0, 200, 80, 16));
  for (float y : {200.f, 208.f}) {
    const auto row = Near(boxes, 100, y, 0.5f);
    ASSERT_EQ(row.size(), 1u) << y;
    EXPECT_TRUE(SameBox(row[0], 100, y, 40, 8)) << y;
  }
  EXPECT_EQ(boxes.size(), 3u);
}

TEST_F(LayoutMotionTest, ARisingPatternMovesUpAndLeftAtEveryDraw) {
  auto s = Open<RisingPatternScreen>();
  // The corner of the tile that covers the box's top-left corner.
  auto corner = [](const std::vector<DrawnBox>& boxes) {
    std::pair<float, float> c{1e9f, 1e9f};
    for (const auto& b : boxes)
      if (b.x <= 0.001f && b.y <= 100.001f && b.x > -32 && b.y > 100 - 32) c = {b.x, b.y};
    return c;
  };
  const auto start = corner(DrawAt(*s, 0));
  ASSERT_LT(start.first, 1e8f);
  std::vector<DrawnBox> boxes;
  for (int i = 0; i < 10; ++i) s->Update(), boxes = DrawAt(*s, 0);
  const auto now = corner(boxes);
  auto moved = [](float from, float to) { return std::fmod(from - to + 64.0f, 32.0f); };
  EXPECT_NEAR(moved(start.first, now.first), 3.7f, 0.01f);
  EXPECT_NEAR(moved(start.second, now.second), 2.0f, 0.01f);
}

}  // namespace layout_motion_test
