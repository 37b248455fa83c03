// The game state object's small operations that game rules lean on: the
// clamps with crossed bounds, digit groups and the text splitting.
#include <gtest/gtest.h>

#include <vector>

#include "game/main/AppUtil.h"

using ardel::Array;
using ardel::String;
using ardel::game::AppUtil;

namespace {

TEST(AppUtilTest, ClampsApplyTheUpperBoundFirstSoCrossedBoundsGiveTheLowerOne) {
  EXPECT_EQ(AppUtil::Clamp(5, 10, 0), 10);
  EXPECT_EQ(AppUtil::Clamp(5, 0, 10), 5);
  EXPECT_EQ(AppUtil::Clamp(-4, 0, 10), 0);
  EXPECT_EQ(AppUtil::Clamp(int64_t{12}, int64_t{0}, int64_t{10}), 10);
  EXPECT_FLOAT_EQ(AppUtil::Clamp(0.5f, 1.0f, 0.0f), 1.0f);
  EXPECT_EQ(AppUtil::ClampMax(-3, 0), -3);
  EXPECT_EQ(AppUtil::ClampMax(3, 0), 0);
  EXPECT_EQ(AppUtil::ClampMin(-3, 0), 0);
}

TEST(AppUtilTest, CommaSeparateGroupsTheDigitsOfTheMagnitude) {
  struct Case {
    int64_t value;
    const char16_t* text;
  } cases[] = {{1234567, u"1,234,567"},
               {-1000, u"-1,000"},
               {0, u"0"},
               {-12, u"-12"},
               {999, u"999"},
               {1000, u"1,000"},
               {INT64_MIN, u"-9,223,372,036,854,775,808"}};
  for (const Case& c : cases) EXPECT_EQ(AppUtil::CommaSeparate(c.value), String(c.text)) << c.value;
}

std::vector<String> Pieces(const Array<String>& a) { return a.IsNull() ? std::vector<String>{} : a.ToVector(); }

TEST(AppUtilTest, SplitTrimsThePiecesAndSkipsOnlyTheEmptyOnes) {
  EXPECT_EQ(Pieces(AppUtil::split(u"a,,b", u',', true)), (std::vector<String>{u"a", u"b"}));
  EXPECT_EQ(Pieces(AppUtil::split(u"a,,b", u',')), (std::vector<String>{u"a", u"", u"b"}));
  // A piece of spaces is not empty before trimming: it stays, as an empty text.
  EXPECT_EQ(Pieces(AppUtil::split(u"a, ,b", u',', true)), (std::vector<String>{u"a", u"", u"b"}));
  EXPECT_EQ(Pieces(AppUtil::split(u" x , y ", u',')), (std::vector<String>{u"x", u"y"}));
  EXPECT_TRUE(Pieces(AppUtil::split(u"  ", u',')).empty());
  EXPECT_TRUE(Pieces(AppUtil::split(u"", u',', true)).empty());
}

}  // namespace
