// The helper library's hot paths. Int arrays of 10, 1,000 and 100,000
// entries written to and read from a byte stream: linear in the entries,
// one allocation per array however long (goal: allocs/op constant across
// the three sizes). A count-up label's update and draw in a steady frame on
// the recording back end: no allocation (goal: allocs/frame 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/framework/base/AllocationCount.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/lib/Lib.h"

namespace {

using ardel::Array;
using ardel::ByteArray;
using ardel::RuDoviRediro::Lib;

// A stream into one growing buffer, kept between iterations (the chunked
// list stream copies its chunk list as it grows, which would be measured
// instead of the array form).
class BufferOut : public ardel::java::io::OutputStream {
 public:
  void Write(int32_t b) override { bytes.push_back(static_cast<uint8_t>(b)); }
  void WriteBlock(const uint8_t* b, int32_t len) override { bytes.insert(bytes.end(), b, b + len); }
  std::vector<uint8_t> bytes;
};

Array<int32_t> Ints(int32_t n) {
  Array<int32_t> a(n);
  for (int32_t i = 0; i < n; ++i) a[i] = i * 7919;
  return a;
}

void BM_LibWriteIntArray(benchmark::State& state) {
  const Array<int32_t> data = Ints(static_cast<int32_t>(state.range(0)));
  BufferOut out;
  ardel::bench::CountAllocationsPerIteration(state, "allocs/op", [&] {
    out.bytes.clear();
    Lib::WriteIntArray(out, data);
    benchmark::DoNotOptimize(out.bytes.data());
  });
  state.SetBytesProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_LibWriteIntArray)->Arg(10)->Arg(1000)->Arg(100000);

void BM_LibReadIntArray(benchmark::State& state) {
  BufferOut out;
  Lib::WriteIntArray(out, Ints(static_cast<int32_t>(state.range(0))));
  const ByteArray bytes = ByteArray::FromVector(out.bytes);
  ardel::bench::CountAllocationsPerIteration(state, "allocs/op", [&] {
    ardel::java::io::ByteArrayInputStream in(bytes);
    benchmark::DoNotOptimize(Lib::ReadIntArray(in));
  });
  state.SetBytesProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_LibReadIntArray)->Arg(10)->Arg(1000)->Arg(100000);

void BM_LibVariatorFrame(benchmark::State& state) {
  auto recording = std::make_shared<ardel::stage::ui::backend::RecordingBackend>(240, 240);
  ardel::stage::ui::backend::RenderBackend::Install(recording);
  {
    ardel::stage::ui::Graphics g;
    Lib::Variator v;
    const Array<Array<int32_t>> values{Array<int32_t>{10, 250}, Array<int32_t>{40, 5}, Array<int32_t>{0, 99}};
    auto restart = [&] {
      v.Start(values, 0, -1, 0);
      for (int32_t i = 0; i < 12; ++i) v.Update();
    };
    restart();
    // Only the frame itself is counted: the restart that keeps the label
    // animating is set-up, not a steady frame.
    uint64_t allocations = 0;
    for (auto _ : state) {
      if (v.Count() < 2) {
        state.PauseTiming();
        restart();
        state.ResumeTiming();
      }
      const uint64_t before = ardel::bench::AllocationCount();
      v.Update();
      for (int32_t id = 0; id < v.ValueLength(); ++id) benchmark::DoNotOptimize(v.DrawPlus(g, 100, 100, id, -1, 0));
      allocations += ardel::bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  }
  ardel::stage::ui::backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_LibVariatorFrame);

}  // namespace
