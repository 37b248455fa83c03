/*
 * Turns int and float margins into text and hashes; the text drops the margins of an empty value,
 * the hash keeps them.
 */
#include "framework/base/type/Padding.h"

#include "framework/base/NumberText.h"
#include "framework/base/type/FieldHash.h"

namespace ardel::stage::type {

using detail::HashField;

String Padding::ToString() const {
  if (empty_) return u"null";
  return u"( Left:" + FormatInt(Left) + u" Top:" + FormatInt(Top) + u" Right:" + FormatInt(Right) + u" Bottom:" +
         FormatInt(Bottom) + u" )";
}

// Matches Equals rather than ==: two empty paddings with different margins are == but can hash
// apart. Null and Padding() differ by exactly 1, the flag.
int32_t Padding::GetHashCode() const {
  return HashField(HashField(HashField(HashField(HashField(17, Left), Top), Right), Bottom), empty_);
}

String PaddingF::ToString() const {
  if (empty_) return u"null";
  return u"( Left:" + FormatFloat(Left) + u" Top:" + FormatFloat(Top) + u" Right:" + FormatFloat(Right) + u" Bottom:" +
         FormatFloat(Bottom) + u" )";
}

int32_t PaddingF::GetHashCode() const {
  return HashField(HashField(HashField(HashField(HashField(17, Left), Top), Right), Bottom), empty_);
}

}  // namespace ardel::stage::type
