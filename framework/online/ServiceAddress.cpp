// The configured online service address and its check.
#include "framework/online/ServiceAddress.h"

#include <cstdlib>

#include "framework/base/TrimBlanks.h"
#include "framework/io/runtime/Config.h"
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

// The site of a taken service address: `siteText` when it is an HTTPS
// address, else the maker's site at the service's own root (scheme and
// host) when the service is HTTPS; none otherwise.
String SiteOf(const std::string& address, bool https, const std::string& siteText) {
  const std::string site = TrimBlanks(siteText);
  if (!site.empty()) {
    const curl::Address parsed = curl::ParseAddress(site);
    return parsed.parsed && parsed.https ? String::FromUtf8(site) : String::Empty();
  }
  if (!https) return String::Empty();
  const size_t host = address.find("://") + 3;
  const size_t end = address.find_first_of("/?#", host);
  return Config::SiteAddress(String::FromUtf8(address.substr(0, end) + "/"));
}

}  // namespace

ServiceAddress ServiceAddress::Of(const std::string& text, const std::string& caFile, const std::string& siteText) {
  ServiceAddress out;
  const std::string address = TrimBlanks(text);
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
  out.caFile = TrimBlanks(caFile);
  out.site = SiteOf(address, parsed.https, siteText);
  return out;
}

ServiceAddress ServiceAddress::FromSettings() {
  return Of(Setting(ENV, PREF), Setting(CA_ENV, CA_PREF), Setting(SITE_ENV, SITE_PREF));
}

std::shared_ptr<CurlTransport> ServiceAddress::Transport() const {
  return CurlTransport::ForService(loopbackHttp, caFile);
}

}  // namespace ardel::stage::system
