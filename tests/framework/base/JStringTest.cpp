// JString: the Shift_JIS code table and decoder, the byte decodings and the
// number and object texts.
#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <map>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/JString.h"
#include "framework/base/Object.h"

using namespace ardel;
using ardel::java::lang::JString;

namespace {

ByteArray Bytes(std::initializer_list<uint8_t> b) { return ByteArray(b); }

// Gives the raw units so that texts with embedded zeros can be compared in full; a plain literal
// would end at the first zero.
std::u16string Units(const String& s) { return s.str(); }

}  // namespace

// Each row holds its first code, its last code, then one unit for each code between them, hence a
// length of last - first + 3. The single-code row 0x81FC has three entries.
TEST(SjisTableTest, RowsCodesAndShape) {
  const auto& table = JString::SJIS_UNICODE;
  ASSERT_EQ(table.size(), 104u);
  int codes = 0;
  // Starting at -1 lets the first row begin at 1 or above, so code 0 can't be in the table.
  int previousLast = -1;
  for (const auto& row : table) {
    ASSERT_GE(row.size(), 3u);
    int first = row[0], last = row[1];
    EXPECT_LE(first, last);
    // At least one code must be missing between two rows, or they could be joined. 0x817E and
    // 0x8180 pass because 0x817F lies between them.
    EXPECT_GT(first, previousLast + 1) << "rows must be maximal runs, ascending: 0x" << std::hex << first;
    EXPECT_EQ(row.size(), static_cast<std::size_t>(last - first + 3)) << std::hex << first;
    codes += last - first + 1;
    previousLast = last;
  }
  EXPECT_EQ(codes, 7914);
  EXPECT_EQ(table.front()[0], 0x01);
  EXPECT_EQ(table.front()[1], 0x7F);
  EXPECT_EQ(table.back()[0], 0xFC40);
  EXPECT_EQ(table.back()[1], 0xFC4B);

  std::vector<std::pair<int, int>> lead81;
  for (const auto& row : table) {
    if (row[0] >> 8 == 0x81) lead81.emplace_back(row[0], row[1]);
  }
  std::vector<std::pair<int, int>> expected = {{0x8140, 0x817E}, {0x8180, 0x81AC}, {0x81B8, 0x81BF}, {0x81C8, 0x81CE},
                                               {0x81DA, 0x81E8}, {0x81F0, 0x81F7}, {0x81FC, 0x81FC}};
  EXPECT_EQ(lead81, expected);
}

TEST(SjisTableTest, HoldsNothingOutsideTheCodePage) {
  for (int code : {0x00, 0x80, 0xA0, 0xFD, 0xFE, 0xFF, 0xF040, 0xF5A0, 0xF9FC, 0x817F, 0xFC4C}) {
    // 0 marks a code the table doesn't hold. It is also what byte 0x00 decodes to, so a caller
    // can't tell the two apart by the result.
    EXPECT_EQ(JString::GetUnicode(static_cast<uint16_t>(code)), 0) << std::hex << code;
  }
}

// An independent check: ICU's own Windows-31J converter decodes every code of
// the table to the same unit. ICU's table comes from IBM, which rotates three
// control codes (0x1A -> U+001C, 0x1C -> U+007F, 0x7F -> U+001A); the code
// page keeps them as they are, and so does the table.
TEST(SjisTableTest, AgreesWithIcuWindows31j) {
  const std::map<int, UChar> ibmControls = {{0x1A, 0x001C}, {0x1C, 0x007F}, {0x7F, 0x001A}};
  UErrorCode status = U_ZERO_ERROR;
  UConverter* cnv = ucnv_open("windows-31j", &status);
  ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  int checked = 0, differing = 0;
  for (const auto& row : JString::SJIS_UNICODE) {
    for (int code = row[0]; code <= row[1]; ++code) {
      char in[2];
      int n = 0;
      // Codes above 0xFF are sent as lead and trail byte, so 0x82A0 becomes 0x82, 0xA0; the others
      // are a single byte.
      if (code > 0xFF) in[n++] = static_cast<char>(code >> 8);
      in[n++] = static_cast<char>(code & 0xFF);
      UChar out[4];
      ucnv_reset(cnv);
      // ICU functions return at once when the status already holds an error, so without this one
      // failed code would make all later ones fail too.
      status = U_ZERO_ERROR;
      int32_t len = ucnv_toUChars(cnv, out, 4, in, n, &status);
      // The units start at index 2: in the row from 0x8140, code 0x8142 is at index 4.
      uint16_t expected = row[2 + (code - row[0])];
      if (auto ibm = ibmControls.find(code); ibm != ibmControls.end()) {
        // For the three control codes the table must hold the code itself. The expected value is
        // then swapped for ICU's, so that the comparison below still covers them.
        EXPECT_EQ(expected, code);
        expected = ibm->second;
      }
      if (U_FAILURE(status) || len != 1 || out[0] != expected) {
        // Reports the first ten differences, while the counter goes on and is checked after the
        // loop.
        if (++differing <= 10) ADD_FAILURE() << "code 0x" << std::hex << code << ": table U+" << expected;
      }
      ++checked;
    }
  }
  ucnv_close(cnv);
  EXPECT_EQ(checked, 7914);
  EXPECT_EQ(differing, 0);
}

// Codes missing from the table give a zero unit instead of an error. A recognised lead byte takes
// the next byte with it even when the pair is unknown, so 0x81, 0x7F gives one zero, while 0xED,
// 0x40 gives a zero and an @.
TEST(SjisDecoderTest, DecodesEachCodeToOneUnit) {
  struct Case {
    std::initializer_list<uint8_t> bytes;
    std::u16string units;
  };
  // clang-format off
  const Case cases[] = {
      {{0x41, 0x42, 0x43}, u"ABC"},
      {{0x5C, 0x7E}, u"\\~"},  // no yen sign, no overline
      {{0x82, 0xA0}, u"あ"},
      {{0xB1}, u"\uFF71"},
      {{0x81, 0x5F, 0x81, 0x60, 0x81, 0x61, 0x81, 0x7C}, u"\uFF3C\uFF5E\u2225\uFF0D"},
      {{0x87, 0x40}, u"\u2460"},
      {{0xEA, 0xA4}, u"\u7199"},
      // Lead bytes of the extension rows decode as single bytes.
      {{0xED, 0x40}, std::u16string(u"\0@", 2)},
      {{0xFA, 0x40}, std::u16string(u"\0@", 2)},
      {{0x80, 0xA0, 0xFD}, std::u16string(3, u'\0')},
      {{0x81, 0x7F}, std::u16string(1, u'\0')},  // both bytes consumed
      {{0x00}, std::u16string(1, u'\0')},
      {{}, u""},
  };
  // clang-format on
  for (const Case& c : cases) {
    ByteArray b(c.bytes);
    EXPECT_EQ(Units(JString::GetSJIS(b, 0, b.Length())), c.units);
  }
}

TEST(SjisDecoderTest, LoneLeadByteAtTheEndOfTheRangeFails) {
  ByteArray b = Bytes({0x41, 0x81});
  // 0x41 decodes, but 0x81 needs a second byte. The whole call fails; the part already decoded is
  // not returned.
  EXPECT_THROW(JString::GetSJIS(b, 0, 2), IndexOutOfRangeException);
  // The range ends on the lead byte even though the array goes on.
  ByteArray longer = Bytes({0x41, 0x82, 0xA0});
  // The third argument is a count, so the range is 0x41, 0x82. The trail byte must not be fetched
  // from beyond it.
  EXPECT_THROW(JString::GetSJIS(longer, 0, 2), IndexOutOfRangeException);
  EXPECT_EQ(JString::GetSJIS(longer, 1, 2), u"あ");
  EXPECT_THROW(JString::GetSJIS(longer, 2, 2), IndexOutOfRangeException);
  EXPECT_THROW(JString::GetSJIS(longer, -1, 1), IndexOutOfRangeException);
}

TEST(JStringNewTest, Utf8SkipsOnlyALeadingMark) {
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0x61})), u"a");
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF})), String::Empty());
  // The overload with a range keeps the byte order mark as U+FEFF, even when the range covers the
  // whole array.
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0x61}), 0, 4), u"\uFEFFa");
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0xE3, 0x81, 0x82}), u"UTF-8"), u"あ");
  EXPECT_EQ(JString::New(Bytes({})), String::Empty());
  EXPECT_EQ(JString::New(), String::Empty());
}

TEST(JStringNewTest, MalformedUtf8BecomesReplacement) {
  EXPECT_EQ(JString::New(Bytes({0x61, 0xFF, 0x62})), u"a\uFFFDb");
  // 0xE3 opens a three-byte sequence that is cut off after two; the fragment becomes one
  // replacement character, not one per byte.
  EXPECT_EQ(JString::New(Bytes({0xE3, 0x81})), u"\uFFFD");
}

TEST(JStringNewTest, ShiftJisNameIgnoresCaseAndSkipsNoMark) {
  ByteArray a = Bytes({0x82, 0xA0});
  EXPECT_EQ(JString::New(a, u"Shift_JIS"), u"あ");
  EXPECT_EQ(JString::New(a, u"shift_jis"), u"あ");
  EXPECT_EQ(JString::New(a, u"SHIFT_JIS"), u"あ");
  // 0xEF is not taken as a lead byte and gives a zero, while 0xBB and 0xBF are half-width
  // katakana. All three bytes of the mark are thus decoded.
  EXPECT_EQ(Units(JString::New(Bytes({0xEF, 0xBB, 0xBF}), u"Shift_JIS")), std::u16string(u"\0\uFF7B\uFF7F", 3));
  EXPECT_EQ(JString::New(Bytes({0x41, 0x82, 0xA0, 0x42}), 1, 2, u"shift_jis"), u"あ");
  EXPECT_THROW(JString::New(Bytes({0x41, 0x82}), u"Shift_JIS"), IndexOutOfRangeException);
}

TEST(JStringNewTest, OtherNamedEncodingsSkipTheMarkToo) {
  // The UTF-8 mark is dropped although the named encoding is another one; otherwise it would show
  // up as three Latin-1 characters before the é.
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0xE9}), u"ISO-8859-1"), u"\u00E9");
  EXPECT_EQ(JString::New(Bytes({0xEF, 0xBB, 0xBF, 0xE9}), 3, 1, u"ISO-8859-1"), u"\u00E9");
  EXPECT_EQ(JString::New(Bytes({0xA4, 0xA2}), u"EUC-JP"), u"あ");
  EXPECT_THROW(JString::New(Bytes({0x41}), u"no-such-encoding"), ArgumentException);
  EXPECT_THROW(JString::New(Bytes({0x41}), u""), ArgumentException);
  // A null name is told apart from an empty or unknown one by the exception type.
  EXPECT_THROW(JString::New(Bytes({0x41}), String()), ArgumentNullException);
}

TEST(JStringNewTest, RangesOutsideTheArrayFail) {
  ByteArray b = Bytes({0x61, 0x62});
  EXPECT_EQ(JString::New(b, 1, 1), u"b");
  // An offset equal to the length is valid as long as the count is 0.
  EXPECT_EQ(JString::New(b, 2, 0), String::Empty());
  EXPECT_THROW(JString::New(b, 1, 2), IndexOutOfRangeException);
  EXPECT_THROW(JString::New(b, -1, 1), IndexOutOfRangeException);
  EXPECT_THROW(JString::New(b, 0, -1), IndexOutOfRangeException);
  EXPECT_THROW(JString::New(b, 1, 2, u"UTF-8"), IndexOutOfRangeException);
}

TEST(JStringValueOfTest, Texts) {
  EXPECT_EQ(JString::ValueOf(true), u"True");
  EXPECT_EQ(JString::ValueOf(false), u"False");
  EXPECT_EQ(JString::ValueOf(u'あ'), u"あ");
  // The literal 2147483648 doesn't fit an int, so the minimum is formed by subtraction.
  EXPECT_EQ(JString::ValueOf(int32_t{-2147483647 - 1}), u"-2147483648");
  EXPECT_EQ(JString::ValueOf(int64_t{1234567890123}), u"1234567890123");
  // A whole number is written without a fraction, not as 2.0.
  EXPECT_EQ(JString::ValueOf(2.0), u"2");
  EXPECT_EQ(JString::ValueOf(1.5f), u"1.5");
  EXPECT_EQ(JString::ValueOf(String()), u"null");
  EXPECT_EQ(JString::ValueOf(u"abc"), u"abc");
  // The cast selects the overload for objects, where a null pointer gives the text null instead of
  // failing.
  EXPECT_EQ(JString::ValueOf(static_cast<const java::lang::JObject*>(nullptr)), u"null");
  java::lang::JInteger seven(7);
  EXPECT_EQ(JString::ValueOf(static_cast<const java::lang::JObject*>(&seven)), u"7");
  EXPECT_EQ(JString::ValueOf(std::make_shared<java::lang::JInteger>(8)), u"8");
  EXPECT_EQ(JString::ValueOf(std::shared_ptr<java::lang::JInteger>()), u"null");
  EXPECT_EQ(JString::New(String(u"x")), u"x");
}

// The text follows the type held, not just the number: a uint8_t of 200 is written as digits,
// while a char16_t is written as the character. An empty Object and one holding a null String both
// read null.
TEST(JStringValueOfTest, UntypedElementsGiveTheHeldValuesText) {
  using java::util::Object;
  struct Case {
    Object obj;
    const char16_t* expected;
  };
  // clang-format off
  const Case cases[] = {
      {Object(), u"null"},
      {Object(String()), u"null"},
      {Object(u"abc"), u"abc"},
      {Object(int32_t{-5}), u"-5"},
      {Object(uint8_t{200}), u"200"},
      {Object(int64_t{1234567890123}), u"1234567890123"},
      {Object(2.0), u"2"},
      {Object(false), u"False"},
      {Object(u'あ'), u"あ"},
      {Object(std::make_shared<java::lang::JInteger>(8)), u"8"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(JString::ValueOf(c.obj), c.expected);
}

TEST(JStringValueOfTest, UnitArrays) {
  Array<char16_t> units{u'a', u'b', u'c'};
  EXPECT_EQ(JString::ValueOf(units), u"abc");
  // The arguments are offset and count, not begin and end: 1, 2 takes two units from index 1.
  EXPECT_EQ(JString::ValueOf(units, 1, 2), u"bc");
  EXPECT_EQ(JString::ValueOf(units, 3, 0), String::Empty());
  // Two units from index 2 would need a fourth element, so the call fails instead of returning a
  // shortened text.
  EXPECT_THROW(JString::ValueOf(units, 2, 2), IndexOutOfRangeException);
  EXPECT_THROW(JString::ValueOf(units, -1, 1), IndexOutOfRangeException);
}
