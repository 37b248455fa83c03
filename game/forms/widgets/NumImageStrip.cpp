// The strip form of the number glyphs: one picture cut into equal columns.
#include <string_view>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Matrix.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/NumImageParts.h"

namespace ardel::RuDoviRediro {

using stage::ui::Matrix;
using namespace num_image_detail;

int32_t NumImage::DrawImage(Graphics& g, int32_t imageId, const String& value, float x, float y, int32_t padding,
                            int32_t anchor, int32_t splitNum, ResourcePack& rm, int32_t scale, int32_t w, int32_t h,
                            const Array<int32_t>& plusYs, const Array<bool>& isVisibleChar, int32_t decimalPoint,
                            int32_t commaPoint, bool isShowUnit) {
  // Percent becomes a factor here, so 150 gives 1.5. The minus glyph is fixed at column 11 and the
  // comma gets no extra offset.
  return DrawImage(g, imageId, value, x, y, padding, anchor, splitNum, rm, static_cast<float>(scale) / 100.0f, w, h,
                   plusYs, isVisibleChar, decimalPoint, commaPoint, 11, isShowUnit, 0, 0);
}

int32_t NumImage::DrawImage(Graphics& g, int32_t imageId, const String& value, float x, float y, int32_t padding,
                            int32_t anchor, int32_t splitNum, ResourcePack& rm, float scale, int32_t w, int32_t h,
                            const Array<int32_t>& /*plusYs*/, const Array<bool>& /*isVisibleChar*/,
                            int32_t /*decimalPoint*/, int32_t commaPoint, int32_t minusPoint, bool /*isShowUnit*/,
                            int32_t commaPlusX, int32_t commaPlusY) {
  if (imageId < 0 || imageId >= rm.ImageCount() || value.IsNull()) return 0;
  auto image = rm.GetPackImage(imageId);
  if (!image) return 0;
  // A width of -1 means one column of the strip: a 150 pixel picture with 15 columns gives 10. The
  // zero check avoids a division by zero.
  if (w == -1) w = splitNum == 0 ? 0 : image->GetWidth() / splitNum;
  if (h == -1) h = image->GetHeight();
  const int32_t a = game::ScreenInt(static_cast<double>(static_cast<float>(w) * scale));
  const int32_t b = game::ScreenInt(static_cast<double>(static_cast<float>(h) * scale));
  const std::u16string_view text = value.view();
  // Commas take no cell but spaces do, and the gap after the last cell is taken off. With padding
  // 2 and a = 30, "1,234" has four cells: 32 * 4 - 2 = 126.
  const int32_t width = (padding + a) * Glyphs(text) - padding;

  // If both bits are set, centre wins over right, and likewise middle over bottom below.
  if ((anchor & ANCHOR_CENTER) != 0)
    x -= static_cast<float>(width / 2);
  else if ((anchor & ANCHOR_RIGHT) != 0)
    x -= static_cast<float>(width);
  if ((anchor & ANCHOR_MIDDLE) != 0)
    y -= static_cast<float>(b / 2);
  else if ((anchor & ANCHOR_BOTTOM) != 0)
    y -= static_cast<float>(b);

  Matrix scaling = Matrix::Scale(scale, scale, 0, 0);
  g.PushMatrix(&scaling);
  // Pops the matrix however the function is left, so the scale cannot leak into later drawing.
  ScopeExit pop{[&] { g.PopMatrix(); }};
  // Uses the unscaled w and h, because the pushed matrix already applies the scale. Column 3 of
  // width 10 is cut from source x 30.
  auto column = [&](int32_t n, float cx, float cy) {
    if (n < 0) return;
    g.DrawImage(image, cx, cy, static_cast<float>(w * n), 0, static_cast<float>(w), static_cast<float>(h));
  };
  bool commaPending = false;
  float e = 0, d = 0;
  for (char16_t c : text) {
    if (c == u' ') {
      x += static_cast<float>(padding + a);
      continue;
    }
    if (c == u',') {
      // x has already moved on to the next cell, so the comma steps back over the boundary:
      // padding 0 and a = 20 give 12 pixels left.
      e = x - static_cast<float>((padding + a + a / 4) / 2);
      d = y + static_cast<float>(b / 4);
      commaPending = true;
      continue;
    }
    if (c == u'-')
      column(minusPoint, x, y);
    else if (c == u'/')
      column(10, x + 1, y);
    else
      column(CharFrame(c), x, y);
    // Drawn after the following glyph, so the comma lies on top of it. A space in between leaves
    // the comma pending at its stored position.
    if (commaPending) {
      column(commaPoint, e + static_cast<float>(commaPlusX), d + static_cast<float>(commaPlusY));
      commaPending = false;
    }
    x += static_cast<float>(padding + a);
  }
  return width;
}

}  // namespace ardel::RuDoviRediro
