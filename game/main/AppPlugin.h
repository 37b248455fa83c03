// The game's wrapper of the companion plugin: set up when the application
// starts and finished when it ends, with the purchase-log view and the mail
// composer. Init calls the plugin on the calling thread; the others hand
// their call to the UI thread and wait for it (on the UI thread it runs at
// once).
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::game {

class AppPlugin {
 public:
  AppPlugin() = delete;

  static void Init(int32_t language, bool log);
  static void Finish();
  static int32_t ShowPurchaseLog(const String& title, int32_t num, const String& text, bool log);
  static void LaunchMailer(const String& subject, const String& text);
};

}  // namespace ardel::game
