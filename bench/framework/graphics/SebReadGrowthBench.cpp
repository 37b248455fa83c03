// The Seb reader's growth with the file's size: layers whose keys fall back
// to earlier frames, and files of many "RECT" chunks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "PeerRatio.h"
#include "framework/base/Array.h"
#include "framework/graphics/seb/Seb.h"

using namespace ardel;
using ardel::stage::ui::Seb;

namespace {

struct Bytes {
  std::vector<uint8_t> v;
  void S16(int32_t x) { v.push_back(static_cast<uint8_t>(x >> 8)), v.push_back(static_cast<uint8_t>(x)); }
  void U8(int32_t x) { v.push_back(static_cast<uint8_t>(x)); }
  ByteArray Array() const { return ByteArray::FromVector(v); }
};

// A version 1 key of texture 0 at `frame` (18 bytes).
void Key(Bytes& b, int32_t frame) {
  b.S16(frame), b.S16(0), b.S16(0), b.S16(0), b.U8(0), b.S16(0), b.S16(0), b.S16(4), b.S16(4), b.U8(0);
}

// Layers of 1,000 keys whose frames go 0, 10, 0, 10, ...
void BM_SebFallingFrames(benchmark::State& state) {
  constexpr int32_t keysPerLayer = 1000;
  const int32_t layers = static_cast<int32_t>(state.range(0) / (keysPerLayer * 18)) + 1;
  Bytes b;
  b.U8(0xFF), b.S16(layers), b.S16(100);
  for (int32_t l = 0; l < layers; ++l) {
    b.S16(keysPerLayer);
    for (int32_t k = 0; k < keysPerLayer; ++k) Key(b, k % 2 == 0 ? 0 : 10);
  }
  const ByteArray file = b.Array();
  for (auto _ : state) {
    Seb seb(file);
    benchmark::DoNotOptimize(seb.GetBRect());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * file.Length());
}
ARDEL_SIZE_GOAL(BM_SebFallingFrames, 20);

// A one-key file of 32,767 frames followed by empty "RECT" chunks.
void BM_SebRectChunks(benchmark::State& state) {
  Bytes b;
  b.U8(0xFF), b.S16(1), b.S16(32767), b.S16(1);
  Key(b, 0);
  while (static_cast<int64_t>(b.v.size()) < state.range(0)) {
    b.S16(0), b.S16(6);  // length 6: the tag and a count of none
    b.U8('R'), b.U8('E'), b.U8('C'), b.U8('T'), b.S16(0);
  }
  const ByteArray file = b.Array();
  for (auto _ : state) {
    Seb seb(file);
    benchmark::DoNotOptimize(seb.GetPixelRect(0));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * file.Length());
}
ARDEL_SIZE_GOAL(BM_SebRectChunks, 20);

}  // namespace
