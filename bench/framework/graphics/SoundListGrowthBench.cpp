// A sound list naming one of the built sounds on every line, at 1x, 4x and
// 16x its length (16 to 256 lines, the last 3,328 bytes): the pack's load
// grows with its lines, while the decoded bytes it holds stay those of the
// one sound (every line shares its clip).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/sound/AudioEngine.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "platform/audio/VorbisClipDecoder.h"
#include "tools/archive/ArchiveTool.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

ByteArray SoundListArchive(int32_t lines) {
  std::string list;
  for (int32_t i = 0; i < lines; ++i) list += "sound_00.ogg\n";
  std::vector<tools::archive::ArchiveEntry> entries;
  for (const char* name : {"img.inf", "seb.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"})
    entries.push_back({name, {}});
  entries.push_back({"snd.inf", std::vector<uint8_t>(list.begin(), list.end())});
  return ByteArray::FromVector(tools::archive::WriteArchive(entries));
}

void BM_SoundListGrowth_OneSoundOnEveryLine(benchmark::State& state) {
  stage::Config::PRINT = false;
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  AudioEngine::InstallDecoder(std::make_shared<platform::audio::VorbisClipDecoder>());
  const int32_t lines = 16 * static_cast<int32_t>(state.range(0));
  const ByteArray bytes = SoundListArchive(lines);
  int64_t held = 0;
  for (auto _ : state) {
    ResourcePack pack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    pack.LoadBytes(bytes);
    held = pack.SoundBytes();
    benchmark::DoNotOptimize(pack.sound.data());
  }
  AudioEngine::InstallDecoder(nullptr);
  stage::io::PackagedAssetStore::SetRoot({});
  state.counters["lines"] = lines;
  state.counters["decoded_mb"] = static_cast<double>(held) / (1 << 20);
}
ARDEL_GROWTH_GOAL(BM_SoundListGrowth_OneSoundOnEveryLine, 24.0);
// The decoded bytes do not grow with the lines at all.
ARDEL_GROWTH_COUNTER_GOAL(BM_SoundListGrowth_OneSoundOnEveryLine, 1.0, decoded_mb);

}  // namespace
