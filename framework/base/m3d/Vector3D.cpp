/*
 * Computes the cross product and the normalisation in place, reading what it needs before
 * overwriting any component.
 */
#include "framework/base/m3d/Vector3D.h"

#include "framework/base/Exceptions.h"
#include "framework/base/m3d/FastMath.h"

namespace ardel::stage::m3d4::util3d {

void Vector3D::Cross(const Vector3D& u, const Vector3D& v) {
  const float ux = u.x_, uy = u.y_, uz = u.z_;
  const float vx = v.x_, vy = v.y_, vz = v.z_;
  x_ = uy * vz - uz * vy;
  y_ = uz * vx - ux * vz;
  z_ = ux * vy - uy * vx;
}

void Vector3D::Normalize() {
  if (x_ == 0.0f && y_ == 0.0f && z_ == 0.0f) throw ArithmeticException();
  float length = FastMath::Sqrt((x_ * x_ + y_ * y_) + z_ * z_);
  // Components near 1e-30 square to 0 in float, and dividing by that length would give infinities.
  if (length == 0.0f) return;
  x_ /= length;
  y_ /= length;
  z_ /= length;
}

}  // namespace ardel::stage::m3d4::util3d
