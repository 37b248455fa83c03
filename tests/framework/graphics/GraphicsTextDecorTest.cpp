// Outlined, shadowed and width-limited text: how many copies are drawn and
// where, the ring dropped on dense displays, and the band of a negative width.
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

namespace ardel::stage::ui {
namespace {

// Takes the place of the label service and keeps each label, so a test can count the copies and
// read their positions.
struct Labels : GuiLabelServices {
  std::vector<GuiLabel> drawn;
  void DrawLabel(const GuiLabel& label) override { drawn.push_back(label); }
};

struct Box {
  float x, y, width;
  int32_t h, color, anchor;
};
struct Line {
  String text;
  float x, y;
  int32_t color;
  bool buttons;
};
// Stands in for the text layout. It draws nothing and keeps the arguments, together with the
// visibility flags that the decorated forms are expected to switch around their copies.
struct Layout : FontLayoutServices {
  std::vector<Box> boxes;
  std::vector<Line> lines;
  bool buttons = true, pictographs = true;
  bool pictographsWhileBoxed = true;
  bool Draw(const TextFormatServices*, Graphics&, const String& text, float x, float y, int32_t color,
            int32_t) override {
    // The button flag is stored per line, as it is at this moment, because it may already be
    // switched back by the time the test looks.
    lines.push_back({text, x, y, color, buttons});
    return true;
  }
  bool ButtonVisible() override { return buttons; }
  void SetButtonVisible(bool v) override { buttons = v; }
  bool PictographVisible() override { return pictographs; }
  void SetPictographVisible(bool v) override { pictographs = v; }
  const String& RemoveColorTag(const String& text, String& store) override {
    std::u16string s = text.str();
    // Only these two tags are known, which is enough for the texts used here. Each is erased until
    // none is left.
    for (const char16_t* tag : {u"<co=red>", u"</co>"}) {
      for (size_t at; (at = s.find(tag)) != std::u16string::npos;) s.erase(at, std::u16string(tag).size());
    }
    store = String(s.data(), s.size());
    return store;
  }
  float DrawBox(Graphics&, const String&, float x, float y, float width, int32_t h, int32_t color, int32_t,
                int32_t anchor) override {
    boxes.push_back({x, y, width, h, color, anchor});
    // Once false this stays false. The size is read after the push, so the first eight boxes must
    // arrive with pictographs hidden, and the ninth, the text itself after eight copies, is
    // exempt.
    pictographsWhileBoxed = pictographsWhileBoxed && (boxes.size() > 8 || !pictographs);
    // Half the width is an easily recognised answer: a call that returns 50 for a width of 100 has
    // passed this value through.
    return width / 2;
  }
};

// Lets a test choose the display density, which decides how many outline rings are drawn.
struct DenseDisplay : FontEngineServices {
  float dpi = 96;
  float Dpi() override { return dpi; }
};

class GraphicsTextDecorTest : public ::testing::Test {
 protected:
  void SetUp() override { Font::ResetGuiFonts(); }
  void TearDown() override {
    // Quality and width are static, so a test that changes them has to be undone here, even if it
    // stopped at a failed assertion.
    Graphics::SetOutlineQuality(0);
    Graphics::SetOutlineWidth(1);
    Font::ResetGuiFonts();
  }
  // Members are initialised in the order they are declared, so the three services must stay above
  // the scopes that receive them. The scopes are then also destroyed first.
  std::shared_ptr<Labels> labels_ = std::make_shared<Labels>();
  std::shared_ptr<Layout> layout_ = std::make_shared<Layout>();
  std::shared_ptr<DenseDisplay> display_ = std::make_shared<DenseDisplay>();
  ScopedService<GuiLabelServices> labelScope_{labels_};
  ScopedService<FontLayoutServices> layoutScope_{layout_};
  ScopedService<FontEngineServices> engineScope_{display_};
};

TEST_F(GraphicsTextDecorTest, BoldTextMakesEightCopiesAndTheText) {
  Graphics g;
  g.SetColor(Graphics::WHITE);
  EXPECT_EQ(g.DrawTextBold(u"x", 10, 20, 100, Graphics::RED, 16 | 1), 50);
  ASSERT_EQ(layout_->boxes.size(), 9u);
  // The copies come first and the text last, so the text lies on top of its outline.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(layout_->boxes[i].color, Graphics::RED);
  // The first copy sits one outline width up and to the left of (10, 20).
  EXPECT_EQ(layout_->boxes[0].x, 9);
  EXPECT_EQ(layout_->boxes[0].y, 19);
  EXPECT_EQ(layout_->boxes[8].x, 10);
  EXPECT_EQ(layout_->boxes[8].color, Graphics::WHITE);
  // Middle anchor with an odd used size moves up by the integer half and keeps the anchor.
  layout_->boxes.clear();
  g.PushFont(25);
  // Half of 25 in integers is 12, so the text lands at 20 - 12 = 8; a fractional half would give
  // 7.5.
  g.DrawTextBold(u"x", 10, 20, 100, Graphics::RED, 33);
  EXPECT_EQ(layout_->boxes.back().y, 8);
  EXPECT_EQ(layout_->boxes.back().anchor, 33);
}

TEST_F(GraphicsTextDecorTest, DenseDisplaysDropARing) {
  // One ring is eight copies, so with the text 9 draws mean one ring and 17 mean two. At 320 dpi
  // quality 1 loses its second ring, while quality 0 keeps the only one it has.
  struct Case {
    float dpi;
    int32_t quality;
    size_t draws;
  } cases[] = {{96, 0, 9}, {96, 1, 17}, {320, 1, 9}, {320, 0, 9}};
  for (const Case& c : cases) {
    display_->dpi = c.dpi;
    Graphics::SetOutlineQuality(c.quality);
    labels_->drawn.clear();
    Graphics g;
    g.DrawStringBold(u"x", 50, 50, Graphics::RED);
    EXPECT_EQ(labels_->drawn.size(), c.draws) << c.dpi << " " << c.quality;
  }
  labels_->drawn.clear();
  Graphics g;
  g.DrawStringShadow(u"x", 50, 50, Graphics::RED);
  // A shadow has three copies per ring, to the right, below and diagonal, and then the text.
  ASSERT_EQ(labels_->drawn.size(), 4u);
  EXPECT_EQ(labels_->drawn[0].x, 51);
  EXPECT_EQ(labels_->drawn[1].y, 51);
}

TEST_F(GraphicsTextDecorTest, NegativeWidthLaysOutInTheBandToTheLeft) {
  Graphics g;
  g.DrawText(u"text", 200, 0, -100, 16 | 1);
  ASSERT_EQ(layout_->boxes.size(), 1u);
  // x = 200 is the right edge of the band: 200 - 100 = 100 becomes the left edge and the width is
  // passed on as positive.
  EXPECT_EQ(layout_->boxes[0].x, 100);
  EXPECT_EQ(layout_->boxes[0].width, 100);
  // No vertical bit: the layout centres the block itself.
  g.DrawText(u"text", 0, 0, 100, 1);
  // 1 | 32 = 33: the middle bit is added when the caller gives no vertical one.
  EXPECT_EQ(layout_->boxes[1].anchor, 33);
}

TEST_F(GraphicsTextDecorTest, LayoutFormsDrawCopiesWithoutColourTagsAndHideButtons) {
  Graphics g;
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold2(u"<co=red>a</co>", 10, 10, Graphics::BLACK);
  ASSERT_EQ(layout_->lines.size(), 9u);
  for (size_t i = 0; i < 8; ++i) {
    // With its tag stripped a copy has no colour but the outline's, while the last line keeps the
    // markup.
    EXPECT_EQ(layout_->lines[i].text, u"a");
    EXPECT_EQ(layout_->lines[i].color, Graphics::BLACK);
    EXPECT_FALSE(layout_->lines[i].buttons);
  }
  EXPECT_EQ(layout_->lines[0].x, 9);
  EXPECT_EQ(layout_->lines[8].text, u"<co=red>a</co>");
  EXPECT_EQ(layout_->lines[8].color, Graphics::WHITE);
  EXPECT_TRUE(layout_->lines[8].buttons);
  layout_->lines.clear();
  Graphics::SetOutlineQuality(1);
  Graphics::SetOutlineWidth(2);
  g.DrawStringShadow2(u"b", 10, 10, Graphics::BLACK);
  // Quality 1 gives two rings of three copies, and the text makes seven.
  ASSERT_EQ(layout_->lines.size(), 7u);
  // The ring at distance 1 comes first, then the one at 2, each going right, below and diagonal.
  const float expected[6][2] = {{11, 10}, {10, 11}, {11, 11}, {12, 10}, {10, 12}, {12, 12}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(layout_->lines[i].x, expected[i][0]) << i;
    EXPECT_EQ(layout_->lines[i].y, expected[i][1]) << i;
  }
  // Markup with automatic layout on routes the plain forms to the layout ones.
  layout_->lines.clear();
  Graphics::PushAutoTextLayout(true);
  g.DrawStringBold(u"<co=red>c</co>", 0, 0, Graphics::BLACK);
  Graphics::PopAutoTextLayout();
  // Quality is still 1 from above, so two rings of eight and the text make 17. The empty label
  // list shows that the plain path was not used as well.
  EXPECT_EQ(layout_->lines.size(), 17u);
  EXPECT_TRUE(labels_->drawn.empty());
}

TEST_F(GraphicsTextDecorTest, ShadowedBoxesHidePictographsAndTakeANegativeWidth) {
  Graphics g;
  // The answer 50 is half of the positive width, so the box was already turned round when it was
  // laid out.
  EXPECT_EQ(g.DrawTextShadow(u"x", 200, 20, -100, Graphics::RED, 16 | 1), 50);
  ASSERT_EQ(layout_->boxes.size(), 4u);
  EXPECT_EQ(layout_->boxes[0].x, 101);
  EXPECT_EQ(layout_->boxes[1].y, 21);
  EXPECT_EQ(layout_->boxes[3].x, 100);
  EXPECT_EQ(layout_->boxes[3].width, 100);
  EXPECT_TRUE(layout_->pictographs);  // shown again
  layout_->boxes.clear();
  // A shadow draws only four boxes, all within the first eight that the flag watches, so its own
  // text may have cleared the flag. It is set again to judge the bold call alone.
  layout_->pictographsWhileBoxed = true;
  g.DrawTextBold(u"x", 0, 0, 100, Graphics::RED, 17);
  EXPECT_TRUE(layout_->pictographsWhileBoxed);
  EXPECT_TRUE(layout_->pictographs);
  // Every paint starts with pictographs shown.
  layout_->pictographs = false;
  g.ResetRender();
  EXPECT_TRUE(layout_->pictographs);
}

TEST_F(GraphicsTextDecorTest, TooWideMiddleTextShrinksItsLine) {
  auto engine = std::make_shared<platform::fonts::FreeTypeFontEngine>();
  // This test needs measured widths, so a real engine covers the fixture's display service until
  // the end of the scope.
  ScopedService<FontEngineServices> real(engine);
  Graphics g;
  const String text = u"a rather long line of text";
  const float full = g.StringWidthF(text);
  ASSERT_GT(full, 60);
  g.DrawText(text, 0, 100, full / 2, 2 | 32);
  ASSERT_EQ(layout_->boxes.size(), 1u);
  // The middle bit 32 is gone because y already carries the centring: half the line height is
  // taken off 100, so a height of 6 would give 97.
  EXPECT_EQ(layout_->boxes[0].anchor, 2);
  EXPECT_LT(layout_->boxes[0].h, 12);
  EXPECT_GE(layout_->boxes[0].h, 3);
  EXPECT_EQ(layout_->boxes[0].y, 100 - static_cast<float>(layout_->boxes[0].h) / 2);
  // Only the line height handed to the layout shrinks; the context's own font is left at 12.
  EXPECT_EQ(g.GetFont().GetHeight(), 12);
  // Far too narrow: the line stops at 3.
  g.DrawText(text, 0, 100, 1, 2 | 32);
  EXPECT_EQ(layout_->boxes[1].h, 3);
  // TextWidth: a text that fits answers its own width; one that does not, a smaller one.
  EXPECT_FLOAT_EQ(g.TextWidth(text, full + 10), full);
  const float narrow = g.TextWidth(text, full / 2);
  EXPECT_LE(narrow, full / 2);
  EXPECT_GT(narrow, 0);
  EXPECT_EQ(g.TextWidth(text, 1), g.TextWidth(text, -1));
}

// Makes widths easy to predict, 4 characters at size 12 giving 48, and keeps the sizes it was
// asked for so a test can see which were tried.
struct Widths : FontEngineServices {
  // One pixel per character and pixel of size.
  std::vector<float> asked;
  int32_t LoadFont(std::string_view) override { return 0; }
  float MeasureWidth(int32_t, const String& text, float size, int32_t) override {
    asked.push_back(size);
    return static_cast<float>(text.Length()) * size;
  }
};

// Answers no to both questions, which opens the shrinking path that the default language skips.
struct Roman : util::LanguageServices {
  bool Japanese() override { return false; }
  bool IsShortWords() override { return false; }
};

TEST_F(GraphicsTextDecorTest, FittingLabelsShrinksTheFontAndGivesItBack) {
  auto widths = std::make_shared<Widths>();
  ScopedService<FontEngineServices> scope(widths);
  // Switched off so that sizes are measured as given and the numbers below hold.
  Config::LOCALIZE_FONT_SCALE = false;
  Graphics g;
  const String two[] = {u"ab", u"abcd"};
  EXPECT_EQ(g.GetFontSize(48, two), -1);  // 4 × 12 fits
  // The widest label decides: "abcd" takes 44 at size 11 and exactly 40 at size 10, and an exact
  // fit is accepted.
  EXPECT_EQ(g.GetFontSize(40, two), 10);
  // Size 6 still too wide: 5 is answered without measuring it.
  widths->asked.clear();
  EXPECT_EQ(g.GetFontSize(20, two), 5);
  for (float s : widths->asked) EXPECT_GE(s, 6);
  // Japanese words are short: nothing is pushed.
  EXPECT_EQ(g.BeginReduceFont(40, two), 0);
  EXPECT_FALSE(g.IsReduceFont());
  ScopedService<util::LanguageServices> roman(std::make_shared<Roman>());
  // The font drops to 10 and stays there until EndReduceFont; the answer equals the difference
  // from 12.
  EXPECT_EQ(g.BeginReduceFont(40, two), 2);
  EXPECT_EQ(g.GetFont().GetHeight(), 10);
  g.EndReduceFont();
  EXPECT_EQ(g.GetFont().GetHeight(), 12);
  g.EndReduceFont();  // nothing more to pop
  EXPECT_EQ(g.GetFont().GetHeight(), 12);
  // Configuration is static, so the scale switch changed above is put back for the tests that
  // follow.
  Config::ResetToDefaults();
}

}  // namespace
}  // namespace ardel::stage::ui
