// The binary serializer's byte forms: numbers, blocks, strings, arrays,
// objects, typed values, the version header and the post-load callbacks.
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/reflect/TypeDesc.h"
#include "framework/io/serial/StreamUtil.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace stream_util_test {

using namespace ardel;
using namespace ardel::stage::util;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::java::io::EOFException;
using ardel::java::io::InputStream;
using ardel::java::io::OutputStream;
using ardel::stage::type::FixedFloat;
using ardel::stage::type::Point;
using ardel::testing::Bytes;
using ardel::testing::Vec;
using ardel::testing::Written;
using Bytes_t = std::vector<uint8_t>;

namespace {

// Autumn skips to 5, so its number differs from its position in the member list, and a mix-up of
// the two would show.
enum class Season : int8_t { Spring = 0, Summer = 1, Autumn = 5 };

// A record class that writes its number and, optionally, a child record.
struct Node : ISerializable {
  int32_t value = 0;
  std::shared_ptr<Node> child;
  // The child writes itself the same way, so a chain ends at the 0 of an absent child. A lone node
  // with value 2 gives 0 0 0 2 and then 0.
  void Serialize(OutputStream& os) const override {
    StreamUtil::WriteInt(os, value);
    StreamUtil::WriteObject(os, child);
  }
  // The stream holds no field names, so the reads must follow the order of Serialize exactly.
  void Deserialize(InputStream& is) override {
    value = StreamUtil::ReadInt(is);
    child = StreamUtil::ReadObject<std::shared_ptr<Node>>(is);
  }
};

// A type without a binary form.
struct Opaque {
  int x = 0;
  friend bool operator==(const Opaque&, const Opaque&) = default;
};

// The stream lives only for this call. The return type is plain auto, so the result is returned by
// value and no reference into the local stream gets out.
template <class Read>
auto ReadFrom(const Bytes_t& bytes, Read read) {
  ByteArrayInputStream in(Bytes(bytes));
  return read(in);
}

}  // namespace

}  // namespace stream_util_test

// A specialisation of a template in ardel cannot be declared inside stream_util_test, so that
// namespace is closed above and opened again below. It must also come before the first use that
// needs the member names of Season.
template <>
struct ardel::EnumInfo<stream_util_test::Season> {
  using Season = stream_util_test::Season;
  static constexpr std::array<EnumMember<Season>, 3> members{
      {{Season::Spring, u"Spring"}, {Season::Summer, u"Summer"}, {Season::Autumn, u"Autumn"}}};
};

namespace stream_util_test {

TEST(StreamUtilTest, NumbersAgreeWithJavaBigEndianForRandomValues) {
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 random(77);
  for (int i = 0; i < 300; ++i) {
    // One draw feeds all five widths: the casts keep the low 16 or 32 bits, while the shift and
    // the XOR give the float and the double patterns of their own.
    const uint64_t bits = random();
    const Bytes_t out = Written([&](OutputStream& os) {
      StreamUtil::WriteShort(os, static_cast<int16_t>(bits));
      StreamUtil::WriteInt(os, static_cast<int32_t>(bits));
      StreamUtil::WriteLong(os, static_cast<int64_t>(bits));
      StreamUtil::WriteFloat(os, std::bit_cast<float>(static_cast<uint32_t>(bits >> 11)));
      StreamUtil::WriteDouble(os, std::bit_cast<double>(bits ^ 0x5555));
    });
    Bytes_t expected;
    // Builds the expected bytes without StreamUtil, highest byte first. For put(0x0102, 2), k = 1
    // appends 01 and k = 0 appends 02.
    auto put = [&expected](uint64_t v, int width) {
      for (int k = width - 1; k >= 0; --k) expected.push_back(static_cast<uint8_t>((v >> (8 * k)) & 0xFF));
    };
    put(bits & 0xFFFF, 2);
    put(bits & 0xFFFFFFFF, 4);
    put(bits, 8);
    put(static_cast<uint32_t>(bits >> 11), 4);
    put(bits ^ 0x5555, 8);
    ASSERT_EQ(out, expected);

    ByteArrayInputStream in(Bytes(out));
    EXPECT_EQ(StreamUtil::ReadShort(in), static_cast<int16_t>(bits));
    EXPECT_EQ(StreamUtil::ReadInt(in), static_cast<int32_t>(bits));
    EXPECT_EQ(StreamUtil::ReadLong(in), static_cast<int64_t>(bits));
    // Random patterns include NaNs, which do not compare equal even to themselves, so the
    // floating-point values are compared by their bits.
    EXPECT_EQ(std::bit_cast<uint32_t>(StreamUtil::ReadFloat(in)), static_cast<uint32_t>(bits >> 11));
    EXPECT_EQ(std::bit_cast<uint64_t>(StreamUtil::ReadDouble(in)), bits ^ 0x5555);
  }
}

TEST(StreamUtilTest, UnsignedLittleEndianAndLegacyReads) {
  // The reads below use this up from left to right: 2 and 4 bytes big-endian, then 2, 4 and 8
  // bytes little-endian, and the last 4 for the legacy float.
  const Bytes_t bytes = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0x02, 0x01, 0x04, 0x03, 0x02, 0x01,
                         0x08, 7,    6,    5,    4,    3,    2,    1,    0,    0,    0x30, 0x39};
  ByteArrayInputStream in(Bytes(bytes));
  EXPECT_EQ(StreamUtil::ReadUnsignedShort(in), 0xFFFE);
  EXPECT_EQ(StreamUtil::ReadUnsignedInt(in), 0xFFFFFFFEu);
  EXPECT_EQ(StreamUtil::ReadShortLE(in), 0x0102);
  EXPECT_EQ(StreamUtil::ReadIntLE(in), 0x01020304);
  EXPECT_EQ(StreamUtil::ReadLongLE(in), 0x0102030405060708);
  // The legacy form is a big-endian integer in ten-thousandths: 0x3039 is 12345, which gives
  // 1.2345.
  EXPECT_EQ(StreamUtil::ReadFloat_iOS_OLD(in), 1.2345f);
  EXPECT_EQ(ReadFrom({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
                     [](InputStream& s) { return StreamUtil::ReadUnsignedLong(s); }),
            0xFFFFFFFFFFFFFFFEull);
}

TEST(StreamUtilTest, BooleanIsTrueOnlyForOne) {
  EXPECT_TRUE(ReadFrom({1}, [](InputStream& s) { return StreamUtil::ReadBoolean(s); }));
  EXPECT_FALSE(ReadFrom({2}, [](InputStream& s) { return StreamUtil::ReadBoolean(s); }));
  // WriteByte takes signed and unsigned bytes and stores the same eight bits, so -1 becomes 0xFF
  // and 200 stays 200.
  EXPECT_EQ(Written([](OutputStream& os) {
              StreamUtil::WriteBoolean(os, true);
              StreamUtil::WriteBoolean(os, false);
              StreamUtil::WriteByte(os, int8_t{-1});
              StreamUtil::WriteByte(os, uint8_t{200});
            }),
            (Bytes_t{1, 0, 0xFF, 200}));
}

TEST(StreamUtilTest, ExactReadReportsWhatArrived) {
  try {
    ReadFrom({1, 2, 3}, [](InputStream& s) { return StreamUtil::Read(s, 4); });
    FAIL() << "no failure";
  } catch (const EOFException& e) {
    // The message gives the bytes asked for and the bytes that were there, so a short stream can
    // be told from an empty one.
    EXPECT_EQ(e.Message(), String(u"request[4] read[3]"));
  }
  // A stream that cannot tell its length reads what there is, then fails.
  auto forward = ardel::testing::ForwardOnly({1, 2, 3}, 1);
  try {
    StreamUtil::ReadLong(*forward);
    FAIL() << "no failure";
  } catch (const EOFException& e) {
    EXPECT_EQ(e.Message(), String(u"request[8] read[3]"));
  }
}

TEST(StreamUtilTest, ByteBlocks) {
  // A count of -1 is the stored length of a null block, so it gives null, and 0 gives an empty
  // block. Neither touches the stream, which is empty here and would otherwise fail. Anything
  // below -1 is refused.
  EXPECT_TRUE(ReadFrom({}, [](InputStream& s) { return StreamUtil::Read(s, -1); }).IsNull());
  EXPECT_EQ(ReadFrom({}, [](InputStream& s) { return StreamUtil::Read(s, 0); }).Length(), 0);
  EXPECT_THROW(ReadFrom({}, [](InputStream& s) { return StreamUtil::Read(s, -2); }), OverflowException);
  // With true, a four-byte length comes first: it says 2, so 7 and 8 are read and 9 is left. With
  // false, there is no length and the block runs to the end of the stream.
  EXPECT_EQ(Vec(ReadFrom({0, 0, 0, 2, 7, 8, 9}, [](InputStream& s) { return StreamUtil::Read(s, true); })),
            (Bytes_t{7, 8}));
  EXPECT_EQ(Vec(ReadFrom({5, 6, 7}, [](InputStream& s) { return StreamUtil::Read(s, false); })), (Bytes_t{5, 6, 7}));
  std::vector<uint8_t> big(5000, 0xAB);
  EXPECT_EQ(Vec(ReadFrom(big, [](InputStream& s) { return StreamUtil::Read(s); })), big);
  EXPECT_EQ(Vec(StreamUtil::Read(*ardel::testing::ForwardOnly(big, 700))), big);

  ByteArray buf(4);
  // Three bytes go into a buffer of four. The fourth keeps its old value, and the caller gets back
  // the very array it passed in.
  ByteArray same = ReadFrom({1, 2, 3}, [&buf](InputStream& s) { return StreamUtil::Read(s, buf, 3); });
  EXPECT_TRUE(same.SameAs(buf));
  EXPECT_EQ(Vec(buf), (Bytes_t{1, 2, 3, 0}));

  // With the length, null is written as -1 and an empty block as 0, so the two stay apart. The
  // last call writes no length, just the 8.
  EXPECT_EQ(Written([](OutputStream& os) {
              StreamUtil::Write(os, ByteArray(), true);
              StreamUtil::Write(os, ByteArray(0), true);
              StreamUtil::Write(os, Bytes({9}), true);
              StreamUtil::Write(os, Bytes({8}));
            }),
            (Bytes_t{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 1, 9, 8}));
  // Without a length there is nothing that could stand for null, so a null block is refused.
  EXPECT_THROW(Written([](OutputStream& os) { StreamUtil::Write(os, ByteArray()); }), NullReferenceException);
}

TEST(StreamUtilTest, Strings) {
  // The leading int32 counts UTF-8 bytes, not characters. For 家𠮷 it is 7: three bytes for the
  // first character and four for the second, which is a surrogate pair in UTF-16. A null text has
  // the length -1 and no bytes after it.
  struct Case {
    String text;
    Bytes_t bytes;
  };
  // clang-format off
  const Case cases[] = {
      {String(u""), {0, 0, 0, 0}},
      {String(), {0xFF, 0xFF, 0xFF, 0xFF}},
      {String(u"é"), {0, 0, 0, 2, 0xC3, 0xA9}},
      {String(u"家𠮷"), {0, 0, 0, 7, 0xE5, 0xAE, 0xB6, 0xF0, 0xA0, 0xAE, 0xB7}},
      // A text holding U+FFFD is written as UTF-8 and read back as it was.
      {String(u"\uFFFD"), {0, 0, 0, 3, 0xEF, 0xBF, 0xBD}},
      {String(u"友\uFFFD"), {0, 0, 0, 6, 0xE5, 0x8F, 0x8B, 0xEF, 0xBF, 0xBD}},
  };
  // clang-format on
  // A memory stream decodes a text where it holds the bytes; a stream that
  // only delivers them reads them out first. Both read the same text and
  // end after it (the next number is read whole).
  const auto readBoth = [](Bytes_t bytes) {
    for (const uint8_t b : {0, 0, 0, 7}) bytes.push_back(b);
    ByteArrayInputStream memory(Bytes(bytes));
    const std::unique_ptr<InputStream> forward = ardel::testing::ForwardOnly(bytes, 1);
    const String inPlace = StreamUtil::ReadString(memory);
    EXPECT_EQ(StreamUtil::ReadString(*forward), inPlace);
    EXPECT_EQ(StreamUtil::ReadInt(memory), 7);
    EXPECT_EQ(StreamUtil::ReadInt(*forward), 7);
    return inPlace;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.ToUtf8());
    EXPECT_EQ(Written([&](OutputStream& os) { StreamUtil::WriteString(os, c.text); }), c.bytes);
    EXPECT_EQ(readBoth(c.bytes), c.text);
  }
  // Stored Shift_JIS text is detected and decoded: 82 A0 is あ.
  EXPECT_EQ(readBoth({0, 0, 0, 2, 0x82, 0xA0}), String(u"あ"));
  // Bytes that are not UTF-8 nor Shift_JIS read as GetString reads them.
  EXPECT_EQ(readBoth({0, 0, 0, 2, 0x61, 0xE3}), String(u"a\uFFFD"));
  // A text longer than the bytes left fails the same way on both.
  EXPECT_THROW(ReadFrom({0, 0, 0, 3, 0x61, 0x62}, [](InputStream& s) { return StreamUtil::ReadString(s); }),
               EOFException);
  // The length promises three bytes and two are there. This stream cannot tell that beforehand, so
  // the shortage shows while reading, yet the exception is the same.
  const std::unique_ptr<InputStream> shortForward = ardel::testing::ForwardOnly({0, 0, 0, 3, 0x61, 0x62}, 1);
  EXPECT_THROW(StreamUtil::ReadString(*shortForward), EOFException);
}

TEST(StreamUtilTest, EnumsByName) {
  // The name is stored as a string, so the number 5 does not appear. Renaming a member in EnumInfo
  // would make data written before unreadable, while renumbering it would not matter.
  EXPECT_EQ(Written([](OutputStream& os) { StreamUtil::WriteEnum(os, Season::Autumn); }),
            (Bytes_t{0, 0, 0, 6, 'A', 'u', 't', 'u', 'm', 'n'}));
  EXPECT_EQ(ReadFrom({0, 0, 0, 6, 'S', 'u', 'm', 'm', 'e', 'r'},
                     [](InputStream& s) { return StreamUtil::ReadEnum<Season>(s); }),
            Season::Summer);
  // An unknown name is an error, with no fallback to a default member. A null name, stored as
  // length -1, has its own exception.
  EXPECT_THROW(ReadFrom({0, 0, 0, 1, 'X'}, [](InputStream& s) { return StreamUtil::ReadEnum<Season>(s); }),
               ArgumentException);
  EXPECT_THROW(ReadFrom({0xFF, 0xFF, 0xFF, 0xFF}, [](InputStream& s) { return StreamUtil::ReadEnum<Season>(s); }),
               ArgumentNullException);
}

TEST(StreamUtilTest, ArrayLengthWidths) {
  // 126 is the longest array a one-byte length takes, because the limit of 127 is itself refused.
  // The block is 1 length byte plus 126 * 4 = 504 element bytes.
  Array<int32_t> ints126(126);
  Bytes_t w1 = Written([&](OutputStream& os) { StreamUtil::WriteArray(os, ints126, 1); });
  EXPECT_EQ(w1.size(), 1u + 504u);
  EXPECT_EQ(w1[0], 0x7E);

  // Declared outside the try block because the check on its size below covers both refused arrays:
  // the range is tested before anything is written, so a refusal leaves no half-written length
  // behind.
  ByteArrayOutputStream os;
  try {
    StreamUtil::WriteArray(os, Array<int32_t>(127), 1);
    FAIL() << "no failure";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.Message(), String(u"StreamUtil.WriteArray : out of range 127 >= 127"));
  }
  // The two-byte length has the same exclusive limit: 32767 is the largest int16 and is already
  // too long.
  EXPECT_THROW(StreamUtil::WriteArray(os, Array<uint8_t>(32767), 2), ArgumentException);
  EXPECT_EQ(os.Size(), 0);

  // A null array is the length -1 in the chosen width, with no elements after it: one 0xFF for
  // width 1, four for width 4.
  EXPECT_EQ(Written([](OutputStream& o) { StreamUtil::WriteArray(o, Array<int32_t>(), 1); }), (Bytes_t{0xFF}));
  EXPECT_EQ(Written([](OutputStream& o) { StreamUtil::WriteArray(o, Array<int32_t>(), 4); }),
            (Bytes_t{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Written([](OutputStream& o) {
              StreamUtil::WriteArray(o, Array<int32_t>{1, 2}, 2);
            }),
            (Bytes_t{0, 2, 0, 0, 0, 1, 0, 0, 0, 2}));
  EXPECT_EQ(Written([](OutputStream& o) { StreamUtil::WriteArray(o, Array<int8_t>{-1}, 8); }),
            (Bytes_t{0, 0, 0, 0, 0, 0, 0, 1, 0xFF}));

  EXPECT_TRUE(ReadFrom({0xFF}, [](InputStream& s) { return StreamUtil::ReadArray<Array<int32_t>>(s, 1); }).IsNull());
  EXPECT_TRUE(ReadFrom({0xFF, 0xFF, 0xFF, 0xFF}, [](InputStream& s) {
                return StreamUtil::ReadArray<Array<int32_t>>(s, 4);
              }).IsNull());
  // The one-byte length is signed, so 0x80 is -128. Only -1 stands for null; a smaller value is an
  // error, not an unsigned 128.
  EXPECT_THROW(ReadFrom({0x80, 0, 0, 0, 0}, [](InputStream& s) { return StreamUtil::ReadArray<Array<uint8_t>>(s, 1); }),
               OverflowException);
  Array<int32_t> two = ReadFrom({0, 2, 0, 0, 0, 1, 0, 0, 0, 2},
                                [](InputStream& s) { return StreamUtil::ReadArray<Array<int32_t>>(s, 2); });
  EXPECT_EQ(two.ToVector(), (std::vector<int32_t>{1, 2}));
}

TEST(StreamUtilTest, ArraysOfEveryElementKindRoundTrip) {
  // A filled, a null and an empty inner array stand side by side, because the three must still
  // differ after the round trip.
  Array<Array<int16_t>> nested{Array<int16_t>{1, -2}, Array<int16_t>(), Array<int16_t>(0)};
  Array<String> texts{String(u"a"), String(), String(u"日本")};
  Array<FixedFloat> fixed{FixedFloat(1), FixedFloat::FromFloat(-2.5f)};
  Array<Season> seasons{Season::Autumn, Season::Spring};
  Array<std::shared_ptr<Node>> nodes{std::make_shared<Node>(), nullptr};
  nodes[0]->value = 42;
  Array<Point> points{Point(1, 2, 3)};
  Array<bool> flags{true, false};
  Array<double> doubles{0.5, -1e300};
  Array<uint64_t> big{std::numeric_limits<uint64_t>::max()};

  ByteArrayOutputStream os;
  // Nothing in the stream tells the element type or the width of the length, so the reading loop
  // must repeat these widths and calls in the same order. The 3 checks that writer and reader also
  // agree on a width outside 1, 2, 4 and 8.
  for (int32_t width : {1, 2, 4, 8, 3}) {
    StreamUtil::WriteArray(os, nested, width);
    StreamUtil::WriteArray(os, texts, width);
    StreamUtil::WriteArray(os, fixed, width);
    StreamUtil::WriteArray(os, seasons, width);
    StreamUtil::WriteArray(os, nodes, width);
    StreamUtil::WriteArray(os, points, width);
    StreamUtil::WriteArray(os, flags, width);
    StreamUtil::WriteArray(os, doubles, width);
    StreamUtil::WriteArray(os, big, width);
  }
  ByteArrayInputStream in(os.ToByteArray());
  for (int32_t width : {1, 2, 4, 8, 3}) {
    SCOPED_TRACE(width);
    auto n = StreamUtil::ReadArray<Array<Array<int16_t>>>(in, width);
    ASSERT_EQ(n.Length(), 3);
    EXPECT_EQ(n[0].ToVector(), (std::vector<int16_t>{1, -2}));
    EXPECT_TRUE(n[1].IsNull());
    EXPECT_EQ(n[2].Length(), 0);
    EXPECT_TRUE(ElementsEqual(StreamUtil::ReadArray<Array<String>>(in, width), texts));
    EXPECT_TRUE(ElementsEqual(StreamUtil::ReadArray<Array<FixedFloat>>(in, width), fixed));
    EXPECT_TRUE(ElementsEqual(StreamUtil::ReadArray<Array<Season>>(in, width), seasons));
    auto readNodes = StreamUtil::ReadArray<Array<std::shared_ptr<Node>>>(in, width);
    ASSERT_EQ(readNodes.Length(), 2);
    EXPECT_EQ(readNodes[0]->value, 42);
    EXPECT_EQ(readNodes[1], nullptr);
    EXPECT_TRUE(ElementsEqual(StreamUtil::ReadArray<Array<Point>>(in, width), points));
    EXPECT_TRUE(ElementsEqual(StreamUtil::ReadArray<Array<bool>>(in, width), flags));
    EXPECT_TRUE(ElementsEqual(StreamUtil::ReadArray<Array<double>>(in, width), doubles));
    EXPECT_TRUE(ElementsEqual(StreamUtil::ReadArray<Array<uint64_t>>(in, width), big));
  }
  // Nothing left over means that the reads took as many bytes as the writes produced, including
  // those of the last array.
  EXPECT_EQ(in.Available(), 0);
}

TEST(StreamUtilTest, ReadingIntoAGivenArray) {
  Bytes_t five = Written([](OutputStream& os) { StreamUtil::WriteArray(os, Array<int32_t>{1, 2, 3, 4, 5}, 4); });
  // A marker after the array, to show where the stream stands once the array has been read.
  five.push_back(0x7F);
  Array<int32_t> dst{9, 9, 9};
  ByteArrayInputStream in(Bytes(five));
  // The stored array is longer than the target. The first three elements are kept; 4 and 5 are
  // read and dropped, or the next read would start in the middle of the array.
  EXPECT_TRUE(StreamUtil::ReadArray(in, dst, 4).SameAs(dst));
  EXPECT_EQ(dst.ToVector(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(StreamUtil::ReadUnsignedByte(in), 0x7F);  // all five were consumed

  Array<int32_t> three{7, 7, 7};
  // Here the target is longer: two elements are stored, so the third keeps its 7. The returned
  // array does not tell how many were read.
  ReadFrom({0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2}, [&](InputStream& s) { return StreamUtil::ReadArray(s, three, 4); });
  EXPECT_EQ(three.ToVector(), (std::vector<int32_t>{1, 2, 7}));

  // Stored absent: absent, the given array untouched.
  EXPECT_TRUE(
      ReadFrom({0xFF, 0xFF, 0xFF, 0xFF}, [&](InputStream& s) { return StreamUtil::ReadArray(s, three, 4); }).IsNull());
  // Still the 1 from the read before, so an absent array has not cleared the target.
  EXPECT_EQ(three[0], 1);
  // The stream holds one byte, too few for the four-byte length. That the null target is reported
  // and not the end of the stream shows that the target is checked first.
  EXPECT_THROW(ReadFrom({0}, [](InputStream& s) { return StreamUtil::ReadArray(s, Array<int32_t>(), 4); }),
               ArgumentNullException);
}

TEST(StreamUtilTest, NothingAvailableReadsNothing) {
  ByteArrayInputStream empty(ByteArray(0));
  Array<int32_t> given{4};
  // An empty stream counts as nothing stored rather than as an error: the given array or object
  // comes back as it was, and where none is given the result is null.
  EXPECT_TRUE(StreamUtil::ReadArray(empty, given, 4).SameAs(given));
  EXPECT_TRUE(StreamUtil::ReadArray<Array<int32_t>>(empty, 4).IsNull());
  Node node;
  node.value = 5;
  EXPECT_EQ(StreamUtil::ReadObject(empty, &node), &node);
  EXPECT_EQ(node.value, 5);

  // A stream that cannot tell what is left answers 0 from Available().
  const Bytes_t stored = {0, 0, 0, 1, 0, 0, 0, 9};
  // These eight bytes are a complete array of one element, yet they are not read, because the
  // decision rests on Available() alone.
  auto forward = ardel::testing::ForwardOnly(stored);
  EXPECT_TRUE(StreamUtil::ReadArray(*forward, given, 4).SameAs(given));
  EXPECT_EQ(StreamUtil::ReadObject(*forward, &node), &node);
  StreamUtil::VersionObject v = StreamUtil::ReadVersion(*forward);
  EXPECT_EQ(forward->Version(), 0);
  // The first four bytes, the length 1, are still there after three calls that each found nothing
  // available.
  EXPECT_EQ(StreamUtil::ReadInt(*forward), 1);  // nothing was consumed
}

TEST(StreamUtilTest, SerialisableObjects) {
  auto root = std::make_shared<Node>();
  root->value = 1;
  root->child = std::make_shared<Node>();
  root->child->value = 2;
  const Bytes_t bytes = Written([&](OutputStream& os) {
    StreamUtil::WriteObject(os, root);
    // The cast gives the null a type, from which the overload for objects can be chosen.
    StreamUtil::WriteObject(os, static_cast<const Node*>(nullptr));
  });
  // Byte by byte: 1 and the value 1 for the root, 1 and the value 2 for its child, 0 for the
  // missing grandchild. The last 0 is the separate null object.
  EXPECT_EQ(bytes, (Bytes_t{1, 0, 0, 0, 1, 1, 0, 0, 0, 2, 0, 0}));
  ByteArrayInputStream in(Bytes(bytes));
  auto back = StreamUtil::ReadObject<std::shared_ptr<Node>>(in);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->child->value, 2);
  EXPECT_EQ(back->child->child, nullptr);
  EXPECT_EQ(StreamUtil::ReadObject<std::shared_ptr<Node>>(in), nullptr);

  Node into;
  // A stored null is reported through the returned pointer. With a present object the given node
  // is filled and its own address comes back, so callers must look at the result and not just at
  // the node.
  EXPECT_EQ(ReadFrom({0}, [&](InputStream& s) { return StreamUtil::ReadObject(s, &into); }), nullptr);
  EXPECT_EQ(ReadFrom({1, 0, 0, 0, 8, 0}, [&](InputStream& s) { return StreamUtil::ReadObject(s, &into); }), &into);
  EXPECT_EQ(into.value, 8);

  // A value type is always present.
  EXPECT_EQ(Written([](OutputStream& os) { StreamUtil::WriteObject(os, Point(1, 2, 3)); }),
            (Bytes_t{1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}));
  // A value type cannot be null, so a presence byte of 0 reads as a default Point and no
  // coordinates follow.
  EXPECT_EQ(ReadFrom({0}, [](InputStream& s) { return StreamUtil::ReadObject<Point>(s); }), Point());
}

TEST(StreamUtilTest, TypedValues) {
  ByteArrayOutputStream os;
  EXPECT_TRUE(StreamUtil::WriteValue(os, Array<int32_t>{3}));
  EXPECT_TRUE(StreamUtil::WriteValue(os, Array<int32_t>()));
  EXPECT_TRUE(StreamUtil::WriteValue(os, FixedFloat(2)));
  EXPECT_TRUE(StreamUtil::WriteValue(os, Season::Autumn));
  EXPECT_TRUE(StreamUtil::WriteValue(os, uint16_t{65535}));
  EXPECT_TRUE(StreamUtil::WriteValue(os, std::shared_ptr<Node>()));
  EXPECT_TRUE(StreamUtil::WriteValue(os, String(u"x")));
  // The result tells whether the type has a binary form. For an unsupported type it is false and
  // no byte is written: the expected bytes below end with the text "x".
  EXPECT_FALSE(StreamUtil::WriteValue(os, Opaque{}));
  EXPECT_EQ(Vec(os.ToByteArray()),
            (Bytes_t{1,    0,    0,    0,    1,    0, 0, 0,   3,  // array with its presence byte
                     0,    0xFF, 0xFF, 0xFF, 0xFF,                // a missing array: 0 and the length -1
                     0,    0,    0,    0,    0,    0, 0, 200,     // FixedFloat: 8 bytes, no presence byte
                     0,    0,    0,    5,                         // enum: int32
                     0xFF, 0xFF,                                  // ushort
                     0,                                           // a missing object
                     0,    0,    0,    1,    'x'}));
  // The values carry no type tags, so they must be read with the types and in the order they were
  // written.
  ByteArrayInputStream in(os.ToByteArray());
  EXPECT_EQ(StreamUtil::ReadValue<Array<int32_t>>(in).ToVector(), (std::vector<int32_t>{3}));
  EXPECT_TRUE(StreamUtil::ReadValue<Array<int32_t>>(in).IsNull());
  EXPECT_EQ(StreamUtil::ReadValue<FixedFloat>(in), FixedFloat(2));  // the next value starts in step
  EXPECT_EQ(StreamUtil::ReadValue<Season>(in), Season::Autumn);
  EXPECT_EQ(StreamUtil::ReadValue<uint16_t>(in), 65535);
  EXPECT_EQ(StreamUtil::ReadValue<std::shared_ptr<Node>>(in), nullptr);
  EXPECT_EQ(StreamUtil::ReadValue<String>(in), String(u"x"));
  try {
    // The stream is used up by now, yet the failure is about the type and not about the end of the
    // stream, so no read comes before the type check.
    StreamUtil::ReadValue<Opaque>(in);
    FAIL() << "no failure";
  } catch (const ArgumentException& e) {
    // rfind from position 0 can match only at the start, so this compares the beginning and leaves
    // the type name open. That name changes once another test registers one for Opaque.
    EXPECT_EQ(e.Message().ToUtf8().rfind("StreamUtil.ReadArray : unsupported by ", 0), 0u);
  }
}

TEST(StreamUtilTest, UnsupportedElementsFailAfterTheLength) {
  ByteArrayOutputStream os;
  try {
    StreamUtil::WriteArray(os, Array<Opaque>(2), 4);
    FAIL() << "no failure";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.Message(), String(u"StreamUtil.WriteArray : unsupported by ") + TypeFullName<Opaque>());
  }
  // The element type is refused after the length has gone out, so the four bytes of the 2 stay in
  // the stream. A caller that catches this cannot simply go on writing to it.
  EXPECT_EQ(Vec(os.ToByteArray()), (Bytes_t{0, 0, 0, 2}));

  // From here on messages use the registered name; the check above ran before and had to ask
  // TypeFullName for it. The test does not take the registration back.
  RegisterTypeName(typeid(Opaque), u"game.Opaque");
  try {
    ReadFrom({0, 0, 0, 1, 0}, [](InputStream& s) { return StreamUtil::ReadArray<Array<Opaque>>(s, 4); });
    FAIL() << "no failure";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.Message(), String(u"StreamUtil.ReadArray : unsupported by game.Opaque"));
  }
}

TEST(StreamUtilTest, TypesKnownAtRunTime) {
  // Registering ties the name to the type, so that Find can give a descriptor for a type known
  // only by its name. An unknown name gives a null pointer, not an exception.
  TypeDesc::Register<Node>(u"test.Node");
  const TypeDesc* node = TypeDesc::Find(u"test.Node");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->FullName(), String(u"test.Node"));
  EXPECT_EQ(TypeDesc::Find(u"test.Missing"), nullptr);

  auto n = std::make_shared<Node>();
  n->value = 6;
  ByteArrayOutputStream os;
  EXPECT_TRUE(StreamUtil::WriteObject(os, java::util::Object(n), *node));
  EXPECT_TRUE(StreamUtil::WriteObject(os, java::util::Object(Array<int64_t>{-1}), TypeOf<Array<int64_t>>()));
  // An empty Object is accepted for a value type too, and is read back further down as a default
  // Point.
  EXPECT_TRUE(StreamUtil::WriteObject(os, java::util::Object(), TypeOf<Point>()));
  // The unsupported type is answered with false when writing, but with an exception when reading,
  // as the last read from this stream shows.
  EXPECT_FALSE(StreamUtil::WriteObject(os, java::util::Object(Opaque{}), TypeOf<Opaque>()));
  ByteArrayInputStream in(os.ToByteArray());
  java::util::Object read = StreamUtil::ReadObject(in, *node);
  EXPECT_EQ(read.Cast<std::shared_ptr<Node>>()->value, 6);
  EXPECT_EQ(StreamUtil::ReadObject(in, TypeOf<Array<int64_t>>()).Cast<Array<int64_t>>()[0], -1);
  EXPECT_EQ(StreamUtil::ReadObject(in, TypeOf<Point>()).Cast<Point>(), Point());
  EXPECT_THROW(StreamUtil::ReadObject(in, TypeOf<Opaque>()), ArgumentException);

  const Bytes_t pair = Written([](OutputStream& o) { StreamUtil::WriteArray(o, Array<String>{u"p"}, 2); });
  ByteArrayInputStream arrays(Bytes(pair));
  // The descriptor passed is that of the whole array, not of its elements. A type that is no
  // array, such as int32_t in the next check, is refused.
  EXPECT_EQ(StreamUtil::ReadArray(arrays, TypeOf<Array<String>>(), 2).Cast<Array<String>>()[0], String(u"p"));
  EXPECT_THROW(StreamUtil::ReadArray(arrays, TypeOf<int32_t>(), 2), ArgumentException);
}

TEST(StreamUtilTest, DoubleIntArray) {
  // The leading byte works the other way round from the presence byte of WriteObject: 1 means null
  // and ends the data, 0 means that an array follows.
  EXPECT_EQ(Written([](OutputStream& os) { StreamUtil::WriteDoubleIntArray(os, Array<Array<int32_t>>()); }),
            (Bytes_t{1}));
  // After the 0 comes the outer length 2, then the first row as length 1 and value 7, then the
  // empty row as a bare length 0.
  EXPECT_EQ(Written([](OutputStream& os) {
              StreamUtil::WriteDoubleIntArray(os, Array<Array<int32_t>>{Array<int32_t>{7}, Array<int32_t>(0)});
            }),
            (Bytes_t{0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0}));
}

TEST(StreamUtilTest, VersionHeader) {
  EXPECT_EQ(Written([](OutputStream& os) { StreamUtil::WriteVersion(os, 5); }), (Bytes_t{'V', 'E', 'R', 0, 0, 0, 5}));
  // A header is the three letters and an int32 in the range up to 1000, seven bytes in all; 0x03E8
  // is 1000 and passes, 0x03E9 does not. Anything else leaves the stream at position 0 with
  // version 0, so data without a header can be read from its first byte.
  struct Case {
    const char* name;
    Bytes_t bytes;
    int32_t version;
    int32_t position;  // where the stream stands after the header
  };
  // clang-format off
  const Case cases[] = {
      {"version 5", {'V', 'E', 'R', 0, 0, 0, 5, 0xAA}, 5, 7},
      {"1000 is the largest", {'V', 'E', 'R', 0, 0, 3, 0xE8}, 1000, 7},
      {"1001 is no header", {'V', 'E', 'R', 0, 0, 3, 0xE9, 0}, 0, 0},
      {"negative", {'V', 'E', 'R', 0xFF, 0xFF, 0xFF, 0xFF}, 0, 0},
      {"no mark", {'V', 'E', 'X', 0, 0, 0, 5}, 0, 0},
      {"six bytes", {'V', 'E', 'R', 0, 0, 0}, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteArrayInputStream in(Bytes(c.bytes));
    {
      // The returned object keeps the version set on the stream while it lives. It must be held in
      // a variable; as a temporary it would end at once and take the version with it.
      StreamUtil::VersionObject v = StreamUtil::ReadVersion(in);
      EXPECT_EQ(in.Version(), c.version);
      EXPECT_EQ(in.Position(), c.position);
      {
        // No second header follows in these cases. When the inner object ends, it must bring back
        // the outer version, not 0.
        StreamUtil::VersionObject inner = StreamUtil::ReadVersion(in);  // headers nest
      }
      EXPECT_EQ(in.Version(), c.version);
      v.Dispose();
      EXPECT_EQ(in.Version(), 0);
      v.Dispose();  // a second time does nothing
    }
    // The destructor of v has run after the two Dispose calls, and the version is still 0.
    EXPECT_EQ(in.Version(), 0);
  }
}

TEST(StreamUtilTest, PostLoadCallbacks) {
  std::vector<int> ran;
  // The inner callback is added while the list is being run. It goes to the end, so 3 comes after
  // 2 although it was added by the first callback.
  StreamUtil::AddFinalDeserialize([&] {
    ran.push_back(1);
    StreamUtil::AddFinalDeserialize([&] { ran.push_back(3); });  // added while running: runs too
  });
  StreamUtil::AddFinalDeserialize([&] { ran.push_back(2); });
  // Push sets the two waiting callbacks aside and starts an empty list for a nested load. Pop runs
  // that list, giving 10, and brings the outer one back without running it.
  StreamUtil::PushFinalDeserialize();
  StreamUtil::AddFinalDeserialize([&] { ran.push_back(10); });
  StreamUtil::PopFinalDeserialize();  // runs the nested load's list only
  EXPECT_EQ(ran, (std::vector<int>{10}));
  StreamUtil::ExecuteFinalDeserialize();
  EXPECT_EQ(ran, (std::vector<int>{10, 1, 2, 3}));
  // Running the list also empties it, so a second call adds nothing.
  StreamUtil::ExecuteFinalDeserialize();
  EXPECT_EQ(ran.size(), 4u);
  StreamUtil::AddFinalDeserialize([&] { ran.push_back(99); });
  // Clear drops the callback without running it, so 99 does not turn up in the checks that follow.
  StreamUtil::ClearFinalDeserialize();
  StreamUtil::PopFinalDeserialize();  // nothing saved: nothing happens
  StreamUtil::ExecuteFinalDeserialize();
  EXPECT_EQ(ran.size(), 4u);
}

TEST(StreamUtilTest, ObjectIdsThroughTheCommonControl) {
  // The framework's control knows no objects: every present object is -1.
  EXPECT_EQ(Written([](OutputStream& os) {
              // A null object is written as -1 as well, so with this control the stored id does
              // not tell a null from an object without an id.
              StreamUtil::WriteId(os, std::shared_ptr<Node>());
              StreamUtil::WriteId(os, std::make_shared<Node>());
            }),
            (Bytes_t{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // The control cannot find an object for id 4, and the answer is null rather than an exception.
  EXPECT_EQ(ReadFrom({0, 0, 0, 4}, [](InputStream& s) { return StreamUtil::ReadId<std::shared_ptr<Node>>(s); }),
            nullptr);
}

}  // namespace stream_util_test
