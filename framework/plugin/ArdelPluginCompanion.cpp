// The companion app: whether it is installed, its account, the data kept for
// the account on its service, and asking it to close.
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

}  // namespace ardel::stage::native
