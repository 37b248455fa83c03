// The banner strip's packaged archive: the friend banner's text and the
// pictures it holds, the first load and a rotation after it. An archive
// that does not read, or lacks its text, shows no banner.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/stream/DataOutputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/services/GameBanner.h"
#include "platform/image/StbImageCodec.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_banner_archive {

namespace fs = std::filesystem;
using ardel::ByteArray;
using ardel::game::GameBanner;
using ardel::java::io::ByteArrayOutputStream;
using ardel::java::io::DataOutputStream;

// Where this run's archive lies; folders of runs whose process is gone are
// removed.
const fs::path& ArchiveFile() {
  static const fs::path file = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const std::string prefix = "ardel-fuzz-banner-";
    for (const auto& entry : fs::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
      if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
    static const fs::path root = base / (prefix + std::to_string(getpid()));
    fs::remove_all(root, ec);
    fs::create_directories(root / "Data");
    // Pictures decode as the program decodes them.
    ardel::stage::ui::backend::RenderBackend::Install(std::make_shared<ardel::stage::ui::backend::RecordingBackend>());
    ardel::stage::util::StageEngine::Install(
        std::make_shared<ardel::stage::util::StageEngine>(nullptr, std::make_shared<ardel::platform::StbImageCodec>()));
    ardel::stage::io::PackagedAssetStore::SetRoot(root);
    std::atexit([] {
      std::error_code ignored;
      ardel::stage::io::PackagedAssetStore::SetRoot({});
      fs::remove_all(root, ignored);
    });
    return root / "Data" / fs::path(GameBanner::ARCHIVE);
  }();
  return file;
}

// The stored form of the archive, as the archive tool writes it.
ByteArray Archive(const std::vector<std::pair<std::string, ByteArray>>& entries) {
  ByteArrayOutputStream data;
  DataOutputStream block(data);
  std::vector<int32_t> offsets;
  for (const auto& [name, content] : entries) {
    offsets.push_back(static_cast<int32_t>(data.Size()));
    block.WriteInt(content.Length());
    for (uint8_t c : content) block.WriteByte(c);
  }
  const ByteArray blockBytes = data.ToByteArray();
  ByteArrayOutputStream out;
  DataOutputStream os(out);
  os.WriteInt(0);
  os.WriteInt(blockBytes.Length());
  os.WriteInt(static_cast<int32_t>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    os.WriteInt(static_cast<int32_t>(entries[i].first.size()));
    for (char c : entries[i].first) os.WriteByte(c);
    os.WriteInt(offsets[i]);
  }
  ByteArray table = out.ToByteArray();
  std::vector<uint8_t> all(table.begin(), table.end());
  all.insert(all.end(), blockBytes.begin(), blockBytes.end());
  return ByteArray::FromRange(all.begin(), all.end());
}

ardel::fuzz::Seeds Seeds() {
  ardel::stage::ui::RgbaPixels picture;
  picture.width = 2;
  picture.height = 2;
  picture.data = ByteArray(2 * 2 * ardel::stage::ui::RgbaPixels::BYTES_PER_PIXEL);
  for (int32_t i = 0; i < picture.data.Length(); ++i) picture.data[i] = static_cast<uint8_t>(i * 31);
  const ByteArray png = ardel::platform::StbImageCodec().EncodePng(picture);
  const ByteArray text = ardel::fuzz::Bytes("友達を招待しよう");
  return {Archive({{"friend_banner.txt", text}, {"friend_banner_00.png", png}}),
          Archive({{"friend_banner.txt", text}, {"friend_banner_00.png", png}, {"plaza_banner_02.png", png}}),
          Archive({{"plaza_banner_02.png", png}})};
}

void One(const ByteArray& input) {
  std::ofstream(ArchiveFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.Length()));
  ardel::stage::io::AssetReader::ResetToDefaults();
  GameBanner::random_ = [] { return 3; };
  GameBanner::now_ = [] { return int64_t{0}; };
  GameBanner banner;
  for (int k = 0; k < 2; ++k) {
    const bool shown = banner.Load();
    ardel::fuzz::Check(shown == (banner.Current() >= 0), "a banner is chosen exactly when one shows");
    ardel::fuzz::Check(banner.Current() < GameBanner::FILE_COUNT, "the banner is one of the archive's");
  }
  banner.Unload();
}

}  // namespace fuzz_banner_archive

ARDEL_FUZZ_TARGET(banner_archive, fuzz_banner_archive::Seeds, fuzz_banner_archive::One);
