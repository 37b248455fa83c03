/*
 * Renders both circle types as text and folds their fields into a hash, each HashField result
 * seeding the next.
 */
#include "framework/base/type/Circle.h"

#include "framework/base/NumberText.h"
#include "framework/base/type/FieldHash.h"

namespace ardel::stage::type {

using detail::HashField;

String Circle::ToString() const {
  // Only the circle's own flag is tested, so a circle around an empty point still prints its
  // numbers.
  if (empty_) return u"null";
  return u"( X:" + FormatInt(Position.X) + u" Y:" + FormatInt(Position.Y) + u" H:" + FormatInt(Position.H) +
         u" Radius:" + FormatInt(Radius) + u" )";
}

int32_t Circle::GetHashCode() const {
  // Starting from 17, X goes in first; the point's flag precedes the radius and the circle's own
  // flag comes last.
  int32_t h = HashField(HashField(HashField(HashField(17, Position.X), Position.Y), Position.H), Position.IsEmpty());
  return HashField(HashField(h, Radius), empty_);
}

String CircleF::ToString() const {
  if (empty_) return u"null";
  return u"( X:" + FormatFloat(Position.X) + u" Y:" + FormatFloat(Position.Y) + u" H:" + FormatFloat(Position.H) +
         u" Radius:" + FormatFloat(Radius) + u" )";
}

int32_t CircleF::GetHashCode() const {
  int32_t h = HashField(HashField(HashField(HashField(17, Position.X), Position.Y), Position.H), Position.IsEmpty());
  return HashField(HashField(h, Radius), empty_);
}

}  // namespace ardel::stage::type
