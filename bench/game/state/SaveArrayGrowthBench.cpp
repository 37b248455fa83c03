// A saved object whose array field holds only absent entries (a byte each
// in the save), read back at 1x, 4x and 16x its length (262,144 to
// 4,194,304 entries): the time and the most heap it takes at once, per
// entry, both linear (the entries are read straight into the field, one
// reservation, nothing copied). Beside it, for comparison, the same arrays
// only made and let go of: what the memory alone makes of the growth.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PeerRatio.h"
#include "bench/framework/base/AllocationCount.h"
#include "bench/game/data/BundledTables.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/state/BaseGame.h"

namespace {

using namespace ardel;
using namespace ardel::game;

#define SPARSE_HOLDER_FIELDS(X)                                        \
  X(public, std::vector<std::shared_ptr<CitizenData>>, residents_, {}) \
  X(public, Array<std::shared_ptr<HobbyData>>, hobbies_, {})
class SparseHolder : public BaseGame {
  ARDEL_FIELDS(SparseHolder, SPARSE_HOLDER_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(SparseHolder)
};

// The saved form of a holder of 262,144 x `scale` absent entries in each
// array.
ByteArray SavedAbsentEntries(int64_t scale) {
  ardel::bench::LoadBundledTables();
  const int32_t n = 262144 * static_cast<int32_t>(scale);
  SparseHolder full;
  full.residents_.assign(static_cast<size_t>(n), nullptr);
  full.hobbies_ = Array<std::shared_ptr<HobbyData>>(n);
  java::io::ByteArrayOutputStream os;
  full.Serialize(os);
  return os.ToByteArray();
}

void ReadBack(java::io::ByteArrayInputStream& in) {
  SparseHolder back;
  back.Deserialize(in);
  benchmark::DoNotOptimize(back.residents_.data());
}

void BM_SaveGrowth_AbsentArrayEntries(benchmark::State& state) {
  const ByteArray bytes = SavedAbsentEntries(state.range(0));
  const int64_t entries = 2 * 262144 * state.range(0);
  int64_t most = 0;
  for (auto _ : state) {
    java::io::ByteArrayInputStream in(bytes);
    const int64_t before = ardel::bench::LiveHeapBytes();
    ardel::bench::ResetPeakHeapBytes();
    ReadBack(in);
    most = std::max(most, ardel::bench::PeakHeapBytes() - before);
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["saved_bytes"] = bytes.Length();
  state.counters["peak_heap_mb"] = static_cast<double>(most) / (1 << 20);
  state.counters["heap_per_entry"] = static_cast<double>(most) / static_cast<double>(entries);
}
// The time read back at 1x, 4x and 16x in turns.
void BM_SaveGrowth_AbsentArrayEntries_InTurns(benchmark::State& state) {
  ardel::bench::TimeInTurns(state, {1, 4, 16}, [](int64_t scale) {
    return [bytes = SavedAbsentEntries(scale)] {
      java::io::ByteArrayInputStream in(bytes);
      ReadBack(in);
    };
  });
}
ARDEL_GROWTH_GOAL_IN_TURNS(BM_SaveGrowth_AbsentArrayEntries, 24.0);
// The most heap at once grows with the entries too.
ARDEL_GROWTH_COUNTER_GOAL(BM_SaveGrowth_AbsentArrayEntries, 24.0, peak_heap_mb);
ARDEL_GAME_GOAL(BM_SaveGrowth_AbsentArrayEntries, "heap bytes per absent saved entry",
                ::ardel::bench::Goal::CounterAtMost, 24.0, "heap_per_entry");

// For comparison (no goal): the least any read of that save does, the same
// two arrays of empty entries made as the read makes them and let go of,
// nothing read. Its growth is the memory's own: the 8 MB of entries at 1x
// stay in the cache, the 128 MB at 16x are written and read back from memory.
void MakeAndDropAbsentEntries(int64_t scale) {
  const int32_t n = 262144 * static_cast<int32_t>(scale);
  std::vector<std::shared_ptr<CitizenData>> residents;
  residents.reserve(static_cast<size_t>(n));
  residents.resize(static_cast<size_t>(n));
  Array<std::shared_ptr<HobbyData>> hobbies(n);
  benchmark::DoNotOptimize(residents.data());
  benchmark::DoNotOptimize(hobbies.data());
}
void BM_SaveGrowth_AbsentArrayEntriesFloor(benchmark::State& state) {
  for (auto _ : state) MakeAndDropAbsentEntries(state.range(0));
}
void BM_SaveGrowth_AbsentArrayEntriesFloor_InTurns(benchmark::State& state) {
  ardel::bench::TimeInTurns(state, {1, 4, 16},
                            [](int64_t scale) { return [scale] { MakeAndDropAbsentEntries(scale); }; });
}
ARDEL_GROWTH_GOAL_IN_TURNS(BM_SaveGrowth_AbsentArrayEntriesFloor, ::ardel::bench::NO_GOAL);

}  // namespace
