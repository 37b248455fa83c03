// The off-device page view of the translator's host services: a debug-log line.
#include "framework/text/services/LanguageHostServices.h"

#include "framework/io/runtime/Log.h"

namespace ardel::stage::util {

void LanguageHostServices::TrackPageView(int32_t kind, const String& property, const std::vector<String>& path) {
  (void)kind;
  String line = u"[page view] " + property;
  for (const String& part : path) line += u" /" + part;
  Log::Print(line);
}

}  // namespace ardel::stage::util
