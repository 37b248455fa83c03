// The support channel of the service object: the upload of a player's saved
// data in numbered pieces behind a short header about the device, and the
// download of a saved game that support prepared under an inquiry code. Both
// talk to the support server straight through the request facade; neither
// needs a login or a started service.
//
// Decisions of this implementation:
// - The support host and its path segment are the settings
//   Config::SUPPORT_HOST and Config::SUPPORT_PATH_TOKEN.
// - The download refuses a size that is negative or above
//   SP_MAX_DOWNLOAD_BYTES, and fails when a range reply does not hold
//   exactly the bytes asked for, so a damaged save never passes as fetched.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/app/services/HostServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JSystem.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Extensions.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

String SupportDecimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

String TwoDigits(int32_t v) { return (v < 10 ? u"0" : u"") + SupportDecimal(v); }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\b' || c == u'\f'; }

// The support replies without "OK": "N", "G" marks a refusal.
bool IsRefusal(const ByteArray& reply) {
  return !reply.IsNull() && reply.Length() >= 2 && reply[0] == 'N' && reply[1] == 'G';
}

std::string SupportText(const ByteArray& b) {
  return b.IsNull() ? std::string()
                    : std::string(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length()));
}

// The longest reply of a size request or a range beside its data.
constexpr int32_t kReplySlack = 4096;

ByteArray SupportGet(const String& url, bool check, int32_t maxBytes) {
  std::vector<ByteArray> parts =
      io::Http::Connect(url, ByteArray(), check, false, nullptr, io::HttpObject::TIMEOUT_MILLIS, maxBytes);
  return parts.empty() ? ByteArray(0) : parts.front();
}

// The exception type's name after its last "::".
std::string SimpleTypeName(const std::exception& e) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                              std::free);
  std::string full = status == 0 && name ? name.get() : typeid(e).name();
  const size_t at = full.rfind("::");
  return at == std::string::npos ? full : full.substr(at + 2);
}

String ScriptName() {
  return Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None ? u"save_debug.php" : u"save.php";
}

}  // namespace

String ServiceClient::URL_SP() {
  return NormalizeHost(Config::SUPPORT_HOST) + Config::SUPPORT_PATH_TOKEN + u"/" + ScriptName() + u"?pid=" +
         SupportDecimal(Config::PID);
}

String ServiceClient::SpName(int64_t millis, const String& name) {
  auto calendar = java::util::JCalendar::GetInstance();
  calendar->SetTimeInMillis(millis);
  using C = java::util::JCalendar;
  const String stamp = SupportDecimal(calendar->Get(C::YEAR)) + u"." + TwoDigits(calendar->Get(C::MONTH) + 1) + u"." +
                       TwoDigits(calendar->Get(C::DAY_OF_MONTH)) + u"_" + TwoDigits(calendar->Get(C::HOUR_OF_DAY)) +
                       u"." + TwoDigits(calendar->Get(C::MINUTE)) + u"." + TwoDigits(calendar->Get(C::SECOND));
  String label = String::Empty();
  if (!name.IsNullOrEmpty()) {
    std::u16string kept;
    for (char16_t c : name.view()) {
      if (c != u'\b' && c != u'\r' && c != u'\n' && c != u'\t') kept += c;
    }
    size_t from = 0, to = kept.size();
    while (from < to && IsBlank(kept[from])) ++from;
    while (to > from && IsBlank(kept[to - 1])) --to;
    if (to > from) label = java::net::URLEncoder::Encode(String(u" ") + String(kept.substr(from, to - from)));
  }
  return String(u"(") + stamp + u")" + label;
}

void ServiceClient::SpOut(const ByteArray& data, const String& name, const String& infomation,
                          const std::exception* error) {
  SpOut(nullptr, data, name, infomation, error);
}

void ServiceClient::SpOut(util::Progress* progress, const ByteArray& data, const String& name, const String& infomation,
                          const std::exception* error) {
  if (progress) progress->SetValue(0);
  const String nameValue = SpName(java::lang::JSystem::CurrentTimeMillis(), name);
  const String package = Service<native::PluginShellServices>::Get()->GetPackageName();
  String base = URL_SP() + u"&ver=" + SupportDecimal(Config::APPLI_VERSION);
  if (error) base = base + u"&err=1";
  base = base + u"&pkg=" + package;
  String header = String(u"pkg=") + package;
  if (!infomation.IsNull()) header = header + u"\n" + infomation;
  const std::vector<SpTask> tasks = MakeSendDataTask(data, header, error);
  for (size_t i = 0; i < tasks.size(); ++i) {
    const SpTask& task = tasks[i];
    const String url =
        base + u"&file=" + task.File + u"&index=" + SupportDecimal(task.Position) + u"&name=" + nameValue;
    io::Http::Connect(url, task.Data, true);
    if (progress) progress->SetValue(static_cast<int32_t>((i + 1) * 100 / tasks.size()));
  }
}

std::vector<SpTask> ServiceClient::MakeSendDataTask(const ByteArray& data, const String& infomation,
                                                    const std::exception* error) {
  String model;
  if (Config::STAGE_EDITOR) {
    model = u"Editor";
  } else if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID) {
    model = Service<ui::HostServices>::Get()->DeviceModel();
  } else {
    model = u"iOS";
  }
  std::u16string text;
  auto line = [&text](const String& s) { text += s.view(), text += u'\n'; };
  line(String(u"dev=") + Config::GetPlatform() + u"[" + model + u"]");
  line(String(u"ver=") + SupportDecimal(Config::APPLI_VERSION));
  const String userId = ArdelBase::GetInstance()->GetUserId();
  if (!userId.IsNullOrEmpty()) line(String(u"userid=") + userId);
  const java::util::JLocale locale = java::util::JLocale::GetDefault();
  line(String(u"locale=") + locale.GetLanguage() +
       (locale.GetCountry().IsNullOrEmpty() ? String::Empty() : String(u"-") + locale.GetCountry()));
  if (!infomation.IsNullOrEmpty()) {
    text += infomation.view();
    if (text.back() != u'\n') text += u'\n';
  }
  if (error) {
    text += u"error=";
    const String failedUrl = io::Http::GetErrorUrl();
    if (!failedUrl.IsNullOrEmpty()) {
      std::u16string u(failedUrl.view());
      const size_t slash = u.rfind(u'/');
      if (slash != std::u16string::npos) u = u.substr(slash + 1);
      const size_t dot = u.rfind(u'.');
      if (dot != std::u16string::npos) u = u.substr(0, dot);
      text += u;
      text += u",";
      text += SupportDecimal(io::Http::GetErrorCode()).view();
      text += u'\n';
    }
    // The type's name and the message (no stack trace is kept).
    text += String::FromUtf8(SimpleTypeName(*error) + ": " + error->what()).view();
    if (const auto* c = dynamic_cast<const io::ConnectionException*>(error)) {
      text += u",";
      text += SupportDecimal(c->GetStatus()).view();
    }
  }
  std::vector<SpTask> tasks;
  const std::string utf8 = String(text).ToUtf8();
  tasks.emplace_back(ByteArray::FromRange(utf8.begin(), utf8.end()), u"info", 0);
  const int32_t length = data.IsNull() ? 0 : data.Length();
  for (int32_t at = 0, piece = 0; at < length; at += SP_PIECE_BYTES, ++piece) {
    const int32_t n = std::min(SP_PIECE_BYTES, length - at);
    tasks.emplace_back(ByteArray::FromRange(data.data() + at, data.data() + at + n), u"save", piece);
  }
  return tasks;
}

ByteArray ServiceClient::SpIn(const String& code) { return SpIn(nullptr, code); }

ByteArray ServiceClient::SpIn(util::Progress* progress, const String& code) {
  if (progress) progress->SetValue(0);
  const bool named = !code.IsNullOrEmpty();
  const String file = named ? java::net::URLEncoder::Encode(code + u".bin") : String(u"save.bin");
  const String base = URL_SP() + u"&ver=" + SupportDecimal(Config::APPLI_VERSION) + u"&load=" + file;
  const ByteArray sizeReply = SupportGet(base + u"&size=1", false, kReplySlack);
  if (IsRefusal(sizeReply)) {
    const std::string reply = SupportText(sizeReply);
    const size_t first = reply.find('\n');
    if (first != std::string::npos) {
      const size_t second = reply.find('\n', first + 1);
      const std::string line =
          reply.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
      if (line == "-200") return ByteArray(0);
    }
    throw IOException("The support server refused the download.");
  }
  const int32_t size = java::lang::JInteger::ParseInt(String::FromUtf8(SupportText(sizeReply)));
  if (size < 0 || size > SP_MAX_DOWNLOAD_BYTES) throw IOException("The support server named a size out of range.");
  ByteArray buffer(size);
  int32_t received = 0;
  while (received < size) {
    const int32_t n = std::min(size - received, SP_PIECE_BYTES);
    const ByteArray part =
        SupportGet(base + u"&pos=" + SupportDecimal(received) + u"&len=" + SupportDecimal(n), false, n + kReplySlack);
    if (IsRefusal(part)) throw IOException("The support server refused a range.");
    if (part.IsNull() || part.Length() != n) throw IOException("A range reply does not hold the bytes asked for.");
    std::copy(part.data(), part.data() + n, buffer.data() + received);
    received += n;
    if (progress) progress->SetValue(static_cast<int32_t>(static_cast<int64_t>(received) * 100 / size));
  }
  if (Config::DEBUG || !named) return buffer;
  io::Http::Connect(URL_SP() + u"&ver=" + SupportDecimal(Config::APPLI_VERSION) + u"&delete=" +
                        java::net::URLEncoder::Encode(code + u".bin"),
                    ByteArray(), true);
  return buffer;
}

}  // namespace ardel::stage::system
