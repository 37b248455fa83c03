// The binary forms of the framework's value types: their fields in order with
// StreamUtil, ints as int32 and floats as IEEE single, big-endian. A geometry
// value that is empty stands for no value and refuses to be written
// (NullReferenceException, nothing written); reading keeps the flag as it is.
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

}  // namespace

namespace m3d4::util3d {

void Vector3D::Serialize(OutputStream& os) const {
  StreamUtil::WriteFloat(os, x_);
  StreamUtil::WriteFloat(os, y_);
  StreamUtil::WriteFloat(os, z_);
}

void Vector3D::Deserialize(InputStream& is) {
  x_ = StreamUtil::ReadFloat(is);
  y_ = StreamUtil::ReadFloat(is);
  z_ = StreamUtil::ReadFloat(is);
}

}  // namespace m3d4::util3d

namespace type {

void FixedFloat::Serialize(OutputStream& os) const { StreamUtil::WriteLong(os, value_); }
void FixedFloat::Deserialize(InputStream& is) { value_ = StreamUtil::ReadLong(is); }

void Color::Serialize(OutputStream& os) const { StreamUtil::WriteInt(os, color_); }
void Color::Deserialize(InputStream& is) { color_ = StreamUtil::ReadInt(is); }

void Point::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteInt(os, X);
  StreamUtil::WriteInt(os, Y);
  StreamUtil::WriteInt(os, H);
}

void Point::Deserialize(InputStream& is) {
  X = StreamUtil::ReadInt(is);
  Y = StreamUtil::ReadInt(is);
  H = StreamUtil::ReadInt(is);
}

void PointF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteFloat(os, X);
  StreamUtil::WriteFloat(os, Y);
  StreamUtil::WriteFloat(os, H);
}

void PointF::Deserialize(InputStream& is) {
  X = StreamUtil::ReadFloat(is);
  Y = StreamUtil::ReadFloat(is);
  H = StreamUtil::ReadFloat(is);
}

void Location::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteInt(os, Xi);
  StreamUtil::WriteInt(os, Yi);
  StreamUtil::WriteInt(os, Hi);
}

void Location::Deserialize(InputStream& is) {
  Xi = StreamUtil::ReadInt(is);
  Yi = StreamUtil::ReadInt(is);
  Hi = StreamUtil::ReadInt(is);
}

// The centre's coordinates, then the radius; the inner point's flag stays.
void Circle::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteInt(os, Position.X);
  StreamUtil::WriteInt(os, Position.Y);
  StreamUtil::WriteInt(os, Position.H);
  StreamUtil::WriteInt(os, Radius);
}

void Circle::Deserialize(InputStream& is) {
  Position.X = StreamUtil::ReadInt(is);
  Position.Y = StreamUtil::ReadInt(is);
  Position.H = StreamUtil::ReadInt(is);
  Radius = StreamUtil::ReadInt(is);
}

void CircleF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteFloat(os, Position.X);
  StreamUtil::WriteFloat(os, Position.Y);
  StreamUtil::WriteFloat(os, Position.H);
  StreamUtil::WriteFloat(os, Radius);
}

void CircleF::Deserialize(InputStream& is) {
  Position.X = StreamUtil::ReadFloat(is);
  Position.Y = StreamUtil::ReadFloat(is);
  Position.H = StreamUtil::ReadFloat(is);
  Radius = StreamUtil::ReadFloat(is);
}

// The circle's fields, then the height.
void Cylinder::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteInt(os, Circle.Position.X);
  StreamUtil::WriteInt(os, Circle.Position.Y);
  StreamUtil::WriteInt(os, Circle.Position.H);
  StreamUtil::WriteInt(os, Circle.Radius);
  StreamUtil::WriteInt(os, Height);
}

void Cylinder::Deserialize(InputStream& is) {
  Circle.Position.X = StreamUtil::ReadInt(is);
  Circle.Position.Y = StreamUtil::ReadInt(is);
  Circle.Position.H = StreamUtil::ReadInt(is);
  Circle.Radius = StreamUtil::ReadInt(is);
  Height = StreamUtil::ReadInt(is);
}

void CylinderF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteFloat(os, Circle.Position.X);
  StreamUtil::WriteFloat(os, Circle.Position.Y);
  StreamUtil::WriteFloat(os, Circle.Position.H);
  StreamUtil::WriteFloat(os, Circle.Radius);
  StreamUtil::WriteFloat(os, Height);
}

void CylinderF::Deserialize(InputStream& is) {
  Circle.Position.X = StreamUtil::ReadFloat(is);
  Circle.Position.Y = StreamUtil::ReadFloat(is);
  Circle.Position.H = StreamUtil::ReadFloat(is);
  Circle.Radius = StreamUtil::ReadFloat(is);
  Height = StreamUtil::ReadFloat(is);
}

void Rect::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteInt(os, X);
  StreamUtil::WriteInt(os, Y);
  StreamUtil::WriteInt(os, Width);
  StreamUtil::WriteInt(os, Height);
}

void Rect::Deserialize(InputStream& is) {
  X = StreamUtil::ReadInt(is);
  Y = StreamUtil::ReadInt(is);
  Width = StreamUtil::ReadInt(is);
  Height = StreamUtil::ReadInt(is);
}

void RectF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteFloat(os, X);
  StreamUtil::WriteFloat(os, Y);
  StreamUtil::WriteFloat(os, Width);
  StreamUtil::WriteFloat(os, Height);
}

void RectF::Deserialize(InputStream& is) {
  X = StreamUtil::ReadFloat(is);
  Y = StreamUtil::ReadFloat(is);
  Width = StreamUtil::ReadFloat(is);
  Height = StreamUtil::ReadFloat(is);
}

void Size::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteInt(os, Width);
  StreamUtil::WriteInt(os, Height);
}

void Size::Deserialize(InputStream& is) {
  Width = StreamUtil::ReadInt(is);
  Height = StreamUtil::ReadInt(is);
}

void SizeF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteFloat(os, Width);
  StreamUtil::WriteFloat(os, Height);
}

void SizeF::Deserialize(InputStream& is) {
  Width = StreamUtil::ReadFloat(is);
  Height = StreamUtil::ReadFloat(is);
}

void Padding::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteInt(os, Left);
  StreamUtil::WriteInt(os, Top);
  StreamUtil::WriteInt(os, Right);
  StreamUtil::WriteInt(os, Bottom);
}

void Padding::Deserialize(InputStream& is) {
  Left = StreamUtil::ReadInt(is);
  Top = StreamUtil::ReadInt(is);
  Right = StreamUtil::ReadInt(is);
  Bottom = StreamUtil::ReadInt(is);
}

void PaddingF::Serialize(OutputStream& os) const {
  RefuseEmpty(empty_);
  StreamUtil::WriteFloat(os, Left);
  StreamUtil::WriteFloat(os, Top);
  StreamUtil::WriteFloat(os, Right);
  StreamUtil::WriteFloat(os, Bottom);
}

void PaddingF::Deserialize(InputStream& is) {
  Left = StreamUtil::ReadFloat(is);
  Top = StreamUtil::ReadFloat(is);
  Right = StreamUtil::ReadFloat(is);
  Bottom = StreamUtil::ReadFloat(is);
}

}  // namespace type
}  // namespace ardel::stage
