// The game's sound pack (its lists; the sounds they name are read by name
// from the asset root) as the boot loads it, with the desktop decoder: the
// sounds of the lines, lines naming one sound sharing its clip, the pack's
// decoded bytes within their bound. The asset root holds short tones under
// the names the bundled list gives; seeds are the bundled pack's lists.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/sound/AudioEngine.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "platform/audio/VorbisClipDecoder.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/platform/audio/VorbisTone.h"
#include "tools/archive/ArchiveTool.h"

namespace fuzz_sound_pack {

using ardel::ByteArray;
using namespace ardel::stage::ui;
namespace fs = std::filesystem;

const fs::path kPack = fs::path(ARDEL_GAME_DATA_DIR) / "packs" / "sound";

fs::path Root() { return fs::temp_directory_path() / ("ardel-fuzz-sounds-" + std::to_string(::getpid())); }

// The asset root of short tones and the decoder, made once.
void Prepare() {
  static const bool ready = [] {
    const fs::path root = Root();
    fs::remove_all(root);
    fs::create_directories(root);
    const std::vector<uint8_t> tone = ardel::platform::audio::testing::EncodeTone(0.02, 8000, 1, 440.0, 0.5f);
    for (const auto& e : fs::directory_iterator(kPack)) {
      if (e.path().extension() != ".ogg") continue;
      std::ofstream(root / e.path().filename(), std::ios::binary)
          .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
    }
    ardel::stage::io::PackagedAssetStore::SetRoot(root);
    AudioEngine::InstallDecoder(std::make_shared<ardel::platform::audio::VorbisClipDecoder>(1 << 20));
    ResourcePack::SetMaxSoundBytes(4 << 20);
    std::atexit([] { fs::remove_all(Root()); });
    return true;
  }();
  (void)ready;
}

ByteArray Lists(const std::string& extraSoundLines) {
  std::vector<ardel::tools::archive::ArchiveEntry> entries;
  for (const auto& e : fs::directory_iterator(kPack)) {
    if (e.path().extension() != ".inf") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (e.path().filename() == "snd.inf") text += extraSoundLines;
    entries.push_back({e.path().filename().string(), std::vector<uint8_t>(text.begin(), text.end())});
  }
  return ByteArray::FromVector(ardel::tools::archive::WriteArchive(entries));
}

ardel::fuzz::Seeds Seeds() {
  Prepare();
  return {Lists(""), Lists("\n72\tsound_00.ogg\n73\tsound_00.ogg\n74\t../sound_01.ogg")};
}

void One(const ByteArray& input) {
  Prepare();
  ardel::stage::Config::PRINT = false;
  ResourcePack pack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  try {
    pack.LoadBytes(input);
  } catch (const ardel::Exception&) {
  }
  ardel::fuzz::Check(pack.SoundBytes() <= ResourcePack::MaxSoundBytes(), "the pack's sounds within their bound");
  int64_t held = 0;
  std::vector<const AudioClip*> seen;
  for (const auto& s : pack.sound) {
    if (!s || !s->GetData()) continue;
    const AudioClip* clip = s->GetData().get();
    if (std::find(seen.begin(), seen.end(), clip) != seen.end()) continue;
    seen.push_back(clip);
    held += static_cast<int64_t>(clip->samples.size() * sizeof(float));
  }
  ardel::fuzz::Check(held <= pack.SoundBytes(), "every clip the pack holds is counted");
  pack.DisposePack();
}

}  // namespace fuzz_sound_pack

ARDEL_FUZZ_TARGET(sound_pack, fuzz_sound_pack::Seeds, fuzz_sound_pack::One);
