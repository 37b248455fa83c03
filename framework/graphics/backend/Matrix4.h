// A 4 x 4 transform for the back end, column-major as GL takes it: a column
// vector p maps to M p. The drawing layer's own 2D matrix is Matrix; this one
// carries the pixel projection of a draw to clip space.
#pragma once

#include <array>

namespace ardel::stage::ui::backend {

struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Identity() { return Matrix4{}; }

  // Pixel space (left..right, bottom..top) to clip space, z passed through
  // (GL's glOrtho with near -1 and far 1, z not negated).
  static Matrix4 Ortho(float left, float right, float bottom, float top) {
    Matrix4 r;
    r.m = {2.0f / (right - left),
           0,
           0,
           0,
           0,
           2.0f / (top - bottom),
           0,
           0,
           0,
           0,
           1,
           0,
           -(right + left) / (right - left),
           -(top + bottom) / (top - bottom),
           0,
           1};
    return r;
  }

  // Pixel space to clip space with a depth range, as GL's glOrtho: the eye
  // looks along -z, so z = -nearZ maps to -1 and z = -farZ to 1 (larger z is
  // nearer).
  static Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Matrix4 r = Ortho(left, right, bottom, top);
    r.m[10] = -2.0f / (farZ - nearZ);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
  }

  // this × other: `other` applies first.
  Matrix4 operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c) {
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
        r.m[c * 4 + row] = s;
      }
    }
    return r;
  }

  // Maps (x, y, z, 1), answering x, y, z (w is 1 for the affine matrices used here).
  void Map(float& x, float& y, float& z) const {
    const float nx = m[0] * x + m[4] * y + m[8] * z + m[12];
    const float ny = m[1] * x + m[5] * y + m[9] * z + m[13];
    const float nz = m[2] * x + m[6] * y + m[10] * z + m[14];
    x = nx, y = ny, z = nz;
  }

  friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

}  // namespace ardel::stage::ui::backend
