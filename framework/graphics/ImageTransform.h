// The placement of a picture by position, scale and rotation with an offset
// inside the picture, as a 2D affine matrix in fixed point with 12 fraction
// bits (1.0 = 4096): [a, b, e, d, g, f] maps (px, py) to
// (a px + b py + e, d px + g py + f) / 4096. The sine and cosine of the last
// angle and the scratch of the static GetPoint are shared: single-threaded use.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace ardel::stage::ui {

class ImageTransform {
 public:
  ImageTransform() { Init(); }

  void Init();
  // Every field but the last matrix.
  void Copy(const ImageTransform& from);
  void Set(int32_t x, int32_t y, float scaleX, float scaleY, float rotate);
  void Set(int32_t x, int32_t y, float scaleX, float scaleY, float rotate, int32_t localX, int32_t localY);
  void Set(int32_t x, int32_t y, float scaleX, float scaleY, float rotate, int32_t localX, int32_t localY,
           int32_t imageTransX, int32_t imageTransY, float imageScaleX, float imageScaleY);
  void SetPosition(int32_t x, int32_t y) { this->x = x, this->y = y; }
  void SetScale(float scale) { scaleX = scaleY = scale; }
  void SetScale(float sx, float sy) { scaleX = sx, scaleY = sy; }
  void SetRotate(float angle) { rotate = angle; }
  void SetLocalOffset(int32_t lx, int32_t ly) { localX = lx, localY = ly; }

  // The matrix (the same array every call); with `translate` only e and f are recomputed.
  const std::array<int32_t, 6>& GetTransform() { return GetTransform(false); }
  const std::array<int32_t, 6>& GetTransform(bool translate);
  // [e / 4096, f / 4096] after GetTransform(true) (a shared array).
  const std::array<int32_t, 2>& GetPoint();
  static const std::array<int32_t, 2>& GetPoint(int32_t x, int32_t y, float scaleX, float scaleY, float rotate,
                                                int32_t localX, int32_t localY);

  int32_t x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  float rotate = 0;
  int32_t localX = 0, localY = 0;
  int32_t imageTransX_ = 0, imageTransY_ = 0;
  float imageScaleX_ = 1, imageScaleY_ = 1;
  std::array<int32_t, 6> transform{};

 private:
  static inline float cacheRotate = std::numeric_limits<float>::quiet_NaN();
  static inline float cacheSin = 0, cacheCos = 1;
  static inline std::array<int32_t, 2> getPoint_result{};
};

}  // namespace ardel::stage::ui
