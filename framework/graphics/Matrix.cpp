// The affine transform's products, translations, scales and rotations.
#include "framework/graphics/Matrix.h"

#include <cmath>

#include "framework/base/Exceptions.h"
#include "framework/base/m3d/FastMath.h"

namespace ardel::stage::ui {

using m3d4::util3d::FastMath;

namespace {

// Needs nine values and ignores any beyond them. The result is a copy, so later changes to the
// array do not reach it.
Matrix::Values FromArray(const Array<float>& a) {
  if (a.IsNull()) throw NullReferenceException("matrix values are null");
  if (a.Length() < 9) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  Matrix::Values v;
  for (int i = 0; i < 9; ++i) v[static_cast<std::size_t>(i)] = a.data()[i];
  return v;
}

// r = a × b (rows i, columns j).
Matrix::Values Product(const Matrix::Values& a, const Matrix::Values& b) {
  // A separate result, so either operand may be the matrix that is being assigned to.
  Matrix::Values r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      float s = 0;
      for (int k = 0; k < 3; ++k) s += a[static_cast<std::size_t>(3 * i + k)] * b[static_cast<std::size_t>(3 * k + j)];
      r[static_cast<std::size_t>(3 * i + j)] = s;
    }
  }
  return r;
}

// Laid out for points as row vectors, like the translation in m[6] and m[7]. With c = 0 and s = 1
// the point (1, 0) goes to (0, 1).
Matrix::Values Rotation(float angle) {
  const float c = FastMath::Cos(angle), s = FastMath::Sin(angle);
  return {c, s, 0, -s, c, 0, 0, 0, 1};
}

bool IsOrigin(float px, float py) { return px == 0 && py == 0; }

}  // namespace

// Refuses NaN only; infinities pass. Callers check before they touch `mtx_`, so a refused value
// leaves the matrix as it was.
void Matrix::CheckNumbers(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) throw ArgumentException("a transform value is not a number");
}

Matrix& Matrix::Reset() {
  mtx_ = IDENTITY;
  return *this;
}

Matrix& Matrix::Set(const Matrix& transform) {
  mtx_ = transform.mtx_;
  return *this;
}

Matrix& Matrix::SetValues(const Array<float>& matrix) {
  if (matrix.IsNull()) throw NullReferenceException("matrix values are null");
  // Unlike FromArray, a short array is accepted: six values replace the first six and leave the
  // last three as they are.
  const int32_t n = std::min<int32_t>(matrix.Length(), 9);
  for (int32_t i = 0; i < n; ++i) mtx_[static_cast<std::size_t>(i)] = matrix.data()[i];
  return *this;
}

// Writes into the caller's array, up to its length or nine values; elements past the ninth are not
// touched.
void Matrix::GetValues(const Array<float>& matrix) const {
  if (matrix.IsNull()) throw NullReferenceException("matrix values are null");
  const int32_t n = std::min<int32_t>(matrix.Length(), 9);
  for (int32_t i = 0; i < n; ++i) matrix.data()[i] = mtx_[static_cast<std::size_t>(i)];
}

// Post multiplies on the right and Pre on the left, so for row vectors a Post step acts after the
// present transform and a Pre step before it.
Matrix& Matrix::PostConcat(const Values& t) {
  mtx_ = Product(mtx_, t);
  return *this;
}

Matrix& Matrix::PreConcat(const Values& t) {
  mtx_ = Product(t, mtx_);
  return *this;
}

Matrix& Matrix::PostConcat(const Array<float>& transform) { return PostConcat(FromArray(transform)); }
Matrix& Matrix::PreConcat(const Array<float>& transform) { return PreConcat(FromArray(transform)); }

Matrix& Matrix::SetConcat(const Matrix& a, const Matrix& b) {
  const Values bv = b.mtx_;  // b may be this matrix
  mtx_ = a.mtx_;
  return PostConcat(bv);
}

Matrix& Matrix::SetConcat(const Array<float>& a, const Array<float>& b) {
  // Both arrays are read before `mtx_` changes, so an exception from either leaves the matrix
  // intact.
  const Values av = FromArray(a), bv = FromArray(b);
  mtx_ = av;
  return PostConcat(bv);
}

// The product with a translation on the right, written out. It reads only m[2], m[5] and m[8],
// which it does not write, so the order of the lines is free.
Matrix& Matrix::PostTranslate(float x, float y) {
  CheckNumbers(x, y);
  Values& m = mtx_;
  m[0] += x * m[2];
  m[1] += y * m[2];
  m[3] += x * m[5];
  m[4] += y * m[5];
  m[6] += x * m[8];
  m[7] += y * m[8];
  return *this;
}

// Here the offset passes through the present transform: on a scale by 2, PreTranslate(5, 0) adds
// 10 to m[6], where PostTranslate(5, 0) adds 5.
Matrix& Matrix::PreTranslate(float x, float y) {
  CheckNumbers(x, y);
  Values& m = mtx_;
  m[6] += m[0] * x + m[3] * y;
  m[7] += m[1] * x + m[4] * y;
  m[8] += m[2] * x + m[5] * y;
  return *this;
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
  CheckNumbers(x, y);
  CheckNumbers(px, py);
  const bool pivot = !IsOrigin(px, py);
  // Moves the pivot to the origin, scales, and moves it back. From identity, scaling by 2 about
  // (10, 0) takes m[6] through -10, -20 and -10, so x = 10 maps to 20 - 10 = 10 and stays put.
  if (pivot) PostTranslate(-px, -py);
  Values& m = mtx_;
  m[0] *= x, m[3] *= x, m[6] *= x;
  m[1] *= y, m[4] *= y, m[7] *= y;
  if (pivot) PostTranslate(px, py);
  return *this;
}

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
  CheckNumbers(x, y);
  CheckNumbers(px, py);
  const bool pivot = !IsOrigin(px, py);
  // The signs are the reverse of PostScale's, because each Pre step goes in front of the ones
  // before it: the last one added, by -px and -py, acts first on a point.
  if (pivot) PreTranslate(px, py);
  Values& m = mtx_;
  m[0] *= x, m[1] *= x, m[2] *= x;
  m[3] *= y, m[4] *= y, m[5] *= y;
  if (pivot) PreTranslate(-px, -py);
  return *this;
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
  // The zero only fills the second place of the check.
  CheckNumbers(angle, 0);
  CheckNumbers(px, py);
  const bool pivot = !IsOrigin(px, py);
  if (pivot) PostTranslate(-px, -py);
  PostConcat(Rotation(angle));
  if (pivot) PostTranslate(px, py);
  return *this;
}

Matrix& Matrix::PreRotate(float angle, float px, float py) {
  CheckNumbers(angle, 0);
  CheckNumbers(px, py);
  const bool pivot = !IsOrigin(px, py);
  if (pivot) PreTranslate(px, py);
  PreConcat(Rotation(angle));
  if (pivot) PreTranslate(-px, -py);
  return *this;
}

Matrix& Matrix::SetTranslate(float x, float y) {
  // PostTranslate checks too, but only after Reset() has wiped the old values; checking here keeps
  // them on an exception.
  CheckNumbers(x, y);
  return Reset().PostTranslate(x, y);
}

Matrix& Matrix::SetScale(float x, float y, float px, float py) {
  CheckNumbers(x, y);
  CheckNumbers(px, py);
  return Reset().PostScale(x, y, px, py);
}

Matrix& Matrix::SetRotate(float angle, float px, float py) {
  CheckNumbers(angle, 0);
  CheckNumbers(px, py);
  return Reset().PostRotate(angle, px, py);
}

Matrix& Matrix::TranslateTemporary(float x, float y) {
  // One object per thread for this function, returned by reference: the next call on the same
  // thread overwrites it, so a result to be kept must be copied.
  thread_local Matrix m;
  CheckNumbers(x, y);
  return m.SetTranslate(x, y);
}

Matrix& Matrix::ScaleTemporary(float x, float y, float px, float py) {
  thread_local Matrix m;
  CheckNumbers(x, y);
  return m.SetScale(x, y, px, py);
}

Matrix& Matrix::RotateTemporary(float angle, float px, float py) {
  thread_local Matrix m;
  CheckNumbers(angle, 0);
  return m.SetRotate(angle, px, py);
}

void Matrix::MapPoints(const Array<float>& src, const Array<float>& dst) const {
  if (src.IsNull() || dst.IsNull()) throw NullReferenceException("point arrays are null");
  // Rounds down to whole points: seven values give six, and the last is ignored.
  const int32_t n = src.Length() / 2 * 2;
  if (dst.Length() < n) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  const float* s = src.data();
  float* d = dst.data();
  for (int32_t i = 0; i < n; i += 2) {
    // Both coordinates are read before either is written, so `src` and `dst` may be the same
    // array.
    float x = s[i], y = s[i + 1];
    MapPoints(x, y);
    d[i] = x;
    d[i + 1] = y;
  }
}

}  // namespace ardel::stage::ui
