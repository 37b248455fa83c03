// The drawing layer's 3 × 3 affine transform. Points are row vectors
// multiplied on the left, (x, y, 1) × M: x' = m0·x + m3·y + m6 and
// y' = m1·x + m4·y + m7. A × B applies A first. Post operations apply the new
// transform after the existing one (M = M × T), pre operations before it
// (M = T × M). Angles are in degrees; a positive angle turns the x axis
// towards the y axis (clockwise on the y-down screen).
//
// Translations, scales and rotations refuse NaN with an ArgumentException
// and leave the matrix unchanged; infinities are taken as they are.
// Equality is identity.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/IdentityHash.h"

namespace ardel::stage::ui {

class Matrix {
 public:
  using Values = std::array<float, 9>;
  static constexpr Values IDENTITY = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  Matrix() = default;
  Matrix(const Matrix& other) = default;
  Matrix& operator=(const Matrix& other) = default;

  Matrix& Reset();
  Matrix& Set(const Matrix& transform);
  // Copies as many values as the array holds (up to nine).
  Matrix& SetValues(const Array<float>& matrix);
  void GetValues(const Array<float>& matrix) const;
  bool IsIdentity() const { return mtx_ == IDENTITY; }
  const Values& Raw() const { return mtx_; }
  float operator[](int index) const { return mtx_[static_cast<std::size_t>(index)]; }

  Matrix& PostConcat(const Matrix& transform) { return PostConcat(transform.mtx_); }
  Matrix& PreConcat(const Matrix& transform) { return PreConcat(transform.mtx_); }
  // An absent array is a NullReferenceException; it must hold nine values.
  Matrix& PostConcat(const Array<float>& transform);
  Matrix& PreConcat(const Array<float>& transform);
  Matrix& PostConcat(const Values& t);
  Matrix& PreConcat(const Values& t);
  Matrix& SetConcat(const Matrix& a, const Matrix& b);
  Matrix& SetConcat(const Array<float>& a, const Array<float>& b);

  Matrix& PostTranslate(float x, float y);
  Matrix& PreTranslate(float x, float y);
  Matrix& PostScale(float x, float y, float px = 0, float py = 0);
  Matrix& PreScale(float x, float y, float px = 0, float py = 0);
  Matrix& PostRotate(float angle, float px = 0, float py = 0);
  Matrix& PreRotate(float angle, float px = 0, float py = 0);
  Matrix& SetTranslate(float x, float y);
  Matrix& SetScale(float x, float y, float px = 0, float py = 0);
  Matrix& SetRotate(float angle, float px = 0, float py = 0);

  static Matrix Translate(float x, float y) { return Matrix().SetTranslate(x, y); }
  static Matrix Scale(float x, float y, float px = 0, float py = 0) { return Matrix().SetScale(x, y, px, py); }
  static Matrix Rotate(float angle, float px = 0, float py = 0) { return Matrix().SetRotate(angle, px, py); }
  // The calling thread's scratch matrix of each kind, reset and set; valid
  // until the next call of the same maker on this thread.
  static Matrix& TranslateTemporary(float x, float y);
  static Matrix& ScaleTemporary(float x, float y, float px = 0, float py = 0);
  static Matrix& RotateTemporary(float angle, float px = 0, float py = 0);

  void MapPoints(float& x, float& y) const {
    const float nx = mtx_[0] * x + mtx_[3] * y + mtx_[6];
    const float ny = mtx_[1] * x + mtx_[4] * y + mtx_[7];
    x = nx;
    y = ny;
  }
  // Maps the (x, y) pairs of `pts` in place.
  void MapPoints(const Array<float>& pts) const { MapPoints(pts, pts); }
  // Maps the pairs of `src` into `dst`; both hold whole pairs.
  void MapPoints(const Array<float>& src, const Array<float>& dst) const;

  // Identity: true only for the same object.
  bool Equals(const Matrix* other) const { return other == this; }
  int32_t GetHashCode() const { return IdentityHash(this); }

 private:
  static void CheckNumbers(float a, float b);

  Values mtx_ = IDENTITY;
};

}  // namespace ardel::stage::ui
