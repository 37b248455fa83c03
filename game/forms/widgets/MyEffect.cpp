/*
 * Starts button effects by handing them to the single ButtonEffectManager along with the current
 * GameView. The first method passes an effect id with its position and component; the picture
 * variants pack an image region, a drawn size and a flip into a MyEffectArg instead. The sprite
 * variant looks up one layer of a frame and continues through the image variant. Each returns null
 * and adds nothing when its input gives it nothing to show, so a caller has to allow for null.
 */
#include "game/forms/widgets/MyEffect.h"

#include "framework/form/surface/TouchComponent.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyEffectArg.h"

namespace ardel::RuDoviRediro {

MyEffect::EffectRef MyEffect::AddEffect(int32_t id, int32_t x, int32_t y, int32_t imgId, const TouchComponent* c,
                                        EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY) {
  // Just -1, meaning no picture of its own, goes on to the manager.
  if (imgId != -1) return nullptr;
  return ButtonEffectManager::GetInstance().AddEffect(surface::GameView::GetInstance().get(), id, static_cast<float>(x),
                                                      static_cast<float>(y), c, nullptr, effectVectorX, effectVectorY);
}

MyEffect::EffectRef MyEffect::AddButtonEffect(const TouchComponent& c, std::shared_ptr<stage::ui::Image> img, int32_t u,
                                              int32_t v, int32_t width, int32_t height, int32_t scale, int32_t addX,
                                              int32_t addY, int32_t swidth, int32_t sheight,
                                              EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY,
                                              int32_t flipMode) {
  if (!img) return nullptr;
  const int32_t x = c.paintX + addX, y = c.paintY + addY;
  if (width == -1) width = img->GetWidth();
  if (height == -1) height = img->GetHeight();
  // The scale is in percent and the division is whole: 33 wide at 50 gives 16. The -1 sizes have
  // to be replaced before this.
  const float w = static_cast<float>(scale * width / 100), h = static_cast<float>(scale * height / 100);
  // The last two sizes stay unscaled, and -1 falls back to the width and height settled above.
  auto arg = std::make_shared<MyEffectArg>(std::move(img), w, h, static_cast<float>(u), static_cast<float>(v),
                                           static_cast<float>(swidth == -1 ? width : swidth),
                                           static_cast<float>(sheight == -1 ? height : sheight), flipMode);
  return ButtonEffectManager::GetInstance().AddEffect(surface::GameView::GetInstance().get(), ButtonEffect::ID_BUTTON,
                                                      static_cast<float>(x), static_cast<float>(y), nullptr,
                                                      std::move(arg), effectVectorX, effectVectorY);
}

MyEffect::EffectRef MyEffect::AddButtonEffect(const TouchComponent& c, stage::ui::Seb& seb, int32_t frame,
                                              int32_t layer, int32_t scale, int32_t flipMode, int32_t imgId) {
  const int32_t* sp = seb.GetSprite(frame, layer);
  if (!sp) return nullptr;
  // A given imgId swaps the picture, while the region and size still come from the sprite.
  const int32_t tex = imgId != -1 ? imgId : sp[stage::ui::Seb::SP_TEX_ID];
  if (tex == -1) return nullptr;
  auto img = seb.GetImage(tex);
  if (!img) return nullptr;
  const int32_t w = sp[stage::ui::Seb::SP_W], h = sp[stage::ui::Seb::SP_H];
  // The size goes in twice: the first pair is scaled for drawing, the second stays as the region's
  // size.
  return AddButtonEffect(c, std::move(img), sp[stage::ui::Seb::SP_U], sp[stage::ui::Seb::SP_V], w, h, scale, 0, 0, w, h,
                         EFFECT_VECTOR::BOTH, EFFECT_VECTOR::BOTH, flipMode);
}

}  // namespace ardel::RuDoviRediro
