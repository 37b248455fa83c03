// Page-view analytics over a transport that answers from a list: hits built
// with their fields, the queue stored and restored (a restart keeps what was
// not sent), its bound, the install hit of a first start, a failed send
// keeping its hit at the head, and the shell's set-up and dispatch.
#include "framework/online/AnalyticsTracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/app/services/PluginShellServices.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/services/UiThreadServices.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/online/ServiceClient.h"
#include "framework/online/ServiceShell.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::analytics::AnalyticsData;
using ardel::stage::analytics::AnalyticsTracker;

namespace {

// The package name shows up twice in the hits: whole as the first part of the page path
// ("/jp.example.isle/...") and by its last segment, "isle", as the application name. Changing it
// here changes the expected texts of several tests.
class Package : public stage::native::PluginShellServices {
 public:
  String GetPackageName() override { return u"jp.example.isle"; }
};

// UI work runs at once on the calling thread.
class InlineUi : public stage::ui::UiThreadServices {
 public:
  bool OnUiThread() override { return true; }
  // Claims the task, runs it and sets its finished flag before returning, so whoever queued the
  // task finds it complete at once and no test has to wait for another thread.
  void Enqueue(std::shared_ptr<stage::ui::UiTask> task) override {
    task->Claim();
    task->run();
    task->finished.store(true);
  }
};

// The tracker, Config and the preference store are process-wide, so the fixture puts all three
// back both before and after each test. Without that a queue or a collector address would leak
// into the next one.
class AnalyticsTrackerTest : public ::testing::Test {
 protected:
  // ResetToDefaults has to come before the single Config values, since it would overwrite them.
  // The collector address set here is the beginning of each hit's Url in the tests below.
  void SetUp() override {
    stage::io::PreferenceStore::Install(std::make_shared<stage::io::MemoryPreferenceStore>());
    Config::ResetToDefaults();
    Config::PRINT = false;
    Config::DEBUG = true;          // no "noreferrer" hit unless a test asks for it
    Config::STAGE_EDITOR = false;  // the editor sends no hits
    Config::ANALYTICS_COLLECTOR = u"https://collector.example.invalid/";
    AnalyticsTracker::ResetForTesting();
    AnalyticsTracker::installReferrer_ = nullptr;
    AnalyticsTracker::SetTransport(transport);
  }
  // The package and UI services are members of the fixture, so they are still registered while
  // this runs and go away only afterwards, when the fixture is destroyed.
  void TearDown() override {
    AnalyticsTracker::ResetForTesting();
    AnalyticsTracker::SetTransport(nullptr);
    AnalyticsTracker::installReferrer_ = nullptr;
    Config::ResetToDefaults();
    stage::io::PreferenceStore::Install(nullptr);
  }
  // A key that was never written reads as "". That differs from "1", which is the text of a stored
  // but empty queue, and a start treats the two differently.
  static std::string Stored() {
    return stage::io::PlayerPrefs::GetString(AnalyticsTracker::ANALYTICS_KEY, u"").ToUtf8();
  }
  // A new process: the queue in memory is gone, the store keeps its text.
  static void Restart() { AnalyticsTracker::ResetForTesting(); }

  ScopedService<stage::native::PluginShellServices> package{std::make_shared<Package>()};
  ScopedService<stage::ui::UiThreadServices> ui{std::make_shared<InlineUi>()};
  // The tracker holds this same object, so a test scripts replies and reads the requested
  // addresses through it. Each test gets a new one, and its count of Urls starts at zero.
  std::shared_ptr<ListTransport> transport = std::make_shared<ListTransport>();
};

TEST_F(AnalyticsTrackerTest, AHitCarriesItsFieldsWithThePathAndPortalPercentEncoded) {
  AnalyticsTracker::TrackPageView(false, AnalyticsTracker::PROPERTY_GAME, {u"title"});
  EXPECT_TRUE(AnalyticsTracker::Queue().empty()) << "nothing before the set-up";
  EXPECT_EQ(Stored(), "") << "nor stored";
  AnalyticsTracker::Setup();
  ASSERT_TRUE(AnalyticsTracker::Queue().empty()) << "a debug build without a referrer queues no install hit";
  // The same page is tracked twice on purpose: whatever differs between the two addresses is made
  // for each hit and does not come from the arguments.
  AnalyticsTracker::TrackPageView(true, AnalyticsTracker::PROPERTY_LANGUAGE, {u"it-IT", u"Porto Nuovo"});
  AnalyticsTracker::TrackPageView(true, AnalyticsTracker::PROPERTY_LANGUAGE, {u"it-IT", u"Porto Nuovo"});
  const auto queue = AnalyticsTracker::Queue();
  ASSERT_EQ(queue.size(), 2u);
  const std::string url = queue[0].Url.ToUtf8();
  // Group 1 captures the client id and group 2 the number after z. The path is joined first and
  // encoded as a whole afterwards, so its slashes become %2F and the space in "Porto Nuovo"
  // becomes %20.
  const std::regex form(
      "https://collector\\.example\\.invalid/"
      "collect\\?&v=1&tid=UA-61094352-18&cid=([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-"
      "[0-9a-f]{4}-[0-9a-f]{12})&t=pageview&dl=https%3A%2F%2Fwww\\.example\\.invalid&an=isle"
      "&dp=%2Fjp\\.example\\.isle%2Fit-IT%2FPorto%20Nuovo&z=([0-9]+)");
  std::smatch a, b;
  ASSERT_TRUE(std::regex_match(url, a, form)) << url;
  const std::string other = queue[1].Url.ToUtf8();
  ASSERT_TRUE(std::regex_match(other, b, form)) << other;
  EXPECT_NE(a[1].str(), b[1].str()) << "a fresh client id each";
  EXPECT_EQ(queue[0].Retry, 0);
  // The stored text is a "1" directly followed by the hits. A hit is its address, retry count and
  // date with tabs between, and a newline separates hits without ending the last one.
  EXPECT_EQ(Stored(), "1" + url + "\t0\t" + std::to_string(queue[0].Date) + "\n" + other + "\t0\t" +
                          std::to_string(queue[1].Date));
}

TEST_F(AnalyticsTrackerTest, PagePathsEncodingAndTheApplicationName) {
  struct Case {
    bool packageName;
    std::vector<String> parts;
    const char16_t* path;
  } cases[] = {{false, {u"a", u"b"}, u"/a/b"},
               {false, {u"/a"}, u"/a"},
               {true, {}, u"/jp.example.isle/"},
               {true, {u"a", u"b"}, u"/jp.example.isle/a/b"},
               {false, {}, u"/"}};
  // A leading slash is added only where it is missing: "/a" stays "/a" and does not become "//a".
  // The package name brings its own trailing slash, so with no parts the path ends in "/".
  for (const Case& c : cases)
    EXPECT_EQ(AnalyticsTracker::PagePath(c.packageName, c.parts), String(c.path)) << String(c.path);
  // Encoding works on UTF-8 bytes, not on characters: "ü" is the two bytes C3 BC and becomes
  // %C3%BC. Letters and "~-._" pass unchanged.
  EXPECT_EQ(AnalyticsTracker::Encode(u"a b/ü~-._&="), u"a%20b%2F%C3%BC~-._%26%3D");
  EXPECT_EQ(AnalyticsTracker::GetApplicationName(), u"isle");
}

TEST_F(AnalyticsTrackerTest, TheStoredQueueRestoresAndAMalformedLineEndsTheReading) {
  struct Case {
    const char* stored;
    size_t hits;
    bool ok;
  } cases[] = {{"1", 0, true},
               {"1u1\t0\t5", 1, true},
               {"1u1\t2\t5\nu2\t0\t6", 2, true},
               {"1u1\t0\t5\nu2\tx\t6\nu3\t0\t7", 1, false},
               {"1u1\t0", 0, false}};
  // Reading stops at the first bad line and keeps what came before it. In the fourth case "x" is
  // no retry count, so u1 is kept and u3 is lost although its own line is well formed. In the last
  // case the date is absent, so not even the first hit survives.
  for (const Case& c : cases) {
    bool ok = true;
    const auto q = AnalyticsTracker::Restored(String::FromUtf8(c.stored), ok);
    EXPECT_EQ(q.size(), c.hits) << c.stored;
    EXPECT_EQ(ok, c.ok) << c.stored;
    // Only a well-formed text can come back identical, since a malformed one has lost lines on the
    // way.
    if (c.ok) {
      EXPECT_EQ(AnalyticsTracker::Stored(q).ToUtf8(), c.stored);
    }
  }
}

TEST_F(AnalyticsTrackerTest, TheFirstStartQueuesTheInstallHitOnceAndARestartKeepsWhatWasNotSent) {
  // With a referrer to report, Setup queues an install hit even though DEBUG is on.
  AnalyticsTracker::installReferrer_ = [] { return String(u"utm_source=shop"); };
  transport->Fail("HTTP error 503");  // the collector is down
  // Setup starts sending by itself, with no dispatch call in this test. The failure therefore has
  // to be scripted before it, and the wait has to come before the queue is read.
  AnalyticsTracker::Setup();
  AnalyticsTracker::WaitForSender();
  auto queue = AnalyticsTracker::Queue();
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_NE(queue[0].Url.ToUtf8().find("&tid=UA-61094352-1&"), std::string::npos);
  // The referrer is the last part of the path, after the package name and "referrer". Its "=" is
  // encoded as %3D, so it cannot be taken for a pair of the query.
  EXPECT_NE(queue[0].Url.ToUtf8().find("&dp=%2Fjp.example.isle%2Freferrer%2Futm_source%3Dshop&"), std::string::npos);
  EXPECT_EQ(queue[0].Retry, 1) << "the failed send is counted";
  EXPECT_EQ(transport->Urls().size(), 1u);
  // The next start restores the hit instead of queuing a new install hit,
  // and sends it.
  Restart();
  transport->Push("GIF89a");
  // The referrer function is still set here, so it is the stored queue alone that keeps a second
  // install hit from being made.
  AnalyticsTracker::Setup();
  AnalyticsTracker::WaitForSender();
  EXPECT_TRUE(AnalyticsTracker::Queue().empty());
  ASSERT_EQ(transport->Urls().size(), 2u);
  // Position 0 means the sent address begins with the stored one. The client id is part of it and
  // is fresh for each new hit, so a match shows the old hit was sent and not a rebuilt one.
  EXPECT_EQ(transport->Urls()[1].find(queue[0].Url.ToUtf8()), 0u) << "the same hit";
  EXPECT_EQ(Stored(), "1");
  // A stored empty queue restores empty, and nothing is sent.
  Restart();
  // The text "1" counts as a stored queue even though it holds no hits. This start is therefore
  // not a first one and makes no install hit.
  AnalyticsTracker::Setup();
  AnalyticsTracker::WaitForSender();
  EXPECT_TRUE(AnalyticsTracker::Queue().empty());
  EXPECT_EQ(transport->Urls().size(), 2u);
}

TEST_F(AnalyticsTrackerTest, AFailedSendKeepsItsHitAtTheHeadAndTheQueueStaysBounded) {
  AnalyticsTracker::Setup();
  for (const char16_t* page : {u"one", u"two", u"three"}) AnalyticsTracker::TrackPageView(false, u"QT-1", {page});
  // Two answers for three hits: "one" is sent and leaves the queue, "two" fails and stays at the
  // head with Retry 1, and the sending ends there, so "three" keeps Retry 0.
  transport->Push("GIF89a");
  transport->Fail("HTTP error 500");
  AnalyticsTracker::DispatchPageView();
  AnalyticsTracker::WaitForSender();
  auto queue = AnalyticsTracker::Queue();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_NE(queue[0].Url.ToUtf8().find("&dp=%2Ftwo&"), std::string::npos);
  EXPECT_EQ(queue[0].Retry, 1);
  EXPECT_EQ(queue[1].Retry, 0);
  const std::string stored = Stored();
  EXPECT_LT(stored.find("%2Ftwo"), stored.find("%2Fthree"));
  EXPECT_NE(stored.find("\t1\t"), std::string::npos);
  // With the collector down the queue keeps the newest hits only.
  for (size_t i = 0; i < AnalyticsTracker::MAX_QUEUED_HITS + 10; ++i)
    AnalyticsTracker::TrackPageView(false, u"QT-1", {String::FromUtf8("p" + std::to_string(i))});
  // Two hits were left before the loop and it adds MAX_QUEUED_HITS + 10, which is 12 too many. The
  // oldest 12 go, namely "two", "three" and p0 to p9, so p10 is now at the front.
  queue = AnalyticsTracker::Queue();
  ASSERT_EQ(queue.size(), AnalyticsTracker::MAX_QUEUED_HITS);
  EXPECT_NE(queue.front().Url.ToUtf8().find("&dp=%2Fp10&"), std::string::npos);
  bool ok = false;
  // The bound holds for the stored text as well, so a restart cannot bring back more hits than the
  // queue may hold.
  EXPECT_EQ(AnalyticsTracker::Restored(String::FromUtf8(Stored()), ok).size(), AnalyticsTracker::MAX_QUEUED_HITS);
}

TEST_F(AnalyticsTrackerTest, TheShellSetsUpOnlyWithACollectorAndDispatchesOnReturn) {
  stage::system::ServiceShell shell(nullptr);
  // Without a collector the shell leaves the tracker not set up, and in that state TrackPageView
  // neither queues nor stores. The same shell can still set it up later, once an address is there.
  Config::ANALYTICS_COLLECTOR = u"";
  shell.SetupAnalytics();
  EXPECT_FALSE(AnalyticsTracker::IsSetup()) << "no collector: the program sends nothing";
  Config::ANALYTICS_COLLECTOR = u"https://collector.example.invalid/";
  shell.SetupAnalytics();
  ASSERT_TRUE(AnalyticsTracker::IsSetup());
  AnalyticsTracker::TrackPageView(false, u"QT-1", {u"town"});
  EXPECT_TRUE(transport->Urls().empty()) << "queued, not sent";
  transport->Push("GIF89a");
  // Tracking only queues; it takes this dispatch to send the hit. The reply is pushed first
  // because the sending may begin at once.
  shell.DispatchPageView();  // the application is back from the background
  AnalyticsTracker::WaitForSender();
  EXPECT_EQ(transport->Urls().size(), 1u);
  EXPECT_TRUE(AnalyticsTracker::Queue().empty());
}

}  // namespace
