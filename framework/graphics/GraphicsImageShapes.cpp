// Pictures drawn through the polygon path: tiled (the texture repeating
// beyond the picture) and cut as a pie slice around the centre of a source
// rectangle. The geometry lives in shared scratch arrays that are made again
// only when their size changes.
#include <array>
#include <cmath>
#include <limits>

#include "framework/base/m3d/FastMath.h"
#include "framework/base/math/ArdelMath.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {

// Turns a picture and a rectangle into triangles for DrawPolygons. A tiled draw is one quad whose
// texture coordinates span the drawn size, while a pie slice is a fan around the rectangle's
// centre. For the slice, two rays find where its start and end cross the border, and the corners
// lying between them are kept and sorted by angle. The static scratch arrays are overwritten by
// the next draw of the same kind, and a null picture is only logged.
void LogMissingShapeImage() {
  if (Config::PRINT) util::Log::Print(u"[drawImage] image=null");
}

// One point of the fan: position, angle and texture coordinate in picture pixels.
struct ArcPoint {
  // In the slice code the angle becomes relative to the start ray, and NaN there marks a corner
  // outside the slice.
  float x = 0, y = 0, angle = 0, u = 0, v = 0;
};

struct RepeatScratch {
  Array<float> verticies = Array<float>(12);
  Array<float> texCoords = Array<float>(8);
  Array<int32_t> indicies = Array<int32_t>::FromVector({0, 1, 2, 0, 2, 3});
};

// The vertex, texture and index arrays get their size from the first slice drawn, so they must be
// tested for null before their length is read.
struct ArcScratch {
  Array<float> verticies, texCoords, pivot = Array<float>(2);
  Array<int32_t> indicies;
};

}  // namespace

void Graphics::DrawImageRepeat(const std::shared_ptr<Image>& image, float x, float y, float sx, float sy, float width,
                               float height) {
  if (!image) return LogMissingShapeImage();
  if (const std::shared_ptr<Texture>& t = image->GetImage()) t->SetWrap(backend::TextureWrap::Repeat);
  static RepeatScratch s;
  const float v[12] = {x, y, 0, x + width, y, 0, x + width, y + height, 0, x, y + height, 0};
  // A 64 pixel wide picture drawn 160 wide from sx 0 gets coordinates 0 to 160, which is two and a
  // half tiles.
  const float t[8] = {sx, sy, sx + width, sy, sx + width, sy + height, sx, sy + height};
  for (int32_t i = 0; i < 12; ++i) s.verticies[i] = v[i];
  for (int32_t i = 0; i < 8; ++i) s.texCoords[i] = t[i];
  DrawPolygons(image, s.verticies, s.texCoords, Array<int32_t>(), s.indicies, Array<float>());
}

void Graphics::DrawImageArc(const std::shared_ptr<Image>& image, float x, float y, float startAngle, float arcAngle) {
  if (!image) return LogMissingShapeImage();
  DrawImageArc(image, x, y, 0, 0, static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()),
               startAngle, arcAngle);
}

void Graphics::DrawImageArc(const std::shared_ptr<Image>& image, float x, float y, float sx, float sy, float width,
                            float height, float startAngle, float arcAngle) {
  if (!image) return LogMissingShapeImage();
  image->CheckUse();
  const float a = std::min(std::fabs(arcAngle), 360.0f);
  // Written as a negated comparison so that a NaN angle is turned away along with slivers under
  // 0.1 degrees.
  if (!(a >= 0.1f)) return;
  // A full turn becomes a sweep of 0, so both rays coincide; the corner test below then keeps all
  // four corners.
  const float sweep = std::fmod(a, 360.0f);
  // A negative arc is drawn forwards from its far end: start 30 with arc -90 gives -60, then 300,
  // with a sweep of 90.
  float start = arcAngle < 0 ? startAngle + arcAngle : startAngle;
  while (start < 0) start += 360;

  const float e = imageExpand_;
  // The expansion is split over both sides: with e = 1, a width of 100 reaches from x - 0.5 to x +
  // 100.5. The texture rectangle is not widened.
  const float L = x - e / 2, T = y - e / 2, R = L + width + e, B = T + height + e;
  const float cx = L + (width + e) / 2, cy = T + (height + e) / 2;
  std::array<ArcPoint, 6> p{};
  p[0] = {L, T, 0, sx, sy};
  p[1] = {R, T, 0, sx + width, sy};
  p[2] = {R, B, 0, sx + width, sy + height};
  p[3] = {L, B, 0, sx, sy + height};
  const float tcx = sx + width / 2 - 0.01f, tcy = sy + height / 2 - 0.01f;
  // The half pixel of slack keeps a crossing near a corner from being lost to rounding.
  auto inside = [&](float px, float py) { return px > L - 0.5f && px < R + 0.5f && py > T - 0.5f && py < B + 0.5f; };
  int32_t count = 4;
  // The start ray must fill slot 4 and the end ray slot 5, since the code below reads them by
  // position.
  for (const float theta : {start, start + sweep}) {
    const float c = m3d4::util3d::FastMath::Cos(theta), s = m3d4::util3d::FastMath::Sin(theta);
    const float dx = c, dy = -s;
    ArcPoint q;
    bool taken = false;
    if (c != 0) {
      const float side = c < 0 ? L : R, sideU = c < 0 ? sx : sx + width;
      math::ArdelMath::GetCrossLine(cx, cy, cx + dx, cy + dy, side, T, side, B, q.x, q.y);
      math::ArdelMath::GetCrossLine(tcx, tcy, tcx + dx, tcy + dy, sideU, sy, sideU, sy + height, q.u, q.v);
      taken = inside(q.x, q.y);
    }
    // The ray met the side's line beyond the rectangle, so it leaves through the top or bottom. In
    // a 100 by 100 picture at 0, 0 without expansion, 60 degrees meets the right side at y =
    // -36.6, then the top at about x = 78.9.
    if (!taken && s != 0) {
      const float edge = s > 0 ? T : B, edgeV = s > 0 ? sy : sy + height;
      math::ArdelMath::GetCrossLine(cx, cy, cx + dx, cy + dy, L, edge, R, edge, q.x, q.y);
      math::ArdelMath::GetCrossLine(tcx, tcy, tcx + dx, tcy + dy, sx, edgeV, sx + width, edgeV, q.u, q.v);
      taken = inside(q.x, q.y);
    }
    if (taken) p[static_cast<std::size_t>(count++)] = q;
  }
  if (count < 6) return;

  const float base = math::ArdelMath::VecToAngle(p[4].x - cx, p[4].y - cy);
  for (ArcPoint& q : p) q.angle = math::ArdelMath::VecToAngle(q.x - cx, q.y - cy) - base;
  // Read before negative angles are raised by 360, because its sign tells whether the slice wraps.
  // With an end of -90, corners at 45, 135 and -135 stay and one at -45 is dropped.
  const float end = p[5].angle;
  for (int32_t i = 0; i < 4; ++i) {
    const float g = p[static_cast<std::size_t>(i)].angle;
    const bool keep = end > 0 ? (g >= 0 && g <= end) : (g >= 0 || g <= end);
    if (!keep) p[static_cast<std::size_t>(i)].angle = std::numeric_limits<float>::quiet_NaN();
  }
  for (ArcPoint& q : p)
    if (!std::isnan(q.angle) && q.angle < 0) q.angle += 360;
  // Points 0 to 4 by angle, ascending, unset angles last, equal ones in order.
  for (int32_t i = 1; i < 5; ++i) {
    for (int32_t j = i; j > 0; --j) {
      const float l = p[static_cast<std::size_t>(j - 1)].angle, r = p[static_cast<std::size_t>(j)].angle;
      const bool after = std::isnan(l) ? !std::isnan(r) : (!std::isnan(r) && l > r);
      if (!after) break;
      std::swap(p[static_cast<std::size_t>(j - 1)], p[static_cast<std::size_t>(j)]);
    }
  }
  int32_t n = 5;
  for (int32_t i = 0; i < 5; ++i) {
    if (std::isnan(p[static_cast<std::size_t>(i)].angle)) {
      n = i;
      break;
    }
  }
  // The end point was left out of the sort and closes the fan here, over the first dropped corner
  // or in its own slot when none was dropped.
  p[static_cast<std::size_t>(n)] = p[5];

  static ArcScratch s;
  // All three lengths follow from n, so checking one is enough. One kept corner gives n = 2: four
  // vertices with the centre, and two triangles.
  if (s.verticies.IsNull() || s.verticies.Length() != 3 * n + 6) {
    s.verticies = Array<float>(3 * n + 6);
    s.texCoords = Array<float>(2 * n + 4);
    s.indicies = Array<int32_t>(3 * n);
  }
  s.verticies[0] = cx, s.verticies[1] = cy, s.verticies[2] = 0;
  s.texCoords[0] = sx + width / 2, s.texCoords[1] = sy + height / 2;
  for (int32_t i = 0; i <= n; ++i) {
    const ArcPoint& q = p[static_cast<std::size_t>(i)];
    s.verticies[3 * (i + 1)] = q.x, s.verticies[3 * (i + 1) + 1] = q.y, s.verticies[3 * (i + 1) + 2] = 0;
    s.texCoords[2 * (i + 1)] = q.u, s.texCoords[2 * (i + 1) + 1] = q.v;
  }
  for (int32_t k = 0; k < n; ++k) s.indicies[3 * k] = 0, s.indicies[3 * k + 1] = k + 1, s.indicies[3 * k + 2] = k + 2;
  s.pivot[0] = x, s.pivot[1] = y;
  DrawPolygons(image, s.verticies, s.texCoords, Array<int32_t>(), s.indicies, s.pivot);
}

}  // namespace ardel::stage::ui
