// The off-device dialog of the translator's host services: a debug-log line.
#include "framework/text/services/TranslatorHost.h"

#include "framework/io/runtime/Log.h"

namespace ardel::stage::util {

void TranslatorHost::ShowDialog(int32_t type, const String& title, const String& message) {
  (void)type;
  Log::Print(u"[dialog] " + title + u": " + message);
}

}  // namespace ardel::stage::util
