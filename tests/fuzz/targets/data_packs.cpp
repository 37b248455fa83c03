// The game's data packs (the archives the build makes of the game's
// pictures, Sebs and lists, as the boot loads them): the seven lists with
// their numbers and picture options, every picture decoded by the picture
// codec, the Sebs over those pictures, then disposal. Seeds are the built
// packs small enough for the fuzzer's input size.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "platform/image/StbImageCodec.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_data_packs {

using ardel::ByteArray;
using namespace ardel::stage::ui;
namespace fs = std::filesystem;

// A pack whose pictures are decoded by the desktop codec (no texture is
// made: the pixels are checked and dropped).
class DecodingPack : public ResourcePack {
 public:
  DecodingPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  std::shared_ptr<Image> LoadImage(const ByteArray& data, Image::Format, Image::Filter) override {
    const RgbaPixels pixels = ardel::platform::StbImageCodec().Decode(data);
    ardel::fuzz::Check(pixels.width >= 0 && pixels.height >= 0 &&
                           static_cast<int64_t>(pixels.data.Length()) >= int64_t{4} * pixels.width * pixels.height,
                       "a decoded picture holds its pixels");
    return std::make_shared<Image>();
  }
  std::shared_ptr<SoundBase> LoadSound(const ardel::String&, int32_t) override { return nullptr; }
};

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  for (const auto& e : fs::directory_iterator(ARDEL_GAME_DATA_DIR)) {
    if (e.path().extension() != ".dat" || e.path().stem() == "xls" || fs::file_size(e.path()) > 60000) continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    seeds.push_back(ByteArray::FromVector(bytes));
  }
  return seeds;
}

void One(const ByteArray& input) {
  ardel::stage::Config::PRINT = false;
  DecodingPack pack;
  try {
    pack.LoadBytes(input);
  } catch (const ardel::Exception&) {
  }
  for (std::size_t i = 0; i < pack.seb.size() && i < 64; ++i)
    if (pack.seb[i]) pack.seb[i]->GetBRect();
  pack.DisposePack();
}

}  // namespace fuzz_data_packs

ARDEL_FUZZ_TARGET(data_packs, fuzz_data_packs::Seeds, fuzz_data_packs::One);
