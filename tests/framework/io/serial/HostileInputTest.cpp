// Damaged and hostile stored bytes: stored counts beyond the data, deep
// nesting, and truncated or random bytes fed to every reader. Each must end
// with one of the framework's exceptions (or a result), never a crash, a
// huge allocation or a stack overflow.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/StringUtil.h"
#include "framework/base/type/Circle.h"
#include "framework/base/type/Color.h"
#include "framework/base/type/Cylinder.h"
#include "framework/base/type/FixedFloat.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/io/serial/EnumInts.h"
#include "framework/io/serial/Property.h"
#include "framework/io/serial/SecureProperty.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/BitArrayStream.h"
#include "framework/io/stream/DataInputStream.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace hostile_input_test {

using namespace ardel;
using namespace ardel::stage::util;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::DataInputStream;
using ardel::java::io::EOFException;
using ardel::java::io::InputStream;
using ardel::java::io::OutputStream;
using ardel::testing::Bytes;
using ardel::testing::Written;
using Bytes_t = std::vector<uint8_t>;

namespace {

enum class Kind { K0 = 0, K1 = 1 };

}  // namespace

}  // namespace hostile_input_test

// An explicit specialization must stand in a namespace that encloses ardel, so the test's
// namespaces are closed before it and opened again after. It must also come before the first use
// that would instantiate EnumInfo for Kind.
template <>
struct ardel::EnumInfo<hostile_input_test::Kind> {
  using Kind = hostile_input_test::Kind;
  static constexpr std::array<EnumMember<Kind>, 2> members{{{Kind::K0, u"K0"}, {Kind::K1, u"K1"}}};
};

namespace hostile_input_test {

namespace {

// Reading one link calls ReadObject for the next, so the depth of recursion is set by the stored
// bytes: each presence flag that is true adds a level. This makes it the object counterpart of the
// nested containers.
struct Chain : ISerializable {
  std::shared_ptr<Chain> next;
  void Serialize(OutputStream& os) const override { StreamUtil::WriteObject(os, next); }
  void Deserialize(InputStream& is) override { next = StreamUtil::ReadObject<std::shared_ptr<Chain>>(is); }
};

// The form of a container nested `depth` levels deep.
ByteArray NestedForm(int depth) {
  Property p;
  // The innermost container carries the depth as a mark, so a test can tell that it reached the
  // real bottom.
  p.ints = Array<int32_t>{depth};
  // Builds from the inside out. For depth 2 the leaf holding {2} is wrapped once, then the wrapper
  // is wrapped again, which leaves two levels of pros above the leaf.
  for (int i = 0; i < depth; ++i) {
    auto inner = std::make_shared<Property>(p);
    // Cleared after the copy into inner, otherwise the outer levels would also carry the mark in
    // ints.
    p = Property();
    p.pros = Array<std::shared_ptr<Property>>{inner};
  }
  return p.ToByteArray();
}

// Every reader of stored bytes, over one input stream.
const std::vector<std::pair<const char*, std::function<void(InputStream&)>>>& Readers() {
  // clang-format off
  static const std::vector<std::pair<const char*, std::function<void(InputStream&)>>> readers = {
      {"Property", [](InputStream& s) { Property().Load(s); }},
      {"Property template",
       [](InputStream& s) {
         // Loads over a container that already holds arrays, a different starting state from the
         // empty one above.
         Property p;
         p.ints = Array<int32_t>(3);
         p.strs = Array<String>(2);
         p.pros = Array<std::shared_ptr<Property>>{std::make_shared<Property>()};
         p.Load(s);
       }},
      {"Property older", [](InputStream& s) { Property().Load_iOS_OLD(s); }},
      {"SecureProperty", [](InputStream& s) { SecureProperty().Load(s); }},
      {"string", [](InputStream& s) { StreamUtil::ReadString(s); }},
      {"block", [](InputStream& s) { StreamUtil::Read(s, true); }},
      {"int array", [](InputStream& s) { StreamUtil::ReadArray<Array<int32_t>>(s, 4); }},
      {"nested arrays 1", [](InputStream& s) { StreamUtil::ReadArray<Array<Array<String>>>(s, 1); }},
      {"long arrays 8", [](InputStream& s) { StreamUtil::ReadArray<Array<int64_t>>(s, 8); }},
      {"object arrays", [](InputStream& s) { StreamUtil::ReadArray<Array<std::shared_ptr<Chain>>>(s, 2); }},
      {"point arrays", [](InputStream& s) { StreamUtil::ReadArray<Array<stage::type::Point>>(s, 4); }},
      {"into array", [](InputStream& s) { StreamUtil::ReadArray(s, Array<String>(2), 4); }},
      {"typed array", [](InputStream& s) { StreamUtil::ReadValue<Array<Array<uint8_t>>>(s); }},
      {"object", [](InputStream& s) { StreamUtil::ReadObject<std::shared_ptr<Chain>>(s); }},
      {"version", [](InputStream& s) { StreamUtil::ReadVersion(s); }},
      {"enum", [](InputStream& s) { StreamUtil::ReadEnum<Kind>(s); }},
      {"values",
       [](InputStream& s) {
         // The reads follow one another on the same stream, so the first that throws ends the
         // entry. Short inputs reach only the first types; longer ones are needed to get to the
         // color.
         StreamUtil::ReadFixedFloat(s);
         StreamUtil::ReadCylinder(s);
         stage::type::Rect r;
         r.Deserialize(s);
         stage::type::Color c;
         c.Deserialize(s);
       }},
      {"enum ints",
       [](InputStream& s) {
         // Both enum containers share the stream, so the second starts where the first stopped.
         EnumInts<Kind> a;
         a.Deserialize(s);
         EnumStrs<Kind> b;
         b.Deserialize(s);
       }},
      {"data stream",
       [](InputStream& s) {
         DataInputStream d(s);
         d.ReadUTF();
         d.ReadDouble();
         d.ReadFully(ByteArray(40));
       }},
      {"lines", [](InputStream& s) { StringUtil::LoadStringArray(s); }},
  };
  // clang-format on
  return readers;
}

// Runs every reader over `bytes`, from a byte-array stream and from a stream
// that cannot tell what is left; only the framework's exceptions may leave.
void FeedEveryReader(const Bytes_t& bytes) {
  // Each reader gets new streams, so bytes consumed by a failed read cannot affect the next one.
  // The trace puts the reader's name into a failure message.
  for (const auto& [name, read] : Readers()) {
    SCOPED_TRACE(name);
    // No exception is required here, since damaged bytes may still form a valid value. Anything
    // other than ardel::Exception, such as std::bad_alloc, passes through and fails the test.
    try {
      ByteArrayInputStream in(Bytes(bytes));
      read(in);
    } catch (const ardel::Exception&) {
    }
    try {
      auto forward = ardel::testing::ForwardOnly(bytes, 3);
      read(*forward);
    } catch (const ardel::Exception&) {
    }
  }
}

// Mixes a nested container, numbers of two widths, multi-byte text, and filled, empty and absent
// blocks, so that cuts and damage fall on many kinds of content.
Bytes_t SampleForm() {
  auto nested = std::make_shared<Property>();
  nested->strs = Array<String>{u"入れ子"};
  nested->bins = Array<ByteArray>{ByteArray(0), Bytes({1, 2})};
  Property p(Array<std::shared_ptr<Property>>{nested}, Array<int32_t>{1, 2, 3}, Array<int64_t>{-1},
             Array<String>{u"abc", u"日本語"}, Array<ByteArray>{Bytes({9}), ByteArray(0)});
  p.bins[1] = ByteArray();  // an absent block, stored as -1
  return p.ToByteArray().ToVector();
}

}  // namespace

TEST(HostileInputTest, StoredCountsBeyondTheDataFailBeforeAllocating) {
  // The count reads as 2147483647, but only three bytes follow it. Allocating on the word of the
  // count would ask for gigabytes.
  const Bytes_t hugeLength = {0x7F, 0xFF, 0xFF, 0xFF, 1, 2, 3};
  // The same idea for a count stored in eight bytes, far beyond what an int32_t can hold, with one
  // byte behind it.
  const Bytes_t hugeLong = {0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1};
  struct Case {
    const char* name;
    Bytes_t bytes;
    std::function<void(InputStream&)> read;
    bool array;  // arrays read nothing from a stream that cannot tell what is left
  };
  // clang-format off
  const Case cases[] = {
      {"string", hugeLength, [](InputStream& s) { StreamUtil::ReadString(s); }, false},
      {"block", hugeLength, [](InputStream& s) { StreamUtil::Read(s, true); }, false},
      {"int array", hugeLength, [](InputStream& s) { StreamUtil::ReadArray<Array<int32_t>>(s, 4); }, true},
      {"string array", hugeLength, [](InputStream& s) { StreamUtil::ReadArray<Array<String>>(s, 4); }, true},
      {"width 8", hugeLong, [](InputStream& s) { StreamUtil::ReadArray<Array<uint8_t>>(s, 8); }, true},
      {"enum ints", hugeLength, [](InputStream& s) { EnumInts<Kind>().Deserialize(s); }, false},
      {"absent section",
       {0, 0, 0, 1, 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
       [](InputStream& s) { Property().Load(s); },
       false},
      {"nested block",
       {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xF0, 0, 0},
       [](InputStream& s) { Property().Load(s); },
       false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteArrayInputStream in(Bytes(c.bytes));
    // This stream knows what is left, so the count can be compared with the remainder before any
    // memory is taken.
    EXPECT_THROW(c.read(in), EOFException);
    // Without a known remainder the reader takes the bytes in bounded steps.
    auto forward = ardel::testing::ForwardOnly(c.bytes);
    if (c.array) {
      // A stream without a known remainder makes the array readers return without reading, so here
      // the huge count causes no error.
      EXPECT_NO_THROW(c.read(*forward));
    } else {
      EXPECT_THROW(c.read(*forward), EOFException);
    }
  }
}

TEST(HostileInputTest, ArraysFromAStreamThatCannotCountGrowWithTheData) {
  // Bytes are available, but how many is not known.
  class Claiming : public InputStream {
   public:
    explicit Claiming(std::vector<uint8_t> bytes) : inner_(ardel::testing::ForwardOnly(std::move(bytes), 5)) {}
    // A positive answer makes the array readers go ahead, although it says nothing about the
    // total. With the plain forward-only stream of the test above they read nothing.
    int32_t Available() override { return 1; }
    int32_t ReadBlock(uint8_t* b, int32_t len) override { return inner_->ReadBlock(b, len); }

   private:
    std::unique_ptr<InputStream> inner_;
  };
  // Claims 2147483647 elements and holds two, 1 and 2. The reader can take both and must then fail
  // on the third.
  Claiming huge({0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0, 0, 2});
  // Confirms the setup: -1 means the remainder is unknown, so the check against the count cannot
  // be what stops the read.
  EXPECT_EQ(huge.KnownRemaining(), -1);
  EXPECT_THROW(StreamUtil::ReadArray<Array<int32_t>>(huge, 4), EOFException);
  // The other side of the rule: an honest array of 5000 elements must arrive whole, however many
  // steps it takes.
  Bytes_t many = Written([](OutputStream& os) { StreamUtil::WriteArray(os, Array<int16_t>(5000), 4); });
  Claiming fine(many);
  EXPECT_EQ(StreamUtil::ReadArray<Array<int16_t>>(fine, 4).Length(), 5000);
}

TEST(HostileInputTest, OverlongLengthNamesWhatArrived) {
  ByteArrayInputStream in(Bytes({0, 0, 0, 0x10, 'a', 'b'}));
  // Written out in place of EXPECT_THROW because the message is checked too. The length is 0x10,
  // so 16 bytes are requested and the two letters are all that arrives.
  try {
    StreamUtil::ReadString(in);
    FAIL() << "no failure";
  } catch (const EOFException& e) {
    EXPECT_EQ(e.Message(), String(u"request[16] read[2]"));
  }
}

TEST(HostileInputTest, NestingIsLimited) {
  Property shallow;
  // Exactly MAX_NESTING levels must still load; one more, further down, must fail.
  shallow.Load(NestedForm(StreamUtil::MAX_NESTING));
  const Property* level = &shallow;
  // Each step goes down one container, so after MAX_NESTING steps level is the leaf, whose mark
  // equals the depth.
  for (int i = 0; i < StreamUtil::MAX_NESTING; ++i) level = level->pros[0].get();
  EXPECT_EQ(level->ints[0], StreamUtil::MAX_NESTING);

  Property deep;
  EXPECT_THROW(deep.Load(NestedForm(StreamUtil::MAX_NESTING + 1)), EOFException);
  // The failed load leaves no half-read children behind in the target.
  EXPECT_TRUE(deep.pros.IsNull());

  // A chain of objects each holding the next.
  auto chain = [](int depth) {
    // Writes the flags directly: depth 3 gives true, true, true, false. No Chain objects are
    // built, so even a depth of 100000 costs no recursion on the writing side.
    return Written([depth](OutputStream& os) {
      for (int i = 0; i < depth; ++i) StreamUtil::WriteBoolean(os, true);
      StreamUtil::WriteBoolean(os, false);
    });
  };
  ByteArrayInputStream ok(Bytes(chain(StreamUtil::MAX_NESTING)));
  EXPECT_NE(StreamUtil::ReadObject<std::shared_ptr<Chain>>(ok), nullptr);
  // Without the limit this input would mean 100000 nested calls, enough to threaten the stack.
  ByteArrayInputStream tooDeep(Bytes(chain(100000)));
  EXPECT_THROW(StreamUtil::ReadObject<std::shared_ptr<Chain>>(tooDeep), EOFException);
}

TEST(HostileInputTest, TruncatedFormsFailCleanly) {
  const Bytes_t form = SampleForm();
  // Takes every proper prefix, the empty one included. The full length is left out because it must
  // load, as checked after the loop.
  for (std::size_t n = 0; n < form.size(); ++n) {
    SCOPED_TRACE(n);
    Bytes_t cut(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(n));
    Property p;
    EXPECT_THROW(p.Load(Bytes(cut)), ardel::Exception);
    FeedEveryReader(cut);
  }
  Property whole;
  whole.Load(Bytes(form));
  // Comparing the bytes also shows that an absent block and an empty one stay distinct through a
  // load and a save.
  EXPECT_EQ(whole.ToByteArray().ToVector(), form);
}

TEST(HostileInputTest, DamagedAndRandomBytes) {
  // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::mt19937 random(1234);
  const Bytes_t form = SampleForm();
  for (int round = 0; round < 400; ++round) {
    Bytes_t damaged = form;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < flips; ++f) {
      std::size_t at = random() % damaged.size();
      // About a third of the changes write 0xFF, which in the top byte of a count makes it
      // negative. Two changes may hit the same place, or write the value already there.
      damaged[at] = random() % 3 == 0 ? 0xFF : static_cast<uint8_t>(random());
    }
    FeedEveryReader(damaged);
  }
  for (int round = 0; round < 200; ++round) {
    Bytes_t noise(random() % 64);
    // The extra zeros make small counts more likely, so more of the noise gets past the first
    // length. The size runs from 0 to 63, so empty input occurs too.
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random());
    FeedEveryReader(noise);
  }
}

TEST(HostileInputTest, BitReaderStopsAtTheEnd) {
  stage::io::BitArrayInputStream in(Bytes({0xA5}), 5);
  // Running out is reported by return values here, not by an exception: -1 for the read, and 0
  // skipped of the 1000 asked for.
  EXPECT_EQ(in.Read(), -1);
  EXPECT_EQ(in.Skip(1000), 0);
}

}  // namespace hostile_input_test
