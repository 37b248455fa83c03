// What the support transfer's tests share: a store of the six save records
// made by the game's own writers, a transport that answers from a handler
// and keeps every request, and the query of a request without its time stamp.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/online/HttpTransport.h"
#include "game/main/MyConfig.h"
#include "game/state/AppData.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

namespace support_test {

using ardel::ByteArray;
using ardel::String;
using ardel::game::AppData;

inline ByteArray Bytes(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }
inline std::string AsText(const ByteArray& b) {
  return b.IsNull() ? std::string() : std::string(b.data(), b.data() + b.Length());
}
inline std::vector<uint8_t> Vec(const ByteArray& b) {
  return b.IsNull() ? std::vector<uint8_t>{} : std::vector<uint8_t>(b.data(), b.data() + b.Length());
}
// The address without the client's "_ts=" parameter.
inline std::string WithoutTimeStamp(const String& url) {
  std::string u = url.ToUtf8();
  const size_t ts = u.find("_ts=");
  if (ts != std::string::npos) u.erase(ts - 1);
  return u;
}

struct Request {
  bool post;
  std::string url;  // without the time stamp
  ByteArray body;
};

// Answers every request from `answer`; keeps them all.
class FakeTransport : public ardel::stage::system::HttpTransport {
 public:
  std::function<ByteArray(const Request&)> answer = [](const Request&) { return Bytes("OK\n"); };
  std::vector<Request> requests;

  ByteArray Get(const String& url, int32_t maxBytes) override {
    return Do({false, WithoutTimeStamp(url), {}}, maxBytes);
  }
  ByteArray Post(const String& url, const ByteArray& body, int32_t maxBytes) override {
    return Do({true, WithoutTimeStamp(url), body}, maxBytes);
  }

 private:
  ByteArray Do(const Request& r, int32_t maxBytes) {
    requests.push_back(r);
    ByteArray reply = answer(r);
    if (reply.Length() > maxBytes) throw ardel::stage::system::ReplyTooLongException(REPLY_TOO_LONG);
    return reply;
  }
};

// A game record as the game writes it for a town with no objects, with its
// summary fields set: every list blob holds its count (0), as the save
// passes write an empty list, so the record goes through a whole game load;
// the single objects' blobs (town rank, current ranking, fever), the map's
// final pass and the menu stay empty, which loads them new.
inline ByteArray GameRecord(const String& name, int32_t year, int32_t month, int32_t hour, int64_t money) {
  ardel::stage::util::Property save = AppData::NewGameSave();
  for (int32_t blob = 0; blob < save.bins.Length(); ++blob) {
    switch (blob) {
      case AppData::SAVEB_MAP_FINAL:
      case AppData::SAVEB_MENU:
      case AppData::SAVEB_TOWN_RANK:
      case AppData::SAVEB_CURRENT_RANKING:
      case AppData::SAVEB_FEVER:
        break;
      default:
        save.bins[blob] = ByteArray(4);  // a list's count of 0
    }
  }
  save.strs[AppData::SAVES_NAME] = name;
  save.ints[AppData::SAVEI_YEAR] = year;
  save.ints[AppData::SAVEI_MONTH] = month;
  save.ints[AppData::SAVEI_HOUR] = hour;
  save.lngs[AppData::SAVEL_MONEY] = money;
  return save.ToByteArray();
}

// Store 0 with the six save records: the system save (and its backup), two
// game slots and their backups.
class SupportStoreFixture : public storage_test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    ardel::stage::Config::Create(&ardel::game::MyConfig::Table());
    AppData::Create();
    ardel::stage::io::RecordStore::Setup();
    auto store = ardel::stage::io::RecordStore::OpenRecordStore(0);
    ardel::stage::util::Property sys = AppData::NewSystemSave();
    sys.strs[AppData::SYSSAVES_ERROR] = u"boom";
    const ByteArray system = sys.ToByteArray();
    store->WriteRecord(0, system);
    store->WriteRecord(1, GameRecord(u"みなと", 2, 3, 4, 5000));
    store->WriteRecord(2, GameRecord(u"やま", 7, 1, 9, 42));
    store->WriteRecord(3, system);
    store->WriteRecord(4, GameRecord(u"みなと", 2, 3, 3, 4000));
    store->WriteRecord(5, ByteArray(0));
    AppData::GetInstance().LoadSystem();
  }
  void TearDown() override {
    ardel::stage::Config::ResetToDefaults();
    StorageFixture::TearDown();
  }
  static std::vector<std::vector<uint8_t>> Records() {
    std::vector<std::vector<uint8_t>> out;
    auto store = ardel::stage::io::RecordStore::OpenRecordStore(0);
    for (int32_t r = 0; r < store->GetNumRecords(); ++r) out.push_back(Vec(store->ReadRecord(r)));
    return out;
  }
  // The stored file of record `id` of store 0, found under the data folder.
  std::filesystem::path RecordFile(int32_t id) const {
    char name[8];
    std::snprintf(name, sizeof name, "%04d", id);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dataDir_)) {
      if (e.path().filename() == name) return e.path();
    }
    return {};
  }
};

}  // namespace support_test
