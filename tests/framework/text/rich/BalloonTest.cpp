// Speech balloons: the colour constants, the body width, fitting to the
// width limit, side spaces, the box's placement with borders, masks and the
// clip, the template picture and its use on exact widths, queueing into an
// off-screen picture with masks, and the replay over the picture on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/seb/SebImageTable.h"
#include "framework/text/rich/Balloon.h"
#include "framework/text/services/BalloonSpriteServices.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/framework/text/rich/TextLayoutFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::stage::ui {
namespace {

using testing::Key;
using testing::SebOf;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A filled rectangle key of the given size at frame f.
Key Piece(int32_t f, int32_t w, int32_t h) {
  return Key{.frame = f, .tex = Seb::TEXID_FRECT, .x = 0, .y = 0, .w = w, .h = h, .argb = 0xFF000000u + f};
}

// A balloon sprite: corners 6 wide, top row 7 high, bottom row 8 high, tail 10 wide.
std::shared_ptr<Seb> BalloonSprite() {
  std::vector<Key> keys;
  const int32_t w[10] = {6, 4, 6, 6, 4, 6, 6, 4, 6, 10};
  const int32_t h[10] = {7, 7, 7, 4, 4, 4, 8, 8, 8, 9};
  for (int32_t f = 0; f < 10; ++f) keys.push_back(Piece(f, w[f], h[f]));
  return std::make_shared<Seb>(SebOf(10, {keys}));
}

class FixedSprite : public BalloonSpriteServices {
 public:
  std::shared_ptr<Seb> BalloonSeb() override { return seb; }
  std::shared_ptr<Seb> seb = BalloonSprite();
};

// A screen context that notes the filled rectangles (the sprite's pieces),
// the pushed font sizes and the drawn lines of text.
class BalloonProbe : public Graphics {
 public:
  using Graphics::DrawString;
  void FillRect(float x, float y, float w, float h) override {
    fills.push_back({x, y, w, h});
    Graphics::FillRect(x, y, w, h);
  }
  void PushFont(int32_t size) override {
    sizes.push_back(size);
    Graphics::PushFont(size);
  }
  void DrawString(const String& text, float x, float y, int32_t anchor) override {
    texts.push_back({text.ToUtf8(), x, y, GetColor()});
    Graphics::DrawString(text, x, y, anchor);
  }
  struct Line {
    std::string text;
    float x, y;
    int32_t color;
  };
  std::vector<std::array<float, 4>> fills;
  std::vector<int32_t> sizes;
  std::vector<Line> texts;
};

class BalloonTest : public TextLayoutTest {
 protected:
  void SetUp() override {
    TextLayoutTest::SetUp();
    backend::RenderBackend::Install(recording_);
    Balloon::ResetShared();
  }
  void TearDown() override {
    Balloon::ResetShared();
    backend::RenderBackend::Install(nullptr);
    TextLayoutTest::TearDown();
  }
  static std::shared_ptr<Image> Picture(int32_t w, int32_t h) {
    return std::make_shared<Image>(std::make_shared<Texture2D>(w, h, TextureFormat::ARGB32));
  }

  std::shared_ptr<FixedSprite> sprite_ = std::make_shared<FixedSprite>();
  ScopedService<BalloonSpriteServices> spriteScope_{sprite_};
  std::shared_ptr<backend::RecordingBackend> recording_ = std::make_shared<backend::RecordingBackend>(256, 256);
};

TEST_F(BalloonTest, ColourConstantsAreTheirBytes) {
  EXPECT_EQ(Balloon::COLOR_BLUE, Graphics::GetColorOfRGB(12, 69, 251));
  EXPECT_EQ(Balloon::COLOR_RED, Graphics::GetColorOfRGB(255, 56, 56));
  EXPECT_EQ(Balloon::COLOR_BLACK, Graphics::GetColorOfRGB(30, 30, 30));
  EXPECT_EQ(Balloon::COLOR_SHADOW, Graphics::GetColorOfRGB(172, 172, 172));
  EXPECT_EQ(Balloon::COLOR_BLUE, -15972869);
  EXPECT_EQ(Balloon::COLOR_RED, -51144);
  EXPECT_EQ(Balloon::COLOR_BLACK, -14803426);
  EXPECT_EQ(Balloon::COLOR_SHADOW, -5460820);
  EXPECT_EQ(static_cast<int32_t>(Balloon::Colors::Shadow), Balloon::COLOR_SHADOW);
}

TEST_F(BalloonTest, BodyWidthIsTheLargestEvenNumberThreeBelowTheText) {
  const std::pair<int32_t, int32_t> cases[] = {{40, 36}, {4, 0}, {5, 2}, {6, 2}, {7, 4}, {3, 0}, {0, 0}, {-9, 0}};
  for (auto [text, body] : cases) EXPECT_EQ(Balloon::BodyWidth(text), body) << text;
  Balloon b(u"", Balloon::COLOR_BLUE);
  const Balloon::Placement p = b.Place(40, 0, 0, 0, 0, backend::Matrix4::Identity());
  EXPECT_EQ(p.bodyW, 36);
  EXPECT_EQ(p.totalW, 6 + 36 + 6);
  EXPECT_EQ(p.totalH, 7 + 8);
  EXPECT_EQ(p.left, -25);  // half the width and one pixel left of the tail
  EXPECT_EQ(p.top, -17);   // the height and two pixels above it
}

TEST_F(BalloonTest, TheWidthLimitShrinksTheFontDownToSixAndElseDrawsAtFive) {
  struct Case {
    const char16_t* text;
    int32_t widthMax;
    int32_t size;
  } cases[] = {
      {u"abcdefghijklmn", 50, 7},  // 14 half-size letters: 63 at 9, 56 at 8, 49 at 7
      {u"abcdefghijklmnopqrstuvwxyzabcd", 50, 5},
      {u"abcdefghijklmn", 0, 9},  // no limit: no fitting
      {u"abc", 50, 9},
  };
  for (const Case& c : cases) {
    Balloon b(c.text, Balloon::COLOR_BLACK);
    b.SetWidthMax(c.widthMax);
    BalloonProbe g;
    g.ResetRender();
    b.Draw(g, 100, 100);
    ASSERT_FALSE(g.sizes.empty());
    EXPECT_EQ(g.sizes.front(), c.size) << String(c.text).ToUtf8();
  }
  Balloon small(u"abcdefghijklmnopqrstuvwxyz", Balloon::COLOR_BLACK);
  small.SetFontSize(4);
  small.SetWidthMax(10);
  Font f;
  EXPECT_EQ(small.FitFontSize(f), 4);  // sizes of 5 and below stay
}

TEST_F(BalloonTest, SidePicturesReserveTheirWidthAndOnePixel) {
  auto picture = std::make_shared<Seb>(SebOf(2, {{Piece(0, 15, 10), Piece(1, 8, 10)}}));
  Balloon b(u"x", Balloon::COLOR_BLUE);
  b.SetSpace(picture, 0, picture, 1, 2, 3, Balloon::BalloonRender());
  EXPECT_EQ(b.LeftSpace(), 16);
  EXPECT_EQ(b.RightSpace(), 9);
  b.SetSpace(picture, 0, nullptr, 0, 0, 0, Balloon::BalloonRender());
  EXPECT_EQ(b.RightSpace(), 0);
  const Balloon::Placement p = b.Place(40, 0, 0, 0, 0, backend::Matrix4::Identity());
  EXPECT_EQ(p.totalW, 6 + 36 + 6 + 16);
}

TEST_F(BalloonTest, TheTextSitsOverTheBodyWithItsShadowTwiceBelow) {
  Balloon b(u"abcdefgh", Balloon::COLOR_RED);  // 8 letters at 9 px: 36 wide
  BalloonProbe g;
  g.ResetRender();
  b.Draw(g, 100, 100);
  ASSERT_EQ(g.texts.size(), 3u);
  // In the balloon's frame at the tail's point: left = -(6 + 32 + 6) / 2 - 1 = -23,
  // x = -23 + 6 - (36 - 32) / 2; y = -15 - 2 + 4.
  EXPECT_EQ(g.texts[0].color, Balloon::COLOR_SHADOW);
  EXPECT_FLOAT_EQ(g.texts[0].x, -19);
  EXPECT_FLOAT_EQ(g.texts[0].y, -12.5f);
  EXPECT_FLOAT_EQ(g.texts[1].y, -12.75f);
  EXPECT_EQ(g.texts[2].color, Balloon::COLOR_RED);
  EXPECT_FLOAT_EQ(g.texts[2].y, -13);
  EXPECT_EQ(b.Frame(), 1);
  b.SetShadow(false, 0);
  g.texts.clear();
  b.Draw(g, 100, 100);
  EXPECT_EQ(g.texts.size(), 1u);
  EXPECT_EQ(b.Frame(), 2);
}

TEST_F(BalloonTest, BordersKeepTheBoxInsideAndATailTooCloseToTheEdgeIsLeftOut) {
  Balloon b(u"abcdefghij", Balloon::COLOR_BLUE);  // 45 wide: body 42, box 54
  const auto tailDrawn = [&] {
    BalloonProbe g;
    g.ResetRender();
    b.Draw(g, 100, 100);
    for (const auto& f : g.fills)
      if (f[2] == 10 && f[3] == 9) return true;
    return false;
  };
  EXPECT_TRUE(tailDrawn());
  Balloon::SetBorder(80, kNaN, kNaN, kNaN);
  Balloon::Placement p = b.Place(45, 0, 0, 100, 100, backend::Matrix4::Identity());
  EXPECT_EQ(p.left, -20);  // pushed right to the border
  EXPECT_TRUE(p.hasBorder);
  EXPECT_TRUE(tailDrawn());
  Balloon::SetBorder(98, kNaN, kNaN, kNaN);  // the tail at -5 would stand 3 px inside the left edge
  EXPECT_FALSE(tailDrawn());
  Balloon::SetBorder(kNaN, 120, 90, kNaN);
  p = b.Place(45, 0, 0, 100, 100, backend::Matrix4::Identity());
  EXPECT_EQ(p.left, 20 - 54);
  EXPECT_EQ(p.top, -10);
}

TEST_F(BalloonTest, MasksHideTheBalloonOrCutItsClip) {
  // The box of a 40 px text at (100, 100) spans 75..123 across and 83..100
  // down (the tail's two pixels included); the clip starts 200 beyond it.
  struct Case {
    const char* name;
    std::array<int32_t, 4> mask;  // x, y, width, height
    bool hidden;
    std::array<float, 4> clip;  // cL, cT, cR, cB in the balloon's frame
  } cases[] = {
      {"whole", {70, 80, 60, 30}, true, {}},
      {"inside", {90, 88, 10, 5}, true, {}},
      {"lower half", {70, 92, 60, 20}, false, {-225, -217, 223, -8}},
      {"upper half", {70, 70, 60, 20}, false, {-225, -10, 223, 200}},
      {"left part", {60, 80, 30, 30}, false, {-10, -217, 223, 200}},
      {"right part", {110, 80, 30, 30}, false, {-225, -217, 10, 200}},
      {"beside left", {0, 85, 50, 10}, false, {-50, -217, 223, 200}},
      {"beside below", {80, 150, 10, 10}, false, {-225, -217, 223, 50}},
      {"off a corner", {0, 0, 10, 10}, false, {-225, -217, 223, 200}},
  };
  for (const Case& c : cases) {
    Balloon b(u"x", Balloon::COLOR_BLUE);
    b.AddMask(c.mask[0], c.mask[1], c.mask[2], c.mask[3]);
    const Balloon::Placement p = b.Place(40, 0, 0, 100, 100, backend::Matrix4::Identity());
    EXPECT_EQ(p.hidden, c.hidden) << c.name;
    if (c.hidden) continue;
    EXPECT_EQ((std::array<float, 4>{p.cL, p.cT, p.cR, p.cB}), c.clip) << c.name;
  }
  Balloon hidden(u"abcdefgh", Balloon::COLOR_BLUE);
  hidden.AddMask(0, 0, 200, 200);
  BalloonProbe g;
  g.ResetRender();
  hidden.Draw(g, 100, 100);
  EXPECT_TRUE(g.texts.empty());
  EXPECT_TRUE(g.fills.empty());
  EXPECT_EQ(hidden.Frame(), 1);  // a hidden balloon still counts its draw
}

TEST_F(BalloonTest, TheClipRectangleNarrowsTheBoxAndItsClip) {
  Balloon b(u"x", Balloon::COLOR_BLUE);
  b.SetClip(90, 0, 100, 95);  // from x 90 and down to y 95
  const Balloon::Placement p = b.Place(40, 0, 0, 100, 100, backend::Matrix4::Identity());
  EXPECT_EQ((std::array<float, 4>{p.cL, p.cT, p.cR, p.cB}), (std::array<float, 4>{-10, -100, 90, -5}));
  EXPECT_TRUE(b.IsClip());
}

TEST_F(BalloonTest, TheTemplateHoldsElevenWidthsUsedOnlyOnExactSmallWidths) {
  EXPECT_FALSE(Balloon::HasTemplate());
  Balloon::MakeTemplate();
  ASSERT_TRUE(Balloon::HasTemplate());
  const int32_t h = 7 + 8;
  EXPECT_EQ(Balloon::TemplateHeight(), h);
  EXPECT_EQ(Balloon::TemplateImage()->GetWidth(), 111);
  EXPECT_EQ(Balloon::TemplateImage()->GetHeight(), (h + 3) * 6);
  EXPECT_EQ(Balloon::TemplateImage()->GetName(), u"Balloon");
  const auto& list = Balloon::TemplateList();
  ASSERT_EQ(list.size(), 11u);
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Width, 10 * static_cast<int32_t>(i + 1));
    EXPECT_EQ(list[i].Height, h + 2);
  }
  // Row 0 holds only the 110 box; row 1 the 10 box, then the 100 box after a gap.
  EXPECT_EQ((std::array<int32_t, 2>{list[10].X, list[10].Y}), (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ((std::array<int32_t, 2>{list[0].X, list[0].Y}), (std::array<int32_t, 2>{0, h + 3}));
  EXPECT_EQ((std::array<int32_t, 2>{list[9].X, list[9].Y}), (std::array<int32_t, 2>{11, h + 3}));

  const std::pair<int32_t, int32_t> widths[] = {{10, 10}, {15, -1},   {20, 20},  {24, -1}, {25, 30},
                                                {26, 30}, {110, 110}, {111, -1}, {1, -1}};
  for (auto [totalW, used] : widths) {
    const int32_t entry = Balloon::TemplateEntry(totalW, h);
    EXPECT_EQ(entry < 0 ? -1 : list[static_cast<size_t>(entry)].Width, used) << totalW;
  }
  EXPECT_EQ(Balloon::TemplateEntry(30, h + 1), -1);  // vertical spaces: never the template
}

TEST_F(BalloonTest, ABoxOfATemplateWidthIsOnePictureCopyAndOtherwiseNinePieces) {
  Balloon::MakeTemplate();
  const auto pieces = [](Balloon& b) {
    BalloonProbe g;
    g.ResetRender();
    b.Draw(g, 100, 100);
    return g.fills.size();
  };
  Balloon exact(u"abcdefgh", Balloon::COLOR_BLUE);                             // 36 wide: body 32, box 44
  Balloon wide(u"abcdefghijklmnopqrstuvwxyzabcdefghij", Balloon::COLOR_BLUE);  // box 6 + 160 + 6
  EXPECT_EQ(pieces(exact), 0u);                                                // one copy of the 50 box
  EXPECT_EQ(pieces(wide), 5u);  // four corners and the tail (edges tile pictures)
  exact.SetTail(false);
  EXPECT_EQ(pieces(exact), 4u);
  Balloon tiny(u"a", Balloon::COLOR_BLUE);  // 4 wide: body 0, box 12, no entry of 12
  EXPECT_EQ(pieces(tiny), 4u);              // the tail does not fit 4 px inside both edges
}

TEST_F(BalloonTest, WithoutTheLibraryPackOrWithASpriteLackingPiecesThereIsNoBoxAndNoTemplate) {
  const std::shared_ptr<Seb> sprites[] = {nullptr, std::make_shared<Seb>(SebOf(4, {{Piece(0, 6, 7), Piece(3, 6, 4)}}))};
  for (const auto& seb : sprites) {
    sprite_->seb = seb;
    Balloon::MakeTemplate();
    EXPECT_FALSE(Balloon::HasTemplate());
    Balloon b(u"abcdefgh", Balloon::COLOR_BLUE);
    BalloonProbe g;
    g.ResetRender();
    b.Draw(g, 100, 100);
    EXPECT_TRUE(g.fills.empty());
    EXPECT_EQ(g.texts.size(), 3u);
  }
  BalloonProbe g;
  Balloon::DrawRepeat(g, 0, 0, 20, 20, *sprites[1], 7);  // no such frame: nothing
  EXPECT_TRUE(g.fills.empty());
}

TEST_F(BalloonTest, CopiesTakeEverythingButTheWidthLimit) {
  Balloon a(u"abc", Balloon::COLOR_RED);
  a.SetWidthMax(50);
  a.SetScale(2);
  a.SetScale2(3);
  a.SetTail(false);
  a.SetShadow(false, 7);
  a.SetFontSize(11);
  a.SetClip(1, 2, 3, 4);
  a.AddMask(5, 6, 7, 8);
  a.SetFrame(9);
  Balloon b(a);
  EXPECT_EQ(b.WidthMax(), 0);
  EXPECT_EQ(b.Text(), u"abc");
  EXPECT_EQ(b.TextColor(), Balloon::COLOR_RED);
  EXPECT_EQ(b.Scale(), 2);
  EXPECT_EQ(b.Scale2(), 3);
  EXPECT_FALSE(b.IsTail());
  EXPECT_FALSE(b.IsShadow());
  EXPECT_EQ(b.ShadowColor(), 7);
  EXPECT_EQ(b.FontSize(), 11);
  EXPECT_EQ(b.Frame(), 9);
  EXPECT_TRUE(b.IsClip());
  EXPECT_EQ(b.ClipRect().right, 4);
  ASSERT_EQ(b.Masks().size(), 1u);
  EXPECT_EQ(b.Masks()[0].bottom, 14);
  EXPECT_EQ(b.Seb(), sprite_->seb);
  a.Init(u"new", Balloon::COLOR_BLUE);
  EXPECT_EQ(a.WidthMax(), 50);  // a reset keeps the limit
  EXPECT_TRUE(a.Masks().empty());
  EXPECT_TRUE(a.IsTail());
  EXPECT_EQ(a.FontSize(), 9);
}

TEST_F(BalloonTest, ABalloonDrawnIntoAPictureIsQueuedThereWithTheMasksOfThePaint) {
  auto picture = Picture(64, 64);
  Graphics g(picture, nullptr);
  g.ResetRender();
  Balloon b(u"abc", Balloon::COLOR_BLUE);
  b.SetWidthMax(50);
  b.Draw(g, 10, 20);
  EXPECT_EQ(b.Frame(), 1);
  ASSERT_EQ(picture->BalloonRenderTasksNum(), 1);
  const Image::BalloonRenderTask& task = picture->BalloonRenderTasks()[0];
  EXPECT_EQ(task.X, 10);
  EXPECT_EQ(task.Y, 20);
  auto* copy = dynamic_cast<Balloon*>(task.Balloon.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &b);
  EXPECT_EQ(copy->WidthMax(), 0);  // a queued copy is not fitted
  EXPECT_EQ(copy->Text(), u"abc");
  g.MaskBalloon(1, 2, 3, 4);
  ASSERT_EQ(copy->Masks().size(), 1u);
  EXPECT_EQ(copy->Masks()[0].right, 4);
  EXPECT_EQ(copy->Masks()[0].bottom, 6);
  EXPECT_TRUE(b.Masks().empty());

  Graphics none;
  none.ResetRender();
  none.MaskBalloon(0, 0, 1, 1);  // the screen has no target picture: nothing happens
  EXPECT_EQ(copy->Masks().size(), 1u);
}

// A later paint queues into the copy it left behind, with nothing of the
// earlier balloon left over; a copy someone still holds is never touched.
TEST_F(BalloonTest, ALaterPaintReusesTheForgottenCopyUnlessItIsStillHeld) {
  auto picture = Picture(64, 64);
  Graphics g(picture, nullptr);
  g.ResetRender();
  Balloon first(u"abc", Balloon::COLOR_BLUE);
  first.SetTail(false);
  first.AddMask(1, 1, 2, 2);
  first.Draw(g, 10, 20);
  g.MaskBalloon(3, 4, 5, 6);
  ASSERT_EQ(picture->BalloonRenderTasksNum(), 1);
  const BalloonServices* earlier = picture->BalloonRenderTasks()[0].Balloon.get();

  picture->ClearBalloonRenderTasks();  // the next paint
  Balloon second(u"xy", Balloon::COLOR_RED);
  second.Draw(g, 30, 40);
  ASSERT_EQ(picture->BalloonRenderTasksNum(), 1);
  const Image::BalloonRenderTask& task = picture->BalloonRenderTasks()[0];
  EXPECT_EQ(task.Balloon.get(), earlier);
  auto* copy = dynamic_cast<Balloon*>(task.Balloon.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Text(), u"xy");
  EXPECT_EQ(copy->TextColor(), Balloon::COLOR_RED);
  EXPECT_TRUE(copy->IsTail());
  EXPECT_TRUE(copy->Masks().empty());
  EXPECT_EQ(task.X, 30);
  EXPECT_EQ(task.Y, 40);

  const std::shared_ptr<BalloonServices> held = task.Balloon;
  picture->ClearBalloonRenderTasks();
  Balloon third(u"z", Balloon::COLOR_BLACK);
  third.Draw(g, 50, 60);
  EXPECT_NE(picture->BalloonRenderTasks()[0].Balloon.get(), held.get());
  EXPECT_EQ(dynamic_cast<Balloon*>(held.get())->Text(), u"xy");
}

// A picture readied for balloons queues its first ones into the readied
// slots, their copies taken over as a later paint takes over its own.
TEST_F(BalloonTest, APictureReadiedForBalloonsQueuesItsFirstOnesWithoutAllocating) {
  auto picture = Picture(64, 64);
  Graphics g(picture, nullptr);
  g.ResetRender();
  Balloon::ReadyQueue(*picture, 2);
  ASSERT_EQ(picture->BalloonRenderTasks().size(), 2u);
  EXPECT_EQ(picture->BalloonRenderTasksNum(), 0);
  const BalloonServices* readied = picture->BalloonRenderTasks()[1].Balloon.get();
  Balloon first(u"abc", Balloon::COLOR_BLUE), second(u"xy", Balloon::COLOR_RED);
  const uint64_t before = ardel::testing::NewCount();
  first.Draw(g, 10, 20);
  second.Draw(g, 30, 40);
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  }
  ASSERT_EQ(picture->BalloonRenderTasksNum(), 2);
  const Image::BalloonRenderTask& task = picture->BalloonRenderTasks()[1];
  EXPECT_EQ(task.Balloon.get(), readied);
  auto* copy = dynamic_cast<Balloon*>(task.Balloon.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Text(), u"xy");
  EXPECT_EQ(copy->TextColor(), Balloon::COLOR_RED);
  EXPECT_EQ(task.X, 30);
  EXPECT_EQ(task.Y, 40);
  // Readied again, the queue keeps room for two more than it holds.
  Balloon::ReadyQueue(*picture, 2);
  EXPECT_EQ(picture->BalloonRenderTasks().size(), 4u);
}

TEST_F(BalloonTest, QueuedBalloonsReplayOverThePictureScaledWithIt) {
  struct Recorder : BalloonServices {
    void Draw(Graphics&, float x, float y, const backend::Matrix4&) override { calls.push_back({x, y, scale2}); }
    float Scale2() const override { return scale2; }
    void SetScale2(float s) override { scale2 = s; }
    float scale2 = 1;
    std::vector<std::array<float, 3>> calls;
  };
  auto picture = Picture(40, 30);
  auto recorder = std::make_shared<Recorder>();
  picture->AddBalloonRenderTask({recorder, 10, 20, {}});
  Graphics screen;
  screen.ResetRender();
  screen.DrawScaledImage(picture, 100, 50, 80, 60, 0, 0, 40, 30);
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0], (std::array<float, 3>{120, 90, 2}));
  EXPECT_EQ(recorder->scale2, 1);  // put back after the replay
  picture->SetRenderBalloon(false);
  screen.DrawScaledImage(picture, 100, 50, 80, 60, 0, 0, 40, 30);
  EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(BalloonTest, CallbacksGetTheSideRectanglesAndTheFrame) {
  Balloon b(u"abcdefgh", Balloon::COLOR_BLUE);
  std::vector<std::array<float, 6>> seen;
  b.SetSpace(10, 12, 0, 0,
             [&](Graphics&, float y, const graphics::RectangleF& l, const graphics::RectangleF& r, int32_t frame) {
               seen.push_back({y, l.left, l.right, r.left, r.right, static_cast<float>(frame)});
             });
  BalloonProbe g;
  g.ResetRender();
  b.Draw(g, 100, 100);
  b.Draw(g, 100, 100);
  ASSERT_EQ(seen.size(), 2u);
  // Box 6 + 32 + 6 + 10 + 12 = 66 from -34 to 32 in the balloon's frame, a
  // text of 36 over a body of 32.
  EXPECT_EQ(seen[0], (std::array<float, 6>{-13, -30, -20, 16, 28, 0}));
  EXPECT_EQ(seen[1][5], 1);
}

}  // namespace
}  // namespace ardel::stage::ui

namespace ardel::stage::ui {
namespace {

TEST_F(BalloonTest, TilingCopiesThePictureCutAtTheEdgesAndATileWithoutSizeDrawsNothing) {
  struct Table : ISebImageTable {
    std::shared_ptr<Image> picture;
    int32_t ImageCount() const override { return 1; }
    std::shared_ptr<Image> GetImage(int32_t id) const override { return id == 0 ? picture : nullptr; }
    int32_t GetPixel(int32_t, int32_t, int32_t) const override { return 0; }
  } table;
  table.picture = Picture(32, 32);
  Seb seb(SebOf(2, {{Key{.frame = 0, .tex = 0, .u = 2, .v = 3, .w = 10, .h = 10},
                     Key{.frame = 1, .tex = 0, .u = 0, .v = 0, .w = 0, .h = 10}}}));
  seb.Images = &table;
  const auto draws = [&] {
    size_t n = 0;
    for (const auto& c : recording_->CallsOf({backend::RecordedCall::Kind::Draw}))
      n += c.label.find("Clear/") == std::string::npos && c.label.find("/Clip/") == std::string::npos ? 1 : 0;
    recording_->ClearCalls();
    return n;
  };
  Graphics g;
  g.ResetRender();
  g.UpdateGLClip();
  draws();
  Balloon::DrawRepeat(g, 0, 0, 25, 12, seb, 0);
  EXPECT_EQ(draws(), 6u);  // three columns (10, 10, 5) in two rows (10, 2)
  Balloon::DrawRepeat(g, 0, 0, -1, -1, seb, 0);
  EXPECT_EQ(draws(), 1u);  // the sprite's own size
  Balloon::DrawRepeat(g, 0, 0, 25, 12, seb, 1);
  EXPECT_EQ(draws(), 0u);  // a tile without width would never advance
}

}  // namespace
}  // namespace ardel::stage::ui
