// Pictures for the screens' steady-frame benchmarks: every pack answers one
// blank picture for any id, and one pack whose every sprite id is a
// six-layer animation of `Frames` frames over blank pictures, so that every
// picture, sprite and number element of a table draws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/game/forms/SteadyFrame.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "tests/framework/graphics/seb/SebBytes.h"

namespace ardel::bench {

class BlankPack : public stage::ui::ResourcePack {
 public:
  BlankPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
};

template <int32_t Frames = 6>
class BlankPictures : public game::LayoutResourceServices {
 public:
  static constexpr int32_t kIds = 256, kFrames = Frames;
  ImageRef blank = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(32, 32, stage::ui::TextureFormat::ARGB32));
  std::shared_ptr<BlankPack> pack = std::make_shared<BlankPack>();
  BlankPictures() {
    using stage::ui::testing::Key;
    std::vector<Key> layer;
    for (int32_t f = 0; f < kFrames; ++f) layer.push_back(Key{.frame = f, .tex = 0, .w = 8, .h = 8});
    auto seb = std::make_shared<stage::ui::Seb>(
        stage::ui::testing::SebOf(kFrames, {layer, layer, layer, layer, layer, layer}));
    seb->Images = pack.get();
    pack->img.assign(kIds, blank);
    pack->seb.assign(kIds, seb);
  }
  ImageRef GetImage(PACK p, int32_t id) override { return (void)p, (void)id, blank; }
  PackRef GetPack(PACK p) override { return (void)p, pack; }
  int32_t SpriteFrameCount(PACK p, int32_t sebId) override { return (void)p, (void)sebId, kFrames; }
};

// The steady frames of the screen `make()` builds (SteadyFrames), drawn on
// blank pictures of `Pictures`.
template <class Pictures = BlankPictures<6>, class Make>
void SteadyFramesOnBlanks(benchmark::State& state, Make make) {
  ScopedService<game::LayoutResourceServices> pictures{std::make_shared<Pictures>()};
  SteadyFrames(state, make);
}

}  // namespace ardel::bench
