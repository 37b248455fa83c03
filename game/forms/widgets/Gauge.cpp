/*
 * Draws a bar by layering two cells of one image: the base sprite paints cell 0 as the frame, then
 * Draw lays the chosen cell over it at the length value_ gives. SetImage derives the cell size
 * from the kind count, so the count has to be set first; SetKindNum alone leaves the sprite's UV
 * and size as they were.
 */
#include "game/forms/widgets/Gauge.h"

#include "framework/base/Arith.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/ScreenArith.h"

namespace ardel::RuDoviRediro {

Gauge::Gauge(bool isVertical, int32_t kindNum, bool isLoop)
    : isVertical_(isVertical), isLoop_(isLoop), kindNum_(kindNum) {}

// The test is strict, so exactly 1 stays a full bar even when looping; 2.25 becomes 0.25 when
// looping and 1 otherwise.
void Gauge::SetValue(float value) {
  value_ = value;
  if (value_ > 1) value_ = isLoop_ ? value - static_cast<float>(game::ScreenInt(value)) : 1.0f;
}

int32_t Gauge::CellSize() const {
  if (!image_) return 0;
  // The extra cell is the frame: an image 40 high with 3 kinds gives rows of 10.
  return Div(isVertical_ ? image_->GetWidth() : image_->GetHeight(), kindNum_ + 1);
}

void Gauge::SetImage(const ImageRef& image) {
  MySprite::SetImage(image);
  if (!image_) return;
  const int32_t cell = CellSize();
  if (isVertical_) {
    SetUV(0, 0, cell, image_->GetHeight());
    width_ = cell;
  } else {
    SetUV(0, 0, image_->GetWidth(), cell);
    height_ = cell;
  }
}

void Gauge::Draw(Graphics& g) {
  MySprite::Draw(g);
  if (!image_ || !bVisible_) return;
  const int32_t cell = CellSize();
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  const float d = defferenceValue_ - value_;
  if (!isVertical_) {
    // With width_ 104, a margin of 2 and value 0.5 the bar is 50 long.
    const int32_t fill = game::ScreenInt(value_ * static_cast<float>(width_ - 2 * marginSize_));
    const int32_t x = isAlignLeft_ ? pos_.x + marginSize_ : pos_.x + width_ - fill - 1;
    g.DrawScaledImage(image_, f(x), f(pos_.y), f(fill), f(height_), f(marginSize_ + u_), f(kindId_ * cell), f(fill),
                      f(cell));
    // Only a difference beyond the bar is shown: nothing sets a second value
    // on most gauges, and a negative extent would draw backwards over the bar.
    if (d > 0) {
      const int32_t e = game::ScreenInt(d * static_cast<float>(width_ - 2 * marginSize_));
      const int32_t ex = isAlignLeft_ ? x + fill : x - e;
      g.DrawImage(image_, f(ex), f(pos_.y), f(marginSize_ + u_), f(cell * kindIdDefference_), f(e), f(height_));
    }
    return;
  }
  const int32_t fill = game::ScreenInt(value_ * static_cast<float>(height_ - 2 * marginSize_));
  // On a vertical gauge the align-left flag anchors the bar at the top; without it the bar is
  // anchored at the bottom.
  const int32_t y = isAlignLeft_ ? pos_.y + marginSize_ : pos_.y + height_ - fill - 1;
  g.DrawScaledImage(image_, f(pos_.x), f(y), f(width_), f(fill), f(kindId_ * cell), f(marginSize_ + v_), f(cell),
                    f(image_->GetHeight() - 2));
  if (d > 0) {
    const int32_t e = game::ScreenInt(d * static_cast<float>(height_));
    g.DrawImage(image_, f(pos_.x), f(y + fill), f(width_ * kindIdDefference_), f(marginSize_ + v_), f(width_), f(e));
  }
}

}  // namespace ardel::RuDoviRediro
