// The banner strip's packaged archive: the friend banner's text and the
// pictures it holds, the first load and a rotation after it. An archive
// that does not read, or lacks its text, shows no banner.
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
#include "game/services/GameBanner.h"
#include "platform/image/StbImageCodec.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/RunFolder.h"
#include "tools/archive/ArchiveTool.h"

namespace fuzz_banner_archive {

namespace fs = std::filesystem;
using ardel::ByteArray;
using ardel::game::GameBanner;

// Where this run's archive lies (see RunFolder).
const fs::path& ArchiveFile() {
  // The setup runs once, on the first call; later inputs get the same path and overwrite the same
  // archive.
  static const fs::path file = [] {
    const fs::path root = ardel::fuzz::RunFolder("ardel-fuzz-banner-");
    fs::create_directories(root / "Data");
    // Pictures decode as the program decodes them.
    ardel::stage::ui::backend::RenderBackend::Install(std::make_shared<ardel::stage::ui::backend::RecordingBackend>());
    ardel::stage::util::StageEngine::Install(
        std::make_shared<ardel::stage::util::StageEngine>(nullptr, std::make_shared<ardel::platform::StbImageCodec>()));
    ardel::stage::io::PackagedAssetStore::SetRoot(root);
    // Exit handlers run in reverse order. RunFolder registered its own earlier, so the root is
    // withdrawn before the folder is deleted.
    std::atexit([] { ardel::stage::io::PackagedAssetStore::SetRoot({}); });
    return root / "Data" / fs::path(GameBanner::ARCHIVE);
  }();
  return file;
}

// Packs the entries with the archive tool's writer, so the seeds start out as well-formed archives
// for the fuzzer to alter.
ByteArray Archive(const std::vector<std::pair<std::string, ByteArray>>& entries) {
  std::vector<ardel::tools::archive::ArchiveEntry> files;
  for (const auto& [name, content] : entries)
    files.push_back({name, std::vector<uint8_t>(content.begin(), content.end())});
  return ByteArray::FromVector(ardel::tools::archive::WriteArchive(files));
}

ardel::fuzz::Seeds Seeds() {
  ardel::stage::ui::RgbaPixels picture;
  picture.width = 2;
  picture.height = 2;
  picture.data = ByteArray(2 * 2 * ardel::stage::ui::RgbaPixels::BYTES_PER_PIXEL);
  // The cast wraps the product to a byte, for example 279 to 23, which gives the picture varied
  // content.
  for (int32_t i = 0; i < picture.data.Length(); ++i) picture.data[i] = static_cast<uint8_t>(i * 31);
  const ByteArray png = ardel::platform::StbImageCodec().EncodePng(picture);
  const ByteArray text = ardel::fuzz::Bytes("友達を招待しよう");
  // The seeds are the text with its picture, the same with a second banner's picture added, and an
  // archive without the text, which must show no banner.
  return {Archive({{"friend_banner.txt", text}, {"friend_banner_00.png", png}}),
          Archive({{"friend_banner.txt", text}, {"friend_banner_00.png", png}, {"plaza_banner_02.png", png}}),
          Archive({{"plaza_banner_02.png", png}})};
}

void One(const ByteArray& input) {
  // The temporary stream closes at the end of the statement, so the whole archive is on disk
  // before Load reads it. Truncating matters because a shorter input would otherwise keep the tail
  // of the previous one.
  std::ofstream(ArchiveFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.Length()));
  // Many inputs run in one process, so the reader is put back before each.
  ardel::stage::io::AssetReader::ResetToDefaults();
  // The random source and the clock are fixed, so the same bytes take the same path again and a
  // kept input can be replayed.
  GameBanner::random_ = [] { return 3; };
  GameBanner::now_ = [] { return int64_t{0}; };
  GameBanner banner;
  // The second pass loads again on the same object, so both checks also hold for the rotation that
  // starts from an earlier choice.
  for (int k = 0; k < 2; ++k) {
    const bool shown = banner.Load();
    // A negative Current() stands for no banner and has to agree with what Load answered.
    ardel::fuzz::Check(shown == (banner.Current() >= 0), "a banner is chosen exactly when one shows");
    ardel::fuzz::Check(banner.Current() < GameBanner::FILE_COUNT, "the banner is one of the archive's");
  }
  banner.Unload();
}

}  // namespace fuzz_banner_archive

ARDEL_FUZZ_TARGET(banner_archive, fuzz_banner_archive::Seeds, fuzz_banner_archive::One);
