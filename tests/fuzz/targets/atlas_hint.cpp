// The atlas hint text shipped beside pre-built atlases: read into a small
// atlas, then pictures placed by it and the packing written again. A damaged
// text leaves no hint regions; a text that reads writes back a text that
// reads to as many regions.
#include <memory>
#include <string>

#include "framework/graphics/Image.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/io/runtime/Config.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_atlas_hint {

using ardel::ByteArray;
using ardel::String;
using ardel::stage::ui::Image;
using ardel::stage::ui::ImageAtlas;

std::shared_ptr<ImageAtlas> SmallAtlas() {
  return ImageAtlas::CreateImageAtlas(0, 64, 64, Image::Format::ARGB32, Image::Filter::Point);
}

std::shared_ptr<Image> Picture(int32_t w, int32_t h, const char16_t* name) {
  auto p = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
  p->SetName(name);
  return p;
}

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  auto atlas = SmallAtlas();
  auto a = Picture(10, 6, u"a.png"), b = Picture(40, 40, u"pack/b.png"), c = Picture(70, 2, u"c");
  for (const auto& p : {a, b, c}) atlas->ImageToAtlas(p);
  seeds.push_back(ardel::fuzz::Bytes(atlas->GetHint().ToUtf8()));
  seeds.push_back(ardel::fuzz::Bytes(std::string("2\n0,0\n1,0\n1\nicon.png,-1,-1,40,20,2")));
  seeds.push_back(ardel::fuzz::Bytes(std::string("1\n0,0\n1\na.png,2147483647,-2147483648,10,6")));
  atlas->Dispose();
  return seeds;
}

void One(const ByteArray& input) {
  ardel::stage::Config::PRINT = false;
  const String text = String::FromUtf8(std::string(input.begin(), input.end()));
  auto atlas = SmallAtlas();
  atlas->SetHint(text);
  auto a = Picture(10, 6, u"a.png"), b = Picture(40, 40, u"pack/b.png");
  atlas->ImageToAtlas(a);
  atlas->ImageToAtlas(b);
  atlas->RemoveAtlas(a.get());
  const String written = atlas->GetHint();
  auto again = SmallAtlas();
  again->SetHint(written);
  ardel::fuzz::Check(again->HintRegionCount() == 1, "a written hint names the one picture left");
  atlas->Dispose();
  again->Dispose();
}

}  // namespace fuzz_atlas_hint

ARDEL_FUZZ_TARGET(atlas_hint, fuzz_atlas_hint::Seeds, fuzz_atlas_hint::One);
