// Depth groups: the lines of a hidden-line marker and the packed bounding box.
#include "framework/graphics/seb/DepthInfo.h"

#include "framework/graphics/seb/Seb.h"

namespace ardel::stage::ui {

// Fills and reads a group's two derived values: the marker lines, built from a sprite record, and
// the bounding box, kept as four 16-bit fields in one 64-bit integer. SetBoundingRect must run
// before GetBoundingRect gives a meaningful box; the Seb's flips are applied on reading, so the
// stored box stays unmirrored.
void DepthInfo::CreateDepthLines(const int32_t* sp, int32_t lineScale) {
  const int32_t x0 = sp[Seb::SP_TRANS_X], y0 = sp[Seb::SP_TRANS_Y];
  const bool first = sp[Seb::SP_U] != 0 || sp[Seb::SP_V] != 0;
  const bool second = sp[Seb::SP_W] != 0 || sp[Seb::SP_H] != 0;
  depthLines.assign(first && second ? 2 * DLINE_SIZE : DLINE_SIZE, 0);
  std::size_t at = 0;
  auto line = [&](int32_t dx, int32_t dy) {
    depthLines[at + DLINE_X1] = x0;
    depthLines[at + DLINE_Y1] = y0;
    depthLines[at + DLINE_X2] = x0 + dx;
    depthLines[at + DLINE_Y2] = y0 + dy;
    at += DLINE_SIZE;
  };
  if (first) line(sp[Seb::SP_U], sp[Seb::SP_V]);
  // A lone second vector still lands at index 0, because only a written line advances the
  // position.
  if (second) line(sp[Seb::SP_W], sp[Seb::SP_H]);
  // Odd indices are the y values, so start and end both scale: y 10 with vector 5 and scale 2
  // gives 20 and 30.
  for (std::size_t i = 1; i < depthLines.size(); i += 2) depthLines[i] *= lineScale;
}

void DepthInfo::SetBoundingRect(int32_t bx, int32_t by, int32_t width, int32_t height) {
  // Going through uint16_t stops a negative value's sign bits from spilling into the higher
  // fields.
  auto u16 = [](int32_t v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
  bound = static_cast<int64_t>(u16(bx) << 48 | u16(by) << 32 | u16(width) << 16 | u16(height));
}

std::vector<int32_t> DepthInfo::GetBoundingRect(int32_t px, int32_t py) const {
  int32_t bx = static_cast<int16_t>(bound >> 48), by = static_cast<int16_t>(bound >> 32);
  const int32_t width = static_cast<int16_t>(bound >> 16), height = static_cast<int16_t>(bound);
  // Mirrors about x = 0: bx -10 with width 30 gives -20.
  if (seb_ != nullptr && seb_->IsFlipHorizontal()) bx = -2 * (width / 2) - bx;
  if (seb_ != nullptr && seb_->IsFlipVertical()) by = -2 * (height / 2) - by;
  return {bx + px, by + py, width, height};
}

}  // namespace ardel::stage::ui
