// The cost of a sample: with the profiler off a caller pays one flag test;
// with it on, a nested sample pair in Normal mode (with the overhead clock).
#include <benchmark/benchmark.h>

#include "framework/io/runtime/Profiler.h"

using ardel::stage::util::Profiler;

namespace {

// Target: under 2 ns a sample (two flag tests; callers that build
// their names test Enabled() first and build none).
void BM_Profiler_SampleWhileOff(benchmark::State& state) {
  Profiler::SetEnabled(false);
  const ardel::String name = u"Update";
  for (auto _ : state) {
    Profiler::Controller sample(Profiler::BeginSample(name));
    benchmark::DoNotOptimize(sample.Enabled);
  }
}
BENCHMARK(BM_Profiler_SampleWhileOff);

// Target: under 1 µs for a parent and a child sample, so that a frame with a
// few hundred samples stays well inside its 50 ms.
void BM_Profiler_NestedSamplePairWhileOn(benchmark::State& state) {
  Profiler::SetMode(Profiler::Modes::Normal);
  Profiler::SetEnabled(true);
  const ardel::String parent = u"Update";
  const ardel::String child = u"Form.Update";
  int64_t frames = 0;
  for (auto _ : state) {
    {
      Profiler::Controller outer(Profiler::BeginSample(parent));
      Profiler::Controller inner(Profiler::BeginSample(child));
    }
    if (++frames % 1000 == 0) Profiler::FrameUpdate();
  }
  Profiler::SetEnabled(false);
}
BENCHMARK(BM_Profiler_NestedSamplePairWhileOn);

}  // namespace
