// Name entry: the three length measures and their warnings, prohibited
// characters, empty entries, the "';" refusal, the end mark, the starting
// text of a non-Japanese display, newlines and the back button.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "framework/app/panel/MainPanel.h"
#include "framework/app/services/FepPanelServices.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/ScriptedDialogs.h"

using namespace ardel;
using ardel::afw::panel::MainPanel;
using ardel::stage::Config;
using ardel::stage::panel::FepPanel;
using ardel::stage::panel::TextBox;
using ardel::stage::ui::DialogServices;
using ardel::stage::ui::FepPanelServices;
using ardel::stage::ui::FontEngineServices;
using ardel::stage::ui::ScriptedDialogServices;
using ardel::stage::util::LanguageServices;

namespace {

// "w" is 10 pixels wide, every other character 6.
class FixedWidths : public FontEngineServices {
 public:
  int32_t LoadFont(std::string_view) override { return 0; }
  float MeasureWidth(int32_t, const String& text, float, int32_t) override {
    float w = 0;
    // Adds up UTF-16 code units, not characters, so a surrogate pair measures 12. The test of
    // cutting such a character depends on this.
    for (char16_t c : text.str()) w += c == u'w' ? 10.0f : 6.0f;
    return w;
  }
};

// A test sets the flag before it builds a panel, because the constructor already uses the language
// to cut the starting text.
class DisplayLanguage : public LanguageServices {
 public:
  bool Japanese() override { return japanese; }
  String GetLanguageCode() override { return japanese ? u"ja" : u"en"; }
  bool japanese = true;
};

// The platform panel: records every opening and closes with the queued
// answers.
class PlatformPanel : public FepPanelServices {
 public:
  void StartFepPanel(const String& title, const String& text, int32_t, const String& positive, const String&,
                     int32_t maxLength) override {
    opened.push_back({title, text, positive, maxLength});
  }
  // The panel counts as closed as soon as an answer is queued; with an empty queue it stays open.
  bool IsFepPanelFinish() override { return !answers.empty(); }
  // Takes one answer per call and must be called only when one is queued, since front on an empty
  // deque is undefined. A null first entry stands for the back button.
  std::array<String, 2> GetFepPanelResult() override {
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  struct Opened {
    String title, text, positive;
    int32_t maxLength;
  };
  std::vector<Opened> opened;
  std::deque<std::array<String, 2>> answers;
};

class MainPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    Config::STAGE_EDITOR = false;
  }
  void TearDown() override {
    // A refused entry leaves its panel open, and the current panel is static, so it would
    // otherwise carry over into the next test.
    FepPanel::ResetCurrent();
    Config::ResetToDefaults();
  }

  // Opens the panel, types each text and presses OK; answers the result
  // handed to the callback (absent while the entry has not ended).
  std::optional<String> Enter(const std::shared_ptr<MainPanel>& panel, std::vector<String> typed) {
    std::optional<String> result;
    panel->Show(nullptr, [&result](const String& r) { result = r; });
    for (const String& t : typed) {
      platform->answers.push_back({t, t});
      EXPECT_TRUE(panel->Update());
    }
    return result;
  }
  // Collects the messages of the whole test, not just the last entry, so tests with several
  // entries compare counts or look at the last one.
  std::vector<String> Warnings() {
    std::vector<String> w;
    for (const auto& d : dialogs->ShownDialogs()) w.push_back(d.message);
    return w;
  }

  // Members are built in the order of declaration, so each service must stand before the scope
  // that installs it.
  std::shared_ptr<DisplayLanguage> language = std::make_shared<DisplayLanguage>();
  ScopedService<LanguageServices> languageScope{language};
  ScopedService<FontEngineServices> fonts{std::make_shared<FixedWidths>()};
  std::shared_ptr<PlatformPanel> platform = std::make_shared<PlatformPanel>();
  ScopedService<FepPanelServices> platformScope{platform};
  std::shared_ptr<ScriptedDialogServices> dialogs = std::make_shared<ScriptedDialogServices>();
  ScopedService<DialogServices> dialogScope{dialogs};
};

// A limit of 8 half-width units is 4 full-width characters. Five kana count 10 and are refused,
// while eight letters count 8 and just fit. The accepted text gets the end mark \b.
TEST_F(MainPanelTest, JapaneseCountsHalfWidthOnesAndFullWidthTwos) {
  auto panel = std::make_shared<MainPanel>(u"名前は？", u"", 8, TextBox::KANA, u"名前");
  const auto result = Enter(panel, {u"あいうえお", u"abcdefgh"});
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, u"abcdefgh\b");
  EXPECT_EQ(Warnings(), std::vector<String>{u"全角4文字以内にして下さい"});
  EXPECT_EQ(platform->opened.size(), 2u) << "the panel reopens after the warning";
  EXPECT_EQ(platform->opened[0].title, u"名前は？");
  EXPECT_EQ(platform->opened[0].positive, u"決定");
  EXPECT_EQ(platform->opened[0].maxLength, 8);
  EXPECT_EQ(FepPanel::Current(), nullptr);
}

// The limit is a width in pixels here: 1.3 * 8 * 10 = 104. Eleven "w" measure 110 and are refused,
// ten measure 100 and pass.
TEST_F(MainPanelTest, OtherLanguagesMeasureAgainstOnePointThreeEightWs) {
  language->japanese = false;
  auto panel = std::make_shared<MainPanel>(u"Name?", u"", 8, TextBox::KANA, u"名前");
  EXPECT_EQ(panel->MaxWidth(), 104);
  const auto result = Enter(panel, {String(std::u16string(11, u'w')), String(std::u16string(10, u'w'))});
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, String(std::u16string(10, u'w')) + u"\b");
  EXPECT_EQ(Warnings(), std::vector<String>{u"内容を短くして下さい"});
}

// The first row is also too long, at 20 units plus the two signs, yet only the warning about the
// signs appears, so that check wins over the length. A text of only spaces and end marks counts as
// empty.
TEST_F(MainPanelTest, RefusalsAndTheirWarnings) {
  struct Case {
    const char16_t* typed;
    const char16_t* warning;
  };
  // clang-format off
  const Case cases[] = {
      {u"あいうえおかきくけこ';", u"システムの都合上 '; は使えません"},
      {u"\b ';\b", u"システムの都合上 '; は使えません"},
      {u"a<b", u"システムの都合上 / | < > は使えません"},
      {u" \b\b ", u"名前を入力して下さい"},
      {u"", u"名前を入力して下さい"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case gets a new panel, because the refused one before it never ended.
    auto panel = std::make_shared<MainPanel>(u"名前は？", u"", 8, TextBox::KANA, u"名前");
    const size_t before = Warnings().size();
    EXPECT_FALSE(Enter(panel, {c.typed})) << String(c.typed).ToUtf8();
    // Exactly one warning per refusal: a text that breaks two rules must not show two dialogs.
    ASSERT_EQ(Warnings().size(), before + 1);
    EXPECT_EQ(Warnings().back(), c.warning) << String(c.typed).ToUtf8();
    EXPECT_EQ(dialogs->ShownDialogs().back().title, u"ﾒｯｾｰｼﾞ");
  }
}

// In KANA mode a text equal to the default, its end mark aside, returns the default as it was
// given. So 太郎 gets no mark when the default has none, while the changed 次郎 does.
TEST_F(MainPanelTest, EndMarkAndTheUnchangedDefault) {
  struct Case {
    const char16_t* defaultText;
    const char16_t* typed;
    int32_t mode;
    const char16_t* result;
  };
  // clang-format off
  const Case cases[] = {
      {u"太郎\b", u"太郎", TextBox::KANA, u"太郎\b"},  // the default exactly as given
      {u"太郎", u"太郎", TextBox::KANA, u"太郎"},
      {u"太郎", u"次郎", TextBox::KANA, u"次郎\b"},
      {u"太郎", u"a\nb", TextBox::KANA, u"a b\b"},  // a newline becomes a space
      {u"ab\b", u"ab", TextBox::ALPHA, u"ab"},       // no end mark in other modes
      {u"", u"  xy ", TextBox::ALPHA, u"xy"},        // trimmed before the checks
  };
  // clang-format on
  for (const Case& c : cases) {
    auto panel = std::make_shared<MainPanel>(u"?", c.defaultText, 8, c.mode, u"名前");
    const auto result = Enter(panel, {c.typed});
    ASSERT_TRUE(result) << String(c.typed).ToUtf8();
    EXPECT_EQ(*result, c.result) << String(c.typed).ToUtf8();
  }
}

// Twelve "w" measure 120 against the limit of 104, so ten remain. The cut happens in the
// constructor and changes the default text as well as the box; a Japanese display keeps the text
// whole.
TEST_F(MainPanelTest, ADefaultTooWideForANonJapaneseDisplayIsCut) {
  const String wide(std::u16string(12, u'w'));
  auto japanese = std::make_shared<MainPanel>(u"?", wide, 8, TextBox::KANA, u"名前");
  EXPECT_EQ(japanese->Box()->GetText(), wide);
  language->japanese = false;
  auto other = std::make_shared<MainPanel>(u"?", wide, 8, TextBox::KANA, u"名前");
  EXPECT_EQ(other->Box()->GetText(), String(std::u16string(10, u'w')));
  EXPECT_EQ(other->DefaultText(), String(std::u16string(10, u'w')));
}

// A character beyond the basic plane is two code units but one character:
// it counts as one full-width character, and a starting text cut for a
// non-Japanese display keeps it whole or leaves it out.
TEST_F(MainPanelTest, ACharacterOfTwoCodeUnitsIsOneCharacterCountedAndCutWhole) {
  const std::u16string yoshi = u"\U00020BB7";  // 𠮷
  {
    auto panel = std::make_shared<MainPanel>(u"?", u"", 8, TextBox::KANA, u"名前");
    // The first text has five characters, 10 units against a limit of 8; the second has four and
    // fits exactly. Counted by code units the second would also come to 10 and be refused.
    const auto result = Enter(panel, {String(yoshi + u"野家のや"), String(yoshi + u"野家の")});
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, String(yoshi + u"野家の\b")) << "four full-width characters are taken whole";
    EXPECT_EQ(Warnings(), std::vector<String>{u"全角4文字以内にして下さい"}) << "five are refused";
  }
  language->japanese = false;
  // Eight "w" (80) and "abc" (18) leave room for the first code unit of
  // the character (6) but not for both (12).
  const String start(u"wwwwwwwwabc" + yoshi);
  // The text before the character measures 98. One more code unit would reach exactly 104 and fit,
  // so a cut by code units would leave half a character behind.
  auto other = std::make_shared<MainPanel>(u"?", start, 8, TextBox::KANA, u"名前");
  EXPECT_EQ(other->Box()->GetText(), String(u"wwwwwwwwabc"));
  auto roomy = std::make_shared<MainPanel>(u"?", String(u"ab" + yoshi), 8, TextBox::KANA, u"名前");
  EXPECT_EQ(roomy->Box()->GetText(), String(u"ab" + yoshi));
}

// The first entry is null, so the text in the second is ignored. The callback does run, with a
// null string; that differs from an empty entry, which brings a warning and keeps the panel open.
TEST_F(MainPanelTest, BackEndsWithAnAbsentResult) {
  auto panel = std::make_shared<MainPanel>(u"?", u"太郎", 8, TextBox::KANA, u"名前");
  std::optional<String> result;
  panel->Show(nullptr, [&](const String& r) { result = r; });
  EXPECT_FALSE(panel->Update()) << "still open";
  platform->answers.push_back({String(), u"typed"});
  EXPECT_TRUE(panel->Update());
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->IsNull());
  EXPECT_TRUE(Warnings().empty());
}

// With a limit of 3 the warning names plain characters instead of full-width ones, and four
// letters are one too many.
TEST_F(MainPanelTest, ShortLimitsCountCharactersAndAPanelNeedsAnOwner) {
  auto panel = std::make_shared<MainPanel>(u"?", u"", 3, TextBox::KANA, u"名前");
  EXPECT_FALSE(Enter(panel, {u"abcd"}));
  EXPECT_EQ(Warnings().back(), u"3文字以内にして下さい");
  MainPanel unowned(u"?", u"", 3, TextBox::KANA, u"名前");
  // This panel lives on the stack and no shared pointer owns it, so Show has to throw instead of
  // opening.
  EXPECT_THROW(unowned.Show(nullptr, nullptr), InvalidOperationException);
  // The letter and the half-width kana count 1 each and the full-width kana 2, which makes 4.
  EXPECT_EQ(FepPanel::GetStringLength(u"aｱあ"), 4);
}

}  // namespace

namespace {

// Six digits exceed the limit of 4 in both rounds. With DEBUG on they are accepted without a
// warning, so the single warning at the end comes from the round with DEBUG off.
TEST_F(MainPanelTest, DebugBuildsLetTooLongNumbersThrough) {
  for (bool debug : {true, false}) {
    Config::DEBUG = debug;
    auto panel = std::make_shared<MainPanel>(u"?", u"", 4, TextBox::NUMBER, u"番号");
    const auto result = Enter(panel, {u"123456"});
    EXPECT_EQ(result.has_value(), debug);
    if (result) {
      EXPECT_EQ(*result, u"123456") << "numbers carry no end mark";
    }
  }
  EXPECT_EQ(Warnings(), std::vector<String>{u"4文字以内にして下さい"});
}

}  // namespace
