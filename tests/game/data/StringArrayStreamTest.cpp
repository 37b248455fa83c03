// The table-line reader: splitting, number fields, flags and counted arrays.
#include "game/data/StringArrayStream.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/DataErrors.h"

namespace ardel::game {
namespace {

std::vector<int32_t> Vec(const Array<int32_t>& a) { return std::vector<int32_t>(a.begin(), a.end()); }

TEST(StringArrayStream, SplitsAtTabKeepingEmptyFieldsAndDropsTrailingCRs) {
  StringArrayStream s(std::string_view("1\t\tabc\t\r\r"));
  EXPECT_EQ(s.Count(), 4);
  EXPECT_EQ(s.GetInt(), 1);
  EXPECT_EQ(s.GetString(), u"");
  EXPECT_EQ(s.GetString(), u"abc");
  EXPECT_EQ(s.GetString(), u"");
  // Past the end a text is empty and the position stays.
  EXPECT_EQ(s.GetString(), u"");
  EXPECT_EQ(s.pos(), 4);
  EXPECT_THROW(s.GetInt(), DataFieldException);
}

TEST(StringArrayStream, ALineOfOnlyCarriageReturnsHasNoFields) {
  StringArrayStream s(std::string_view("\r"));
  EXPECT_EQ(s.Count(), 0);
  EXPECT_THROW(s.GetInt(), DataFieldException);
}

TEST(StringArrayStream, NumberFields) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"42", true, 42},   {"-7", true, -7},       {"+5", true, 5},         {" 12 ", true, 12},
      {"\t3", true, 3},   {"", false, 0},         {"1a", false, 0},        {"a", false, 0},
      {"+-1", false, 0},  {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN}, {"1.5", false, 0},
      {"- 1", false, 0},  {"+", false, 0},
  };
  for (const Case& c : cases) {
    StringArrayStream s(std::string_view(c.text), '|');
    if (c.ok) {
      EXPECT_EQ(s.GetInt(), c.value) << c.text;
    } else {
      EXPECT_THROW(s.GetInt(), DataFieldException) << c.text;
    }
  }
}

TEST(StringArrayStream, FlagsAreTrueOnlyForZeroInTheLowByte) {
  struct Case {
    const char* text;
    bool value;
  };
  for (const Case& c : {Case{"0", true}, Case{"1", false}, Case{"-1", false}, Case{"256", true}, Case{"2", false}}) {
    StringArrayStream s(std::string_view(c.text));
    EXPECT_EQ(s.GetBool(), c.value) << c.text;
  }
  StringArrayStream bad(std::string_view("yes"));
  EXPECT_THROW(bad.GetBool(), DataFieldException);
}

TEST(StringArrayStream, IntArrays) {
  StringArrayStream s(std::string_view("-1\t0\t2\t7\t9\t5"));
  EXPECT_TRUE(s.GetIntArray() == nullptr);
  EXPECT_EQ(s.pos(), 1);
  const Array<int32_t> empty = s.GetIntArray();
  ASSERT_FALSE(empty == nullptr);
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_EQ(s.pos(), 2);
  EXPECT_EQ(Vec(s.GetIntArray()), (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(s.GetInt(), 5);
}

TEST(StringArrayStream, TwoAndThreeLevelArrays) {
  StringArrayStream s(std::string_view("2\t2\t3\t4\t1\t5\t-1\t1\t2\t1\t8\t0"));
  const Array<Array<int32_t>> rows = s.GetIntDoubleArray();
  ASSERT_EQ(rows.Length(), 2);
  EXPECT_EQ(Vec(rows[0]), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(Vec(rows[1]), (std::vector<int32_t>{5}));
  EXPECT_TRUE(s.GetIntDoubleArray() == nullptr);
  const Array<Array<Array<int32_t>>> lists = s.GetIntTripleArray();
  ASSERT_EQ(lists.Length(), 1);
  ASSERT_EQ(lists[0].Length(), 2);
  EXPECT_EQ(Vec(lists[0][0]), (std::vector<int32_t>{8}));
  EXPECT_EQ(lists[0][1].Length(), 0);
}

TEST(StringArrayStream, BadCountsAreErrors) {
  // A negative count inside a row.
  StringArrayStream inner(std::string_view("1\t-1"));
  EXPECT_THROW(inner.GetIntDoubleArray(), DataFieldException);
  // A count the line cannot hold is refused before anything is made.
  StringArrayStream huge(std::string_view("2000000000\t1"));
  EXPECT_THROW(huge.GetIntArray(), DataFieldException);
  StringArrayStream hugeTexts(std::string_view("2000000000"));
  EXPECT_THROW(hugeTexts.GetStringArray(), DataFieldException);
  // Missing texts of a string array read as empty.
  StringArrayStream texts(std::string_view("3\ta"));
  const Array<String> t = texts.GetStringArray();
  ASSERT_EQ(t.Length(), 3);
  EXPECT_EQ(t[0], u"a");
  EXPECT_EQ(t[2], u"");
}

TEST(StringArrayStream, ByteShortLongAndOtherSeparators) {
  StringArrayStream s(String(u"300,-40000,9000000000,日本"), u',');
  EXPECT_EQ(s.GetByte(), 44);
  EXPECT_THROW(s.GetShort(), DataFieldException);
  s.skip();
  EXPECT_EQ(s.GetLong(), 9000000000LL);
  EXPECT_EQ(s.GetString(), u"日本");
}

}  // namespace
}  // namespace ardel::game
