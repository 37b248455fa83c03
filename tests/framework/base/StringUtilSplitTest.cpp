// Splitting against a plain cut (each piece built by copying, then escaped
// and trimmed), on random texts of separators, backslashes, spaces and
// Japanese, with every combination of the three switches.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/base/StringUtil.h"

using namespace ardel;
using ardel::stage::util::StringUtil;

namespace {

std::vector<std::u16string> PlainSplit(const std::u16string& t, const std::u16string& s, bool trim, bool skip,
                                       bool escape) {
  std::vector<std::u16string> out;
  // Without this return the loop would add one empty piece, yet an empty text must give none.
  if (t.empty()) return out;
  std::u16string pending;
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = t.find(s, start);
    std::u16string piece;
    if (p == std::u16string::npos) {
      piece = pending + t.substr(start);
    } else {
      // Counts the backslashes right before the separator, going back no further than this
      // stretch's start. They pair up as escaped backslashes, so only an odd run leaves one that
      // escapes the separator.
      std::size_t run = 0;
      while (escape && p - run > start && t[p - 1 - run] == u'\\') ++run;
      if (run % 2 == 1) {
        // Drops the escaping backslash and keeps the separator as text. For a\,b the separator is
        // at 2 with a run of 1: pending becomes "a,", the scan goes on at 3, and the piece ends as
        // "a,b".
        pending += t.substr(start, p - 1 - start) + s;
        start = p + s.size();
        continue;
      }
      piece = pending + t.substr(start, p - start);
      start = p + s.size();
    }
    // Escapes are resolved before trimming, so a tab written as \t at either end is trimmed too;
    // dropping empty pieces comes last and so also takes those that were only blanks.
    if (escape) piece = StringUtil::Escape(String(piece)).str();
    if (trim) {
      while (!piece.empty() && piece.front() <= u' ') piece.erase(0, 1);
      while (!piece.empty() && piece.back() <= u' ') piece.pop_back();
    }
    if (!(skip && piece.empty())) out.push_back(piece);
    pending.clear();
    // Leaving only after the last piece is added gives a text that ends in a separator its final
    // empty piece.
    if (p == std::u16string::npos) break;
  }
  return out;
}

}  // namespace

TEST(StringUtilSplitTest, AgreesWithAPlainCut) {
  std::mt19937 random(58);
  const std::vector<std::u16string> pieces = {u",",  u"\t", u"\\",   u"\\\\", u"\\,", u" ",
                                              u"\n", u"a",  u"島民", u"\\t",  u",,"};
  const std::u16string separators[] = {u",", u"\t", u",,"};
  for (int round = 0; round < 6000; ++round) {
    std::u16string text;
    const int count = static_cast<int>(random() % 14);
    for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
    const std::u16string& sep = separators[round % 3];
    // Three bits of the round number set the switches while round % 3 picks the separator, so
    // every 192 rounds cover all 24 combinations.
    const bool trim = (round & 8) != 0, skip = (round & 16) != 0, escape = (round & 32) != 0;
    const Array<String> got = StringUtil::Split(String(text), String(sep), trim, skip, escape);
    const std::vector<std::u16string> want = PlainSplit(text, sep, trim, skip, escape);
    // Equal sizes must be asserted first, because the loop indexes both results by the length of
    // one.
    ASSERT_EQ(static_cast<std::size_t>(got.Length()), want.size()) << String(text).ToUtf8();
    for (int32_t i = 0; i < got.Length(); ++i)
      ASSERT_EQ(got[i].str(), want[static_cast<std::size_t>(i)]) << String(text).ToUtf8();
  }
}

// Long texts cross the eight-unit steps of the separator scan: separators
// at every position of a step, runs of them, a separator outside ASCII whose
// bytes also occur in other units, and texts shorter than one step.
TEST(StringUtilSplitTest, LongTextsAgreeWithAPlainCut) {
  std::mt19937 random(59);
  const std::vector<std::u16string> pieces = {u",",      u"、",  u" ", u"a", u"島民", u"\u3001\u3001",
                                              u"\u0130", u"x,y", u"\t"};
  // U+3001 and U+0130 hold the same two bytes in opposite order, so a scan matching across a unit
  // boundary would find one inside a run of the other.
  const std::u16string separators[] = {u",", u"、", u"\u0130"};
  for (int round = 0; round < 3000; ++round) {
    std::u16string text;
    // Every fourth round takes at most 3 pieces, for texts shorter than a step; the others take up
    // to 119.
    const int count = static_cast<int>(random() % (round % 4 == 0 ? 4 : 120));
    for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
    const std::u16string& sep = separators[round % 3];
    const bool trim = (round & 8) != 0, skip = (round & 16) != 0;
    const Array<String> got = StringUtil::Split(String(text), String(sep), trim, skip, false);
    const std::vector<std::u16string> want = PlainSplit(text, sep, trim, skip, false);
    ASSERT_EQ(static_cast<std::size_t>(got.Length()), want.size()) << String(text).ToUtf8();
    for (int32_t i = 0; i < got.Length(); ++i)
      ASSERT_EQ(got[i].str(), want[static_cast<std::size_t>(i)]) << String(text).ToUtf8();
  }
}
