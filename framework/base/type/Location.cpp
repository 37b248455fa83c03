/*
 * Builds the text of a grid cell, where the empty flag overrides the coordinates.
 */
#include "framework/base/type/Location.h"

#include "framework/base/NumberText.h"

namespace ardel::stage::type {

String Location::ToString() const {
  if (empty_) return u"null";
  return u"( Xi:" + FormatInt(Xi) + u" Yi:" + FormatInt(Yi) + u" Hi:" + FormatInt(Hi) + u" )";
}

}  // namespace ardel::stage::type
