// The text layout's passes over a font engine with fixed advances: tags,
// alignment, line and word breaking, page breaks, Korean particles, fitting,
// metrics, tag removal and rubies.
#include <algorithm>
#include <random>
#include <regex>
#include <tuple>
#include <vector>

#include "TextLayoutFixture.h"
#include "framework/base/Service.h"
#include "framework/graphics/services/FontLayoutServices.h"

namespace ardel::stage::ui {
namespace {

TEST_F(TextLayoutTest, EmptyTextHasNoBlocksNoHeightNoLength) {
  auto l = Layout(100, 100);
  l->SetText(String());
  EXPECT_TRUE(l->GetTextBlocks().empty());
  EXPECT_EQ(l->GetHeight(), 0);
  EXPECT_EQ(l->Length(), 0);
  EXPECT_EQ(l->GetRenderingFontSize(), -1);
}

TEST_F(TextLayoutTest, AdjustSizeSnapsTheBoxToWholeLines) {
  auto l = std::make_unique<TextLayout>(false, true);
  l->SetFontSize(24);
  l->SetLineSpace(4);
  l->SetSize(200, 100);
  l->AdjustSize();
  EXPECT_FLOAT_EQ(l->GetRenderingHeightF(), 80);
}

TEST_F(TextLayoutTest, ColourTagsInHexadecimalAndDecimalPartsAreTheSameOpaqueColour) {
  struct Case {
    const char16_t* text;
    uint32_t color;
  } cases[] = {{u"<co=ff0000>a", 0xFFFF0000u},
               {u"<co=255,0,0>a", 0xFFFF0000u},
               {u"<co=0>a", 0xFF000000u},
               {u"<co=0,128>a", 0xFF008000u},
               {u"<co=zz,1x,>a", 0xFF000000u}};
  for (const Case& c : cases) {
    auto l = Layout(100, 100);
    l->SetColor(0x123456);
    l->SetText(c.text);
    EXPECT_EQ(static_cast<uint32_t>(Block(*l, u"a").color_), c.color) << String(c.text);
  }
  auto l = Layout(100, 100);
  l->SetColor(0x123456);
  l->SetText(u"<co=ff0000>a</co>b");
  EXPECT_EQ(Block(*l, u"b").color_, 0x123456);
}

TEST_F(TextLayoutTest, AlignmentTagsAndAnchors) {
  struct Case {
    const char16_t* text;
    float width;
    int32_t anchor;
    float x;
  } cases[] = {
      {u"<po=c>ab", 100, 17, 45},       // centred: 50 - 10 / 2
      {u"<po=center>ab", 100, 17, 90},  // "center" holds r (right) and t (top)
      {u"ab", -1, 2, -5},               // centred without a width: centre at 0
      {u"ab", -1, 4, -10},
      {u"ab", 100, 4, 90},
  };
  for (const Case& c : cases) {
    auto l = Layout(c.width, -1);
    l->SetAnchor(c.anchor);
    l->SetText(c.text);
    EXPECT_FLOAT_EQ(Block(*l, u"ab").x_, c.x) << String(c.text);
  }
  // Middle and bottom alignment, and a text taller than its box stays at the top.
  for (auto [anchor, height, y] : {std::tuple{33, 30.f, 10.f}, {65, 30.f, 20.f}, {65, 5.f, 0.f}}) {
    auto l = Layout(100, height);
    l->SetAnchor(anchor);
    l->SetText(u"ab");
    EXPECT_FLOAT_EQ(Block(*l, u"ab").y_, y) << anchor << " " << height;
  }
}

TEST_F(TextLayoutTest, TagsFarAwayOrUnknownAreText) {
  auto l = Layout(-1, -1);
  const std::u16string far = u"<" + std::u16string(32, u'a') + u">";
  l->SetText(String(far));
  EXPECT_EQ(Texts(*l), far.substr(1)) << "a \">\" 33 characters on drops the \"<\"";
  const std::u16string near = u"<" + std::u16string(31, u'a') + u">";
  l->SetText(String(near));
  EXPECT_EQ(Texts(*l), near) << "an unknown tag stays text";
  l->SetText(u"a<b");
  EXPECT_EQ(Texts(*l), u"a<b");
  l->SetText(u"<si=x>a<st=>b<bl=-->c");
  EXPECT_EQ(Texts(*l), u"a|b|c") << "non-numeric values read as 0";
}

TEST_F(TextLayoutTest, SizeTagsAreClampedToTheFontSystemsRange) {
  struct Case {
    const char16_t* text;
    int32_t height;
  } cases[] = {{u"<si=40>W", 40},
               {u"<si=512>W", FontEngineServices::MAX_SIZE},
               {u"<si=30000>W", FontEngineServices::MAX_SIZE},
               {u"<si=2147483647>W", FontEngineServices::MAX_SIZE}};
  for (const Case& c : cases) {
    auto l = Layout(-1, -1);
    l->SetText(c.text);
    const auto& w = Block(*l, u"W");
    EXPECT_EQ(w.font_.GetHeight(), c.height) << String(c.text);
    EXPECT_FLOAT_EQ(w.width_, c.height / 2.0f) << String(c.text);
  }
}

TEST_F(TextLayoutTest, KoreanParticlesFollowTheFinalConsonant) {
  SetLanguage(1, u"ko-KR");
  struct Case {
    const char16_t* text;
    const char16_t* laidOut;
  } cases[] = {{u"사과<kr=2>", u"사과를"}, {u"책<kr=0>", u"책은"}, {u"3<kr=1>", u"3이"}, {u"2<kr=1>", u"2가"},
               {u"물<kr=3>", u"물으로"},   {u"나<kr=4>", u"나와"}, {u"<kr=1>x", u"이x"}, {u"a<kr=9>b", u"ab"}};
  for (const Case& c : cases) {
    auto l = Layout(-1, -1);
    l->SetText(c.text);
    std::u16string laidOut = Texts(*l);
    std::erase(laidOut, u'|');  // the tag starts a new block
    EXPECT_EQ(laidOut, c.laidOut) << String(c.text);
  }
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenAnyCharacters) {
  auto l = Layout(30, -1);
  l->SetText(u"あいうえ");
  EXPECT_EQ(Texts(*l), u"あいう|え");
  EXPECT_FLOAT_EQ(Block(*l, u"え").y_, 10);
  // With formatting, a full stop that would begin a line is dropped.
  l->SetTextFormat(true);
  l->SetText(u"あいう。");
  EXPECT_EQ(Texts(*l), u"あいう");
  EXPECT_EQ(l->Length(), 3);
  // A character wider than the box leaves an empty line before it.
  auto narrow = Layout(5, -1);
  narrow->SetText(u"あ");
  EXPECT_FLOAT_EQ(Block(*narrow, u"あ").y_, 10);
}

TEST_F(TextLayoutTest, BreaksInEveryModeAndCarriageReturnsAreNotPlaced) {
  for (bool multi : {true, false}) {
    auto l = Layout(100, -1);
    l->SetMultiLine(multi);
    l->SetText(u"ab<br>c\r\nd");
    EXPECT_EQ(Texts(*l), u"ab|c|d") << multi;
    EXPECT_FLOAT_EQ(Block(*l, u"d").y_, 20) << multi;
  }
  auto single = Layout(10, -1);
  single->SetMultiLine(false);
  single->SetText(u"abcdef");
  EXPECT_EQ(Texts(*single), u"abcdef") << "a single line is never wrapped";
  EXPECT_TRUE(single->IsOverArea());
}

// A long text's thousands of lines, each a block of its own, come out in
// order with their places, units and length; laid out again, the layout
// takes the blocks it made for the first text and makes none.
TEST_F(TextLayoutTest, ALongTextsLinesKeepTheirOrderAndTheirBlocksServeTheNextText) {
  constexpr int32_t kLines = 3000;
  auto l = Layout(100, -1);
  std::u16string text;
  for (int32_t k = 0; k < kLines; ++k) text += k % 3 == 2 ? u"<co=ff0000>cd</co><br>" : u"ab<br>";
  l->SetText(String(text));
  const auto& blocks = l->GetTextBlocks();
  ASSERT_EQ(blocks.size(), static_cast<size_t>(kLines));
  EXPECT_EQ(l->Length(), 2 * kLines);
  for (int32_t k = 0; k < kLines; ++k) {
    const auto& b = *blocks[static_cast<size_t>(k)];
    ASSERT_EQ(b.text_, k % 3 == 2 ? u"cd" : u"ab") << k;
    ASSERT_FLOAT_EQ(b.y_, static_cast<float>(10 * k)) << k;
    ASSERT_FLOAT_EQ(b.x_, 0) << k;
    ASSERT_EQ(b.color_ == 0, k % 3 != 2) << k;
  }
  auto places = [&] {
    std::vector<const TextLayout::TextBlock*> out;
    for (const auto& b : blocks) out.push_back(&*b);
    return out;
  };
  const std::vector<const TextLayout::TextBlock*> first = places();
  l->SetText(String(text.substr(0, text.size() / 2)));
  ASSERT_FALSE(blocks.empty());
  std::vector<const TextLayout::TextBlock*> again = places();
  std::sort(again.begin(), again.end());
  for (const TextLayout::TextBlock* b : again)
    EXPECT_TRUE(std::find(first.begin(), first.end(), b) != first.end()) << "a block made for the second text";
  EXPECT_EQ(std::adjacent_find(again.begin(), again.end()), again.end()) << "a block taken twice";
  EXPECT_EQ(Texts(*l).substr(0, 8), u"ab|ab|cd");
}

// Closing brackets are found wherever the pass asks: a word's look-ahead
// reads tags far on before the tags behind it are placed, and a "<"
// without a ">" after it, or with one far on, is text.
TEST_F(TextLayoutTest, TagsAreFoundInAnyOrderTheLayoutAsksForThem) {
  English();
  struct Case {
    const char16_t* text;
    float width;
    const char16_t* texts;
  } cases[] = {
      {u"a<b cc<co=ff0000>dd</co>e f<", 40, u"a<b |cc|dd|e f<"},
      {u"x<si=12>yy zz<co=00ff00>z</co> <st=1>w", 30, u"x|yy |zz|z| |w"},
      {u"<co=ff0000>a</co> bbbbbbbb<co=0000ff>c</co>dd e", 25, u"a| |bbbbb|bbb|c|d|d e"},
      {u"a<<co=ff0000>b>c", -1, u"a<|b>c"},
      {u"aa <bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb> cc", 200, u"aa <bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb> |cc"},
  };
  for (const Case& c : cases) {
    auto l = Layout(c.width, -1);
    l->SetLocalizeFontEnable(false);
    l->SetText(c.text);
    EXPECT_EQ(Texts(*l), c.texts) << String(c.text);
  }
}

TEST_F(TextLayoutTest, SpacedLanguagesWrapByWords) {
  English();
  auto l = Layout(25, -1);
  l->SetLocalizeFontEnable(false);
  l->SetText(u"aaa bbb");
  ASSERT_EQ(Texts(*l), u"aaa |bbb");
  EXPECT_FLOAT_EQ(Block(*l, u"bbb").x_, 0);
  EXPECT_FLOAT_EQ(Block(*l, u"bbb").y_, 10);
  // The space at which a line breaks is dropped.
  l->SetText(u"aaaaa bb");
  EXPECT_EQ(Texts(*l), u"aaaaa|bb");
  // A first word wider than the box switches word wrapping off.
  l->SetText(u"aaaaaaaa bb");
  EXPECT_EQ(Texts(*l), u"aaaaa|aaa b|b");
  // Colour tags inside a word add nothing to its width: the word (15 px)
  // moves whole, though "b<co=ff0000>" alone would fit.
  l->SetText(u"aa bb<co=ff0000>b</co>b");
  EXPECT_EQ(Texts(*l), u"aa |bb|b|b");
  EXPECT_FLOAT_EQ(Block(*l, u"bb").y_, 10);
  l->SetText(u"a bb<x>b");
  EXPECT_EQ(Texts(*l), u"a |bb<x>|b") << "another tag counts as one \"<\"";
  // A text without spaces whose translation has them wraps by the
  // translation's words.
  Language::SetTextTable({{u"あいう", u"aaa bbb"}});
  l->SetText(u"あいう");
  EXPECT_EQ(Texts(*l), u"aaa |bbb");
}

// A font whose glyphs stand a pixel apart: a word laid out measures more
// than its characters measured one by one, as hinted fonts' pairs can.
class TrackedAdvanceEngine : public FixedAdvanceEngine {
 public:
  float MeasureWidth(int32_t face, const String& text, float size, int32_t style) override {
    const float w = FixedAdvanceEngine::MeasureWidth(face, text, size, style);
    return text.Length() > 1 ? w + static_cast<float>(text.Length() - 1) : w;
  }
};

TEST_F(TextLayoutTest, AWordThatDoesNotFitAsItIsLaidOutMovesWholeToTheNextLine) {
  ScopedService<FontEngineServices> tracked{std::make_shared<TrackedAdvanceEngine>()};
  Font::ResetGuiFonts();
  English();
  // "a " lays out 11 px wide and "bbb" after it 18 (its letters 5 px, each
  // a pixel after the one before): 29 px, over the box's 27, though its
  // letters alone measure 15.
  auto l = Layout(27, -1);
  l->SetLocalizeFontEnable(false);
  l->SetText(u"a bbb");
  EXPECT_EQ(Texts(*l), u"a |bbb");
  EXPECT_FLOAT_EQ(Block(*l, u"bbb").y_, 10);
  // A word that fits as laid out stays on its line.
  auto wide = Layout(29, -1);
  wide->SetLocalizeFontEnable(false);
  wide->SetText(u"a bbb");
  EXPECT_EQ(Texts(*wide), u"a bbb");
}

TEST_F(TextLayoutTest, PageBreaksMoveToTheNextPage) {
  // Lines of 10 px, a box of three lines: after two lines the text goes on at the fourth.
  auto l = Layout(100, 30);
  l->SetText(u"a<br>b<ff>c");
  EXPECT_FLOAT_EQ(Block(*l, u"c").y_, 30);
  // A box lower than one line still ends, with one line per page.
  auto low = Layout(100, 4);
  low->SetText(u"a<ff>b<ff>c");
  EXPECT_LT(Block(*low, u"a").y_, Block(*low, u"b").y_);
  EXPECT_LT(Block(*low, u"b").y_, Block(*low, u"c").y_);
  // With fitting on, a page break is a plain line break.
  auto fit = Layout(100, 100, true);
  fit->SetText(u"a<br>b<ff>c");
  EXPECT_FLOAT_EQ(Block(*fit, u"c").y_, 30) << "the break's own line, then c";
  auto unbounded = Layout(100, -1);
  unbounded->SetLineSpace(0);
  unbounded->SetText(u"a<ff>b");
  EXPECT_GT(Block(*unbounded, u"b").y_, 0);
}

TEST_F(TextLayoutTest, FittingShrinksOnePixelAtATime) {
  auto l = Layout(20, 10, true);
  l->SetMultiLine(false);
  l->SetText(u"abcdefgh");  // 40 px at size 10
  EXPECT_EQ(l->GetRenderingFontSize(), 5);
  EXPECT_LE(l->GetTextWidthF(), 20);
  EXPECT_EQ(l->GetRenderingRequestFontSize(), 10);
  EXPECT_EQ(l->GetFont().GetHeight(), 10) << "the next text starts from the unshrunk size";
  // A text that overflows even at size 1 grows the box to its height.
  auto tall = Layout(2, 3, true);
  tall->SetText(String(std::u16string(40, u'あ')));
  EXPECT_EQ(tall->GetRenderingFontSize(), 1);
  EXPECT_FLOAT_EQ(tall->GetRenderingHeightF(), static_cast<float>(tall->GetHeight()));
}

TEST_F(TextLayoutTest, PicturesAndButtonsAreRevealableUnits) {
  auto l = Layout(100, -1);
  l->SetText(u"a<pic=none>b<btn=18,1>c");
  EXPECT_EQ(l->Length(), 5);
  int32_t pictures = 0, buttons = 0;
  for (const auto& b : l->GetTextBlocks()) {
    if (b->isPictograph_) {
      ++pictures;
      EXPECT_FLOAT_EQ(b->width_, 0);
    }
    if (b->isButton_) {
      ++buttons;
      EXPECT_FLOAT_EQ(b->width_, 12) << "the font's used size + 2";
      EXPECT_EQ(b->pictographParam_, (std::vector<String>{u"18", u"1"}));
    }
  }
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(buttons, 1);
  EXPECT_FLOAT_EQ(Block(*l, u"c").x_, 22);
}

TEST_F(TextLayoutTest, WordReplacementsAndPlaceholders) {
  TextLayout::SetReplaceWord(u"cat", u"dog");
  TextLayout::SetReplaceWord(u"dog", u"fox");
  TextLayout::SetReplaceWord(u"cat", u"owl");
  EXPECT_EQ(TextLayout::Replace(u"<0> cat dog", u"x"), u"x owl fox");
  EXPECT_TRUE(TextLayout::Replace(String()).IsNull());
}

// The tag-removal patterns, against std::wregex on generated tag soup.
TEST_F(TextLayoutTest, TagRemovalAgreesWithAnIndependentEngine) {
  const char16_t* pieces[] = {u"<co=ff0000>",
                              u"</co>",
                              u"<si=2>",
                              u"<po=c>",
                              u"</po>",
                              u"<pic=money,1>",
                              u"<bo=1,2,3>",
                              u"<br>",
                              u"<st=>",
                              u"<bl=+5>",
                              u"<x>",
                              u"<co=a_b>",
                              u"あ",
                              u"a",
                              u" ",
                              u"<",
                              u">",
                              u"=",
                              u","};
  const std::wregex all(L"</?(co|si|st|bl|po|pic|bo|br)(=[a-zA-Z0-9\\-\\+,]+)?>");
  const std::wregex position(L"<(po=[a-zA-Z0-9]+|/po)>");
  const std::wregex color(L"<(co=[a-zA-Z0-9,]+|/co)>");
  auto wide = [](const std::u16string& s) { return std::wstring(s.begin(), s.end()); };
  // The layout's answer to the drawing context, which keeps a text without tags as it is.
  ScopedService<FontLayoutServices> restore;
  TextLayout::InstallLayoutServices();
  const auto answers = Service<FontLayoutServices>::Get();
  std::mt19937 random(7);
  for (int run = 0; run < 500; ++run) {
    std::u16string soup;
    for (int k = random() % 12; k > 0; --k) soup += pieces[random() % std::size(pieces)];
    const std::wstring w = wide(soup);
    EXPECT_EQ(wide(TextLayout::RemoveTag(String(soup)).str()), std::regex_replace(w, all, L""));
    EXPECT_EQ(wide(TextLayout::RemovePositionTag(String(soup)).str()), std::regex_replace(w, position, L""));
    EXPECT_EQ(wide(TextLayout::RemoveColorTag(String(soup)).str()), std::regex_replace(w, color, L""));
    const String text(soup);
    String store;
    const String& answered = answers->RemoveColorTag(text, store);
    EXPECT_EQ(wide(answered.str()), std::regex_replace(w, color, L""));
    if (soup.find(u'<') == std::u16string::npos) {
      EXPECT_EQ(&answered, &text);
    }
  }
  EXPECT_TRUE(TextLayout::RemoveTag(String()).IsNull());
}

TEST_F(TextLayoutTest, TagRubiesCloseByThemselvesAfterTheirReadings) {
  auto l = Layout(100, -1);
  l->SetText(u"<ruby=a/b>xyz");
  ASSERT_EQ(l->GetMacroRubies().size(), 1u);
  EXPECT_EQ(l->GetMacroRubies()[0].src_, u"xy");
  const auto& block = Block(*l, u"xyz");
  ASSERT_EQ(block.textRubies_.size(), 2u);
  EXPECT_EQ(block.textRubies_[0].text_, u"a");
  EXPECT_FLOAT_EQ(block.textRubies_[0].x_, 2) << "centred over x (5 px wide, integer halves)";
  EXPECT_EQ(block.textRubies_[1].text_, u"b");
  EXPECT_FLOAT_EQ(block.textRubies_[1].x_, 7);
  // Not laid out outside Japanese.
  English();
  auto en = Layout(100, -1);
  en->SetText(u"<ruby=a/b>xyz");
  EXPECT_TRUE(Block(*en, u"xyz").textRubies_.empty());
}

TEST_F(TextLayoutTest, AWholeWordReadingSplitsByTheWordsShareOfTheBlock) {
  TextLayout::AddRuby(u"漢字漢字", u"かな");
  auto l = Layout(100, -1);
  l->SetText(u"漢字漢<co=ff0000>字");
  ASSERT_EQ(Texts(*l), u"漢字漢|字");
  EXPECT_EQ(Block(*l, u"漢字漢").textRubies_.size(), 2u) << "share 75: both characters over the first block";
  EXPECT_TRUE(Block(*l, u"字").textRubies_.empty());
  // A dictionary line without "|" is skipped; a count mismatch is still added.
  TextLayout::ClearRuby();
  TextLayout::AddRuby(u"broken\n字|じ/x\n");
  l->SetText(u"字");
  EXPECT_NE(l->CheckRuby(0, 0), nullptr);
}

// The ruby pass measures the way the layout pass does: with fonts that do
// not lay their texts out themselves.
TEST_F(TextLayoutTest, TheRubyPassMeasuresAsTheLayoutPassDoes) {
  struct Recording : FixedAdvanceEngine {
    std::vector<std::pair<std::u16string, bool>> measured;  // text, fonts laying out disabled
    float MeasureWidth(int32_t face, const String& text, float size, int32_t style) override {
      measured.push_back({text.OrEmpty(), Font::LT_DISABLE_TEXTLAYOUT});
      return FixedAdvanceEngine::MeasureWidth(face, text, size, style);
    }
  };
  auto engine = std::make_shared<Recording>();
  ScopedService<FontEngineServices> installed{engine};
  Font::ResetGuiFonts();
  TextLayout::AddRuby(u"漢字", u"かんじ");
  auto l = Layout(200, -1);
  l->SetText(u"この漢字を読む");
  ASSERT_FALSE(Block(*l, u"この漢字を読む").textRubies_.empty());
  ASSERT_FALSE(engine->measured.empty());
  for (const auto& [text, disabled] : engine->measured) EXPECT_TRUE(disabled) << String(text).ToUtf8();
  EXPECT_FALSE(Font::LT_DISABLE_TEXTLAYOUT);  // put back after both passes
}

}  // namespace
}  // namespace ardel::stage::ui
