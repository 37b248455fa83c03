// A rectangle of a run-time atlas: a picture's place (occupied while Valid),
// a hole left by a picture that went away, or a reservation read from a hint
// text. The atlas owns its regions; a picture keeps a link to its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/type/EngineColor.h"

namespace ardel::stage::ui {

class Image;
class ImageAtlas;

class AtlasRegion {
 public:
  ImageAtlas* Atlas = nullptr;     // the owning atlas, or none (holes and hints)
  std::weak_ptr<ui::Image> Image;  // the picture, or none
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  // The picture's pixels while it moves, in texture row order (bottom row first).
  std::vector<EngineColor> Pixels;
  bool Valid = false;  // the rectangle is occupied in the atlas
  bool Hint = false;   // the place comes from, or is reserved by, a hint
  int32_t AlphaType = -1;

  bool IsValid() const { return Valid; }
  // Clears the picture's link to this region, then every field.
  void Dispose();
};

}  // namespace ardel::stage::ui
