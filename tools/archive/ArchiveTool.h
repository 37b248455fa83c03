// The work of the archive tool: writing resource archives (the stored form
// read by JarInflater, see framework/io/archive/JarArchive.h) from a folder, listing
// and extracting them. Failures are exceptions: ardel::Exception for damaged
// archives, std::runtime_error and std::filesystem errors for files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace ardel::tools::archive {

// One entry to write: its name ("/"-separated path, UTF-8), content and flag.
struct ArchiveEntry {
  std::string name;
  std::vector<uint8_t> content;
  uint8_t flag = 0;
};

// The archive bytes of the entries, in the order given. The first header word
// is 0. An archive whose data block or tables would pass the 32-bit limits of
// the format fails with std::length_error.
std::vector<uint8_t> WriteArchive(const std::vector<ArchiveEntry>& entries);

// Every regular file under `folder` (links to files followed, links to
// folders not entered), named by its
// path relative to the folder with "/" separators, sorted by name. A file
// that is `exclude` (the archive being written) is skipped.
std::vector<ArchiveEntry> CollectFolder(const std::filesystem::path& folder, const std::filesystem::path& exclude = {});

// Whether a stored entry name may be written under an extraction folder: a
// relative path whose pieces are neither empty, "." nor "..", without NUL.
bool IsSafeEntryName(const std::string& name);

// Writes the archive of every file under `folder` to `archive`.
void Pack(const std::filesystem::path& folder, const std::filesystem::path& archive);
// One line per stored entry, in stored order: size, flag and name, separated
// by tabs.
void List(const std::filesystem::path& archive, std::ostream& out);
// Writes every entry as a file under `folder` (made when missing), a later
// entry of the same name over an earlier one. Nothing is written when any
// entry has an unsafe name, is stored compressed or lies outside the data.
void Extract(const std::filesystem::path& archive, const std::filesystem::path& folder);

// Writes the packaged files' check table (framework/io/archive/CheckTable.h)
// of `files` to `table`: each file by its name with the check value of its
// bytes, so that the player's program refuses a file changed afterwards.
void WriteCheckTable(const std::vector<std::filesystem::path>& files, const std::filesystem::path& table);

}  // namespace ardel::tools::archive
