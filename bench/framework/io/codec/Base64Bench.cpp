// Base64 decoding of payload texts beside OpenSSL's block decoder, and
// encoding beside its block encoder, at 16 KiB, 1 MiB and 16 MiB of decoded
// bytes.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "framework/base/Array.h"
#include "framework/io/codec/Base64.h"

using ardel::ByteArray;
using ardel::String;
using ardel::stage::util::Base64;

namespace {

ByteArray RandomPayload(int64_t n) {
  ByteArray data(static_cast<int32_t>(n) + 1);  // one more: a padded last group
  std::mt19937 random(13);
  for (uint8_t& b : data) b = static_cast<uint8_t>(random());
  return data;
}

String EncodedRandom(int64_t n) { return Base64::Encode(RandomPayload(n)); }

// Beside the peer: EVP_DecodeBlock over the same text as bytes, into a new
// buffer.
void BM_Base64_Decode(benchmark::State& state) {
  const String text = EncodedRandom(state.range(0));
  const std::string ascii = text.ToUtf8();
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(Base64::Decode(text)); },
      [&] {
        std::vector<unsigned char> out(ascii.size() / 4 * 3);
        benchmark::DoNotOptimize(EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(ascii.data()),
                                                 static_cast<int>(ascii.size())));
        benchmark::DoNotOptimize(out.data());
      });
}
BENCHMARK(BM_Base64_Decode)->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_Base64_Decode, 1.0);

// Beside the peer: EVP_EncodeBlock over the same bytes into a new buffer (one
// byte a character where the text has two).
void BM_Base64_Encode(benchmark::State& state) {
  const ByteArray data = RandomPayload(state.range(0));
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(Base64::Encode(data)); },
      [&] {
        std::vector<unsigned char> out(static_cast<std::size_t>((data.Length() + 2) / 3) * 4 + 1);
        benchmark::DoNotOptimize(EVP_EncodeBlock(out.data(), data.data(), data.Length()));
        benchmark::DoNotOptimize(out.data());
      });
}
BENCHMARK(BM_Base64_Encode)->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_Base64_Encode, 1.0);

}  // namespace
