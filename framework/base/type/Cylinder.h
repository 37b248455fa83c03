// A circle with a height: `Cylinder` (ints) and `CylinderF` (floats). As with
// circles, the cylinder's own empty flag is independent of the flags of the
// circle and point inside it, which operations never read. `CylinderF` has no
// Null value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/Arith.h"
#include "framework/base/StreamFwd.h"
#include "framework/base/String.h"
#include "framework/base/type/Circle.h"

namespace ardel::stage::type {

class CylinderF;

class Cylinder {
 public:
  type::Circle Circle;
  int32_t Height = 0;

  // All 0, empty; the circle and point inside are non-empty.
  static const Cylinder Null;

  constexpr Cylinder() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Circle", &Cylinder::Circle);
    v(u"Height", &Cylinder::Height);
  }
  constexpr Cylinder(int32_t x, int32_t y, int32_t h, int32_t radius, int32_t height, bool empty = false)
      : Circle(x, y, h, radius), Height(height), empty_(empty) {}
  // The circle is kept as given, its flags included; the cylinder is non-empty.
  constexpr Cylinder(const type::Circle& circle, int32_t height) : Circle(circle), Height(height) {}

  // The circle is rebuilt non-empty; the cylinder's flag stays.
  void Set(int32_t x, int32_t y, int32_t h, int32_t radius, int32_t height) {
    Circle = type::Circle(x, y, h, radius);
    Height = height;
  }
  void Set(const type::Circle& circle, int32_t height) {
    Circle = circle;
    Height = height;
  }

  int32_t X() const { return Circle.X(); }
  void SetX(int32_t v) { Circle.SetX(v); }
  int32_t Y() const { return Circle.Y(); }
  void SetY(int32_t v) { Circle.SetY(v); }
  int32_t H() const { return Circle.H(); }
  void SetH(int32_t v) { Circle.SetH(v); }
  int32_t Radius() const { return Circle.Radius; }
  void SetRadius(int32_t v) { Circle.Radius = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // Floats throughout, the inner circle and point non-empty; flag kept.
  operator CylinderF() const;

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const Cylinder& o) const { return Circle.Equals(o.Circle) && Height == o.Height && empty_ == o.empty_; }

  // Binary form: X, Y, H, Radius, Height (the radius first); an empty cylinder
  // fails with NullReferenceException before writing. Reading keeps the outer flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const Cylinder& a, const Cylinder& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    const Point& p = a.Circle.Position;
    const Point& q = b.Circle.Position;
    return p.X == q.X && p.Y == q.Y && p.H == q.H && a.Circle.Radius == b.Circle.Radius && a.Height == b.Height;
  }
  friend constexpr bool operator==(const Cylinder& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

inline constexpr Cylinder Cylinder::Null{0, 0, 0, 0, 0, true};

class CylinderF {
 public:
  CircleF Circle;
  float Height = 0.0f;

  constexpr CylinderF() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"Circle", &CylinderF::Circle);
    v(u"Height", &CylinderF::Height);
  }
  constexpr CylinderF(float x, float y, float h, float radius, float height, bool empty = false)
      : Circle(x, y, h, radius), Height(height), empty_(empty) {}
  constexpr CylinderF(const CircleF& circle, float height) : Circle(circle), Height(height) {}

  void Set(float x, float y, float h, float radius, float height) {
    Circle = CircleF(x, y, h, radius);
    Height = height;
  }
  void Set(const CircleF& circle, float height) {
    Circle = circle;
    Height = height;
  }

  float X() const { return Circle.X(); }
  void SetX(float v) { Circle.SetX(v); }
  float Y() const { return Circle.Y(); }
  void SetY(float v) { Circle.SetY(v); }
  float H() const { return Circle.H(); }
  void SetH(float v) { Circle.SetH(v); }
  float Radius() const { return Circle.Radius; }
  void SetRadius(float v) { Circle.Radius = v; }

  constexpr bool IsEmpty() const { return empty_; }
  constexpr explicit operator bool() const { return !empty_; }
  constexpr bool operator!() const { return empty_; }

  // Every number truncated toward zero, the inner circle and point non-empty;
  // flag kept.
  explicit operator Cylinder() const {
    const PointF& p = Circle.Position;
    return Cylinder(FloatTo<int32_t>(p.X), FloatTo<int32_t>(p.Y), FloatTo<int32_t>(p.H),
                    FloatTo<int32_t>(Circle.Radius), FloatTo<int32_t>(Height), empty_);
  }

  String ToString() const;
  int32_t GetHashCode() const;
  bool Equals(const CylinderF& o) const { return Circle.Equals(o.Circle) && Height == o.Height && empty_ == o.empty_; }

  // Binary form: X, Y, H, Radius, Height (the radius first); an empty cylinder
  // fails with NullReferenceException before writing. Reading keeps the outer flag.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend constexpr bool operator==(const CylinderF& a, const CylinderF& b) {
    if (a.empty_ || b.empty_) return a.empty_ && b.empty_;
    const PointF& p = a.Circle.Position;
    const PointF& q = b.Circle.Position;
    return p.X == q.X && p.Y == q.Y && p.H == q.H && a.Circle.Radius == b.Circle.Radius && a.Height == b.Height;
  }
  friend constexpr bool operator==(const CylinderF& a, std::nullptr_t) { return a.empty_; }

 private:
  bool empty_ = false;
};

inline Cylinder::operator CylinderF() const {
  const Point& p = Circle.Position;
  return CylinderF(static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.H),
                   static_cast<float>(Circle.Radius), static_cast<float>(Height), empty_);
}

}  // namespace ardel::stage::type
