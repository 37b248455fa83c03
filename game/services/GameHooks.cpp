#include "game/services/GameHooks.h"

#include "framework/online/AnalyticsTracker.h"

namespace ardel::game {

std::shared_ptr<stage::system::notification::ui::NotifyManager> MyNotify::GetInstance() {
  using stage::system::notification::ui::NotifyManager;
  if (!NotifyManager::GetInstance()) NotifyManager::SetInstance(std::make_shared<MyNotify>());
  return NotifyManager::GetInstance();
}

void MyNotify::OnReceiveValue() {
  for (int32_t i = GetValuesNum() - 1; i >= 0; --i) {
    (void)GetValue(i);
    RemoveValues({i});
  }
}

namespace analytics {

std::vector<String> AnalyticsTracker::JoinedPath(const std::vector<String>& path) {
  std::u16string joined;
  for (size_t i = 0; i < path.size(); ++i) {
    if (i) joined += u'/';
    joined += path[i].OrEmpty();
  }
  return {String(joined)};
}

void AnalyticsTracker::TrackPageView(bool packageName, const std::vector<String>& path) {
  TrackPageViewId(packageName, TRACKING_ID, path);
}

void AnalyticsTracker::TrackPageViewId(bool packageName, const String& id, const std::vector<String>& path) {
  stage::analytics::AnalyticsTracker::TrackPageView(packageName, id, JoinedPath(path));
}

}  // namespace analytics

}  // namespace ardel::game
