// The file system as the storage layer sees it: whole-file reads and writes,
// existence, sizes, folders and recursive listings. Storage and the packaged
// asset store reach files only through the installed FileSystem, so tests can
// put a failing or refusing one in its place (tests run as root, where file
// modes deny nothing).
//
// Failures: the platform refusing access (EACCES, EPERM) is an
// UnauthorizedAccessException; every other failure is an IOException. Both
// carry the platform's message and the path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"

namespace ardel::stage::io {

// The kinds of write failure a player can be told about in plain words: the
// storage is full (no space left, or the size the process may write), the
// file system is mounted read-only, or a folder on the path is a file.
ARDEL_EXCEPTION_KIND(StorageFullException, IOException)
ARDEL_EXCEPTION_KIND(ReadOnlyStorageException, IOException)
ARDEL_EXCEPTION_KIND(NotAFolderException, IOException)

// Room kept for files of about the same length read or written again and
// again (a store's records): each array taken from it lies in one of two
// kept blocks, which is taken again only when it is long enough and nothing
// holds an array taken from it before (so a caller may hold one file while
// it reads the next); otherwise new room is made, a quarter longer than
// asked, in the place of a block nothing holds where there is one. Not
// shared between threads.
class FileRoom {
 public:
  // `length` bytes left unset, for a caller that writes every one of them.
  ByteArray Take(int32_t length);
  // The bytes of `taken` (an array this room handed out) from `from` on, as
  // an array in the same block without a copy (once for each array taken,
  // so that no two arrays start at one place); a copy when `taken` is not
  // one of this room's (or `from` is 0).
  ByteArray After(const ByteArray& taken, int32_t from) const;

 private:
  struct Block {
    std::shared_ptr<uint8_t[]> bytes;
    int32_t size = 0;
  };
  Block blocks_[2];
};

class FileSystem {
 public:
  using Path = std::filesystem::path;

  // A path as the platform's text, borrowed for one call: a Path's own text,
  // or a name made in the caller's buffer, so that a file written under a new
  // name each time (the temporary file of ReplaceFile) needs no path object.
  class PathName {
   public:
    PathName(const Path& path) noexcept : text_(path.native()) {}  // NOLINT: every Path is one
    // `text` must be followed by a NUL.
    explicit PathName(std::string_view text) noexcept : text_(text) {}
    const char* c_str() const noexcept { return text_.data(); }
    std::string_view native() const noexcept { return text_; }
    Path ToPath() const { return Path(text_); }

   private:
    std::string_view text_;
  };

  virtual ~FileSystem() = default;

  // Whether a regular file (or a folder) is at `path`; false when nothing is.
  virtual bool IsFile(const Path& path) = 0;
  virtual bool IsFolder(const Path& path) = 0;
  // The length of the file at `path`; -1 when there is no file.
  virtual int64_t FileSize(const Path& path) = 0;
  // The whole file; absent when no regular file is at `path`. A file longer
  // than an array can hold (2 GiB) is an IOException.
  virtual ByteArray ReadFile(const Path& path) = 0;
  // The same, the bytes put in `room`. By default read by ReadFile.
  virtual ByteArray ReadFileInto(const Path& path, FileRoom& room);
  // Creates or truncates the file, writes every byte and flushes it to disk
  // (fsync) before returning. The folder must exist.
  virtual void WriteFile(PathName path, const ByteArray& data) = 0;
  // Moves `from` to `to`, replacing a file there in one step, then flushes
  // the folder entry to disk.
  virtual void Rename(PathName from, const Path& to) = 0;
  // Deletes the file (not a folder); false when there was none.
  virtual bool RemoveFile(const Path& path) = 0;
  // Deletes the folder with everything in it; false when there was none.
  virtual bool RemoveFolder(const Path& path) = 0;
  // Creates the folder and every missing folder above it.
  virtual void CreateFolders(const Path& path) = 0;
  // The regular files under `folder` at all depths, as paths relative to it,
  // in ascending order; empty when the folder does not exist.
  virtual std::vector<Path> ListFiles(const Path& folder) = 0;

  // Writes `data` as the file `path` so that a failure at any point (or a
  // crash) leaves the previous file whole: the bytes go to a temporary file
  // in the same folder, which is flushed to disk and renamed over `path`. On
  // failure the temporary file is removed again and the failure passes on.
  // The temporary name is made on the stack (on the heap only for a path of
  // hundreds of bytes): a replacement allocates nothing of its own.
  void ReplaceFile(const Path& path, const ByteArray& data);

  // Whether `fileName` (one path part) is a temporary file of ReplaceFile:
  // "." + the target's name + "." + a unique number + ".ardeltmp". Listings
  // of stored files leave these out.
  static bool IsTemporaryName(const Path& fileName);
  // The number of the process that made the temporary file `fileName` of
  // ReplaceFile (".<name>.<process>-<n>.ardeltmp"); 0 for any other name.
  static int64_t TemporaryOwner(const Path& fileName);
  // Whether no process runs under the number `pid` (never true for this
  // process or a number below 1).
  static bool ProcessIsGone(int64_t pid);
  // Removes the temporary files of ReplaceFile under `folder` (at all
  // depths) whose writer no longer runs: writes that were killed part-way.
  // Every other file stays, this process's own temporary files (writes in
  // progress) included. Answers the removed paths.
  std::vector<Path> SweepTemporaryFiles(const Path& folder);

  // The file system in force: the installed one, else the local one.
  static std::shared_ptr<FileSystem> Instance();
  // Installs a file system (absent: back to the local one).
  static void Install(std::shared_ptr<FileSystem> fileSystem);
};

// The host's own file system (std::filesystem and POSIX calls).
class LocalFileSystem : public FileSystem {
 public:
  bool IsFile(const Path& path) override;
  bool IsFolder(const Path& path) override;
  int64_t FileSize(const Path& path) override;
  ByteArray ReadFile(const Path& path) override;
  ByteArray ReadFileInto(const Path& path, FileRoom& room) override;
  void WriteFile(PathName path, const ByteArray& data) override;
  void Rename(PathName from, const Path& to) override;
  bool RemoveFile(const Path& path) override;
  bool RemoveFolder(const Path& path) override;
  void CreateFolders(const Path& path) override;
  std::vector<Path> ListFiles(const Path& folder) override;
};

}  // namespace ardel::stage::io

// Until another is installed, files are the local file system's.
template <>
struct ardel::ServiceDefault<ardel::stage::io::FileSystem> {
  using Type = ardel::stage::io::LocalFileSystem;
};
