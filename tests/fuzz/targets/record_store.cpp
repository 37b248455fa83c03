// Record files as found on disk, and record imports (the export form of
// store 0): the first input byte chooses which, the rest is the file or the
// export. Reading a damaged record fails as damaged; a refused import writes
// nothing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/io/codec/Encrypter.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/RunFolder.h"

namespace fuzz_record_store {

using ardel::Array;
using ardel::ByteArray;
using ardel::stage::io::DataFolder;
using ardel::stage::io::RecordStore;
using ardel::stage::util::Encrypter;

namespace fs = std::filesystem;

// The data folder of this run (see RunFolder).
const fs::path& Folder() {
  // The initializer runs once, on the first call; later calls only return the path. Seeds and One
  // call Folder before they touch the store, so the data folder, the key and the store's setup are
  // in place by then.
  static const fs::path folder = [] {
    const fs::path made = ardel::fuzz::RunFolder("ardel-fuzz-records-");
    DataFolder::Set(made);
    // Set in the same single step, so the files Seeds writes and those One reads are handled under
    // one key.
    Encrypter::SetEncryptionKey(
        ByteArray::FromRange(Encrypter::DEFAULT_RECORD_KEY.begin(), Encrypter::DEFAULT_RECORD_KEY.end()));
    RecordStore::Setup();
    return made;
  }();
  return folder;
}

// Empties the store by deleting and remaking its folder, so that no record outlives the input that
// made it.
void ClearRecords() {
  std::error_code ec;
  fs::remove_all(Folder() / "rs", ec);
  fs::create_directories(Folder() / "rs");
}

// Reads the file raw, past the store, so a seed holds the stored form and not the record's
// content. A file that can't be opened gives no bytes.
ByteArray FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ardel::fuzz::Bytes(text);
}

// An even tag marks the body as a record file, an odd one as an export.
ByteArray Tagged(uint8_t tag, const ByteArray& body) {
  ByteArray bytes(body.Length() + 1);
  bytes[0] = tag;
  std::copy(body.begin(), body.end(), bytes.begin() + 1);
  return bytes;
}

ardel::fuzz::Seeds Seeds() {
  Folder();
  ClearRecords();
  std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
  // The store itself writes the records, which makes the seeds well-formed files; record 0 lies in
  // "0000" and record 1 in "0001".
  store->WriteRecord(0, ardel::fuzz::Bytes("system save"));
  store->WriteRecord(1, ardel::fuzz::Bytes(std::string(100, '\x7f')));
  store->WriteRecord(2, ByteArray(0));
  ardel::fuzz::Seeds seeds{Tagged(0, FileBytes(Folder() / "rs" / "0000")),
                           Tagged(0, FileBytes(Folder() / "rs" / "0001")),
                           Tagged(1, RecordStore::ReadAllRecords(Array<int32_t>(0), false)),
                           Tagged(1, RecordStore::ReadAllRecords(Array<int32_t>{1}, false))};
  ClearRecords();
  return seeds;
}

void One(const ByteArray& input) {
  if (input.Length() == 0) return;
  Folder();
  // The import check below needs an empty folder to start from: a file left by the input before
  // would look like something the refused import wrote.
  ClearRecords();
  const ByteArray body = ByteArray::FromRange(input.begin() + 1, input.end());
  if (input[0] % 2 == 0) {
    {
      // The inner block closes the stream, so the bytes are flushed to disk before the store opens
      // the file.
      std::ofstream out(Folder() / "rs" / "0000", std::ios::binary);
      out.write(reinterpret_cast<const char*>(body.data()), body.Length());
    }
    std::shared_ptr<RecordStore> store = RecordStore::OpenRecordStore(0);
    // The answers are dropped; an exception from these reads leaves One uncaught.
    store->GetRecordSize(0);
    store->GetNumRecords();
    store->ReadRecord(0);
    return;
  }
  try {
    RecordStore::WriteAllRecords(body);
  } catch (const ardel::Exception&) {
    std::error_code ec;
    // With an error code, is_empty answers false when the folder can't be read, so a folder that
    // has gone missing fails the check too.
    ardel::fuzz::Check(fs::is_empty(Folder() / "rs", ec), "a refused import writes nothing");
    // Passed on after the check, so a refused import ends One the same way as a damaged record
    // file does.
    throw;
  }
}

}  // namespace fuzz_record_store

ARDEL_FUZZ_TARGET(record_store, fuzz_record_store::Seeds, fuzz_record_store::One);
