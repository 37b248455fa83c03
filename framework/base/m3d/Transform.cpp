/*
 * Composes each operation as its own small matrix and multiplies it onto the right of the current
 * one through a shared product routine. Composed results are formed in temporaries and assigned
 * whole, so that an exception from a check or a normalisation leaves the old matrix. Applying the
 * transform to points reads only the top three rows.
 */
#include "framework/base/m3d/Transform.h"

#include <cmath>

#include "framework/base/Exceptions.h"
#include "framework/base/m3d/FastMath.h"

namespace ardel::stage::m3d4::util3d {

namespace {

void CheckFinite(float x, float y, float z, const char* what) {
  if (std::isinf(x) || std::isinf(y) || std::isinf(z)) throw ArgumentException(what);
}

}  // namespace

// Each row of a times each column of b, summed into a separate matrix, so either argument may be
// the very matrix the caller then overwrites.
Transform::Matrix Transform::Product(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a[4 * i + k] * b[4 * k + j];
      r[4 * i + j] = sum;
    }
  }
  return r;
}

void Transform::Set(const Array<float>& m) {
  int32_t n = m.Length();
  // Checked before the copy so that nothing is half written. A shorter array leaves the rest as it
  // was: 12 elements replace the top three rows only.
  if (n > 16) throw ArgumentException("Transform: more than 16 elements");
  for (int32_t i = 0; i < n; ++i) mtx_[i] = m[i];
}

void Transform::Get(const Array<float>& m) const {
  int32_t n = m.Length();
  if (n > 16) throw ArgumentException("Transform: more than 16 elements");
  for (int32_t i = 0; i < n; ++i) m[i] = mtx_[i];
}

void Transform::Set(int32_t index, float value) {
  if (index < 0 || index >= 16) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  mtx_[index] = value;
}

float Transform::Get(int32_t index) const {
  if (index < 0 || index >= 16) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  return mtx_[index];
}

void Transform::Multiply(const Transform& t) { mtx_ = Product(mtx_, t.mtx_); }

void Transform::Translate(float x, float y, float z) {
  CheckFinite(x, y, z, "Translate: infinite component");
  Matrix t = identityMatrix_;
  t[3] = x;
  t[7] = y;
  t[11] = z;
  mtx_ = Product(mtx_, t);
}

void Transform::Scale(float x, float y, float z) {
  CheckFinite(x, y, z, "Scale: infinite component");
  Matrix s = identityMatrix_;
  s[0] = x;
  s[5] = y;
  s[10] = z;
  mtx_ = Product(mtx_, s);
}

void Transform::Rotate(float x, float y, float z, float angle) {
  CheckFinite(x, y, z, "Rotate: infinite axis component");
  if (std::isinf(angle)) throw ArgumentException("Rotate: infinite angle");
  if (x == 0.0f && y == 0.0f && z == 0.0f && angle != 0.0f) throw ArgumentException("Rotate: zero axis");
  Vector3D axis(x, y, z);
  axis.Normalize();
  x = axis.x_;
  y = axis.y_;
  z = axis.z_;
  const float s = FastMath::Sin(angle);
  const float c = FastMath::Cos(angle);
  const float k = 1.0f - c;
  // The axis-angle formula with k = 1 - cos. About the z axis by 90 degrees, c is about 0 and s is
  // 1, so (1, 0, 0) goes to (0, 1, 0).
  Matrix r = {
      c + x * x * k,
      x * y * k - s * z,
      s * y + x * z * k,
      0.0f,
      s * z + x * y * k,
      c + y * y * k,
      y * z * k - s * x,
      0.0f,
      x * z * k - s * y,
      s * x + y * z * k,
      c + z * z * k,
      0.0f,
      0.0f,
      0.0f,
      0.0f,
      1.0f,
  };
  mtx_ = Product(mtx_, r);
}

void Transform::LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up) {
  // Everything is built on copies and committed at the end, so that a failure
  // (in a normalisation or in the final translation) changes nothing.
  Vector3D f = look - position;
  f.Normalize();
  Vector3D upn = up;
  upn.Normalize();
  Vector3D s;
  // The rows become s, -u and f. Looking along (0, 0, 1) with up (0, 1, 0) gives s = (-1, 0, 0)
  // and u = (0, 1, 0), so up lands on -y.
  s.Cross(f, upn);
  Vector3D u;
  u.Cross(s, f);
  Transform view;
  view.mtx_ = {
      s.x_, s.y_, s.z_, 0.0f, -u.x_, -u.y_, -u.z_, 0.0f, f.x_, f.y_, f.z_, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f,
  };
  // Multiplied on the right, so points are shifted first and `position` itself lands on the
  // origin.
  view.Translate(-position.x_, -position.y_, -position.z_);
  up = upn;
  mtx_ = view.mtx_;
}

// Moves the translation into the bottom row, which the point functions do not read.
void Transform::Transpose() {
  Matrix t;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) t[4 * j + i] = mtx_[4 * i + j];
  }
  mtx_ = t;
}

void Transform::TransVector(const Vector3D& v, Vector3D& result) const {
  float x = v.x_, y = v.y_, z = v.z_;
  TransVector(x, y, z);
  result.Set(x, y, z);
}

void Transform::TransVector(float& x, float& y, float& z) const {
  // The inputs are saved because x is overwritten before y and z are computed from it.
  const float px = x, py = y, pz = z;
  const Matrix& m = mtx_;
  x = m[3] + ((px * m[0] + py * m[1]) + pz * m[2]);
  y = m[7] + ((px * m[4] + py * m[5]) + pz * m[6]);
  z = m[11] + ((px * m[8] + py * m[9]) + pz * m[10]);
}

void Transform::TransVectorXY(float& x, float& y) const {
  const float px = x, py = y;
  x = mtx_[3] + (px * mtx_[0] + py * mtx_[1]);
  y = mtx_[7] + (px * mtx_[4] + py * mtx_[5]);
}

void Transform::TransVectorXZ(float& x, float& z) const {
  const float px = x, pz = z;
  x = mtx_[3] + (px * mtx_[0] + pz * mtx_[2]);
  z = mtx_[11] + (px * mtx_[8] + pz * mtx_[10]);
}

}  // namespace ardel::stage::m3d4::util3d
