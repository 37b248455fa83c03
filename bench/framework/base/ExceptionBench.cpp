// What a framework exception costs when nobody reads its stack (the raw
// frames only), against reading the stack text once it has been made.
#include <benchmark/benchmark.h>

#include "framework/base/Exceptions.h"

namespace {

[[gnu::noinline]] void Raise(int depth) {
  if (depth > 0) return Raise(depth - 1);
  throw ardel::EOFException("short");
}

void BM_ThrowAndCatchUnread(benchmark::State& state) {
  for (auto _ : state) {
    try {
      Raise(static_cast<int>(state.range(0)));
    } catch (const ardel::EOFException& e) {
      benchmark::DoNotOptimize(e.Stack().Size());
    }
  }
}
BENCHMARK(BM_ThrowAndCatchUnread)->Arg(0)->Arg(16);

void BM_StackTextOnceMade(benchmark::State& state) {
  try {
    Raise(4);
  } catch (const ardel::EOFException& e) {
    for (auto _ : state) benchmark::DoNotOptimize(e.Stack().ToText());
  }
}
BENCHMARK(BM_StackTextOnceMade);

}  // namespace
