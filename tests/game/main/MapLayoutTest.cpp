// The town map reads its layout from the packaged map archive through the
// application's reader, and effects placed on a map cell play only when the
// cell is on screen.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "game/data/Data.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Pos.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"

using namespace ardel;
using namespace ardel::game;

namespace {

// Reads in binary mode so no byte is translated on the way. A path that cannot be opened gives an
// empty array rather than an error.
ByteArray ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string b = s.str();
  ByteArray bytes(static_cast<int32_t>(b.size()));
  for (size_t i = 0; i < b.size(); ++i) bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(b[i]);
  return bytes;
}

class MapLayoutTest : public ::testing::Test {
 protected:
  // The order matters: the master tables are loaded first, because the chip models are built from
  // their slots, and AppData must exist before its model list can be filled.
  void SetUp() override {
    stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    stage::io::AssetReader::SetSecurity(nullptr, false);
    int32_t progress = 0;
    Data::GetInstance().Load(ReadFile(std::string(ARDEL_BUILD_ASSET_DIR) + "/Data/xls.dat"), progress);
    Data::GetInstance().InitAllData();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      // Empty slots are skipped, so a model's position in chipModelList_ can differ from its slot
      // number in the table.
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    AppSetup::InstallServices();
  }
  // The services, the sound requests and the asset root are global state that would otherwise
  // carry over into the next test.
  void TearDown() override {
    AppSetup::RemoveServices();
    AppRes::ClearRequests();
    stage::io::PackagedAssetStore::SetRoot({});
  }
};

TEST_F(MapLayoutTest, TheIslandLoadsFromTheMapArchiveAndAMissingLayoutIsRefused) {
  const auto& records = Data::GetInstance().mapData().Slots();
  ASSERT_FALSE(records.empty());
  ASSERT_TRUE(records[0]);
  // The map's own read, as a new game starts it.
  auto map = std::make_shared<Map>();
  map->Init(records[0]);
  EXPECT_EQ(map->GetWidthNum(), 28);
  EXPECT_EQ(map->GetHeightNum(), 28);
  EXPECT_EQ(map->GetChip(0, 0).modelID_, 2) << "sea at the corner";
  EXPECT_FALSE(map->buildingList_.empty());

  // The lookup itself reports an unknown layout with an empty result; it is the map's Init below
  // that throws.
  EXPECT_FALSE(Service<MapServices>::Get()->GetSourceMap(u"no-such-map.txt"));
  // Init gets a copy of the record, so the changed file name does not reach the shared master
  // table.
  auto missing = std::make_shared<MapData>(*records[0]);
  missing->fileName_ = u"no-such-map.txt";
  EXPECT_THROW(Map().Init(missing), FileNotFoundException);
}

TEST_F(MapLayoutTest, AnEffectAtACellIsRequestedOnlyWhileTheCellIsOnScreen) {
  AppData& app = AppData::GetInstance();
  auto map = std::make_shared<Map>();
  map->Init(Data::GetInstance().mapData().Slots()[0]);
  app.mapList_ = {map};
  // Index 0 selects the single map just placed in mapList_.
  app.SetSaveI(AppData::SAVEI_MAP_IDX, 0);
  app.SetSaveI(AppData::SAVEI_SCALE, 100);
  surface::GameView::GetInstance()->SetSize(240, 320);
  const MapChip& chip = map->GetChip(10, 10);
  // The camera sits 5 short of the cell's centre on both axes, which keeps cell (10, 10) inside
  // the 240 by 320 view at scale 100.
  app.SetSaveI(AppData::SAVEI_CAMERA_X, chip.GetCenterX() - 5);
  app.SetSaveI(AppData::SAVEI_CAMERA_Y, chip.GetCenterY() - 5);
  // Cell (0, 0) is on the map but out of view. The last two are off the map: columns run from 0 to
  // 27 on a map 28 wide, so -1 and 28 fall just outside either edge.
  struct Case {
    int32_t x, y;
    bool played;
  } cases[] = {{10, 10, true}, {0, 0, false}, {-1, 3, false}, {28, 10, false}};
  for (const Case& c : cases) {
    // All cases share request slot 41, so without this the request left by the first case would
    // still exist when the silent ones are checked.
    AppRes::ClearRequests();
    EXPECT_EQ(AppRes::PlaySeInScreenLow(41, POS(c.x, c.y), 3), c.played) << c.x << "," << c.y;
    const AppRes::SeRequest& r = AppRes::Requests()[41];
    EXPECT_EQ(r.exist_, c.played) << c.x << "," << c.y;
    if (c.played) {
      EXPECT_EQ(r.volumeScale_, AppRes::LOW_VOLUME);
      EXPECT_EQ(r.wait_, 3);
    }
  }
  // Without the town's map nothing plays.
  app.mapList_.clear();
  // The cell, camera and map index are still those of the case that played, so only the emptied
  // map list has changed around the call.
  EXPECT_FALSE(AppRes::PlaySeInScreen(41, POS(10, 10), -1, 0));
}

}  // namespace
