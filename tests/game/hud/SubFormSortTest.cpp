// The sort and search dialog: what each key reports (decide without and
// with an entry, a cancelled second entry, the clear soft key, back), the
// entry's end mark, a null callback, the field showing an entry with markup
// as plain text; and the name search its openers narrow their lists with:
// case, width and kana type, literal markup and control characters, and a
// list of 200 names narrowed in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/forms/widgets/SoftLabel.h"
#include "game/hud/NameSearch.h"
#include "game/hud/SubFormSort.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

using R = SubFormSortSub::RESULT;

TEST(NameSearchTest, CaseWidthAndKanaType) {
  struct Case {
    const char16_t *name, *text;
    bool japanese, found;
  } cases[] = {
      {u"Bakery", u"bak", false, true},    {u"ＢＡＫＥＲＹ", u"ker", false, true},  // full-width letters, other case
      {u"Cafe 12", u"１２", false, true},                                           // full-width digits
      {u"パン屋", u"ﾊﾟﾝ", false, true},                                             // half-width katakana with its mark
      {u"ガラス工房", u"ｶﾞﾗ", true, true}, {u"やまだ", u"ヤマ", true, true},  // hiragana found by katakana in Japanese
      {u"やまだ", u"ヤマ", false, false},                                     // but not in other languages
      {u"ヤマダ", u"やま", true, true},    {u"Bakery", u"cafe", true, false},
      {u"a<b>c", u"<b>", false, true},                                     // markup matches literally
      {u"abc", u"<b>", false, false},      {u"a\nb", u"\n", false, true},  // as do control characters
      {u"ab", u"a\nb", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameSearch::Contains(String(c.name), String(c.text), c.japanese), c.found)
        << String(c.name).ToUtf8() << " / " << String(c.text).ToUtf8() << " jp " << c.japanese;
  }
}

TEST(NameSearchTest, TwoHundredNamesNarrowByTwoCharactersInListOrder) {
  // Every seventh name holds the syllables ヤマ (full-width, half-width or
  // with other letters around), the others not.
  std::vector<String> names;
  std::vector<size_t> expected;
  for (size_t i = 0; i < 200; ++i) {
    const std::u16string n = std::u16string(u"住民") + static_cast<char16_t>(u'0' + i % 10);
    if (i % 7 == 0) {
      names.push_back(String(i % 2 ? n + u"ヤマ" : u"ﾔﾏ" + n));
      expected.push_back(i);
    } else {
      names.push_back(String(n + (i % 3 ? u"ヤシ" : u"マヤ")));
    }
  }
  EXPECT_EQ(NameSearch::Filter(names, R::CHANGED, String(u"ﾔﾏ")), expected);
  EXPECT_EQ(NameSearch::Filter(names, R::CHANGED, String(u"ヤマ")), expected);
  // NONE and RESET keep the whole list.
  for (int32_t r : {int32_t{R::NONE}, int32_t{R::RESET}})
    EXPECT_EQ(NameSearch::Filter(names, r, String()).size(), 200u);
}

TEST(NameSearchTest, TheFieldShowsNoMarkupNorControlCharacters) {
  EXPECT_EQ(NameSearch::ForDisplay(String(u"<bo=0,0,0,255 >x</bo>\t\n")), String(u"＜bo=0,0,0,255 ＞x＜/bo＞  "));
  EXPECT_EQ(NameSearch::ForDisplay(String(u"やま")), String(u"やま"));
}

class SortDialogTest : public GameScreenTest {
 protected:
  std::vector<std::pair<int32_t, std::string>> reports;
  std::shared_ptr<SubFormSortSub> OpenDialog() {
    return Open<SubFormSortSub>([this](int32_t r, const String& t) { reports.emplace_back(r, t.ToUtf8()); });
  }
  void Decide(SubFormSortSub& s) { Frame(s, Mask(KeyID::_2)); }
};

TEST_F(SortDialogTest, EachWayOutReportsItsResult) {
  struct Case {
    const char* what;
    std::vector<const char16_t*> entries;  // nullptr: the panel's back key
    bool clear;
    int32_t result;
    std::string text;
  } cases[] = {
      {"decide without an entry", {}, false, R::NONE, ""},
      {"an entry, its end mark removed", {u"やま\b"}, false, R::CHANGED, "やま"},
      {"a second entry cancelled", {u"やま\b", nullptr}, false, R::CHANGED, "やま"},
      {"the last accepted entry counts", {u"やま\b", u"かわ\b"}, false, R::CHANGED, "かわ"},
      {"clear after an entry", {u"やま\b"}, true, R::RESET, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    auto s = OpenDialog();
    EXPECT_EQ(s->text_, String(u" "));
    for (const char16_t* e : c.entries) s->OnNameEntered(e ? String(e) : String());
    EXPECT_TRUE(reports.empty()) << "nothing is reported before the dialog closes";
    if (c.clear) {
      host->shownLabels[0] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::CANCEL);
      Frame(*s, RuDoviRediro::SoftLabelControll::KEY_SOFT1);
    } else {
      Decide(*s);
      for (int i = 0; i < 8 && !Closing(*s); ++i) Frame(*s);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, c.result);
    EXPECT_EQ(reports[0].second, c.text);
    EXPECT_TRUE(Closing(*s));
  }
}

TEST_F(SortDialogTest, BackReportsNothingAndANullCallbackStillCloses) {
  auto s = OpenDialog();
  s->OnNameEntered(String(u"やま\b"));
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  Frame(*s, RuDoviRediro::SoftLabelControll::KEY_SOFT2);
  EXPECT_TRUE(Closing(*s));
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(sound->Count(7), 1);

  auto quiet = Open<SubFormSortSub>(nullptr);
  Frame(*quiet, Mask(KeyID::_2));
  for (int i = 0; i < 8 && !Closing(*quiet); ++i) Frame(*quiet);
  EXPECT_TRUE(Closing(*quiet));
}

TEST_F(SortDialogTest, AnEntryWithMarkupIsShownAsPlainText) {
  auto s = OpenDialog();
  s->OnNameEntered(String(u"<bo=0, 0, 0, 255 >x</bo>\b"));
  DrawList(*s);
  const auto& field = s->Elem(13);
  EXPECT_TRUE(field.shownThisFrame);
  EXPECT_EQ(field.oldTextLayoutText.str().find(u'<'), std::u16string::npos) << field.oldTextLayoutText.ToUtf8();
  EXPECT_NE(field.oldTextLayoutText.str().find(u"＜bo="), std::u16string::npos);
  // The report keeps the entry as it was entered.
  Decide(*s);
  for (int i = 0; i < 8 && !Closing(*s); ++i) Frame(*s);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].second, "<bo=0, 0, 0, 255 >x</bo>");
}

}  // namespace
