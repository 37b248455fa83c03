// A position with a height: `Point` (ints) and `PointF` (floats). X and Y are
// the ground coordinates, H the vertical one (0 for plain 2D use).
//
// Like every geometry value, a point carries an empty flag that makes it stand
// for no value: `p == nullptr` asks IsEmpty(), the truth test is !IsEmpty(),
// the text of an empty value is "null". Two values compare equal under `==`
// when both are empty (whatever their fields) or both are non-empty with equal
// fields. Equals() is the stricter object equality of containers: every field
// and the flag.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"
#include "framework/base/m3d/FastMath.h"
#include "framework/base/m3d/Vector3D.h"

namespace ardel::stage::type {

class PointF;

class Point {
 public:
  int32_t X = 0;
  int32_t Y = 0;
  int32_t H = 0;

  // All 0 and empty.
  static const Point Null;

  constexpr Point() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"X", &Point::X);
    v(u"Y", &Point::Y);
    v(u"H", &Point::H);
  }
  constexpr Point(int32_t x, int32_t y, int32_t h, bool empty = false) : X(x), Y(y), H(h), empty_(empty) {}

  // Replaces the fields; the flag stays.
  void Set(int32_t x, int32_t y, int32_t h) {
    X = x;
    Y = y;
    H = h;
  }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // (X, Y, H) as floats, flag kept.
  operator PointF() const;

  // Of X and Y only; the sum of squares is formed in ints.
  float Length() const { return m3d4::util3d::FastMath::Sqrt(static_cast<float>(X * X + Y * Y)); }
  float Length2() const { return static_cast<float>(X * X + Y * Y); }
  int32_t Cross(const Point& v) const { return X * v.Y - Y * v.X; }
  int32_t Dot(const Point& v) const { return X * v.X + Y * v.Y; }
  // (X / L, Y / L, H) for the length L > 0 (non-empty); else the value as
  // floats with its flag.
  PointF Normalize() const;

  String ToString() const;
  int32_t GetHashCode() const { return X + Y + H; }
  bool Equals(const Point& o) const { return X == o.X && Y == o.Y && H == o.H && empty_ == o.empty_; }

  // Binary form: X, Y, H (4-byte big-endian each); an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const Point& a, const Point& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.X == b.X && a.Y == b.Y && a.H == b.H;
  }
  friend constexpr bool operator==(const Point& a, std::nullptr_t) { return a.empty_; }

  friend Point operator+(const Point& a, const Point& b) { return Point(a.X + b.X, a.Y + b.Y, a.H + b.H); }
  friend Point operator-(const Point& a, const Point& b) { return Point(a.X - b.X, a.Y - b.Y, a.H - b.H); }
  friend Point operator*(const Point& a, const Point& b) { return Point(a.X * b.X, a.Y * b.Y, a.H * b.H); }
  // A zero divisor gives 0 in that component.
  friend Point operator/(const Point& a, const Point& b) { return Point(Div(a.X, b.X), Div(a.Y, b.Y), Div(a.H, b.H)); }
  friend Point operator+(const Point& a, int32_t n) { return Point(a.X + n, a.Y + n, a.H + n); }
  friend Point operator-(const Point& a, int32_t n) { return Point(a.X - n, a.Y - n, a.H - n); }
  friend Point operator*(const Point& a, int32_t n) { return Point(a.X * n, a.Y * n, a.H * n); }
  friend Point operator/(const Point& a, int32_t n) { return Point(Div(a.X, n), Div(a.Y, n), Div(a.H, n)); }
  friend Point operator+(const Point& a) { return Point(a.X, a.Y, a.H); }
  friend Point operator-(const Point& a) { return Point(-a.X, -a.Y, -a.H); }

  // Increment and decrement keep the flag.
  Point& operator++() {
    ++X, ++Y, ++H;
    return *this;
  }
  Point& operator--() {
    --X, --Y, --H;
    return *this;
  }
  Point operator++(int) {
    Point old = *this;
    ++*this;
    return old;
  }
  Point operator--(int) {
    Point old = *this;
    --*this;
    return old;
  }

 private:
  bool empty_ = false;
};

inline constexpr Point Point::Null{0, 0, 0, true};

class PointF {
 public:
  float X = 0.0f;
  float Y = 0.0f;
  float H = 0.0f;

  static const PointF Null;

  constexpr PointF() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"X", &PointF::X);
    v(u"Y", &PointF::Y);
    v(u"H", &PointF::H);
  }
  constexpr PointF(float x, float y, float h, bool empty = false) : X(x), Y(y), H(h), empty_(empty) {}
  // From a 3D vector: (v.x, v.z, v.y), the vector's y being the height.
  explicit PointF(const m3d4::util3d::Vector3D& v) : X(v.x_), Y(v.z_), H(v.y_) {}
  // As above; an absent vector gives the empty (0, 0, 0).
  explicit PointF(const m3d4::util3d::Vector3D* v) : PointF(v ? PointF(*v) : PointF(0, 0, 0, true)) {}

  void Set(float x, float y, float h) {
    X = x;
    Y = y;
    H = h;
  }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // Truncated toward zero; the result is non-empty even for an empty value.
  explicit operator Point() const { return Point(FloatTo<int32_t>(X), FloatTo<int32_t>(Y), FloatTo<int32_t>(H)); }

  // Of X and Y only.
  float Length() const { return m3d4::util3d::FastMath::Sqrt(X * X + Y * Y); }
  // Scales X and Y to length v (H is multiplied by v as well); non-empty.
  void SetLength(float v) { *this = Normalize() * v; }
  float Length2() const { return X * X + Y * Y; }
  float Cross(const PointF& v) const { return X * v.Y - Y * v.X; }
  float Dot(const PointF& v) const { return X * v.X + Y * v.Y; }
  // (X / L, Y / L, H) for the length L > 0 (non-empty); else unchanged.
  PointF Normalize() const {
    float l = Length();
    if (l > 0) return PointF(X / l, Y / l, H);
    return *this;
  }

  String ToString() const;
  int32_t GetHashCode() const { return FloatTo<int32_t>((X * 10.0f + Y * 10.0f) + H * 10.0f); }
  bool Equals(const PointF& o) const { return X == o.X && Y == o.Y && H == o.H && empty_ == o.empty_; }

  // Binary form: X, Y, H (4-byte big-endian each); an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const PointF& a, const PointF& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.X == b.X && a.Y == b.Y && a.H == b.H;
  }
  friend constexpr bool operator==(const PointF& a, std::nullptr_t) { return a.empty_; }

  friend PointF operator+(const PointF& a, const PointF& b) { return PointF(a.X + b.X, a.Y + b.Y, a.H + b.H); }
  friend PointF operator-(const PointF& a, const PointF& b) { return PointF(a.X - b.X, a.Y - b.Y, a.H - b.H); }
  friend PointF operator*(const PointF& a, const PointF& b) { return PointF(a.X * b.X, a.Y * b.Y, a.H * b.H); }
  friend PointF operator/(const PointF& a, const PointF& b) { return PointF(a.X / b.X, a.Y / b.Y, a.H / b.H); }
  friend PointF operator+(const PointF& a, float f) { return PointF(a.X + f, a.Y + f, a.H + f); }
  friend PointF operator-(const PointF& a, float f) { return PointF(a.X - f, a.Y - f, a.H - f); }
  friend PointF operator*(const PointF& a, float f) { return PointF(a.X * f, a.Y * f, a.H * f); }
  friend PointF operator/(const PointF& a, float f) { return PointF(a.X / f, a.Y / f, a.H / f); }
  friend PointF operator+(const PointF& a) { return PointF(a.X, a.Y, a.H); }
  friend PointF operator-(const PointF& a) { return PointF(-a.X, -a.Y, -a.H); }

  PointF& operator++() {
    X += 1.0f, Y += 1.0f, H += 1.0f;
    return *this;
  }
  PointF& operator--() {
    X -= 1.0f, Y -= 1.0f, H -= 1.0f;
    return *this;
  }
  PointF operator++(int) {
    PointF old = *this;
    ++*this;
    return old;
  }
  PointF operator--(int) {
    PointF old = *this;
    --*this;
    return old;
  }

 private:
  bool empty_ = false;
};

inline constexpr PointF PointF::Null{0.0f, 0.0f, 0.0f, true};

inline Point::operator PointF() const {
  return PointF(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(H), empty_);
}

inline PointF Point::Normalize() const {
  float l = Length();
  if (l > 0) return PointF(static_cast<float>(X) / l, static_cast<float>(Y) / l, static_cast<float>(H));
  return *this;
}

}  // namespace ardel::stage::type
