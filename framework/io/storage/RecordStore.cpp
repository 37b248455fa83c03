/*
 * Turns record numbers into names and payloads into checked, scrambled buffers, and passes both to
 * the file storage or the preference store. A write runs from WriteRecord through CRC64 and
 * Scramble to WriteStored; ReadRecord takes the same path backwards from ReadStored. The backend
 * is looked up at the time of the access, so a mode switch also affects stores already open. The
 * static settings and the kept stores are guarded by lock_, which is not recursive: code holding
 * it must not call UsePreference, ResourceFiles, RootStorage or Setup.
 */
#include "framework/io/storage/RecordStore.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/storage/StorageText.h"

namespace ardel::stage::io {

namespace {

using native::ArdelPluginCalls;

constexpr std::u16string_view BACKUP_SUFFIX = u"_backup";

// The plugin's keys of this root folder, without the root-folder prefix
// (the names the records were stored under).
std::vector<String> PreferenceNames() {
  const String root = ArdelPluginCalls::RootFolder();
  std::vector<String> names;
  for (const String& key : ArdelPluginCalls::GetPreferenceKeys()) {
    if (key.IsNull()) continue;
    std::u16string_view v = key.OrEmpty();
    // The plugin lists keys with the folder in front, while GetFileName builds names without it.
    // With root "g1/" the key "g1/0002" becomes "0002"; a key without that prefix is kept whole.
    if (v.starts_with(root.OrEmpty())) v.remove_prefix(root.OrEmpty().size());
    names.emplace_back(v);
  }
  return names;
}

// Room for the stored forms of the records a thread writes and reads (check
// value and payload), kept from one write or read to the next: a store's
// records are written and read again and again (the autosave's). The heap
// medium, the preference store and the callers keep the arrays they are
// given; room still held so is not taken again (FileRoom).
thread_local FileRoom writeRoom;
thread_local FileRoom readRoom;

}  // namespace

// ---- Opening ----

RecordStore::RecordStore(int32_t rsId) : RecordStore(rsId, RootStorage(), ByteArray()) {}

// A null encryptionKey is kept as null, which Scramble takes as the sign to use the global key.
RecordStore::RecordStore(int32_t rsId, std::shared_ptr<Storage> storage, ByteArray encryptionKey)
    : rsId_(rsId), storage_(std::move(storage)), encryptionKey_(std::move(encryptionKey)) {}

bool RecordStore::Setup() {
  std::shared_ptr<Storage> storage = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
  storage->SweepLeftovers();
  std::lock_guard<std::mutex> hold(lock_);
  // Opening and sweeping happen before the lock is taken, so other threads wait only for this
  // swap. Stores made earlier hold their own reference to the previous storage and go on using it.
  rootStorage_ = std::move(storage);
  return true;
}

std::shared_ptr<Storage> RecordStore::RootStorage() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    // The lock ends with this block because Setup takes lock_ itself; calling it with the lock
    // held would lock the mutex twice on one thread.
    if (rootStorage_) return rootStorage_;
  }
  // Opened on first use when the start-up has not done it yet.
  Setup();
  std::lock_guard<std::mutex> hold(lock_);
  return rootStorage_;
}

std::shared_ptr<RecordStore> RecordStore::OpenRecordStore(int32_t rsId) {
  const std::shared_ptr<Storage> storage = RootStorage();
  // A store of the root storage and the global key is the same whoever
  // opens it (nothing in it changes after it is made): the one made last for
  // each of the first store numbers is handed out again.
  std::shared_ptr<RecordStore> store;
  // Numbers 0 to 5 have a slot in openStores_. Others, negative ones included, would index outside
  // the array and get a new object at each call.
  const bool keeps = rsId >= 0 && rsId <= RSTORE_MAX;
  if (keeps) {
    std::lock_guard<std::mutex> hold(lock_);
    const std::shared_ptr<RecordStore>& kept = openStores_[static_cast<std::size_t>(rsId)];
    // After Setup has replaced the root storage, a kept store still points to the former folder.
    // Comparing the storages rejects it, and a new store takes over its slot.
    if (kept && kept->storage_ == storage) store = kept;
  }
  if (!store) {
    store = std::shared_ptr<RecordStore>(new RecordStore(rsId, storage, ByteArray()));
    if (keeps) {
      std::lock_guard<std::mutex> hold(lock_);
      openStores_[static_cast<std::size_t>(rsId)] = store;
    }
  }
  // Called with lock_ released, because the check takes that lock itself and counts records, which
  // takes it again through UsePreference.
  CheckTestData(*store);
  return store;
}

std::shared_ptr<RecordStore> RecordStore::OpenRecordStore(int32_t rsId, const String& assemblyName,
                                                          const ByteArray& encryptionKey) {
  std::shared_ptr<Storage> storage =
      assemblyName.IsNullOrEmpty() ? RootStorage() : Storage::Open(Storage::MEDIA_RECORDSTORE, true, assemblyName);
  if (!assemblyName.IsNullOrEmpty()) storage->SweepLeftovers();
  // Not entered in openStores_: this store may have its own folder or key, and the one-argument
  // form must hand out only stores with the root storage and the global key.
  std::shared_ptr<RecordStore> store(new RecordStore(rsId, std::move(storage), encryptionKey));
  CheckTestData(*store);
  return store;
}

// ---- Names ----

String RecordStore::GetFileName(int32_t rsId, int32_t rcId) {
  // With a resource list set, store 1 takes its names from the list: an entry "map" gives
  // "map.dat", and "map.dat" stays as it is. Without a list it uses numbered names like other
  // stores.
  if (rsId == 1) {
    const Array<String> files = ResourceFiles();
    if (!files.IsNull()) {
      const String& file = files[rcId];
      return text::EndsWith(file, u".dat") ? file : file + u".dat";
    }
  }
  std::u16string record = FormatInt(rcId).OrEmpty();
  // Pads only below three digits; for longer text the unsigned 3 - size would wrap to a huge
  // count.
  if (record.size() < 3) record.insert(0, 3 - record.size(), u'0');
  return FormatInt(rsId) + String(std::move(record));
}

int32_t RecordStore::RecordNumberOf(const String& name, bool backups) const {
  std::u16string_view v = name.OrEmpty();
  if (backups && v.ends_with(BACKUP_SUFFIX)) v.remove_suffix(BACKUP_SUFFIX.size());
  const String prefix = FormatInt(rsId_);
  if (!v.starts_with(prefix.OrEmpty())) return -1;
  const int32_t number = text::ParseDigits(v.substr(prefix.OrEmpty().size()));
  // Building the name again and comparing rejects text that merely parses. For store 1, "10002"
  // leaves "0002" after the prefix, which reads as 2, but record 2 is named "1002", so the answer
  // is -1. RemoveAllRecord relies on this to spare the files of store 10.
  if (number < 0 || GetFileName(rsId_, number).OrEmpty() != v) return -1;
  return number;
}

// Worked out at each call, so setting or clearing the list changes how a store 1 that is already
// open behaves.
bool RecordStore::IsResourceStore() const { return rsId_ == 1 && !ResourceFiles().IsNull(); }

// ---- Stored bytes ----

ByteArray RecordStore::ReadStored(const String& name) {
  if (UsePreference()) return ArdelPluginCalls::GetPreference(name);
  return storage_->Read(name, readRoom);
}

void RecordStore::WriteStored(const String& name, const ByteArray& bytes) {
  if (UsePreference()) {
    ArdelPluginCalls::PutPreference(name, bytes);
  } else {
    storage_->Write(name, bytes);
  }
}

void RecordStore::RemoveStored(const String& name) {
  if (UsePreference()) {
    ArdelPluginCalls::RemovePreference(name);
  } else {
    storage_->Delete(name);
  }
}

void RecordStore::Scramble(const ByteArray& buffer) const {
  if (encryptionKey_.IsNull()) {
    // Works in place, and the same call serves WriteRecord and ReadRecord: the code relies on a
    // second pass with the same key restoring the bytes.
    util::Encrypter::Encode(buffer);
  } else {
    util::Encrypter::Encode(buffer, encryptionKey_);
  }
}

// ---- Records ----

int32_t RecordStore::GetNumRecords() {
  if (IsResourceStore()) return 0;
  std::vector<String> names;
  if (UsePreference()) {
    names = PreferenceNames();
  } else {
    const Array<String> files = storage_->GetFiles();
    if (!files.IsNull()) names = files.ToVector();
  }
  int32_t count = 0;
  const char16_t digit = static_cast<char16_t>(u'0' + rsId_);
  for (const String& name : names) {
    if (name.OrEmpty().empty() || name.OrEmpty().front() != digit) continue;
    const int32_t value = text::ParseDigits(text::CutLastExtension(name).OrEmpty());
    // Yields the highest number plus 1, not how many records exist: "2000" and "2005" alone give 6
    // for store 2. Names that are not plain digits once the extension is cut, such as
    // "0002_backup", are left out.
    if (value >= 0) count = std::max(count, value % 1000 + 1);
  }
  return count;
}

int32_t RecordStore::AddRecord(int32_t size) {
  (void)size;
  if (IsResourceStore()) return -1;
  const int32_t rcId = GetNumRecords();
  // The 0-byte record makes the new number count at once, so the next AddRecord answers a higher
  // one.
  WriteStored(GetFileName(rsId_, rcId), ByteArray(0));
  return rcId;
}

int32_t RecordStore::AddRecord(const ByteArray& data) {
  const int32_t rcId = AddRecord(0);
  if (rcId >= 0) WriteRecord(rcId, data);
  return rcId;
}

void RecordStore::WriteRecord(int32_t rcId, const ByteArray& data) {
  if (data.IsNull()) throw ArgumentNullException("data");
  if (IsResourceStore()) return;
  const int32_t n = data.Length();
  // Tested before the sum is formed, since n + CRC_SIZE would overflow for a payload within 8
  // bytes of the largest int32_t.
  if (n > INT32_MAX - CRC_SIZE) throw ArgumentOutOfRangeException("record too large");
  const ByteArray buffer = writeRoom.Take(n + CRC_SIZE);
  // The check value covers the plain payload, so it has to be taken before scrambling. A 100-byte
  // payload is stored as 108 bytes, and a present but empty one as 8.
  const int64_t check = util::CRC64::GetValue(data);
  // Byte 0 takes the top eight bits (shift 56) and byte 7 the lowest (shift 0), the order in which
  // ReadRecord puts them together again.
  for (int32_t i = 0; i < CRC_SIZE; ++i) buffer[i] = static_cast<uint8_t>(static_cast<uint64_t>(check) >> (56 - 8 * i));
  std::copy(data.begin(), data.end(), buffer.begin() + CRC_SIZE);
  // Only the copy in the buffer is scrambled; the caller's array keeps its plain bytes.
  Scramble(buffer);
  WriteStored(GetFileName(rsId_, rcId), buffer);
}

void RecordStore::ReadyWriteRoom(int32_t length) {
  if (length < 0 || length > INT32_MAX - CRC_SIZE) throw ArgumentOutOfRangeException("record too large");
  (void)writeRoom.Take(length + CRC_SIZE);
}

void RecordStore::WriteRecord(int32_t rcId, const Array<ByteArray>& holder) {
  if (holder.IsNull()) throw ArgumentNullException("holder");
  const ByteArray data = holder[0];
  // The local reference keeps the payload alive during the write, while the holder has already let
  // go of it. The slot stays null even if the write throws.
  holder[0] = nullptr;
  WriteRecord(rcId, data);
}

ByteArray RecordStore::ReadRecord(int32_t rcId) {
  if (IsResourceStore()) return Storage::Read(Storage::MEDIA_RESOURCE, false, GetFileName(1, rcId));
  const ByteArray buffer = ReadStored(GetFileName(rsId_, rcId));
  if (buffer.IsNull()) return ByteArray(0);
  // A 0-byte record carries no check value, so it has to leave before the length test below, which
  // would call it damaged.
  if (buffer.Length() == 0) return buffer;
  // Too short to hold its check value: a damaged record.
  if (buffer.Length() < CRC_SIZE) throw util::IllegalFileException();
  Scramble(buffer);
  uint64_t stored = 0;
  for (int32_t i = 0; i < CRC_SIZE; ++i) stored = (stored << 8) | buffer[i];
  const ByteArray payload = readRoom.After(buffer, CRC_SIZE);
  // Unscrambling with a key other than the one used for writing normally ends here too, as the
  // bytes no longer match their check value.
  if (static_cast<int64_t>(stored) != util::CRC64::GetValue(payload)) throw util::IllegalFileException();
  return payload;
}

bool RecordStore::ExistRecord(int32_t rcId) {
  // Answers true for any number, without looking at the list or the asset.
  if (IsResourceStore()) return true;
  const String name = GetFileName(rsId_, rcId);
  if (UsePreference()) {
    const std::vector<String> names = PreferenceNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  return storage_->Exists(name);
}

int32_t RecordStore::GetRecordSize(int32_t rcId) {
  if (IsResourceStore()) return 0;
  const String name = GetFileName(rsId_, rcId);
  if (UsePreference()) {
    const ByteArray value = ArdelPluginCalls::GetPreference(name);
    return value.IsNull() ? -1 : value.Length();
  }
  return storage_->GetSize(name);
}

void RecordStore::RemoveLastRecord() {
  if (IsResourceStore()) return;
  const int32_t count = GetNumRecords();
  // Removes the highest number, so the count can fall by more than 1: with records 0, 1 and 5 it
  // goes from 6 to 2.
  if (count > 0) RemoveStored(GetFileName(rsId_, count - 1));
}

void RecordStore::RemoveAllRecord() {
  if (IsResourceStore()) return;
  std::vector<String> names;
  if (UsePreference()) {
    names = PreferenceNames();
  } else {
    const Array<String> files = storage_->GetFiles();
    if (!files.IsNull()) names = files.ToVector();
  }
  for (const String& name : names) {
    // The names were collected beforehand, so deleting does not disturb the listing being walked.
    // Names that give -1 belong to something else and stay.
    if (RecordNumberOf(name, true) >= 0) RemoveStored(name);
  }
}

void RecordStore::WriteRecord(int32_t rsId, int32_t rcId, const ByteArray& data) {
  OpenRecordStore(rsId)->WriteRecord(rcId, data);
}

ByteArray RecordStore::ReadRecord(int32_t rsId, int32_t rcId) { return OpenRecordStore(rsId)->ReadRecord(rcId); }

// ---- Resource store ----

Array<String> RecordStore::ResourceFiles() {
  std::lock_guard<std::mutex> hold(lock_);
  return resourceFiles_;
}

void RecordStore::SetResourceFiles(const Array<String>& files) {
  std::lock_guard<std::mutex> hold(lock_);
  resourceFiles_ = files;
}

int32_t RecordStore::CreateResource(const String& file) {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<String> files = resourceFiles_.IsNull() ? std::vector<String>() : resourceFiles_.ToVector();
  files.push_back(file);
  // The first name added creates the list, and from then on store 1 is a resource store.
  resourceFiles_ = Array<String>::FromVector(files);
  return static_cast<int32_t>(files.size()) - 1;
}

void RecordStore::RegistResource(int32_t id, const String& file) {
  if (id < 0) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  std::lock_guard<std::mutex> hold(lock_);
  const int32_t length = resourceFiles_.IsNull() ? 0 : resourceFiles_.Length();
  if (id >= length) {
    // Slots between the old end and `id` keep the default String: a list of 2 names with id 5
    // grows to 6, leaving 2 to 4 unnamed. An index already in the list is simply overwritten.
    Array<String> grown(id + 1);
    for (int32_t i = 0; i < length; ++i) grown[i] = resourceFiles_[i];
    resourceFiles_ = grown;
  }
  resourceFiles_[id] = file;
}

String RecordStore::GetResourceFile(int32_t id) {
  std::lock_guard<std::mutex> hold(lock_);
  if (resourceFiles_.IsNull() || id >= resourceFiles_.Length()) return String();
  return resourceFiles_[id];
}

// ---- Settings ----

void RecordStore::SetListener(std::shared_ptr<RecordStoreListener> listener) {
  std::lock_guard<std::mutex> hold(lock_);
  listener_ = std::move(listener);
}

void RecordStore::SetPreferenceMode(bool use) {
  // Config is read only at this moment; changing the application type later has no effect on the
  // mode until the next call.
  const bool on = use && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::STAGE_EDITOR;
  std::lock_guard<std::mutex> hold(lock_);
  usePreference_ = on;
}

bool RecordStore::UsePreference() {
  std::lock_guard<std::mutex> hold(lock_);
  return usePreference_;
}

void RecordStore::ResetToDefaults() {
  std::lock_guard<std::mutex> hold(lock_);
  resourceFiles_ = nullptr;
  rootStorage_.reset();
  // Drops only this class's references; a store that a caller still holds lives on with its
  // storage.
  for (std::shared_ptr<RecordStore>& store : openStores_) store.reset();
  usePreference_ = false;
  testDataDialog_ = false;
  listener_.reset();
}

}  // namespace ardel::stage::io
