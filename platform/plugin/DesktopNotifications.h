// The desktop's notifications: the freedesktop notification service on the
// session bus (org.freedesktop.Notifications), reached through libdbus.
// A notification whose moment has come is shown at once; a later one waits
// in the program (a desktop keeps no schedule past the program's end) and is
// shown at its moment while the program runs. Without a session bus, or
// without the service on it, nothing is shown and nothing fails: the first
// failure is logged once, and every call answers as the plugin does without
// notifications.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/String.h"

struct DBusConnection;

namespace ardel::platform {

class DesktopNotifications {
 public:
  static constexpr const char* SERVICE = "org.freedesktop.Notifications";
  static constexpr const char* PATH = "/org/freedesktop/Notifications";
  // The name the notifications are shown under.
  static constexpr const char* APP_NAME = "island";

  DesktopNotifications() = default;
  ~DesktopNotifications();
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  // `text` at `moment` (ms since 1970 UTC; `now` the same clock's present).
  void Send(int64_t moment, int64_t now, const String& text);
  // Closes the shown ones (`shown`) and drops the waiting ones (`waiting`).
  void Cancel(bool shown, bool waiting);
  // The service's ids of the notifications shown and not closed.
  std::vector<uint32_t> Shown() const;
  // The notifications waiting for their moment.
  size_t Waiting() const;

 private:
  struct Pending {
    int64_t moment;
    std::string text;
  };
  // Shows `text` now; the service's id, 0 when nothing was shown.
  uint32_t Show(const std::string& text);
  void Close(uint32_t id);
  // The session bus (under lock_), none where there is none.
  DBusConnection* Bus();
  void Unavailable(const std::string& why);
  void Wait();

  mutable std::mutex lock_;
  std::condition_variable changed_;
  DBusConnection* bus_ = nullptr;
  bool busTried_ = false;
  bool warned_ = false;
  std::vector<uint32_t> shown_;
  std::vector<Pending> pending_;
  int64_t offset_ = 0;  // the caller's clock minus the system clock
  std::thread waiter_;
  bool stop_ = false;
};

}  // namespace ardel::platform
