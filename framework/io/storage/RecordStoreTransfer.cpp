// The record store's export and import of store 0, and the test data of
// developer builds.
#include <algorithm>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/SafeName.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/storage/StorageText.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::io {

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using util::StreamUtil;

// One entry of the test data: a name relative to the record folder and the bytes to put there.
struct NamedBytes {
  String name;
  ByteArray data;
};

// A length-prefixed block that must be present.
ByteArray ReadPresentBlock(ByteArrayInputStream& in) {
  ByteArray data = StreamUtil::Read(in, true);
  if (data.IsNull()) throw util::IllegalFileException("a stored block is missing");
  return data;
}

}  // namespace

// ---- Export and import ----

ByteArray RecordStore::ReadAllRecords(const Array<int32_t>& exclude, bool compress) {
  // This constructor skips the test-data check, so an export cannot bring up the question.
  RecordStore store(0);
  ByteArrayOutputStream out;
  for (int32_t k = 0; k < store.GetNumRecords(); ++k) {
    if (!exclude.IsNull() && std::find(exclude.begin(), exclude.end(), k) != exclude.end()) continue;
    StreamUtil::WriteInt(out, k);
    // ReadRecord has unscrambled and checked the payload, so the export holds plain data, and a
    // damaged record ends it with an exception. A gap is exported as an empty record: with only 0
    // and 2 stored, 1 goes out with length 0. Excluded numbers leave no trace.
    StreamUtil::Write(out, store.ReadRecord(k), true);
  }
  const ByteArray body = compress ? util::Compressor::Compress(out.ToByteArray()) : out.ToByteArray();
  ByteArray result(body.Length() + 1);
  result[0] = compress ? 1 : 0;
  std::copy(body.begin(), body.end(), result.begin() + 1);
  return result;
}

void RecordStore::WriteAllRecords(const ByteArray& data) {
  if (data.IsNull()) throw ArgumentNullException("data");
  if (data.Length() == 0) throw EOFException("request[1] read[0]");
  ByteArray body = ByteArray::FromRange(data.begin() + 1, data.end());
  // Only the value 1 means compressed; with any other flag byte the rest is read as it stands.
  if (data[0] == 1) {
    // Damaged compressed data expands to nothing (or fails as too short).
    ByteArray expanded;
    try {
      expanded = util::Compressor::Expand(body);
    } catch (const Exception&) {
    }
    if (expanded.IsNull()) throw util::IllegalFileException("WriteAllRecords: the compressed export is damaged");
    body = expanded;
  }

  // Read and check everything before the first write.
  struct Imported {
    int32_t number;
    ByteArray payload;
  };
  std::vector<Imported> records;
  ByteArrayInputStream in(body);
  while (in.Available() > 0) {
    const int32_t k = StreamUtil::ReadInt(in);
    if (k < 0 || k > RECORD_MAX) {
      throw ArgumentOutOfRangeException("WriteAllRecords: record number " + std::to_string(k) + " outside 0 to 999");
    }
    // Payloads are only collected here, so an exception at a later record still leaves the store
    // untouched.
    records.push_back({k, ReadPresentBlock(in)});
  }

  // The count is read once and kept up to date here: reading it again for
  // each empty record added would list the folder once per record.
  RecordStore store(0);
  int32_t count = store.GetNumRecords();
  for (const Imported& r : records) {
    // Fills up to and including the imported number: with a count of 2 and record 4, empty records
    // 2, 3 and 4 are written, the payload then replaces 4, and the count is 5. A number below the
    // count adds none. Existing records that the import does not name stay.
    for (; count <= r.number; ++count) store.WriteStored(GetFileName(0, count), ByteArray(0));
    store.WriteRecord(r.number, r.payload);
  }
}

// ---- Test data ----

void RecordStore::CheckTestData(RecordStore& store) {
  if (!Config::DEBUG || Config::STAGE_EDITOR || store.rsId_ != 0) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (testDataDialog_) return;
  }
  // Counted without holding lock_, because GetNumRecords takes it through UsePreference.
  if (store.GetNumRecords() != 0) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Tested again, since another thread may have got here during the count. Test and set share
    // one hold of the lock, so a single thread goes on to ask.
    if (testDataDialog_) return;
    // Set before the asset is looked at, so a missing asset or a "no" also settles the matter
    // until ResetToDefaults.
    testDataDialog_ = true;
  }
  const ByteArray asset = Storage::Read(Storage::MEDIA_RESOURCE, false, u"save.bin");
  if (asset.IsNull() || asset.Length() < 4 || asset[0] != 'T' || asset[1] != 'E' || asset[2] != 'S' ||
      asset[3] != 'T') {
    return;
  }
  ui::Dialog dialog(ui::Dialog::DIALOG_YESNO, u"確認");
  dialog.SetText(u"テストデータを使いますか？");
  // The asset is captured by value, so the handler does not depend on this function's locals when
  // a button is pressed.
  dialog.Show([asset](int32_t button) {
    if (button != ui::Dialog::BUTTON_YES || !Config::DEBUG) return;
    try {
      ImportTestData(asset);
    } catch (const Exception& e) {
      // A failed import is logged here and does not reach the dialog's code.
      util::Log::Error(u"test data not used", &e);
    }
  });
}

void RecordStore::ImportTestData(const ByteArray& asset) {
  // Read and check every entry before the first write.
  ByteArrayInputStream in(asset);
  StreamUtil::Read(in, 4);  // "TEST"
  const int32_t count = StreamUtil::ReadInt(in);
  if (count < 0) throw util::IllegalFileException("test data: negative entry count");
  std::vector<NamedBytes> entries;
  for (int32_t i = 0; i < count; ++i) {
    const String name = StreamUtil::ReadString(in);
    // The name is joined to the record folder further down, so it is checked here, ahead of the
    // first write.
    SafeName::CheckRelativePath(name);
    entries.push_back({name, ReadPresentBlock(in)});
  }

  if (UsePreference()) {
    // Stored as they are, with no check value or scrambling added, here and in the file branch.
    // For ReadRecord to accept a non-empty entry, the asset must already hold it in stored form.
    for (const NamedBytes& e : entries) native::ArdelPluginCalls::PutPreference(e.name, e.data);
    return;
  }
  // Trailing slashes are cut so that exactly one stands before the name: "rec//" and "0002" give
  // "rec/0002".
  String base = Storage::GetFolder(Storage::MEDIA_RECORDSTORE);
  while (text::EndsWith(base, u"/")) base = String(base.OrEmpty().substr(0, base.OrEmpty().size() - 1));
  for (const NamedBytes& e : entries) Storage::WriteFileAt(base + u"/" + e.name, e.data);
}

}  // namespace ardel::stage::io
