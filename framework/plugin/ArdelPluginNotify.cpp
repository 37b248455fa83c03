// Local notifications, the push registration id and received data.
#include "framework/base/JSystem.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

// Passes notification calls from the UI thread to static methods of the plugin's utility class.
// NotifyCall itself does not ask whether there is a device, so the public methods test Device()
// first, which also binds the class when needed. Off a device the setters do nothing and the
// getters return a neutral value. No state is kept on this side.
JavaValue NotifyCall(const char16_t* method, const JavaArgs& args) {
  return PluginBase::Bridge()->CallStatic(ArdelPlugin::UtilityClass(), method, args);
}

}  // namespace

void ArdelPlugin::SendNotification(int64_t delay, const String& text, const String& option) {
  PluginBase::OnUi([&] {
    if (!Device()) return;
    // The plugin gets a point in time, not a delay: 5000 asked when the clock reads 1000000 is
    // sent as 1005000. Time spent waiting for the UI thread is added on top, as the clock is read
    // inside the task.
    const int64_t at = java::lang::JSystem::CurrentTimeMillis() + delay;  // when the task runs
    NotifyCall(u"sendNotification", {JavaValue(at), JavaValue(text), JavaValue(option)});
  });
}

void ArdelPlugin::CancelNotifications(bool notify, bool alarm) {
  // With neither kind chosen there is nothing to cancel, so the trip to the UI thread is saved.
  if (!notify && !alarm) return;
  PluginBase::OnUi([&] {
    if (Device()) NotifyCall(u"cancelNotifications", {JavaValue(notify), JavaValue(alarm)});
  });
}

String ArdelPlugin::GetGCMRegistrationId() {
  return PluginBase::OnUi([]() -> String {
    if (!Device()) return String();
    return NotifyCall(u"getGCMRegistrationId", {}).As<String>();
  });
}

void ArdelPlugin::SetGCMRegistrationId(const String& regId) {
  PluginBase::OnUi([&] {
    if (Device()) NotifyCall(u"setGCMRegistrationId", {JavaValue(regId)});
  });
}

bool ArdelPlugin::CheckPlayServices() {
  return PluginBase::OnUi([] {
    if (!Device()) return false;
    return NotifyCall(u"checkPlayServices", {}).As<bool>();
  });
}

Array<String> ArdelPlugin::GetNotificationData() {
  return PluginBase::OnUi([]() -> Array<String> {
    if (!Device()) return Array<String>();
    return NotifyCall(u"getNotificationData", {}).As<Array<String>>();
  });
}

Array<String> ArdelPlugin::GetNotificationDataDirect() {
  return PluginBase::OnUi([]() -> Array<String> {
    // Off a device this gives an array of length zero, where GetNotificationData gives a
    // default-made one. On a device both make the same call.
    if (!Device()) return Array<String>(0);
    return NotifyCall(u"getNotificationData", {}).As<Array<String>>();
  });
}

void ArdelPlugin::RemoveNotificationData() {
  PluginBase::OnUi([] {
    if (Device()) NotifyCall(u"removeNotificationData", {});
  });
}

void ArdelPlugin::SetNotificationFilter(int32_t filterLevel) {
  PluginBase::OnUi([&] {
    if (Device()) NotifyCall(u"setNotificationFilter", {JavaValue(filterLevel)});
  });
}

int32_t ArdelPlugin::GetNotificationFilter() {
  return PluginBase::OnUi([] {
    if (!Device()) return 0;
    // One default-made value is passed, unlike the empty lists of the other getters; removing it
    // would change the number of arguments the bridge sends.
    return NotifyCall(u"getNotificationFilter", {JavaValue()}).As<int32_t>();
  });
}

void ArdelPlugin::SetNotificationBackground(bool enable) {
  PluginBase::OnUi([&] {
    if (Device()) NotifyCall(u"setNotificationBackground", {JavaValue(enable)});
  });
}

}  // namespace ardel::stage::native
