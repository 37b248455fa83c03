// What the report screens' tests start from: the screens' fixture, the
// bundled master data, a fresh game state, a town whose yearly figures the
// test sets, and a sound that records effects and jingles.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/TownServices.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

namespace ardel::game::testing {

class YearlyTown : public TownServices {
 public:
  int64_t sales = 0, tourists = 0, landPrice = 0, money = 0;
  int32_t citizens = 0, mapId = 0;
  int64_t YearlySales() override { return sales; }
  int64_t YearlyTouristNum() override { return tourists; }
  int64_t AreaBonusTotal(int32_t kind) override { return kind == 0 ? landPrice : 0; }
  int64_t CitizenYearlyMoney() override { return money; }
  int32_t CitizenCount() override { return citizens; }
  int32_t CurrentMapId() override { return mapId; }
};

class ReportSound : public FakeSound {
 public:
  std::vector<std::array<int32_t, 3>> jingles;
  int stops = 0, townMusic = 0;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override { jingles.push_back({j, volume, wait}); }
  void StopJingle() override { ++stops; }
  void UpdateGameBgm() override { ++townMusic; }
};

class ReportScreenTest : public GameScreenTest {
 protected:
  std::shared_ptr<YearlyTown> yearlyTown = std::make_shared<YearlyTown>();
  ScopedService<TownServices> townScope{yearlyTown};
  std::shared_ptr<ReportSound> reportSound = std::make_shared<ReportSound>();
  ScopedService<GameSoundServices> reportSoundScope{reportSound};

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // The game's categories: one per rate, each at the rate's percent, with
  // last year's points.
  static void Categories(const std::vector<std::array<int32_t, 2>>& rateAndLastYear) {
    auto& list = AppData::GetInstance().yearlyScoreList_;
    list.clear();
    int32_t id = 0;
    for (const auto& [rate, last] : rateAndLastYear) {
      auto d = std::make_shared<YearlyScoreData>();
      d->id_ = id;
      d->name_ = String(u"category ") + String::FromUtf8(std::to_string(id));
      d->rate_ = rate;
      auto y = std::make_shared<YearlyScore>();
      y->Init(d);
      y->lastYearPts_ = last;
      list.push_back(y);
      ++id;
    }
  }
  static void SetBest(int64_t best) { AppData::GetInstance().save_.lngs[AppData::SAVEL_HIGH_SCORE] = best; }
};

}  // namespace ardel::game::testing
