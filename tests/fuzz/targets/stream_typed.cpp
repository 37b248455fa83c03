// The serializer's typed stream forms over stored bytes: the first input byte
// chooses the reader (and whether the stream can tell what is left), the rest
// is the stream.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/EnumInfo.h"
#include "framework/base/type/Circle.h"
#include "framework/base/type/Color.h"
#include "framework/base/type/Cylinder.h"
#include "framework/base/type/FixedFloat.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/io/serial/EnumInts.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/serial/StreamUtilTyped.h"
#include "tests/framework/io/stream/StreamTestSupport.h"
#include "tests/fuzz/support/FuzzTarget.h"

using namespace ardel;
using namespace ardel::stage::util;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::InputStream;
using ardel::java::io::OutputStream;

namespace {
enum class Kind { K0 = 0, K1 = 1 };
}  // namespace

// A specialization must stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before it and opened again after. It also has to come before Readers, whose
// enum entries use EnumInfo for Kind.
template <>
struct ardel::EnumInfo<Kind> {
  static constexpr std::array<EnumMember<Kind>, 2> members{{{Kind::K0, u"K0"}, {Kind::K1, u"K1"}}};
};

namespace {

struct Chain : ISerializable {
  std::shared_ptr<Chain> next;
  Array<String> names;
  void Serialize(OutputStream& os) const override {
    StreamUtil::WriteObject(os, next);
    StreamUtil::WriteArray(os, names, 2);
  }
  void Deserialize(InputStream& is) override {
    // Follows the order of Serialize, next before names, and repeats its argument 2; a change to
    // one side needs the same change on the other.
    next = StreamUtil::ReadObject<std::shared_ptr<Chain>>(is);
    names = StreamUtil::ReadArray<Array<String>>(is, 2);
  }
};

// Seeds calls write and One calls read. The values read are dropped, so an entry exercises how the
// read itself ends, not what it returns.
struct Reader {
  std::function<void(OutputStream&)> write;  // a seed's stream
  std::function<void(InputStream&)> read;
};

// An entry's position is part of the input format: entry i answers to first bytes 2i and 2i+1.
// Inserting or reordering entries gives stored inputs another reader, while one appended at the
// end leaves first bytes 0 to 27 of the present fourteen as they are.
const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {[](OutputStream& os) { StreamUtil::WriteString(os, u"島の町"); },
       [](InputStream& s) { StreamUtil::ReadString(s); }},
      {[](OutputStream& os) {
         StreamUtil::Write(os, ByteArray{1, 2, 3}, true);
       },
       [](InputStream& s) { StreamUtil::Read(s, true); }},
      {[](OutputStream& os) {
         StreamUtil::WriteArray(os, Array<int32_t>{1, -1, 7}, 4);
       },
       [](InputStream& s) { StreamUtil::ReadArray<Array<int32_t>>(s, 4); }},
      {[](OutputStream& os) {
         StreamUtil::WriteArray(os, Array<Array<String>>{Array<String>{u"a", String()}, Array<String>()}, 1);
       },
       [](InputStream& s) { StreamUtil::ReadArray<Array<Array<String>>>(s, 1); }},
      {[](OutputStream& os) { StreamUtil::WriteArray(os, Array<int64_t>{int64_t{1} << 50}, 8); },
       [](InputStream& s) { StreamUtil::ReadArray<Array<int64_t>>(s, 8); }},
      {[](OutputStream& os) {
         // The outer Chain has a second one as its next, whose own next is null, and the array
         // ends in a null entry, so present and absent objects both occur in the seed.
         auto c = std::make_shared<Chain>();
         c->next = std::make_shared<Chain>();
         c->names = Array<String>{u"x"};
         StreamUtil::WriteArray(os, Array<std::shared_ptr<Chain>>{c, nullptr}, 2);
       },
       [](InputStream& s) { StreamUtil::ReadArray<Array<std::shared_ptr<Chain>>>(s, 2); }},
      {[](OutputStream& os) { StreamUtil::WriteArray(os, Array<stage::type::Point>{stage::type::Point(1, 2, 3)}, 4); },
       [](InputStream& s) { StreamUtil::ReadArray<Array<stage::type::Point>>(s, 4); }},
      {[](OutputStream& os) {
         // Three strings are written, but the read passes in an array made with 2, so the stored
         // count and the given array differ in this seed.
         StreamUtil::WriteArray(os, Array<String>{u"p", u"q", u"r"}, 4);
       },
       [](InputStream& s) { StreamUtil::ReadArray(s, Array<String>(2), 4); }},
      {[](OutputStream& os) { StreamUtil::WriteValue(os, Array<Array<uint8_t>>{Array<uint8_t>{9}}); },
       [](InputStream& s) { StreamUtil::ReadValue<Array<Array<uint8_t>>>(s); }},
      {[](OutputStream& os) {
         StreamUtil::WriteVersion(os, 3);
         StreamUtil::WriteInt(os, 5);
       },
       [](InputStream& s) {
         auto version = StreamUtil::ReadVersion(s);
         StreamUtil::ReadInt(s);
       }},
      {[](OutputStream& os) { StreamUtil::WriteEnum(os, Kind::K1); },
       [](InputStream& s) { StreamUtil::ReadEnum<Kind>(s); }},
      {[](OutputStream& os) {
         StreamUtil::WriteFixedFloat(os, stage::type::FixedFloat());
         StreamUtil::WriteCylinder(os, stage::type::Cylinder());
         stage::type::Rect().Serialize(os);
         stage::type::Color().Serialize(os);
       },
       [](InputStream& s) {
         StreamUtil::ReadFixedFloat(s);
         StreamUtil::ReadCylinder(s);
         StreamUtil::ReadCircleF(s);
         stage::type::Rect r;
         r.Deserialize(s);
         stage::type::Color c;
         c.Deserialize(s);
       }},
      {[](OutputStream& os) {
         EnumInts<Kind> a;
         a.Serialize(os);
         EnumStrs<Kind> b;
         b.Serialize(os);
       },
       [](InputStream& s) {
         // Both objects share one stream without a separator: b starts where a stopped reading, so
         // the order must match the writer's.
         EnumInts<Kind> a;
         a.Deserialize(s);
         EnumStrs<Kind> b;
         b.Deserialize(s);
       }},
      {[](OutputStream& os) {
         // Written by the dedicated call and read by the general ReadValue, so this pair relies on
         // the two using one layout.
         StreamUtil::WriteDoubleIntArray(os, Array<Array<int32_t>>{Array<int32_t>{1, 2}});
       },
       [](InputStream& s) { StreamUtil::ReadValue<Array<Array<int32_t>>>(s); }},
  };
  return readers;
}

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  const auto& readers = Readers();
  for (std::size_t i = 0; i < readers.size(); ++i) {
    // The same stream is stored twice per reader, once for each kind of input stream.
    for (uint8_t forward : {0, 1}) {
      std::vector<uint8_t> bytes = ardel::testing::Written(readers[i].write);
      // One undoes this with / 2 and % 2: reader 5 with forward 1 gives 11, and 11 / 2 is 5, 11 %
      // 2 is 1. The byte has room for reader indexes up to 127.
      bytes.insert(bytes.begin(), static_cast<uint8_t>(i * 2 + forward));
      seeds.push_back(ByteArray::FromVector(bytes));
    }
  }
  return seeds;
}

void One(const ByteArray& input) {
  // Without a first byte there is no reader to choose, and begin() + 1 below would pass the end.
  if (input.Length() == 0) return;
  const auto& readers = Readers();
  // The remainder keeps any first byte in range: with fourteen readers, 29 gives 14 and wraps to
  // reader 0.
  const Reader& reader = readers[(input[0] / 2) % readers.size()];
  // An input of one byte leaves an empty stream, which is still read.
  std::vector<uint8_t> stream(input.begin() + 1, input.end());
  if (input[0] % 2 == 0) {
    ByteArrayInputStream in(ByteArray::FromVector(stream));
    reader.read(in);
  } else {
    auto forward = ardel::testing::ForwardOnly(stream, 3);
    reader.read(*forward);
  }
}

}  // namespace

ARDEL_FUZZ_TARGET(stream_typed, Seeds, One);
