// The game's small completions of framework services: its notification
// manager, which schedules nothing and throws away every value a
// notification delivers; its page-view wrapper with the game's tracking id;
// and the build stamp the title draws.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/online/NotifyManager.h"

namespace ardel::game {

class MyNotify : public stage::system::notification::ui::NotifyManager {
 public:
  // The framework's instance; a MyNotify is made when there is none.
  static std::shared_ptr<stage::system::notification::ui::NotifyManager> GetInstance();
  void OnNotify() override {}
  // Reads and removes every stored value, from the last to the first.
  void OnReceiveValue() override;
};

namespace analytics {

class AnalyticsTracker {
 public:
  AnalyticsTracker() = delete;
  static constexpr const char16_t* TRACKING_ID = u"QT-85532917-0";
  static void TrackPageView(bool packageName, const std::vector<String>& path);
  // The path's elements joined with "/" as one element.
  static void TrackPageViewId(bool packageName, const String& id, const std::vector<String>& path);
  static std::vector<String> JoinedPath(const std::vector<String>& path);
  static void DispatchPageView() {}
};

}  // namespace analytics

namespace BuildInfos {

class BuildInfo {
 public:
  static constexpr const char16_t* BUILD_TIMESTAMP = u"2025/10/22 15:22:44";
};

}  // namespace BuildInfos

}  // namespace ardel::game
