// A rectangle given by its top-left corner and its size: `Rect` (ints) and
// `RectF` (floats), with the empty flag and the equality rules of the geometry
// values (see Point.h). The left and top edges are inside, the right and bottom
// edges outside.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"
#include "framework/base/type/Point.h"

namespace ardel::stage::type {

class RectF;

class Rect {
 public:
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;

  static const Rect Null;

  constexpr Rect() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"X", &Rect::X);
    v(u"Y", &Rect::Y);
    v(u"Width", &Rect::Width);
    v(u"Height", &Rect::Height);
  }
  constexpr Rect(int32_t x, int32_t y, int32_t width, int32_t height, bool empty = false)
      : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

  void Set(int32_t x, int32_t y, int32_t width, int32_t height) {
    X = x;
    Y = y;
    Width = width;
    Height = height;
  }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  int32_t Left() const { return X; }
  void SetLeft(int32_t v) { X = v; }
  int32_t Top() const { return Y; }
  void SetTop(int32_t v) { Y = v; }
  int32_t Right() const { return X + Width; }
  // Moves the right edge: the width becomes v - X.
  void SetRight(int32_t v) { Width = v - X; }
  int32_t Bottom() const { return Y + Height; }
  void SetBottom(int32_t v) { Height = v - Y; }
  // Each half size truncated toward zero; non-empty.
  Point Center() const { return Point(X + Width / 2, Y + Height / 2, 0); }

  // False when empty; else X <= x < X + Width and Y <= y < Y + Height.
  bool Contains(int32_t x, int32_t y) const { return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height; }

  // The fields as floats, flag kept.
  operator RectF() const;

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const Rect& o) const {
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height && empty_ == o.empty_;
  }

  // Binary form: X, Y, Width, Height; an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
  }
  friend constexpr bool operator==(const Rect& a, std::nullptr_t) { return a.empty_; }

  friend Rect operator*(const Rect& r, int32_t n) { return Rect(r.X * n, r.Y * n, r.Width * n, r.Height * n); }
  // A zero divisor gives 0 in every field.
  friend Rect operator/(const Rect& r, int32_t n) {
    return Rect(Div(r.X, n), Div(r.Y, n), Div(r.Width, n), Div(r.Height, n));
  }

 private:
  bool empty_ = false;
};

inline constexpr Rect Rect::Null{0, 0, 0, 0, true};

class RectF {
 public:
  float X = 0.0f;
  float Y = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;

  static const RectF Null;

  constexpr RectF() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"X", &RectF::X);
    v(u"Y", &RectF::Y);
    v(u"Width", &RectF::Width);
    v(u"Height", &RectF::Height);
  }
  constexpr RectF(float x, float y, float width, float height, bool empty = false)
      : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

  void Set(float x, float y, float width, float height) {
    X = x;
    Y = y;
    Width = width;
    Height = height;
  }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  float Left() const { return X; }
  void SetLeft(float v) { X = v; }
  float Top() const { return Y; }
  void SetTop(float v) { Y = v; }
  float Right() const { return X + Width; }
  void SetRight(float v) { Width = v - X; }
  float Bottom() const { return Y + Height; }
  void SetBottom(float v) { Height = v - Y; }
  PointF Center() const { return PointF(X + Width * 0.5f, Y + Height * 0.5f, 0.0f); }

  // False when empty; else X <= x < X + Width and Y <= y < Y + Height
  // (a not-a-number coordinate is outside).
  bool Contains(float x, float y) const { return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height; }

  // The fields truncated toward zero, flag kept.
  explicit operator Rect() const {
    return Rect(FloatTo<int32_t>(X), FloatTo<int32_t>(Y), FloatTo<int32_t>(Width), FloatTo<int32_t>(Height), empty_);
  }

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const RectF& o) const {
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height && empty_ == o.empty_;
  }

  // Binary form: X, Y, Width, Height; an empty value fails with
  // NullReferenceException before writing. Reading keeps the flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const RectF& a, const RectF& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
  }
  friend constexpr bool operator==(const RectF& a, std::nullptr_t) { return a.empty_; }

  friend RectF operator*(const RectF& r, float f) { return RectF(r.X * f, r.Y * f, r.Width * f, r.Height * f); }
  friend RectF operator/(const RectF& r, float f) { return RectF(r.X / f, r.Y / f, r.Width / f, r.Height / f); }
  friend RectF operator*(const RectF& r, int32_t n) { return r * static_cast<float>(n); }
  friend RectF operator/(const RectF& r, int32_t n) { return r / static_cast<float>(n); }

 private:
  bool empty_ = false;
};

inline constexpr RectF RectF::Null{0.0f, 0.0f, 0.0f, 0.0f, true};

inline Rect::operator RectF() const {
  return RectF(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width), static_cast<float>(Height),
               empty_);
}

// An int rectangle scaled by a float gives a float rectangle; non-empty.
inline RectF operator*(const Rect& r, float f) {
  return RectF(static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Width),
               static_cast<float>(r.Height)) *
         f;
}
inline RectF operator/(const Rect& r, float f) {
  return RectF(static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Width),
               static_cast<float>(r.Height)) /
         f;
}

}  // namespace ardel::stage::type
