// A saved object whose array field holds only absent entries (a byte each
// in the save), read back at 1x, 4x and 16x its length (262,144 to
// 4,194,304 entries): the time and the most heap it takes at once, per
// entry, both linear (the entries are read straight into the field, one
// reservation, nothing copied).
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

void BM_SaveGrowth_AbsentArrayEntries(benchmark::State& state) {
  ardel::bench::LoadBundledTables();
  const int32_t n = 262144 * static_cast<int32_t>(state.range(0));
  SparseHolder full;
  full.residents_.assign(static_cast<size_t>(n), nullptr);
  full.hobbies_ = Array<std::shared_ptr<HobbyData>>(n);
  java::io::ByteArrayOutputStream os;
  full.Serialize(os);
  const ByteArray bytes = os.ToByteArray();
  int64_t most = 0;
  for (auto _ : state) {
    java::io::ByteArrayInputStream in(bytes);
    const int64_t before = ardel::bench::LiveHeapBytes();
    ardel::bench::ResetPeakHeapBytes();
    {
      SparseHolder back;
      back.Deserialize(in);
      benchmark::DoNotOptimize(back.residents_.data());
    }
    most = std::max(most, ardel::bench::PeakHeapBytes() - before);
  }
  state.counters["entries"] = 2.0 * n;
  state.counters["saved_bytes"] = bytes.Length();
  state.counters["peak_heap_mb"] = static_cast<double>(most) / (1 << 20);
  state.counters["heap_per_entry"] = static_cast<double>(most) / (2.0 * n);
}
ARDEL_GROWTH_GOAL_IN_ROUNDS(BM_SaveGrowth_AbsentArrayEntries, 24.0);
// The most heap at once grows with the entries too.
ARDEL_GROWTH_COUNTER_GOAL(BM_SaveGrowth_AbsentArrayEntries, 24.0, peak_heap_mb);
ARDEL_GAME_GOAL(BM_SaveGrowth_AbsentArrayEntries, "heap bytes per absent saved entry",
                ::ardel::bench::Goal::CounterAtMost, 24.0, "heap_per_entry");

}  // namespace
