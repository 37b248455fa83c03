// The base of the game's notification manager: local notifications
// scheduled through the companion plugin while the game is away and
// cancelled when it is back, push messages to other players through the
// service, and the values that arriving notifications carry, kept in the
// host's preference store ("_notification_data") until the game handles
// them. The game's subclass creates the single instance (SetInstance) and
// fills the two hooks; nothing creates one in this build.
//
// Decisions of this implementation:
// - The push token's registration with the notification server is not
//   built: nothing in this build has a token to register.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/JThread.h"
#include "framework/base/String.h"
#include "framework/online/HttpTransport.h"

namespace ardel::stage::system::notification::ui {

class NotifyManager {
 public:
  enum class FilterLevel : int32_t { None = 0, Important = 1, Middle = 2, All = 3 };
  static constexpr const char16_t* NOTIFY_DATA_PREFS = u"_notification_data";

  // Loads the stored values and asks the plugin for its filter.
  NotifyManager();
  virtual ~NotifyManager() = default;

  static std::shared_ptr<NotifyManager> GetInstance();
  static void SetInstance(std::shared_ptr<NotifyManager> manager);

  // Schedules this game's notifications (going away while in play).
  virtual void OnNotify() {}
  // Newly received values are in.
  virtual void OnReceiveValue() {}

  void SendString(int64_t delay, const String& text, const String& customField) {
    SendString(0, delay, text, customField);
  }
  void SendString(int32_t id, int64_t delay, const String& text, const String& customField);
  void SendText(int64_t delay, const String& text, const String& customField) { SendText(0, delay, text, customField); }
  void SendText(int32_t id, int64_t delay, const String& text, const String& customField);
  void SendPushString(const String& friendId, const String& text, const String& customField) {
    SendPushString(100, friendId, text, customField);
  }
  void SendPushString(int32_t id, const String& friendId, const String& text, const String& customField);
  void SendPushText(const String& friendId, const String& text, const String& customField) {
    SendPushText(100, friendId, text, customField);
  }
  void SendPushText(int32_t id, const String& friendId, const String& text, const String& customField);

  // Going away: when the game is in play, the scheduled alarms are replaced
  // by this game's (OnNotify). Coming back: the shown notifications and,
  // in play, the alarms are cleared.
  void DoNotify();
  void DoCancel();

  int32_t GetValuesNum() const { return static_cast<int32_t>(values_.size()); }
  String GetValue(int32_t index) const;
  void RemoveValues(const std::vector<int32_t>& indices);
  void ClearValues();
  // Takes the values the plugin delivered since the last call.
  void UpdateValues();

  FilterLevel GetFilterLevel() const { return filterLevel_; }
  void SetFilterLevel(FilterLevel level);
  void SetPushEnable(bool enable) { pushEnable_ = enable; }
  // Registers the plugin's push token with the notification server on a
  // thread of its own (the thread is answered, started); nothing is sent
  // without a token. The token sent last is kept under "@GCM_ID" of the
  // host's store; a failure is logged and not retried.
  static std::shared_ptr<java::lang::JThread> RegistFcmToken();
  // The body RegistFcmToken posts: every value encoded.
  static String FcmTokenBody(const String& token, const String& adid, const String& country, const String& pkg,
                             int32_t pid, const String& lang);
  // The transport of the registration (none: the HTTPS transport).
  static void SetTransport(std::shared_ptr<HttpTransport> transport);
  static constexpr const char16_t* GCM_ID_PREFS = u"@GCM_ID";
  bool IsPushEnable() const { return pushEnable_; }

 private:
  void SaveValues();

  std::vector<String> values_;
  bool pushEnable_ = false;
  FilterLevel filterLevel_ = FilterLevel::All;
};

}  // namespace ardel::stage::system::notification::ui
