// The replay file's form and the swap of the player's record files.
#include <bit>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::ui {
using util::Log;
namespace {

using util::StreamUtil;
namespace fs = std::filesystem;

constexpr int32_t OLD_FORMAT_FIRST = 11;
// The smallest stored record of each form and the smallest stored file.
constexpr int64_t VERSIONED_RECORD_MIN = 6 * 4 + 6;
constexpr int64_t OLD_RECORD_BYTES = 5 * 4 + 3;
constexpr int64_t FILE_MIN = 8;
// Set in the folder of the player's files once every one of them is there.
constexpr const char* MOVED_MARK = ".moved";
// Beside it, the names of the player's files, one a line.
constexpr const char* NAMES_FILE = ".names";

void CheckCount(java::io::InputStream& in, int32_t count, int64_t each, const char* what) {
  if (count < 0) throw IOException(std::string("ActionReplay: negative ") + what + " count");
  const int64_t left = in.KnownRemaining();
  if (left >= 0 && static_cast<int64_t>(count) * each > left) {
    throw EOFException(std::string("ActionReplay: the ") + what + " count exceeds the file");
  }
}

// The `count` records of `each` bytes that come next, read past: they are
// decoded where the file holds them as they are played (a stored boolean is
// true only as the byte 1).
const uint8_t* TakeRecords(java::io::InputStream& in, int32_t count, int64_t each) {
  CheckCount(in, count, each, "record");
  const uint8_t* run = StreamUtil::PeekRun(in, count * each);
  if (run == nullptr) throw EOFException("ActionReplay: the record count exceeds the file");
  StreamUtil::SkipRun(in, count * each);
  return run;
}

// A stored float: its bits, big-endian.
float FloatAt(const uint8_t* p) {
  const uint32_t bits = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
  return std::bit_cast<float>(bits);
}

}  // namespace

bool ActionReplay::IsRecordFileName(const String& name) {
  // The record store's names: the store's number, then the record's number
  // with at least three digits ("0000", "01000", "12005"), and the same with
  // "_backup" for the stores that keep backups.
  std::u16string_view v = name.OrEmpty();
  constexpr std::u16string_view BACKUP = u"_backup";
  if (v.ends_with(BACKUP)) v.remove_suffix(BACKUP.size());
  if (v.size() < 4 || v.size() > 20) return false;
  for (char16_t c : v) {
    if (c < u'0' || c > u'9') return false;
  }
  // Store 0 is the only number with a leading zero; its record number has
  // one of its own only while padded to three digits.
  return !(v[0] == u'0' && v.size() > 4 && v[1] == u'0');
}

fs::path ActionReplay::RecordFolder() {
  return fs::path(io::Storage::GetFolder(io::Storage::MEDIA_RECORDSTORE).ToUtf8());
}

fs::path ActionReplay::BackupFolder() {
  fs::path folder = RecordFolder();
  return folder.parent_path() / (folder.filename().string() + "_replay_backup");
}

std::vector<String> ActionReplay::RecordFileNames(const fs::path& folder) {
  std::vector<String> names;
  for (const fs::path& p : io::FileSystem::Instance()->ListFiles(folder)) {
    if (p.has_parent_path()) continue;  // only the folder's own files
    String name = String::FromUtf8(p.string());
    if (IsRecordFileName(name)) names.push_back(name);
  }
  return names;
}

ActionReplay::RecordRun::RecordRun() = default;

ActionReplay::RecordRun::RecordRun(ByteArray file, int64_t at, int32_t count, int64_t each, bool oldForm, bool capture)
    : file_(std::move(file)),
      at_(at),
      each_(each),
      count_(static_cast<size_t>(count)),
      oldForm_(oldForm),
      capture_(capture) {}

ActionReplay::Record ActionReplay::RecordRun::operator[](size_t i) const {
  const uint8_t* run = file_.data() + at_ + static_cast<int64_t>(next_ + i) * each_;
  Record r;
  r.scrollDelta_[0] = FloatAt(run);
  r.scrollDelta_[1] = FloatAt(run + 4);
  for (int k = 0; k < 3; ++k) r.position_[k] = FloatAt(run + 8 + 4 * k);
  if (oldForm_) {
    r.button_[0] = run[20] == 1;
    r.buttonDown_[0] = run[21] == 1;
    r.buttonUp_[0] = run[22] == 1;
    return r;
  }
  r.wheel_ = FloatAt(run + 20);
  run += 24;
  if (capture_) r.capture_ = *run++ == 1;
  for (int b = 0; b < 2; ++b, run += 3) {
    r.button_[b] = run[0] == 1;
    r.buttonDown_[b] = run[1] == 1;
    r.buttonUp_[b] = run[2] == 1;
  }
  return r;
}

ActionReplay::Parsed ActionReplay::Parse(const ByteArray& data) {
  if (data.IsNull()) throw ArgumentNullException("data");
  java::io::ByteArrayInputStream in(data);
  Parsed parsed;
  const int32_t first = StreamUtil::ReadInt(in);
  if (first >= OLD_FORMAT_FIRST) {
    parsed.oldVersion = true;
    const uint8_t* run = TakeRecords(in, first, OLD_RECORD_BYTES);
    parsed.records = RecordRun(data, run - data.data(), first, OLD_RECORD_BYTES, true, false);
    return parsed;
  }
  const int32_t version = first;
  const int32_t count = StreamUtil::ReadInt(in);
  const int64_t each = VERSIONED_RECORD_MIN + (version > 0 ? 1 : 0);
  const uint8_t* run = TakeRecords(in, count, each);
  parsed.records = RecordRun(data, run - data.data(), count, each, false, version > 0);
  const int32_t files = StreamUtil::ReadInt(in);
  CheckCount(in, files, FILE_MIN, "file");
  for (int32_t i = 0; i < files; ++i) {
    const int32_t nameLength = StreamUtil::ReadInt(in);
    if (nameLength < 0) throw util::IllegalFileException(u"ActionReplay: a record file without a name");
    ByteArray nameBytes = StreamUtil::Read(in, nameLength);
    String name = String::FromUtf8(std::string(nameBytes.begin(), nameBytes.end()));
    if (!IsRecordFileName(name)) {
      throw util::IllegalFileException(u"ActionReplay: not a record file name: " + name);
    }
    const int32_t length = StreamUtil::ReadInt(in);
    if (length < 0) throw util::IllegalFileException(u"ActionReplay: a record file without contents: " + name);
    parsed.files.push_back(File{name, StreamUtil::Read(in, length)});
  }
  return parsed;
}

void ActionReplay::Load(const ByteArray& data) {
  // Everything is read and checked before the record folder is touched.
  Parsed parsed = Parse(data);
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const fs::path folder = RecordFolder();
  fs->CreateFolders(folder);
  replay_ = std::move(parsed.records);
  oldVersion_ = parsed.oldVersion;
  if (parsed.oldVersion) return;
  if (!backupExist_) MoveAside();
  for (const File& f : parsed.files) fs->ReplaceFile(folder / f.name.ToUtf8(), f.data);
}

void ActionReplay::MoveAside() {
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const fs::path folder = RecordFolder();
  const fs::path backup = BackupFolder();
  // Left from a run that was killed while moving: put it back first.
  if (fs->IsFolder(backup)) RecoverInterrupted();
  fs->CreateFolders(backup);
  // The list of the player's files comes first, so that a recovery tells
  // them from the replay's at every point of the swap and of its undoing.
  const std::vector<String> names = RecordFileNames(folder);
  std::string list;
  for (const String& name : names) list += name.ToUtf8() + "\n";
  fs->ReplaceFile(backup / NAMES_FILE, ByteArray::FromRange(list.begin(), list.end()));
  for (const String& name : names) fs->Rename(folder / name.ToUtf8(), backup / name.ToUtf8());
  fs->WriteFile(backup / MOVED_MARK, ByteArray(0));
  backupExist_ = true;
}

void ActionReplay::RecoverInterrupted() {
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const fs::path backup = BackupFolder();
  if (!fs->IsFolder(backup)) return;
  const fs::path folder = RecordFolder();
  fs->CreateFolders(folder);
  // Once every player's file was moved aside, the record files in the folder
  // that are not the player's are the replay's. Before that the folder holds
  // only the player's own.
  if (fs->IsFile(backup / MOVED_MARK)) {
    std::set<std::u16string> players;
    ByteArray list = fs->ReadFile(backup / NAMES_FILE);
    std::string text = list.IsNull() ? std::string() : std::string(list.begin(), list.end());
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      players.insert(String::FromUtf8(text.substr(at, end - at)).OrEmpty());
      at = end + 1;
    }
    for (const String& name : RecordFileNames(folder)) {
      if (!players.count(name.OrEmpty())) fs->RemoveFile(folder / name.ToUtf8());
    }
  }
  // A player's file still aside replaces the replay's file of its name.
  for (const String& name : RecordFileNames(backup)) fs->Rename(backup / name.ToUtf8(), folder / name.ToUtf8());
  fs->RemoveFolder(backup);
  Log::Info(u"ActionReplay: the player's record files are back from an unfinished replay");
}

void ActionReplay::Restore() {
  if (!backupExist_) return;
  RecoverInterrupted();
  backupExist_ = false;
}

ByteArray ActionReplay::Save() {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, int32_t{1});
  StreamUtil::WriteInt(out, static_cast<int32_t>(records_.size()));
  for (const Record& r : records_) {
    StreamUtil::WriteFloat(out, r.scrollDelta_[0]);
    StreamUtil::WriteFloat(out, r.scrollDelta_[1]);
    for (float p : r.position_) StreamUtil::WriteFloat(out, p);
    StreamUtil::WriteFloat(out, r.wheel_);
    StreamUtil::WriteBoolean(out, r.capture_);
    for (int b = 0; b < 2; ++b) {
      StreamUtil::WriteBoolean(out, r.button_[b]);
      StreamUtil::WriteBoolean(out, r.buttonDown_[b]);
      StreamUtil::WriteBoolean(out, r.buttonUp_[b]);
    }
  }
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  const fs::path folder = RecordFolder();
  std::vector<String> names = RecordFileNames(folder);
  StreamUtil::WriteInt(out, static_cast<int32_t>(names.size()));
  for (const String& name : names) {
    ByteArray contents = fs->ReadFile(folder / name.ToUtf8());
    if (contents.IsNull()) throw FileNotFoundException(u"ActionReplay: the record file is gone: " + name);
    std::string utf8 = name.ToUtf8();
    StreamUtil::WriteInt(out, static_cast<int32_t>(utf8.size()));
    StreamUtil::Write(out, ByteArray::FromRange(reinterpret_cast<const uint8_t*>(utf8.data()),
                                                reinterpret_cast<const uint8_t*>(utf8.data()) + utf8.size()));
    StreamUtil::Write(out, contents, true);
  }
  out.Close();
  return out.ToByteArray();
}

}  // namespace ardel::stage::ui
