// Text drawn on llvmpipe through the drawing context and the label renderer:
// a Japanese and a Latin line leave ink inside their measured boxes and none
// outside; a line drawn again comes from the cache of shaped runs (the line
// drawn longest ago going past its capacity), glyphs
// come from the atlas once rasterised, a label's group cuts its ink, a red
// word of a laid-out text inks only inside its block, and labels drawn as one
// batch leave the pixels they leave one by one in one draw per atlas page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/services/DisplaySizeServices.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/text/rich/TextLayout.h"
#include "platform/fonts/TextLabelRenderer.h"
#include "tests/platform/gl/GlBackendFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::platform::fonts {
namespace {

using stage::ui::Font;
using stage::ui::Graphics;

constexpr int32_t kW = 256, kH = 64;

// The screen context's size: the render target's.
struct TargetSize : stage::native::DisplaySizeServices {
  int32_t WidthPixels() override { return kW; }
  int32_t HeightPixels() override { return kH; }
};

class TextLabelPixelTest : public test::GlBackendSuite {
 protected:
  void SetUp() override {
    backend_ = test::SharedGlBackend();
    target_ = backend_->CreateRenderTarget(kW, kH, 24);
    backend_->SetRenderTarget(target_);
    backend_->SetViewport(0, 0, kW, kH);
    backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    renderer_ = std::make_shared<TextLabelRenderer>(engine_, backend_.get(), kW, kH);
    labels_.emplace(renderer_);
    Font::ResetGuiFonts();
  }
  void TearDown() override {
    Font::ResetGuiFonts();
    backend_->SetRenderTarget(nullptr);
  }
  // Counts lit pixels inside and outside the box (GUI coordinates, y down).
  void CountInk(float left, float top, float right, float bottom, int32_t& inside, int32_t& outside) {
    const std::vector<uint8_t> px = backend_->ReadPixels(0, 0, kW, kH);
    inside = outside = 0;
    for (int32_t row = 0; row < kH; ++row) {
      const int32_t y = kH - 1 - row;
      for (int32_t x = 0; x < kW; ++x) {
        if (px[(static_cast<size_t>(row) * kW + static_cast<size_t>(x)) * 4] < 64) continue;
        const bool in = x >= std::floor(left) - 1 && x <= std::ceil(right) + 1 && y >= std::floor(top) - 1 &&
                        y <= std::ceil(bottom) + 1;
        (in ? inside : outside)++;
      }
    }
  }

  // A white label of `font` at 16 pixels, at the corner.
  static stage::ui::GuiLabel WhiteLabel(int32_t font) {
    stage::ui::GuiLabel label;
    label.font = font;
    label.size = 16;
    label.color = {1, 1, 1, 1};
    return label;
  }
  // The pixels of `text` drawn alone by `renderer` as `label`.
  std::vector<uint8_t> DrawnAlone(TextLabelRenderer& renderer, stage::ui::GuiLabel& label, const String& text) {
    backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    label.text = text;
    renderer.DrawLabel(label);
    return backend_->ReadPixels(0, 0, kW, kH);
  }

  std::shared_ptr<GlRenderBackend> backend_;
  std::shared_ptr<stage::ui::backend::IRenderTarget> target_;
  std::shared_ptr<FreeTypeFontEngine> engine_ = std::make_shared<FreeTypeFontEngine>();
  std::shared_ptr<TextLabelRenderer> renderer_;
  ScopedService<stage::ui::FontEngineServices> engineScope_{engine_};
  ScopedService<stage::util::LanguageServices> langScope_;
  ScopedService<stage::native::DisplaySizeServices> sizeScope_{std::make_shared<TargetSize>()};
  std::optional<ScopedService<stage::ui::GuiLabelServices>> labels_;
};

TEST_F(TextLabelPixelTest, InkStaysInsideTheMeasuredBox) {
  struct Case {
    const char16_t* text;
    float x, y;
  } cases[] = {{u"日本語のテキスト", 20, 10}, {u"Typography Hg", 30, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.text).ToUtf8());
    backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
    Graphics g;
    g.ResetRender();
    g.SetColor(Graphics::WHITE);
    g.PushFont(Font::SIZE_MEDIUM);
    const float width = g.StringWidthF(c.text);
    g.DrawString(c.text, c.x, c.y);
    const int32_t font = g.GetFont().guiStyleId_ >= 0 ? Font::GetGUIStyleAt(g.GetFont().guiStyleId_)->font : -1;
    const auto metrics = engine_->LineMetrics(font, 24);
    int32_t inside = 0, outside = 0;
    CountInk(c.x, c.y, c.x + width, c.y + metrics.height(), inside, outside);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(width, 100);
  }
  EXPECT_EQ(renderer_->CacheSize(), 2u);
}

TEST_F(TextLabelPixelTest, BatchedTextInksOnlyAtTheFlushAndOnlyInsideItsBox) {
  stage::ui::backend::RenderBackend::Install(backend_);
  struct Uninstall {
    ~Uninstall() { stage::ui::backend::RenderBackend::Install(nullptr); }
  } uninstall;
  Graphics g;
  g.ResetRender();
  g.SetColor(Graphics::WHITE);
  g.PushFont(Font::SIZE_MEDIUM);
  g.BeginGLRender(true);
  g.DrawString(u"日本語", 20, 10);
  g.DrawString(u"Latin", 150, 10);
  int32_t inside = 0, outside = 0;
  CountInk(0, 0, 0, 0, inside, outside);
  EXPECT_EQ(inside + outside, 0);  // queued, not drawn yet
  g.EndGLRender(false);
  const int32_t font = Font::GetGUIStyleAt(g.GetFont().guiStyleId_)->font;
  const float height = engine_->LineMetrics(font, 24).height();
  const float ja = g.StringWidthF(u"日本語"), latin = g.StringWidthF(u"Latin");
  int32_t inJa = 0, rest = 0;
  CountInk(20, 10, 20 + ja, 10 + height, inJa, rest);
  int32_t inLatin = 0, rest2 = 0;
  CountInk(150, 10, 150 + latin, 10 + height, inLatin, rest2);
  EXPECT_GT(inJa, 50);
  EXPECT_GT(inLatin, 50);
  EXPECT_EQ(inJa + inLatin, rest + rest2);  // each box's ink is the other's outside, and nothing else
}

TEST_F(TextLabelPixelTest, ALabelIsPlacedInItsGuiGroupAndCutAtItsEdge) {
  Graphics::InitGUIGroup();
  Graphics g;
  g.ResetRender();
  g.SetColor(Graphics::WHITE);
  g.PushFont(Font::SIZE_MEDIUM);
  g.SetClip(40, 0, 50, kH);  // the label starts inside and runs past x 90
  g.DrawString(u"Typography Hg", 50, 10);
  Graphics::EndGUIGroup();
  int32_t inside = 0, outside = 0;
  CountInk(50, 0, 89, kH, inside, outside);
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(TextLabelPixelTest, GlyphsAreRasterisedOnceAndRunsShapedOnce) {
  const int32_t font = engine_->LoadFont("Fonts/default");
  stage::ui::GuiLabel label;
  label.font = font;
  label.size = 16;
  label.color = {1, 1, 1, 1};
  label.text = u"abab";
  renderer_->DrawLabel(label);
  EXPECT_EQ(renderer_->GlyphCount(), 2u);
  EXPECT_EQ(renderer_->ShapedRuns(), 1);
  renderer_->DrawLabel(label);
  EXPECT_EQ(renderer_->ShapedRuns(), 1);
  label.text = u"ba";
  renderer_->DrawLabel(label);
  EXPECT_EQ(renderer_->ShapedRuns(), 2);
  EXPECT_EQ(renderer_->GlyphCount(), 2u);  // no new glyph
  label.text = u"日本";
  renderer_->DrawLabel(label);
  EXPECT_EQ(renderer_->GlyphCount(), 4u);
  EXPECT_EQ(renderer_->PageCount(), 1u);
  // A size no page can hold draws nothing and leaves the atlas as it is.
  label.size = 5000;
  renderer_->DrawLabel(label);
  EXPECT_EQ(renderer_->PageCount(), 1u);
  label.size = 16;
  label.text = u"abab";
  const int64_t shaped = renderer_->ShapedRuns();
  renderer_->DrawLabel(label);
  EXPECT_EQ(renderer_->ShapedRuns(), shaped);  // still cached
}

// The cache of shaped runs keeps the lines drawn last: past its capacity the
// line drawn longest ago goes, and is shaped again when it comes back, while
// the others are still found, and each draws its own ink.
TEST_F(TextLabelPixelTest, ThePastCapacityRunGoesAndTheOthersAreStillFound) {
  const int32_t font = engine_->LoadFont("Fonts/default");
  auto renderer = std::make_shared<TextLabelRenderer>(engine_, backend_.get(), kW, kH, 2);
  stage::ui::GuiLabel label = WhiteLabel(font);
  const auto Draw = [&](const char16_t* text) { return DrawnAlone(*renderer, label, text); };
  const std::vector<uint8_t> first = Draw(u"町の住民たち");
  Draw(u"12,345万");
  Draw(u"12,346万");  // the first line goes
  EXPECT_EQ(renderer->CacheSize(), 2u);
  EXPECT_EQ(renderer->ShapedRuns(), 3);
  Draw(u"12,345万");
  EXPECT_EQ(renderer->ShapedRuns(), 3) << "still kept";
  EXPECT_EQ(Draw(u"町の住民たち"), first) << "shaped again";
  EXPECT_EQ(renderer->ShapedRuns(), 4);
  Draw(u"12,345万");
  EXPECT_EQ(renderer->ShapedRuns(), 4) << "drawn last but one, kept";
  Draw(u"12,346万");
  EXPECT_EQ(renderer->ShapedRuns(), 5) << "gone when the first came back";
}

// Lines and glyphs drawn for the first time (a newcomer's name, a changed
// sum) take their room from the renderer's own: once a first line is drawn,
// new lines of new glyphs allocate nothing, also past the cache's capacity
// as runs go, and each inks what a fresh renderer inks for it.
TEST_F(TextLabelPixelTest, NewLinesAndGlyphsTakeNoHeapRoom) {
  const int32_t font = engine_->LoadFont("Fonts/default-ja");
  auto renderer = std::make_shared<TextLabelRenderer>(engine_, backend_.get(), kW, kH, 8);
  stage::ui::GuiLabel label = WhiteLabel(font);
  std::vector<String> lines;
  // Hiragana and katakana, each glyph once.
  std::u16string kana;
  for (char16_t c = u'ぁ'; c <= u'ゖ'; ++c) kana.push_back(c);
  for (char16_t c = u'ァ'; c <= u'ヺ'; ++c) kana.push_back(c);
  for (size_t i = 0; i + 4 <= kana.size(); i += 4) lines.emplace_back(kana.data() + i, 4);
  label.text = u"町村住民";
  renderer->DrawLabel(label);
  backend_->ReadPixels(0, 0, 1, 1);  // the driver makes its program for the draw
  const uint64_t before = ardel::testing::NewCount();
  for (const String& line : lines) {
    label.text = line;
    renderer->DrawLabel(label);
  }
  const uint64_t made = ardel::testing::NewCount() - before;
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
  EXPECT_EQ(renderer->CacheSize(), 8u);
  EXPECT_EQ(renderer->GlyphCount(), 4u + 4u * lines.size());
  TextLabelRenderer fresh(engine_, backend_.get(), kW, kH);
  for (const String& text : {lines.front(), lines.back()}) {
    const std::vector<uint8_t> ours = DrawnAlone(*renderer, label, text);
    int32_t inside = 0, outside = 0;
    CountInk(0, 0, kW, kH, inside, outside);
    EXPECT_GT(inside, 40) << "the line is inked";
    EXPECT_EQ(ours, DrawnAlone(fresh, label, text));
  }
}

TEST_F(TextLabelPixelTest, AFullAtlasStartsAgainAndKeepsDrawing) {
  const int32_t font = engine_->LoadFont("Fonts/default-ja");
  stage::ui::GuiLabel label;
  label.font = font;
  label.size = 120;
  label.color = {1, 1, 1, 1};
  // Enough distinct large kanji to fill every page.
  std::u16string all;
  for (char16_t c = 0x4E00; c < 0x4E00 + 400; ++c) all.push_back(c);
  for (size_t i = 0; i < all.size(); i += 10) {
    label.text = String(all.data() + i, 10);
    renderer_->DrawLabel(label);
    ASSERT_LE(renderer_->PageCount(), TextLabelRenderer::MAX_PAGES);
  }
  backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  label.size = 24;
  label.text = u"日本語";
  label.x = 10;
  renderer_->DrawLabel(label);
  int32_t inside = 0, outside = 0;
  CountInk(0, 0, kW, kH, inside, outside);
  EXPECT_GT(inside, 50);
}

TEST_F(TextLabelPixelTest, TheGroupCutsTheLabel) {
  const int32_t font = engine_->LoadFont("Fonts/default");
  stage::ui::GuiLabel label;
  label.font = font;
  label.size = 24;
  label.color = {1, 1, 1, 1};
  label.text = u"MMMMMMMM";
  label.x = 10;
  label.y = 0;
  renderer_->BeginGroup(40, 10, 60, 40);  // the label starts 10 pixels into the group
  renderer_->DrawLabel(label);
  renderer_->EndGroup();
  int32_t inside = 0, outside = 0;
  CountInk(40, 10, 99, 49, inside, outside);
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  // Nothing left of the group's corner plus the label's own offset.
  CountInk(50, 10, 99, 49, inside, outside);
  EXPECT_EQ(outside, 0);
}

TEST_F(TextLabelPixelTest, ARedWordOfALaidOutTextInksOnlyInsideItsBlock) {
  stage::ui::TextLayout layout(false, true);
  layout.SetSize(200, -1);
  layout.SetFontSize(Font::SIZE_MEDIUM);
  layout.SetColor(Graphics::WHITE);
  layout.SetText(u"ab <co=ff0000>red</co> cd<br>second line");
  layout.Flush();
  Graphics g;
  g.ResetRender();
  layout.Draw(g, 10, 5);
  const stage::ui::TextLayout::TextBlock* red = nullptr;
  float lastY = 0;
  for (const auto& b : layout.GetTextBlocks()) {
    if (b->text_ == u"red") red = &*b;
    lastY = std::max(lastY, b->y_);
  }
  ASSERT_NE(red, nullptr);
  EXPECT_GT(lastY, red->y_) << "two lines";
  const float left = 10 + red->x_, top = 5 + red->y_;
  const float right = left + red->width_, bottom = top + static_cast<float>(red->font_.GetHeight());
  const std::vector<uint8_t> px = backend_->ReadPixels(0, 0, kW, kH);
  int32_t redInside = 0, redOutside = 0, white = 0;
  for (int32_t row = 0; row < kH; ++row) {
    const int32_t y = kH - 1 - row;
    for (int32_t x = 0; x < kW; ++x) {
      const uint8_t* p = &px[(static_cast<size_t>(row) * kW + static_cast<size_t>(x)) * 4];
      if (p[0] > 128 && p[1] > 128 && p[2] > 128) ++white;
      if (!(p[0] > 96 && p[1] < 64 && p[2] < 64)) continue;
      const bool in = x >= std::floor(left) - 1 && x <= std::ceil(right) + 1 && y >= std::floor(top) - 1 &&
                      y <= std::ceil(bottom) + 1;
      (in ? redInside : redOutside)++;
    }
  }
  EXPECT_GT(redInside, 20);
  EXPECT_EQ(redOutside, 0);
  EXPECT_GT(white, 100) << "the other words in the layout's own colour";
}

// Labels of two fonts, three sizes and several colours, overlapping, some in
// a group; drawn by a fresh renderer one by one or as one batch.
std::vector<uint8_t> DrawLabels(GlRenderBackend& backend, const std::shared_ptr<FreeTypeFontEngine>& engine,
                                const std::vector<stage::ui::GuiLabel>& labels, bool batch, int32_t groupEvery) {
  backend.Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  TextLabelRenderer renderer(engine, &backend, kW, kH);
  if (batch) renderer.BeginBatch();
  for (size_t i = 0; i < labels.size(); ++i) {
    const bool group = groupEvery > 0 && i % static_cast<size_t>(groupEvery) == 0;
    if (group) renderer.BeginGroup(20, 5, 150, 40);
    renderer.DrawLabel(labels[i]);
    if (group) renderer.EndGroup();
  }
  if (batch) renderer.EndBatch();
  return backend.ReadPixels(0, 0, kW, kH);
}

TEST_F(TextLabelPixelTest, ABatchLeavesThePixelsOfLabelsDrawnOneByOne) {
  const int32_t latin = engine_->LoadFont("Fonts/default"), japanese = engine_->LoadFont("Fonts/default-ja");
  std::vector<stage::ui::GuiLabel> labels(40);
  for (int i = 0; i < 40; ++i) {
    auto& l = labels[static_cast<size_t>(i)];
    l.text =
        i % 2 ? String(u"Villager " + std::u16string(1, static_cast<char16_t>(u'A' + i))) : String(u"住民はご機嫌です");
    l.font = i % 2 ? latin : japanese;
    l.size = 12 + (i % 3) * 6;
    l.x = static_cast<float>(i * 37 % 200);
    l.y = static_cast<float>(i * 7 % 50);
    l.color = {i % 3 == 0 ? 1.0f : 0.2f, i % 3 == 1 ? 1.0f : 0.3f, 0.8f, i % 4 == 0 ? 0.5f : 1.0f};
  }
  const std::vector<uint8_t> oneByOne = DrawLabels(*backend_, engine_, labels, false, 5);
  EXPECT_EQ(DrawLabels(*backend_, engine_, labels, true, 5), oneByOne);
  EXPECT_GT(std::count_if(oneByOne.begin(), oneByOne.end(), [](uint8_t v) { return v > 64; }), 1000);

  // The same labels as one batch on a back end that counts: one draw in all
  // (one atlas page), none before the batch ends.
  struct Counting : stage::ui::backend::RecordingBackend {
    int32_t draws = 0;
    void Draw(stage::ui::backend::PrimitiveType, std::span<const stage::ui::backend::Vertex>,
              const stage::ui::backend::DrawCall&) override {
      ++draws;
    }
  } counting;
  TextLabelRenderer renderer(engine_, &counting, kW, kH);
  renderer.BeginBatch();
  for (const auto& l : labels) renderer.DrawLabel(l);
  EXPECT_EQ(counting.draws, 0);
  renderer.EndBatch();
  EXPECT_EQ(renderer.PageCount(), 1u);
  EXPECT_EQ(counting.draws, 1);
  // Outside a batch each label is a draw of its own again.
  for (const auto& l : labels) renderer.DrawLabel(l);
  EXPECT_EQ(counting.draws, 41);
}

// Glyphs that join a page already drawn upload only their own place: the
// new line draws as it does from a page uploaded whole with the same
// glyphs, the line drawn before draws as it did, and on a back end that
// records, the second upload is the new glyphs' rectangle alone.
TEST_F(TextLabelPixelTest, GlyphsJoiningADrawnPageUploadTheirPlaceAlone) {
  stage::ui::GuiLabel before = WhiteLabel(engine_->LoadFont("Fonts/default"));
  before.x = 10;
  before.y = 10;
  stage::ui::GuiLabel joining = before;
  joining.x = 120;
  const std::vector<uint8_t> first = DrawnAlone(*renderer_, before, u"Hollow");
  const std::vector<uint8_t> joined = DrawnAlone(*renderer_, joining, u"Quaky jig");
  EXPECT_EQ(DrawnAlone(*renderer_, before, u"Hollow"), first);
  EXPECT_EQ(renderer_->PageCount(), 1u);
  EXPECT_GT(std::count_if(joined.begin(), joined.end(), [](uint8_t v) { return v > 64; }), 100);

  // The same glyphs placed in the same order by a fresh renderer in one
  // batch, the first line out of sight: one upload of the whole page.
  backend_->Clear(true, true, true, {0, 0, 0, 1}, 1.0f, 0);
  TextLabelRenderer whole(engine_, backend_.get(), kW, kH);
  whole.BeginBatch();
  stage::ui::GuiLabel unseen = before;
  unseen.x = -1000;
  whole.DrawLabel(unseen);
  whole.DrawLabel(joining);
  whole.EndBatch();
  EXPECT_EQ(backend_->ReadPixels(0, 0, kW, kH), joined);

  stage::ui::backend::RecordingBackend recording;
  TextLabelRenderer recorded(engine_, &recording, kW, kH);
  recorded.DrawLabel(before);
  recorded.DrawLabel(joining);
  const auto uploads = recording.CallsOf({stage::ui::backend::RecordedCall::Kind::Upload});
  ASSERT_EQ(uploads.size(), 2u);
  const auto page = TextLabelRenderer::PAGE_SIZE;
  EXPECT_EQ(uploads[0].rect, (std::array<int32_t, 4>{page, page, 0, 0}));
  const std::array<int32_t, 4> part = uploads[1].rect;
  EXPECT_GT(part[0], 0);
  EXPECT_LT(part[1], 64) << "one shelf of glyphs";
  EXPECT_GT(part[2], 0) << "beside the first line's glyphs";
  EXPECT_LE(part[0] + part[2], page);
}

TEST_F(TextLabelPixelTest, ABatchThatFillsTheAtlasDrawsWhatItGatheredFirst) {
  const int32_t font = engine_->LoadFont("Fonts/default-ja");
  // Large distinct kanji, enough to fill every page and start again, then a
  // small line; white on black, so the order of overlapping quads between
  // pages only moves rounding.
  std::vector<stage::ui::GuiLabel> labels;
  std::u16string all;
  for (char16_t c = 0x4E00; c < 0x4E00 + 400; ++c) all.push_back(c);
  for (size_t i = 0; i < all.size(); i += 10) {
    stage::ui::GuiLabel l;
    l.font = font;
    l.size = 120;
    l.color = {1, 1, 1, 1};
    l.x = static_cast<float>(i % 7) * 20 - 100;
    l.y = -40;
    l.text = String(all.data() + i, 10);
    labels.push_back(l);
  }
  labels.push_back(labels.front());
  labels.back().size = 24;
  labels.back().x = 10;
  labels.back().y = 30;
  labels.back().text = u"日本語";
  const std::vector<uint8_t> oneByOne = DrawLabels(*backend_, engine_, labels, false, 0);
  const std::vector<uint8_t> batched = DrawLabels(*backend_, engine_, labels, true, 0);
  ASSERT_EQ(batched.size(), oneByOne.size());
  int32_t lit = 0;
  for (size_t i = 0; i < batched.size(); ++i) {
    ASSERT_LE(std::abs(static_cast<int32_t>(batched[i]) - static_cast<int32_t>(oneByOne[i])), 1) << i;
    lit += oneByOne[i] > 64 ? 1 : 0;
  }
  EXPECT_GT(lit, 1000);
}

}  // namespace
}  // namespace ardel::platform::fonts
