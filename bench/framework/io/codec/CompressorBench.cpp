// The compressor on 1 MiB: text-like data (the payloads it is used for) and
// random bytes (its worst case).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "framework/base/Array.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/Config.h"

using ardel::ByteArray;
using ardel::stage::Config;
using ardel::stage::util::Compressor;

namespace {

constexpr int32_t kBytes = 1 << 20;

ByteArray Input(bool random) {
  ByteArray data(kBytes);
  std::mt19937 gen(9);
  if (random) {
    for (uint8_t& b : data) b = static_cast<uint8_t>(gen());
    return data;
  }
  const std::string words[] = {"town\t", "island ", "resident\t", "42\t", "shop ", "\n", "harbour ", "0\t"};
  int32_t i = 0;
  while (i < kBytes) {
    for (char c : words[gen() % 8]) {
      if (i < kBytes) data[i++] = static_cast<uint8_t>(c);
    }
  }
  return data;
}

// Target: at least 50 MB/s each way.
void BM_Compressor_Compress_1MiB(benchmark::State& state) {
  Config::PRINT = false;
  const ByteArray data = Input(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(Compressor::Compress(data));
  state.SetBytesProcessed(state.iterations() * kBytes);
  Config::PRINT = true;
}
BENCHMARK(BM_Compressor_Compress_1MiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Compressor_Expand_1MiB(benchmark::State& state) {
  Config::PRINT = false;
  const ByteArray packed = Compressor::Compress(Input(state.range(0) != 0));
  for (auto _ : state) benchmark::DoNotOptimize(Compressor::Expand(packed));
  state.SetBytesProcessed(state.iterations() * kBytes);
  Config::PRINT = true;
}
BENCHMARK(BM_Compressor_Expand_1MiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
