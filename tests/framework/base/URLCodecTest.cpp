// URLEncoder and URLDecoder: the query-value form the server reads.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/base/URLDecoder.h"
#include "framework/base/URLEncoder.h"

using namespace ardel;
using ardel::java::net::URLDecoder;
using ardel::java::net::URLEncoder;

TEST(URLEncoderTest, Encode) {
  struct Case {
    String in, out;
  };
  // clang-format off
  const Case cases[] = {
      {u"a b*-._~", u"%61+%62*-._%7E"},
      {u"A0", u"%41%30"},
      {u"あ", u"%E3%81%82"},
      {u"%+", u"%25%2B"},
      {u"\U0001F600", u"%EF%BF%BD%EF%BF%BD"},  // each surrogate unit alone has no UTF-8 form
      {u"", u""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(URLEncoder::Encode(c.in), c.out) << c.in;
  EXPECT_EQ(URLEncoder::Encode(u"あ", u"Shift_JIS"), u"%82%A0");
}

TEST(URLDecoderTest, Decode) {
  struct Case {
    String in, out;
  };
  // clang-format off
  const Case cases[] = {
      {u"%61+%62", u"a b"},
      {u"%e3%81%82", u"あ"},
      {u"abc", u"abc"},
      {u"あ+", u"あ "},
      {u"% A", u"\n"},     // blanks around the digits are tolerated
      {u"%A %41", u"\nA"},
      {u"%FF", u"\uFFFD"},  // bytes that are no UTF-8 decode to the replacement
      {u"", u""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(URLDecoder::Decode(c.in), c.out) << c.in;
  EXPECT_EQ(URLDecoder::Decode(URLEncoder::Encode(u"町 の*名前")), u"町 の*名前");
  EXPECT_EQ(URLDecoder::Decode(u"%82%A0+", u"Shift_JIS"), u"あ ");
}

TEST(URLDecoderTest, PercentWithoutTwoHexDigitsFails) {
  for (const char16_t* s : {u"%2", u"%", u"a%", u"%zz", u"%G0", u"%  ", u"%-1", u"%%41"}) {
    EXPECT_THROW(URLDecoder::Decode(s), FormatException) << String(s);
  }
}

TEST(URLDecoderTest, TruncatedBytesOfAnotherEncodingDecodeToASubstitute) {
  String s = URLDecoder::Decode(u"a%82", u"Shift_JIS");
  EXPECT_EQ(s, u"a\x1A");  // the converter's substitute character
}
