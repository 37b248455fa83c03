/*
 * Gives both size types their text: "null" when the empty flag is set, otherwise the labelled
 * width and height.
 */
#include "framework/base/type/Size.h"

#include "framework/base/NumberText.h"

namespace ardel::stage::type {

String Size::ToString() const {
  if (empty_) return u"null";
  return u"( Width:" + FormatInt(Width) + u" Height:" + FormatInt(Height) + u" )";
}

String SizeF::ToString() const {
  if (empty_) return u"null";
  return u"( Width:" + FormatFloat(Width) + u" Height:" + FormatFloat(Height) + u" )";
}

}  // namespace ardel::stage::type
