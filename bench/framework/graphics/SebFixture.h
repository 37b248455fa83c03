// The Seb fixture the sprite benchmarks share: `count` Sebs of `layers`
// layers with `keys` keys each over `frames` frames, every key made by
// `keyOf(seb, layer, key)`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/graphics/seb/Seb.h"
#include "tests/framework/graphics/seb/SebBytes.h"

namespace ardel::bench {

template <class KeyOf>
std::vector<std::unique_ptr<stage::ui::Seb>> MakeSebs(int32_t count, int32_t layers, int32_t keys, int32_t frames,
                                                      KeyOf keyOf) {
  std::vector<std::unique_ptr<stage::ui::Seb>> sebs;
  sebs.reserve(static_cast<size_t>(count));
  for (int32_t s = 0; s < count; ++s) {
    stage::ui::testing::SebBytes b;
    b.Header1(layers, frames);
    for (int32_t l = 0; l < layers; ++l) {
      b.Layer1(keys);
      for (int32_t k = 0; k < keys; ++k) b.Key1(keyOf(s, l, k));
    }
    sebs.push_back(std::make_unique<stage::ui::Seb>(b.Bytes()));
  }
  return sebs;
}

}  // namespace ardel::bench
