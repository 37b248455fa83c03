// The configured online service address and its check.
#include "framework/online/ServiceAddress.h"

#include <cstdlib>

#include "framework/io/storage/PlayerPrefs.h"
#include "framework/online/CurlRequest.h"
#include "framework/online/CurlTransport.h"

namespace ardel::stage::system {
namespace {

std::string Setting(const char* env, const char16_t* pref) {
  if (const char* v = std::getenv(env); v && *v) return v;
  try {
    const String v = io::PlayerPrefs::GetString(pref, String::Empty());
    if (!v.IsNullOrEmpty()) return v.ToUtf8();
  } catch (const std::exception&) {
    // No preference store (a program without one): nothing configured.
  }
  return std::string();
}

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return std::string();
  const size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

ServiceAddress ServiceAddress::Of(const std::string& text, const std::string& caFile) {
  ServiceAddress out;
  const std::string address = Trimmed(text);
  if (address.empty()) return out;
  if (!curl::GlobalInit()) {
    out.refused = u"libcurl could not be initialised";
    return out;
  }
  const curl::Address parsed = curl::ParseAddress(address);
  if (!parsed.parsed) {
    out.refused = String(u"the service address is malformed: ") + String::FromUtf8(address);
    return out;
  }
  if (!parsed.https && !parsed.loopbackHttp) {
    out.refused = String(u"the service address must be HTTPS (plain HTTP only to 127.0.0.1 or [::1]): ") +
                  String::FromUtf8(address);
    return out;
  }
  out.url = String::FromUtf8(address);
  out.loopbackHttp = parsed.loopbackHttp;
  out.caFile = Trimmed(caFile);
  return out;
}

ServiceAddress ServiceAddress::FromSettings() { return Of(Setting(ENV, PREF), Setting(CA_ENV, CA_PREF)); }

std::shared_ptr<CurlTransport> ServiceAddress::Transport() const {
  return CurlTransport::ForService(loopbackHttp, caFile);
}

}  // namespace ardel::stage::system
