// The binary forms of the framework's value types: their described fields in
// order through StreamUtil's one walk, ints as int32 and floats as IEEE
// single, big-endian. A geometry value that is empty stands for no value and
// refuses to be written (NullReferenceException, nothing written); reading
// keeps the flag as it is.
#include "framework/base/m3d/Vector3D.h"
#include "framework/base/type/Circle.h"
#include "framework/base/type/Color.h"
#include "framework/base/type/Cylinder.h"
#include "framework/base/type/FixedFloat.h"
#include "framework/base/type/Location.h"
#include "framework/base/type/Padding.h"
#include "framework/base/type/Point.h"
#include "framework/base/type/Rect.h"
#include "framework/base/type/Size.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::stage {

using java::io::InputStream;
using java::io::OutputStream;
using util::StreamUtil;

namespace {

void RefuseEmpty(bool empty) {
  if (empty) throw NullReferenceException("Object reference not set to an instance of an object.");
}

template <class T>
void WriteFields(OutputStream& os, const T& value) {
  StreamUtil::Writer io{os};
  StreamUtil::TransferFields(io, value);
}

template <class T>
void ReadFields(InputStream& is, T& value) {
  StreamUtil::Reader io{is};
  StreamUtil::TransferFields(io, value);
}

}  // namespace

namespace m3d4::util3d {

void Vector3D::Serialize(OutputStream& os) const { WriteFields(os, *this); }
void Vector3D::Deserialize(InputStream& is) { ReadFields(is, *this); }

}  // namespace m3d4::util3d

namespace type {

void FixedFloat::Serialize(OutputStream& os) const { WriteFields(os, *this); }
void FixedFloat::Deserialize(InputStream& is) { ReadFields(is, *this); }

void Color::Serialize(OutputStream& os) const { WriteFields(os, *this); }
void Color::Deserialize(InputStream& is) { ReadFields(is, *this); }

// The geometry values: a circle's centre, then its radius (the inner point's
// flag stays); a cylinder's circle, then its height.
void Point::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void Point::Deserialize(InputStream& is) { ReadFields(is, *this); }

void PointF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void PointF::Deserialize(InputStream& is) { ReadFields(is, *this); }

void Location::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void Location::Deserialize(InputStream& is) { ReadFields(is, *this); }

void Circle::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void Circle::Deserialize(InputStream& is) { ReadFields(is, *this); }

void CircleF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void CircleF::Deserialize(InputStream& is) { ReadFields(is, *this); }

void Cylinder::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void Cylinder::Deserialize(InputStream& is) { ReadFields(is, *this); }

void CylinderF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void CylinderF::Deserialize(InputStream& is) { ReadFields(is, *this); }

void Rect::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void Rect::Deserialize(InputStream& is) { ReadFields(is, *this); }

void RectF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void RectF::Deserialize(InputStream& is) { ReadFields(is, *this); }

void Size::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void Size::Deserialize(InputStream& is) { ReadFields(is, *this); }

void SizeF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void SizeF::Deserialize(InputStream& is) { ReadFields(is, *this); }

void Padding::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void Padding::Deserialize(InputStream& is) { ReadFields(is, *this); }

void PaddingF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  WriteFields(os, *this);
}
void PaddingF::Deserialize(InputStream& is) { ReadFields(is, *this); }

}  // namespace type
}  // namespace ardel::stage
