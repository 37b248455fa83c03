// The item screens on the bundled tables: a fresh game holding every
// building type and every item (none held), the people's map services for
// the map a test starts, and an empty screen registry.
#pragma once

#include <memory>

#include "game/data/Data.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

namespace ardel::game::testing {

class ItemScreenTest : public GameScreenTest {
 protected:
  ScopedService<MapServices> mapScope{std::make_shared<PeopleMapServices>()};
  std::shared_ptr<Map> map;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    for (const auto& d : Data::GetInstance().itemData().Slots()) {
      if (!d) continue;
      auto item = std::make_shared<Item>();
      item->Init(d);
      item->haveNum_ = 0;
      app.itemList_.push_back(item);
    }
    ScreenRegistry::Clear();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  static std::shared_ptr<Item> ItemOf(int32_t id) {
    for (const auto& i : AppData::GetInstance().itemList_)
      if (i->data_->id_ == id) return i;
    return nullptr;
  }
  static std::shared_ptr<ChipModel> Model(int32_t id) {
    for (const auto& m : AppData::GetInstance().chipModelList_)
      if (m->data_->id_ == id) return m;
    return nullptr;
  }
};

}  // namespace ardel::game::testing
