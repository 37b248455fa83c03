// The static reader of the packaged asset store (PackagedAssetStore): the
// read-only files shipped with the program under "Data/" + the configured
// root folder. On top of plain reading it tries candidate paths that prefer
// pictures of the screen's density and texts of the current language, tests
// existence through the shipped file list "filelist", and unscrambles
// top-level data files with the global key.
//
// Every access to the store runs on the UI thread (UiThread::RunOnUiThread,
// waiting); the whole candidate loop of one read is one UI
// task. GetAccessFilesList runs on the calling thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::java::io {
class InputStream;
}

namespace ardel::stage::io {

struct CheckTable;

class AssetReader {
 public:
  AssetReader() = delete;

  // Density classes and their folders, in class order.
  static constexpr int32_t DPI_LDPI = 0;
  static constexpr int32_t DPI_MDPI = 1;
  static constexpr int32_t DPI_HDPI = 2;
  static constexpr int32_t DPI_XHDPI = 3;
  static constexpr std::array<const char16_t*, 4> DPI_FOLDERS = {u"drawable-ldpi", u"drawable-mdpi", u"drawable-hdpi",
                                                                 u"drawable-xhdpi"};

  // The first candidate path of `file` that the store holds, read whole;
  // unscrambled when `file` is a top-level ".dat" or ".bytes" file and the
  // security flag is set (not "save.bytes" in a DEBUG build); such a file is
  // first checked against the check table when one is set. Absent when no
  // candidate is stored.
  static ByteArray GetData(const String& file);
  // A byte-array stream over GetData when Exist(file); else absent.
  static std::shared_ptr<java::io::InputStream> GetInputStream(const String& file);
  // Whether the file is packaged: by the shipped file list when it has
  // entries (compared without the last extension, no candidates), else by
  // reading the file itself.
  static bool Exist(const String& file);
  // The override of an embedded archive's entry: for each candidate c of
  // `file`, the asset customFolder + "/" + c ("\" read as "/"); the first
  // found, never unscrambled. Absent when none is stored.
  static ByteArray GetCustomResource(const String& customFolder, const String& file);
  // The candidate paths of `file`, in the order they are tried.
  static Array<String> GetAccessFilesList(const String& file);
  // Keeps the asset check table (read by nothing) and whether top-level
  // data files are stored scrambled.
  static void SetSecurity(const Array<int64_t>& crcTable, bool encrypt);
  // The same with the packaged files' check table in force (the player's
  // configuration; a DEBUG build hands over none): every top-level data
  // file GetData reads must be named in `checks` with the size and the
  // check value (CRC64) of its stored bytes. A shorter file is refused as
  // cut short (EOFException), any other difference or a file the table
  // does not name as damaged (IllegalFileException); both name the file.
  static void SetSecurity(const CheckTable& checks, bool encrypt);

  // Replaces the file list with an empty one: from then on existence is
  // decided by reading the file (the application shell, switching to a
  // hosted game).
  static void ResetFileList();
  // Forgets the set-up, the file list and the security settings (tests, and
  // tools that switch the asset root).
  static void ResetToDefaults();

  // The density class the set-up chose (DPI_LDPI until set up).
  static int32_t Dpi();
  // 0 while the set-up is still to be made; otherwise a number that changes
  // with every set-up, so a copy of GetAccessFilesList's density part can
  // tell whether it still holds.
  static uint64_t SetupStamp();

 private:
  // Set-up on first use: density class and default locale.
  static void _init();
  // Whether the store holds `file` by the file list or by reading it.
  static bool exist(const String& file);
  // One path, read whole (on the UI thread); absent when not stored.
  static ByteArray _getData(const String& path);
  // The store lookup: the path's extension converted and the path trimmed,
  // "Data/" + root folder + path, then the same cut before its last "."; a
  // failure counts as a miss. The store path is made in a buffer kept by the
  // thread (a lookup's candidates make no texts).
  static ByteArray _getTextAsset(const String& path);
  static ByteArray _getTextAsset(std::u16string_view path);

  // What a file's candidate paths are made of, read on the calling thread:
  // the folder part (each piece trimmed and followed by "/"), the name, the
  // density class and the language folders.
  struct CandidateParts;
  static bool _candidateParts(const String& file, CandidateParts& parts);
  // Calls `each` with every candidate path of `parts` in order, written
  // into `path`, until `each` answers true; whether one did.
  template <class Each>
  static bool _eachCandidate(const CandidateParts& parts, std::u16string& path, Each&& each);
  static std::shared_ptr<java::io::InputStream> _open(const String& path);
  // A stream over the first candidate found, never unscrambled.
  static std::shared_ptr<java::io::InputStream> _getInputStream(const String& file);

  using FileList = std::unordered_set<String>;

  // Guards the fields below; never held while the UI thread works.
  static inline std::mutex lock_;
  // The device's density class, DPI_LDPI until set up.
  static inline int32_t dpi_ = DPI_LDPI;
  static inline uint64_t setups_ = 0;
  // setups_ once set up, 0 until then (read without the lock).
  static inline std::atomic<uint64_t> setupStamp_{0};
  // The default locale's codes, lower-cased; an absent country_ means that
  // the set-up has not run.
  static inline String language_;
  static inline String country_;
  // The shipped file list, paths without their last extension; absent until
  // the first existence test.
  static inline std::shared_ptr<const FileList> filelist_;
  // Top-level data files are stored scrambled.
  static inline bool encrypt_ = false;
  // Handed over by the game's start-up: the check values alone (read by
  // nothing), or the whole check table that GetData checks against (absent:
  // no checks).
  static inline Array<int64_t> crcTable_;
  static inline std::shared_ptr<const CheckTable> checks_;
};

}  // namespace ardel::stage::io
