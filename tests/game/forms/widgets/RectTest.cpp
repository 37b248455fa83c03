// The runtime's rectangle: its two hit tests, negative extents, anchors and
// its 16-byte stored form.
#include "game/forms/widgets/Rect.h"

#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/templates/SaveOrLoad.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;

namespace {

// Checks rectangles and positions by value: point tests at the edges, conversion of corners, and
// bytes written to and read from in-memory streams. The stream tests write a known value, compare
// the raw bytes, then read them into a fresh object. Streams cut short show that fields are stored
// one by one as they are read.
TEST(RectTest, HitAndContainsDifferAtTheEdges) {
  struct Case {
    Rect r;
    int32_t x, y;
    bool hit, contains;
  };
  // clang-format off
  const Case cases[] = {
      {Rect(10, 20, 5, 4), 10, 21, false, true},  {Rect(10, 20, 5, 4), 11, 21, true, true},
      {Rect(10, 20, 5, 4), 14, 23, true, true},   {Rect(10, 20, 5, 4), 15, 21, false, false},
      {Rect(10, 20, 5, 4), 10, 20, false, true},  {Rect(10, 20, 5, 4), 15, 23, false, false},
      {Rect(10, 20, -5, 4), 5, 20, false, true},  {Rect(10, 20, -5, 4), 9, 20, false, true},
      {Rect(10, 20, -5, 4), 10, 20, false, false}, {Rect(10, 20, 0, 4), 10, 21, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // For x = 10 and width 5, IsHit leaves out both 10 and 15, while Contains takes 10 and leaves
    // out 15. With width -5 Contains covers 5 to 9, and with width 0 nothing.
    EXPECT_EQ(c.r.IsHit(c.x, c.y), c.hit) << c.x << "," << c.y << " w" << c.r.width;
    EXPECT_EQ(c.r.Contains(c.x, c.y), c.contains) << c.x << "," << c.y << " w" << c.r.width;
  }
  const Rect left(10, 20, -5, 4);
  EXPECT_EQ(left.GetX(), 5);
  EXPECT_EQ(left.GetWidth(), 5);
}

TEST(RectTest, FloatCornersTruncateAndAnchorsRoundTrip) {
  // Truncation goes towards zero, so -3.7 becomes -3 and not -4.
  const Rect r(12.9f, -3.7f, 8, 8);
  EXPECT_EQ(r.x, 12);
  EXPECT_EQ(r.y, -3);
  // The corner moves by the size less one, 0 + 3 - 1 = 2, which is the last pixel inside.
  const Rect d = Rect(0, 0, 3, 3).ToDownRightAnchor();
  EXPECT_EQ(d.x, 2);
  EXPECT_EQ(d.y, 2);
  const Rect u = d.ToUpLeftAnchor();
  EXPECT_EQ(u.x, 0);
  EXPECT_EQ(u.y, 0);
}

TEST(RectTest, StoredFormIsFourBigEndianInts) {
  Rect r(1, -1, 256, 0);
  java::io::ByteArrayOutputStream out;
  r.Serialize(out);
  const ByteArray bytes = out.ToByteArray();
  // -1 is stored in two's complement as four FF bytes, and 256 as 0, 0, 1, 0.
  const uint8_t expected[] = {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0, 0, 0, 0, 0};
  ASSERT_EQ(bytes.Length(), 16);
  for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(bytes[i], expected[i]) << i;
  Rect back;
  java::io::ByteArrayInputStream in(bytes);
  back.Deserialize(in);
  EXPECT_EQ(back.x, 1);
  EXPECT_EQ(back.y, -1);
  EXPECT_EQ(back.width, 256);
  EXPECT_EQ(back.height, 0);
}

TEST(RectTest, AShortStreamFailsWithTheFieldsReadSoFar) {
  // The first four bytes complete x; the two left over are too few for y, and x keeps its 9 after
  // the throw.
  java::io::ByteArrayInputStream in(ByteArray{0, 0, 0, 9, 0, 0});
  Rect r;
  EXPECT_THROW(r.Deserialize(in), EOFException);
  EXPECT_EQ(r.x, 9);
}

TEST(RectTest, PosTravelsAsTwoBigEndianInts) {
  Pos p(1, -2);
  java::io::ByteArrayOutputStream out;
  p.SaveOrLoad(out);
  const std::vector<uint8_t> want{0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE};
  EXPECT_EQ(out.ToByteArray().ToVector(), want);

  Pos back(7, 7);
  java::io::ByteArrayInputStream in(ByteArray::FromVector(want));
  // The same method name reads here because it is given an input stream; starting from (7, 7)
  // shows that both fields are overwritten.
  back.SaveOrLoad(in);
  EXPECT_EQ(back, Pos(1, -2));

  // Six bytes: x is read, then y runs out.
  Pos cut(5, 5);
  java::io::ByteArrayInputStream shortIn(ByteArray{0, 0, 0, 9, 0, 0});
  EXPECT_THROW(cut.SaveOrLoad(shortIn), EOFException);
  EXPECT_EQ(cut.x, 9);
}

}  // namespace
