// The packaged asset store: the read-only files installed with the program,
// under an asset root folder set at start-up (tests use a fixture folder).
// A stored file answers to its path relative to the root, "/"-separated,
// without its own last extension: the stored Data/img.inf.bytes answers to
// "Data/img.inf", the stored Data/title.png to "Data/title". When two stored
// files answer to one path, the first in ascending path order does.
//
// The index of stored files is built on the first lookup after the root is
// set; it lists only files under the root, so no path can reach outside it.
// Lookups and reads may come from any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::io {

class PackagedAssetStore {
 public:
  PackagedAssetStore() = delete;

  // Sets the asset root (empty: no assets) and forgets the index.
  static void SetRoot(const std::filesystem::path& root);
  static std::filesystem::path Root();

  // The stored file that answers to `path`; none when there is none.
  static std::optional<std::filesystem::path> Find(const String& path);
  static std::optional<std::filesystem::path> Find(std::u16string_view path);
  static std::optional<std::filesystem::path> Find(const char16_t* path) { return Find(std::u16string_view(path)); }
  // The bytes of the stored file that answers to `path`, read whole (and
  // released); absent when there is none.
  static ByteArray Load(const String& path);
  // The same for a path's units (looked up in place, no text made).
  static ByteArray Load(std::u16string_view path);
  static ByteArray Load(const char16_t* path) { return Load(std::u16string_view(path)); }
};

}  // namespace ardel::stage::io
