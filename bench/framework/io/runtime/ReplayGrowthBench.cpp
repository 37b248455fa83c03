// Replay playback's growth with the replay file's size: a file of the older
// form (23 bytes a record) loaded and every record played from the front.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "PeerRatio.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/storage/DataFolder.h"

using namespace ardel;
using ardel::stage::ui::ActionReplay;

namespace {

// Builds the replay file in memory once, then times loading it and popping it to the end as one
// unit.
void BM_ReplayPlayback(benchmark::State& state) {
  char pattern[] = "/tmp/ardel-replay-bench-XXXXXX";
  // mkdtemp fills in the X's in place, so the pattern is a writable array and root is taken from
  // it only afterwards.
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path root = pattern;
  stage::io::DataFolder::Set(root / "data");
  // A range of 23000 gives 1000 + 11 = 1011 records, a file of 4 + 1011 * 23 = 23257 bytes.
  const int32_t records = static_cast<int32_t>(state.range(0) / 23) + 11;
  std::string bytes;
  auto put = [&](uint32_t v) {
    // Most significant byte first: 0x3F800000 becomes 3F 80 00 00.
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<char>((v >> s) & 0xFF));
  };
  put(static_cast<uint32_t>(records));
  for (int32_t i = 0; i < records; ++i) {
    for (int f = 0; f < 5; ++f) put(0x3F800000u);  // 1.0f
    bytes += std::string{1, 0, 0};
  }
  const ByteArray file = ByteArray::FromRange(reinterpret_cast<const uint8_t*>(bytes.data()),
                                              reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size());
  for (auto _ : state) {
    // The loop below pops until nothing is left, so each iteration loads again.
    ActionReplay::Load(file);
    int32_t played = 0;
    while (ActionReplay::Pop().has_value()) ++played;
    benchmark::DoNotOptimize(played);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * file.Length());
  ActionReplay::Reset();
  stage::io::DataFolder::Set({});
  std::error_code ec;
  // With ec given, a failed removal is not thrown.
  std::filesystem::remove_all(root, ec);
}
ARDEL_SIZE_GOAL_IN_ROUNDS(BM_ReplayPlayback, 20);

}  // namespace
