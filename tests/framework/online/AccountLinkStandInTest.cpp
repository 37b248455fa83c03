// The account link against the stand-in's account scripts, through the
// shell's form posts: the device key made once, the user object id fetched
// without a restart once the server links the key, the login page opened
// for a waiting worker with the server's encrypted product key, and the
// refusals (the UI thread, a failed key request with "(E101)").
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <regex>
#include <thread>

#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/app/services/WebRequestServices.h"
#include "framework/base/Service.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/online/ArdelAccount.h"
#include "framework/online/CurlFormPoster.h"
#include "framework/online/ServiceShell.h"
#include "tests/support/standin/StandInFixture.h"

namespace {

using ardel::ScopedService;
using ardel::Service;
using ardel::String;
using ardel::stage::Config;
using ardel::stage::system::ArdelAccount;
using online_test::StandInFixture;

// The system browser's side: the pages handed to it.
struct Browser : ardel::stage::ui::HostServices {
  std::mutex lock;
  std::vector<std::string> opened;
  bool OpenUrl(const String& url) override {
    std::lock_guard<std::mutex> hold(lock);
    opened.push_back(url.ToUtf8());
    return true;
  }
  size_t Count() {
    std::lock_guard<std::mutex> hold(lock);
    return opened.size();
  }
};

class AccountLinkStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::PID = 169;
    Config::NUMB_SERVER = String::FromUtf8(host);
    ardel::stage::io::PreferenceStore::Install(store);
    poster_.emplace(ardel::stage::system::CurlFormPoster::ForLoopbackTests());
    Service<ardel::stage::ui::HostServices>::Install(browser);
    ArdelAccount::Reset();
  }
  void TearDown() override {
    ArdelAccount::Reset();
    Service<ardel::stage::ui::HostServices>::Install(nullptr);
    poster_.reset();
    ardel::stage::io::PreferenceStore::Install(nullptr);
    StandInFixture::TearDown();
  }
  // Frames of the shell until `done` (at most ten seconds).
  bool Frames(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      app.DrainUiTasks();
      app.ResumeRoutines();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Link(const std::string& key, const std::string& usr) {
    state.Column("INSERT INTO accounts VALUES(?1, ?2, ?3)", {tag, key, usr});
  }
  std::shared_ptr<ardel::stage::io::MemoryPreferenceStore> store =
      std::make_shared<ardel::stage::io::MemoryPreferenceStore>();
  std::shared_ptr<Browser> browser = std::make_shared<Browser>();
  ardel::stage::ui::TestHost app;
  std::optional<ScopedService<ardel::stage::ui::WebRequestServices>> poster_;
};

TEST_F(AccountLinkStandInTest, TheKeyIsMadeOnceAndALinkIsFoundWithoutARestart) {
  const String key = ArdelAccount::Key();
  EXPECT_TRUE(std::regex_match(key.ToUtf8(), std::regex("[0-9a-f]{12}"))) << key.ToUtf8();
  EXPECT_EQ(store->GetString(ArdelAccount::PREF_KEY), key);
  EXPECT_EQ(ArdelAccount::Key(), key) << "the key never changes";
  EXPECT_FALSE(ArdelAccount::IsLogined());

  // Not linked yet: the empty reply changes nothing.
  auto first = ArdelAccount::UpdateUserObjectId();
  ASSERT_TRUE(Frames([&] { return app.RunningRoutines() == 0; }));
  EXPECT_FALSE(ArdelAccount::IsLogined());
  EXPECT_FALSE(store->HasKey(ArdelAccount::PREF_USROBJID));

  Link(key.ToUtf8(), "usr-42");
  ArdelAccount::UpdateUserObjectId();
  ASSERT_TRUE(Frames([&] { return app.RunningRoutines() == 0; }));
  EXPECT_TRUE(ArdelAccount::IsLogined()) << "the empty id read before is replaced without a restart";
  EXPECT_EQ(ArdelAccount::UserObjectId(), u"usr-42");
  EXPECT_EQ(store->GetString(ArdelAccount::PREF_USROBJID), u"usr-42");
  EXPECT_EQ(state.Column("SELECT fields FROM account_posts WHERE tag = ?1 AND script = 'getUsrObjId.php'", {tag}),
            (std::vector<std::string>{key.ToUtf8(), key.ToUtf8()}));
}

TEST_F(AccountLinkStandInTest, TheLoginPageOpensForAWorkerThatWaitsForThePlayersReturn) {
  EXPECT_THROW(
      {
        try {
          ArdelAccount::OpenLoginPage();
        } catch (const ardel::InvalidOperationException& e) {
          EXPECT_EQ(e.Message(), u"UIスレッドからは開けません");
          throw;
        }
      },
      ardel::InvalidOperationException);
  EXPECT_FALSE(ArdelAccount::IsOpendLoginPage());

  const String key = ArdelAccount::Key();
  auto worker = std::async(std::launch::async, [] { return ArdelAccount::OpenLoginPage(); });
  ASSERT_TRUE(Frames([&] { return browser->Count() == 1; }));
  const std::string page = host +
                           "html/login.html?keyword1=" + ardel::java::net::URLEncoder::Encode(u"enc0(169)").ToUtf8() +
                           "&keyword2=" + key.ToUtf8();
  // The browser's rules put https in front and the language after it.
  const auto noScheme = [](const std::string& a) { return a.substr(a.find("://") + 3); };
  EXPECT_EQ(noScheme(browser->opened[0]).rfind(noScheme(page), 0), 0u) << browser->opened[0];
  EXPECT_EQ(state.One("SELECT fields FROM account_posts WHERE tag = ?1 AND script = 'getEncKeyOpenSSL.php'", {tag}),
            "169|0");
  EXPECT_TRUE(ArdelAccount::IsOpendLoginPage());
  // The player logs in on the page and comes back.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(worker.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "the worker still waits";
  Link(key.ToUtf8(), "usr-7");
  // Back from the browser: the application's return from the background
  // asks the link again through the installed online client.
  ScopedService<ardel::stage::system::OnlineShellServices> online(
      std::make_shared<ardel::stage::system::ServiceShell>(nullptr));
  app.HostPause(true);
  app.HostPause(false);
  ASSERT_TRUE(Frames([&] { return worker.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
  EXPECT_TRUE(worker.get());
  EXPECT_EQ(ArdelAccount::UserObjectId(), u"usr-7");
}

TEST_F(AccountLinkStandInTest, AFailedKeyRequestFailsTheWaitingWorkerWithE101) {
  state.SetFault(tag, "500", 1);
  auto worker = std::async(std::launch::async, [] {
    try {
      ArdelAccount::OpenLoginPage();
    } catch (const ardel::Exception& e) {
      return e.Message().ToUtf8();
    }
    return std::string("no failure");
  });
  ASSERT_TRUE(Frames([&] { return worker.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
  const std::string message = worker.get();
  EXPECT_NE(message.find("\n(E101)"), std::string::npos) << message;
  EXPECT_EQ(browser->Count(), 0u) << "no page opened";
  EXPECT_FALSE(ArdelAccount::IsOpendLoginPage());
}

}  // namespace
