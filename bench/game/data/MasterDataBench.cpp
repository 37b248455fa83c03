// The master tables' loading speed: the whole bundled set as the boot step
// loads it (goal: under 50 ms), and a synthetic building-type table of 10,000
// lines parsed on its own (goal: at least 100 MB/s), each with its
// allocations per line (numbers are parsed from views: only records, arrays
// and texts allocate).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/framework/base/AllocationCount.h"
#include "bench/game/data/BundledTables.h"
#include "game/data/Data.h"

namespace {

using ardel::ByteArray;
using ardel::game::ChipModelData;
using ardel::game::Data;

int64_t Lines(const std::string& text) {
  int64_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

void BM_MasterData_LoadBundledSet(benchmark::State& state) {
  const ByteArray archive = ardel::bench::BundledArchive();
  int64_t lines = 0;
  {
    int32_t progress = 0;
    Data::GetInstance().Load(archive, progress);
    for (int32_t n = 0; n < Data::num; ++n) {
      for (const auto& r : Data::GetInstance().GetData(n)) lines += r != nullptr;
    }
  }
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    int32_t progress = 0;
    Data::GetInstance().Load(archive, progress);
    Data::GetInstance().InitAllData();
    benchmark::DoNotOptimize(progress);
  }
  const double allocations = static_cast<double>(ardel::bench::AllocationCount() - before) / state.iterations();
  state.SetBytesProcessed(state.iterations() * archive.Length());
  state.counters["allocs/line"] = allocations / static_cast<double>(lines);
}
BENCHMARK(BM_MasterData_LoadBundledSet)->Unit(benchmark::kMillisecond);

// 10,000 building-type lines: the bundled café's line with ids spread over
// ten types of 1,000 each.
std::string SyntheticBuildingTable() {
  int32_t progress = 0;
  Data::GetInstance().Load(ardel::bench::BundledArchive(), progress);
  Data::GetInstance().InitAllData();
  std::ifstream in(std::string(ARDEL_GAME_TABLES) + "/ChipModel.txt", std::ios::binary);
  std::string line;
  std::string cafe;
  while (std::getline(in, line)) {
    if (line.rfind("3000\t", 0) == 0) cafe = line.substr(4);
  }
  std::string text;
  for (int32_t k = 0; k < 10000; ++k) {
    const int32_t type = 3 + k / 1000;
    text += std::to_string(type * 1000 + k % 1000) + cafe + "\n";
  }
  return text;
}

void BM_MasterData_ParseBuildingTypes(benchmark::State& state) {
  const std::string text = SyntheticBuildingTable();
  const uint64_t before = ardel::bench::AllocationCount();
  for (auto _ : state) {
    auto slots = Data::ParseTable<ChipModelData>("ChipModel.txt", text);
    benchmark::DoNotOptimize(slots.data());
  }
  const double allocations = static_cast<double>(ardel::bench::AllocationCount() - before) / state.iterations();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["allocs/line"] = allocations / static_cast<double>(Lines(text));
}
BENCHMARK(BM_MasterData_ParseBuildingTypes)->Unit(benchmark::kMillisecond);

}  // namespace
