/*
 * Builds the text and hash of the two rectangle types; an empty value prints as "null" whatever
 * its fields hold.
 */
#include "framework/base/type/Rect.h"

#include "framework/base/NumberText.h"
#include "framework/base/type/FieldHash.h"

namespace ardel::stage::type {

using detail::HashField;

String Rect::ToString() const {
  if (empty_) return u"null";
  return u"( X:" + FormatInt(X) + u" Y:" + FormatInt(Y) + u" Width:" + FormatInt(Width) + u" Height:" +
         FormatInt(Height) + u" )";
}

int32_t Rect::GetHashCode() const {
  // Folds in the same five members that Equals compares, so two Rects that are Equals share a
  // hash.
  return HashField(HashField(HashField(HashField(HashField(17, X), Y), Width), Height), empty_);
}

String RectF::ToString() const {
  if (empty_) return u"null";
  return u"( X:" + FormatFloat(X) + u" Y:" + FormatFloat(Y) + u" Width:" + FormatFloat(Width) + u" Height:" +
         FormatFloat(Height) + u" )";
}

int32_t RectF::GetHashCode() const {
  return HashField(HashField(HashField(HashField(HashField(17, X), Y), Width), Height), empty_);
}

}  // namespace ardel::stage::type
