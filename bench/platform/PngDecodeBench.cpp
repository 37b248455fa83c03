// Picture decoding alone: every PNG that the build draws for the bundled
// packs (some 800 pictures from 16 × 16 to whole screens, RGBA and RGB), read
// into memory first and decoded by the desktop codec, as each is at its first
// draw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/image/StbImageCodec.h"

namespace png_decode_bench {

namespace {

using ardel::ByteArray;

const std::vector<ByteArray>& PackPictures() {
  static const std::vector<ByteArray> pictures = [] {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(ARDEL_GAME_DATA_DIR) / "packs")) {
      if (entry.is_regular_file() && entry.path().extension() == ".png") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<ByteArray> bytes;
    for (const auto& path : paths) {
      std::ifstream in(path, std::ios::binary);
      bytes.push_back(ByteArray::FromVector(
          std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
    }
    return bytes;
  }();
  return pictures;
}

void BM_PngDecodeOfThePacksPictures(benchmark::State& state) {
  const ardel::platform::StbImageCodec codec;
  const std::vector<ByteArray>& pictures = PackPictures();
  int64_t pixels = 0;
  for (auto _ : state) {
    for (const ByteArray& png : pictures) {
      const ardel::stage::ui::RgbaPixels p = codec.Decode(png);
      pixels += int64_t{p.width} * p.height;
      benchmark::DoNotOptimize(p.data.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pictures.size()));
  state.counters["pictures"] = static_cast<double>(pictures.size());
  state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PngDecodeOfThePacksPictures)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace png_decode_bench
