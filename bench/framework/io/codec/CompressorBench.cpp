// The compressor on 1 MiB: text-like data (the payloads it is used for) and
// random bytes (its worst case). The expander also at 16 KiB and 8 MiB,
// beside zlib's inflate of Huffman-only data of the same input, and on
// random bytes of uneven values, which deflate codes rather than stores.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "PeerRatio.h"

#include "framework/base/Array.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/Config.h"

using ardel::ByteArray;
using ardel::stage::Config;
using ardel::stage::util::Compressor;

namespace {

constexpr int32_t kBytes = 1 << 20;

// Kind 0: text-like; 1: uniformly random bytes; 2: random bytes whose bits
// are each set with probability 1/4 (every value occurs, about 6.5 bits of
// information per byte).
ByteArray Input(int kind, int32_t bytes = kBytes) {
  ByteArray data(bytes);
  std::mt19937 gen(9);
  if (kind == 1) {
    for (uint8_t& b : data) b = static_cast<uint8_t>(gen());
    return data;
  }
  if (kind == 2) {
    for (uint8_t& b : data) {
      const uint32_t r = gen();
      b = static_cast<uint8_t>(r & (r >> 8));
    }
    return data;
  }
  const std::string words[] = {"town\t", "island ", "resident\t", "42\t", "shop ", "\n", "harbour ", "0\t"};
  int32_t i = 0;
  while (i < bytes) {
    for (char c : words[gen() % 8]) {
      if (i < bytes) data[i++] = static_cast<uint8_t>(c);
    }
  }
  return data;
}

// Target: at least 50 MB/s each way.
void BM_Compressor_Compress_1MiB(benchmark::State& state) {
  Config::PRINT = false;
  const ByteArray data = Input(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Compressor::Compress(data));
  state.SetBytesProcessed(state.iterations() * kBytes);
  Config::PRINT = true;
}
BENCHMARK(BM_Compressor_Compress_1MiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Compressor_Expand_1MiB(benchmark::State& state) {
  Config::PRINT = false;
  const ByteArray packed = Compressor::Compress(Input(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(Compressor::Expand(packed));
  state.SetBytesProcessed(state.iterations() * kBytes);
  Config::PRINT = true;
}
BENCHMARK(BM_Compressor_Expand_1MiB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arguments: the kind of input (see Input) and its size.
void PeerArgs(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 2}) {
    for (int size : {16 << 10, 1 << 20, 8 << 20}) b->Args({kind, size});
  }
}

// Beside the peer: zlib's inflate of the same input deflated with Huffman
// codes only (no matches), into a new buffer of the expanded size.
void BM_Compressor_Expand(benchmark::State& state) {
  Config::PRINT = false;
  const int32_t size = static_cast<int32_t>(state.range(1));
  const ByteArray input = Input(static_cast<int>(state.range(0)), size);
  const ByteArray packed = Compressor::Compress(input);
  std::vector<uint8_t> huffman(compressBound(static_cast<uLong>(size)));
  z_stream d{};
  deflateInit2(&d, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 9, Z_HUFFMAN_ONLY);
  d.next_in = const_cast<Bytef*>(input.data());
  d.avail_in = static_cast<uInt>(size);
  d.next_out = huffman.data();
  d.avail_out = static_cast<uInt>(huffman.size());
  deflate(&d, Z_FINISH);
  huffman.resize(d.total_out);
  deflateEnd(&d);
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(Compressor::Expand(packed)); },
      [&] {
        std::vector<uint8_t> out(static_cast<std::size_t>(size));
        z_stream z{};
        inflateInit2(&z, -15);
        z.next_in = huffman.data();
        z.avail_in = static_cast<uInt>(huffman.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate");
        inflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
      });
  Config::PRINT = true;
}
BENCHMARK(BM_Compressor_Expand)->Apply(PeerArgs)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_Compressor_Expand, 1.0);

// Uniformly random bytes have no peer: deflate stores them as they are, so
// inflate copies.
void BM_Compressor_ExpandRandom(benchmark::State& state) {
  Config::PRINT = false;
  const int32_t size = static_cast<int32_t>(state.range(0));
  const ByteArray packed = Compressor::Compress(Input(1, size));
  for (auto _ : state) benchmark::DoNotOptimize(Compressor::Expand(packed));
  state.SetBytesProcessed(state.iterations() * size);
  Config::PRINT = true;
}
BENCHMARK(BM_Compressor_ExpandRandom)->Arg(16 << 10)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
