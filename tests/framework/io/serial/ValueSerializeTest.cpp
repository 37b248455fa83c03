// The binary forms of the value types (their own Serialize and the
// serializer's geometry forms), the enum-indexed arrays and the line loader.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/StringUtil.h"
#include "framework/base/m3d/Vector3D.h"
#include "framework/base/type/Circle.h"
#include "framework/base/type/Color.h"
#include "framework/base/type/Cylinder.h"
#include "framework/base/type/FixedFloat.h"
#include "framework/base/type/Location.h"
#include "framework/base/type/Padding.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/base/type/Size.h"
#include "framework/io/serial/EnumInts.h"
#include "framework/io/serial/StreamUtil.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace value_serialize_test {

using namespace ardel;
using namespace ardel::stage::type;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::java::io::EOFException;
using ardel::java::io::InputStream;
using ardel::java::io::OutputStream;
using ardel::stage::m3d4::util3d::Vector3D;
using ardel::stage::util::EnumInts;
using ardel::stage::util::EnumStrs;
using ardel::stage::util::StreamUtil;
using ardel::stage::util::StringUtil;
using ardel::testing::Bytes;
using ardel::testing::Vec;
using ardel::testing::Written;
using Bytes_t = std::vector<uint8_t>;

namespace {

// The values run from 0 without gaps, so an enumerator and a plain index reach the same element:
// the tests below write through ints[2] and mean Slot::C.
enum class Slot { A = 0, B = 1, C = 2 };

// Serialises `value`, reads the bytes into `into`, and answers the bytes.
template <class T>
Bytes_t RoundTrip(const T& value, T& into) {
  // The bytes are kept apart from the reading, so a caller can check the exact layout as well as
  // the value that comes back.
  Bytes_t bytes = Written([&](OutputStream& os) { value.Serialize(os); });
  ByteArrayInputStream in(Bytes(bytes));
  into.Deserialize(in);
  // Nothing may be left over. A Deserialize that skipped the last field would otherwise pass here
  // and shift everything that follows it in a longer stream.
  EXPECT_EQ(in.Available(), 0);
  return bytes;
}

}  // namespace

}  // namespace value_serialize_test

// A specialization has to stand in a namespace that encloses its template, which is why
// value_serialize_test closes above and opens again below. It must also come before the first use
// of EnumInts<Slot> or EnumStrs<Slot>.
template <>
struct ardel::EnumInfo<value_serialize_test::Slot> {
  using Slot = value_serialize_test::Slot;
  static constexpr std::array<EnumMember<Slot>, 3> members{{{Slot::A, u"A"}, {Slot::B, u"B"}, {Slot::C, u"C"}}};
};

namespace value_serialize_test {

// A round trip alone would still pass if writing and reading swapped two fields in the same way.
// The cases that list literal bytes therefore pin the order of the fields and the high byte first
// form.
TEST(ValueSerializeTest, EveryValueTypeRoundTrips) {
  {
    Point p;
    // Three coordinates of four bytes each make 12; the empty flag has no byte of its own.
    EXPECT_EQ(RoundTrip(Point(1, -2, 3), p).size(), 12u);
    EXPECT_TRUE(p.Equals(Point(1, -2, 3)));
    PointF f;
    RoundTrip(PointF(1.5f, -0.0f, 1e30f), f);
    EXPECT_TRUE(f.Equals(PointF(1.5f, -0.0f, 1e30f)));
  }
  {
    Location l;
    RoundTrip(Location(7, 8, 9), l);
    EXPECT_TRUE(l.Equals(Location(7, 8, 9)));
  }
  {
    Circle c;
    EXPECT_EQ(RoundTrip(Circle(1, 2, 3, 4), c), (Bytes_t{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));
    EXPECT_TRUE(c.Equals(Circle(1, 2, 3, 4)));
    CircleF cf;
    RoundTrip(CircleF(0.5f, 1, 2, 3), cf);
    EXPECT_TRUE(cf.Equals(CircleF(0.5f, 1, 2, 3)));
  }
  {
    Cylinder c;
    // The radius comes before the height.
    EXPECT_EQ(RoundTrip(Cylinder(1, 2, 3, 4, 5), c),
              (Bytes_t{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5}));
    EXPECT_TRUE(c.Equals(Cylinder(1, 2, 3, 4, 5)));
    CylinderF cf;
    RoundTrip(CylinderF(1, 2, 3, 4, 5.25f), cf);
    EXPECT_TRUE(cf.Equals(CylinderF(1, 2, 3, 4, 5.25f)));
  }
  {
    Rect r;
    EXPECT_EQ(RoundTrip(Rect(1, 2, 3, 4), r), (Bytes_t{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));
    RectF rf;
    RoundTrip(RectF(1, 2, 3.5f, 4), rf);
    EXPECT_TRUE(rf.Equals(RectF(1, 2, 3.5f, 4)));
  }
  {
    Size s;
    RoundTrip(Size(640, 480), s);
    EXPECT_TRUE(s.Equals(Size(640, 480)));
    SizeF sf;
    RoundTrip(SizeF(0.25f, 2), sf);
    EXPECT_TRUE(sf.Equals(SizeF(0.25f, 2)));
  }
  {
    Padding p;
    RoundTrip(Padding(1, 2, 3, 4), p);
    EXPECT_TRUE(p.Equals(Padding(1, 2, 3, 4)));
    PaddingF pf;
    RoundTrip(PaddingF(1, 2, 3, 4.5f), pf);
    EXPECT_TRUE(pf.Equals(PaddingF(1, 2, 3, 4.5f)));
  }
  {
    Vector3D v;
    // Floats go out as their IEEE 754 bits, high byte first: 1.0f is 3F800000, 2.0f is 40000000
    // and -1.0f is BF800000.
    EXPECT_EQ(RoundTrip(Vector3D(1, 2, -1), v), (Bytes_t{0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0xBF, 0x80, 0, 0}));
    EXPECT_EQ(v.y_, 2.0f);
  }
  {
    FixedFloat f;
    // The value is held as a whole number of hundredths and written in eight bytes: 1.25 becomes
    // 125, which is 0x7D in the last byte.
    EXPECT_EQ(RoundTrip(FixedFloat::FromFloat(1.25f), f), (Bytes_t{0, 0, 0, 0, 0, 0, 0, 0x7D}));
    EXPECT_EQ(f.Value(), 125);
  }
  {
    Color c;
    EXPECT_EQ(RoundTrip(Color(0x11223344), c), (Bytes_t{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(c, Color(0x11223344));
  }
}

// Serialize throws for a value whose empty flag is set, whatever its numbers are: the Size and
// Padding cases carry ones and refuse all the same. A count of 0 shows that the check comes before
// the first field, so the stream is left untouched.
TEST(ValueSerializeTest, EmptyValuesRefuseToBeWritten) {
  struct Case {
    const char* name;
    std::function<void(OutputStream&)> write;
    int64_t written;  // bytes out before the refusal
  };
  // clang-format off
  const Case cases[] = {
      {"Point", [](OutputStream& os) { Point::Null.Serialize(os); }, 0},
      {"PointF", [](OutputStream& os) { PointF::Null.Serialize(os); }, 0},
      {"Location", [](OutputStream& os) { Location::Null.Serialize(os); }, 0},
      {"Circle", [](OutputStream& os) { Circle::Null.Serialize(os); }, 0},
      {"CircleF", [](OutputStream& os) { CircleF::Null.Serialize(os); }, 0},
      {"Cylinder", [](OutputStream& os) { Cylinder::Null.Serialize(os); }, 0},
      {"Rect", [](OutputStream& os) { Rect::Null.Serialize(os); }, 0},
      {"RectF", [](OutputStream& os) { RectF::Null.Serialize(os); }, 0},
      {"Size", [](OutputStream& os) { Size(1, 1, true).Serialize(os); }, 0},
      {"SizeF", [](OutputStream& os) { SizeF(1, 1, true).Serialize(os); }, 0},
      {"Padding", [](OutputStream& os) { Padding(1, 1, 1, 1, true).Serialize(os); }, 0},
      // As an object the presence byte goes out before the value refuses.
      {"as an object", [](OutputStream& os) { StreamUtil::WriteObject(os, Rect::Null); }, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new stream for each case, so that Size() counts only what this case wrote before it threw.
    ByteArrayOutputStream os;
    EXPECT_THROW(c.write(os), NullReferenceException);
    EXPECT_EQ(os.Size(), c.written);
  }
}

TEST(ValueSerializeTest, ReadingKeepsTheEmptyFlag) {
  // A copy of the empty constant, so the flag is set before the read. Deserialize fills in the
  // coordinates and leaves the flag alone; whoever needs a non-empty result has to start from a
  // non-empty value.
  Point p = Point::Null;
  ByteArrayInputStream in(Bytes({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}));
  p.Deserialize(in);
  EXPECT_TRUE(p.IsEmpty());
  EXPECT_EQ(p.X, 1);
  EXPECT_EQ(p.H, 3);
}

TEST(ValueSerializeTest, SerializerGeometryFormsIgnoreTheFlag) {
  // Unlike the values' own Serialize, these forms accept a flagged value and write just its
  // numbers. The flag is lost on the way: the Rect goes in as empty and comes back as non-empty.
  const Bytes_t bytes = Written([](OutputStream& os) {
    StreamUtil::WriteRect(os, Rect(5, 6, 7, 8, true));
    StreamUtil::WriteCylinderF(os, CylinderF(1, 2, 3, 4, 5));
    StreamUtil::WriteLocation(os, Location(1, 2, 3, true));
    StreamUtil::WriteSizeF(os, SizeF(1, 2));
    StreamUtil::WriteVector3D(os, Vector3D(0, 1, 0));
  });
  // Four bytes a field: 4 fields for the rectangle, 5 for the cylinder, 3 for the location, 2 for
  // the size and 3 for the vector, 68 bytes in all.
  EXPECT_EQ(bytes.size(), 16u + 20u + 12u + 8u + 12u);
  ByteArrayInputStream in(Bytes(bytes));
  // The forms carry no tag or length, so the reads must follow the order of the writes exactly.
  Rect r = StreamUtil::ReadRect(in);
  EXPECT_FALSE(r.IsEmpty());
  EXPECT_TRUE(r.Equals(Rect(5, 6, 7, 8)));
  EXPECT_TRUE(StreamUtil::ReadCylinderF(in).Equals(CylinderF(1, 2, 3, 4, 5)));
  EXPECT_TRUE(StreamUtil::ReadLocation(in).Equals(Location(1, 2, 3)));
  EXPECT_TRUE(StreamUtil::ReadSizeF(in).Equals(SizeF(1, 2)));
  EXPECT_EQ(StreamUtil::ReadVector3D(in).y_, 1.0f);

  // The old form holds whole numbers in ten-thousandths instead of floats: 0x2710 is 10000 and
  // reads as 1.0, 0xFFFFD8F0 is -10000 and reads as -1.0.
  ByteArrayInputStream old(Bytes({0, 0, 0x27, 0x10, 0xFF, 0xFF, 0xD8, 0xF0, 0, 0, 0, 0}));
  Vector3D v = StreamUtil::ReadVector3D_iOS_OLD(old);
  EXPECT_EQ(v.x_, 1.0f);
  EXPECT_EQ(v.y_, -1.0f);
}

TEST(EnumIntsTest, CountsLargerOrSmallerThanTheLength) {
  EnumInts<Slot> ints;
  ints[Slot::A] = 1;
  ints[2] = 3;
  // The count comes first, then a value for each slot; slot B was never set and goes out as 0.
  EXPECT_EQ(Written([&](OutputStream& os) { ints.Serialize(os); }),
            (Bytes_t{0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3}));
  // The data holds four values for three slots. The surplus 6 is read and dropped, which leaves
  // the stream at the 0x55 behind it.
  ByteArrayInputStream longer(Bytes({0, 0, 0, 4, 0, 0, 0, 9, 0, 0, 0, 8, 0, 0, 0, 7, 0, 0, 0, 6, 0x55}));
  ints.Deserialize(longer);
  EXPECT_EQ(ints[2], 7);
  EXPECT_EQ(StreamUtil::ReadUnsignedByte(longer), 0x55);  // all four were read
  // With a count of 1 only slot A is replaced, by 5. The others are not cleared: slot B still has
  // the 8 of the read before.
  ByteArrayInputStream shorter(Bytes({0, 0, 0, 1, 0, 0, 0, 5}));
  ints.Deserialize(shorter);
  EXPECT_EQ(ints[0], 5);
  EXPECT_EQ(ints[1], 8);

  EnumStrs<Slot> strs;
  strs[Slot::B] = u"b";
  EnumStrs<Slot> back;
  ByteArrayInputStream in(Bytes(Written([&](OutputStream& os) { strs.Serialize(os); })));
  back.Deserialize(in);
  // A text that was never set comes back as null, not as an empty string.
  EXPECT_TRUE(back[Slot::A].IsNull());
  EXPECT_EQ(back[Slot::B], String(u"b"));
  back.ToArray()[2] = u"live";  // the live array
  EXPECT_EQ(back[Slot::C], String(u"live"));
}

TEST(EnumIntsTest, ValuesReadBeforeTheDataEndsStayStored) {
  EnumInts<Slot> ints;
  ints[2] = 42;
  // A count of 3 with only two values and half of the third.
  ByteArrayInputStream in(Bytes({0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0}));
  // Each value is stored as soon as it is complete, so 5 and 6 are in place when the third runs
  // out after two bytes, and slot C keeps its 42. After the exception the object is a mix of new
  // and old values.
  EXPECT_THROW(ints.Deserialize(in), EOFException);
  EXPECT_EQ(ints[0], 5);
  EXPECT_EQ(ints[1], 6);
  EXPECT_EQ(ints[2], 42);

  EnumStrs<Slot> strs;
  strs[Slot::C] = u"kept";
  EnumStrs<Slot> two;
  two[Slot::A] = u"a";
  two[Slot::B] = u"b";
  Bytes_t bytes = Written([&](OutputStream& os) { two.Serialize(os); });
  bytes.resize(bytes.size() - 1);  // the third (absent) text loses its last byte
  ByteArrayInputStream cut(Bytes(bytes));
  EXPECT_THROW(strs.Deserialize(cut), EOFException);
  EXPECT_EQ(strs[Slot::A], String(u"a"));
  EXPECT_EQ(strs[Slot::B], String(u"b"));
  EXPECT_EQ(strs[Slot::C], String(u"kept"));
}

TEST(StringUtilStreamTest, LoadStringArrayKeepsCarriageReturns) {
  // The three bytes in front are the UTF-8 byte order mark, which does not reach the first line.
  // The text is split at the line feed alone, so the carriage return stays with "a", and the line
  // feed at the end opens a last, empty line.
  ByteArrayInputStream in(Bytes({0xEF, 0xBB, 0xBF, 'a', '\r', '\n', '\n', 'b', '\n'}));
  auto lines = StringUtil::LoadStringArray(in);
  ASSERT_EQ(lines.Length(), 4);
  EXPECT_EQ(lines[0], String(u"a\r"));
  EXPECT_EQ(lines[1], String(u""));
  EXPECT_EQ(lines[2], String(u"b"));
  EXPECT_EQ(lines[3], String(u""));
  ByteArrayInputStream again(Bytes({'x', '\n', '\n', 'y'}));
  // With true as the second argument empty lines are left out: "x", "" and "y" give two.
  EXPECT_EQ(StringUtil::LoadStringArray(again, true).Length(), 2);
}

}  // namespace value_serialize_test
