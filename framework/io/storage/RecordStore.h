// Numbered byte records in numbered stores, in the manner of the old mobile
// record-store interface. Each record is one file of the record folder
// (Storage medium 4) named by the store number and the record number padded
// to three digits ("0002" is store 0, record 2; "01000" store 0, record
// 1000); in preference mode it is an entry of the plugin's preference store
// instead. Store 1 can be a resource store: packaged assets read raw.
//
// A stored record is the 8-byte big-endian check value of the payload
// (CRC64) followed by the payload, the whole buffer scrambled with the
// store's own key or, without one, the global key (Encrypter). An empty
// record is 0 bytes: no check value, not scrambled. Every write replaces the
// file in one step (temporary file, flushed, renamed over the record), so an
// interrupted write leaves the previous record readable.
//
// The game keeps its saves in store 0: record 0 the system save, records 1
// and 2 the two slots, records 3 to 5 their previous copies.
//
// No lock guards a store's records (the game's save recorder writes under
// its own lock); the process-wide settings below take one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::java::io {
class DataOutputStream;
}

namespace ardel::stage::io {

class Storage;

// Told about failed record writes; nothing calls it.
class RecordStoreListener {
 public:
  virtual ~RecordStoreListener() = default;
  virtual void OnWriteRecordError(java::io::DataOutputStream* dos, const std::exception_ptr& err) = 0;
};

class RecordStore {
 public:
  static constexpr int32_t ADDR_EXIST_FLAG = -4;
  static constexpr int32_t ADDR_NUM_RECORDS = -8;
  static constexpr int32_t RSTORE_MAX = 5;
  static constexpr int32_t RINFO_SIZE = 25;
  static constexpr int32_t RSINFO_SIZE = 8;
  static constexpr int32_t CRC_SIZE = 8;
  // Record numbers of one store: 0 to RECORD_MAX.
  static constexpr int32_t RECORD_MAX = 999;

  // A store on the root storage with the global key; no test-data check.
  explicit RecordStore(int32_t rsId);

  // ---- Opening ----
  // Opens the root storage: medium 4, security on, the configured root
  // folder. Answers true. The shell calls it again whenever it changes the
  // root folder; a storage's folder is fixed when it is opened. Opening a
  // record storage (here, and for an assembly below) removes the temporary
  // files that writes killed part-way left in its folder.
  static bool Setup();
  static bool CreateRecordStore() { return Setup(); }
  // A store on the root storage with the global key.
  static std::shared_ptr<RecordStore> OpenRecordStore(int32_t rsId);
  // With a non-empty `assemblyName` the store gets its own record storage
  // whose folder suffix is that name; a present `encryptionKey` replaces the
  // global key. Both forms run the test-data check.
  static std::shared_ptr<RecordStore> OpenRecordStore(int32_t rsId, const String& assemblyName,
                                                      const ByteArray& encryptionKey);
  // Nothing: records are written through at once.
  void CloseRecordStore() {}
  void Dispose() {}

  // ---- Records ----
  // The largest record number found plus 1 (file names modulo 1000); 0 for
  // the resource store.
  int32_t GetNumRecords();
  // Writes an empty record under GetNumRecords() and answers that number;
  // -1 (nothing written) for the resource store.
  int32_t AddRecord(int32_t size);
  int32_t AddRecord(const ByteArray& data);
  // Stores `data` (absent: ArgumentNullException) as record `rcId`; nothing
  // for the resource store.
  void WriteRecord(int32_t rcId, const ByteArray& data);
  // The same with the payload taken from holder[0], which is set absent
  // before the write.
  void WriteRecord(int32_t rcId, const Array<ByteArray>& holder);
  // The payload: an empty array for a missing or empty record. A record of
  // 1 to 7 bytes, or one whose check value does not match, is an
  // IllegalFileException. The resource store answers the packaged asset raw.
  ByteArray ReadRecord(int32_t rcId);
  bool ExistRecord(int32_t rcId);
  // The stored size including the 8 check bytes; -1 when missing, 0 for the
  // resource store.
  int32_t GetRecordSize(int32_t rcId);
  void RemoveLastRecord();
  // Deletes this store's record files (and their backups) in its folder,
  // leaving other stores' files; in preference mode this store's entries.
  // Nothing for the resource store.
  void RemoveAllRecord();
  static void WriteRecord(int32_t rsId, int32_t rcId, const ByteArray& data);
  // Gives the room this thread writes records through room for a record of
  // `length` bytes, so that the next writes of about that size take none.
  static void ReadyWriteRoom(int32_t length);
  static ByteArray ReadRecord(int32_t rsId, int32_t rcId);

  // ---- Fixed capacity answers ----
  int32_t GetSizeAvailable() const { return 1048576; }
  int32_t GetCapacity() const { return 1048576; }
  int32_t GetSize() const { return 0; }
  int32_t GetRecordInfoSize() const { return 33; }
  int32_t GetDataWriteSize(int32_t size) const { return size + 9; }

  // ---- Resource store ----
  static void SetResourceFiles(const Array<String>& files);
  // Appends a name and answers its index.
  static int32_t CreateResource(const String& file);
  // Puts a name at index `id`, growing the list as needed.
  static void RegistResource(int32_t id, const String& file);
  // The name at `id`; absent past the end or without a list.
  static String GetResourceFile(int32_t id);

  // ---- Other operations ----
  static void SetListener(std::shared_ptr<RecordStoreListener> listener);
  // On only when `use`, the application type is Android (2) and the build
  // is not the editor; any other call turns it off.
  static void SetPreferenceMode(bool use);
  static bool UsePreference();
  // Moves records between the plugin's preference store and files.
  static void PreferencesToFile();
  static void FileToPreferences();
  // Export of store 0: a flag byte (1 compressed, 0 not), then for each
  // record k not excluded: int32 k, int32 length, payload; with `compress`
  // everything after the flag byte is packed by the Compressor.
  static ByteArray ReadAllRecords(const Array<int32_t>& exclude, bool compress);
  // Import of an export into store 0 (a compressed one is expanded first; one
  // that does not expand is an IllegalFileException).
  // The whole input is checked first: a record number outside 0 to 999 is an
  // ArgumentOutOfRangeException, a damaged input an EOFException (or an
  // IllegalFileException for an absent payload), and then nothing is written.
  // Missing records below an imported one are added empty.
  static void WriteAllRecords(const ByteArray& data);
  // Copies of stored records under "<record name>_backup".
  static bool Backup(int32_t rsId, int32_t rcId);
  static bool Restore(int32_t rsId, int32_t rcId);
  static bool ExistBackup(int32_t rsId, int32_t rcId);

  // The record name of store `rsId`, record `rcId`.
  static String GetFileName(int32_t rsId, int32_t rcId);

  // Forgets the process-wide state: root storage, resource names, modes and
  // the test-data question (tests).
  static void ResetToDefaults();

  int32_t RsId() const noexcept { return rsId_; }

 private:
  RecordStore(int32_t rsId, std::shared_ptr<Storage> storage, ByteArray encryptionKey);

  bool IsResourceStore() const;
  // The stored bytes of a record (file or preference); absent when missing.
  ByteArray ReadStored(const String& name);
  void WriteStored(const String& name, const ByteArray& bytes);
  void RemoveStored(const String& name);
  void Scramble(const ByteArray& buffer) const;
  // Whether `name` is a record name of this store (or, with `backups`, the
  // backup of one): the record number found, else -1.
  int32_t RecordNumberOf(const String& name, bool backups) const;

  static std::shared_ptr<Storage> RootStorage();
  static Array<String> ResourceFiles();
  static bool IsSupportsBackup();
  static String GetBackupFileName(int32_t rsId, int32_t rcId);
  // The test-data check of the OpenRecordStore forms.
  static void CheckTestData(RecordStore& store);
  static void ImportTestData(const ByteArray& asset);

  static inline std::mutex lock_;
  static inline Array<String> resourceFiles_;
  static inline std::shared_ptr<Storage> rootStorage_;
  static inline bool usePreference_ = false;
  static inline bool testDataDialog_ = false;
  static inline std::shared_ptr<RecordStoreListener> listener_;
  // The stores of numbers 0 to RSTORE_MAX opened last on the root storage.
  static inline std::array<std::shared_ptr<RecordStore>, RSTORE_MAX + 1> openStores_;
  // Kept for the interface; nothing uses it.
  static inline Array<std::shared_ptr<RecordStore>> recordStores_;

  int32_t rsId_;
  std::shared_ptr<Storage> storage_;
  ByteArray encryptionKey_;
};

}  // namespace ardel::stage::io
