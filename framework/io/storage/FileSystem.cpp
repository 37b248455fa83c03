/*
 * Reads, writes, replaces and lists whole files through POSIX calls and std::filesystem, turning
 * error codes into the storage exceptions in one place, Fail. A missing file is an ordinary answer
 * (null, -1 or false) for reads and removals, while other errors throw. ReplaceFile builds on the
 * virtual WriteFile and Rename: the bytes are flushed under a temporary name before that name
 * takes the target's place. The temporary name carries the process number, from which
 * SweepTemporaryFiles later tells leftovers from writes in progress. FileRoom lends out reusable
 * blocks and learns from the reference count when one is free again.
 */
#include "framework/io/storage/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "framework/base/Exceptions.h"

namespace ardel::stage::io {

namespace {

// Shared by all threads, so that two replacements of the same file in one process get different
// temporary names.
std::atomic<uint64_t> temporaryCounter{0};

bool IsDenied(const std::error_code& ec) {
  return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}

// "Not a directory" counts as missing too: when "a" is a file, nothing can exist at "a/b".
bool IsMissing(const std::error_code& ec) {
  return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

// The specific kinds are tested before the plain IOException at the end, so a caller can catch
// either. EDQUOT is compared by number, as std::errc has no name for an exceeded quota.
[[noreturn]] void Fail(const std::error_code& ec, const char* operation, FileSystem::PathName path) {
  const std::string message = std::string(operation) + " " + std::string(path.native()) + ": " + ec.message();
  if (IsDenied(ec)) throw UnauthorizedAccessException(message);
  if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large || ec.value() == EDQUOT)
    throw StorageFullException(message);
  if (ec == std::errc::read_only_file_system) throw ReadOnlyStorageException(message);
  if (ec == std::errc::not_a_directory) throw NotAFolderException(message);
  throw IOException(message);
}

[[noreturn]] void FailErrno(int err, const char* operation, FileSystem::PathName path) {
  Fail(std::error_code(err, std::generic_category()), operation, path);
}

// Closes a descriptor when it goes out of scope (on the failure paths).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and answers the error of close (0 when none).
  int Close() {
    const int fd = fd_;
    // Cleared before closing, so that the destructor does not close the number a second time; by
    // then another thread may have been given it for a file of its own.
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Follows links. A missing path comes back as a status of kind "not found", which makes the tests
// of IsFile and IsFolder false; only other errors throw.
std::filesystem::file_status StatusOf(const FileSystem::Path& path, const char* operation) {
  std::error_code ec;
  std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (ec && !IsMissing(ec)) Fail(ec, operation, path);
  return st;
}

// The whole regular file at `path` in an array that `make(length)` gives
// (every byte of it is read over); absent when there is none.
template <class Make>
ByteArray ReadWhole(const FileSystem::Path& path, Make&& make) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return nullptr;
    FailErrno(err, "open", path);
  }
  // The size and kind are asked of the open descriptor, not the path, so they belong to the file
  // being read even if the path is replaced meanwhile. A folder can be opened for reading too and
  // is turned away by the S_ISREG test.
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) FailErrno(errno, "stat", path);
  if (!S_ISREG(st.st_mode)) return nullptr;
  if (st.st_size > INT32_MAX) throw IOException("read " + path.string() + ": file too large");
  ByteArray data = make(static_cast<int32_t>(st.st_size));
  std::size_t done = 0;
  const std::size_t want = static_cast<std::size_t>(st.st_size);
  // One read may deliver less than asked, so the loop goes on from `done`. Bytes added to the file
  // after the size was taken are not read.
  while (done < want) {
    const ssize_t n = ::read(fd.get(), data.data() + done, want - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      FailErrno(errno, "read", path);
    }
    if (n == 0) break;  // The file shrank meanwhile: answer what is there.
    done += static_cast<std::size_t>(n);
  }
  if (done == want) return data;
  return ByteArray::FromRange(data.begin(), data.begin() + done);
}

}  // namespace

// Returns the first block that is unheld and long enough; failing that, replaces the smaller of
// the unheld blocks, so the larger stays for later. An unused block has size 0 and is thus
// replaced first.
ByteArray FileRoom::Take(int32_t length) {
  if (length < 0) throw OverflowException("Arithmetic operation resulted in an overflow.");
  Block* free = nullptr;
  for (Block& block : blocks_) {
    // A count of 1 means only this room refers to the block. Any array still alive on it raises
    // the count, and reusing it then would overwrite that caller's bytes.
    const bool held = block.bytes && block.bytes.use_count() != 1;
    if (held) continue;
    if (block.bytes && block.size >= length) return ByteArray(block.bytes, block.bytes.get(), length);
    if (!free || block.size < free->size) free = &block;
  }
  // With both blocks held, the second is dropped from the room; its bytes live on until the arrays
  // that hold them are gone.
  Block& made = free ? *free : blocks_[1];
  // A length of 1000 gives a block of 1250 bytes, so a slightly longer file fits next time. The
  // sum is made in 64 bits and capped at INT32_MAX, and a length of 0 still gets one byte.
  const int64_t size = std::min<int64_t>(INT32_MAX, std::max<int64_t>(1, int64_t{length} + length / 4));
  made.bytes = std::make_shared_for_overwrite<uint8_t[]>(static_cast<std::size_t>(size));
  made.size = static_cast<int32_t>(size);
  return ByteArray(made.bytes, made.bytes.get(), length);
}

ByteArray FileRoom::After(const ByteArray& taken, int32_t from) const {
  if (from < 0 || from > taken.Length()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  if (from > 0) {
    for (const Block& block : blocks_) {
      // Matches only an array that starts where its block starts. An array made here with `from`
      // 20 starts 20 bytes in, so passing it in again yields a copy.
      if (block.bytes && taken.data() == block.bytes.get())
        return ByteArray(block.bytes, block.bytes.get() + from, taken.Length() - from);
    }
  }
  return ByteArray::FromRange(taken.begin() + from, taken.end());
}

ByteArray FileSystem::ReadFileInto(const Path& path, FileRoom& room) {
  (void)room;
  // The room stays untouched, so After will answer a copy for an array read this way.
  return ReadFile(path);
}

std::shared_ptr<FileSystem> FileSystem::Instance() { return Service<FileSystem>::Get(); }

void FileSystem::Install(std::shared_ptr<FileSystem> fileSystem) {
  Service<FileSystem>::Install(std::move(fileSystem));
}

bool FileSystem::IsTemporaryName(const Path& fileName) {
  const std::string name = fileName.filename().string();
  static constexpr std::string_view suffix = ".ardeltmp";
  // The sum is 10, so a longer name has at least one character between the leading dot and the
  // suffix.
  return name.size() > suffix.size() + 1 && name.front() == '.' && name.ends_with(suffix);
}

// For ".save.dat.4121-7.ardeltmp" the core is ".save.dat.4121-7", its last dot is at 9, the tail
// is "4121-7" and the answer is 4121. Searching from the end lets the target's own name contain
// dots.
int64_t FileSystem::TemporaryOwner(const Path& fileName) {
  const std::string name = fileName.filename().string();
  if (!IsTemporaryName(fileName)) return 0;
  const std::string core = name.substr(0, name.size() - std::string_view(".ardeltmp").size());
  const std::size_t dot = core.rfind('.');
  if (dot == std::string::npos || dot < 2) return 0;  // the target's name is not empty
  const std::string tail = core.substr(dot + 1);
  const std::size_t dash = tail.find('-');
  // Both numbers must be there, and the first has at most 10 digits, so std::stoll below cannot
  // overflow.
  if (dash == std::string::npos || dash == 0 || dash > 10 || dash + 1 == tail.size()) return 0;
  const auto digits = [](std::string_view v) {
    return std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(std::string_view(tail).substr(0, dash)) || !digits(std::string_view(tail).substr(dash + 1))) return 0;
  return std::stoll(tail.substr(0, dash));
}

bool FileSystem::ProcessIsGone(int64_t pid) {
  if (pid < 1 || pid > INT32_MAX || pid == ::getpid()) return false;
  // Signal 0 delivers nothing and only checks for the process. ESRCH alone means gone; EPERM means
  // that it runs under another user.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::vector<FileSystem::Path> FileSystem::SweepTemporaryFiles(const Path& folder) {
  std::vector<Path> removed;
  for (const Path& relative : ListFiles(folder)) {
    // A name that is not a temporary one has owner 0, which ProcessIsGone answers with false, so
    // ordinary files are left alone.
    if (!ProcessIsGone(TemporaryOwner(relative.filename()))) continue;
    const Path path = folder / relative;
    if (RemoveFile(path)) removed.push_back(path);
  }
  return removed;
}

// The temporary file lies in the target's own folder because a rename cannot cross file systems.
void FileSystem::ReplaceFile(const Path& path, const ByteArray& data) {
  const uint64_t unique = temporaryCounter.fetch_add(1) + 1;
  // "<folder>/.<name>.<process>-<n>.ardeltmp", written into one buffer: the
  // folder part up to the last separator (the path less its file name), the
  // file name after it.
  const std::string& whole = path.native();
  const std::size_t slash = whole.rfind('/');
  const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  char tail[64];
  const int tailLength = std::snprintf(tail, sizeof tail, ".%lld-%llu.ardeltmp", static_cast<long long>(::getpid()),
                                       static_cast<unsigned long long>(unique));
  // For "/data/a.dat", process 4121 and number 1, the name is "/data/.a.dat.4121-1.ardeltmp": 11 +
  // 1 + 16 = 28 characters. The terminating NUL is not counted, hence the `>=` below.
  const std::size_t length = whole.size() + 1 + static_cast<std::size_t>(tailLength);
  char room[512];
  std::string longer;
  char* name = room;
  if (length >= sizeof room) {
    longer.resize(length);  // with the room of its NUL
    name = longer.data();
  }
  char* at = std::copy_n(whole.data(), nameAt, name);
  *at++ = '.';
  at = std::copy(whole.begin() + static_cast<std::ptrdiff_t>(nameAt), whole.end(), at);
  at = std::copy_n(tail, tailLength, at);
  *at = '\0';
  const PathName temporary(std::string_view(name, length));
  try {
    // WriteFile must have flushed the bytes before the rename; otherwise a crash could leave the
    // new name on a file with incomplete contents.
    WriteFile(temporary, data);
    Rename(temporary, path);
  } catch (...) {
    try {
      RemoveFile(temporary.ToPath());
    } catch (const Exception&) {
      // The first failure is the one to report.
    }
    throw;
  }
}

bool LocalFileSystem::IsFile(const Path& path) { return std::filesystem::is_regular_file(StatusOf(path, "stat")); }

bool LocalFileSystem::IsFolder(const Path& path) { return std::filesystem::is_directory(StatusOf(path, "stat")); }

int64_t LocalFileSystem::FileSize(const Path& path) {
  if (!IsFile(path)) return -1;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    // The file may vanish between the IsFile test and this call, which counts as no file.
    if (IsMissing(ec)) return -1;
    Fail(ec, "size of", path);
  }
  return static_cast<int64_t>(size);
}

ByteArray LocalFileSystem::ReadFile(const Path& path) {
  // The array starts unset: the whole file is read into it, and a file that
  // shrank meanwhile is answered in a copy of the part read.
  return ReadWhole(path, [](int32_t length) { return ByteArray::ForOverwrite(length); });
}

ByteArray LocalFileSystem::ReadFileInto(const Path& path, FileRoom& room) {
  return ReadWhole(path, [&room](int32_t length) { return room.Take(length); });
}

void LocalFileSystem::WriteFile(PathName path, const ByteArray& data) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0) FailErrno(errno, "create", path);
  // A null array writes an empty file, just as an array of length 0 does.
  const std::size_t want = data.IsNull() ? 0 : static_cast<std::size_t>(data.Length());
  std::size_t done = 0;
  while (done < want) {
    const ssize_t n = ::write(fd.get(), data.data() + done, want - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      FailErrno(errno, "write", path);
    }
    done += static_cast<std::size_t>(n);
  }
  // Some write errors show up only at the flush or the close, so both are checked before the write
  // counts as done.
  if (::fsync(fd.get()) != 0) FailErrno(errno, "flush", path);
  if (const int err = fd.Close(); err != 0) FailErrno(err, "close", path);
}

void LocalFileSystem::Rename(PathName from, const Path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) FailErrno(errno, "rename to", to);
  // Flush the folder so that the new entry survives a crash. A folder that
  // cannot be flushed (some file systems refuse) keeps the rename anyway.
  // The folder is the path up to its last separator ("/" for one at the
  // root, "." for none), taken on the stack.
  const std::string& whole = to.native();
  const std::size_t slash = whole.rfind('/');
  char folder[PATH_MAX];
  if (slash == std::string::npos) {
    std::memcpy(folder, ".", 2);
  } else if (slash >= sizeof folder) {
    return;  // longer than a path the system opens
  } else {
    // "/data/a.dat" has its last slash at 5 and gives "/data"; "/a.dat" has it at 0, where one
    // character is kept to give "/".
    const std::size_t length = slash == 0 ? 1 : slash;
    std::memcpy(folder, whole.data(), length);
    folder[length] = '\0';
  }
  Descriptor dir(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

bool LocalFileSystem::RemoveFile(const Path& path) {
  std::error_code ec;
  // Does not follow links, so a link is itself deleted, even one to a folder, and its target
  // stays.
  const std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
  if (ec) {
    if (IsMissing(ec)) return false;
    Fail(ec, "delete", path);
  }
  if (!std::filesystem::exists(st) || std::filesystem::is_directory(st)) return false;
  if (::unlink(path.c_str()) != 0) {
    // Someone else deleted it after the check above; the answer is the same as if it had never
    // been there.
    if (errno == ENOENT) return false;
    FailErrno(errno, "delete", path);
  }
  return true;
}

bool LocalFileSystem::RemoveFolder(const Path& path) {
  if (!IsFolder(path)) return false;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  if (ec) Fail(ec, "delete folder", path);
  return true;
}

void LocalFileSystem::CreateFolders(const Path& path) {
  // The parent path of a bare file name is empty, and there is nothing to create for it.
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // A file where a folder of the path belongs.
  if (ec == std::errc::file_exists) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) Fail(ec, "create folder", path);
}

std::vector<FileSystem::Path> LocalFileSystem::ListFiles(const Path& folder) {
  std::vector<Path> files;
  if (!IsFolder(folder)) return files;
  std::error_code ec;
  std::filesystem::recursive_directory_iterator it(folder, ec);
  if (ec) Fail(ec, "list", folder);
  for (const std::filesystem::recursive_directory_iterator end; it != end;) {
    std::error_code kindError;
    // An entry whose kind cannot be read, for instance because it was just deleted, is left out
    // without failing the listing.
    if (it->is_regular_file(kindError)) files.push_back(it->path().lexically_relative(folder));
    it.increment(ec);
    // After an error the iterator becomes the end iterator; without this check a listing cut short
    // would pass for a complete one.
    if (ec) Fail(ec, "list", folder);
  }
  // Folder iteration has no defined order, so the ascending order comes from this sort.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace ardel::stage::io
