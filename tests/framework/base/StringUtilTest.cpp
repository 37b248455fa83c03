// StringUtil: placeholder filling (inside another fill too, and what a fill
// made again allocates), splitting, escapes, joining, padding, full-width
// conversion, the encoding detection of stored texts, and trimming a byte
// text of its blanks.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/Object.h"
#include "framework/base/StringUtil.h"
#include "framework/base/TrimBlanks.h"
#include "framework/base/services/LanguageServices.h"
#include "tests/support/CountedNew.h"

using namespace ardel;
using ardel::stage::util::LanguageServices;
using ardel::stage::util::StringUtil;

namespace {

std::vector<String> Pieces(const Array<String>& a) { return a.ToVector(); }

// A translator that marks what it translated, so a test sees which texts went
// through it.
class BracketTranslator : public LanguageServices {
 public:
  String TranslateText(const String& text, bool) override {
    if (text.IsNullOrEmpty()) return text;
    if (text == u"山田") return u"山田さん";
    return String(u"[") + text + u"]";
  }
};

// A translator that fills a text of its own for each part, as a translation
// with placeholders does: a fill inside a fill (whose own parts it keeps).
class FillingTranslator : public LanguageServices {
 public:
  String TranslateText(const String& text, bool) override {
    if (inside_ || text.IsNullOrEmpty()) return text;
    inside_ = true;
    String filled = StringUtil::Replace(u"{<0>|<1>}", text + u"\t" + text);
    inside_ = false;
    return filled;
  }

 private:
  bool inside_ = false;
};

class StringUtilReplaceTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<LanguageServices> languageScope_;
  void TearDown() override { StringUtil::SetSanSanRemove(false); }
};

}  // namespace

TEST_F(StringUtilReplaceTest, FillsPlaceholdersInOrder) {
  struct Case {
    String value, args, expected;
  };
  // clang-format off
  const Case cases[] = {
      {u"<0>さんと<1>", u"A\tB", u"AさんとB"},
      {u"<0>と<0>", u"A", u"AとA"},
      {u"[<0>]", u"\tB", u"[]"},            // an empty piece fills with nothing
      {u"markers none", u"A", u"markers none"},
      {u"<0><1>", u"<1>\tB", u"BB"},       // a filled-in marker is filled by the next piece
      {u"<1>", u"A", u"<1>"},               // missing pieces leave their markers
      {u"<10>,<1>", u"0\t1\t2\t3\t4\t5\t6\t7\t8\t9\tX", u"X,1"},
      {u"<0>", String(), u"<0>"},
      {u"<0>", u"", u"<0>"},
      {String(), u"A", String()},
  };
  // clang-format on
  // Filled into a kept text as well, one that held a longer text before,
  // and into the value itself.
  String kept(u"a kept text longer than every result here");
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtil::Replace(c.value, c.args), c.expected) << c.value;
    StringUtil::ReplaceInto(c.value, c.args, kept);
    EXPECT_EQ(kept, c.expected) << c.value << " into a kept text";
    String self = c.value;
    StringUtil::ReplaceInto(self, c.args, self);
    EXPECT_EQ(self, c.expected) << c.value << " into itself";
  }
}

TEST_F(StringUtilReplaceTest, EachPieceIsTranslated) {
  Service<LanguageServices>::Install(std::make_shared<BracketTranslator>());
  EXPECT_EQ(StringUtil::Replace(u"<0>さんと<1><2>", u"A\t\tB"), u"[A]さんと[B]");
  EXPECT_EQ(Service<LanguageServices>::Get()->LT(u"<0>と<1>", u"A\tB"), u"[[A]と[B]]");
  Service<LanguageServices>::Install(nullptr);
  EXPECT_EQ(Service<LanguageServices>::Get()->LT(u"<0>と<1>", u"A\tB"), u"AとB");
}

// A part's translation may fill a text of its own while the fill runs, and
// the outer fill keeps its parts.
TEST_F(StringUtilReplaceTest, ATranslationThatFillsATextLeavesTheOuterFillsParts) {
  Service<LanguageServices>::Install(std::make_shared<FillingTranslator>());
  EXPECT_EQ(StringUtil::Replace(u"<0>と<1>と<2>", u"A\tBB\t"), u"{A|A}と{BB|BB}と");
  EXPECT_EQ(StringUtil::Replace(u"<0>", u"x"), u"{x|x}");
}

// A text filled again with a changed number (a sum of money) allocates for
// its result and its part's translation only; its parts and their list are
// kept from fill to fill.
TEST_F(StringUtilReplaceTest, AFillMadeAgainAllocatesForItsResultAndItsTranslationsOnly) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  const String text(u"所持金は<0>万円、住民は<1>人です");
  const String first(u"12,345,678\t1,024"), next(u"12,345,679\t1,025");
  StringUtil::Replace(text, first);
  const uint64_t before = ardel::testing::NewCount();
  const String filled = StringUtil::Replace(text, next);
  EXPECT_LE(ardel::testing::NewCount() - before, 2u) << "the result and the long part's translation";
  EXPECT_EQ(filled, String(u"所持金は12,345,679万円、住民は1,025人です"));
  // Into a kept text with room for it, only the translation allocates.
  String kept;
  StringUtil::ReplaceInto(text, first, kept);
  const uint64_t keptBefore = ardel::testing::NewCount();
  StringUtil::ReplaceInto(text, next, kept);
  EXPECT_LE(ardel::testing::NewCount() - keptBefore, 1u) << "the long part's translation";
  EXPECT_EQ(kept, filled);
}

TEST_F(StringUtilReplaceTest, DoubledHonorificCollapsesOnlyWhenSwitchedOn) {
  Service<LanguageServices>::Install(std::make_shared<BracketTranslator>());
  EXPECT_EQ(StringUtil::Replace(u"<0>さん", u"山田"), u"山田さんさん");
  StringUtil::SetSanSanRemove(true);
  EXPECT_EQ(StringUtil::Replace(u"<0>さん", u"山田"), u"山田さん");
  EXPECT_EQ(StringUtil::Replace(u"<co=ff0000><0></co>さん", u"山田"), u"<co=ff0000>山田さん</co>");
  // The template already held a doubled honorific: nothing collapses.
  EXPECT_EQ(StringUtil::Replace(u"さんさん<0>さん", u"山田"), u"さんさん山田さんさん");
  // Nor when the argument's translation holds one.
  EXPECT_EQ(StringUtil::Replace(u"<0>さん", u"花子さんさん"), u"[花子さんさん]さん");
  EXPECT_EQ(StringUtil::Replace(u"<0>さん", u"B"), u"[B]さん");
}

TEST(StringUtilTest, OrdinalReplace) {
  EXPECT_EQ(StringUtil::Replace(u"aXbXc", u"X", u"--"), u"a--b--c");
  EXPECT_EQ(StringUtil::Replace(u"aa", u"a", u"aa"), u"aaaa");  // inserted text is not searched again
  EXPECT_EQ(StringUtil::Replace(u"Aa", u"a", u"b"), u"Ab");
  EXPECT_EQ(StringUtil::Replace(u"abc", u"x", u"y"), u"abc");
  EXPECT_EQ(StringUtil::Replace(u"abc", u"b", u""), u"ac");
  EXPECT_EQ(StringUtil::Replace(u"abc", String(), u"y"), u"abc");
  EXPECT_EQ(StringUtil::Replace(u"abc", u"b", String()), u"abc");
  EXPECT_EQ(StringUtil::Replace(String(), u"b", u"y"), String());
  EXPECT_THROW(StringUtil::Replace(u"abc", u"", u"y"), ArgumentException);
}

TEST(StringUtilTest, Split) {
  using V = std::vector<String>;
  EXPECT_EQ(Pieces(StringUtil::Split(u"a,,b,", u",", false, false, false)), (V{u"a", u"", u"b", u""}));
  EXPECT_EQ(Pieces(StringUtil::Split(u"a,,b,", u",", false, true, false)), (V{u"a", u"b"}));
  EXPECT_EQ(Pieces(StringUtil::Split(u" a \t, b\n", u",")), (V{u"a", u"b"}));
  EXPECT_EQ(Pieces(StringUtil::Split(u" , b", u",", true)), (V{u"b"}));
  EXPECT_EQ(Pieces(StringUtil::Split(u"a<>b<>c", u"<>")), (V{u"a", u"b", u"c"}));
  EXPECT_EQ(Pieces(StringUtil::Split(u"abc", u",")), (V{u"abc"}));
  EXPECT_EQ(Pieces(StringUtil::Split(u",", u",", false, false, false)), (V{u"", u""}));
  EXPECT_EQ(StringUtil::Split(u"", u",").Length(), 0);
  EXPECT_EQ(StringUtil::Split(String(), u",").Length(), 0);
  EXPECT_THROW(StringUtil::Split(u"abc", u""), ArgumentException);
  // Long runs of separators, past what one count of eight-unit blocks holds
  // before it is summed.
  for (const std::size_t commas : {std::size_t{262136}, std::size_t{262143}, std::size_t{600001}}) {
    const Array<String> pieces = StringUtil::Split(String(std::u16string(commas, u',')), u",", false, false, false);
    EXPECT_EQ(static_cast<std::size_t>(pieces.Length()), commas + 1) << commas;
  }
}

// The one-unit separator against a plain reading: cut at every separator,
// trim units up to the space from both ends, drop empty pieces when asked;
// random texts short and long (past the eight-unit blocks), every setting.
TEST(StringUtilTest, SplitOnOneUnitAgreesWithAPlainReading) {
  std::mt19937 random(23);
  const char16_t alphabet[] = {u',', u',', u' ', u'\t', u'\n', u'a', u'Z', u'あ', u'\uFFFF', u'\0'};
  for (int round = 0; round < 600; ++round) {
    std::u16string text;
    const std::size_t size = round % 10 == 0 ? 200 + random() % 300 : random() % 40;
    for (std::size_t i = 0; i < size; ++i) text += alphabet[random() % std::size(alphabet)];
    for (const bool trim : {false, true}) {
      for (const bool skipEmpty : {false, true}) {
        std::vector<String> expected;
        if (!text.empty()) {
          std::u16string piece;
          auto close = [&] {
            std::size_t b = 0, e = piece.size();
            while (trim && b < e && piece[b] <= u' ') ++b;
            while (trim && e > b && piece[e - 1] <= u' ') --e;
            if (!(skipEmpty && b == e)) expected.emplace_back(piece.substr(b, e - b));
            piece.clear();
          };
          for (const char16_t c : text) {
            if (c == u',') {
              close();
            } else {
              piece += c;
            }
          }
          close();
        }
        ASSERT_EQ(Pieces(StringUtil::Split(String(text), u",", trim, skipEmpty, false)), expected)
            << round << " trim " << trim << " skip " << skipEmpty;
      }
    }
  }
}

TEST(StringUtilTest, SplitWithEscapes) {
  using V = std::vector<String>;
  auto split = [](const String& s) { return Pieces(StringUtil::Split(s, u",", false, false, true)); };
  EXPECT_EQ(split(u"a\\,b,c"), (V{u"a,b", u"c"}));
  EXPECT_EQ(split(u"a\\\\,b"), (V{u"a\\", u"b"}));
  EXPECT_EQ(split(u"a\\\\\\,b"), (V{u"a\\,b"}));  // three backslashes: the separator is text, one backslash stays
  EXPECT_EQ(split(u"\\,a"), (V{u",a"}));
  EXPECT_EQ(split(u"x\\ty,\\n"), (V{u"x\ty", u"\n"}));
  // An escaped separator right after a piece.
  EXPECT_EQ(split(u"a\\\\,\\,b"), (V{u"a\\", u",b"}));
}

TEST(StringUtilTest, Escape) {
  EXPECT_EQ(StringUtil::Escape(u"x\\qy"), u"xy");
  EXPECT_EQ(StringUtil::Escape(u"a\\"), u"a");
  EXPECT_EQ(StringUtil::Escape(u"\\t\\n\\\\"), u"\t\n\\");
  EXPECT_EQ(StringUtil::Escape(u"\\\\n"), u"\\n");
  EXPECT_EQ(StringUtil::Escape(u"plain"), u"plain");
}

TEST(StringUtilTest, Join) {
  EXPECT_EQ(StringUtil::Join(u",", u"", u"a", String(), u"b"), u"a,,b");
  EXPECT_EQ(StringUtil::Join(u",", String(), u"", u"a"), u"a");
  Array<String> inner{u"x", u"y"};
  Array<Array<String>> nested{inner, Array<String>{u"z"}};
  EXPECT_EQ(StringUtil::Join(u"-", u"a", nested, 5, true), u"a-x-y-z-5-True");
  EXPECT_EQ(StringUtil::Join(u"-", Array<int32_t>{1, 2, 3}), u"1-2-3");
  EXPECT_EQ(StringUtil::Join(u"-", u"a", Array<String>()), u"a-");
  std::u16string sb = u"pre";
  StringUtil::Join(sb, u"/", u"a", u"b");
  EXPECT_EQ(sb, u"pre/a/b");
}

TEST(StringUtilTest, JoinTakesUntypedElementsOfMixedKinds) {
  using java::util::Object;
  const Array<Object> args{u"",
                           u"a",
                           String(),
                           5,
                           2.5,
                           true,
                           std::make_shared<java::lang::JInteger>(7),
                           Array<int32_t>{1, 2},
                           Array<Object>{u"x", int64_t{3}},
                           Array<String>()};
  EXPECT_EQ(StringUtil::Join(u",", args), u"a,,5,2.5,True,7,1,2,x,3,");
  std::u16string sb;
  StringUtil::Join(sb, u"/", Array<Object>{Object(), u'c', u"d"});
  EXPECT_EQ(sb, u"c/d");
  EXPECT_EQ(StringUtil::Join(u"-", Object(u"a"), Object(Array<Object>{1, Object()})), u"a-1-");
}

TEST(StringUtilTest, PaddingToAUtf8Width) {
  struct Case {
    String value;
    int32_t len;
    char16_t padding;
    bool left;
    String expected;
  };
  // clang-format off
  const Case cases[] = {
      {u"12", 5, u' ', false, u"   12"},
      {u"あ", 5, u'0', false, u"00あ"},
      {u"あ", 4, u'0', true, u"あ0"},
      {u"123456", 5, u' ', false, u"123456"},
      {u"ab", 5, u'　', false, u"　ab"},    // a full-width padding overshoots
      {u"ab", 9, u'é', false, u"ééééab"},  // two bytes each: 4 x 2 >= 7
      {u"\U0001F600", 5, u'-', false, u"-\U0001F600"},
      {u"", 0, u'x', false, u""},
      {u"a", -3, u'x', false, u"a"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtil::FormatString(c.value, c.len, c.padding, c.left), c.expected) << c.value << " " << c.len;
  }
  EXPECT_EQ(StringUtil::FormatString(u"7", 3), u"  7");
  EXPECT_EQ(StringUtil::FormatString(7, 3, u'0'), u"007");
  EXPECT_EQ(StringUtil::Format(-7, 4, u'0'), u"00-7");
  EXPECT_EQ(StringUtil::Format(42, 4, u'*', true), u"42**");
  EXPECT_EQ(StringUtil::Format(INT64_MIN, 1), u"-9223372036854775808");
}

TEST(StringUtilTest, ToWideString) {
  EXPECT_EQ(StringUtil::ToWideString(u"A1 z"), u"Ａ１ ｚ");
  EXPECT_EQ(StringUtil::ToWideString(u"!~\x7F\tあ"), u"\uFF01\uFF5E\x7F\tあ");
}

TEST(StringUtilTest, SplitIntegers) {
  EXPECT_TRUE(ElementsEqual(StringUtil::SplitIntegers(u" 1, -2,,+3 ,", u","), Array<int32_t>{1, -2, 3}));
  EXPECT_EQ(StringUtil::SplitIntegers(u"", u",").Length(), 0);
  EXPECT_THROW(StringUtil::SplitIntegers(u"1,x,3", u","), FormatException);
  EXPECT_THROW(StringUtil::SplitIntegers(u"2147483648", u","), OverflowException);
}

TEST(StringUtilTest, EncodingDetection) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char16_t* code;
    std::u16string text;
  };
  // clang-format off
  const Case cases[] = {
      {{}, u"UTF-8", u""},
      {{0xE3, 0x81, 0x82, 0x61}, u"UTF-8", u"あa"},
      {{0xEF, 0xBB, 0xBF, 0x61}, u"UTF-8", u"a"},
      {{0x82, 0xA0}, u"Shift_JIS", u"あ"},
      {{0xEF, 0xBB, 0xBF}, u"Shift_JIS", std::u16string(u"\0\uFF7B\uFF7F", 3)},  // empty as UTF-8
      {{0xEF, 0xBF, 0xBD}, u"Shift_JIS", std::u16string(u"\0\uFF7F\uFF7D", 3)},  // UTF-8 holding U+FFFD
      // Not UTF-8, and a lead byte without its trail byte: not Shift_JIS either.
      {{0x82, 0xA0, 0x82}, u"UTF-8", u"\uFFFD\uFFFD\uFFFD"},
      {{0x61, 0xE3}, u"UTF-8", u"a\uFFFD"},
  };
  // clang-format on
  for (const Case& c : cases) {
    ByteArray b = ByteArray::FromVector(c.bytes);
    EXPECT_EQ(StringUtil::GetCode(b), c.code) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(StringUtil::GetString(b).str(), c.text) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(StringUtil::GetString(c.bytes.data(), static_cast<int32_t>(c.bytes.size())).str(), c.text)
        << ::testing::PrintToString(c.bytes);
  }
}

TEST(TrimBlanksTest, OnlyTheBlanksAroundTheTextGo) {
  struct Case {
    std::string text, trimmed;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {" \t\r\n", ""},
      {"a", "a"},
      {"  https://example.test:8443 \r\n", "https://example.test:8443"},
      {"\tja-JP\n", "ja-JP"},
      {"a b\tc", "a b\tc"},
      {"\v x \f", "\v x \f"},
      {std::string("\0 ", 2), std::string("\0", 1)},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << ::testing::PrintToString(c.text);
}
