// The framework's one file interface, over four media:
// - 1 (MEDIA_DATAFOLDER): the application's own data files, folder "files";
// - 2 (MEDIA_HEAP): an in-memory heap of named byte arrays, process-wide;
// - 3 (MEDIA_RESOURCE): the packaged read-only assets (AssetReader);
// - 4 (MEDIA_RECORDSTORE): the record folder "rs" of the record stores.
// The folders of media 1 and 4 lie in the application's data folder (the
// shell's data path, else DataFolder), each followed by the root-folder
// suffix: the configured ROOT_FOLDER, or a hosted module's name, with every
// "/" removed.
//
// Names: every name first passes through AssetNames::ConvertExtension. On media
// 1 and 4 a name that contains ":" is an absolute path, used unchanged; any
// other name is relative to the storage's folder and may hold sub-folders. A
// name whose last part is empty ("x/") names a folder.
//
// Writes of media 1 and 4 replace a file in one step (FileSystem::
// ReplaceFile): a failure or a crash in the middle leaves the previous file
// whole. Delete of a name ending in "/" ("x/") deletes that folder with its
// contents, as DeleteFolder does; the folder must be a safe relative path,
// so an empty name, "/" (the storage itself) and absolute folders are refused.
//
// A platform access denial in Read, Exists, Write, Delete, DeleteFolder,
// GetSize or GetFiles becomes a NotPermitException of type Storage with the
// platform's message and the platform error as its inner exception; other
// platform I/O errors pass through unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::io {

class FileRoom;
class RecordStore;

class Storage {
 public:
  static constexpr int32_t FILENAME_MAX_LENGTH = 8;  // FILENAME_MAX itself is a C macro
  static constexpr int32_t FILEEXT_MAX = 3;
  static constexpr int32_t MEDIA_MEMORY = 0;
  static constexpr int32_t MEDIA_DATAFOLDER = 1;
  static constexpr int32_t MEDIA_HEAP = 2;
  static constexpr int32_t MEDIA_RESOURCE = 3;
  static constexpr int32_t MEDIA_RECORDSTORE = 4;
  static constexpr int32_t ACCESS_UIM = 1;
  static constexpr int32_t ACCESS_PLATFORM = 2;
  static constexpr int32_t ACCESS_SERIES = 4;
  static constexpr int32_t SHARE_APPLICATION = 8;
  static constexpr int32_t SHARE_CONTENTS_PROVIDER = 16;

  // A storage of `media` on `folder` (Open builds the folder).
  Storage(int32_t media, bool security, String folder)
      : folder_(std::move(folder)), media_(media), security_(security) {}

  // ---- Static operations ----
  // Keeps the access and share modes and the root text ("/" added when
  // missing); nothing reads them afterwards.
  static void Setup(int32_t access, int32_t share, const String& root);
  // The base folder of media 1 ("<data>/files") and 4 ("<data>/rs"); absent
  // for the other media.
  static String GetFolder(int32_t media);
  // A storage of `media`; absent for a medium outside 1 to 4. Medium 2
  // without Config::USE_HEAP_STORAGE fails with IOException "media not
  // found". A non-empty `assemblyName` replaces ROOT_FOLDER as the folder
  // suffix; a suffix that is "." or ".." or holds "\" or ":" is an
  // ArgumentException.
  static std::shared_ptr<Storage> Open(int32_t media, bool security, const String& assemblyName = String());
  // Open, one operation, Close (also on failure). Exists, Delete and
  // DeleteFolder open with security off. On a medium that Open refuses:
  // absent, nothing written, false, nothing deleted.
  static ByteArray Read(int32_t media, bool security, const String& name);
  static void Write(int32_t media, bool security, const String& name, const ByteArray& data);
  static bool Exists(int32_t media, const String& name);
  static void Delete(int32_t media, const String& name);
  static void DeleteFolder(int32_t media, const String& name);
  // Whether the name has the old short form: without "." 1 to 8 units;
  // with "." 1 to 8 units before the last "." and at most 3 after it.
  static bool _filenameCheck(const String& name);

  // ---- Instance operations ----
  // Heap: the array stored under exactly that name. Assets: the asset's
  // bytes. Folders: the whole file. Absent when there is none.
  ByteArray Read(const String& name);
  // The same; on the folder media the bytes are put in `room`.
  ByteArray Read(const String& name, FileRoom& room);
  // Heap: the name is stored. Assets: the asset exists. Folders: false when
  // the path's folder does not exist, true when the name part is empty,
  // else whether the file exists.
  bool Exists(const String& name);
  // Heap: replaces or appends. Assets: ignored. Folders: creates missing
  // folders, then (when the name part is not empty) writes the file, an
  // absent array as an empty file; nothing while the input replay tool
  // records or plays back.
  void Write(const String& name, const ByteArray& data);
  // Heap: removes the name and its array. Assets: ignored. Folders: deletes
  // the file when it exists; a name ending in "/" deletes that folder with
  // everything in it (as DeleteFolder). An empty name, and on media 1 and 4
  // a folder name that is not a safe relative path ("/", "../x/", an
  // absolute folder), are an ArgumentException.
  void Delete(const String& name);
  // Folders only: deletes the sub-folder `name` (a relative path without
  // "." or ".." parts; a final "/" allowed) with everything in it, when it
  // exists. An empty or unsafe name is an ArgumentException. Other media:
  // nothing.
  void DeleteFolder(const String& name);
  // The stored length; -1 when the name does not exist (assets: the length
  // of the asset read whole).
  int32_t GetSize(const String& name);
  // Heap: every stored name in storage order. Assets: absent. Folders: every
  // file under the folder at all depths, relative, "/"-separated, in
  // ascending order (empty when the folder does not exist).
  Array<String> GetFiles();
  // Forgets the folder; the folder media refuse relative names afterwards
  // (InvalidOperationException).
  void Close() { folder_ = String(); }

  const String& Folder() const noexcept { return folder_; }
  int32_t Media() const noexcept { return media_; }
  bool Security() const noexcept { return security_; }

  // Empties the heap medium (tests).
  static void ClearHeap();

  // The packaged table of the serializer's save-text translation.
  static constexpr const char16_t* TRANSLATE_TABLE_FILE = u"translate_table.txt";
  // Makes the serializer read that table from the packaged assets (done
  // when the program starts; tests that replaced the reader call it again).
  static void InstallTranslateTableReader();

 private:
  friend class RecordStore;

  // The full path of a name on a folder medium.
  String FullPath(const String& name) const;
  // The file-system paths of a name on a folder medium (see Storage.cpp),
  // made once for the few names a program stores again and again.
  struct Paths;
  std::shared_ptr<const Paths> PathsOf(const String& name) const;
  static void WriteFileAt(const Paths& paths, const ByteArray& data);
  // Writes `data` as the file `path` (folders created, file replaced in one
  // step), without the replay-tool check; access denial as NotPermitException.
  static void WriteFileAt(const String& path, const ByteArray& data);
  // Deletes the sub-folder n (a safe relative path) with its contents;
  // anything else is an ArgumentException that names the caller `what`.
  void RemoveFolderIn(const String& n, const char* what);
  // Folders only: removes the temporary files that writes killed part-way
  // left in the folder (FileSystem::SweepTemporaryFiles); a failure of the
  // sweep leaves them for the next time and is not raised.
  void SweepLeftovers();

  static inline std::mutex lock_;
  static inline int32_t access_ = 0;
  static inline int32_t share_ = 0;
  static inline String root_;
  // The heap medium: two parallel lists of names and arrays, under lock_.
  static inline std::vector<String> heapName_;
  static inline std::vector<ByteArray> heapData_;

  String folder_;
  int32_t media_;
  bool security_;
};

}  // namespace ardel::stage::io
