// Placeholder filling: the one-pass form against filling marker by marker
// (the three-argument Replace, once per part in order) on random texts and
// parts built from markers, digits, angle brackets and tabs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/base/NumberText.h"
#include "framework/base/StringUtil.h"

using namespace ardel;
using ardel::stage::util::StringUtil;

namespace {

// Filling as it is defined: every "<i>" of the text so far replaced by part i,
// for i = 0, 1, ... in turn (the default translation keeps each part).
String MarkerByMarker(const String& value, const String& args) {
  const Array<String> parts = StringUtil::Split(args, u"\t", false, false, false);
  String result = value;
  for (int32_t i = 0; i < parts.Length(); ++i)
    result = StringUtil::Replace(result, String(u"<") + FormatInt(i) + u">", parts[i]);
  return result;
}

std::u16string RandomText(std::mt19937& random, const std::vector<std::u16string>& pieces, int count) {
  std::u16string out;
  for (int i = 0; i < count; ++i) out += pieces[random() % pieces.size()];
  return out;
}

}  // namespace

TEST(StringUtilFillTest, OnePassAgreesWithMarkerByMarker) {
  std::mt19937 random(5);
  const std::vector<std::u16string> textPieces = {u"<0>", u"<1>", u"<2>", u"<3>",  u"<10>", u"<01>", u"<",
                                                  u">",   u"1",   u"0",   u"住民", u"x",    u"<<1>", u"<1>>",
                                                  u"<12", u" ",   u"<0",  u"3>",   u"<<0>x"};
  const std::vector<std::u16string> partPieces = {u"a",   u"町",  u"1",  u"0", u"<", u">",
                                                  u"<2>", u"<1>", u"\t", u"",  u"9"};
  for (int round = 0; round < 20000; ++round) {
    const String value(RandomText(random, textPieces, 1 + static_cast<int>(random() % 12)));
    // Mostly plain parts (the one pass), sometimes parts with brackets.
    const bool plain = round % 3 != 0;
    std::u16string args;
    const int parts = 1 + static_cast<int>(random() % 12);
    for (int p = 0; p < parts; ++p) {
      if (p > 0) args += u'\t';
      const int n = static_cast<int>(random() % 3);
      for (int k = 0; k < n; ++k) {
        const std::u16string& piece = partPieces[random() % partPieces.size()];
        if (plain && (piece.find_first_of(u"<>\t") != std::u16string::npos)) continue;
        args += piece;
      }
    }
    const String a(args);
    ASSERT_EQ(StringUtil::Replace(value, a), MarkerByMarker(value, a)) << value.ToUtf8() << " | " << a.ToUtf8();
  }
}

TEST(StringUtilFillTest, KnownFillings) {
  struct Case {
    const char16_t* value;
    const char16_t* args;
    const char16_t* filled;
  };
  // clang-format off
  const Case cases[] = {
      {u"<0>さんが<1>を買いました", u"島民\t魚", u"島民さんが魚を買いました"},
      {u"<1><0><1>", u"a\tb", u"bab"},
      {u"<0>", u"<1>\tb", u"b"},           // a part holding a later marker
      {u"<<0>1>", u"\tz", u"z"},           // an empty part joining a marker
      {u"<<0>>", u"1\tq", u"q"},           // a digit part joining one
      {u"<<0>x", u"7", u"<7x"},            // a "<" before a marker that joins nothing
      {u"<<1>2>", u"a\t1\tb\t\t\t\t\t\t\t\t\t\tz", u"z"},  // digits after the part close a marker
      {u"<<0>", u"島民", u"<島民"},
      {u"<01><2><10>", u"a\tb\tc", u"<01>c<10>"},  // no marker for 10 with three parts
      {u"no markers", u"a", u"no markers"},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(StringUtil::Replace(String(c.value), String(c.args)), String(c.filled)) << String(c.value).ToUtf8();
}
