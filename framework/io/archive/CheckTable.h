// The check table of the packaged data files: the check value (CRC64) of
// each top-level data file of the asset root's "Data" folder (the ".dat" and
// ".bytes" files the archive reader may unscramble), by the file's name. The
// build's archive tool writes it beside the files as "checktable.txt"; the
// game's start-up reads it in the player's configuration and hands it to the
// archive reader (AssetReader::SetSecurity), which then refuses a data file
// whose bytes do not match, naming the file.
//
// Stored form: UTF-8 text, one line per file, "<name>\t<size>\t<value>" with
// the size in bytes and the check value in decimal, lines ending in "\n",
// names in ascending order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::io {

struct CheckTable {
  // The table's name in the "Data" folder.
  static constexpr const char16_t* FILE = u"checktable.txt";

  struct Entry {
    std::string name;
    int64_t size = 0;
    int64_t value = 0;
    auto operator<=>(const Entry&) const = default;
  };
  // Parallel: the file names[i] has sizes[i] bytes and the check value
  // values[i].
  Array<String> names;
  Array<int64_t> sizes;
  Array<int64_t> values;

  // The stored form of `entries`, sorted by name.
  static std::string Write(std::vector<Entry> entries);
  // The table of every file in `files`, each by its file name and the check
  // value of its bytes.
  static std::string WriteOf(const std::vector<std::filesystem::path>& files);
  // The table of a stored form; absent when a line is not
  // "<name>\t<size>\t<value>" with a size below 2^31 and a value in 0 to
  // 0xFFFFFFFF, or a name is empty or comes twice.
  static std::optional<CheckTable> Parse(const ByteArray& bytes);
};

}  // namespace ardel::stage::io
