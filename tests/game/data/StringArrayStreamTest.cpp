// The table-line reader: splitting, number fields, flags and counted arrays.
#include "game/data/StringArrayStream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/DataErrors.h"
#include "tests/game/data/DataFixture.h"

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

// A random line of counted arrays (absent, empty and filled rows, numbers
// with signs and blanks).
std::string RandomArrayLine(std::mt19937& rng) {
  std::string line;
  auto field = [&](const std::string& f) {
    if (!line.empty()) line += '\t';
    line += f;
  };
  auto number = [&] {
    static const char* const odd[] = {"0", "-0", "+3", " 12", "-2147483648", "2147483647", "255", "256", "-1"};
    if (rng() % 4 == 0) return std::string(odd[rng() % 9]);
    return std::to_string(static_cast<int32_t>(rng() % 20001) - 10000);
  };
  auto row = [&](int32_t n) {
    field(std::to_string(n));
    for (int32_t k = 0; k < n; ++k) field(number());
  };
  auto count = [&] { return rng() % 5 == 0 ? -1 : static_cast<int32_t>(rng() % 6); };
  const int32_t flat = count();
  row(flat);       // an int array
  row(count());    // a flag array
  const int32_t rows = count();
  field(std::to_string(rows));  // a two-level array
  for (int32_t r = 0; r < rows; ++r) row(static_cast<int32_t>(rng() % 4));
  return line;
}

template <class T>
void ExpectSame(const Array<T>& a, const Array<T>& b) {
  ASSERT_EQ(a == nullptr, b == nullptr);
  if (a == nullptr) return;
  EXPECT_TRUE(ElementsEqual(a, b));
}

// Arrays cut from shared blocks (as the table loader reads them) read the
// same values as arrays of their own, line after line.
TEST(StringArrayStream, ArraysCutFromBlocksReadAsPlainArrays) {
  std::mt19937 rng(58);
  ArrayBlock block;
  StringArrayStream cut;
  cut.CutArraysFrom(&block);
  std::vector<std::pair<Array<int32_t>, std::vector<int32_t>>> kept;
  for (int i = 0; i < 2000; ++i) {
    const std::string line = RandomArrayLine(rng);
    StringArrayStream plain(std::string_view{line});
    cut.Reset(line);
    const Array<int32_t> a = cut.GetIntArray();
    ExpectSame(a, plain.GetIntArray());
    ExpectSame(cut.GetBoolArray(), plain.GetBoolArray());
    const auto rows = cut.GetIntDoubleArray();
    const auto plainRows = plain.GetIntDoubleArray();
    ASSERT_EQ(rows == nullptr, plainRows == nullptr) << line;
    for (int32_t r = 0; rows != nullptr && r < rows.Length(); ++r) ExpectSame(rows[r], plainRows[r]);
    EXPECT_EQ(cut.pos(), plain.pos());
    if (i % 3 == 0 && a != nullptr) kept.emplace_back(a, a.ToVector());
  }
  // A bad count inside a row fails the same way, and the next line reads on.
  cut.Reset("2\t1\t5\t-1");
  EXPECT_THROW(cut.GetIntDoubleArray(), DataFieldException);
  cut.Reset("2\t4\t5");
  EXPECT_EQ(Vec(cut.GetIntArray()), (std::vector<int32_t>{4, 5}));
  // Arrays taken from earlier lines are still whole: later cuts never
  // reach into them.
  for (const auto& [a, v] : kept) EXPECT_EQ(a.ToVector(), v);
}

// A record's arrays keep their block after the table they came from is gone:
// the registry loaded again, the old records dropped.
TEST(StringArrayStream, TableArraysOutliveTheirTable) {
  testing::LoadBundled();
  std::vector<Array<int32_t>> kept;
  std::vector<std::vector<int32_t>> values;
  for (const auto& p : Data::GetInstance().chipModelData()) {
    if (!p) continue;
    for (const auto& a : {p->buildCost_, p->img_, p->areaBonusIdList_}) {
      if (a == nullptr) continue;
      kept.push_back(a);
      values.push_back(a.ToVector());
    }
  }
  ASSERT_FALSE(kept.empty());
  testing::LoadBundled();
  testing::LoadBundled();
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].ToVector(), values[i]);
}

}  // namespace
}  // namespace ardel::game
