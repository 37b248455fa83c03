// Shortcuts that start a button effect over a touched rectangle, from an
// image region or from a sprite frame, sized by a scale.
#pragma once

#include <cstdint>
#include <memory>

#include "game/forms/widgets/ButtonEffect.h"

namespace ardel::stage::ui {
class Image;
class Seb;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class MyEffect {
 public:
  using EFFECT_VECTOR = ButtonEffect::EFFECT_VECTOR;
  using EffectRef = std::shared_ptr<ButtonEffect>;
  using TouchComponent = stage::surface::TouchComponent;

  // An effect of kind `id` at (x, y) on the game view without a picture;
  // none unless imgId is -1 or when the manager starts none.
  static EffectRef AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId, const TouchComponent* c,
                             EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY);
  // The image form: the region (u, v, width x height, -1: the image's size)
  // drawn at `scale` percent where the rectangle was last painted.
  static EffectRef AddButtonEffect(const TouchComponent& c, std::shared_ptr<stage::ui::Image> img, int32_t u = 0,
                                   int32_t v = 0, int32_t width = -1, int32_t height = -1, int32_t scale = 100,
                                   int32_t addX = 0, int32_t addY = 0, int32_t swidth = -1, int32_t sheight = -1,
                                   EFFECT_VECTOR effectVectorX = EFFECT_VECTOR::BOTH,
                                   EFFECT_VECTOR effectVectorY = EFFECT_VECTOR::BOTH, int32_t flipMode = 0);
  // The sprite form: the layer's record at `frame`; none without an image.
  static EffectRef AddButtonEffect(const TouchComponent& c, stage::ui::Seb& seb, int32_t frame, int32_t layer,
                                   int32_t scale = 100, int32_t flipMode = 0, int32_t imgId = -1);
};

}  // namespace ardel::RuDoviRediro
