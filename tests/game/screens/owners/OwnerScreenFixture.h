// The owner screens on the bundled tables: a fresh game holding the
// table's owners (`owner` the first), an adult of the first resident kind
// as the negotiator, the owner screens registered, and a sound service that
// keeps the jingles played and counts the town music's updates.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/map/services/Citizen.h"
#include "game/screens/owners/OwnerScreens.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

namespace ardel::game::testing {

class OwnerSound : public FakeSound {
 public:
  std::vector<std::array<int32_t, 3>> jingles;
  int bgmUpdates = 0;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override { jingles.push_back({j, volume, wait}); }
  void UpdateGameBgm() override { ++bgmUpdates; }
};

class OwnerScreenTest : public GameScreenTest {
 protected:
  std::shared_ptr<OwnerSound> notes = std::make_shared<OwnerSound>();
  ScopedService<GameSoundServices> notesScope{notes};
  std::shared_ptr<Owner> owner;
  std::shared_ptr<Citizen> citizen;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    for (const auto& d : Data::GetInstance().ownerData().Slots()) {
      if (!d) continue;
      auto o = std::make_shared<Owner>();
      o->Init(d);
      if (!owner) owner = o;
      AppData::GetInstance().ownerList_.push_back(o);
    }
    citizen = std::make_shared<Citizen>();
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && !citizen->data_) citizen->data_ = d;
    citizen->age_ = CitizenData::AGE::ADULT;
    ScreenRegistry::Clear();
    RegisterOwnerScreens();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // One more owner in the game: a copy of the first's record under the next
  // free id (the bundled tables may hold a single owner).
  std::shared_ptr<Owner> AddOwner() {
    auto& list = AppData::GetInstance().ownerList_;
    auto d = std::make_shared<OwnerData>(*owner->data_);
    int32_t id = 0;
    for (const auto& o : list) id = std::max(id, o->data_->id_ + 1);
    d->id_ = id;
    auto o = std::make_shared<Owner>();
    o->Init(d);
    list.push_back(o);
    return o;
  }
};

}  // namespace ardel::game::testing
