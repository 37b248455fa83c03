// The table-line reader: splitting, number fields, flags and counted arrays.
#include "game/data/StringArrayStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/DataErrors.h"
#include "tests/game/data/DataFixture.h"

namespace ardel::game {
namespace {

std::vector<int32_t> StreamInts(const Array<int32_t>& a) { return std::vector<int32_t>(a.begin(), a.end()); }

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
  // clang-format off
  const Case cases[] = {
      {"42", true, 42},   {"-7", true, -7},       {"+5", true, 5},         {" 12 ", true, 12},
      {"\t3", true, 3},   {"", false, 0},         {"1a", false, 0},        {"a", false, 0},
      {"+-1", false, 0},  {"2147483648", false, 0}, {"-2147483648", true, INT32_MIN}, {"1.5", false, 0},
      {"- 1", false, 0},  {"+", false, 0},
  };
  // clang-format on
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
  EXPECT_EQ(StreamInts(s.GetIntArray()), (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(s.GetInt(), 5);
}

TEST(StringArrayStream, TwoAndThreeLevelArrays) {
  StringArrayStream s(std::string_view("2\t2\t3\t4\t1\t5\t-1\t1\t2\t1\t8\t0"));
  const Array<Array<int32_t>> rows = s.GetIntDoubleArray();
  ASSERT_EQ(rows.Length(), 2);
  EXPECT_EQ(StreamInts(rows[0]), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(StreamInts(rows[1]), (std::vector<int32_t>{5}));
  EXPECT_TRUE(s.GetIntDoubleArray() == nullptr);
  const Array<Array<Array<int32_t>>> lists = s.GetIntTripleArray();
  ASSERT_EQ(lists.Length(), 1);
  ASSERT_EQ(lists[0].Length(), 2);
  EXPECT_EQ(StreamInts(lists[0][0]), (std::vector<int32_t>{8}));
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

// The plain reading the line reader must agree with: split with a search per
// field, numbers read one digit at a time, every text decoded on its own.
class PlainLine {
 public:
  PlainLine(std::string_view line, char separator) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    size_t start = 0;
    for (;;) {
      const size_t at = line.find(separator, start);
      fields_.emplace_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
  }
  // The number at the position, or nothing when the field is missing, not
  // decimal or outside [min, max] (the position then stays).
  std::optional<int64_t> Number(int64_t min, int64_t max) {
    if (pos_ >= fields_.size()) return std::nullopt;
    std::string_view f = fields_[pos_];
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!f.empty() && blank(f.front())) f.remove_prefix(1);
    while (!f.empty() && blank(f.back())) f.remove_suffix(1);
    bool negative = false;
    if (!f.empty() && (f.front() == '+' || f.front() == '-')) {
      negative = f.front() == '-';
      f.remove_prefix(1);
    }
    if (f.empty()) return std::nullopt;
    __int128 v = 0;
    for (char c : f) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
      if (v > (static_cast<__int128>(1) << 64)) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < min || v > max) return std::nullopt;
    ++pos_;
    return static_cast<int64_t>(v);
  }
  String Text() { return pos_ < fields_.size() ? String::FromUtf8(fields_[pos_++]) : String::Empty(); }
  size_t pos() const { return pos_; }
  size_t Count() const { return fields_.size(); }

 private:
  std::vector<std::string_view> fields_;
  size_t pos_ = 0;
};

// A random field: the short numbers of the tables, the long, signed, padded
// and overflowing ones, and texts of every length (ASCII, Japanese, broken
// UTF-8) so that separators fall everywhere in and across 16-byte blocks.
std::string RandomField(std::mt19937& rng) {
  static const char* const odd[] = {
      "",
      "-",
      "+",
      "-0",
      "+7",
      " 12",
      "12 ",
      "\v9\f",
      "007",
      "-000000001",
      "999999999",
      "-999999999",
      "1000000000",
      "-1000000000",
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "32767",
      "32768",
      "-32768",
      "-32769",
      "255",
      "256",
      "9223372036854775807",
      "-9223372036854775808",
      "9223372036854775808",
      "00000000000000000000001",
      "1a",
      "a1",
      "--1",
      "1-",
      "1 2",
      "0x10",
  };
  static const char* const texts[] = {"a",
                                      "abcdefg",
                                      "abcdefgh",
                                      "喫茶",
                                      "道に面して建てましょう",
                                      "ひと息つける小さな喫茶店。",
                                      "mixed 日本 text!",
                                      "\xE3\x81",
                                      "\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8",
                                      "a long ASCII text that spans two blocks"};
  switch (rng() % 4) {
    case 0:
      return odd[rng() % std::size(odd)];
    case 1:
      return texts[rng() % std::size(texts)];
    default:
      return std::to_string(static_cast<int32_t>(rng() % 2001) - 1000);
  }
}

// Every reading of the fast reader gives what the plain reading gives, on
// random lines read by random calls: values, errors and positions alike.
TEST(StringArrayStream, AgreesWithThePlainReadingOnRandomLines) {
  std::mt19937 rng(38);
  StringArrayStream fast;  // one reader for all lines, as the loader keeps it
  ArrayBlock block;
  fast.CutArraysFrom(&block);
  for (int i = 0; i < 3000; ++i) {
    const char separator = i % 5 == 0 ? ',' : '\t';
    std::string line;
    const int32_t fields = static_cast<int32_t>(rng() % (i % 7 == 0 ? 120 : 12));
    for (int32_t k = 0; k < fields; ++k) {
      if (k > 0) line += separator;
      line += RandomField(rng);
    }
    if (rng() % 4 == 0) line += rng() % 2 ? "\r" : "\r\r";
    if (i % 97 == 0) line = std::string(rng() % 3 + 1, '\r');
    SCOPED_TRACE(line);
    fast.Reset(line, separator);
    PlainLine plain(line, separator);
    ASSERT_EQ(static_cast<size_t>(fast.Count()), plain.Count());
    for (int step = 0; step < 40 && plain.pos() <= plain.Count(); ++step) {
      const unsigned op = rng() % 7;
      auto expectNumber = [&](auto read, int64_t min, int64_t max, auto convert) {
        const std::optional<int64_t> want = plain.Number(min, max);
        if (want) {
          EXPECT_EQ(read(), convert(*want));
        } else {
          EXPECT_THROW(read(), DataFieldException);
        }
      };
      auto same = [](int64_t v) { return v; };
      switch (op) {
        case 0:
          expectNumber([&] { return int64_t{fast.GetInt()}; }, INT32_MIN, INT32_MAX, same);
          break;
        case 1:
          expectNumber([&] { return int64_t{fast.GetShort()}; }, INT16_MIN, INT16_MAX, same);
          break;
        case 2:
          expectNumber([&] { return fast.GetLong(); }, INT64_MIN, INT64_MAX, same);
          break;
        case 3:
          expectNumber([&] { return int64_t{fast.GetByte()}; }, INT32_MIN, INT32_MAX,
                       [](int64_t v) { return int64_t{static_cast<int8_t>(v & 0xFF)}; });
          break;
        case 4:
          expectNumber([&] { return int64_t{fast.GetBool()}; }, INT32_MIN, INT32_MAX,
                       [](int64_t v) { return int64_t{(v & 0xFF) == 0}; });
          break;
        default: {
          const String want = plain.Text();
          const String got = fast.GetString();
          EXPECT_EQ(got, want);
          // Taken at its size: no room left over from the bytes it came from.
          EXPECT_EQ(got.str().capacity(), std::max<size_t>(got.str().size(), 7));
        }
      }
      ASSERT_EQ(static_cast<size_t>(fast.pos()), plain.pos());
      if (plain.pos() == plain.Count()) break;
    }
  }
}

// Separators are counted sixteen bytes at a time and the last bytes of a line
// from its last sixteen: at every place, near and across those edges, each
// separator counts once.
TEST(StringArrayStream, CountsEverySeparatorWhereverItLies) {
  StringArrayStream s;
  // The fields read one after another, joined again at TABs: the line
  // itself exactly when every field starts and ends where its separators are.
  auto rejoined = [&s] {
    std::string joined;
    for (int32_t k = s.Count(); k > 0; --k) {
      joined += s.GetView();
      if (k > 1) joined += '\t';
    }
    return joined;
  };
  for (size_t n = 1; n <= 50; ++n) {
    for (size_t at = 0; at < n; ++at) {
      std::string line(n, 'x');
      line[at] = '\t';
      s.Reset(line);
      EXPECT_EQ(s.Count(), 2) << "length " << n << ", a TAB at " << at;
      EXPECT_EQ(rejoined(), line);
      line[n - 1] = '\t';
      line[0] = '\t';
      s.Reset(line);
      const int32_t tabs = 1 + (n > 1) + (at != 0 && at != n - 1);
      EXPECT_EQ(s.Count(), tabs + 1) << "length " << n << ", TABs at 0, " << at << " and the end";
      EXPECT_EQ(rejoined(), line);
    }
    const std::string tabs(n, '\t');
    s.Reset(tabs);
    EXPECT_EQ(s.Count(), static_cast<int32_t>(n) + 1) << "length " << n << " of TABs only";
    EXPECT_EQ(rejoined(), tabs);
  }
  // Every other byte a separator, over lines longer than the room of the
  // line before: each field is its one byte.
  for (size_t n : {33u, 200u, 1001u}) {
    std::string line;
    for (size_t k = 0; k < n; ++k) line += k % 2 ? '\t' : static_cast<char>('a' + k % 26);
    s.Reset(line);
    EXPECT_EQ(s.Count(), static_cast<int32_t>(n / 2 + 1));
    EXPECT_EQ(rejoined(), line);
  }
}

// A text's end and whether it is ASCII are found sixteen bytes at a time
// while the line has them: ASCII texts and texts with one other byte at every
// place, of every length up to three blocks, followed by a field of other
// bytes, at every distance from the line's end, read as the plain reading
// has them.
TEST(StringArrayStream, ReadsATextWhereverItEnds) {
  StringArrayStream fast;
  for (size_t n = 0; n <= 48; ++n) {
    for (size_t other = 0; other <= n; ++other) {
      std::string text(n, 'a');
      if (other < n) text[other] = '\xE3';  // a broken sequence: U+FFFD
      for (const char* next : {"", "\t\xE5\x96\xAB", "\t\xFF"}) {
        for (size_t pad = 0; pad <= 17; pad += 1 + pad / 4) {
          const std::string line = "1\t" + text + next + std::string(pad, 'z');
          SCOPED_TRACE(line);
          fast.Reset(line);
          PlainLine plain(line, '\t');
          fast.skip();
          plain.Text();
          EXPECT_EQ(fast.GetString(), plain.Text());
          EXPECT_EQ(fast.GetString(), plain.Text());
          ASSERT_EQ(static_cast<size_t>(fast.pos()), plain.pos());
        }
      }
    }
  }
}

// A number field of every form reads as the plain reading has it, at every
// distance from the line's end, whatever bytes follow it within the field
// and after it, and the field after it reads on unchanged.
TEST(StringArrayStream, ReadsANumberWhereverItEnds) {
  const char* const forms[] = {
      "7",         "-7",         "12",         "-0",         "1234567",      "12345678", "-12345678",
      "123456789", "-123456789", "1234567890", "2147483647", "-2147483648",  "00000001", "0000000000012",
      "12:",       "1/",         "1\xFA\x32",  "9\xFF",      "5 ",           " 5",       "-",
      "",          "+12",        "1-2",        "--1",        "1\xE3\x81\x82"};
  const char* const after[] = {"", "\t", "\t3", "\t1234567", "\txyzxyzxyz", "\t\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
  StringArrayStream fast;
  for (const char* lead : {"", "1\t", "abc\t"}) {
    for (const char* form : forms) {
      for (const char* next : after) {
        for (int pad = -1; pad <= 9; ++pad) {
          std::string line = std::string(lead) + form + next;
          if (pad >= 0) line += "\t" + std::string(static_cast<size_t>(pad), 'x');
          SCOPED_TRACE(line);
          fast.Reset(line);
          PlainLine plain(line, '\t');
          if (*lead) {
            fast.skip();
            plain.Text();
          }
          const std::optional<int64_t> want = plain.Number(INT32_MIN, INT32_MAX);
          if (want) {
            EXPECT_EQ(fast.GetInt(), *want);
          } else {
            EXPECT_THROW(fast.GetInt(), DataFieldException);
          }
          ASSERT_EQ(static_cast<size_t>(fast.pos()), plain.pos());
          EXPECT_EQ(fast.GetString(), plain.Text());
        }
      }
    }
  }
}

// The loader sizes a table's record block by its non-empty lines: the count
// agrees with a plain walk over texts of LFs, CRs and bytes of every length.
TEST(StringArrayStream, CountsTheNonEmptyLinesOfAText) {
  std::mt19937 rng(11);
  for (int i = 0; i < 4000; ++i) {
    // Now and then longer than the counts of 255 blocks that are summed at once.
    std::string text(i % 100 == 0 ? rng() % 12000 : rng() % 80, 'x');
    for (char& c : text) c = "\n\n\rab"[rng() % 5];
    size_t plain = 0;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      plain += end > start;
      start = end + 1;
    }
    EXPECT_EQ(StringArrayStream::NonEmptyLines(text), plain) << i;
  }
  // Line ends in the same place of every block, as many as a count can hold.
  auto repeated = [](const std::string& part, int n) {
    std::string t;
    for (int k = 0; k < n; ++k) t += part;
    return t;
  };
  EXPECT_EQ(StringArrayStream::NonEmptyLines(repeated("a\n", 8192)), 8192u);
  EXPECT_EQ(StringArrayStream::NonEmptyLines(repeated("ab\n", 5000)), 5000u);
  EXPECT_EQ(StringArrayStream::NonEmptyLines(repeated("\n", 5000)), 0u);
  EXPECT_EQ(StringArrayStream::NonEmptyLines(repeated("x", 5000)), 1u);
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
  row(flat);     // an int array
  row(count());  // a flag array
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
  EXPECT_EQ(StreamInts(cut.GetIntArray()), (std::vector<int32_t>{4, 5}));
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
