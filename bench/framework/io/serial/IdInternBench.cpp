// Interning the keys of ids read from a stored stream: a stream can carry
// tens of thousands of distinct keys, so one interning must not grow with
// the number of keys already stored. Goal: flat per key from 1,000 to
// 100,000 distinct keys.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/io/serial/Id.h"

using ardel::String;
using ardel::stage::ui::Id;

namespace {

void BM_IdInternDistinctKeys(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<String> keys;
  keys.reserve(count);
  for (int i = 0; i < count; ++i) keys.push_back(String::FromUtf8("bench.intern." + std::to_string(i)));
  for (auto _ : state) {
    for (const String& key : keys) benchmark::DoNotOptimize(Id::Regist(key));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_IdInternDistinctKeys)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
