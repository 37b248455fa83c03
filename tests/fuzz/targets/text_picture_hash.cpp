// The hash file beside a pre-rendered text picture: bytes that are no number
// are refused with a parse error; otherwise the picture is found when no
// hash is asked for, and the hash read from the file is the one the picture
// answers to.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/IImageCodec.h"
#include "framework/text/picture/GraphicsFont.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/RunFolder.h"

namespace fuzz_text_picture_hash {

using ardel::ByteArray;
using ardel::stage::io::PackagedAssetStore;
using ardel::stage::util::GraphicsFont;

namespace fs = std::filesystem;

// "Pictures" of three bytes: width (two) and height (one), decoded as that
// many transparent pixels, so the target needs no real picture decoder.
struct SizeCodec : ardel::stage::ui::IImageCodec {
  ByteArray EncodePng(const ardel::stage::ui::RgbaPixels&) const override { return ByteArray(0); }
  void WritePng(const ardel::stage::ui::RgbaPixels&, const ardel::String&) const override {}
  ardel::stage::ui::RgbaPixels Decode(const ByteArray& b) const override {
    if (b == nullptr || b.Length() < 3) throw ardel::stage::ui::ImageFormatException("no picture");
    ardel::stage::ui::RgbaPixels p;
    p.width = b[0] * 256 + b[1];
    p.height = b[2];
    p.data = ByteArray(p.width * p.height * 4);
    return p;
  }
};

// The asset folder of this run, with one picture "p" of the current
// language; folders of runs whose process is gone are removed.
const fs::path& HashFile() {
  static const fs::path file = [] {
    const fs::path root = ardel::fuzz::RunFolder("ardel-fuzz-pictures-");
    ardel::stage::ui::backend::RenderBackend::Install(std::make_shared<ardel::stage::ui::backend::RecordingBackend>());
    ardel::stage::util::StageEngine::Install(
        std::make_shared<ardel::stage::util::StageEngine>(nullptr, std::make_shared<SizeCodec>()));
    const fs::path folder =
        root / ("Data/" + ardel::stage::Config::ROOT_FOLDER.ToUtf8()) / GraphicsFont::GetFolder().ToUtf8();
    fs::create_directories(folder);
    std::ofstream(folder / "p.png", std::ios::binary).write("\0\4\2", 3);
    const fs::path hash = folder / "p_hash.txt";
    std::ofstream(hash, std::ios::binary).write("0", 1);
    PackagedAssetStore::SetRoot(root);
    std::atexit([] { PackagedAssetStore::SetRoot({}); });
    return hash;
  }();
  return file;
}

ardel::fuzz::Seeds Seeds() {
  GraphicsFont::Data request(u"p", u"島の町", 20, 1, ardel::Array<int32_t>({-1}), ardel::Array<int32_t>({0, 100}), 0,
                             ardel::Array<int32_t>());
  const std::string hash = std::to_string(request.GetHashCode());
  return {ardel::fuzz::Bytes(hash),
          ardel::fuzz::Bytes(" " + hash + "\r\n"),
          ardel::fuzz::Bytes("-2147483648"),
          ardel::fuzz::Bytes("2147483648"),
          ardel::fuzz::Bytes("not a number"),
          ardel::fuzz::Bytes("\xEF\xBB\xBF"
                             "12")};
}

void One(const ByteArray& input) {
  const fs::path& file = HashFile();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.Length()));
  GraphicsFont::Reset();
  const auto found = GraphicsFont::Search(u"p", 0);
  ardel::fuzz::Check(found != nullptr, "a picture with a readable hash file is found");
  const int32_t stored = found->hashCode_;
  if (stored != 0) {
    ardel::fuzz::Check(found->GetHashCode() == stored, "a stored hash is the picture's hash");
    GraphicsFont::Reset();
    ardel::fuzz::Check(GraphicsFont::Search(u"p", stored) != nullptr, "the stored hash finds the picture");
    GraphicsFont::Reset();
    const int32_t other = (stored ^ 1) != 0 ? stored ^ 1 : 2;  // a hash of 0 asks for none
    ardel::fuzz::Check(GraphicsFont::Search(u"p", other) == nullptr, "another hash does not");
  }
  GraphicsFont::Reset();
}

}  // namespace fuzz_text_picture_hash

ARDEL_FUZZ_TARGET(text_picture_hash, fuzz_text_picture_hash::Seeds, fuzz_text_picture_hash::One);
