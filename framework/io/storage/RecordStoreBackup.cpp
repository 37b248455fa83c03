// The record store's backups and the moves of records between the plugin's
// preference store and the record files.
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/storage/StorageText.h"

namespace ardel::stage::io {

namespace {

using native::ArdelPluginCalls;

// Keeps the name as it was found beside its number, because the entry is read and deleted by name
// and the number has lost the leading zeros ("0002" is 2).
struct Entry {
  String name;
  int32_t number;
};

// The names that are whole decimal numbers, when there are at least four
// names in all.
std::vector<Entry> NumberedEntries(const std::vector<String>& names) {
  std::vector<Entry> entries;
  // With three names or fewer the list is empty, so both moves below leave everything where it is.
  if (names.size() < 4) return entries;
  for (const String& name : names) {
    const int32_t n = text::ParseDigits(name.OrEmpty());
    if (n >= 0) entries.push_back({name, n});
  }
  return entries;
}

}  // namespace

// ---- Backups ----

bool RecordStore::IsSupportsBackup() {
  // Backups go through the root storage and never through preferences, so in preference mode
  // Backup, Restore and ExistBackup all answer false.
  return !UsePreference() &&
         (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE);
}

String RecordStore::GetBackupFileName(int32_t rsId, int32_t rcId) {
  const String name = GetFileName(rsId, rcId);
  const std::u16string& v = name.OrEmpty();
  const std::size_t dot = v.rfind(u'.');
  if (dot == std::u16string::npos) return name + u"_backup";
  // The suffix goes in front of the extension: "map.dat" becomes "map_backup.dat", while "0002"
  // becomes "0002_backup".
  return String(v.substr(0, dot) + u"_backup" + v.substr(dot));
}

bool RecordStore::Backup(int32_t rsId, int32_t rcId) {
  if (!IsSupportsBackup()) return false;
  std::shared_ptr<Storage> storage = RootStorage();
  const ByteArray stored = storage->Read(GetFileName(rsId, rcId));
  // The bytes are copied in their stored form, so no key is needed here. A missing or empty record
  // is refused, which keeps an earlier backup from being replaced by nothing.
  if (stored.IsNull() || stored.Length() == 0) return false;
  storage->Write(GetBackupFileName(rsId, rcId), stored);
  return true;
}

bool RecordStore::Restore(int32_t rsId, int32_t rcId) {
  if (!IsSupportsBackup()) return false;
  std::shared_ptr<Storage> storage = RootStorage();
  const String backup = GetBackupFileName(rsId, rcId);
  if (!storage->Exists(backup)) return false;
  const ByteArray stored = storage->Read(backup);
  if (stored.IsNull() || stored.Length() == 0) return false;
  storage->Write(GetFileName(rsId, rcId), stored);
  // Deleted only after the record has been written: if the write throws, the backup is still there
  // for another try. A successful restore uses the backup up.
  storage->Delete(backup);
  return true;
}

bool RecordStore::ExistBackup(int32_t rsId, int32_t rcId) {
  return IsSupportsBackup() && RootStorage()->Exists(GetBackupFileName(rsId, rcId));
}

// ---- Moving between the two forms ----

void RecordStore::PreferencesToFile() {
  // Runs only with preference mode off, when files are the form in use; FileToPreferences has the
  // opposite condition.
  if (UsePreference()) return;
  const String root = ArdelPluginCalls::RootFolder();
  std::vector<String> names;
  for (const String& key : ArdelPluginCalls::GetPreferenceKeys()) {
    std::u16string_view v = key.OrEmpty();
    if (v.starts_with(root.OrEmpty())) v.remove_prefix(root.OrEmpty().size());
    names.emplace_back(v);
  }
  struct Collected {
    Entry entry;
    ByteArray value;
  };
  std::vector<Collected> collected;
  // Values are fetched before the first file is written or entry removed. GetPreference takes the
  // name without the root folder, hence the stripping above.
  for (const Entry& e : NumberedEntries(names)) collected.push_back({e, ArdelPluginCalls::GetPreference(e.name)});

  std::shared_ptr<Storage> storage = RootStorage();
  for (const Collected& c : collected) {
    try {
      // The last three digits are the record and the rest is the store: "2005" is store 2, record
      // 5.
      const String record = GetFileName(c.entry.number / 1000, c.entry.number % 1000);
      // A file that already exists wins over the preference, whose entry is then removed all the
      // same. If the write throws, the removal is skipped and the entry remains.
      if (!storage->Exists(record) && !c.value.IsNull() && c.value.Length() > 0) storage->Write(record, c.value);
      ArdelPluginCalls::RemovePreference(c.entry.name);
    } catch (const Exception& e) {
      // A failure is logged and ends only this entry; the loop goes on with the next.
      util::Log::Info(u"PreferencesToFile:" + c.entry.name, &e);
    }
  }
}

void RecordStore::FileToPreferences() {
  if (!UsePreference()) return;
  std::shared_ptr<Storage> storage = RootStorage();
  const Array<String> files = storage->GetFiles();
  const std::vector<String> names = files.IsNull() ? std::vector<String>() : files.ToVector();
  const String root = ArdelPluginCalls::RootFolder();
  for (const Entry& e : NumberedEntries(names)) {
    try {
      const ByteArray value = storage->Read(e.name);
      const String record = GetFileName(e.number / 1000, e.number % 1000);
      bool listed = false;
      // Listed keys carry the root folder, so the comparison adds it, whereas PutPreference below
      // takes the bare name. Listing again for each file also finds entries put by earlier turns.
      for (const String& key : ArdelPluginCalls::GetPreferenceKeys()) listed = listed || key == root + record;
      if (!listed && !value.IsNull() && value.Length() > 0) ArdelPluginCalls::PutPreference(record, value);
      // Reached only if the put did not throw, so a failed move leaves the file in place.
      storage->Delete(e.name);
    } catch (const Exception& ex) {
      util::Log::Info(u"FileToPreferences:" + e.name, &ex);
    }
  }
}

}  // namespace ardel::stage::io
