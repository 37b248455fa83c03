// The online service's address as the player configures it: the
// environment variable ARDEL_SERVICE_URL, else the preference "SERVICE_URL";
// the certificate authorities' file for its HTTPS peer from
// ARDEL_SERVICE_CA_FILE, else the preference "SERVICE_CA_FILE" (none: the
// system's). With no address the service runs offline from the start.
// Plain HTTP is taken only to a loopback address (127.0.0.1 or [::1]); any
// other address must be HTTPS, or it is refused and the service is offline.
// The maker's site (the menu's portal) belongs to the service: the address
// ARDEL_SITE_URL, else the preference "SITE_URL", else the root of an HTTPS
// service address; a page is opened over HTTPS only, so a loopback service
// over plain HTTP has no site unless one is configured.
#pragma once

#include <memory>
#include <string>

#include "framework/base/String.h"

namespace ardel::stage::system {

class CurlTransport;

struct ServiceAddress {
  static constexpr const char* ENV = "ARDEL_SERVICE_URL";
  static constexpr const char16_t* PREF = u"SERVICE_URL";
  static constexpr const char* CA_ENV = "ARDEL_SERVICE_CA_FILE";
  static constexpr const char16_t* CA_PREF = u"SERVICE_CA_FILE";
  static constexpr const char* SITE_ENV = "ARDEL_SITE_URL";
  static constexpr const char16_t* SITE_PREF = u"SITE_URL";

  // The address ("" for none or refused), whether it is plain HTTP to
  // loopback, the CA file, and why an address given was refused.
  String url;
  bool loopbackHttp = false;
  std::string caFile;
  String refused;
  // The maker's site ("" for none: no service, or none over HTTPS).
  String site;

  bool Configured() const { return !url.IsNullOrEmpty(); }
  // A transport that reaches exactly this address's kind.
  std::shared_ptr<CurlTransport> Transport() const;

  // The address from the environment and the preferences.
  static ServiceAddress FromSettings();
  // One address text checked (`caFile` passed on), its site taken from
  // `siteText` when that is an HTTPS address, else from its own root.
  static ServiceAddress Of(const std::string& text, const std::string& caFile, const std::string& siteText = {});
};

}  // namespace ardel::stage::system
