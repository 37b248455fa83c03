// The service object's save server and backups: the "ZIP" compression of
// backups and transferred data, the backup host, the upload, the backup
// method with its randomised interval, the per-frame due check and the backup
// thread with its pauses after failures.
//
// Decisions of this implementation:
// - The backup times ("BACKUP_LASTTIME", "BACKUP_LASTDATE") are kept as
//   64-bit seconds in decimal texts, so that they stay right past 2038; an
//   int stored before reads as itself.
// - The backup directory and storage stand on the service host unless a
//   base address is set (SetBackupServer).
// - The backup thread's pauses end early when the service object goes away.
#include <chrono>
#include <string>

#include "framework/app/services/PluginShellServices.h"
#include "framework/base/JLong.h"
#include "framework/base/JRandom.h"
#include "framework/base/JSystem.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

// Turns save data into tagged compressed blocks, uploads them, and decides when an upload is due.
// UpdateBackupReserve, called per frame, turns an elapsed interval into a stored reservation and
// starts a thread for it. That thread runs RunBackup, which calls BackupUpload and then pauses,
// and no second thread starts until the pause ends. The reservation, the interval and the two
// backup times live in the preferences, so a pending backup outlives the process. backupLock_
// guards the server address, the backup method and the thread handle.
constexpr uint8_t ZIP_TAG[3] = {0x5A, 0x49, 0x50};

String BackupDecimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

int64_t NowSeconds() { return util::ClockTime::GetTime() / 1000; }

// Null is unequal to everything, even another null, so Compress takes a null expansion as a failed
// check.
bool SameBytes(const ByteArray& a, const ByteArray& b) {
  if (a.IsNull() || b.IsNull() || a.Length() != b.Length()) return false;
  return std::equal(a.data(), a.data() + a.Length(), b.data());
}

}  // namespace

// Falls back to the input itself, untagged, when packing throws, does not shrink the data or, with
// `verify`, does not expand to the same bytes. The caller therefore gets something to send in each
// of these cases.
ByteArray ServiceClient::Compress(const ByteArray& data, bool verify) {
  if (data.IsNull() || data.Length() == 0) return data;
  try {
    const ByteArray packed = util::Compressor::Compress(data);
    if (packed.IsNull() || packed.Length() >= data.Length()) return data;
    if (verify && !SameBytes(util::Compressor::Expand(packed), data)) return data;
    ByteArray out(packed.Length() + 3);
    std::copy(ZIP_TAG, ZIP_TAG + 3, out.data());
    std::copy(packed.data(), packed.data() + packed.Length(), out.data() + 3);
    return out;
  } catch (const std::exception&) {
    return data;
  }
}

// Accepts both outputs of Compress: tagged blocks are expanded, other data is returned as it came.
// A block of just the three tag bytes counts as plain. Unlike Compress, this lets an exception of
// the compressor through.
ByteArray ServiceClient::Expand(const ByteArray& data) {
  if (data.IsNull()) return data;
  if (data.Length() > 3 && std::equal(ZIP_TAG, ZIP_TAG + 3, data.data())) {
    return util::Compressor::Expand(ByteArray::FromRange(data.data() + 3, data.data() + data.Length()));
  }
  return data;
}

String ServiceClient::BackupServer() const {
  std::lock_guard<std::mutex> hold(const_cast<std::mutex&>(backupLock_));
  return backupServer_.IsNullOrEmpty() ? Host() : backupServer_;
}

// Null or empty brings back the fallback to Host(). The request builders append "cgi/…" directly,
// so the stored address has to end in a slash.
void ServiceClient::SetBackupServer(const String& host) {
  std::lock_guard<std::mutex> hold(backupLock_);
  backupServer_ = host.IsNullOrEmpty() ? host : NormalizeHost(host);
}

String ServiceClient::ConnectSaveServer() {
  const String cgi =
      BackupServer() + u"cgi/server.php" + MakeQuery(u"pid", Config::PID) + MakeQuery(u"userid", GetUserId());
  std::vector<ByteArray> items = Request(cgi, ByteArray(), false, true);
  if (items.empty() || items.front().IsNull()) return String::Empty();
  const ByteArray& b = items.front();
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length())));
}

// Asks the backup host which server takes the data and falls back to the backup host itself when
// the answer is empty. The answer is a bare host name, so the scheme and the slash are added here.
// The upload's reply is not read, so BackupUpload learns of a failure through an exception.
void ServiceClient::ConnectSaveSet(const ByteArray& data) {
  const ByteArray send = Compress(data, true);
  const String server = ConnectSaveServer();
  const String base = server.IsNullOrEmpty() ? BackupServer() : String(u"https://") + server + u"/";
  const String user = Config::PID == 85 ? GetNetUserId() : GetUserId();
  const String cgi = base + u"cgi/savedata.php" + MakeQuery(u"mode", u"set") + MakeQuery(u"pkg", PackageName()) +
                     MakeQuery(u"userid", user);
  Request(cgi, send, false, true);
}

// Text that does not parse gives `def`. A key that is present but yields no text is read as an
// int.
int64_t ServiceClient::BackupTime(const String& key, int64_t def) {
  const String text = io::PlayerPrefs::GetString(key, String::Empty());
  if (!text.IsNullOrEmpty()) {
    try {
      return java::lang::JLong::ParseLong(text);
    } catch (const std::exception&) {
      return def;
    }
  }
  return io::PlayerPrefs::HasKey(key) ? io::PlayerPrefs::GetInt(key, static_cast<int32_t>(def)) : def;
}

// Leaves saving to the caller, which can then group several changes under one Save.
void ServiceClient::SetBackupTime(const String& key, int64_t seconds) {
  io::PlayerPrefs::DeleteKey(key);
  io::PlayerPrefs::SetString(key, BackupDecimal(seconds));
}

void ServiceClient::SetBackupMethod(BackupDelegate method) {
  java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
  int32_t r = random.NextInt();
  // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow; it becomes 0.
  if (r < 0) r = r == INT32_MIN ? 0 : -r;
  // Gives 3 days up to just under 7. For r = 400000000 the remainder is 54400000, and the sum
  // 313600000 ms is about 3.6 days.
  SetBackupMethod(std::move(method), static_cast<int64_t>(r % 345600000) + 259200000);
}

void ServiceClient::SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval) {
  {
    std::lock_guard<std::mutex> hold(backupLock_);
    backupMethod_ = std::move(method);
  }
  autoBackupInterval_ = autoBackupInterval;
  // An interval already stored wins, so drawing a new random one at each launch does not keep
  // moving the due time. UpdateBackupReserve deletes it once a backup falls due, and the next call
  // here stores a fresh one. It is kept in seconds: 313600000 ms becomes 313600.
  if (autoBackupInterval > 0 && !io::PlayerPrefs::HasKey(BACKUP_INTERVAL_PREF)) {
    io::PlayerPrefs::SetInt(BACKUP_INTERVAL_PREF, static_cast<int32_t>(autoBackupInterval / 1000));
    io::PlayerPrefs::Save();
  }
}

// False means there was nothing to send: no method, a method that threw, or null data. A failing
// upload leaves as an exception instead, and RunBackup pauses longer for that.
bool ServiceClient::BackupUpload() {
  BackupDelegate method;
  {
    std::lock_guard<std::mutex> hold(backupLock_);
    // Copied so that the method runs without the lock and may itself call functions that take it.
    method = backupMethod_;
  }
  if (!method) return false;
  ByteArray data;
  try {
    data = method();
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"backup", &e);
    return false;
  }
  if (data.IsNull()) return false;
  ConnectSaveSet(data);
  ui::UiThread::RunOnUiThread(
      [] {
        const int64_t now = NowSeconds();
        // This time is set after an upload alone and is what GetLastBackupTime reports.
        // BACKUP_LASTTIME_PREF below is the base of the due check, which UpdateBackupReserve also
        // moves without a backup.
        SetBackupTime(BACKUP_LASTDATE_PREF, now);
        io::PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF);
        SetBackupTime(BACKUP_LASTTIME_PREF, now);
        io::PlayerPrefs::Save();
      },
      true);
  Save();
  return true;
}

void ServiceClient::BackupUploadReserve() {
  ui::UiThread::RunOnUiThread(
      [] {
        io::PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
        io::PlayerPrefs::Save();
      },
      true);
}

int64_t ServiceClient::GetLastBackupTime() {
  return ui::UiThread::RunOnUiThread([] { return BackupTime(BACKUP_LASTDATE_PREF, 0) * 1000; }, true);
}

void ServiceClient::UpdateBackupReserve() {
  {
    std::lock_guard<std::mutex> hold(backupLock_);
    if (backupRunning_.load() || !start_ || !backupMethod_) return;
  }
  const int64_t intervalMillis = autoBackupInterval_.load();
  if (IsAutoBackup() && intervalMillis > 0) {
    const int64_t interval = io::PlayerPrefs::GetInt(BACKUP_INTERVAL_PREF, static_cast<int32_t>(intervalMillis / 1000));
    const int64_t now = NowSeconds();
    // The first run starts the count, so the first automatic backup comes a full interval later
    // and not at once.
    if (!io::PlayerPrefs::HasKey(BACKUP_LASTTIME_PREF)) {
      SetBackupTime(BACKUP_LASTTIME_PREF, now);
      io::PlayerPrefs::Save();
    }
    const int64_t last = BackupTime(BACKUP_LASTTIME_PREF, 0);
    // The clock was set back; counting restarts from now, or the next backup could be put off by
    // the whole jump.
    if (now - last < 0) {
      SetBackupTime(BACKUP_LASTTIME_PREF, now);
      io::PlayerPrefs::Save();
    } else if (now - last > interval) {
      io::PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
      // Moving the base along with the reservation keeps later frames from finding the same
      // interval elapsed again. With an interval of 313600 s, a difference of 313600 is not yet
      // due and 313601 is.
      SetBackupTime(BACKUP_LASTTIME_PREF, now);
      io::PlayerPrefs::DeleteKey(BACKUP_INTERVAL_PREF);
      io::PlayerPrefs::Save();
    }
  }
  if (io::PlayerPrefs::GetInt(BACKUP_RESERVE_PREF, 0) == 1) {
    std::lock_guard<std::mutex> hold(backupLock_);
    // Assigning to a joinable std::thread would terminate the program. The join is short even
    // under the lock, because RunBackup clears backupRunning_ as its last step.
    if (thBackupThread_.joinable()) thBackupThread_.join();  // an ended thread
    // Set before the thread exists, so the next frame cannot start another one while this one is
    // still coming up.
    backupRunning_ = true;
    thBackupThread_ = std::thread([this] { RunBackup(); });
  }
}

// The handle is moved out first because the backup thread takes backupLock_ itself; joining while
// holding the lock could deadlock.
void ServiceClient::JoinBackup() {
  std::thread ended;
  {
    std::lock_guard<std::mutex> hold(backupLock_);
    ended = std::move(thBackupThread_);
  }
  if (ended.joinable()) ended.join();
}

void ServiceClient::BackupPause(int64_t millis) {
  if (backupPause_) return backupPause_(millis);
  std::unique_lock<std::mutex> hold(backupPauseLock_);
  // The predicate ignores spurious wake-ups and returns at once when stopping was requested before
  // the wait began.
  backupWake_.wait_for(hold, std::chrono::milliseconds(millis), [this] { return backupStopping_; });
}

void ServiceClient::RunBackup() {
  backupRunning_ = true;
  // Puts the reservation back, so that UpdateBackupReserve tries again once the pause is over.
  auto reserve = [] {
    ui::UiThread::RunOnUiThread(
        [] {
          io::PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
          io::PlayerPrefs::Save();
        },
        true);
  };
  try {
    ui::UiThread::RunOnUiThread([] { io::PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF); }, true);
    if (BackupUpload()) {
      failedBackupCount_ = 0;
      BackupPause(180000);
    } else {
      reserve();
      BackupPause(30000);
    }
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"backup", &e);
    reserve();
    const int32_t failed = failedBackupCount_.load();
    // The count is read before it is raised: the first failure waits 5 minutes, the second 10, the
    // third 30 and later ones an hour. A success sets it back to 0, while a false result from
    // BackupUpload leaves it alone.
    BackupPause(failed == 1 ? 600000 : failed == 2 ? 1800000 : failed >= 3 ? 3600000 : 300000);
    ++failedBackupCount_;
  }
  backupRunning_ = false;
}

}  // namespace ardel::stage::system
