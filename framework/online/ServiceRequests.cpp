// The service object's small request families: the server's clock and the
// latest application version, the device-to-device data transfer, push
// messages to another player, the language-pack exchange with the common
// server, and the report of a user operation. Each answers its fixed value
// without a request while the service is offline, where it has one.
//
// Decisions of this implementation:
// - A push message is sent only while push notifications are on
//   (PushEnabled); without a notification manager they never are.
// - The user-operation report is ConnectUserReport (true once sent); the
//   account screens' ConnectUser fails when it answers false.
#include <string>

#include "framework/app/Canvas.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JLong.h"
#include "framework/base/JSystem.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

String RequestText(const ByteArray& b) {
  if (b.IsNull()) return String::Empty();
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length())));
}

ByteArray RequestBytes(const String& s) {
  const std::string u = s.OrEmpty().empty() ? std::string() : s.ToUtf8();
  return ByteArray::FromRange(u.begin(), u.end());
}

void AppendInt32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (24 - 8 * i));
}

String RequestDecimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

String WithoutSpaces(const String& s) {
  std::u16string out;
  for (char16_t c : s.OrEmpty()) {
    if (c != u' ' && c != u'\u3000') out += c;
  }
  return String(out);
}

String LocaleText() {
  const java::util::JLocale l = java::util::JLocale::GetDefault();
  return l.GetCountry().IsNullOrEmpty() ? l.GetLanguage() : l.GetLanguage() + u"-" + l.GetCountry();
}

}  // namespace

String ServiceClient::CgiTime() {
  if (OfflineMode()) return RequestDecimal(java::lang::JSystem::CurrentTimeMillis());
  return RequestText(HttpConnect(MakeUrl(u"time.php", ByteArray()), ByteArray(), true));
}

String ServiceClient::CgiVersion() {
  if (OfflineMode()) return u"100";
  return RequestText(HttpConnect(MakeUrl(u"version.php", ByteArray()), ByteArray(), true));
}

void ServiceClient::ConnectVersion() { latestVersion_ = java::lang::JInteger::ParseInt(CgiVersion()); }

String ServiceClient::ConnectMigrationStart(const ByteArray& data) {
  if (OfflineMode()) return String();
  auto items = Request(String(u"migration.php") + MakeQuery(u"mode", u"start"), data, false, true);
  return items.empty() ? String::Empty() : RequestText(items.front());
}

ByteArray ServiceClient::ConnectMigrationRead(const String& pw) {
  if (OfflineMode()) return ByteArray();
  auto items =
      Request(String(u"migration.php") + MakeQuery(u"mode", u"read") + MakeQuery(u"pw", pw), ByteArray(), false, true);
  return Expand(items.empty() ? ByteArray() : items.front());
}

namespace {
int32_t MigrationNumber(ServiceClient& c, const char16_t* mode, const String& pw) {
  auto items = c.Request(
      String(u"migration.php") + ServiceClient::MakeQuery(u"mode", mode) + ServiceClient::MakeQuery(u"pw", pw),
      ByteArray(), false, true);
  return java::lang::JInteger::ParseInt(items.empty() ? String::Empty() : RequestText(items.front()));
}
}  // namespace

int32_t ServiceClient::ConnectMigrationComplete(const String& pw) {
  return OfflineMode() ? -1 : MigrationNumber(*this, u"complete", pw);
}
int32_t ServiceClient::ConnectMigrationCancel(const String& pw) {
  return OfflineMode() ? -1 : MigrationNumber(*this, u"cancel", pw);
}
int32_t ServiceClient::ConnectMigrationState(const String& pw) {
  return OfflineMode() ? -1 : MigrationNumber(*this, u"state", pw);
}

int64_t ServiceClient::ConnectMigrationCheck(const String& pw, int32_t backUserid) {
  if (OfflineMode()) return -1;
  auto items = Request(String(u"migration.php") + MakeQuery(u"mode", u"check") + MakeQuery(u"pw", pw) +
                           MakeQuery(u"back_userid", backUserid),
                       ByteArray(), false, true);
  try {
    const int64_t v = java::lang::JLong::ParseLong(items.empty() ? String::Empty() : RequestText(items.front()));
    return v < 1 ? -1 : v;
  } catch (const std::exception&) {
    return -1;
  }
}

void ServiceClient::ConnectNotificationSend(const String& friendId, const String& text, const String& key) {
  if (OfflineMode()) return;
  if (!PushEnabled()) {
    util::Log::Println(u"プッシュ通知が無効になっています。ArdelBase.SetPushNotification で有効にしてください。");
    return;
  }
  Request(String(u"notification.php") + MakeQuery(u"friendid", GetFriendId()) + MakeQuery(u"mode", u"send") +
              MakeQuery(u"to_friendid", friendId) + MakeQuery(u"key", key),
          RequestBytes(text), false, true);
}

bool ServiceClient::ConnectLangPackCheck(const String& file, int32_t ver, int32_t hash) {
  auto items = Request(CommonServer() + u"com/cgi/langpack.php" + MakeQuery(u"mode", u"check") +
                           MakeQuery(u"file", file) + MakeQuery(u"ver", ver) + MakeQuery(u"hash", hash),
                       ByteArray(), false, true);
  return java::lang::JInteger::ParseInt(items.empty() ? String::Empty() : RequestText(items.front())) == 1;
}

void ServiceClient::ConnectLangPackSet(const String& file, int32_t ver, int32_t hash, const String& data) {
  Request(CommonServer() + u"com/cgi/langpack.php" + MakeQuery(u"mode", u"set") + MakeQuery(u"file", file) +
              MakeQuery(u"ver", ver) + MakeQuery(u"hash", hash),
          RequestBytes(data), false, true);
}

String ServiceClient::LangPackWebUrl(const String& file, const String& copyFile) const {
  String url = CommonServer() + u"com/cgi/langpack.php?file=" + WithoutSpaces(file);
  if (!copyFile.IsNull()) url = url + u"&file2=" + WithoutSpaces(copyFile);
  return url;
}

void ServiceClient::ConnectLangPackWeb(const String& file, const String& copyFile) {
  ui::Canvas::OpenBrowser(LangPackWebUrl(file, copyFile));
}

std::vector<ByteArray> ServiceClient::ConnectLangPackLib() {
  return Request(
      CommonServer() + u"com/cgi/langpack.php" + MakeQuery(u"mode", u"lib") + MakeQuery(u"lang", LocaleText()),
      ByteArray(), true, true);
}

std::vector<ByteArray> ServiceClient::ConnectLangPackLib(const String& fromLang, const String& toLang) {
  return Request(CommonServer() + u"com/cgi/langpack.php" + MakeQuery(u"mode", u"lib") + MakeQuery(u"from", fromLang) +
                     MakeQuery(u"lang", toLang),
                 ByteArray(), true, true);
}

std::optional<std::vector<ByteArray>> ServiceClient::ConnectLineupList(const String& time) {
  if (!IsUpdateLineup.load()) return std::nullopt;
  std::vector<ByteArray> parts =
      Request(CommonServer() + u"com/cgi/lineup.php" + MakeQuery(u"mode", u"list") + MakeQuery(u"time", time),
              ByteArray(), true, false);
  if (parts.empty()) return std::nullopt;
  return parts;
}

std::vector<ByteArray> ServiceClient::ConnectLineupImage(const String& files) {
  return Request(CommonServer() + u"com/cgi/lineup.php" + MakeQuery(u"mode", u"img") + MakeQuery(u"files", files),
                 ByteArray(), true, false);
}

void ServiceClient::ConnectUser(const String& operationMode, const String& other) {
  if (!ConnectUserReport(operationMode, other)) throw IOException("The user operation could not be reported.");
}

bool ServiceClient::ConnectUserReport(const String& operation_mode, const String& other) {
  if (OfflineMode()) return true;
  const String user = GetUserId();
  if (user.IsNullOrEmpty()) return false;
  std::string body;
  try {
    AppendInt32(body, static_cast<uint32_t>(java::lang::JInteger::ParseInt(user)));
    if (!other.IsNullOrEmpty()) {
      const std::string u = other.ToUtf8();
      AppendInt32(body, static_cast<uint32_t>(u.size()));
      body += u;
    }
  } catch (const std::exception& e) {
    util::Log::Info(u"user_operation", &e);
    return false;
  }
  try {
    Request(String(u"user_operation.php") + MakeQuery(u"pkg", PackageName()) +
                MakeQuery(u"c", java::util::JLocale::GetDefault().GetCountry()) + MakeQuery(u"mode", operation_mode),
            ByteArray::FromRange(body.begin(), body.end()), false, true);
  } catch (const std::exception& e) {
    util::Log::Info(u"user_operation", &e);
    throw;
  }
  return true;
}

}  // namespace ardel::stage::system
