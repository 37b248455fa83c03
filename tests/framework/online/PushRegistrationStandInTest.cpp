// The push token's registration with the notification server, against the
// stand-in on loopback: the body's encoded fields arrive without the end
// mark (other requests keep theirs), the token sent is kept under "@GCM_ID",
// and without a token, or with the server failing, nothing is kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/base/Array.h"
#include "framework/base/JLocale.h"
#include "framework/base/Service.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/Http.h"
#include "framework/online/NotificationPluginServices.h"
#include "framework/online/NotifyManager.h"
#include "framework/text/Language.h"
#include "tests/support/standin/StandInFixture.h"

namespace {

using ardel::ByteArray;
using ardel::Service;
using ardel::String;
using ardel::stage::Config;
using ardel::stage::io::MemoryPreferenceStore;
using ardel::stage::io::PreferenceStore;
using ardel::stage::system::CurlTransport;
using ardel::stage::system::Http;
using ardel::stage::system::NotificationPluginServices;
using ardel::stage::system::notification::ui::NotifyManager;
using online_test::StandInFixture;

class PushRegistrationStandInTest : public StandInFixture {
 protected:
  struct TokenPlugin : NotificationPluginServices {
    String token;
    String GetGCMRegistrationId() override { return token; }
  };
  // The base is set up first and torn down last, so everything installed here lives within its
  // span.
  void SetUp() override {
    StandInFixture::SetUp();
    Service<NotificationPluginServices>::Install(plugin);
    PreferenceStore::Install(store);
    NotifyManager::SetTransport(CurlTransport::ForLoopbackTests());
    // Both joins are plain: host must end in a slash, and so must this value, because a script
    // name is appended to it directly.
    Config::ARDEL_NOTIFICATION_SERVER = String::FromUtf8(host + "android/notification/cgi/");
  }
  void TearDown() override {
    NotifyManager::SetTransport(nullptr);
    PreferenceStore::Install(nullptr);
    Service<NotificationPluginServices>::Install(nullptr);
    StandInFixture::TearDown();
  }
  void Register() {
    auto thread = NotifyManager::RegistFcmToken();
    // Without the wait, the database and the store would be read while the request is still under
    // way.
    thread->Join();
  }
  // Only rows under this test's tag count, not those of other tests in the same database.
  std::vector<std::string> Bodies() { return state.Column("SELECT body FROM fcm_tokens WHERE tag = ?1", {tag}); }
  std::shared_ptr<TokenPlugin> plugin = std::make_shared<TokenPlugin>();
  std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
};

TEST_F(PushRegistrationStandInTest, TheTokenArrivesEncodedWithoutTheEndMarkAndIsKept) {
  ASSERT_TRUE(Config::POST_MARK) << "the end mark is on for every other request";
  // Mixes characters that have a meaning in a form body with plain ones. The encoder turns the
  // space into "+" and escapes letters and digits too, so "t" arrives as %74 and "1" as %31.
  plugin->token = u"tok+/=1 &x";
  Register();
  const auto bodies = Bodies();
  ASSERT_EQ(bodies.size(), 1u);
  const ardel::java::util::JLocale locale = ardel::java::util::JLocale::GetDefault();
  const String code = ardel::stage::util::Language::GetLanguageCode();
  // A machine's locale may lack a country or a language; the language code then fills the field,
  // and the expected body follows the same rule.
  const String country = locale.GetCountry().IsNullOrEmpty() ? code : locale.GetCountry();
  const String lang = locale.GetLanguage().IsNullOrEmpty() ? code : locale.GetLanguage();
  // The framework's encoder leaves only "*", "-", "." and "_" as they are.
  auto enc = [](const String& s) { return ardel::java::net::URLEncoder::Encode(s).ToUtf8(); };
  EXPECT_EQ(bodies[0], "fcm=%74%6F%6B%2B%2F%3D%31+%26%78&adid=&country=" + enc(country) +
                           "&pkg=&pid=" + enc(String::FromUtf8(std::to_string(Config::PID))) + "&lang=" + enc(lang))
      << "the whole body as it came: no end mark after it";
  // The token is kept as the plugin gave it, not in its encoded form.
  EXPECT_EQ(store->GetString(NotifyManager::GCM_ID_PREFS).ToUtf8(), "tok+/=1 &x");

  // Another request of the same process keeps its end mark.
  Http other(CurlTransport::ForLoopbackTests());
  const std::string body = "ab";
  other.Connect(Config::ARDEL_NOTIFICATION_SERVER + u"notification.php", ByteArray::FromRange(body.begin(), body.end()),
                false);
  const auto after = Bodies();
  ASSERT_EQ(after.size(), 2u);
  // The two bytes sent are followed by the four of the end mark, so leaving it out of the
  // registration did not switch it off for the process.
  EXPECT_EQ(after[1], std::string("ab") + "\x49\x96\x02\xd2");
}

TEST_F(PushRegistrationStandInTest, NoTokenOrAFailingServerKeepsNothing) {
  struct Case {
    const char16_t* token;
    const char* fault;
    size_t arrived;
  };
  for (const Case& k : {Case{u"", "", 0}, Case{u"tok-2", "500", 0}, Case{u"tok-3", "close", 0}}) {
    SCOPED_TRACE(String(k.token).ToUtf8() + " " + k.fault);
    plugin->token = k.token;
    // The fault is set for a single request, which the Register below uses up, so it does not
    // reach the next case or the final call.
    if (*k.fault) state.SetFault(tag, k.fault, 1);
    Register();
    EXPECT_EQ(Bodies().size(), k.arrived);
    EXPECT_FALSE(store->HasKey(NotifyManager::GCM_ID_PREFS)) << "only a token the server took is kept";
  }
  // The next call sends it again, and then it is kept.
  Register();
  // The plugin still holds the last case's token. One row in all shows that the failed attempts
  // stored nothing.
  EXPECT_EQ(Bodies().size(), 1u);
  EXPECT_EQ(store->GetString(NotifyManager::GCM_ID_PREFS).ToUtf8(), "tok-3");
}

}  // namespace
