// The companion app: whether it is installed, its account, the data kept for
// the account on its service, and asking it to close.
#include "framework/online/CurlTransport.h"
#include "framework/online/Http.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

// One query value: UTF-8, every byte but the unreserved ones as %XX.
String QueryValue(const String& value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value.OrEmpty().empty() ? std::string() : value.ToUtf8()) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += {'%', digits[c >> 4], digits[c & 15]};
    }
  }
  return String::FromUtf8(out);
}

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
  return String(ZARIRORIV_DATA_HOST) + ZARIRORIV_PRODUCT + u"/cgi/user.php?mode=" + QueryValue(mode) + u"&userid=" +
         QueryValue(account);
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
