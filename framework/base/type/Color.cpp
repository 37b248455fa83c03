/*
 * Formats the unpacked channels as text, alpha first: 0xFF102030 gives ARGB(255,16,32,48).
 */
#include "framework/base/type/Color.h"

#include "framework/base/NumberText.h"

namespace ardel::stage::type {

String Color::ToString() const {
  return u"ARGB(" + FormatInt(A()) + u"," + FormatInt(R()) + u"," + FormatInt(G()) + u"," + FormatInt(B()) + u")";
}

}  // namespace ardel::stage::type
