/*
 * Carries out file operations on the chosen medium: a name is converted, then media_ selects the
 * heap lists, the packaged assets or the file system. On the folder media FullPath joins folder
 * and name, PathsOf keeps recent results for reads, writes and queries, and Guarded wraps the
 * FileSystem calls. The static operations open a storage, run the instance operation of the same
 * name and close it. The heap lists belong to the whole process and are used under lock_; the kept
 * paths have a mutex of their own. Close matters to the folder media alone, since heap and asset
 * operations do not use folder_.
 */
#include "framework/io/storage/Storage.h"

#include <algorithm>
#include <exception>

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"
#include "framework/io/archive/AssetNames.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"
#include "framework/io/storage/StorageText.h"

namespace ardel::stage::io {

namespace {

using util::NotPermitException;

FileSystem::Path ViewPath(std::u16string_view path) { return FileSystem::Path(path.empty() ? "" : Utf16ToUtf8(path)); }
FileSystem::Path ToPath(const String& path) { return ViewPath(path.OrEmpty()); }

// Runs a file-system operation; the platform's access denial becomes the
// storage permission error.
template <class F>
auto Guarded(F&& operation) -> decltype(operation()) {
  // The return type follows the operation, so the same wrapper serves calls that give a value and
  // calls that give none.
  try {
    return operation();
  } catch (const UnauthorizedAccessException& e) {
    throw NotPermitException(NotPermitException::PermissionType::Storage, e.Message(), std::current_exception());
  }
}

// The part after the last "/" (the whole name without one).
std::u16string_view NamePart(const String& path) {
  // "a/b.txt" gives "b.txt" and "x/" gives an empty view. The view points into the text of path
  // and must not outlive it.
  std::u16string_view v = path.OrEmpty();
  const std::size_t slash = v.rfind(u'/');
  return slash == std::u16string_view::npos ? v : v.substr(slash + 1);
}

// The folder part of a path: everything before its last "/"; "." when
// there is no "/".
FileSystem::Path FolderOf(const String& path) {
  std::u16string_view v = path.OrEmpty();
  const std::size_t slash = v.rfind(u'/');
  if (slash == std::u16string_view::npos) return FileSystem::Path(".");
  // For "/a.txt" the cut below would leave an empty path, so the root is named here.
  if (slash == 0) return FileSystem::Path("/");
  return ViewPath(v.substr(0, slash));
}

String TrimTrailingSlashes(const String& s) {
  std::u16string_view v = s.OrEmpty();
  while (!v.empty() && v.back() == u'/') v.remove_suffix(1);
  return String(v);
}

// Texts equal in content and in being absent.
bool SameText(const String& a, const String& b) { return a.IsNull() == b.IsNull() && a.OrEmpty() == b.OrEmpty(); }

bool IsFolderMedium(int32_t media) { return media == Storage::MEDIA_DATAFOLDER || media == Storage::MEDIA_RECORDSTORE; }

// The serializer's save-text translation reads its table through the
// packaged-asset medium; installed when the storage layer is part of the
// program.
const bool translateTableReaderInstalled = [] {
  // Runs during static initialization; the constant exists just to make that call happen.
  Storage::InstallTranslateTableReader();
  return true;
}();

}  // namespace

void Storage::InstallTranslateTableReader() {
  // The reader is only handed over here; the asset medium is opened when the reader is called.
  util::StreamUtil::SetTranslateTableReader(
      [] { return Storage::Read(Storage::MEDIA_RESOURCE, false, TRANSLATE_TABLE_FILE); });
}

// ---- Static operations ----

void Storage::Setup(int32_t access, int32_t share, const String& root) {
  std::lock_guard<std::mutex> hold(lock_);
  access_ = access;
  share_ = share;
  root_ = text::EndsWith(root, u"/") ? root : root + u"/";
}

String Storage::GetFolder(int32_t media) {
  if (!IsFolderMedium(media)) return String();
  String base = ui::ApplicationCalls::GetDataPath();
  if (base.IsNullOrEmpty()) base = String::FromUtf8(DataFolder::Path().generic_string());
  // The result carries no final "/": "/data/app" becomes "/data/app/rs" for the record medium.
  // Open adds the "/" before it appends the suffix.
  if (!text::EndsWith(base, u"/")) base += u'/';
  return base + (media == MEDIA_RECORDSTORE ? u"rs" : u"files");
}

std::shared_ptr<Storage> Storage::Open(int32_t media, bool security, const String& assemblyName) {
  // MEDIA_MEMORY (0) is below this range too, so it gives null like an unknown medium.
  if (media < MEDIA_DATAFOLDER || media > MEDIA_RECORDSTORE) return nullptr;
  if (media == MEDIA_HEAP && !Config::USE_HEAP_STORAGE) throw IOException("media not found");

  const String rootText = assemblyName.IsNullOrEmpty() ? Config::ROOT_FOLDER : assemblyName + u"/";
  // Removing the "/" units keeps the suffix to a single folder level: "a/b/" becomes "ab". The
  // name test must come after it, because "../" turns into ".." only here.
  const String suffix = text::RemoveUnit(rootText, u'/');
  // An empty suffix is allowed and leaves the base folder itself. The test stands before the
  // branch on the medium, so an unsafe name fails for the heap and the assets as well.
  if (!suffix.OrEmpty().empty() && !SafeName::IsSafeName(suffix)) {
    throw ArgumentException("unsafe storage root folder: " + suffix.ToUtf8());
  }
  if (!IsFolderMedium(media)) return std::make_shared<Storage>(media, security, suffix);

  String folder = GetFolder(media);
  if (!folder.OrEmpty().empty() && !text::EndsWith(folder, u"/")) folder += u'/';
  return std::make_shared<Storage>(media, security, folder + suffix);
}

ByteArray Storage::Read(int32_t media, bool security, const String& name) {
  std::shared_ptr<Storage> s = Open(media, security);
  if (!s) return nullptr;
  ByteArray data = s->Read(name);
  s->Close();
  return data;
}

void Storage::Write(int32_t media, bool security, const String& name, const ByteArray& data) {
  if (std::shared_ptr<Storage> s = Open(media, security)) {
    s->Write(name, data);
    s->Close();
  }
}

bool Storage::Exists(int32_t media, const String& name) {
  std::shared_ptr<Storage> s = Open(media, false);
  if (!s) return false;
  const bool exists = s->Exists(name);
  s->Close();
  return exists;
}

void Storage::Delete(int32_t media, const String& name) {
  if (std::shared_ptr<Storage> s = Open(media, false)) {
    s->Delete(name);
    s->Close();
  }
}

void Storage::DeleteFolder(int32_t media, const String& name) {
  if (std::shared_ptr<Storage> s = Open(media, false)) {
    s->DeleteFolder(name);
    s->Close();
  }
}

bool Storage::_filenameCheck(const String& name) {
  const std::u16string& v = name.OrEmpty();
  const std::size_t dot = v.rfind(u'.');
  // The last "." divides the name: "save1.dat" has 5 units before it and 3 after and passes,
  // ".dat" has none before and fails, and "abc." passes with nothing after.
  if (dot == std::u16string::npos) return !v.empty() && v.size() <= FILENAME_MAX_LENGTH;
  const std::size_t after = v.size() - dot - 1;
  return dot >= 1 && dot <= FILENAME_MAX_LENGTH && after <= FILEEXT_MAX;
}

void Storage::ClearHeap() {
  std::lock_guard<std::mutex> hold(lock_);
  // Both lists are emptied under one lock, because an index found in heapName_ is used directly in
  // heapData_.
  heapName_.clear();
  heapData_.clear();
}

// ---- Instance operations ----

String Storage::FullPath(const String& name) const {
  // This comes before the test for a closed storage, so absolute paths still work after Close.
  if (text::Contains(name, u':')) return name;
  if (folder_.IsNull()) throw InvalidOperationException("the storage is closed");
  // Made in one buffer: the folder without its trailing "/", one "/", the name.
  std::u16string_view folder = folder_.OrEmpty();
  while (!folder.empty() && folder.back() == u'/') folder.remove_suffix(1);
  // An absent or empty name gives the folder with a final "/", which counts as a path without a
  // file part.
  const std::u16string_view rest = name.OrEmpty();
  std::u16string whole;
  whole.reserve(folder.size() + 1 + rest.size());
  whole.append(folder).append(1, u'/').append(rest);
  return String(std::move(whole));
}

// A name's paths on a folder medium: the storage's folder and the name they
// were made for, the file, the folder it lies in, and whether the name has a
// file part (a name ending in "/" names only a folder).
struct Storage::Paths {
  String folder;
  String name;
  FileSystem::Path file;
  FileSystem::Path parent;
  bool named = false;

  static Paths Of(const String& path) {
    // The folder and name stay absent here, as they are just the search key that PathsOf fills in.
    // For "files/x/" the parent is "files/x" and named is false.
    return Paths{String(), String(), ToPath(path), FolderOf(path), !NamePart(path).empty()};
  }
};

std::shared_ptr<const Storage::Paths> Storage::PathsOf(const String& name) const {
  // The paths made last, the oldest written over first: the paths depend on
  // the folder and the name alone, so a store's records written again and
  // again (the autosave's) find theirs made.
  static constexpr std::size_t kKept = 16;
  // These statics are shared by all storages, which is why the folder is part of the key along
  // with the name.
  static std::mutex keptLock;
  static std::vector<std::shared_ptr<const Paths>> kept;
  static std::size_t next = 0;
  {
    std::lock_guard<std::mutex> hold(keptLock);
    for (const std::shared_ptr<const Paths>& p : kept) {
      // SameText tells absent from empty, so a closed storage does not match paths made for an
      // empty folder. A relative name then reaches FullPath and throws, and nothing is kept for
      // it.
      if (SameText(p->name, name) && SameText(p->folder, folder_)) return p;
    }
  }
  // Made outside the lock, so two threads may build the same entry at once. That costs a second
  // slot but does no harm, as both entries hold equal paths.
  auto made = std::make_shared<Paths>(Paths::Of(FullPath(name)));
  made->folder = folder_;
  made->name = name;
  std::lock_guard<std::mutex> hold(keptLock);
  if (kept.size() < kKept) {
    kept.reserve(kKept);
    kept.push_back(made);
  } else {
    // The list was filled from slot 0 up, so the 17th entry replaces the first and the 18th the
    // second. A caller still using a replaced entry keeps it alive through its shared_ptr.
    kept[next] = made;
    next = (next + 1) % kKept;
  }
  return made;
}

void Storage::WriteFileAt(const String& path, const ByteArray& data) { WriteFileAt(Paths::Of(path), data); }

void Storage::WriteFileAt(const Paths& paths, const ByteArray& data) {
  Guarded([&]() {
    std::shared_ptr<FileSystem> fs = FileSystem::Instance();
    // The folders come first so that the file has a place to go. For "x/" the parent is x itself,
    // and the write ends after creating it.
    fs->CreateFolders(paths.parent);
    if (paths.named) fs->ReplaceFile(paths.file, data.IsNull() ? ByteArray(0) : data);
  });
}

ByteArray Storage::Read(const String& name) {
  // The other operations convert names in the same way, so on the heap a name stored by Write is
  // found again here.
  const String n = AssetNames::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      std::lock_guard<std::mutex> hold(lock_);
      auto it = std::find(heapName_.begin(), heapName_.end(), n);
      return it == heapName_.end() ? ByteArray() : heapData_[it - heapName_.begin()];
    }
    case MEDIA_RESOURCE:
      return AssetReader::GetData(n);
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE: {
      const std::shared_ptr<const Paths> paths = PathsOf(n);
      return Guarded([&]() { return FileSystem::Instance()->ReadFile(paths->file); });
    }
    default:
      return nullptr;
  }
}

ByteArray Storage::Read(const String& name, FileRoom& room) {
  // The heap and the assets leave room untouched and return their array as the plain Read does.
  if (!IsFolderMedium(media_)) return Read(name);
  const std::shared_ptr<const Paths> paths = PathsOf(AssetNames::ConvertExtension(name));
  return Guarded([&]() { return FileSystem::Instance()->ReadFileInto(paths->file, room); });
}

bool Storage::Exists(const String& name) {
  const String n = AssetNames::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      std::lock_guard<std::mutex> hold(lock_);
      return std::find(heapName_.begin(), heapName_.end(), n) != heapName_.end();
    }
    case MEDIA_RESOURCE:
      return AssetReader::Exist(n);
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE: {
      const std::shared_ptr<const Paths> paths = PathsOf(n);
      return Guarded([&]() {
        std::shared_ptr<FileSystem> fs = FileSystem::Instance();
        // For "x/" the parent is x, so this test alone decides the answer; for "x/a.txt" the file
        // is looked up as well.
        if (!fs->IsFolder(paths->parent)) return false;
        if (!paths->named) return true;
        return fs->IsFile(paths->file);
      });
    }
    default:
      return false;
  }
}

void Storage::Write(const String& name, const ByteArray& data) {
  const String n = AssetNames::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      std::lock_guard<std::mutex> hold(lock_);
      auto it = std::find(heapName_.begin(), heapName_.end(), n);
      if (it == heapName_.end()) {
        heapName_.push_back(n);
        // A null array is stored as it is: Exists then returns true for the name while GetSize
        // returns -1.
        heapData_.push_back(data);
      } else {
        // Replacing in place keeps the name's position, so GetFiles lists names in the order they
        // were first stored.
        heapData_[it - heapName_.begin()] = data;
      }
      return;
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE: {
      // The replay test sits here and not in WriteFileAt, so callers that use WriteFileAt directly
      // write in every mode.
      if (ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None) return;
      WriteFileAt(*PathsOf(n), data);
      return;
    }
    default:
      return;
  }
}

void Storage::Delete(const String& name) {
  if (name.IsNull()) throw ArgumentNullException("name");
  const String n = AssetNames::ConvertExtension(name);
  // Tested after the conversion and before the switch, so an empty name is refused on all media,
  // even where Delete would do nothing.
  if (n.OrEmpty().empty()) throw ArgumentException("Storage.Delete: empty name");
  switch (media_) {
    case MEDIA_HEAP: {
      std::lock_guard<std::mutex> hold(lock_);
      auto it = std::find(heapName_.begin(), heapName_.end(), n);
      if (it != heapName_.end()) {
        // The array goes first because its index is computed from it; erasing from heapName_
        // beforehand would make that iterator invalid.
        heapData_.erase(heapData_.begin() + (it - heapName_.begin()));
        heapName_.erase(it);
      }
      return;
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE: {
      const String path = FullPath(n);
      if (NamePart(path).empty()) {
        // "x/" deletes the folder x with its contents; only a folder inside
        // the storage (never the storage itself, never an absolute path).
        RemoveFolderIn(n, "Storage.Delete");
        return;
      }
      Guarded([&]() { FileSystem::Instance()->RemoveFile(ToPath(path)); });
      return;
    }
    default:
      return;
  }
}

void Storage::DeleteFolder(const String& name) {
  // Other media return before the name is looked at, so an unsafe name raises no error there.
  if (!IsFolderMedium(media_)) return;
  RemoveFolderIn(AssetNames::ConvertExtension(name), "Storage.DeleteFolder");
}

void Storage::RemoveFolderIn(const String& n, const char* what) {
  // The bare name is tested before it is joined to the folder. FullPath would pass a name with ":"
  // through unchanged, and RemoveFolder would then act outside the storage.
  if (!SafeName::IsSafeRelativePath(n)) {
    throw ArgumentException(std::string(what) + ": not a folder inside the storage: " + n.ToUtf8());
  }
  const String path = FullPath(TrimTrailingSlashes(n));
  Guarded([&]() { FileSystem::Instance()->RemoveFolder(ToPath(path)); });
}

int32_t Storage::GetSize(const String& name) {
  const String n = AssetNames::ConvertExtension(name);
  switch (media_) {
    case MEDIA_HEAP: {
      std::lock_guard<std::mutex> hold(lock_);
      auto it = std::find(heapName_.begin(), heapName_.end(), n);
      if (it == heapName_.end()) return -1;
      const ByteArray& data = heapData_[it - heapName_.begin()];
      return data.IsNull() ? -1 : data.Length();
    }
    case MEDIA_RESOURCE: {
      const ByteArray data = AssetReader::GetData(n);
      return data.IsNull() ? -1 : data.Length();
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE: {
      const std::shared_ptr<const Paths> paths = PathsOf(n);
      const int64_t size = Guarded([&]() { return FileSystem::Instance()->FileSize(paths->file); });
      // Lengths beyond the int range are capped: 3000000000 bytes are reported as 2147483647.
      return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
    }
    default:
      return -1;
  }
}

void Storage::SweepLeftovers() {
  // A closed storage is passed over quietly here, whereas GetFiles throws for it.
  if (!IsFolderMedium(media_) || folder_.IsNull()) return;
  const FileSystem::Path folder = ToPath(TrimTrailingSlashes(folder_));
  try {
    FileSystem::Instance()->SweepTemporaryFiles(folder);
  } catch (const Exception&) {
    // Left for the next opening; the store itself works without it.
  }
}

Array<String> Storage::GetFiles() {
  switch (media_) {
    case MEDIA_HEAP: {
      std::lock_guard<std::mutex> hold(lock_);
      return Array<String>::FromVector(heapName_);
    }
    case MEDIA_DATAFOLDER:
    case MEDIA_RECORDSTORE: {
      // The listing uses folder_ directly and not FullPath, so it needs its own test for a closed
      // storage.
      if (folder_.IsNull()) throw InvalidOperationException("the storage is closed");
      const FileSystem::Path folder = ToPath(TrimTrailingSlashes(folder_));
      const std::vector<FileSystem::Path> files = Guarded([&]() { return FileSystem::Instance()->ListFiles(folder); });
      std::vector<String> names;
      names.reserve(files.size());
      for (const FileSystem::Path& f : files) {
        // Temporary files of unfinished writes are not the store's own entries, so the result can
        // be shorter than the listing.
        if (FileSystem::IsTemporaryName(f.filename())) continue;
        std::u16string_view v;
        // Kept in a local because v is a view into its text and is read until the name has been
        // copied into names.
        const String relative = String::FromUtf8(f.generic_string());
        v = relative.OrEmpty();
        while (!v.empty() && (v.front() == u'/' || v.front() == u'\\')) v.remove_prefix(1);
        names.emplace_back(v);
      }
      return Array<String>::FromVector(names);
    }
    default:
      return nullptr;
  }
}

}  // namespace ardel::stage::io
