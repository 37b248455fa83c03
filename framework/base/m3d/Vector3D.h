// A mutable three-float vector, changed in place by its operations.
#pragma once

#include "framework/base/StreamFwd.h"

namespace ardel::stage::m3d4::util3d {

class Vector3D {
 public:
  float x_ = 0.0f;
  float y_ = 0.0f;
  float z_ = 0.0f;

  Vector3D() = default;

  // The fields of the binary form, in order (framework/base/FieldList.h).
  template <class V>
  static void DescribeFields(V& v) {
    v(u"x_", &Vector3D::x_);
    v(u"y_", &Vector3D::y_);
    v(u"z_", &Vector3D::z_);
  }
  Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}
  Vector3D(const Vector3D&) = default;
  Vector3D& operator=(const Vector3D&) = default;

  void Set(float x, float y, float z) {
    x_ = x;
    y_ = y;
    z_ = z;
  }
  void Set(const Vector3D& v) { Set(v.x_, v.y_, v.z_); }
  void SetX(float x) { x_ = x; }
  void SetY(float y) { y_ = y; }
  void SetZ(float z) { z_ = z; }
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  float GetZ() const { return z_; }

  void Add(float x, float y, float z) {
    x_ += x;
    y_ += y;
    z_ += z;
  }
  void Add(const Vector3D& v) { Add(v.x_, v.y_, v.z_); }

  // Stores u × v in this vector; this vector may be u or v.
  void Cross(const Vector3D& u, const Vector3D& v);
  // this ← this × v.
  void Cross(const Vector3D& v) { Cross(*this, v); }

  float Dot(const Vector3D& v) const { return Dot(*this, v); }
  static float Dot(const Vector3D& a, const Vector3D& b) { return (a.x_ * b.x_ + a.y_ * b.y_) + a.z_ * b.z_; }

  // Divides the components by the length. The exact zero vector has no
  // direction: ArithmeticException. A vector whose squared length underflows
  // to 0 stays unchanged.
  void Normalize();

  // Binary form: x, y, z as floats.
  void Serialize(ardel::java::io::OutputStream& os) const;
  void Deserialize(ardel::java::io::InputStream& is);

  friend Vector3D operator+(const Vector3D& a, const Vector3D& b) {
    return Vector3D(a.x_ + b.x_, a.y_ + b.y_, a.z_ + b.z_);
  }
  friend Vector3D operator-(const Vector3D& a, const Vector3D& b) {
    return Vector3D(a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_);
  }
  friend Vector3D operator*(const Vector3D& a, float f) { return Vector3D(a.x_ * f, a.y_ * f, a.z_ * f); }
  friend Vector3D operator/(const Vector3D& a, float f) { return Vector3D(a.x_ / f, a.y_ / f, a.z_ / f); }
};

}  // namespace ardel::stage::m3d4::util3d
