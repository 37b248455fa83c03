// The rectangle queries of a Seb: frame and whole bounding rectangles and the
// "RECT" chunk's rectangles, mirrored as the frame number and the flips ask.
#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/base/IdentityHash.h"
#include "framework/graphics/seb/Seb.h"

namespace ardel::stage::ui {

namespace {

// x of a rectangle mirrored about the axis through the origin.
int32_t MirrorX(int32_t x, int32_t w) { return -2 * (w / 2) - x; }

}  // namespace

// Throws for a frame that is negative, at or past maxFrame_, or beyond the table. The result is
// unmirrored; callers apply the flips.
Seb::Rect Seb::UnpackFrameRect(int32_t f) const {
  const Tables& t = Table();
  if (f < 0 || f >= maxFrame_ || static_cast<std::size_t>(f) * 4 >= t.boundingRects.size()) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  const int8_t* b = &t.boundingRects[static_cast<std::size_t>(f) * 4];
  // A first byte of -128 is a marker, not an x, so a compact rectangle's x starts at -127.
  if (b[0] != -128) return Rect(b[0], b[1], b[2], b[3]);
  // The other three bytes form an unsigned 24-bit index, low byte first: 2, 1, 0 gives 2 + 256 =
  // 258, so the rectangle starts at element 1032 of the wide table.
  const std::size_t index = static_cast<std::size_t>(static_cast<uint8_t>(b[1])) |
                            static_cast<std::size_t>(static_cast<uint8_t>(b[2])) << 8 |
                            static_cast<std::size_t>(static_cast<uint8_t>(b[3])) << 16;
  const int16_t* e = &t.boundingRectsEx[index * 4];
  return Rect(e[0], e[1], e[2], e[3]);
}

// Expects the full frame number, since a frame from FLIP_FRAME up is itself a horizontal flip;
// together with the Seb's own flip the two cancel out.
Seb::Rect Seb::MirrorFrameRect(Rect r, int32_t frame) const {
  if ((frame >= FLIP_FRAME) != IsFlipHorizontal()) r.X = static_cast<int16_t>(MirrorX(r.X, r.Width));
  if (IsFlipVertical()) r.Y = static_cast<int16_t>(MirrorX(r.Y, r.Height));
  return r;
}

// The remainder keeps a negative frame negative, so UnpackFrameRect still rejects it.
Seb::Rect Seb::GetBRect(int32_t frame) const { return MirrorFrameRect(UnpackFrameRect(frame % FLIP_FRAME), frame); }

Seb::Rect Seb::GetBRect() const {
  // Four signed 16-bit fields, x in the top bits and height in the lowest; each cast restores the
  // sign.
  const int64_t v = Table().boundingRect;
  Rect r(static_cast<int16_t>(v >> 48), static_cast<int16_t>(v >> 32), static_cast<int16_t>(v >> 16),
         static_cast<int16_t>(v));
  if (IsFlipHorizontal()) r.X = MirrorX(r.X, r.Width);
  if (IsFlipVertical()) r.Y = MirrorX(r.Y, r.Height);
  return r;
}

const std::array<int16_t, 4>& Seb::GetBoundingRect(int32_t frame) const {
  // The returned reference is to one buffer per thread, shared by all Sebs: the next call on that
  // thread overwrites it, so copy the values to keep them.
  thread_local std::array<int16_t, 4> getBoundingRect_result{};
  const Rect r = GetBRect(frame);
  getBoundingRect_result = {static_cast<int16_t>(r.X), static_cast<int16_t>(r.Y), static_cast<int16_t>(r.Width),
                            static_cast<int16_t>(r.Height)};
  return getBoundingRect_result;
}

const std::array<int32_t, 4>& Seb::GetBoundingRect() const {
  thread_local std::array<int32_t, 4> getBoundingRectI_result{};
  const Rect r = GetBRect();
  getBoundingRectI_result = {r.X, r.Y, r.Width, r.Height};
  return getBoundingRectI_result;
}

Seb::Rect Seb::GetPixelRect(int32_t frame) const {
  const Tables& t = Table();
  const int32_t f = frame % FLIP_FRAME;
  if (t.hasPixelRects && f >= 0 && f < static_cast<int32_t>(t.pixelBoundingRects.size())) {
    return MirrorFrameRect(t.pixelBoundingRects[static_cast<std::size_t>(f)], frame);
  }
  // Without a pixel rectangle for the frame, the bounding rectangle answers, and throws if the
  // frame is out of range there too.
  return GetBRect(frame);
}

Seb::Rect Seb::GetPixelRect() {
  // The kept rectangle already includes the flips applied when it was computed; an empty one is
  // computed again on each call.
  if (!pixelBoundingRect_.IsEmpty()) return pixelBoundingRect_;
  const Tables& t = Table();
  if (t.hasPixelRects && !t.pixelBoundingRects.empty()) {
    const Rect& first = t.pixelBoundingRects.front();
    // The union grows by edges: (0, 0, 10, 10) and (-5, 2, 8, 20) give (-5, 0, 15, 22).
    int32_t x0 = first.X, y0 = first.Y, x1 = first.Right(), y1 = first.Bottom();
    for (const Rect& r : t.pixelBoundingRects) {
      x0 = std::min(x0, r.X), y0 = std::min(y0, r.Y);
      x1 = std::max(x1, r.Right()), y1 = std::max(y1, r.Bottom());
    }
    Rect u(x0, y0, x1 - x0, y1 - y0);
    if (IsFlipHorizontal()) u.X = MirrorX(u.X, u.Width);
    if (IsFlipVertical()) u.Y = MirrorX(u.Y, u.Height);
    pixelBoundingRect_ = u;
  } else {
    pixelBoundingRect_ = GetBRect();
  }
  return pixelBoundingRect_;
}

String Seb::ToString() const { return u"[" + name_ + u"] ardel.stage.ui.Seb"; }

int32_t Seb::GetHashCode() const { return IdentityHash(this); }

}  // namespace ardel::stage::ui
