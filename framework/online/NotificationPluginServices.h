// What the notification manager asks of the companion plugin: local
// notifications scheduled and cancelled, the values delivered by arriving
// notifications, the filter of which notifications show, and the push
// token. The plugin bridge (framework/plugin) installs its answers; without
// it nothing is scheduled, nothing is delivered and every notification
// shows.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::system {

class NotificationPluginServices {
 public:
  virtual ~NotificationPluginServices() = default;

  // Schedules a notification after `delay` with the message and the tag
  // string of its options.
  virtual void SendNotification(int64_t delay, const String& text, const String& option) {
    ARDEL_DEFAULT_SERVED();
    (void)delay, (void)text, (void)option;
  }
  // Clears the shown notifications (`notify`) and the scheduled ones (`alarm`).
  virtual void CancelNotifications(bool notify, bool alarm) {
    ARDEL_DEFAULT_SERVED();
    (void)notify, (void)alarm;
  }
  // The values delivered since they were last removed, and their removal.
  virtual std::vector<String> GetNotificationData() {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
  virtual void RemoveNotificationData() { ARDEL_DEFAULT_SERVED(); }
  // The filter level (0 none … 3 all).
  virtual int32_t GetNotificationFilter() {
    ARDEL_DEFAULT_SERVED();
    return 3;
  }
  virtual void SetNotificationFilter(int32_t level) {
    ARDEL_DEFAULT_SERVED();
    (void)level;
  }
  // The device's push registration token (empty for none).
  virtual String GetGCMRegistrationId() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }
};

}  // namespace ardel::stage::system
