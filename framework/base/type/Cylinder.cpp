/*
 * Renders both cylinder types as text and extends the inner circle's hash with the cylinder's own
 * height and flag.
 */
#include "framework/base/type/Cylinder.h"

#include "framework/base/NumberText.h"
#include "framework/base/type/FieldHash.h"

namespace ardel::stage::type {

using detail::HashField;

// The height comes before the radius in the text.
String Cylinder::ToString() const {
  if (empty_) return u"null";
  return u"( X:" + FormatInt(X()) + u" Y:" + FormatInt(Y()) + u" H:" + FormatInt(H()) + u" Height:" +
         FormatInt(Height) + u" Radius:" + FormatInt(Radius()) + u" )";
}

// The circle's hash brings in its own flag and the point's, in line with Equals(); operator==
// skips those inner flags, so cylinders equal under it can still hash differently.
int32_t Cylinder::GetHashCode() const { return HashField(HashField(Circle.GetHashCode(), Height), empty_); }

String CylinderF::ToString() const {
  if (empty_) return u"null";
  return u"( X:" + FormatFloat(X()) + u" Y:" + FormatFloat(Y()) + u" H:" + FormatFloat(H()) + u" Height:" +
         FormatFloat(Height) + u" Radius:" + FormatFloat(Radius()) + u" )";
}

int32_t CylinderF::GetHashCode() const { return HashField(HashField(Circle.GetHashCode(), Height), empty_); }

}  // namespace ardel::stage::type
