// The companion app: whether it is installed, its account, the data kept for
// the account on its service, and asking it to close.
#include "framework/app/Canvas.h"
#include "framework/online/Companion.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/Http.h"
#include "framework/online/ServiceClient.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

ByteArray CloudConnect(const String& url, const ByteArray& body) {
  system::Http http(std::make_shared<system::CurlTransport>());
  return http.Connect(url, body, false);
}

}  // namespace

String ArdelPlugin::GetAccount() {
  if (!IsInstalledZarirOriv()) return String();
  if (!ExistsSQL(u"club_user", String())) return String();
  const auto rows = SelectSQL(u"club_user", String(), String());
  if (!rows || rows->empty()) return String();
  const SqlValue* account = rows->front().Find(u"account");
  if (!account || IsSqlNull(*account)) return String();
  if (!std::holds_alternative<String>(*account)) throw InvalidCastException(u"the account is not a text");
  return std::get<String>(*account);
}

String ArdelPlugin::CloudDataAddress(const String& mode, const String& account) {
  // The pairs as the service client makes them, the first one's "&" cut.
  const String pairs =
      system::ServiceClient::MakeQuery(u"mode", mode) + system::ServiceClient::MakeQuery(u"userid", account);
  return String(ZARIRORIV_DATA_HOST) + ZARIRORIV_PRODUCT + u"/cgi/user.php?" + String(pairs.OrEmpty().substr(1));
}

ByteArray ArdelPlugin::GetCloudData() {
  const String account = GetAccount();
  if (account.IsNull()) return ByteArray();
  const ByteArray reply = CloudConnect(CloudDataAddress(u"get_data", account), ByteArray());
  if (reply.IsNull() || reply.Length() == 0) return ByteArray();
  return reply;
}

void ArdelPlugin::SetCloudData(const ByteArray& data) {
  const String account = GetAccount();
  if (account.IsNull()) return;
  CloudConnect(CloudDataAddress(u"set_data", account), data);
}

bool ArdelPlugin::CloseZarirOriv() {
  return PluginBase::OnUi([] {
    if (Config::STAGE_EDITOR) return true;
    if (!Device()) return false;
    return PluginBase::Bridge()->CallStatic(utility_, u"closeZarirOriv", {}).As<bool>();
  });
}

JavaRef ArdelPlugin::CreateLobiIntent(const String& data, int32_t type, int32_t number) {
  (void)number;
  return PluginBase::OnUi([&]() -> JavaRef {
    if (!Device()) return nullptr;
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    Releases r;
    const JavaRef intentClass = r.Keep(bridge->FindClass(INTENT_CLASS));
    const JavaRef compat = r.Keep(bridge->FindClass(INTENT_COMPAT_CLASS));
    const String action = type == 0   ? String(u"net.ardelworks.android.LOBI_CHAT")
                          : type == 1 ? String(u"net.ardelworks.android.LOBI_RANKING")
                                      : bridge->GetStatic(intentClass, u"ACTION_MAIN").As<String>();
    const JavaRef intent = bridge->New(INTENT_CLASS, {JavaValue(action)});
    try {
      bridge->Call(intent, u"setClassName",
                   {JavaValue(String(ZARIRORIV_PACKAGE)), JavaValue(String(system::ZarirOriv::LOBI_CLASS_NAME))});
      const int32_t flags = bridge->GetStatic(intentClass, u"FLAG_ACTIVITY_NEW_TASK").As<int32_t>() |
                            bridge->GetStatic(compat, u"FLAG_ACTIVITY_CLEAR_TASK").As<int32_t>();
      bridge->Call(intent, u"setFlags", {JavaValue(flags)});
      bridge->Call(intent, u"putExtra", {JavaValue(String(LOBI_DATA_VERSION)), JavaValue(int32_t{100})});
      bridge->Call(intent, u"putExtra", {JavaValue(String(LOBI_DATA)), JavaValue(data)});
    } catch (...) {
      bridge->Release(intent);
      throw;
    }
    return intent;
  });
}

void ArdelPlugin::LaunchLobi(const String& data, int32_t type, int32_t number) {
  PluginBase::OnUi([&] {
    if (!Device()) {
      ui::Canvas::OpenBrowser(system::ZarirOriv::SiteAddress());
      return;
    }
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    Releases r;
    const JavaRef intent = r.Keep(CreateLobiIntent(data, type, number));
    const JavaRef player = r.Keep(bridge->FindClass(PluginBase::ACTIVITY_CLASS));
    const JavaRef activity = r.Keep(bridge->GetStatic(player, u"currentActivity").As<JavaRef>());
    const JavaRef manager = r.Keep(bridge->Call(activity, u"getPackageManager", {}).As<JavaRef>());
    const JavaRef answering = r.Keep(
        bridge->Call(manager, u"queryIntentActivities", {JavaValue(intent), JavaValue(int32_t{0})}).As<JavaRef>());
    if (bridge->Call(answering, u"size", {}).As<int32_t>() == 0) {
      ui::Canvas::OpenBrowser(system::ZarirOriv::SiteAddress());
      return;
    }
    bridge->Call(activity, u"startActivity", {JavaValue(intent)});
  });
}

}  // namespace ardel::stage::native
