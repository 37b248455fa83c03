// The town's two ticks on the bundled tables: a 64x64 road network with 300
// cafes and 50, 200 or 800 walkers (made through the people services), the
// town tick (goal under 1 ms at 200 walkers) and the visual tick (goal under
// 0.3 ms), each counting its allocations in a steady tick (goal none). The
// three walker counts show how the cost grows (goal: linearly).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/framework/base/AllocationCount.h"
#include "bench/game/map/BenchTown.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"

namespace map_tick_bench {

namespace {

using namespace ardel;
using namespace ardel::game;

std::shared_ptr<Map> Town(int32_t walkers) {
  auto map = bench::CafeTown(1);
  for (int32_t i = 0; i < walkers; ++i) {
    map->AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::NONE, 0,
                   String::FromUtf8("walker-" + std::to_string(i)), CitizenData::AGE::ADULT, POS(0, (i * 4) % 64),
                   nullptr, nullptr);
  }
  // Past the first ticks: the birds, the facilities' waits and the target
  // checks have settled.
  for (int32_t i = 0; i < 700; ++i) {
    map->Update();
    map->Update2();
  }
  return map;
}

void BM_MapUpdate(benchmark::State& state) {
  auto map = Town(static_cast<int32_t>(state.range(0)));
  ardel::bench::CountAllocationsPerIteration(state, "allocs", [&] { map->Update(); });
}
BENCHMARK(BM_MapUpdate)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_MapUpdate2(benchmark::State& state) {
  auto map = Town(static_cast<int32_t>(state.range(0)));
  ardel::bench::CountAllocationsPerIteration(state, "allocs", [&] { map->Update2(); });
}
BENCHMARK(BM_MapUpdate2)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace map_tick_bench
