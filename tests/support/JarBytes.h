// Archive bytes in the framework's stored form (entries uncompressed) from
// entry names and contents, for tests that hand archives to the readers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/base/Array.h"

namespace ardel::testing {

// Builds the data block first, noting where each entry starts, then writes the header fields and
// appends the block behind them. Both passes walk the same sorted map, so names, offsets, sizes
// and the closing zero bytes agree by index.
inline ByteArray JarOf(const std::map<std::string, std::string>& files) {
  std::vector<uint8_t> out, data;
  auto s32 = [](std::vector<uint8_t>& v, int32_t x) {
    // Highest byte first: 258 is written as 0, 0, 1, 2.
    for (int sh = 24; sh >= 0; sh -= 8) v.push_back(static_cast<uint8_t>(x >> sh));
  };
  std::vector<int32_t> offsets, sizes;
  for (const auto& [name, content] : files) {
    // Offsets count from the start of the data block and point at the entry's four-byte length,
    // not its content: contents "abc" and "de" give offsets 0 and 7, sizes 3 and 2.
    offsets.push_back(static_cast<int32_t>(data.size()));
    sizes.push_back(static_cast<int32_t>(content.size()));
    s32(data, static_cast<int32_t>(content.size()));
    data.insert(data.end(), content.begin(), content.end());
  }
  s32(out, 0);
  // This total includes the length prefixes, 13 for those two entries.
  s32(out, static_cast<int32_t>(data.size()));
  s32(out, static_cast<int32_t>(files.size()));
  for (const auto& [name, content] : files) {
    s32(out, static_cast<int32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
  }
  for (int32_t o : offsets) s32(out, o);
  for (int32_t s : sizes) s32(out, s);
  for (std::size_t i = 0; i < files.size(); ++i) out.push_back(0);
  out.insert(out.end(), data.begin(), data.end());
  ByteArray bytes(static_cast<int32_t>(out.size()));
  for (std::size_t i = 0; i < out.size(); ++i) bytes[static_cast<int32_t>(i)] = out[i];
  return bytes;
}

}  // namespace ardel::testing
