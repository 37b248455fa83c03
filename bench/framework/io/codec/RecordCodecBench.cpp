// The record check value and the scrambler over a 1 MiB record.
#include <benchmark/benchmark.h>

#include <random>

#include "framework/base/Array.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/Encrypter.h"

using ardel::ByteArray;
using ardel::stage::util::CRC64;
using ardel::stage::util::Encrypter;

namespace {

constexpr int32_t kRecordBytes = 1 << 20;

ByteArray RandomRecord() {
  ByteArray data(kRecordBytes);
  std::mt19937 random(5);
  for (uint8_t& b : data) b = static_cast<uint8_t>(random());
  return data;
}

// Target: at least 1 GB/s.
void BM_CRC64_GetValue_1MiB(benchmark::State& state) {
  const ByteArray data = RandomRecord();
  for (auto _ : state) benchmark::DoNotOptimize(CRC64::GetValue(data));
  state.SetBytesProcessed(state.iterations() * kRecordBytes);
}
BENCHMARK(BM_CRC64_GetValue_1MiB);

// With the 16-byte record key, as records are scrambled.
void BM_Encrypter_Encode_1MiB(benchmark::State& state) {
  const ByteArray data = RandomRecord();
  const ByteArray key = ByteArray::FromRange(Encrypter::DEFAULT_RECORD_KEY.begin(), Encrypter::DEFAULT_RECORD_KEY.end());
  for (auto _ : state) {
    Encrypter::Encode(data, key);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kRecordBytes);
}
BENCHMARK(BM_Encrypter_Encode_1MiB);

}  // namespace
