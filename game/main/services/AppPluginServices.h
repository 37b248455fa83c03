// The companion Android plugin's two classes as the game's plugin wrapper
// calls them through the host's Java bridge: "plugin.Config" (init, finish)
// and "plugin.Utility" (the purchase-log view, the mail composer). The
// bridge installs its own; off the device (this desktop build) the calls do
// nothing and the purchase-log view answers 0.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::game {

class AppPluginServices {
 public:
  virtual ~AppPluginServices() = default;

  // plugin.Config.init(language, log).
  virtual void Init(int32_t language, bool log) {
    ARDEL_DEFAULT_SERVED();
    (void)language, (void)log;
  }
  // plugin.Config.finish().
  virtual void Finish() { ARDEL_DEFAULT_SERVED(); }
  // plugin.Utility.showPurchaseLog(title, num, text, log).
  virtual int32_t ShowPurchaseLog(const String& title, int32_t num, const String& text, bool log) {
    ARDEL_DEFAULT_SERVED();
    (void)title, (void)num, (void)text, (void)log;
    return 0;
  }
  // plugin.Utility.launchMailer(subject, text).
  virtual void LaunchMailer(const String& subject, const String& text) {
    ARDEL_DEFAULT_SERVED();
    (void)subject, (void)text;
  }

  static std::shared_ptr<AppPluginServices> Get() { return Service<AppPluginServices>::Get(); }
};

}  // namespace ardel::game
