// The window element of a table-driven screen on the recording back end:
// its picture (the one the table names, else the form-editor window) drawn
// as nine slices of the element's size centred in the view and moved by the
// element's offset, faded and scaled about its centre while it opens, with the
// contents drawn only once it is fully open.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/layout/Res.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

namespace layout_window_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;
using WINDOW_FRAME = CommonScreenServices::WINDOW_FRAME;

namespace {

constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3,
     .kind = KIND::WINDOW,
     .parent = 2,
     .dx = 4,
     .dy = -6,
     .width = 180,
     .height = 90,
     .image = static_cast<int16_t>(WINDOW_FRAME::LOADING_WINDOW)},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 10, .dy = 10, .width = 50, .height = 20, .image = 30},
};
const Layout kWindowed{u"Windowed", kRows, Count(kRows), nullptr, 0, 1, 180, 90};

class WindowedScreen : public LayoutScreen {
 public:
  WindowedScreen() : LayoutScreen(kWindowed) {}
};

class FramedCommon : public FakeCommon {
 public:
  std::map<WINDOW_FRAME, ImageRef> frames;
  std::map<int32_t, ImageRef> pictures;
  ImageRef GetWindowImage(int32_t index) override {
    FakeCommon::GetWindowImage(index);
    auto it = pictures.find(index);
    return it == pictures.end() ? nullptr : it->second;
  }
  ImageRef GetWindowFrame(WINDOW_FRAME frame) override {
    auto it = frames.find(frame);
    return it == frames.end() ? nullptr : it->second;
  }
};

struct Box {
  float x, y, w, h;
  int quads;
  float alpha = 1;  // the least vertex alpha
};

class LayoutWindowTest : public CommonScreenTest {
 protected:
  std::shared_ptr<stage::ui::backend::RecordingBackend> recording =
      std::make_shared<stage::ui::backend::RecordingBackend>(240, 240);
  std::shared_ptr<FramedCommon> framed = std::make_shared<FramedCommon>();
  ScopedService<CommonScreenServices> framedScope{framed};

  void SetUp() override {
    CommonScreenTest::SetUp();
    stage::ui::backend::RenderBackend::Install(recording);
    stage::ui::Graphics::SetImageExpand(0);
  }
  void TearDown() override {
    stage::ui::Graphics::SetImageExpand(stage::ui::Graphics::DefaultImageExpand);
    stage::ui::backend::RenderBackend::Install(nullptr);
    CommonScreenTest::TearDown();
  }
  // The slices overlap their neighbours by up to a pixel.
  static void ExpectBox(const Box& drawn, const Box& want) {
    EXPECT_NEAR(drawn.x, want.x, 1.25);
    EXPECT_NEAR(drawn.y, want.y, 1.25);
    EXPECT_NEAR(drawn.w, want.w, 1.25);
    EXPECT_NEAR(drawn.h, want.h, 1.25);
  }
  static std::shared_ptr<stage::ui::Image> Picture(int32_t size) {
    return std::make_shared<stage::ui::Image>(
        std::make_shared<stage::ui::Texture2D>(size, size, stage::ui::TextureFormat::ARGB32));
  }
  // Draws the screen once on a fresh context; answers the box around every
  // picture piece drawn (top-down view coordinates) and the pieces' count.
  Box DrawnBox(LayoutScreen& s) {
    stage::ui::Graphics screen;
    screen.ResetRender();
    screen.UpdateGLClip();
    recording->ClearCalls();
    BeginFrame();
    s.Draw(screen);
    Box box{1e9f, 1e9f, -1e9f, -1e9f, 0};
    using Kind = stage::ui::backend::RecordedCall::Kind;
    for (const auto& c : recording->CallsOf({Kind::Draw})) {
      if (c.label.find("Clear/") != std::string::npos || c.label.find("/Clip/") != std::string::npos) continue;
      for (size_t q = 0; q + 6 <= c.vertices.size(); q += 6, ++box.quads) {
        for (size_t k = q; k < q + 6; ++k) {
          const float x = c.vertices[k].x, y = 240 - c.vertices[k].y;
          box.x = std::min(box.x, x), box.y = std::min(box.y, y);
          box.w = std::max(box.w, x), box.h = std::max(box.h, y);
          box.alpha = std::min(box.alpha, c.vertices[k].a);
        }
      }
    }
    box.w -= box.x, box.h -= box.y;
    return box;
  }
};

TEST_F(LayoutWindowTest, TheWindowOpensScaledAboutItsCentreAndThenShowsItsContents) {
  framed->frames[WINDOW_FRAME::LOADING_WINDOW] = Picture(120);
  auto s = SubForm::Create<WindowedScreen>();
  host->top = s;
  // Centred in the 240 x 240 view and moved by (4, -6): the corner (34, 69).
  struct Case {
    int32_t loop;
    Box box;
    bool contents;
  } cases[] = {
      {0, {34 + 18, 69 + 9, 144, 72, 9, 100 / 255.0f}, false},  // 80 %: inset (180 - 144) / 2, (90 - 72) / 2
      {3, {34, 69, 180, 90, 9}, false},                         // full size, not yet open
      {4, {34, 69, 180, 90, 9}, true},
      {9, {34, 69, 180, 90, 9}, true},
  };
  for (const auto& c : cases) {
    while (s->LoopCounterEx() < c.loop) Step(*s);
    ASSERT_EQ(s->LoopCounterEx(), c.loop);
    framed->windowImages.clear();
    const Box b = DrawnBox(*s);
    SCOPED_TRACE(c.loop);
    EXPECT_EQ(b.quads, c.box.quads) << "nine slices";
    ExpectBox(b, c.box);
    EXPECT_NEAR(b.alpha, c.box.alpha, 0.002) << "faded while it opens";
    EXPECT_EQ(framed->windowImages == std::vector<int32_t>{30}, c.contents) << c.loop;
    EXPECT_EQ(s->Elem(4).shownThisFrame, c.contents) << c.loop;
  }
  EXPECT_EQ(s->Elem(4).x, 34 + 10);
  EXPECT_EQ(s->Elem(4).y, 69 + 10);
}

TEST_F(LayoutWindowTest, WithoutItsOwnPictureTheWindowIsTheFormEditorOne) {
  saveData->formEditorImages[Res::RESFORMEDITOR_IMG::WINDOW_BASE] = Picture(60);
  auto s = SubForm::Create<WindowedScreen>();
  host->top = s;
  while (s->LoopCounterEx() < 9) Step(*s);
  const Box b = DrawnBox(*s);
  EXPECT_EQ(b.quads, 9);
  ExpectBox(b, {34, 69, 180, 90, 9});
  // With no picture at all the window draws nothing, and its contents still show.
  saveData->formEditorImages.clear();
  EXPECT_EQ(DrawnBox(*s).quads, 0);
  EXPECT_TRUE(s->Elem(4).shownThisFrame);
}

// A picture element draws at its alpha; a button also with the buttons'
// opening effect (full alpha, growing from 95 % about its centre).
constexpr Element kFaded[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 180, .height = 90},
    {.uid = 4,
     .kind = KIND::NINE_SLICE,
     .parent = 3,
     .dx = 10,
     .dy = 10,
     .width = 40,
     .height = 20,
     .alpha = 100,
     .image = 30},
};
constexpr Element kButton[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 180, .height = 90},
    {.uid = 4,
     .kind = KIND::NINE_SLICE,
     .parent = 3,
     .dx = 10,
     .dy = 10,
     .width = 40,
     .height = 20,
     .key = 0,
     .image = 31},
};
const Layout kFadedLayout{u"Faded", kFaded, Count(kFaded), nullptr, 0, 1, 180, 90};
const Layout kButtonLayout{u"Button", kButton, Count(kButton), nullptr, 0, 1, 180, 90};
struct FadedScreen : LayoutScreen {
  FadedScreen() : LayoutScreen(kFadedLayout) {}
};
struct ButtonScreen : LayoutScreen {
  ButtonScreen() : LayoutScreen(kButtonLayout) {}
};

TEST_F(LayoutWindowTest, PicturesDrawAtTheirAlphaAndButtonsWithTheOpeningEffect) {
  framed->pictures[30] = Picture(60);
  framed->pictures[31] = Picture(60);
  auto faded = SubForm::Create<FadedScreen>();
  host->top = faded;
  while (faded->LoopCounterEx() < 9) Step(*faded);
  const Box f = DrawnBox(*faded);
  EXPECT_EQ(f.quads, 9);
  EXPECT_NEAR(f.alpha, 100 / 255.0f, 0.01);
  // The button at (40, 85) of a centred 180 x 90 window.
  auto button = SubForm::Create<ButtonScreen>();
  host->top = button;
  struct Case {
    int32_t loop;
    float width;
  } cases[] = {{5, 38}, {9, 40}};
  for (const auto& c : cases) {
    while (button->LoopCounterEx() < c.loop) Step(*button);
    const Box b = DrawnBox(*button);
    EXPECT_NEAR(b.w, c.width, 1.25) << c.loop;
    EXPECT_NEAR(b.x + b.w / 2, 30 + 10 + 20, 1.25) << "about its centre";
    EXPECT_NEAR(b.alpha, 1, 0.01) << "buttons keep full alpha";
  }
}

}  // namespace

}  // namespace layout_window_test
