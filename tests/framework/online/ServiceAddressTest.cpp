// The online service's address as the player configures it: plain HTTP is
// taken only to a loopback address, any other address must be HTTPS, and a
// refused or missing address leaves the service unconfigured (offline); the
// environment wins over the preferences, and the CA file comes with it. A
// refused address reaches nothing: its transport refuses to send.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/ServiceAddress.h"

using namespace ardel;
using ardel::stage::system::ServiceAddress;

namespace {

TEST(ServiceAddressTest, PlainHttpOnlyToLoopbackAndHttpsElsewhere) {
  struct Case {
    const char* text;
    bool taken;
    bool loopbackHttp;
  } cases[] = {
      {"", false, false},
      {"   ", false, false},
      {"http://127.0.0.1:8431/", true, true},
      {" http://[::1]:8431/ ", true, true},
      {"https://service.example.org/", true, false},
      {"https://127.0.0.1:8431/", true, false},
      {"http://service.example.org/", false, false},
      {"http://127.0.0.1.example.org/", false, false},
      {"http://localhost:8431/", false, false},
      {"ftp://127.0.0.1/", false, false},
      {"not an address", false, false},
  };
  for (const Case& c : cases) {
    const ServiceAddress a = ServiceAddress::Of(c.text, "/etc/ca.pem");
    EXPECT_EQ(a.Configured(), c.taken) << c.text;
    EXPECT_EQ(a.loopbackHttp, c.loopbackHttp) << c.text;
    const bool given = std::string(c.text).find_first_not_of(' ') != std::string::npos;
    EXPECT_EQ(!a.refused.IsNullOrEmpty(), given && !c.taken) << "a refused address says why: " << c.text;
    if (c.taken) {
      EXPECT_EQ(a.caFile, "/etc/ca.pem") << c.text;
    }
  }
  // A transport for an HTTPS address sends nothing over plain HTTP.
  auto transport = ServiceAddress::Of("https://service.example.org/", "").Transport();
  EXPECT_THROW(transport->Get(u"http://127.0.0.1:1/x", 16), IOException);
}

// The maker's site belongs to the service: a configured HTTPS site as it
// is, else the root of an HTTPS service address with the game's mark; none
// without a service, and none for a loopback service over plain HTTP (a
// page opens over HTTPS only) unless a site is configured.
TEST(ServiceAddressTest, TheSiteIsTheConfiguredOneElseTheHttpsServicesRoot) {
  struct Case {
    const char* service;
    const char* site;
    const char* expected;
  } cases[] = {
      {"https://service.example.org/api/v1?x=1", "", "https://service.example.org/?from=gm25"},
      {"https://service.example.org:8443", "", "https://service.example.org:8443/?from=gm25"},
      {"https://service.example.org/", " https://plaza.example.org/top ", "https://plaza.example.org/top"},
      {"https://service.example.org/", "http://plaza.example.org/", ""},
      {"http://127.0.0.1:8431/", "", ""},
      {"http://127.0.0.1:8431/", "https://plaza.example.org/", "https://plaza.example.org/"},
      {"", "https://plaza.example.org/", ""},
      {"http://service.example.org/", "https://plaza.example.org/", ""},
  };
  for (const Case& c : cases) {
    const String site = ServiceAddress::Of(c.service, "", c.site).site;
    EXPECT_EQ(String(site.OrEmpty()).ToUtf8(), c.expected) << c.service << " / " << c.site;
  }
}

TEST(ServiceAddressTest, TheEnvironmentWinsOverThePreference) {
  auto store = std::make_shared<stage::io::MemoryPreferenceStore>();
  stage::io::PreferenceStore::Install(store);
  unsetenv(ServiceAddress::ENV);
  unsetenv(ServiceAddress::CA_ENV);
  EXPECT_FALSE(ServiceAddress::FromSettings().Configured()) << "nothing set: offline";
  stage::io::PlayerPrefs::SetString(ServiceAddress::PREF, u"https://pref.example.org/");
  stage::io::PlayerPrefs::SetString(ServiceAddress::CA_PREF, u"/pref/ca.pem");
  EXPECT_EQ(ServiceAddress::FromSettings().url.ToUtf8(), "https://pref.example.org/");
  EXPECT_EQ(ServiceAddress::FromSettings().caFile, "/pref/ca.pem");
  setenv(ServiceAddress::ENV, "http://127.0.0.1:9/", 1);
  setenv(ServiceAddress::CA_ENV, "/env/ca.pem", 1);
  EXPECT_EQ(ServiceAddress::FromSettings().url.ToUtf8(), "http://127.0.0.1:9/");
  EXPECT_EQ(ServiceAddress::FromSettings().caFile, "/env/ca.pem");
  unsetenv(ServiceAddress::ENV);
  unsetenv(ServiceAddress::CA_ENV);
  stage::io::PreferenceStore::Install(nullptr);
}

}  // namespace
