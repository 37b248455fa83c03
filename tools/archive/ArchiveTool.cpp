/*
 * Packs a folder into one resource archive in memory, then lists or unpacks such archives through
 * JarArchive. Packing runs from CollectFolder, which gathers and sorts the files, through
 * WriteArchive, which lays out the bytes, to WriteFile. Listing and extracting load the whole
 * archive as a ByteArray and let JarArchive parse it. No state is kept between calls, and failures
 * leave as exceptions.
 */
#include "tools/archive/ArchiveTool.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/archive/CheckTable.h"
#include "framework/io/archive/JarArchive.h"
#include "framework/io/archive/JarInflater.h"

namespace ardel::tools::archive {

using stage::util::JarArchive;
using stage::util::JarFileInfo;
using stage::util::JarInflater;

namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Appends the low 32 bits, highest byte first: 300 becomes 00 00 01 2C. Callers check the range
// beforehand, since larger values would be cut without an error.
void PutInt(std::vector<uint8_t>& out, int64_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The iterators end the same way on a read error as at the end of the file, so only this check
  // tells a partial read from a complete one.
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

ByteArray ReadArchiveFile(const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = ReadFile(file);
  // ByteArray lengths are int32, so a larger file has to be refused before the conversion.
  if (bytes.size() > static_cast<std::size_t>(kInt32Max))
    throw std::runtime_error("archive too large: " + file.string());
  return ByteArray::FromVector(bytes);
}

void WriteFile(const std::filesystem::path& file, const uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffered bytes, so a full disk may show only here; the stream is therefore
  // tested again afterwards.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Sizes are summed in int64 first, so the limits are checked before any output is built. One entry
// "a" with 3 content bytes gives a table of 12 + 14 = 26 and a data block of 4 + 3 = 7, 33 bytes
// in all.
std::vector<uint8_t> WriteArchive(const std::vector<ArchiveEntry>& entries) {
  if (static_cast<int64_t>(entries.size()) > kInt32Max) throw std::length_error("too many entries");
  std::vector<int64_t> offsets;
  int64_t dataSize = 0;
  int64_t tableSize = 12;
  for (const ArchiveEntry& e : entries) {
    if (static_cast<int64_t>(e.content.size()) > kInt32Max - 4) throw std::length_error("entry too large: " + e.name);
    // Taken before the sum grows, so an offset counts from the start of the data block and points
    // at the entry's length prefix. Contents of 3 and 5 bytes get offsets 0 and 7.
    offsets.push_back(dataSize);
    dataSize += 4 + static_cast<int64_t>(e.content.size());
    tableSize += 4 + static_cast<int64_t>(e.name.size()) + 4 + 4 + 1;
  }
  // Offsets and the data size are int32; a reader holds the whole archive in
  // one array, so the total must stay within it as well.
  if (dataSize > kInt32Max || tableSize + dataSize > kInt32Max) throw std::length_error("archive too large");

  std::vector<uint8_t> out;
  out.reserve(static_cast<std::size_t>(tableSize + dataSize));
  PutInt(out, 0);
  PutInt(out, dataSize);
  PutInt(out, static_cast<int64_t>(entries.size()));
  for (const ArchiveEntry& e : entries) {
    PutInt(out, static_cast<int64_t>(e.name.size()));
    out.insert(out.end(), e.name.begin(), e.name.end());
  }
  // The tables are stored by column: all names, then all offsets, sizes and flags. Each loop must
  // keep the entry order, because position alone ties the columns together.
  for (int64_t offset : offsets) PutInt(out, offset);
  for (const ArchiveEntry& e : entries) PutInt(out, static_cast<int64_t>(e.content.size()));
  for (const ArchiveEntry& e : entries) out.push_back(e.flag);
  for (const ArchiveEntry& e : entries) {
    // The size is repeated in front of the content; these are the 4 extra bytes counted in
    // dataSize.
    PutInt(out, static_cast<int64_t>(e.content.size()));
    out.insert(out.end(), e.content.begin(), e.content.end());
  }
  return out;
}

std::vector<ArchiveEntry> CollectFolder(const std::filesystem::path& folder, const std::filesystem::path& exclude) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The weak form also resolves a path whose last parts do not exist yet, as with an archive
  // written for the first time.
  const fs::path excluded = exclude.empty() ? fs::path() : fs::weakly_canonical(exclude, ec);
  std::vector<ArchiveEntry> entries;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    if (!item.is_regular_file()) continue;
    if (!excluded.empty() && fs::weakly_canonical(item.path(), ec) == excluded) continue;
    ArchiveEntry e;
    e.name = item.path().lexically_relative(folder).generic_string();
    e.content = ReadFile(item.path());
    entries.push_back(std::move(e));
  }
  // Directory iteration has no specified order; sorting keeps the archive independent of it.
  std::sort(entries.begin(), entries.end(),
            [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.name < b.name; });
  return entries;
}

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = name.find('/', start);
    const std::string piece = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // An empty piece covers doubled and trailing slashes: "a//b" and "a/" both fail, as does
    // "a/../b", while "a/b" passes.
    if (piece.empty() || piece == "." || piece == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

void Pack(const std::filesystem::path& folder, const std::filesystem::path& archive) {
  // The archive may lie inside the folder, so it is passed as the exclusion. Everything is read
  // before WriteFile truncates the target.
  const std::vector<uint8_t> bytes = WriteArchive(CollectFolder(folder, archive));
  WriteFile(archive, bytes.data(), bytes.size());
}

void WriteCheckTable(const std::vector<std::filesystem::path>& files, const std::filesystem::path& table) {
  // The text is complete before the table is opened, so an exception here leaves an earlier table
  // untouched.
  const std::string text = stage::io::CheckTable::WriteOf(files);
  WriteFile(table, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void List(const std::filesystem::path& archive, std::ostream& out) {
  const JarArchive jar = JarArchive::Read(ReadArchiveFile(archive));
  for (const JarFileInfo& info : jar.Entries) {
    out << info.Size << '\t' << static_cast<int>(info.Flag) << '\t' << info.Name.ToUtf8() << '\n';
  }
}

void Extract(const std::filesystem::path& archive, const std::filesystem::path& folder) {
  const JarArchive jar = JarArchive::Read(ReadArchiveFile(archive));
  // This first pass only checks, so a bad last entry stops the extraction before the first file is
  // written.
  for (const JarFileInfo& info : jar.Entries) {
    const std::string name = info.Name.ToUtf8();
    if (!IsSafeEntryName(name)) throw std::runtime_error("unsafe entry name: " + name);
    if ((info.Flag & JarInflater::FLAG_DEFLATE) != 0 && info.Size > 0) {
      throw std::runtime_error(name + ": " + String(JarInflater::COMPRESSED_MESSAGE).ToUtf8());
    }
    // The result is dropped; the call is made for the exception it throws when the entry lies
    // outside the data.
    JarArchive::Content(jar.Data, info.Offset);
  }
  for (const JarFileInfo& info : jar.Entries) {
    const std::filesystem::path target = folder / std::filesystem::path(info.Name.ToUtf8());
    std::filesystem::create_directories(target.parent_path());
    const ByteArray content = JarArchive::Content(jar.Data, info.Offset);
    WriteFile(target, content.data(), static_cast<std::size_t>(content.Length()));
  }
}

}  // namespace ardel::tools::archive
