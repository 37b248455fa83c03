// A centre point with a radius: `Circle` (ints) and `CircleF` (floats). The
// circle has its own empty flag (see Point.h for the rules), independent of
// the flag of the point inside it: operations read the point's coordinates,
// never its flag. Equals() and GetHashCode() cover every field, the inner
// point's flag included.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"
#include "framework/base/type/Point.h"

namespace ardel::stage::type {

class CircleF;

class Circle {
 public:
  Point Position;
  int32_t Radius = 0;

  // All 0, empty; the point inside is non-empty.
  static const Circle Null;

  constexpr Circle() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Position", &Circle::Position);
    v(u"Radius", &Circle::Radius);
  }
  constexpr Circle(int32_t x, int32_t y, int32_t h, int32_t radius, bool empty = false)
      : Position(x, y, h), Radius(radius), empty_(empty) {}
  // The point is kept as given, its flag included; the circle is non-empty.
  constexpr Circle(const Point& position, int32_t radius) : Position(position), Radius(radius) {}

  // The point is rebuilt non-empty; the circle's flag stays.
  void Set(int32_t x, int32_t y, int32_t h, int32_t radius) {
    Position = Point(x, y, h);
    Radius = radius;
  }
  void Set(const Point& position, int32_t radius) {
    Position = position;
    Radius = radius;
  }

  int32_t X() const { return Position.X; }
  void SetX(int32_t v) { Position.X = v; }
  int32_t Y() const { return Position.Y; }
  void SetY(int32_t v) { Position.Y = v; }
  int32_t H() const { return Position.H; }
  void SetH(int32_t v) { Position.H = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // A non-empty float point and radius; the circle's flag kept.
  operator CircleF() const;

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const Circle& o) const { return Position.Equals(o.Position) && Radius == o.Radius && empty_ == o.empty_; }

  // Binary form: X, Y, H, Radius; an empty circle fails with
  // NullReferenceException before writing. Reading keeps the outer flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const Circle& a, const Circle& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.Position.X == b.Position.X && a.Position.Y == b.Position.Y && a.Position.H == b.Position.H &&
           a.Radius == b.Radius;
  }
  friend constexpr bool operator==(const Circle& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

inline constexpr Circle Circle::Null{0, 0, 0, 0, true};

class CircleF {
 public:
  PointF Position;
  float Radius = 0.0f;

  static const CircleF Null;

  constexpr CircleF() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Position", &CircleF::Position);
    v(u"Radius", &CircleF::Radius);
  }
  constexpr CircleF(float x, float y, float h, float radius, bool empty = false)
      : Position(x, y, h), Radius(radius), empty_(empty) {}
  constexpr CircleF(const PointF& position, float radius) : Position(position), Radius(radius) {}

  void Set(float x, float y, float h, float radius) {
    Position = PointF(x, y, h);
    Radius = radius;
  }
  void Set(const PointF& position, float radius) {
    Position = position;
    Radius = radius;
  }

  float X() const { return Position.X; }
  void SetX(float v) { Position.X = v; }
  float Y() const { return Position.Y; }
  void SetY(float v) { Position.Y = v; }
  float H() const { return Position.H; }
  void SetH(float v) { Position.H = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // Coordinates and radius truncated toward zero, a non-empty point; the
  // circle's flag kept.
  explicit operator Circle() const {
    return Circle(FloatTo<int32_t>(Position.X), FloatTo<int32_t>(Position.Y), FloatTo<int32_t>(Position.H),
                  FloatTo<int32_t>(Radius), empty_);
  }

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const CircleF& o) const {
    return Position.Equals(o.Position) && Radius == o.Radius && empty_ == o.empty_;
  }

  // Binary form: X, Y, H, Radius; an empty circle fails with
  // NullReferenceException before writing. Reading keeps the outer flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const CircleF& a, const CircleF& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    return a.Position.X == b.Position.X && a.Position.Y == b.Position.Y && a.Position.H == b.Position.H &&
           a.Radius == b.Radius;
  }
  friend constexpr bool operator==(const CircleF& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

inline constexpr CircleF CircleF::Null{0.0f, 0.0f, 0.0f, 0.0f, true};

inline Circle::operator CircleF() const {
  return CircleF(static_cast<float>(Position.X), static_cast<float>(Position.Y), static_cast<float>(Position.H),
                 static_cast<float>(Radius), empty_);
}

}  // namespace ardel::stage::type
