// The reader of the framework's packed resource archive (the stored form is
// described in JarArchive.h): one file holding many named entries (tables,
// lists, pictures, sprite animations, sounds, maps) behind a name table. The
// master and text tables, the map archive, each resource pack and the
// language archive all come through it.
//
// Names are found whatever their letter case and surrounding blanks; every
// name first passes through the build's extension mapping
// (AssetNames::ConvertExtension). Two stored names that lower-case alike are one
// entry: the later one's offset, size and flag win, at the earlier one's
// place in the listing. Entries stored compressed are refused when read
// (an empty one is handed out as stored). Entry contents pass through the
// translator's language-pack rewrite (Language::ConvertLanguagePack) while
// UseLanguagePack is set, as it is after construction.
//
// Besides an archive's bytes or stream, a reader can be backed by a folder of
// the packaged asset store (its files are served first, then the entries of
// the folder's own archive "<folder>.dat" when there is one), or read the
// archive embedded in a program module, whose entries a folder of the asset
// store ("lib\<name>") may override file by file.
//
// The reader keeps the whole data block in memory until Close; every entry
// handed out is a fresh copy owned by the caller, but for GetShared's, which
// share the block (and keep it) for reading only. It is filled by its
// constructor and only read afterwards, so several threads may read from one
// reader; Close must not run while another thread still reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/archive/JarArchive.h"
#include "framework/io/archive/JarLookupCache.h"
#include "framework/io/archive/JarNameIndex.h"
#include "framework/io/archive/ResourceModule.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::stage::util {

class JarInflater {
 public:
  using FileInfo = JarFileInfo;

  // Bit 0 of an entry's flag: the entry is stored compressed.
  static constexpr uint8_t FLAG_DEFLATE = 1;
  // The refusal of a module archive that neither the module nor the asset
  // store holds: this text, then the name in double quotes.
  static constexpr const char16_t* NO_RESOURCE_MESSAGE = u"No resource assmbly. ";
  // The refusal of a compressed entry.
  static constexpr const char16_t* COMPRESSED_MESSAGE = u"JarInflater.getInputStream() 圧縮には対応していません";

  // Reads an archive from its bytes. Absent bytes: NullReferenceException;
  // a negative entry count: IOException "Jarファイルが破損しています";
  // bytes that end early: EOFException "request[n] read[m]".
  explicit JarInflater(const ByteArray& bytes);
  // The same reading the data block where `bytes` holds it instead of a
  // copy of its own: the reader keeps `bytes`' elements, which must not
  // change while it or an entry it shared is in use.
  struct InPlace {};
  JarInflater(const ByteArray& bytes, InPlace);
  // Reads an archive from the rest of `stream` (which stays open), with the
  // failures above.
  explicit JarInflater(java::io::InputStream& stream);
  // A reader backed by the asset folder `directory` ("/" appended when
  // missing). It reads the folder's archive when the asset store holds one:
  // the folder's name plus ".dat" (map/ gives map.dat), else that name inside
  // the folder (map/map.dat), each also with ".bytes" appended; without one it
  // serves only the folder's files. In such a reader ".inf" and ".ini" names
  // are read as ".txt".
  explicit JarInflater(const String& directory);
  // The archive embedded in `module` as the first resource whose name
  // contains "." + name followed by ".bytes" or by its end; its entries may be
  // overridden by the asset folder "lib\" + name (cut before its last ".").
  // Without such a resource: the asset `name` (no override), else
  // FileNotFoundException NO_RESOURCE_MESSAGE + "\"" + name + "\"".
  JarInflater(const ResourceModule& module, const String& name);
  JarInflater(const JarInflater&) = delete;
  JarInflater& operator=(const JarInflater&) = delete;

  // Whether the archive holds an entry of that name.
  bool Exist(const String& name) const;
  // A new stream over the entry's content, or nullptr when there is none;
  // failures as for GetData.
  std::unique_ptr<java::io::InputStream> GetInputStream(const String& name) const;
  // The entry's whole content, or absent (and one log line while PRINT is
  // set) when there is none. A compressed entry of size above 0:
  // NotSupportedException COMPRESSED_MESSAGE; an entry whose offset or
  // length lies outside the data block: IOException "Jarファイルが破損しています".
  ByteArray GetData(const String& name) const;
  // The same content, but where the entry is read from the archive's data
  // block (no override, no folder file, no language-pack rewrite) the array
  // shares that block instead of being a copy: it stays whole after Close
  // and the reader's end, and is for reading only (a write would reach
  // every later read of the entry). Failures as for GetData.
  ByteArray GetShared(const String& name) const;
  // The entry's size as the size table gives it (an override's or a folder
  // file's length), -1 when there is none.
  int64_t GetSize(const String& name) const;
  // The lower-cased names of all entries in archive order, each once;
  // absent when the reader has no table (a folder without an archive, or
  // after Close).
  Array<String> GetFiles() const;
  // The asset folder of a folder-backed reader; absent otherwise.
  const String& GetDirectory() const { return directory_; }

  // Drops the data block and the table; afterwards every lookup misses.
  void Close();
  void Dispose() { Close(); }

  bool UseLanguagePack() const { return useLanguagePack_; }
  void SetUseLanguagePack(bool value) { useLanguagePack_ = value; }

 private:
  // One entry of the table, each lower-cased name once: the name's units in
  // keys_, the stored name's in names_ (kept for the overrides of a module
  // archive only), and what the size table and flags give.
  struct Entry {
    uint32_t keyAt = 0;
    uint32_t keyLength = 0;
    uint32_t nameAt = 0;
    uint32_t nameLength = 0;
    int32_t Offset = 0;
    int32_t Size = 0;
    uint8_t Flag = 0;
  };

  // The build's extension mapping; a folder-backed reader also reads ".inf"
  // and ".ini" names as ".txt".
  String ConvertExtension(const String& file) const;
  // The same without a copy: `file` itself when the mapping keeps it, else
  // the mapped name, kept in `converted`.
  const String& ConvertedName(const String& file, String& converted) const;
  // The entry of a name (trimmed, converted, lower-cased, then tried under
  // each of its candidate paths); nullptr when there is none.
  const Entry* _search(const String& name) const;
  // The entry of a lower-cased name; nullptr when there is none.
  const Entry* Find(std::u16string_view key) const;
  std::u16string_view KeyOf(const Entry& entry) const {
    return std::u16string_view(keys_.data() + entry.keyAt, entry.keyLength);
  }
  // The candidate paths of a converted, lower-cased name, in the order tried.
  static Array<String> CandidatePaths(const String& name);
  // The content of a found entry, checked and passed through the language
  // pack; `file` is the converted name.
  ByteArray ReadEntry(const Entry& info, const String& file, bool shared = false) const;
  // GetData and GetShared: `shared` says which.
  ByteArray EntryData(const String& name, bool shared) const;
  // Reads the table and takes the data block: copied, or kept where
  // `bytes` holds it (`inPlace`).
  void _load(const ByteArray& bytes, bool inPlace = false);
  // A stream over the asset of the converted name, else of the name with
  // ".bytes" appended; nullptr when neither is stored or the store fails.
  std::unique_ptr<java::io::InputStream> GetResourceAsStream(const String& file) const;
  // Whether the asset store holds the converted name or it with ".bytes";
  // false when the store fails.
  bool CheckResourceAsStream(const String& file) const;
  // The override of an entry of a module archive; absent when none.
  ByteArray CustomResource(const Entry& info) const;

  // The entries in listing order (where each name first came), found by
  // their lower-cased names through index_; hasTable_ false when there is
  // no table.
  std::vector<Entry> entries_;
  std::vector<char16_t> keys_;
  std::vector<char16_t> names_;
  JarNameIndex index_;
  bool hasTable_ = false;
  // Whether no entry's name holds a folder ('/'): then a name without one
  // is found only under itself.
  bool flatKeys_ = false;
  // The data block, and the allocation that holds it (which shared
  // entries keep).
  ByteArray data_;
  std::shared_ptr<uint8_t[]> block_;
  String directory_;
  String customFolder_;
  bool useLanguagePack_ = true;
  // The answers of _search by the name as asked.
  mutable JarLookupCache<Entry> lookups_;
};

}  // namespace ardel::stage::util
