// The gauges of the gauge pack (satisfaction, happiness, friendship,
// condition, growth): a frame part and a fill part cut to the value.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/state/AppDraw.h"

namespace ardel::game {

// Draws a gauge as two parts of one sheet, the frame and over it a fill whose width follows the
// value, and can load the pack's pictures ahead of that. Both methods fetch the gauge pack anew
// and do nothing without it. DrawGauge turns the value into a whole percentage, scales both
// widths, places the frame by the horizontal anchor and cuts the fill from its source region.
// Frame and fill share one picture and one left edge, so they stay lined up.
void AppDraw::ReadyGaugePictures() {
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAUGE);
  if (pack == nullptr) return;
  for (int32_t id = 0; id < pack->ImageCount(); ++id) {
    if (const ImageRef picture = pack->GetImage(id)) picture->CheckUse();
  }
}

void AppDraw::DrawGauge(Graphics& g, float x, float y, int32_t sebId, int32_t imgId, int32_t val, int32_t max,
                        float scale, int32_t anchor, bool rightAlign) {
  using stage::ui::Seb;
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAUGE);
  Seb* seb = SebOf(pack, sebId);
  if (seb == nullptr || seb->GetLayersNum() < 1) return;
  const int32_t* frame = seb->GetSprite(0, 0);
  if (frame == nullptr) return;
  // This picture serves the fill as well; the fill's own texture id is only tested for being
  // negative.
  if (imgId < 0) imgId = frame[Seb::SP_TEX_ID];
  const ImageRef img = imgId >= 0 ? pack->GetImage(imgId) : nullptr;
  // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when its
  // bounds are reversed.
  const int32_t v = std::clamp(val, 0, std::max(max, 0));
  // The product is taken in 64 bits because v * 100 passes the int32 range once v is above
  // 21,474,836. The division rounds down: 1 of 3 gives 33.
  const int32_t percent = max <= 0 ? 0 : static_cast<int32_t>(int64_t{v} * 100 / max);
  // The scaled width is also the width of the source region, so the scale takes a narrower or
  // wider strip of the picture and does not stretch it. Heights and offsets are not scaled.
  const int32_t w0 = static_cast<int32_t>(static_cast<float>(frame[Seb::SP_W]) * scale);
  float sx = x;
  if ((anchor & ANCHOR_CENTER) != 0) {
    sx = x - static_cast<float>(w0 / 2);
  } else if ((anchor & ANCHOR_RIGHT) != 0) {
    sx = x - static_cast<float>(w0);
  }
  if (img == nullptr) return;
  if (frame[Seb::SP_TEX_ID] >= 0) {
    g.DrawImage(img, sx + static_cast<float>(frame[Seb::SP_TRANS_X]), y + static_cast<float>(frame[Seb::SP_TRANS_Y]),
                static_cast<float>(frame[Seb::SP_U]), static_cast<float>(frame[Seb::SP_V]), static_cast<float>(w0),
                static_cast<float>(frame[Seb::SP_H]));
  }
  if (seb->GetLayersNum() < 2) return;
  const int32_t* fill = seb->GetSprite(0, 1);
  if (fill == nullptr || fill[Seb::SP_TEX_ID] < 0) return;
  const int32_t d = static_cast<int32_t>(static_cast<float>(fill[Seb::SP_W]) * scale);
  // A fill 50 wide at 33 percent is 16 pixels.
  int32_t fw = d * percent / 100;
  // The least value shows a pixel; a gauge without a maximum shows none.
  if (fw == 0 && v >= 1) fw = 1;
  if (fw <= 0) return;
  // With d = 50 and fw = 16 the shift is 34. It moves the screen position and the source column
  // alike, so the remaining strip stays where it was in the full fill and only its left part goes.
  const int32_t shift = rightAlign ? d - fw : 0;
  g.DrawImage(img, sx + static_cast<float>(fill[Seb::SP_TRANS_X] + shift),
              y + static_cast<float>(fill[Seb::SP_TRANS_Y]), static_cast<float>(fill[Seb::SP_U] + shift),
              static_cast<float>(fill[Seb::SP_V]), static_cast<float>(fw), static_cast<float>(fill[Seb::SP_H]));
}

}  // namespace ardel::game
