/*
 * Turns the game's notification requests into tagged option strings ("@id 3 @level 0 ...") for the
 * plugin or the push service, and keeps the values that arriving notifications deliver. Those
 * values live in memory and are written back to the preference store as newline-joined text after
 * each change, which the constructor splits again. ServiceClient's play state drives the manager:
 * a change to playing cancels notifications, a change away from it schedules them through the
 * subclass hook. The token registration stands apart: it is static, runs on its own thread and
 * uses no manager instance.
 */
#include "framework/online/NotifyManager.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "framework/app/IApplication.h"
#include "framework/base/JLocale.h"
#include "framework/base/Service.h"
#include "framework/base/StringEx.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/Http.h"
#include "framework/online/NotificationPluginServices.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"

namespace ardel::stage::system::notification::ui {
namespace {

// Guards only the pointer below, not the members of the manager it points to.
std::mutex instanceLock;
std::shared_ptr<NotifyManager> instance;

std::shared_ptr<NotificationPluginServices> Plugin() { return Service<NotificationPluginServices>::Get(); }

// Null when there is no ArdelBase instance or it is not a ServiceClient, so callers test the
// result before use.
std::shared_ptr<ServiceClient> Client() { return std::dynamic_pointer_cast<ServiceClient>(ArdelBase::GetInstance()); }

// Finds "@level" only when whitespace follows it. In "@level 2" the match is at 0 and the
// character at 6 is a space, so it counts; "@levels 2" does not, nor does "@level" at the very
// end. The search goes on after a failed match, so a later proper tag is still found.
bool HasLevelTag(const String& field) {
  const std::u16string f = field.OrEmpty();
  for (size_t at = f.find(u"@level"); at != std::u16string::npos; at = f.find(u"@level", at + 1)) {
    const size_t after = at + 6;
    if (after < f.size() && (f[after] == u' ' || f[after] == u'\t' || f[after] == u'\n' || f[after] == u'\r'))
      return true;
  }
  return false;
}

String Decimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

}  // namespace

NotifyManager::NotifyManager() {
  const std::u16string stored =
      io::PreferenceStore::Instance()->GetString(NOTIFY_DATA_PREFS, String::Empty()).OrEmpty();
  size_t from = 0;
  // The bound includes the size itself: after a trailing newline `from` equals it, substr gives an
  // empty piece, and the loop ends. "a\n\nb" loads as "a" and "b", since empty pieces are skipped.
  while (from <= stored.size()) {
    const size_t at = stored.find(u'\n', from);
    const std::u16string v = stored.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from);
    if (!v.empty()) values_.emplace_back(v);
    if (at == std::u16string::npos) break;
    from = at + 1;
  }
  const int32_t level = Plugin()->GetNotificationFilter();
  // Clamped before the cast, so the member always holds one of the four enumerators: an answer of
  // 7 becomes All, -1 becomes None.
  filterLevel_ = static_cast<FilterLevel>(std::clamp(level, 0, 3));
}

std::shared_ptr<NotifyManager> NotifyManager::GetInstance() {
  std::lock_guard<std::mutex> hold(instanceLock);
  return instance;
}

void NotifyManager::SetInstance(std::shared_ptr<NotifyManager> manager) {
  std::lock_guard<std::mutex> hold(instanceLock);
  instance = std::move(manager);
}

void NotifyManager::SendString(int32_t id, int64_t delay, const String& text, const String& customField) {
  // A caller's own level tag wins; otherwise level 0 is put in front. Id 3 with the field "@x"
  // reaches the plugin as "@id 3 @level 0 @x".
  const String field = HasLevelTag(customField) ? customField.OrEmpty() : u"@level 0 " + customField.OrEmpty();
  Plugin()->SendNotification(delay, text, u"@id " + Decimal(id) + u" " + field);
}

void NotifyManager::SendText(int32_t id, int64_t delay, const String& text, const String& customField) {
  SendString(delay, text, u"@id " + Decimal(id) + u" @multiline on " + customField.OrEmpty());
}

void NotifyManager::SendPushString(int32_t id, const String& friendId, const String& text, const String& customField) {
  const std::shared_ptr<ServiceClient> client = Client();
  if (!client) return;
  // Push messages default to level 1, where local ones default to 0. Without a client the message
  // is dropped silently.
  const String field = HasLevelTag(customField) ? customField.OrEmpty() : u"@level 1 " + customField.OrEmpty();
  client->ConnectNotificationSend(friendId, u"@id " + Decimal(id) + u"@text " + text.OrEmpty() + u" " + field,
                                  id == -1 ? String() : Decimal(id));
}

void NotifyManager::SendPushText(int32_t id, const String& friendId, const String& text, const String& customField) {
  SendPushString(friendId, text, u"@id " + Decimal(id) + u" @multiline on " + customField.OrEmpty());
}

void NotifyManager::DoNotify() {
  const std::shared_ptr<ServiceClient> client = Client();
  if (!client || !client->IsGamePlaying()) return;
  // The old alarms must go before OnNotify runs; cancelling afterwards would also remove the ones
  // it has just scheduled. Notifications already shown stay, as the first argument is false.
  Plugin()->CancelNotifications(false, true);
  OnNotify();
}

void NotifyManager::DoCancel() {
  const std::shared_ptr<ServiceClient> client = Client();
  // Without a client the shown notifications are still cleared, but the alarms are left alone.
  Plugin()->CancelNotifications(true, client && client->IsGamePlaying());
}

String NotifyManager::GetValue(int32_t index) const {
  if (index < 0 || index >= GetValuesNum()) return String();
  return values_[static_cast<size_t>(index)];
}

void NotifyManager::RemoveValues(const std::vector<int32_t>& indices) {
  // Sorted from high to low and free of duplicates, so that an erase never shifts an index still
  // to come. For {1, 3, 1} the value at 3 goes first, then the one at 1; in rising order, erasing
  // 1 would move the value at 3 to 2.
  std::set<int32_t, std::greater<int32_t>> gone;
  for (int32_t i : indices) {
    if (i >= 0 && i < GetValuesNum()) gone.insert(i);
  }
  for (int32_t i : gone) values_.erase(values_.begin() + i);
  SaveValues();
}

void NotifyManager::ClearValues() {
  values_.clear();
  SaveValues();
}

void NotifyManager::UpdateValues() {
  try {
    const std::vector<String> delivered = Plugin()->GetNotificationData();
    if (delivered.empty()) return;
    for (const String& v : delivered) values_.push_back(v);
    // The plugin's copy is removed before the hook runs, so a hook that calls UpdateValues again
    // does not take the same values twice. If the hook throws a std::exception it is logged here,
    // and the values stay in the list.
    SaveValues();
    Plugin()->RemoveNotificationData();
    OnReceiveValue();
  } catch (const std::exception& e) {
    util::Log::Info(u"NotifyManager.UpdateValues", &e);
  }
}

void NotifyManager::SetFilterLevel(FilterLevel level) {
  filterLevel_ = level;
  Plugin()->SetNotificationFilter(static_cast<int32_t>(level));
}

namespace {
std::mutex transportLock;
std::shared_ptr<HttpTransport> fcmTransport;

std::shared_ptr<HttpTransport> FcmTransport() {
  std::lock_guard<std::mutex> hold(transportLock);
  // The default transport is made anew for each call and not stored, so a later SetTransport takes
  // effect on the next registration.
  return fcmTransport ? fcmTransport : std::make_shared<CurlTransport>();
}
}  // namespace

void NotifyManager::SetTransport(std::shared_ptr<HttpTransport> transport) {
  std::lock_guard<std::mutex> hold(transportLock);
  fcmTransport = std::move(transport);
}

String NotifyManager::FcmTokenBody(const String& token, const String& adid, const String& country, const String& pkg,
                                   int32_t pid, const String& lang) {
  using java::net::URLEncoder;
  // Encoding keeps a "&" or "=" inside a value from being read as a field border: "a&b" is sent as
  // "a%26b". Null values become empty ones, so every field name is present.
  return u"fcm=" + URLEncoder::Encode(token.OrEmpty()) + u"&adid=" + URLEncoder::Encode(adid.OrEmpty()) + u"&country=" +
         URLEncoder::Encode(country.OrEmpty()) + u"&pkg=" + URLEncoder::Encode(pkg.OrEmpty()) + u"&pid=" +
         URLEncoder::Encode(Decimal(pid)) + u"&lang=" + URLEncoder::Encode(lang.OrEmpty());
}

std::shared_ptr<java::lang::JThread> NotifyManager::RegistFcmToken() {
  // The lambda captures nothing, so the thread does not depend on any manager staying alive.
  // Exceptions are caught inside it, as one leaving a thread's function could end the process.
  auto thread = std::make_shared<java::lang::JThread>([] {
    try {
      const String token = Plugin()->GetGCMRegistrationId();
      if (token.IsNullOrEmpty()) return;
      const java::util::JLocale locale = java::util::JLocale::GetDefault();
      const String code = util::Language::GetLanguageCode();
      // A locale without a country or language falls back to the game's language code, so a code
      // of "en" can be sent as the country too.
      const String country = locale.GetCountry().IsNullOrEmpty() ? code : locale.GetCountry();
      const String lang = locale.GetLanguage().IsNullOrEmpty() ? code : locale.GetLanguage();
      String adid = String::Empty(), pkg = String::Empty();
      if (stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp()) {
        adid = app->GetAdvertisingId();
        pkg = app->GetPackageName();
      }
      const String body = FcmTokenBody(token, adid, country, pkg, Config::PID, lang);
      Http http(FcmTransport());
      http.SetPostMark(false);  // this server takes the body as it stands
      http.Connect(Config::ARDEL_NOTIFICATION_SERVER + u"notification.php", java::lang::StringEx::GetBytes(body),
                   false);
      std::shared_ptr<io::PreferenceStore> store = io::PreferenceStore::Instance();
      // Reached only when Connect has not thrown; after a failure the store keeps the earlier
      // token.
      store->SetString(GCM_ID_PREFS, token);
      store->Save();
    } catch (const std::exception& e) {
      util::Log::Info(u"NotifyManager.RegistFcmToken", &e);
    }
  });
  thread->Start();
  return thread;
}

void NotifyManager::SaveValues() {
  try {
    std::u16string text;
    for (const String& v : values_) {
      // The separator goes between values, not after the last: "a" and "b" give "a\nb", the form
      // the constructor splits.
      if (!text.empty()) text += u'\n';
      text += v.OrEmpty();
    }
    io::PreferenceStore::Instance()->SetString(NOTIFY_DATA_PREFS, String(text));
  } catch (const std::exception& e) {
    util::Log::Info(u"NotifyManager", &e);
  }
}

}  // namespace ardel::stage::system::notification::ui

namespace ardel::stage::system {

String ServiceClient::PushToken() {
  const String token = Service<NotificationPluginServices>::Get()->GetGCMRegistrationId();
  return token.IsNull() ? String::Empty() : token;
}

bool ServiceClient::PushEnabled() {
  const std::shared_ptr<notification::ui::NotifyManager> m = notification::ui::NotifyManager::GetInstance();
  return m && m->IsPushEnable();
}

void ServiceClient::SetGameState(bool playing) {
  // A repeated state is ignored, so the manager acts only on a change. The new state is recorded
  // even when there is no manager to tell.
  if (playing == isPlaying_) return;
  isPlaying_ = playing;
  const std::shared_ptr<notification::ui::NotifyManager> m = notification::ui::NotifyManager::GetInstance();
  if (!m) return;
  if (playing) {
    m->DoCancel();
  } else {
    m->DoNotify();
  }
}

}  // namespace ardel::stage::system
