// The record check value and the scrambler over a 1 MiB record.
#include <benchmark/benchmark.h>

#include <random>

#include <zlib.h>

#include "PeerRatio.h"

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

ByteArray RandomBytes(int64_t n) {
  ByteArray data(static_cast<int32_t>(n));
  std::mt19937 random(5);
  for (uint8_t& b : data) b = static_cast<uint8_t>(random());
  return data;
}

// Beside the peer: zlib's CRC-32 of the same bytes (the same table family).
void BM_CRC64_GetValue(benchmark::State& state) {
  const ByteArray data = RandomBytes(state.range(0));
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(CRC64::GetValue(data)); },
      [&] { benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(data.Length()))); });
}
BENCHMARK(BM_CRC64_GetValue)->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20);
ARDEL_PEER_GOAL(BM_CRC64_GetValue, 1.0);

// With the 16-byte record key, as records are scrambled.
void BM_Encrypter_Encode_1MiB(benchmark::State& state) {
  const ByteArray data = RandomRecord();
  const ByteArray key =
      ByteArray::FromRange(Encrypter::DEFAULT_RECORD_KEY.begin(), Encrypter::DEFAULT_RECORD_KEY.end());
  for (auto _ : state) {
    Encrypter::Encode(data, key);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kRecordBytes);
}
BENCHMARK(BM_Encrypter_Encode_1MiB);

}  // namespace
