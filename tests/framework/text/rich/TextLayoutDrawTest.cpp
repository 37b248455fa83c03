// Drawing laid-out texts on a recording context: the typewriter's reveal,
// scrolled and bordered blocks (their colour components between spaces), one-shot texts through the layout cache with
// its growth and eviction, the placement format and measuring.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "TextLayoutFixture.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/time/TickStopwatch.h"
#include "tests/support/CountedNew.h"

namespace ardel::stage::ui {
namespace {

class TextLayoutDrawTest : public TextLayoutTest {
 protected:
  void SetUp() override {
    TextLayoutTest::SetUp();
    clock_->Advance(1'000'000'000);  // far from the "not started" mark
    TextLayout::SetClock(clock_);
  }
  void Wait(int64_t ms) { clock_->Advance(ms * 1000); }
  // The texts drawn since the last call.
  std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    for (const auto& call : g_.Calls())
      if (call.rfind("DrawString(", 0) == 0) out.push_back(call.substr(11, call.find(',') - 11));
    g_.ClearCalls();
    return out;
  }
  std::shared_ptr<util::ManualTickSource> clock_ = std::make_shared<util::ManualTickSource>(1'000'000);
  RecordingGraphics g_;
};

TEST_F(TextLayoutDrawTest, TheTypewriterRevealsOneCharacterPer50Milliseconds) {
  auto l = Layout(100, -1);
  l->SetText(u"abcdefgh");
  l->Draw(g_, 0, 0);
  EXPECT_TRUE(Drawn().empty()) << "nothing shows before the first step";
  l->Frame();  // the first step already counts 50 ms
  EXPECT_EQ(l->pos_ / 1000, 1);
  host_->frame++;
  Wait(175);
  l->Frame();
  EXPECT_EQ(l->pos_ / 1000, 4);
  l->Draw(g_, 0, 0);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"abcd"});
  l->Frame();  // a second step in the same application frame adds 50 ms
  EXPECT_EQ(l->pos_ / 1000, 5);
  EXPECT_FALSE(l->IsEnd());
  l->Flush();
  host_->frame++;
  l->Frame();
  EXPECT_TRUE(l->IsEnd());
  EXPECT_EQ(l->pos_, 8000);
  EXPECT_EQ(l->StringWidth(), 40);
}

TEST_F(TextLayoutDrawTest, SpeedIsHalfAsFastAgainWhereWordsAreLong) {
  English();
  auto l = Layout(100, -1);
  for (auto [scale, stored] : {std::pair{90, 1500}, {100, 1000}}) {
    auto pack = std::make_shared<Language::PackState>(*Language::Pack());
    pack->scale = scale;
    Language::SetPack(pack);
    l->SetSpeed(1000);
    EXPECT_EQ(l->GetSpeed(), stored) << scale;
  }
}

TEST_F(TextLayoutDrawTest, BlocksOutsideTheBoxConsumeTheirCharactersUndrawn) {
  auto l = Layout(30, 10);
  l->SetText(u"abc<br>def<br>ghi");
  l->Flush();
  l->Draw(g_, 0, 0, 10);  // scrolled one line up: only the second line lies in the box
  EXPECT_EQ(Drawn(), std::vector<std::string>{"def"});
  // A bordered block draws its outline only when its colour is opaque.
  auto bold = Layout(100, -1);
  for (bool opaque : {true, false}) {
    bold->SetColor(opaque ? static_cast<int32_t>(0xFF000000u) : 0x80000000);
    bold->SetText(u"<bo=ff0000>x");
    bold->Flush();
    bold->Draw(g_, 0, 0);
    const size_t calls = Drawn().size();
    if (opaque)
      EXPECT_GT(calls, 1u) << "outline rings, then the text";
    else
      EXPECT_EQ(calls, 1u);
  }
  // Decimal components may stand between spaces, as the screens' outlined
  // texts write them: the rings are drawn in the light grey, not in red.
  bold->SetColor(static_cast<int32_t>(0xFF373737u));
  bold->SetText(u"<bo=209, 209, 209, 255 >x</bo>");
  bold->Flush();
  g_.ClearCalls();
  bold->Draw(g_, 0, 0);
  const auto& calls = g_.Calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.find("SetColor(") == 0 && c.find("d1d1d1") != c.npos; }));
  EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
    return c.find("SetColor(") == 0 && c.find("d10000") != c.npos;
  }));
}

TEST_F(TextLayoutDrawTest, OneShotTextsReuseTheirLayoutAndTheCacheGrowsRatherThanEvictWhatIsOnScreen) {
  auto draw = [&](const std::u16string& text) { TextLayout::Draw(g_, String(text), 0, 0, 0, 17, false); };
  draw(u"same");
  const String same = u"same";
  TextLayout* first = TextLayout::SearchCache(same, TextLayout::HashCode(same), -1, -1, 0, Graphics::GetLineSpace(), 17,
                                              g_.GetFont().GetSize(), g_.GetScale());
  ASSERT_NE(first, nullptr);
  host_->frame++;
  draw(u"same");
  EXPECT_EQ(TextLayout::SearchCache(same, TextLayout::HashCode(same), -1, -1, 0, Graphics::GetLineSpace(), 17,
                                    g_.GetFont().GetSize(), g_.GetScale()),
            first);
  TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
  for (int frame = 0; frame < 3; ++frame, host_->frame++) {
    for (int k = 0; k < 20; ++k) draw(u"text " + std::u16string(1, static_cast<char16_t>(u'a' + k)));
  }
  EXPECT_EQ(TextLayout::CacheSize(), 20);
  draw(u"the 21st");
  EXPECT_EQ(TextLayout::CacheSize(), 21) << "texts drawn this frame and the last are never evicted";
  host_->frame += 5;
  draw(u"later");
  EXPECT_EQ(TextLayout::CacheSize(), 21) << "old entries are evicted";
  g_.ClearCalls();
  const type::RectF empty = TextLayout::Draw(g_, String(), 0, 0, 0, 17, false);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_LT(empty.Width, 0);
}

// Texts not in the cache, laid out after layouts were made ahead, take those
// and allocate nothing (a pop-up's sum first shown in a steady frame); they
// measure as texts laid out into new layouts do.
TEST_F(TextLayoutDrawTest, TextsFirstLaidOutIntoLayoutsMadeAheadAllocateNothing) {
  TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
  const Font font = g_.GetFont();
  const String texts[] = {u"+12万", u"+345万", u"-6万"};
  float fresh[3];
  for (int i = 0; i < 3; ++i) fresh[i] = TextLayout::StringWidthF(font, texts[i]);
  // A cache started over (the translator's as well); the texts translated
  // again, as a shown text was before it is laid out.
  TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
  TextLayout::StringWidthF(font, u"+7万");
  for (const String& text : texts) util::Language::TranslateText(text, true);
  TextLayout::ReadySpareLayouts(3);
  const uint64_t before = ardel::testing::NewCount();
  float readied[3];
  for (int i = 0; i < 3; ++i) readied[i] = TextLayout::StringWidthF(font, texts[i]);
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(readied[i], fresh[i]) << texts[i];
}

// New texts longer than a text's own room (a notice's count going up), laid
// out after a first text of their length: through the cache into layouts made
// ahead, and into a screen's own layout that fits them to its box over
// several passes. They allocate nothing and lay out as into new layouts.
TEST_F(TextLayoutDrawTest, NewLongTextsLaidOutAfterAFirstAllocateNothing) {
  TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
  const Font font = g_.GetFont();
  const String first = u"入居希望がある家が1軒あります",
               texts[] = {u"入居希望がある家が2軒あります", u"入居希望がある家が3軒あります"};
  float fresh[2];
  for (int i = 0; i < 2; ++i) fresh[i] = TextLayout::StringWidthF(font, texts[i]);
  const auto fitted = [&](const String& text) {
    auto l = Layout(100, 18, true);
    l->SetLineSpace(8);
    l->SetText(text);
    return l;
  };
  auto own = fitted(first);
  ASSERT_LT(own->GetTextBlocks().front()->font_.GetHeight(), 10) << "the text is fitted over several passes";

  // The cache started over; a first text of their length laid out.
  TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
  TextLayout::StringWidthF(font, first);
  TextLayout::ReadySpareLayouts(2);
  for (int i = 0; i < 2; ++i) {
    const uint64_t before = ardel::testing::NewCount();
    const float readied = TextLayout::StringWidthF(font, texts[i]);
    own->SetText(texts[i]);
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << texts[i];
    }
    EXPECT_EQ(readied, fresh[i]) << texts[i];
    const auto made = fitted(texts[i]);
    ASSERT_EQ(own->GetTextBlocks().size(), made->GetTextBlocks().size()) << texts[i];
    EXPECT_EQ(Texts(*own), Texts(*made));
    for (size_t b = 0; b < made->GetTextBlocks().size(); ++b) {
      const TextLayout::TextBlock &got = *own->GetTextBlocks()[b], &want = *made->GetTextBlocks()[b];
      EXPECT_EQ(std::tuple(got.x_, got.y_, got.width_, got.font_.GetHeight(), got.start_, got.length_),
                std::tuple(want.x_, want.y_, want.width_, want.font_.GetHeight(), want.start_, want.length_));
    }
  }
}

TEST_F(TextLayoutDrawTest, ThePlacementFormat) {
  const TextFormat f(u"2,+20,-5,4");
  EXPECT_EQ(f.GetFont(), 2);
  EXPECT_FLOAT_EQ(f.GetX(10), 30);
  EXPECT_FLOAT_EQ(f.GetY(10), 5);
  EXPECT_EQ(f.GetAnchor(17), 20) << "right, keeping the vertical alignment";
  EXPECT_FLOAT_EQ(TextFormat(u"0,+2.5").GetX(1), 3.5f);
  EXPECT_FLOAT_EQ(TextFormat(u"0,/0").GetX(7), 7) << "a divisor of 0 keeps the basis";
  EXPECT_FLOAT_EQ(TextFormat(u"0,*2,/4").GetY(8), 2);
  EXPECT_FLOAT_EQ(TextFormat(u"0,7").GetX(100), 7);
  EXPECT_EQ(TextFormat(String()).GetAnchor(33), 33);
  // Applied in other languages, ignored in Japanese.
  for (bool japanese : {true, false}) {
    if (japanese)
      Japanese();
    else
      English();
    g_.ClearCalls();
    const type::RectF r = TextLayout::Draw(&f, g_, u"ab", 10, 10, 0, 17, false);
    EXPECT_FLOAT_EQ(r.Y, japanese ? 10.f : 5.f) << japanese;
  }
}

TEST_F(TextLayoutDrawTest, MeasuringShrinksTextsWiderThan1000Pixels) {
  Font font;
  font.SetSize(10, false);
  EXPECT_FLOAT_EQ(TextLayout::StringWidthF(font, u"ab<co=ff0000>cd"), 20);
  EXPECT_EQ(TextLayout::StringWidth(font, u"abcd"), 20);
  const float wide = TextLayout::StringWidthF(font, String(std::u16string(300, u'a')));  // 1500 px at size 10
  EXPECT_LE(wide, 1000);
  EXPECT_GE(wide, 900) << "size 6, the largest that fits";
}

}  // namespace
}  // namespace ardel::stage::ui
