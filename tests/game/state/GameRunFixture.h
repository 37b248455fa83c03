// A whole game over the bundled data: the record store in a scratch folder,
// the map's save passes installed, a new game on the bundled map (as the
// new-game screen makes it), and the bytes of the stored records.
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/io/storage/RecordStore.h"
#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/map/MapSavePasses.h"
#include "game/state/AppData.h"
#include "game/state/services/SavePassServices.h"
#include "tests/framework/io/storage/StorageTestSupport.h"
#include "tests/game/state/StateFixture.h"

namespace ardel::game::testing {

inline std::string ReadLayout(const std::string& file) {
  std::ifstream in(std::string(ARDEL_GAME_MAPS) + "/" + file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A new game of slot `slot` with the bundled table's first map added.
inline AppData& NewGameOnBundledMap(int32_t slot = 0) {
  AppData& app = FreshState();
  app.NewGame(slot, false);
  std::shared_ptr<MapData> record;
  for (const auto& r : Data::GetInstance().mapData().Slots()) {
    if (r) {
      record = r;
      break;
    }
  }
  if (record) {
    auto map = std::make_shared<Map>();
    app.mapList_.push_back(map);
    map->Init(record, ReadLayout(record->fileName_.ToUtf8()));
  }
  app.save_.strs[AppData::SAVES_NAME] = String(u"島");
  return app;
}

inline std::vector<uint8_t> StoredRecord(int32_t record) {
  return Bytes(stage::io::RecordStore::OpenRecordStore(0)->ReadRecord(record));
}

class GameRunFixture : public storage_test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    stage::io::RecordStore::Setup();
    InstallMapSavePasses();
  }
  void TearDown() override {
    Service<SavePassServices>::Install(nullptr);
    StorageFixture::TearDown();
  }
  // The file of record `record` of store 0.
  std::filesystem::path RecordFile(int32_t record) const {
    char name[8];
    std::snprintf(name, sizeof name, "0%03d", record);
    return RecordFolder() / name;
  }
};

}  // namespace ardel::game::testing
