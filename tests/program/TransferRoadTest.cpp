// A data transfer between two installations through our online service, as
// players make it: the service is started on loopback and given to the game
// by ARDEL_SERVICE_URL; in the first installation (a saved town in slot 1)
// the transfer button, "ゲームデータを送る" and "はい" upload the saves and the
// title shows the data code; in a second installation, with data of its
// own, the transfer button, "ゲームデータを受け取る", the code typed and
// Return receive them, the program starts again on the received saves, and
// "つづきから" continues the received town. The slot holds the sent bytes,
// the receiver's own town is its backup and the code is marked taken. SDL
// events pushed into the host's queue.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "framework/app/panel/FepPanel.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/TextOps.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/services/Migration.h"
#include "tests/program/PushedInput.h"
#include "tests/program/ServedServiceTest.h"
#include "tests/support/standin/StandInDb.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace transfer_road {

using game::Migration;
using game::MyMigration;
using stage::io::RecordStore;

// Title frames counted from the title's first (none before it).
struct TitleCount {
  int32_t title = -1;
  bool Next(const std::u16string& top) {
    if (title < 0 && top != u"TitleForm") return false;
    ++title;
    return true;
  }
};

class TransferRoadTest : public ServedServiceTest {
 protected:
  void SetUp() override {
    MyMigration::Dispose();
    // A receive of an earlier case in this process asked for its restart.
    game::MigrationForm::migrationReboot_ = false;
    ServedServiceTest::SetUp();
  }
  void TearDown() override {
    game::MigrationRecords::WaitForSender();
    MyMigration::Dispose();
    ServedServiceTest::TearDown();
    // The first installation's folder (the run's own is the second's).
    if (!sender_.empty() && sender_ != folder_) fs::remove_all(sender_);
  }
  // The store's record of `folder` as the game reads it.
  static ByteArray Record(const fs::path& folder, int32_t record) {
    OpenedRecords opened(folder);
    auto store = RecordStore::OpenRecordStore(0);
    return store->ExistRecord(record) ? store->ReadRecord(record) : ByteArray();
  }
  static std::string Text(const ByteArray& b) {
    return b.IsNull() ? std::string("-") : std::string(b.begin(), b.end());
  }

  // The sender, the kept saved town in slot 1, sends it by the player's
  // inputs on the title; answers the data code shown (empty: none).
  std::string SendTheSavedTown(const ByteArray& slot1 = GoldenRecord(), bool summary = true) {
    sender_ = folder_;
    LayStore(GoldenStore(slot1, summary));
    std::string code;
    TitleCount t;
    int32_t sentAt = -1;
    Player player;
    Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
      if (!t.Next(top)) return;
      // A drawn frame lays the button's touch area.
      if (t.title == 20) (void)host.Device()->ReadScreen();
      player.ClickArea(25, t.title, Migration::BUTTON_TOUCH_VALUE);
      player.Key(70, t.title, SDLK_RETURN);   // "ゲームデータを送る"
      player.Key(100, t.title, SDLK_RETURN);  // "はい"
      if (sentAt < 0 && MyMigration::GetInstance()->State() == 0) sentAt = t.title;
      if (sentAt >= 0 && t.title == sentAt + 20) {
        KeepCapture(host.Device()->ReadScreen(), "transfer-sent.png");
        code = MyMigration::GetInstance()->Code().ToUtf8();
        host.Quit();
      }
      if (t.title == 30000) host.Quit();  // the requests take their own time
    });
    return code;
  }
  // The receiver: a second installation with a town of its own ("灯台町")
  // in slot 1, in the run's folder from now on.
  void LayTheReceiver() {
    MyMigration::Dispose();
    folder_ = sender_.string() + "-receiver";
    fs::create_directories(folder_ / "replay");
    stage::util::Property own = AppData::LoadGameSave(GoldenRecord());
    own.strs[AppData::SAVES_NAME] = u"灯台町";
    LayStore(GoldenStore(own.ToByteArray()));
  }
  // The title's transfer button, "ゲームデータを受け取る" and `code` typed
  // into its entry; answers the frame the entry opened (-1: never).
  static int32_t Receive(Player& player, int32_t title, const std::string& code, int32_t& typedAt) {
    player.ClickArea(25, title, Migration::BUTTON_TOUCH_VALUE);
    player.Key(60, title, SDLK_DOWN);  // "ゲームデータを受け取る"
    player.Key(80, title, SDLK_RETURN);
    if (typedAt < 0 && title > 80 && stage::panel::FepPanel::Current()) typedAt = title;
    if (typedAt >= 0 && title == typedAt + 5) PushTyped(code.c_str());
    if (typedAt >= 0) player.Key(typedAt + 10, title, SDLK_RETURN);
    return typedAt;
  }

  // What the receiver met while it received `code` by the player's inputs:
  // its store files as the title showed them and after the run, each
  // message screen that came on top (once), and the transfer screen's
  // failure text. The run ends 60 frames after the last message came (a
  // second one would come within them); `capture` is kept 15 frames after it.
  struct Received {
    std::map<std::string, std::vector<uint8_t>> before, after;
    std::vector<std::string> messages;
    std::string failure, shown;
    int32_t typedAt = -1;
  };
  Received ReceiveAndWatch(const std::string& code, const char* capture) {
    Received r;
    std::u16string last;
    TitleCount t;
    int32_t messageAt = -100;
    std::shared_ptr<game::MigrationForm> screen;
    Player player;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
      if (!t.Next(top)) return;
      if (t.title == 20) r.before = StoreFiles(folder_), (void)host.Device()->ReadScreen();
      if (t.title == 60) screen = Top<game::MigrationForm>();
      Receive(player, t.title, code, r.typedAt);
      if (r.typedAt >= 0 && top != last && top != u"MigrationForm" && top != u"TitleForm") {
        r.messages.push_back(String(top).ToUtf8());
        if (auto dialog = Top<game::SubFormDialog>()) {
          // Its line breaks as the layout reads them.
          r.shown = String(stage::util::text::ReplaceAll(dialog->msg_.OrEmpty(), u"<br>", u"\n")).ToUtf8();
        }
        messageAt = t.title;
      }
      if (t.title == messageAt + 15) KeepCapture(host.Device()->ReadScreen(), capture);
      last = top;
      if (t.title == messageAt + 60) {
        if (screen) r.failure = screen->FailureText().ToUtf8();
        host.Quit();
      }
      // A late answer comes after the client's time limit, kept in wall
      // time: a count of frames could run out first on a fast machine.
      if (std::chrono::steady_clock::now() > giveUp) host.Quit();
    });
    r.after = StoreFiles(folder_);
    return r;
  }
  // The game's saves among the store files (store 0: the system save, the
  // slots and their backups); the service's own record beside them keeps
  // what the service answered (its login), which is not a save.
  static std::map<std::string, std::vector<uint8_t>> Saves(const std::map<std::string, std::vector<uint8_t>>& files) {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& [name, bytes] : files)
      if (name.size() == 4 && name[0] == '0') out[name] = bytes;
    return out;
  }
  // Our service's state: `mode` for the tag's next `count` requests.
  void Fault(const std::string& mode, int count) {
    online_test::StandInDb db((fs::path(serviceDir_) / "state.sqlite").string());
    ASSERT_TRUE(db.Ok());
    db.SetFault("island", mode, count);
  }

  fs::path sender_;
};

TEST_F(TransferRoadTest, ASavedTownSentByItsCodeContinuesInASecondInstallationAndTheOldRecordsAreItsBackups) {
  const std::string code = SendTheSavedTown();
  ASSERT_FALSE(code.empty()) << "the title shows the data code";
  const fs::path sender = sender_;
  const ByteArray sentSlot = Record(sender, AppData::RSSYS_SAVE1);
  ASSERT_GT(sentSlot.Length(), 0);
  LayTheReceiver();
  const ByteArray ownSlot = Record(folder_, AppData::RSSYS_SAVE1);
  ASSERT_GT(ownSlot.Length(), 0);
  ASSERT_NE(Text(ownSlot), Text(sentSlot));
  {
    TitleCount t;
    int32_t typedAt = -1, reboots = 0, message = 0, waited = 0;
    std::u16string last;
    ContinuedTown opener;
    bool received = false;
    Player player;
    Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
      // The received transfer starts the program again at its boot form.
      if (!received && game::Migration::MigrationReboot()) received = true;
      if (received) {
        // The completion message, closed by its OK.
        if (top == u"SubFormDialogOKSub") {
          player.Key(20, ++message, SDLK_RETURN);
          KeepCapture(host.Device()->ReadScreen(), "transfer-received.png");
        }
        if (++waited == 30000) host.Quit();
        if (top == u"TitleForm" && last != u"TitleForm") ++reboots;
        last = top;
        if (reboots == 0) return;
        const int32_t town = opener.Frame(top, host, player, 300);
        if (town == 30) {
          KeepCapture(host.Device()->ReadScreen(), "transfer-received-town.png");
          host.Quit();
        }
        return;
      }
      if (!t.Next(top)) return;
      if (t.title == 20) (void)host.Device()->ReadScreen();
      Receive(player, t.title, code, typedAt);
      if (t.title == 30000) host.Quit();  // the requests take their own time
    });
    EXPECT_GE(typedAt, 0) << "the code entry opened";
    EXPECT_TRUE(received) << "the transfer was received";
    EXPECT_EQ(opener.Town(), 30) << "the received town continues";
  }
  game::MigrationRecords::WaitForSender();
  EXPECT_EQ(Text(Record(folder_, AppData::RSSYS_SAVE1)), Text(sentSlot)) << "the town's saved bytes as sent";
  EXPECT_EQ(Text(Record(folder_, AppData::RSSYS_SAVE1_BACKUP)), Text(ownSlot))
      << "the receiver's own town is its backup";
  EXPECT_TRUE(game::MigrationRecords::PendingCode().IsNullOrEmpty()) << "the code was marked taken";
}

// The service stopped between the send and the receive: the second
// installation's saves stay byte for byte as they were, the player sees one
// message (the transfer screen's failure, not a dialog after a dialog), and
// the title is free.
TEST_F(TransferRoadTest, WithTheServiceStoppedAfterTheSendTheReceiverKeepsItsSavesAndSeesOneMessage) {
  const std::string code = SendTheSavedTown();
  ASSERT_FALSE(code.empty()) << "the title shows the data code";
  ASSERT_EQ(service_->Stop(SIGTERM), 0) << "the service stopped cleanly";
  service_.reset();
  LayTheReceiver();
  const Received r = ReceiveAndWatch(code, "transfer-service-stopped.png");
  ASSERT_GE(r.typedAt, 0) << "the code entry opened";
  EXPECT_EQ(r.messages.size(), 1u) << ::testing::PrintToString(r.messages);
  EXPECT_FALSE(r.failure.empty()) << "the transfer screen says why";
  ASSERT_FALSE(r.before.empty());
  EXPECT_EQ(r.after, r.before) << "no save of the receiver changed";
}

// Our service answering the receive with garbage (far over the reply's
// limit) or late, or with blocks that do not load as saves: the second
// installation's saves stay byte for byte, the player sees one message,
// and it is the game's own (not the network's text).
TEST_F(TransferRoadTest, AGarbageOrLateAnswerLeavesTheReceiversSavesAndShowsOneMessageOfTheGamesOwn) {
  const std::string code = SendTheSavedTown();
  ASSERT_FALSE(code.empty()) << "the title shows the data code";
  LayTheReceiver();
  const fs::path receiver = folder_;
  for (const char* mode : {"garbage", "slow"}) {
    SCOPED_TRACE(mode);
    Fault(mode, 1000);
    const Received r = ReceiveAndWatch(code, (std::string("transfer-") + mode + ".png").c_str());
    Fault("", 0);
    ASSERT_GE(r.typedAt, 0) << "the code entry opened";
    EXPECT_EQ(r.messages.size(), 1u) << ::testing::PrintToString(r.messages);
    EXPECT_FALSE(r.shown.empty()) << "the message says why";
    EXPECT_EQ(r.shown.find("通信を許可し"), std::string::npos) << "not the network's text: " << r.shown;
    EXPECT_LE(r.shown.size(), 3 * 200u + 16) << "bounded";
    ASSERT_EQ(Saves(r.before).size(), 6u);
    EXPECT_EQ(Saves(r.after), Saves(r.before)) << "no save of the receiver changed";
    ASSERT_EQ(folder_, receiver);
  }
}

TEST_F(TransferRoadTest, ATransferWhoseSlotDoesNotLoadIsRefusedAndTheReceiversSavesStay) {
  const std::string code = SendTheSavedTown(ByteArray::FromVector({'d', 'a', 'm', 'a', 'g', 'e', 'd'}), false);
  ASSERT_FALSE(code.empty()) << "the title shows the data code";
  LayTheReceiver();
  const Received r = ReceiveAndWatch(code, "transfer-unloadable.png");
  ASSERT_GE(r.typedAt, 0) << "the code entry opened";
  EXPECT_EQ(r.messages.size(), 1u) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(r.shown, "受け取ったデータはセーブデータとして\n読み込めないため、データ移行を中止しました");
  ASSERT_EQ(Saves(r.before).size(), 6u);
  EXPECT_EQ(Saves(r.after), Saves(r.before)) << "no save of the receiver changed";
}

}  // namespace transfer_road
