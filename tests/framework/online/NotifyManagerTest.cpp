// The notification manager on a plugin that records what it is asked: the
// stored values restored and removed, the tag strings of local and push
// notifications, a notification scheduled on going away in play and
// cancelled on return, and the values delivered taken once.
#include "framework/online/NotifyManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/online/NotificationPluginServices.h"
#include "framework/online/ServiceClient.h"
#include "framework/online/ServiceShell.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::ServiceClient;
using ardel::stage::system::notification::ui::NotifyManager;

namespace {

// Drives a NotifyManager whose plugin is a recorder installed as a service, so each test reads
// back what reached the platform's side. The fixture's members put the plugin and a client over a
// scripted transport in place, and SetUp then adds a fresh in-memory preference store. Some tests
// call the manager directly; the others go through ServiceShell and the client's game state, which
// reach the manager given to NotifyManager::SetInstance, so that call has to come first.
class RecordingPlugin : public stage::system::NotificationPluginServices {
 public:
  struct Sent {
    int64_t delay;
    std::string text, option;
  };
  std::vector<Sent> sent;
  // Each pair is (notify, alarm): the notifications already shown, then those still scheduled.
  std::vector<std::pair<bool, bool>> cancels;
  std::vector<String> delivered;
  int removals = 0;
  // Starts at 2, which the manager reports as FilterLevel::Middle; setting Important writes 1
  // here.
  int32_t filter = 2;
  void SendNotification(int64_t delay, const String& text, const String& option) override {
    sent.push_back({delay, text.ToUtf8(), option.ToUtf8()});
  }
  void CancelNotifications(bool notify, bool alarm) override { cancels.emplace_back(notify, alarm); }
  std::vector<String> GetNotificationData() override { return delivered; }
  // Empties the list as well as counting, so a second refresh finds no values to take.
  void RemoveNotificationData() override {
    ++removals;
    delivered.clear();
  }
  int32_t GetNotificationFilter() override { return filter; }
  void SetNotificationFilter(int32_t level) override { filter = level; }
};

// A game's manager: going away in play, it schedules one reminder.
class GameNotify : public NotifyManager {
 public:
  int received = 0;
  void OnNotify() override { SendString(7, 3600, u"町の住民が待っています", u""); }
  // Counts calls, not values: two values delivered together raise it by one.
  void OnReceiveValue() override { ++received; }
};

class NotifyManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    ServiceClient::SetOfflineMode(false);
    stage::io::PreferenceStore::Install(std::make_shared<stage::io::MemoryPreferenceStore>());
  }
  // Runs before the members below are destroyed, so the manager is let go while the plugin and
  // client services are still installed.
  void TearDown() override {
    NotifyManager::SetInstance(nullptr);
    stage::io::PreferenceStore::Install(nullptr);
    Config::ResetToDefaults();
  }
  // Declaration order matters from here on: each scope takes the object declared before it, and
  // the client takes the transport.
  std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
  ScopedService<stage::system::NotificationPluginServices> pluginScope{plugin};
  std::shared_ptr<ListTransport> transport = std::make_shared<ListTransport>();
  std::shared_ptr<ServiceClient> client = std::make_shared<ServiceClient>(transport, u"https://h.example.invalid/");
  ScopedService<stage::system::ArdelBaseServices> clientScope{client};
};

TEST_F(NotifyManagerTest, StoredValuesAreRestoredAndRemovedByIndex) {
  // Filled before the manager is built. Six lines give five values, a to e, because the blank line
  // counts for none.
  stage::io::PreferenceStore::Instance()->SetString(NotifyManager::NOTIFY_DATA_PREFS, u"a\n\nb\nc\nd\ne");
  NotifyManager m;
  ASSERT_EQ(m.GetValuesNum(), 5);
  EXPECT_EQ(m.GetValue(1), u"b");
  EXPECT_TRUE(m.GetValue(5).IsNull());
  EXPECT_TRUE(m.GetValue(-1).IsNull());
  EXPECT_EQ(m.GetFilterLevel(), NotifyManager::FilterLevel::Middle) << "the plugin's filter";
  // Indexes refer to the list as it was before the call: 2 and 0 take c and a, the repeated 2
  // takes nothing more and 9 is ignored, leaving b, d, e. Removing one by one in the order given
  // would make the second 2 take e as well.
  m.RemoveValues({2, 0, 2, 9});
  ASSERT_EQ(m.GetValuesNum(), 3);
  EXPECT_EQ(m.GetValue(0), u"b");
  EXPECT_EQ(m.GetValue(1), u"d");
  EXPECT_EQ(stage::io::PreferenceStore::Instance()->GetString(NotifyManager::NOTIFY_DATA_PREFS, u""), u"b\nd\ne");
  m.ClearValues();
  // The default differs from the expected result, so a missing key would fail here.
  EXPECT_EQ(stage::io::PreferenceStore::Instance()->GetString(NotifyManager::NOTIFY_DATA_PREFS, u"x"), u"");
  m.SetFilterLevel(NotifyManager::FilterLevel::Important);
  EXPECT_EQ(plugin->filter, 1);
}

// The manager puts "@id" first, then adds "@level 0" unless the option brings its own "@level"
// tag. The tag must match as a whole word, so "@levelled 3" still gets the default. SendText keeps
// 0 as the outer id and carries its own 5 in a second "@id" tag.
TEST_F(NotifyManagerTest, LocalNotificationsCarryTheirTags) {
  NotifyManager m;
  struct Case {
    std::function<void()> send;
    const char* option;
  } cases[] = {
      {[&] { m.SendString(7, 60, u"t", u"@level 2 @x y"); }, "@id 7 @level 2 @x y"},
      {[&] { m.SendString(7, 60, u"t", u"@x y"); }, "@id 7 @level 0 @x y"},
      {[&] { m.SendString(60, u"t", u""); }, "@id 0 @level 0 "},
      {[&] { m.SendText(5, 60, u"t", u"@x y"); }, "@id 0 @level 0 @id 5 @multiline on @x y"},
      {[&] { m.SendString(7, 60, u"t", u"@levelled 3"); }, "@id 7 @level 0 @levelled 3"},
  };
  for (const Case& c : cases) {
    c.send();
    // The list is not cleared between cases, so this only guards the back() calls below.
    ASSERT_FALSE(plugin->sent.empty());
    EXPECT_EQ(plugin->sent.back().option, c.option);
    EXPECT_EQ(plugin->sent.back().delay, 60);
  }
}

TEST_F(NotifyManagerTest, PushMessagesGoThroughTheServiceOnlyWhileTheFlagIsOn) {
  auto m = std::make_shared<NotifyManager>();
  NotifyManager::SetInstance(m);
  // Queued before the login, since the transport throws when its list is empty.
  transport->Push("OK\n148\n1700000000000\n5\n9\n7");
  ASSERT_TRUE(client->ConnectLogin(false, false));
  // Taken after the login, which has added addresses of its own.
  const size_t before = transport->Urls().size();
  m->SendPushString(u"700001", u"hello", u"");
  EXPECT_EQ(transport->Urls().size(), before) << "push is off";
  m->SetPushEnable(true);
  transport->Push("OK\n");
  m->SendPushString(-1, u"700001", u"hello", u"@level 3 ");
  ASSERT_EQ(transport->Urls().size(), before + 1);
  std::string body = transport->Bodies().back();
  // With POST_MARK on, a body ends in a four-byte mark, which is cut off before the text is
  // compared.
  if (Config::POST_MARK) body.resize(body.size() - 4);
  EXPECT_EQ(body, "@id -1@text hello @level 3 ");
  const std::string query = PlainQuery(transport->Urls().back());
  EXPECT_EQ(QueryValue(query, "to_friendid"), "700001");
  EXPECT_EQ(QueryValue(query, "key"), "") << "no separate id for -1";
  transport->Push("OK\n");
  m->SendPushText(u"700001", u"hi", u"");
  body = transport->Bodies().back();
  if (Config::POST_MARK) body.resize(body.size() - 4);
  // Without an id given, SendPushText uses 100, in the body and as the query's key. The default
  // level of a push is 1, where a local notification gets 0.
  EXPECT_EQ(body, "@id 100@text hi @level 1 @id 100 @multiline on ");
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "key"), "100");
}

TEST_F(NotifyManagerTest, GoingAwayInPlaySchedulesAndComingBackCancels) {
  auto game = std::make_shared<GameNotify>();
  NotifyManager::SetInstance(game);
  stage::system::ServiceShell shell(client);
  // Not in play: going away schedules nothing.
  shell.ScheduleNotifications();
  EXPECT_TRUE(plugin->sent.empty());
  // Play starts: the shown notifications are cleared, and the alarms.
  client->SetGameState(true);
  // A count of one also shows that the scheduling tried before play cancelled nothing.
  ASSERT_EQ(plugin->cancels.size(), 1u);
  EXPECT_EQ(plugin->cancels[0], std::make_pair(true, true));
  shell.ScheduleNotifications();
  ASSERT_EQ(plugin->sent.size(), 1u) << "scheduled";
  EXPECT_EQ(plugin->sent[0].text, "町の住民が待っています");
  EXPECT_EQ(plugin->sent[0].option, "@id 7 @level 0 ");
  // Scheduling drops only the pending alarms, so repeated departures do not pile up reminders, and
  // leaves the shown notifications alone.
  EXPECT_EQ(plugin->cancels[1], std::make_pair(false, true)) << "the old alarms go first";
  shell.CancelNotifications();
  EXPECT_EQ(plugin->cancels.back(), std::make_pair(true, true)) << "cancelled on return";
  // Play stops: nothing is scheduled, since play has stopped.
  client->SetGameState(false);
  EXPECT_EQ(plugin->sent.size(), 1u);
  shell.CancelNotifications();
  // Out of play, a return clears the shown notifications but leaves the alarms.
  EXPECT_EQ(plugin->cancels.back(), std::make_pair(true, false));
}

TEST_F(NotifyManagerTest, DeliveredValuesAreTakenOnceAndStored) {
  auto game = std::make_shared<GameNotify>();
  NotifyManager::SetInstance(game);
  stage::system::ServiceShell shell(client);
  plugin->delivered = {u"reward=3", u"gift=7"};
  // The first call takes both values and has the plugin remove them; the second finds none, so it
  // neither notifies the game nor asks for a removal again.
  shell.RefreshNotifyValues();
  shell.RefreshNotifyValues();
  EXPECT_EQ(game->GetValuesNum(), 2);
  EXPECT_EQ(game->received, 1);
  EXPECT_EQ(plugin->removals, 1);
  EXPECT_EQ(stage::io::PreferenceStore::Instance()->GetString(NotifyManager::NOTIFY_DATA_PREFS, u""),
            u"reward=3\ngift=7");
  // A second manager over the same store stands for the next start of the game.
  NotifyManager next;
  EXPECT_EQ(next.GetValue(1), u"gift=7") << "kept for the next start";
}

}  // namespace
