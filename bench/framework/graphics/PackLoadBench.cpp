// Pack loading: 500 PNG pictures of 64 to 512 pixels a side read from archive
// bytes, decoded and made into textures on the recording back end. Every
// third picture carries an atlas id ("@1"); until the pack hands its
// pictures to the atlas manager at the end of a load, this measures loading
// without atlas packing, and the same run measures both once it does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/StageEngine.h"
#include "platform/image/StbImageCodec.h"
#include "tools/archive/ArchiveTool.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

constexpr int32_t kPictures = 500;

const ByteArray& PackBytes(const platform::StbImageCodec& codec) {
  static const ByteArray bytes = [&] {
    std::vector<tools::archive::ArchiveEntry> entries;
    std::string list;
    for (int32_t i = 0; i < kPictures; ++i) {
      const int32_t w = 64 + (i * 37) % 449, h = 64 + (i * 91) % 449;
      RgbaPixels p;
      p.width = w, p.height = h;
      p.data = ByteArray(w * h * 4);
      for (int32_t k = 0; k < w * h * 4; ++k) p.data[k] = static_cast<uint8_t>((k * 7 + i) >> 3);
      ByteArray png = codec.EncodePng(p);
      const std::string name = "p" + std::to_string(i) + ".png";
      entries.push_back({name, std::vector<uint8_t>(png.data(), png.data() + png.Length())});
      list += name + (i % 3 == 0 ? ",@1\n" : "\n");
    }
    entries.push_back({"img.inf", std::vector<uint8_t>(list.begin(), list.end())});
    for (const char* empty : {"seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) {
      entries.push_back({empty, {}});
    }
    std::vector<uint8_t> jar = tools::archive::WriteArchive(entries);
    return ByteArray::FromVector(jar);
  }();
  return bytes;
}

void BM_PackLoad500Pngs(benchmark::State& state) {
  stage::Config::PRINT = false;
  auto codec = std::make_shared<platform::StbImageCodec>();
  backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
  stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, codec));
  const ByteArray& bytes = PackBytes(*codec);
  for (auto _ : state) {
    ResourcePack pack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    pack.LoadBytes(bytes);
    benchmark::DoNotOptimize(pack.img.data());
    pack.DisposePack();
  }
  state.SetItemsProcessed(state.iterations() * kPictures);
  stage::util::StageEngine::Install(nullptr);
  backend::RenderBackend::Install(nullptr);
}
BENCHMARK(BM_PackLoad500Pngs)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
