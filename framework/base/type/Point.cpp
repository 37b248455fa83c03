/*
 * Writes int and float points as labelled text.
 */
#include "framework/base/type/Point.h"

#include "framework/base/NumberText.h"

namespace ardel::stage::type {

String Point::ToString() const {
  if (empty_) return u"null";
  return u"( X:" + FormatInt(X) + u" Y:" + FormatInt(Y) + u" H:" + FormatInt(H) + u" )";
}

String PointF::ToString() const {
  // Tested first because Set leaves the flag alone, so an empty point can hold non-zero fields.
  if (empty_) return u"null";
  return u"( X:" + FormatFloat(X) + u" Y:" + FormatFloat(Y) + u" H:" + FormatFloat(H) + u" )";
}

}  // namespace ardel::stage::type
