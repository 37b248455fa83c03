// Element kinds beyond the dialogs' on a synthetic table: looping sprites
// counting their passes and one-pass sprites resting on frame 0, emitters
// letting out and retiring particles, a gauge filled to its field's share,
// a named drawing hook, a balloon's bound text, boxes that clip, and an
// owned screen drawn whatever lies above it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/Texture.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/layout/Res.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

namespace {

class Frames : public LayoutResourceServices {
 public:
  int32_t SpriteFrameCount(PACK pack, int32_t sebId) override { return (void)pack, (void)sebId, 3; }
};

enum : int16_t { F_VALUE = 0, F_COUNT = 1 };

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::SPRITE, .parent = 2, .pack = PACK::GAME, .sebId = 1, .anim = ANIM::LOOP},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 2, .pack = PACK::GAME, .sebId = 1, .anim = ANIM::ONCE},
    {.uid = 5, .kind = KIND::PARTICLE, .parent = 2, .dx = 50, .dy = 60, .width = 10, .height = 8, .period = 2,
     .life = 4, .children = 2, .falling = true},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 5, .pack = PACK::EFFECT, .sebId = 2},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 5, .pack = PACK::EFFECT, .sebId = 3},
    {.uid = 6, .kind = KIND::GAUGE, .parent = 2, .dx = 10, .dy = 20, .width = 100, .height = 4,
     .boxFill = static_cast<int32_t>(0xFF00FF00u), .value = {F_VALUE}, .gaugeMax = 200},
    {.uid = 7, .kind = KIND::HOOK, .parent = 2, .dx = 3, .dy = 4, .hook = 42},
    {.uid = 8, .kind = KIND::BALLOON, .parent = 2, .text = u"<0>個", .args = {{F_COUNT}}, .fontSize = 9},
    {.uid = 9, .kind = KIND::BOX, .parent = 2, .dx = 100, .dy = 100, .width = 20, .height = 10,
     .boxOuter = static_cast<int32_t>(0xFFFFFFFFu), .clip = true},
    {.uid = 10, .kind = KIND::TEXT, .parent = 9, .text = u"in"},
    {.uid = 11, .kind = KIND::TEXT, .parent = 2, .text = u"out"},
    {.uid = 14, .kind = KIND::GROUP, .parent = 2, .dx = 30, .dy = 150, .width = 40, .height = 20, .customKey = 3,
     .focusUid = 14},
    {.uid = 15, .kind = KIND::PAGE_ARROWS, .parent = 2, .dy = 120, .width = 160},
};
// clang-format on
constexpr Layout kKinds{.name = u"Kinds", .elements = kRows, .elementCount = CountOf(kRows)};
constexpr Layout kOwned{.name = u"Owned", .elements = kRows, .elementCount = CountOf(kRows), .owned = true};
// A window holding a hook, hidden as soon as it is covered.
constexpr Element kWindowRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3,
     .kind = KIND::WINDOW,
     .parent = 2,
     .width = 200,
     .height = 150,
     .pack = PACK::FORM_EDITOR,
     .image = 7,
     .text = u""},
    {.uid = 4, .kind = KIND::HOOK, .parent = 3, .dx = 3, .dy = 4, .hook = 7},
};
constexpr Layout kHidesAtOnce{
    .name = u"HidesAtOnce", .elements = kWindowRows, .elementCount = CountOf(kWindowRows), .hideOnceCovered = true};
constexpr Layout kPaged{.name = u"Paged",
                        .elements = kRows,
                        .elementCount = CountOf(kRows),
                        .pageCount = 2,
                        .pageKeyLeft = 8,
                        .pageKeyRight = 9};

class KindsScreen : public LayoutScreen {
 public:
  explicit KindsScreen(const Layout& layout = kKinds) : LayoutScreen(layout) {
    Bind(F_VALUE, value);
    Bind(F_COUNT, count);
  }
  int32_t value = 50, count = 3;
  std::vector<std::string> hooks;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override {
    (void)g, hooks.push_back(std::to_string(hook) + "@" + std::to_string(e.x) + "," + std::to_string(e.y));
  }
};

RuDoviRediro::KeyFocusRect::CUSTOM_KEY_ID KeyFocusRectCustom(int32_t id) {
  return static_cast<RuDoviRediro::KeyFocusRect::CUSTOM_KEY_ID>(id);
}

class LayoutKindsTest : public CommonScreenTest {
 protected:
  std::shared_ptr<Frames> frames = std::make_shared<Frames>();
  ScopedService<LayoutResourceServices> framesScope{frames};
};

TEST_F(LayoutKindsTest, LoopingSpritesCountPassesAndOnePassSpritesRestOnFrameZero) {
  auto s = Open<KindsScreen>();
  auto& loop = s->Elem(3);
  auto& once = s->Elem(4);
  loop.frame = once.frame = 0, loop.loopNum = once.loopNum = 0;
  struct Case {
    int32_t loopFrame, loopPasses, onceFrame;
  } cases[] = {{1, 0, 1}, {2, 0, 2}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 2, 0}};
  for (const auto& c : cases) {
    Frame(*s);
    EXPECT_EQ(loop.frame, c.loopFrame);
    EXPECT_EQ(loop.loopNum, c.loopPasses);
    EXPECT_EQ(once.frame, c.onceFrame);
  }
  EXPECT_EQ(once.loopNum, 1);
}

// Every second update lets out a particle, which lives four frames: one
// that has aged four is never drawn. A hidden emitter drops its particles
// and emits none until it shows again. Its children are the particles'
// pictures, not drawn by the walk.
TEST_F(LayoutKindsTest, EmittersLetOutAndRetireParticles) {
  auto s = Open<KindsScreen>();
  auto& e = s->Elem(5);
  e.particles.clear();
  e.counter = 0;
  const size_t alive[] = {1, 1, 2, 2, 2, 2, 2, 2};
  for (size_t i = 0; i < std::size(alive); ++i) {
    Frame(*s);
    EXPECT_EQ(e.particles.size(), alive[i]) << i;
    for (const auto& p : e.particles) {
      if (p.StartX() == -1) continue;  // born in this update: placed at the next draw
      EXPECT_GE(p.StartX(), 50);
      EXPECT_LE(p.StartX(), 60) << "within the emitter's width";
      EXPECT_EQ(p.StartY(), 60);
      EXPECT_LE(p.PassageFrame(), 4);
      EXPECT_TRUE(p.ChildId() == 0 || p.ChildId() == 1);
    }
  }
  EXPECT_FALSE(s->Elem(12).shownThisFrame);
  e.isVisible = false;
  Frame(*s);
  Frame(*s);
  EXPECT_TRUE(e.particles.empty());
  e.isVisible = true;
  Frame(*s);
  EXPECT_EQ(e.particles.size(), 1u) << "emitting again once drawn";
}

TEST_F(LayoutKindsTest, GaugeHookBalloonAndClippingBox) {
  auto s = Open<KindsScreen>();
  s->hooks.clear();
  stage::ui::RecordingGraphics rg;
  view->ClearTouchComponent();
  view->BeginTouchRegist(rg);
  s->Draw(rg);
  bool gauge = false;
  for (const auto& c : rg.Calls()) gauge |= c == "FillRect(10,20,25,4) ff00ff00";
  EXPECT_TRUE(gauge) << "50 of 200 fills a quarter";
  EXPECT_EQ(s->hooks, (std::vector<std::string>{"42@3,4"}));
  EXPECT_EQ(s->Elem(8).balloonText.ToUtf8(), "3個");
  // The text inside the clipping box is drawn clipped; the one after it is not.
  EXPECT_TRUE(s->Elem(10).shownThisFrame);
  EXPECT_TRUE(s->Elem(11).shownThisFrame);
  s->count = 12;
  s->Draw(rg);
  EXPECT_EQ(s->Elem(8).balloonText.ToUtf8(), "12個");
}

TEST_F(LayoutKindsTest, AnOwnedScreenIsDrawnWhateverLiesAboveIt) {
  auto owned = SubForm::Create<KindsScreen>(kOwned);
  host->top = form;
  host->formsAbove = 3;
  for (int i = 0; i < 10; ++i) Frame(*owned);
  owned->hooks.clear();
  BeginFrame();
  owned->Draw(g);
  EXPECT_EQ(owned->hooks.size(), 1u);
  EXPECT_FALSE(owned->isHideWhenNotTopForm_);
}

// A screen that hides at once draws nothing as soon as another form is on
// top, whether or not that form has finished opening, and draws again once
// it is the top form.
TEST_F(LayoutKindsTest, AScreenThatHidesAtOnceDrawsNothingUnderAnotherForm) {
  auto s = Open<KindsScreen>(kHidesAtOnce);
  for (int32_t above : {1, 2}) {
    host->top = form;
    host->formsAbove = above;
    s->hooks.clear();
    BeginFrame();
    s->Draw(g);
    EXPECT_TRUE(s->hooks.empty()) << above;
  }
  host->top = s;
  host->formsAbove = 0;
  s->hooks.clear();
  BeginFrame();
  s->Draw(g);
  EXPECT_EQ(s->hooks.size(), 1u);
}

// A custom key registers 0x30000 + its id and its focus rectangle; with two
// pages the page arrows register the page keys (with one, nothing).
TEST_F(LayoutKindsTest, CustomKeysAndPageArrows) {
  saveData->formEditorImages[Res::RESFORMEDITOR_IMG::ARW_BASE] = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(40, 20, stage::ui::TextureFormat::ARGB32));
  struct Case {
    const Layout* layout;
    bool pages;
  } cases[] = {{&kKinds, false}, {&kPaged, true}};
  for (const auto& c : cases) {
    auto s = Open<KindsScreen>(*c.layout);
    BeginFrame();
    s->Draw(g);
    std::vector<int32_t> values;
    for (const auto& a : KeyAreas()) values.push_back(a->value);
    auto has = [&](int32_t v) { return std::find(values.begin(), values.end(), v) != values.end(); };
    EXPECT_TRUE(has(0x30003));
    EXPECT_EQ(has(0x10008), c.pages);
    EXPECT_EQ(has(0x10009), c.pages);
    bool rect = false;
    for (const auto& r : s->KeyFocus_().Rects()) rect |= r.uId_ == 14 && r.customKeyId_ == KeyFocusRectCustom(3);
    EXPECT_TRUE(rect);
    EXPECT_EQ(s->maxPage_, c.pages ? 2 : 0);
  }
}

}  // namespace
