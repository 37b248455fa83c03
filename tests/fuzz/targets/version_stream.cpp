// Versioned data blocks: a block's version, nested blocks inside it, and the
// version stack left as it was once every stream is closed.
#include <memory>

#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/VersionCode.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_version_stream {

using ardel::ByteArray;
using ardel::common::ver::VersionCode;
using ardel::stage::util::StreamUtil;

constexpr int32_t LATEST = 7;

ardel::fuzz::Seeds Seeds() {
  VersionCode version(LATEST);
  ardel::fuzz::Seeds seeds;
  {
    auto out = version.OpenWrite();
    StreamUtil::WriteInt(*out, 42);
    seeds.push_back(out->ToByteArray());
  }
  {
    // A block holding a block of an older version.
    version.Push(3);
    auto inner = version.OpenWrite();
    StreamUtil::WriteString(*inner, u"inner");
    version.Pop();
    auto outer = version.OpenWrite();
    StreamUtil::Write(*outer, inner->ToByteArray(), true);
    seeds.push_back(outer->ToByteArray());
  }
  return seeds;
}

void One(const ByteArray& input) {
  VersionCode version(LATEST);
  {
    std::unique_ptr<ardel::java::io::ByteArrayInputStream> in;
    try {
      in = version.OpenRead(input);
    } catch (const ardel::Exception&) {
      ardel::fuzz::Check(version.Version() == LATEST, "a refused block pushes nothing");
      throw;
    }
    ardel::fuzz::Check(version.Version() <= LATEST, "no block newer than the program is read");
    try {
      // The block's content: a nested block, then a text.
      const ByteArray nested = StreamUtil::Read(*in, true);
      if (!nested.IsNull()) {
        auto inner = version.OpenRead(nested);
        StreamUtil::ReadString(*inner);
      }
      StreamUtil::ReadString(*in);
    } catch (const ardel::Exception&) {
    }
  }
  ardel::fuzz::Check(version.Version() == LATEST, "every closed block pops its version");
}

}  // namespace fuzz_version_stream

ARDEL_FUZZ_TARGET(version_stream, fuzz_version_stream::Seeds, fuzz_version_stream::One);
