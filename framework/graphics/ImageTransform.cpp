// The fixed-point picture transform.
#include "framework/graphics/ImageTransform.h"

#include "framework/base/Arith.h"
#include "framework/base/m3d/FastMath.h"

namespace ardel::stage::ui {

namespace {

// Builds a 2D affine matrix from placement fields and keeps it as integers scaled by 4096. The
// setters store fields without touching the matrix, so it is current only after GetTransform.
// GetPoint refreshes just the translation entries and scales them back to whole units. Sine and
// cosine are cached across all instances for the last angle used.
int32_t Fixed(float v) { return FloatTo<int32_t>(v * 4096.0f); }

}  // namespace

void ImageTransform::Init() {
  x = y = 0;
  scaleX = scaleY = 1;
  rotate = 0;
  localX = localY = 0;
  imageTransX_ = imageTransY_ = 0;
  imageScaleX_ = imageScaleY_ = 1;
}

// The target's matrix still describes its old placement until GetTransform() runs on it.
void ImageTransform::Copy(const ImageTransform& from) {
  x = from.x, y = from.y;
  scaleX = from.scaleX, scaleY = from.scaleY;
  rotate = from.rotate;
  localX = from.localX, localY = from.localY;
  imageTransX_ = from.imageTransX_, imageTransY_ = from.imageTransY_;
  imageScaleX_ = from.imageScaleX_, imageScaleY_ = from.imageScaleY_;
}

void ImageTransform::Set(int32_t px, int32_t py, float sx, float sy, float angle) { Set(px, py, sx, sy, angle, 0, 0); }

// Resets the image translation to 0 and the image scale to 1, so values from an earlier longer Set
// do not linger.
void ImageTransform::Set(int32_t px, int32_t py, float sx, float sy, float angle, int32_t lx, int32_t ly) {
  Set(px, py, sx, sy, angle, lx, ly, 0, 0, 1, 1);
}

void ImageTransform::Set(int32_t px, int32_t py, float sx, float sy, float angle, int32_t lx, int32_t ly,
                         int32_t imageTransX, int32_t imageTransY, float imageScaleX, float imageScaleY) {
  x = px, y = py, scaleX = sx, scaleY = sy, rotate = angle, localX = lx, localY = ly;
  imageTransX_ = imageTransX, imageTransY_ = imageTransY, imageScaleX_ = imageScaleX, imageScaleY_ = imageScaleY;
}

const std::array<int32_t, 6>& ImageTransform::GetTransform(bool translate) {
  // Written as a negated equality so that the initial NaN, equal to nothing, forces the first
  // computation.
  if (!(rotate == cacheRotate)) {
    cacheRotate = rotate;
    cacheSin = m3d4::util3d::FastMath::Sin(rotate);
    cacheCos = m3d4::util3d::FastMath::Cos(rotate);
  }
  const float s = cacheSin, c = cacheCos;
  // A translate-only call leaves these four entries from the last full call, stale if scale or
  // angle has changed since.
  if (!translate) {
    transform[0] = Fixed(c * scaleX * imageScaleX_);
    transform[1] = Fixed(-s * scaleY * imageScaleY_);
    transform[3] = Fixed(s * scaleX * imageScaleX_);
    transform[4] = Fixed(c * scaleY * imageScaleY_);
  }
  // The offset is scaled by scaleX and scaleY and rotated, but not by the image scale. With sine
  // 0, cosine 1, x = 100, scaleX = 2 and an offset of 10, e is 120 * 4096 = 491520.
  const float ox = static_cast<float>(imageTransX_ + localX), oy = static_cast<float>(imageTransY_ + localY);
  transform[2] = Fixed(c * scaleX * ox - s * scaleY * oy + static_cast<float>(x));
  transform[5] = Fixed(s * scaleX * ox + c * scaleY * oy + static_cast<float>(y));
  return transform;
}

const std::array<int32_t, 2>& ImageTransform::GetPoint() {
  GetTransform(true);
  getPoint_result = {Div(transform[2], 4096), Div(transform[5], 4096)};
  return getPoint_result;
}

const std::array<int32_t, 2>& ImageTransform::GetPoint(int32_t x, int32_t y, float scaleX, float scaleY, float rotate,
                                                       int32_t localX, int32_t localY) {
  // Reused between calls, and the result lands in the array every GetPoint shares, so copy it
  // before the next call.
  static ImageTransform scratch;
  scratch.Set(x, y, scaleX, scaleY, rotate, localX, localY);
  return scratch.GetPoint();
}

}  // namespace ardel::stage::ui
