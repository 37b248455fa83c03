// The sprite lookup of a repaint: 1,000 Sebs of 8 layers each, every layer
// looked up at the frame (binary search over its keys, interpolation between
// them, every other Seb mirrored), and the allocations made per lookup.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/framework/base/AllocationCount.h"
#include "bench/framework/graphics/SebFixture.h"
#include "framework/graphics/seb/Seb.h"

namespace seb_lookup_bench {

namespace {

using ardel::stage::ui::Seb;
using ardel::stage::ui::testing::Key;

// 8 layers of 24 keys over 120 frames; every third key blended (extended).
std::vector<std::unique_ptr<Seb>> MakeSebs(int32_t count) {
  return ardel::bench::MakeSebs(count, 8, 24, 120, [](int32_t s, int32_t l, int32_t k) {
    const bool blended = (k + l + s) % 3 == 0;
    return Key{.frame = k * 5,
               .tex = (l + s) % 16,
               .x = (k * 7 + s) % 200 - 100,
               .y = (k * 3) % 90 - 45,
               .u = 16 * l,
               .v = 8 * k,
               .w = 16 + l,
               .h = 24,
               .blend = blended ? 1 : 0,
               .argb = blended ? 0x80FFFFFFu : 0xFFFFFFFFu};
  });
}

void BM_SebLookupRepaint(benchmark::State& state) {
  static const std::vector<std::unique_ptr<Seb>> sebs = MakeSebs(1000);
  int32_t frame = 0;
  int64_t lookups = 0;
  int64_t sum = 0;
  // Warm the work arrays once, then count.
  for (const auto& seb : sebs) seb->GetSpritesLocal(0);
  const int64_t before = static_cast<int64_t>(ardel::bench::AllocationCount());
  for (auto _ : state) {
    for (std::size_t i = 0; i < sebs.size(); ++i) {
      const int32_t f = (frame + static_cast<int32_t>(i)) % 120 + (i % 2 == 0 ? 0 : Seb::FLIP_FRAME);
      for (int32_t l = 0; l < 8; ++l) {
        if (const int32_t* sp = sebs[i]->GetSpriteLocal(f, l)) sum += sp[Seb::SP_TRANS_X];
      }
      lookups += 8;
    }
    frame = (frame + 1) % 120;
  }
  const int64_t made = static_cast<int64_t>(ardel::bench::AllocationCount()) - before;
  benchmark::DoNotOptimize(sum);
  state.counters["lookups/s"] = benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kIsRate);
  state.counters["allocs/lookup"] = static_cast<double>(made) / static_cast<double>(std::max<int64_t>(lookups, 1));
}
BENCHMARK(BM_SebLookupRepaint)->Unit(benchmark::kMicrosecond);

// The same through each Seb's own records and a 2-slot cache.
void BM_SebLookupCached(benchmark::State& state) {
  static std::vector<std::unique_ptr<Seb>> sebs = [] {
    std::vector<std::unique_ptr<Seb>> made = MakeSebs(1000);
    for (auto& seb : made) seb->SetCacheSize(2);
    return made;
  }();
  for (const auto& seb : sebs) seb->GetSprites(0);
  int64_t lookups = 0;
  int64_t sum = 0;
  int32_t frame = 0;
  const int64_t before = static_cast<int64_t>(ardel::bench::AllocationCount());
  for (auto _ : state) {
    for (auto& seb : sebs) {
      const std::vector<int32_t*>& records = seb->GetSprites(frame);
      for (const int32_t* sp : records) {
        if (sp != nullptr) sum += sp[Seb::SP_TRANS_X];
      }
      lookups += 8;
    }
    frame = (frame + 1) % 2;  // two frames in turn: every lookup after the first hits
  }
  const int64_t made = static_cast<int64_t>(ardel::bench::AllocationCount()) - before;
  benchmark::DoNotOptimize(sum);
  state.counters["allocs/lookup"] = static_cast<double>(made) / static_cast<double>(std::max<int64_t>(lookups, 1));
}
BENCHMARK(BM_SebLookupCached)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace seb_lookup_bench
