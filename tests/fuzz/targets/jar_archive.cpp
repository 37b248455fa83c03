// The resource archive reader over archive bytes: the table, every listed
// entry's content, size and presence.
#include <string>
#include <utility>
#include <vector>

#include "framework/io/archive/JarArchive.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/stream/DataOutputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_jar_archive {

using ardel::ByteArray;
using ardel::String;
using ardel::java::io::ByteArrayOutputStream;
using ardel::java::io::DataOutputStream;
using ardel::stage::util::JarArchive;
using ardel::stage::util::JarInflater;

// The stored form of the archive (see JarArchive.h), as the archive tool
// writes it.
ByteArray Archive(const std::vector<std::pair<std::string, std::string>>& entries, uint8_t flag = 0) {
  // The content block is built first, since its length and the entries' offsets are written ahead
  // of it.
  ByteArrayOutputStream data;
  DataOutputStream block(data);
  std::vector<int32_t> offsets;
  for (const auto& [name, content] : entries) {
    // The offset is taken before the length is written, so it points at the entry's length prefix.
    // Contents of 6, 1 and 40 bytes get offsets 0, 10 and 15, each step being 4 plus the content
    // size.
    offsets.push_back(static_cast<int32_t>(data.Size()));
    block.WriteInt(static_cast<int32_t>(content.size()));
    for (char c : content) block.WriteByte(c);
  }
  const ByteArray blockBytes = data.ToByteArray();
  ByteArrayOutputStream out;
  DataOutputStream os(out);
  os.WriteInt(0);
  os.WriteInt(blockBytes.Length());
  os.WriteInt(static_cast<int32_t>(entries.size()));
  for (const auto& entry : entries) {
    // The length counts bytes, not characters: the name starting with EF BB BF is written as 11.
    os.WriteInt(static_cast<int32_t>(entry.first.size()));
    for (char c : entry.first) os.WriteByte(c);
  }
  // The table goes by columns: all names, then all offsets, all sizes and all flags, each in entry
  // order. Changing the order of these loops changes the format.
  for (int32_t offset : offsets) os.WriteInt(offset);
  for (const auto& entry : entries) os.WriteInt(static_cast<int32_t>(entry.second.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) os.WriteByte(flag);
  for (uint8_t b : blockBytes) os.WriteByte(b);
  return out.ToByteArray();
}

ardel::fuzz::Seeds Seeds() {
  // The empty archive is just the three leading integers, 12 bytes. The others cover names
  // differing only in case, a name with a byte order mark, empty content and a nonzero flag.
  return {Archive({}), Archive({{"a.txt", "alpha"}}),
          Archive({{"Data/Table.csv", "1,2,3\n"}, {"data/table.csv", "4"}, {"map/m01.map", std::string(40, '\1')}}),
          Archive({{"\xEF\xBB\xBFname.bin", ""}, {"z.dat", "zz"}}, 1)};
}

void One(const ByteArray& input) {
  const JarArchive archive = JarArchive::Read(input);
  for (const auto& entry : archive.Entries) {
    // The try sits inside the loop, so an entry whose content is refused does not keep the later
    // ones from being read.
    try {
      JarArchive::Content(archive.Data, entry.Offset);
    } catch (const ardel::Exception&) {
    }
  }
  JarInflater jar(input);
  const ardel::Array<String> names = jar.GetFiles();
  if (names.IsNull()) return;
  for (const String& name : names) {
    jar.Exist(name);
    jar.GetSize(name);
    // Only GetData is guarded here; an exception from Exist or GetSize leaves One.
    try {
      jar.GetData(name);
    } catch (const ardel::Exception&) {
    }
  }
}

}  // namespace fuzz_jar_archive

ARDEL_FUZZ_TARGET(jar_archive, fuzz_jar_archive::Seeds, fuzz_jar_archive::One);
