// The install bonus through our online service, in the shipped program: a
// kept town is continued with the service on loopback (ARDEL_SERVICE_URL,
// its account server beside it) and a linked account; the install bonus
// screen, which no game screen opens, is pushed over the town as a menu
// entry would push it. Its claim asks the one-time password, the waiting
// screen fetches the bonus the service grants and the player closes the
// message with Return. The town's slot then holds the credited points and
// the service record the day's mark and the install data rewarded; a
// restart of the program reads the mark back from the record, so the
// bonus is not open again that day. SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include "framework/io/codec/Base64.h"
#include "framework/io/services/PreferenceStore.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/services/ArdelService.h"
#include "game/services/InstallForm.h"
#include "game/services/InstallManager.h"
#include "game/services/LoginForm.h"
#include "game/state/Point.h"
#include "tests/program/PushedInput.h"
#include "tests/program/ServedServiceTest.h"
#include "tests/support/standin/StandInDb.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace install_bonus_road {

using game::ArdelService;
using game::BonusItem;
using game::InstallForm;
using game::InstallManager;
using game::LoginForm;
using game::MyInstall;
using stage::io::RecordStore;

// The time the service grants the bonus at: 2026-03-08 10:00 UTC.
constexpr int64_t GRANTED_AT = 1772964000000LL;
constexpr int32_t BONUS = 40, INSTALL_DATA = 12;

class InstallBonusRoadTest : public ServedServiceTest {
 protected:
  void SetUp() override {
    MyInstall::Dispose();
    keptAccountServer_ = LoginForm::ARDEL_ACOUNT_SERVER;
    ServedServiceTest::SetUp();
    if (service_) LoginForm::ARDEL_ACOUNT_SERVER = String::FromUtf8(service_->Url("/island/acc/"));
  }
  void TearDown() override {
    LoginForm::ARDEL_ACOUNT_SERVER = keptAccountServer_;
    MyInstall::Dispose();
    ServedServiceTest::TearDown();
  }
  // The service grants `value` for install data `gid` to the next ask.
  void Grant(int32_t value, int32_t gid) {
    BonusItem b;
    b.bonusValue_ = value;
    b.receivedTimeMillis_ = GRANTED_AT;
    b.installDataGid_ = gid;
    const std::string reply = "0|ok|" + stage::util::Base64::Encode(b.ToBytes()).ToUtf8();
    online_test::StandInDb db((serviceDir_ / "state.sqlite").string());
    ASSERT_TRUE(db.Ok());
    db.Column("INSERT OR REPLACE INTO install_grants VALUES('island', ?1)", {reply});
  }
  // The first points of the town in slot 1 of `folder`'s store.
  static int32_t SavedPoints(const fs::path& folder) {
    OpenedRecords opened(folder);
    auto store = RecordStore::OpenRecordStore(0);
    const stage::util::Property save = AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE1));
    const auto points = SavedList<game::Point>(save.bins[AppData::SAVEB_POINT]);
    return points.empty() ? -1 : points[0]->value_;
  }
  // The slots of `folder`'s store and their backups ("-" for none).
  static std::vector<std::string> Slots(const fs::path& folder) {
    OpenedRecords opened(folder);
    auto store = RecordStore::OpenRecordStore(0);
    std::vector<std::string> out;
    for (int32_t r :
         {AppData::RSSYS_SAVE1, AppData::RSSYS_SAVE2, AppData::RSSYS_SAVE1_BACKUP, AppData::RSSYS_SAVE1_BACKUP + 1}) {
      const ByteArray b = store->ExistRecord(r) ? store->ReadRecord(r) : ByteArray();
      out.push_back(b.IsNull() ? std::string("-") : std::string(b.begin(), b.end()));
    }
    return out;
  }
  // The service record `folder` keeps beside the system save.
  static ByteArray ServiceRecord(const fs::path& folder) {
    OpenedRecords opened(folder);
    return RecordStore::ReadRecord(ArdelService::RECORD_STORE, ArdelService::RECORD);
  }

  // The install bonus screen's claim pushed at frame 20 of `frame` (an
  // account linked on the account server's page), its message read and
  // closed by Return; answers whether the message closed, with its text in
  // `message`. `home` is the screen it closes onto.
  struct Claim {
    int32_t messageAt = -1, closedAt = -1;
    std::string message;
    bool Step(int32_t frame, const std::u16string& top, const std::u16string& home, Player& player,
              platform::SdlHost& host, const char* capture) {
      if (frame == 20) {
        stage::io::PreferenceStore::Instance()->SetString(LoginForm::PREF_USR_OBJ_ID, u"usr-77");
        FormManager::GetInstance()->Push(std::make_shared<InstallForm>(InstallForm::TYPE_INSTALL_BONUS));
      }
      if (messageAt < 0 && top == u"SubFormDialogOKSub") {
        messageAt = frame;
        if (auto dialog = Top<game::SubFormDialog>()) message = dialog->msg_.ToUtf8();
      }
      if (messageAt > 0 && frame == messageAt + 15) KeepCapture(host.Device()->ReadScreen(), capture);
      if (messageAt > 0) player.Key(messageAt + 20, frame, SDLK_RETURN);
      if (messageAt > 0 && closedAt < 0 && frame > messageAt + 20 && top == home) closedAt = frame;
      return closedAt > 0 && frame == closedAt + 10;
    }
  };

  String keptAccountServer_;
};

TEST_F(InstallBonusRoadTest, AGrantedBonusLandsInTheSavedTownAndTheServiceRecordAndStaysTakenAfterARestart) {
  LayStore(GoldenStore());
  const int32_t pointsBefore = SavedPoints(folder_);
  ASSERT_GE(pointsBefore, 0);
  Grant(BONUS, INSTALL_DATA);

  int32_t town = -1;
  Claim claim;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (claim.Step(town, top, u"GameForm", player, host, "install-bonus-received.png") || town == 30000)
      host.Quit();  // the requests take their own time
  });
  ASSERT_GT(town, 20) << "the town opened";
  ASSERT_GT(claim.messageAt, 0) << "the bonus's message showed";
  EXPECT_EQ(claim.message, "ボーナスを40受け取りました!");
  EXPECT_GT(claim.closedAt, 0) << "Return closed it onto the town";

  EXPECT_EQ(SavedPoints(folder_), pointsBefore + BONUS) << "the town's slot holds the credited points";
  const ByteArray record = ServiceRecord(folder_);
  ASSERT_GT(record.Length(), 0);

  // The program started again reads the mark from the record alone.
  MyInstall::Dispose();
  int32_t title = 0;
  bool marked = false, open = true;
  int64_t mark = 0;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (top != u"TitleForm" || ++title < 20) return;
    if (auto m = InstallManager::GetInstance()) {
      marked = m->SearchInstallDataInfo(INSTALL_DATA) != nullptr;
      mark = m->lastReceivedTimeMillis_;
      InstallManager::clock_ = [] { return GRANTED_AT + 60000; };
      open = m->EnableTodayBonus();
      InstallManager::clock_ = nullptr;
    }
    host.Quit();
  });
  EXPECT_TRUE(marked) << "the install data rewarded is read back from the saved record";
  EXPECT_EQ(mark, GRANTED_AT) << "the day's mark";
  EXPECT_FALSE(open) << "the bonus is not open again that day";
  EXPECT_EQ(SavedPoints(folder_), pointsBefore + BONUS) << "the points stay in the slot";
}

}  // namespace install_bonus_road

namespace install_bonus_road {

// Over the title no game is played: the bonus is recorded in the service
// record, but no points are credited and no slot is written.
TEST_F(InstallBonusRoadTest, OverTheTitleTheBonusIsRecordedAndNoSlotIsWritten) {
  LayStore(GoldenStore());
  Grant(BONUS, INSTALL_DATA);
  const std::vector<std::string> before = Slots(folder_);
  int32_t title = 0;
  Claim claim;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title == 0 && top != u"TitleForm") return;
    ++title;
    if (claim.Step(title, top, u"TitleForm", player, host, "install-bonus-title.png") || title == 30000)
      host.Quit();  // the requests take their own time
  });
  ASSERT_GT(claim.messageAt, 0) << "the bonus's message showed";
  EXPECT_EQ(claim.message, "ボーナスを40受け取りました!");
  EXPECT_GT(claim.closedAt, 0) << "Return closed it onto the title";
  EXPECT_EQ(Slots(folder_), before) << "both slots and their backups are as they were";
  ASSERT_GT(ServiceRecord(folder_).Length(), 0);
  MyInstall::Dispose();
  {
    // The record's block, read as the next start reads it.
    OpenedRecords opened(folder_);
    auto service = std::make_shared<ArdelService>();
    service->Init(AppData::APP_VER, u"https://h.example.invalid/", u"https://h.example.invalid/",
                  RecordStore::ReadRecord(ArdelService::RECORD_STORE, ArdelService::RECORD),
                  stage::system::ServiceClient::NETLEVEL_LOW);
  }
  auto m = InstallManager::GetInstance();
  ASSERT_NE(m, nullptr) << "the record carries the install bonus's block";
  EXPECT_NE(m->SearchInstallDataInfo(INSTALL_DATA), nullptr) << "the install data rewarded";
}

}  // namespace install_bonus_road
