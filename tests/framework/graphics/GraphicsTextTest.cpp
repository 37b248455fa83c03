// Text on the screen context: "null" for a missing text, routing to the text
// layout, anchors, colour under the render mode, and the auto-layout stack.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/io/runtime/Config.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "tests/support/CountedNew.h"

namespace ardel::stage::ui {
namespace graphics_text_test {

// Draws text on a screen context and checks the labels that reach a stub label service, or the
// texts that reach a stub layout service instead. Fonts come from a real FreeType engine, so
// widths are measured rather than assumed. The fixture swaps the services in for the length of a
// test. Its teardown resets the static state these tests change: fonts, auto-layout, line spacing
// and configuration.
struct Labels : GuiLabelServices {
  std::vector<GuiLabel> drawn;
  void DrawLabel(const GuiLabel& label) override { drawn.push_back(label); }
};

struct Layout : FontLayoutServices {
  std::vector<String> drawn;
  // Answers from the static stack in Graphics, so a push or pop made by a test changes the routing
  // of the very next draw.
  bool AutoTextLayout() override { return Graphics::PeekAutoTextLayout(); }
  const TextFormatServices* lastFormat = nullptr;
  int32_t lastColor = 0;
  bool Draw(const TextFormatServices* lf, Graphics&, const String& text, float, float, int32_t color,
            int32_t) override {
    drawn.push_back(text);
    lastFormat = lf;
    lastColor = color;
    return true;
  }
};

class GraphicsTextTest : public ::testing::Test {
 protected:
  void SetUp() override { Font::ResetGuiFonts(); }
  void TearDown() override {
    Font::ResetGuiFonts();
    // Auto-layout and line spacing are static, so a value left behind would send later tests'
    // texts to the layout instead of to the labels.
    Graphics::SetAutoTextLayout(false);
    Graphics::SetLineSpace(0);
    Config::ResetToDefaults();
  }
  std::shared_ptr<Labels> labels_ = std::make_shared<Labels>();
  std::shared_ptr<Layout> layout_ = std::make_shared<Layout>();
  std::shared_ptr<platform::fonts::FreeTypeFontEngine> engine_ =
      std::make_shared<platform::fonts::FreeTypeFontEngine>();
  ScopedService<GuiLabelServices> labelScope_{labels_};
  ScopedService<FontLayoutServices> layoutScope_{layout_};
  ScopedService<FontEngineServices> engineScope_{engine_};
  ScopedService<util::LanguageServices> langScope_;  // Japanese: no reduction
};

TEST_F(GraphicsTextTest, NullDrawsTheWordNull) {
  Graphics g;
  g.DrawString(String(), 0, 0);
  ASSERT_EQ(labels_->drawn.size(), 1u);
  EXPECT_EQ(labels_->drawn[0].text, u"null");
  EXPECT_EQ(labels_->drawn[0].size, 12);
  EXPECT_EQ(engine_->FontName(labels_->drawn[0].font), "Fonts/default-ja");
  // The number form writes plain decimal digits with the sign. The braced int64_t fixes which
  // overload is called.
  g.DrawString(int64_t{-42}, 0, 0);
  EXPECT_EQ(labels_->drawn[1].text, u"-42");
}

// With auto-layout off, markup is drawn literally as a label; with it on, the same text goes to
// the layout. A line feed is routed by the line spacing instead.
TEST_F(GraphicsTextTest, MarkupGoesToTheLayoutOnlyWithAutoLayoutOn) {
  Graphics g;
  g.DrawString(u"<b>x</b>", 0, 0);
  EXPECT_TRUE(layout_->drawn.empty());
  ASSERT_EQ(labels_->drawn.size(), 1u);
  Graphics::PushAutoTextLayout(true);
  g.DrawString(u"<b>x</b>", 0, 0);
  EXPECT_EQ(layout_->drawn.size(), 1u);
  EXPECT_TRUE(Graphics::PopAutoTextLayout());
  EXPECT_FALSE(Graphics::PopAutoTextLayout());  // empty: the default
  // A line feed goes to the layout while line spacing is set.
  g.DrawString(u"a\nb", 0, 0);
  EXPECT_EQ(layout_->drawn.size(), 1u);
  Graphics::SetLineSpace(2);
  g.DrawString(u"a\nb", 0, 0);
  EXPECT_EQ(layout_->drawn.size(), 2u);
  // The two labels are the markup and the line-feed text drawn before their switches were on.
  // Texts sent to the layout add no label.
  EXPECT_EQ(labels_->drawn.size(), 2u);
}

// The label is moved by the text's width and the font height of 12. Where centre or middle is
// combined with another bit of its axis it wins: 6 holds bit 2 and still gives -w / 2, and 96 is
// 32 with 64 and gives -6, not -12.
TEST_F(GraphicsTextTest, AnchorsTestCentreAndMiddleFirst) {
  Graphics g;
  const float w = g.StringWidthF(u"Anchor");
  // With a width of zero the left, centre and right cases would all expect the same x and prove
  // nothing.
  ASSERT_GT(w, 0);
  struct Case {
    int32_t anchor;
    float dx, dy;
  } cases[] = {{17, 0, 0},          {Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, -w, 0},
               {6 | 16, -w / 2, 0}, {96 | 1, 0, -6},
               {64 | 1, 0, -12},    {2 | 32, -w / 2, -6}};
  for (const Case& c : cases) {
    labels_->drawn.clear();
    g.DrawString(u"Anchor", 100, 50, c.anchor);
    ASSERT_EQ(labels_->drawn.size(), 1u);
    EXPECT_NEAR(labels_->drawn[0].x, 100 + c.dx, 0.01) << c.anchor;
    EXPECT_NEAR(labels_->drawn[0].y, 50 + c.dy, 0.01) << c.anchor;
  }
}

// The font-texture flag is pushed and popped apart from the font: neither setting a font nor a
// font push and pop may change it, and a pop on an empty stack does nothing.
TEST_F(GraphicsTextTest, FontTextureFlagHasItsOwnStack) {
  Graphics g;
  g.PopFontTexture();  // nothing pushed: unchanged
  EXPECT_FALSE(g.IsFontTexture());
  g.PushFontTexture(true);
  g.PushFontTexture(false);
  Font f;
  g.SetFont(f);  // keeps the flag
  EXPECT_FALSE(g.IsFontTexture());
  g.PopFontTexture();
  EXPECT_TRUE(g.IsFontTexture());
  g.PushFont(Font::SIZE_LARGE);
  g.PopFont();
  EXPECT_TRUE(g.IsFontTexture());
  g.PopFontTexture();
  EXPECT_FALSE(g.IsFontTexture());
}

// The ratio lands in a different channel for each operator. At 128, replace darkens the colour to
// 128 / 255, about 0.5, and stays opaque; add keeps the colour and lowers alpha to the same value;
// subtract changes neither.
TEST_F(GraphicsTextTest, RenderModeTintsTheLabel) {
  Graphics g;
  g.SetColor(Graphics::WHITE);
  struct Case {
    int32_t op, ratio;
    float rgb, a;
  } cases[] = {{Graphics::OP_REPL, 128, 128 / 255.0f, 1},
               {Graphics::OP_ADD, 128, 1, 128 / 255.0f},
               {Graphics::OP_SUB, 128, 1, 1},
               {Graphics::OP_REPL, 255, 1, 1}};
  for (const Case& c : cases) {
    labels_->drawn.clear();
    g.SetRenderMode(c.op, c.ratio, 255 - c.ratio);
    g.DrawString(u"x", 0, 0);
    ASSERT_EQ(labels_->drawn.size(), 1u);
    EXPECT_NEAR(labels_->drawn[0].color[0], c.rgb, 1e-4) << c.op;
    EXPECT_NEAR(labels_->drawn[0].color[3], c.a, 1e-4) << c.op;
  }
}

// A context keeps its label text between draws and reuses the room. Growing from 2 characters to
// the long text costs one allocation, or none if ReadyLabelText has made room for that length.
TEST_F(GraphicsTextTest, ALongerLabelDrawnIntoReadiedRoomIsDrawnWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted here";
  // Sees the label's text where it lands without copying it.
  struct Seen : GuiLabelServices {
    const String* expected = nullptr;
    int32_t matched = 0;
    // Compares in place. Storing the label, as the fixture's stub does, could allocate and spoil
    // the count.
    void DrawLabel(const GuiLabel& label) override { matched += label.text == *expected ? 1 : 0; }
  };
  auto seen = std::make_shared<Seen>();
  ScopedService<GuiLabelServices> seenScope{seen};
  const String shortText(u"ab"), longText(u"住民の入居を待っている家があります。あと少しで新しい家族がやってきます");
  struct Case {
    size_t readied;
    uint64_t allocations;
  } cases[] = {{0, 1}, {static_cast<size_t>(longText.Length()), 0}};
  for (const Case& c : cases) {
    // A new context for each case, so room gained in the first case cannot help the second.
    Graphics g;
    seen->expected = &shortText;
    g.DrawString(shortText, 0, 0);  // the kept text made, at its first length
    g.ReadyLabelText(c.readied);
    seen->expected = &longText;
    seen->matched = 0;
    // Read directly before the draw. The strings and the stub already exist, so the difference
    // belongs to DrawString alone.
    const uint64_t before = ardel::testing::NewCount();
    g.DrawString(longText, 0, 0);
    EXPECT_EQ(ardel::testing::NewCount() - before, c.allocations) << c.readied;
    EXPECT_EQ(seen->matched, 1) << c.readied;
  }
}

}  // namespace graphics_text_test
}  // namespace ardel::stage::ui
