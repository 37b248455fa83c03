// One polling pass of the event engine over 500 events of realistic
// condition rows (counts of residents and buildings, money, the year, run
// marks, menu flags) in a town of 300 buildings and 150 residents whose
// counts are answered by counting. Goal: under 0.2 ms a pass and no
// allocation (allocs/op 0).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/framework/base/AllocationCount.h"
#include "bench/game/data/BundledTables.h"
#include "framework/base/Service.h"
#include "game/data/Data.h"
#include "game/data/Script.h"
#include "game/state/AppData.h"
#include "game/state/Event.h"
#include "game/state/services/TownServices.h"

namespace {

using ardel::Array;
using ardel::ByteArray;
using ardel::Service;
using ardel::String;
using namespace ardel::game;
using T = Script::Type;

// 300 buildings of 20 types and 150 residents; every count walks them.
class CountingTown : public TownServices {
 public:
  CountingTown() {
    for (int32_t i = 0; i < 300; ++i) buildingTypes.push_back((i % 20) * 1000);
    for (int32_t i = 0; i < 150; ++i) genders.push_back(i % 2);
  }
  int32_t CitizenCount() override { return static_cast<int32_t>(genders.size()); }
  int32_t CitizenCountOfGender(int32_t g) override {
    int32_t n = 0;
    for (int32_t x : genders) n += x == g ? 1 : 0;
    return n;
  }
  int32_t BuildingCount() override { return static_cast<int32_t>(buildingTypes.size()); }
  int32_t BuildingCountOfType(int32_t id) override {
    int32_t n = 0;
    for (int32_t t : buildingTypes) n += t == id ? 1 : 0;
    return n;
  }
  bool HasChipModel(int32_t id) override { return id % 1000 == 0 && id < 20000; }
  std::vector<int32_t> buildingTypes;
  std::vector<int32_t> genders;
};

Array<Array<int32_t>> Rows(const std::vector<std::vector<int32_t>>& rows) {
  std::vector<Array<int32_t>> out;
  for (const auto& r : rows) out.push_back(Array<int32_t>::FromVector(r));
  return Array<Array<int32_t>>::FromVector(out);
}

// Conditions that pass their first rows and fail the last, as story events
// waiting for their moment do.
Array<Array<int32_t>> Condition(int32_t i) {
  switch (i % 5) {
    case 0:
      return Rows({{T::AllCitizenNum, 10, 1}, {T::TheBuildingNum, (i % 20) * 1000, 50, 1}});
    case 1:
      return Rows({{T::GameYear, 1, 1}, {T::Money, 999999999, 1}});
    case 2:
      return Rows({{T::EventExeced, 0}, {T::WomanNum, 5, 1}, {T::UnlockMenu, 8}});
    case 3:
      return Rows({{T::AllBuildingNum, 100, 1}, {T::ManNum, 70, 1}, {T::EventNotExeced, i}, {T::LoopNum, 1, 1}});
    default:
      return Rows({{T::GameHour, 0, 1}, {T::TheBuildingNum, 3000, 10, 1}, {T::AllCitizenNum, 200, 1}});
  }
}

void BM_EventPollingPass(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  AppData& app = AppData::Create();
  auto town = std::make_shared<CountingTown>();
  Service<TownServices>::Install(town);
  app.eventList_.clear();
  for (int32_t i = 0; i < 500; ++i) {
    auto d = std::make_shared<EventData>();
    d->id_ = i;
    d->once_ = true;
    d->termScript = Condition(i);
    d->execScript = Rows({{T::Money, 10}});
    auto e = std::make_shared<Event>();
    e->Init(d);
    app.eventList_.push_back(std::move(e));
  }
  app.eventList_[0]->execNum_ = 1;
  app.SetMoney(5000);
  ardel::bench::CountAllocationsPerIteration(state, "allocs/op", [&] { benchmark::DoNotOptimize(app.ExecEvent()); });
  Service<TownServices>::Install(nullptr);
}
BENCHMARK(BM_EventPollingPass)->Unit(benchmark::kMicrosecond);

}  // namespace
