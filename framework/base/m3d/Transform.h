// A 4 × 4 affine transform, row-major (element 4 × row + column). Points are
// column vectors (p' = M × p) with the translation in the last column; the
// bottom row is carried along but never used on points. Every building
// operation multiplies on the right (M ← M × Op), so the operation called
// last is applied to a point first. Angles are in degrees; a positive angle
// turns counterclockwise seen from the tip of the axis toward the origin.
//
// A failing operation checks before it changes anything: the transform and
// its vector arguments stay as they were.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/m3d/Vector3D.h"

namespace ardel::stage::m3d4::util3d {

class Transform {
 public:
  using Matrix = std::array<float, 16>;

  static constexpr Matrix identityMatrix_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  Matrix mtx_ = identityMatrix_;

  Transform() = default;
  Transform(const Transform&) = default;
  Transform& operator=(const Transform&) = default;

  void Set(const Transform& t) { mtx_ = t.mtx_; }
  void SetIdentity() { mtx_ = identityMatrix_; }
  // Copies the first m.Length() elements into (out of) the matrix. An absent
  // array: NullReferenceException; more than 16 elements: ArgumentException.
  void Set(const Array<float>& m);
  void Get(const Array<float>& m) const;
  // One element; outside 0 to 15: IndexOutOfRangeException.
  void Set(int32_t index, float value);
  float Get(int32_t index) const;

  // M ← M × t (t may be this transform).
  void Multiply(const Transform& t);

  // Infinite arguments: ArgumentException (not-a-number passes).
  void Translate(float x, float y, float z);
  void Translate(const Vector3D& v) { Translate(v.x_, v.y_, v.z_); }
  void Scale(float x, float y, float z);
  void Scale(const Vector3D& v) { Scale(v.x_, v.y_, v.z_); }
  // Rotation by `angle` degrees about the axis (x, y, z), normalised first.
  // Infinite arguments, or the zero axis with a non-zero angle:
  // ArgumentException; the zero axis with angle 0: ArithmeticException.
  void Rotate(float x, float y, float z, float angle);
  void Rotate(const Vector3D& v, float angle) { Rotate(v.x_, v.y_, v.z_, angle); }

  // Replaces M by the viewing transform from `position` toward `look`: the
  // viewing direction maps to +z and `up` to -y. `up` is normalised in place.
  // `look` equal to `position`, or a zero `up`: ArithmeticException.
  void LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up);

  void Transpose();

  // result ← M × v; v and result may be the same vector.
  void TransVector(const Vector3D& v, Vector3D& result) const;
  void TransVector(float& x, float& y, float& z) const;
  // The point (x, y, 0), writing back x and y.
  void TransVectorXY(float& x, float& y) const;
  // The point (x, 0, z), writing back x and z.
  void TransVectorXZ(float& x, float& z) const;

  // Kept for the interface; they leave the transform unchanged.
  void Invert() {}
  void RotateQuat(float, float, float, float) {}
  void RotateQuat(const Vector3D&, float) {}

 private:
  static Matrix Product(const Matrix& a, const Matrix& b);
};

}  // namespace ardel::stage::m3d4::util3d
