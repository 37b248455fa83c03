// Seb drawing on the recording back end: blended records push their render
// mode, mirrored pictures draw with the flip mode, mirrored frames wrap,
// anchored drawing, tiling and wrap modes, three- and nine-part frames,
// depth groups and automatic animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/seb/RenderContents.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "tests/framework/graphics/seb/ProbeGraphics.h"
#include "tests/framework/graphics/seb/SebBytes.h"

namespace seb_draw_test {

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::ui::testing::Key;
using ardel::stage::ui::testing::SebOf;
using Kind = backend::RecordedCall::Kind;

namespace {

using ardel::stage::ui::testing::Fill;
using ardel::stage::ui::testing::ProbeGraphics;

class SebDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<backend::RecordingBackend>(64, 64);
    backend::RenderBackend::Install(recording_);
    g_ = std::make_unique<ProbeGraphics>();
    g_->ResetRender();
    g_->UpdateGLClip();
    recording_->ClearCalls();
  }
  void TearDown() override {
    g_.reset();
    backend::RenderBackend::Install(nullptr);
  }
  // The picture and shape draws (clears and stencil quads left out).
  std::vector<std::vector<backend::Vertex>> Draws() const {
    std::vector<std::vector<backend::Vertex>> out;
    for (const auto& c : recording_->CallsOf({Kind::Draw}))
      if (c.label.find("Clear/") == std::string::npos && c.label.find("/Clip/") == std::string::npos)
        out.push_back(c.vertices);
    return out;
  }
  static std::shared_ptr<Image> Picture(int32_t w, int32_t h) {
    return std::make_shared<Image>(std::make_shared<Texture2D>(w, h, TextureFormat::ARGB32));
  }

  std::shared_ptr<backend::RecordingBackend> recording_;
  std::unique_ptr<ProbeGraphics> g_;
};

// A filled rectangle key.
Key Box(int32_t frame, int32_t x, int32_t y, int32_t w, int32_t h, int32_t blend = 0, uint32_t argb = 0xFF102030) {
  return Key{.frame = frame, .tex = Seb::TEXID_FRECT, .x = x, .y = y, .w = w, .h = h, .blend = blend, .argb = argb};
}

}  // namespace

TEST_F(SebDrawTest, BlendedRecordsPushTheirRenderModeAndPopIt) {
  struct Case {
    int32_t blend;
    uint32_t argb;
    int32_t contextSrc;
    int32_t op, src, dst;
  };
  // clang-format off
  const Case cases[] = {
      {1, 0x80FFFFFF, 128, Graphics::OP_ADD, 64, 191},   // 128 × 128 ÷ 255, truncated
      {1, 0x80FFFFFF, 255, Graphics::OP_ADD, 128, 127},  // a plain context leaves the alpha
      {2, 0x40FFFFFF, 255, Graphics::OP_ADD, 64, 255},
      {3, 0x40FFFFFF, 255, Graphics::OP_SUB, 64, 255},
      {0, 0xFFFFFFFF, 128, Graphics::OP_REPL, 128, 0},  // no blend: the context's own mode
  };
  // clang-format on
  for (const Case& c : cases) {
    Seb seb(SebOf(1, {{Box(0, 0, 0, 4, 4, c.blend, c.argb)}}));
    g_->fills.clear();
    g_->SetRenderMode(Graphics::OP_REPL, c.contextSrc, 0);
    seb.DrawFrame(*g_, 0, 0, nullptr, 0, -1);
    ASSERT_EQ(g_->fills.size(), 1u) << c.blend;
    EXPECT_EQ(g_->fills[0].op, c.op) << c.blend;
    EXPECT_EQ(g_->fills[0].src, c.src) << c.blend;
    EXPECT_EQ(g_->fills[0].dst, c.dst) << c.blend;
    EXPECT_EQ(static_cast<uint32_t>(g_->fills[0].color), 0xFFFFFFFFu) << "shapes draw the colour's RGB, opaque";
    EXPECT_EQ(g_->RenderOperator(), Graphics::OP_REPL);
    EXPECT_EQ(g_->RenderSrcRatio(), c.contextSrc);
  }
}

TEST_F(SebDrawTest, MirroredPicturesDrawWithTheFlipModeAndResetIt) {
  // Layer 0 mirrored both ways, layer 1 plain.
  Seb seb(SebOf(1, {{Key{.frame = 0, .tex = 0, .x = 0, .y = 0, .u = 0, .v = 0, .w = 8, .h = 8, .flags = 3}},
                    {Key{.frame = 0, .tex = 0, .x = 0, .y = 0, .u = 0, .v = 0, .w = 8, .h = 8}}}));
  Seb::ImageTable table{Picture(16, 16)};
  seb.DrawFrame(*g_, 4, 4, &table, 0, -1);
  EXPECT_EQ(g_->FlipMode(), 0);
  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 2u);
  ASSERT_EQ(draws[0].size(), 6u);  // one quad: corners 0 1 2, 0 2 3
  // Mirrored: across the quad the texture runs against the screen in both
  // directions, where the plain layer's runs with it (whether the flip moves
  // the corners or the texture coordinates).
  auto along = [](const std::vector<backend::Vertex>& q, bool vertical) {
    float dScreen = 0, dTexture = 0;
    for (size_t k = 1; k < q.size(); ++k) {
      const float ds = vertical ? q[k].y - q[0].y : q[k].x - q[0].x;
      const float dt = vertical ? q[k].v - q[0].v : q[k].u - q[0].u;
      if (std::fabs(ds) > 1e-4f && std::fabs(dt) > 1e-6f) {
        dScreen = ds;
        dTexture = dt;
        break;
      }
    }
    return dScreen * dTexture;
  };
  EXPECT_LT(along(draws[0], false) * along(draws[1], false), 0);
  EXPECT_LT(along(draws[0], true) * along(draws[1], true), 0);
  // Half the picture, in texture units.
  float uMin = 1, uMax = 0;
  for (const auto& v : draws[0]) uMin = std::min(uMin, v.u), uMax = std::max(uMax, v.u);
  EXPECT_NEAR(uMax - uMin, 0.5f, 0.01f);
}

TEST_F(SebDrawTest, TextureIdsPastTheTableAreLoggedAndDrawNothing) {
  struct Sink : stage::util::DebugLogSink {
    void Write(const String& entry) override { lines.push_back(entry); }
    std::vector<String> lines;
  };
  auto sink = std::make_shared<Sink>();
  stage::Config::ResetToDefaults();
  stage::Config::PRINT = true;
  stage::util::Log::SetDebugLogSink(sink);
  Seb seb(SebOf(1, {{Key{.frame = 0, .tex = 3, .w = 8, .h = 8}}}));
  seb.SetName(u"walk.seb");
  Seb::ImageTable table{Picture(16, 16)};
  seb.DrawFrame(*g_, 0, 0, &table, 0, -1);
  stage::util::Log::SetDebugLogSink(nullptr);
  stage::Config::ResetToDefaults();
  EXPECT_TRUE(Draws().empty());
  bool found = false;
  for (const String& l : sink->lines) {
    found = found ||
            l.view().find(u"walk.seb のテクスチャIDが画像配列の範囲外を指しています。3/1") != std::u16string_view::npos;
  }
  EXPECT_TRUE(found);
}

TEST_F(SebDrawTest, MirroredFramesWrapIntoTheFrameCount) {
  // A 3-frame Seb: a 4-wide box at x 2 in frame 2 only.
  Seb seb(SebOf(3, {{Box(2, 2, 0, 4, 4)}}));
  seb.Draw(*g_, 10, 0, 10005, -1);  // frame 10002: frame 2 mirrored
  seb.Draw(*g_, 10, 0, 5, -1);      // frame 2
  seb.Draw(*g_, 10, 0, 4, -1);      // frame 1: nothing
  ASSERT_EQ(g_->fills.size(), 2u);
  EXPECT_EQ(g_->fills[0].x, 10 - 6);  // -2·(4 ÷ 2) − 2
  EXPECT_EQ(g_->fills[1].x, 10 + 2);
}

TEST_F(SebDrawTest, AnchoredDrawingPlacesTheFrameBoxAndClearsTheOffset) {
  Seb seb(SebOf(2, {{Box(0, -8, -20, 16, 20), Box(1, -8, -20, 16, 20)}}));
  seb.DrawAnchor(*g_, 100, 50, 1, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  ASSERT_EQ(g_->fills.size(), 1u);
  EXPECT_EQ(g_->fills[0].x, 100 - 8);  // the origin at (x, y + 10)
  EXPECT_EQ(g_->fills[0].y, 50 + 10 - 20);
  EXPECT_EQ(seb.offset_[0], 0);
  EXPECT_EQ(seb.offset_[1], 0);
  seb.DrawAnchor(*g_, 0, 0, 3, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);  // frame 3 wraps to 1
  ASSERT_EQ(g_->fills.size(), 2u);
  EXPECT_EQ(g_->fills[1].x, 0);
  EXPECT_EQ(g_->fills[1].y, 0);
  const auto at = seb.GetAnchorPosition(0, 0, 0, 0);
  EXPECT_EQ(at[0], 0);  // anchor 0: the origin at the point
  EXPECT_EQ(at[1], 0);
}

TEST_F(SebDrawTest, AnchoredDrawingOfASebWithoutFramesKeepsTheFrame) {
  // No frames: nothing to wrap into. The frame is left as asked, and a frame
  // without a rectangle is an index error instead of a division by zero.
  Seb seb(SebOf(0, {{Box(0, 0, 0, 4, 4)}}));
  EXPECT_THROW(seb.DrawAnchor(*g_, 0, 0, 5, Graphics::ANCHOR_LEFT), IndexOutOfRangeException);
  EXPECT_EQ(seb.offset_[0], 0);
  EXPECT_TRUE(g_->fills.empty());
}

TEST_F(SebDrawTest, RepeatTilesCutTheLastRowAndColumn) {
  Seb seb(SebOf(1, {{Box(0, 1, 2, 10, 10)}}));
  seb.DrawRepeatLayer(*g_, 0, 0, 25, 12, 0, 0);
  struct Tile {
    float x, y, w, h;
  };
  const Tile want[] = {{1, 2, 10, 10}, {11, 2, 10, 10}, {21, 2, 5, 10},
                       {1, 12, 10, 2}, {11, 12, 10, 2}, {21, 12, 5, 2}};
  ASSERT_EQ(g_->fills.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(g_->fills[i].x, want[i].x) << i;
    EXPECT_EQ(g_->fills[i].y, want[i].y) << i;
    EXPECT_EQ(g_->fills[i].w, want[i].w) << i;
    EXPECT_EQ(g_->fills[i].h, want[i].h) << i;
  }
  EXPECT_EQ(Draws().size(), 6u);

  g_->fills.clear();
  seb.DrawRatioLayer(*g_, 0, 0, 150, 100, 0, 0);  // 15 × 10
  ASSERT_EQ(g_->fills.size(), 2u);
  EXPECT_EQ(g_->fills[1].w, 5);
}

TEST_F(SebDrawTest, TilingNeedsASpriteAndASpriteWithoutAreaDrawsNothing) {
  Seb seb(SebOf(2, {{Box(0, 0, 0, 10, 10)}, {Box(0, 0, 0, 0, 10)}}));
  EXPECT_THROW(seb.DrawRepeatLayer(*g_, 0, 0, 25, 12, 1, 0), NullReferenceException);
  EXPECT_THROW(seb.DrawRectLayer(*g_, 0, 0, 25, 12, 1, 0, Seb::WrapModes::Scale, Seb::WrapModes::Scale),
               NullReferenceException);
  seb.DrawRepeatLayer(*g_, 0, 0, 25, 12, 0, 1);  // zero width: no endless row
  EXPECT_TRUE(g_->fills.empty());
}

TEST_F(SebDrawTest, WrapModesScaleAndClamp) {
  Seb seb(SebOf(1, {{Key{.frame = 0, .tex = 0, .x = 0, .y = 0, .u = 2, .v = 2, .w = 8, .h = 8}}}));
  Seb::ImageTable table{Picture(32, 32)};
  struct Table : ISebImageTable {
    const Seb::ImageTable* images;
    int32_t ImageCount() const override { return static_cast<int32_t>(images->size()); }
    std::shared_ptr<Image> GetImage(int32_t id) const override { return (*images)[static_cast<std::size_t>(id)]; }
    int32_t GetPixel(int32_t, int32_t, int32_t) const override { return 0; }
    const Seb::ImageTable* ImageList() const override { return images; }
  } pack;
  pack.images = &table;
  seb.Images = &pack;
  auto boxOf = [](const std::vector<backend::Vertex>& v) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const auto& p : v)
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return std::array<float, 2>{x1 - x0, y1 - y0};
  };
  stage::ui::Graphics::SetImageExpand(0);
  seb.DrawRectLayer(*g_, 0, 0, 20, 30, 0, 0, Seb::WrapModes::Scale, Seb::WrapModes::Scale);
  auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);  // one cell: the whole sprite stretched
  EXPECT_EQ(boxOf(draws[0])[0], 20);
  EXPECT_EQ(boxOf(draws[0])[1], 30);
  EXPECT_NEAR(std::fabs(draws[0][1].u - draws[0][0].u), 8.0f / 32, 0.01f);

  recording_->ClearCalls();
  seb.DrawRectLayer(*g_, 0, 0, 16, 16, 0, 0, Seb::WrapModes::Clamp, Seb::WrapModes::Clamp);
  draws = Draws();
  ASSERT_EQ(draws.size(), 4u);  // the sprite, the right strip, the bottom strip, the corner
  EXPECT_EQ(boxOf(draws[0])[0], 8);
  EXPECT_EQ(boxOf(draws[1])[0], 8);
  EXPECT_NEAR(std::fabs(draws[1][1].u - draws[1][0].u), 1.0f / 32, 0.01f);  // the last column
  EXPECT_NEAR(std::fabs(draws[3][1].u - draws[3][0].u), 1.0f / 32, 0.01f);  // the last pixel
  EXPECT_NEAR(std::fabs(draws[3][5].v - draws[3][0].v), 1.0f / 32, 0.01f);
  stage::ui::Graphics::SetImageExpand(Graphics::DefaultImageExpand);
}

TEST_F(SebDrawTest, ThreePartFrameCapsTouchWhenTheWidthIsTooSmall) {
  Seb seb(SebOf(1, {{Box(0, 0, 0, 6, 4)}, {Box(0, 0, 0, 2, 4)}, {Box(0, 0, 0, 5, 4)}}));
  seb.DrawHorizontalLayer(*g_, 10, 20, 30, 0, 0);
  ASSERT_EQ(g_->fills.size(), 2u + 19u / 2 + 1);  // middle tiles, then the caps
  EXPECT_EQ(g_->fills.front().x, 16);             // the middle starts after the left cap
  EXPECT_EQ(g_->fills[g_->fills.size() - 2].x, 10);
  EXPECT_EQ(g_->fills.back().x, 35);  // the right cap ends at x + width

  g_->fills.clear();
  seb.DrawHorizontalLayer(*g_, 10, 20, 4, 0, 0);
  ASSERT_EQ(g_->fills.size(), 2u);  // no middle
  EXPECT_EQ(g_->fills[0].x, 10);
  EXPECT_EQ(g_->fills[1].x, 16);
}

TEST_F(SebDrawTest, NinePartFrameSkipsAnEmptyCentre) {
  std::vector<Key> parts[9];
  for (int32_t i = 0; i < 9; ++i) parts[i] = {Box(0, 0, 0, 4, 4)};
  parts[4] = {Key{.frame = 0, .tex = Seb::TEXID_NONE}};
  Seb seb(SebOf(1, {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], parts[7], parts[8]}));
  seb.DrawRectLayer(*g_, 0, 0, 12, 12, 0, 0);
  // Left and right edges, then two three-part rows of three parts each.
  EXPECT_EQ(g_->fills.size(), 2u + 3u + 3u);
  for (const Fill& f : g_->fills) EXPECT_TRUE(f.x >= 0 && f.x + f.w <= 12 && f.y >= 0 && f.y + f.h <= 12);
}

TEST_F(SebDrawTest, DepthGroupsDrawAtTheirOwnDepths) {
  Seb seb(SebOf(1, {{Box(0, 0, 0, 4, 4)},
                    {Key{.frame = 0, .tex = Seb::TEXID_HIDERECT, .x = 0, .y = 0, .w = 2, .h = 5}},
                    {Box(0, 8, 0, 4, 4)}}));
  seb.Render(*g_, 0, 0, 10.0f, 0);
  ASSERT_EQ(g_->fills.size(), 2u);
  EXPECT_EQ(g_->fills[0].depth, 10);        // default group
  EXPECT_EQ(g_->fills[1].depth, 10 + 5);    // the marker's group
  EXPECT_EQ(g_->fills[0].meshDepth, 1000);  // the mesh batch gets the depth in hundredths
  EXPECT_EQ(g_->fills[1].meshDepth, 1500);
  g_->fills.clear();
  seb.Render(*g_, ardel::stage::type::PointF(0, 40, 0), 0);  // no depth: the position's y is the base
  ASSERT_EQ(g_->fills.size(), 2u);
  EXPECT_EQ(g_->fills[1].depth, 45);
  g_->fills.clear();
  seb.RenderLayer(*g_, ardel::stage::type::PointF(0, 40, 10), 3.0f, 0, 2);  // the height lifts the drawing
  ASSERT_EQ(g_->fills.size(), 1u);
  EXPECT_EQ(g_->fills[0].y, 30);
  EXPECT_EQ(g_->fills[0].depth, 3);
  EXPECT_EQ(g_->fills[0].meshDepth, 300);
}

TEST_F(SebDrawTest, AutomaticAnimationAdvancesDrawnSebsAndRestartsAfterAPause) {
  // The box moves 10 pixels a frame, so its place tells the frame drawn.
  Seb seb(SebOf(4, {{Box(0, 0, 0, 1, 1), Box(3, 30, 0, 1, 1)}}));
  int32_t frames = 0;
  stage::ui::CommonFrameService::InstallTotalFrames([&] { return frames; });
  Seb::AutoAnimation = true;
  std::vector<int32_t> shown;
  auto commonFrame = [&](bool draw) {
    ++frames;
    Seb::ThisFrameRenderAnimation();
    Seb::ResetThisFrameRender();
    if (draw) {
      g_->fills.clear();
      seb.Draw(*g_, 0, 0);
      seb.Draw(*g_, 0, 0);  // registered once per repaint only
      shown.push_back(static_cast<int32_t>(g_->fills.at(0).x) / 10);
      EXPECT_EQ(g_->fills.at(1).x, g_->fills.at(0).x);
    }
  };
  commonFrame(true), commonFrame(true), commonFrame(true), commonFrame(false), commonFrame(true);
  Seb::AutoAnimation = false;
  Seb::ResetThisFrameRender();
  stage::ui::CommonFrameService::InstallTotalFrames(nullptr);
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 0}));
  {
    // A Seb destroyed while registered leaves the list.
    Seb::AutoAnimation = true;
    auto gone = std::make_unique<Seb>(SebOf(4, {{Box(0, 0, 0, 1, 1)}}));
    gone->Draw(*g_, 0, 0);
    EXPECT_TRUE(gone->IsThisFrameRender());
    gone.reset();
    Seb::ThisFrameRenderAnimation();
    Seb::ResetThisFrameRender();
    Seb::AutoAnimation = false;
  }
  // Off: registration does nothing.
  EXPECT_FALSE(seb.PushThisFrameRender());
}

TEST_F(SebDrawTest, RenderContentsDrawsTheFrameThenTheCallbackUnderItsBlendMode) {
  auto seb = std::make_shared<Seb>(SebOf(1, {{Box(0, -2, -3, 4, 6)}}));
  std::vector<std::array<float, 4>> areas;
  int32_t blendSeen = -1;
  RenderContents contents(
      seb, 0,
      [&](Graphics& g, const ardel::stage::type::RectF& area) {
        areas.push_back({area.X, area.Y, area.Width, area.Height});
        blendSeen = g.BlendMode();
      },
      Graphics::BLEND_LIGHT, static_cast<int32_t>(0xFF808080u));
  contents.Draw(*g_, 10, 20);
  ASSERT_EQ(g_->fills.size(), 1u);
  EXPECT_EQ(g_->fills[0].x, 8);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0], (std::array<float, 4>{8, 17, 4, 6}));
  EXPECT_EQ(blendSeen, Graphics::BLEND_LIGHT);
  EXPECT_EQ(g_->BlendMode(), Graphics::BLEND_NONE);
}

TEST_F(SebDrawTest, BlockOptimisedPicturesDrawPartByPart) {
  // Picture 0 has no pixels of its own: its 8 × 8 sprite rectangle at (0, 0)
  // is made of two 4 × 8 parts of picture 1 (32 × 32).
  const std::vector<int32_t> bytes = {0xFF, 1, 2, 0, 0, 8, 8};
  std::vector<uint8_t> opt(bytes.begin(), bytes.end());
  auto part = [&](std::initializer_list<int32_t> values) {
    for (int32_t v : values) opt.push_back(static_cast<uint8_t>(v >> 8)), opt.push_back(static_cast<uint8_t>(v));
  };
  part({1, 0, 0, 16, 0, 4, 8});
  part({1, 4, 0, 0, 16, 4, 8});
  ByteArray data(static_cast<int32_t>(opt.size()));
  for (std::size_t i = 0; i < opt.size(); ++i) data[static_cast<int32_t>(i)] = opt[i];
  Seb::ImageTable table{std::make_shared<Image>(), Picture(32, 32)};
  table[0]->LoadOptimize(data, &table);
  ASSERT_TRUE(table[0]->HasOptimize());
  Graphics::SetImageExpand(0);
  Seb seb(SebOf(1, {{Key{.frame = 0, .tex = 0, .x = 0, .y = 0, .u = 0, .v = 0, .w = 8, .h = 8}}}));
  seb.DrawFrame(*g_, 10, 10, &table, 0, -1);
  Graphics::SetImageExpand(Graphics::DefaultImageExpand);
  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0][0].x, 10);
  EXPECT_EQ(draws[0][1].x, 14);
  EXPECT_EQ(draws[1][0].x, 14);
  EXPECT_EQ(draws[1][1].x, 18);
  EXPECT_NEAR(draws[0][0].u, 16.0f / 32, 0.01f);
  EXPECT_NEAR(draws[1][0].u, 0.0f, 0.01f);
  // A request that matches no rectangle draws nothing.
  recording_->ClearCalls();
  Seb other(SebOf(1, {{Key{.frame = 0, .tex = 0, .x = 0, .y = 0, .u = 1, .v = 0, .w = 8, .h = 8}}}));
  other.DrawFrame(*g_, 10, 10, &table, 0, -1);
  EXPECT_TRUE(Draws().empty());
}

TEST_F(SebDrawTest, StretchedThreePartFramesScaleTheCapsAndTileTheMiddle) {
  Seb seb(SebOf(1, {{Box(0, 0, 0, 6, 4)}, {Box(0, 0, 0, 2, 4)}, {Box(0, 0, 0, 5, 4)}}));
  seb.DrawHorizontalRectLayer(*g_, 10, 20, 30, 12, 0, 0);
  ASSERT_EQ(g_->fills.size(), 10u + 2u);  // 19 pixels of 2-wide middle tiles, then the caps
  for (const Fill& f : g_->fills) EXPECT_EQ(f.h, 12);
  EXPECT_EQ(g_->fills[9].w, 1);
  EXPECT_EQ(g_->fills[10].x, 10);
  EXPECT_EQ(g_->fills[10].w, 6);
  EXPECT_EQ(g_->fills[11].x, 35);
  g_->fills.clear();
  seb.DrawVerticalRectLayer(*g_, 0, 0, 9, 4, 0, 0);  // too short for the caps: no middle
  ASSERT_EQ(g_->fills.size(), 2u);
  EXPECT_EQ(g_->fills[0].w, 9);
  EXPECT_EQ(g_->fills[1].y, 4);
}

TEST_F(SebDrawTest, LayersAndFramesOutOfRangeRaise) {
  Seb seb(SebOf(2, {{Box(0, 0, 0, 4, 4)}}));
  EXPECT_THROW(seb.DrawFrame(*g_, 0, 0, nullptr, 0, 1), IndexOutOfRangeException);
  EXPECT_THROW(seb.Draw(*g_, 0, 0, 0, -2), IndexOutOfRangeException);
  EXPECT_THROW(seb.DrawAnchor(*g_, 0, 0, -1, 0, Graphics::ANCHOR_LEFT), IndexOutOfRangeException);
  EXPECT_THROW(seb.DrawHorizontalLayer(*g_, 0, 0, 10, 0, 0), IndexOutOfRangeException);
  Seb disposed(SebOf(2, {{Box(0, 0, 0, 4, 4)}}));
  disposed.Dispose();
  EXPECT_THROW(disposed.Draw(*g_, 0, 0, 0, -1), NullReferenceException);
  EXPECT_TRUE(g_->fills.empty());
}

TEST_F(SebDrawTest, CachedSebDrawsAFrameAndItsMirroredFrameApart) {
  // The three-part frame reads its parts' rectangles through the cache: the
  // mirrored frame must not be served the unmirrored records.
  Seb seb(SebOf(1, {{Box(0, 0, 0, 6, 4)}, {Box(0, 0, 0, 2, 4)}, {Box(0, 0, 0, 5, 4)}}));
  seb.SetCacheSize(2);
  auto rightCapX = [&](int32_t frame) {
    g_->fills.clear();
    seb.DrawHorizontalLayer(*g_, 10, 0, 30, frame, 0);
    for (const Fill& f : g_->fills) {
      if (f.w == 5) return f.x;
    }
    return -1000.0f;
  };
  EXPECT_EQ(rightCapX(0), 35);
  // Mirrored, the caps lie outside the width: the right one starts at its end
  // (an unmirrored record from the cache would put it at 31).
  EXPECT_EQ(rightCapX(Seb::FLIP_FRAME), 40);
  EXPECT_EQ(rightCapX(0), 35);
}

}  // namespace seb_draw_test
