// The install bonus manager and the companion app's flow: what a fresh
// manager sends; the daily rule across a day's turn at local midnight; a
// bonus for install data already rewarded is refused; a granted bonus is
// clamped to BONUS_MAX, credited to the player's first points and recorded;
// the block round trip; each answer of the companion app (only a granted
// answer pays; a success without bonus data is an unreadable answer; a
// missing app opens the guide screen), with deferred saves off for exactly
// the flow and one save at its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/io/codec/IntentUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/online/ServiceClient.h"
#include "game/forms/SubForm.h"
#include "game/services/ArdelService.h"
#include "game/services/InstallForm.h"
#include "game/services/InstallManager.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"

using namespace ardel;
using ardel::game::BonusItem;
using ardel::game::IbHelper;
using ardel::game::InstallForm;
using ardel::game::InstallManager;
using ardel::game::MyInstall;
using ardel::stage::util::StreamUtil;

namespace {

// Local midnight of 2026-03-08 in UTC, in ms.
constexpr int64_t MIDNIGHT = 1772928000000LL;

// Drives the shared MyInstall manager without a device: its static hooks for the clock, the save,
// the town and the screens lead to fields of the fixture, so a test sets now or townLoaded and
// then reads saves, pushed and the points. A bonus is built by Bonus(), made pending with
// SetIbBonus and paid by ExecuteApplyBonus, or it arrives through LaunchBonusFlow from the plugin
// hook. The hooks, the time zone, the configuration, the point list and the installed service are
// global to the process, so SetUp replaces them and TearDown has to put them back.
class InstallBonusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    const char* tz = std::getenv("TZ");
    hadTz = tz != nullptr;
    // Copied before setenv, which may overwrite the storage getenv pointed to.
    if (tz) keptTz = tz;
    // The daily rule works on local days, so MIDNIGHT is a day's turn only with the zone fixed to
    // UTC; tzset makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    MyInstall::Dispose();
    // The hooks capture this and read the fields when called, so a test may still change now or
    // townLoaded after the manager exists.
    InstallManager::clock_ = [this] { return now; };
    InstallManager::save_ = [this] { ++saves; };
    InstallManager::townLoaded_ = [this] { return townLoaded; };
    InstallManager::pushForm_ = [this](std::shared_ptr<stage::form::FormBase> f) { pushed.push_back(f); };
    auto& app = game::AppData::GetInstance();
    keptPoints = app.pointList_;
    // Two points, so that a credit to the first can be told from one spread over the list.
    app.pointList_ = {std::make_shared<game::Point>(), std::make_shared<game::Point>()};
    client = std::make_shared<stage::system::ServiceClient>();
    Service<stage::system::ArdelBaseServices>::Install(client);
  }
  void TearDown() override {
    game::AppData::GetInstance().pointList_ = keptPoints;
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    // The lambdas hold a pointer to this fixture, which is destroyed after the test; left in
    // place, they would be called on a dead object.
    InstallManager::clock_ = nullptr;
    InstallManager::save_ = nullptr;
    InstallManager::townLoaded_ = nullptr;
    InstallManager::pushForm_ = nullptr;
    IbHelper::plugin_ = nullptr;
    MyInstall::Dispose();
    // hadTz tells a variable that was unset from one set to an empty text, so either returns to
    // its former state.
    if (hadTz)
      setenv("TZ", keptTz.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    stage::Config::ResetToDefaults();
  }
  static int32_t Points(size_t i) { return game::AppData::GetInstance().pointList_[i]->value_; }
  // The fixed state 0 differs from a fresh manager's -1, so a test can see when it was taken over.
  static std::shared_ptr<BonusItem> Bonus(int32_t value, int32_t installGid, int64_t at) {
    auto b = std::make_shared<BonusItem>();
    b->gid_ = 7;
    b->bonusValue_ = value;
    b->receivedTimeMillis_ = at;
    b->state_ = 0;
    b->installDataGid_ = installGid;
    b->gameAppliStateList_ = {{3, 1}};
    return b;
  }
  // The last pushed message screen's text ("" when none).
  std::string Message() {
    // Walks from the newest screen back and skips screens of other types.
    for (auto it = pushed.rbegin(); it != pushed.rend(); ++it)
      if (auto s = std::dynamic_pointer_cast<game::SubForm>(*it)) return s->text_.ToUtf8();
    return "";
  }
  int64_t now = MIDNIGHT;
  int saves = 0;
  bool townLoaded = true;
  std::vector<std::shared_ptr<stage::form::FormBase>> pushed;
  std::vector<std::shared_ptr<game::Point>> keptPoints;
  std::shared_ptr<stage::system::ServiceClient> client;
  bool hadTz = false;
  std::string keptTz;
};

TEST_F(InstallBonusTest, AFreshManagerSendsItsDefaults) {
  auto m = MyInstall::GetInstance();
  const ByteArray sent = m->WriteSendData(String());
  // The block carries no field names: the order and width of these reads are the format, and one
  // wrong width shifts everything after it.
  java::io::ByteArrayInputStream in(sent);
  EXPECT_EQ(StreamUtil::ReadString(in).ToUtf8(), " ") << "no account: a space";
  EXPECT_EQ(StreamUtil::ReadInt(in), stage::Config::PID);
  StreamUtil::ReadString(in);  // the package name
  EXPECT_EQ(StreamUtil::ReadByte(in), 0) << "a rate table follows";
  EXPECT_EQ(StreamUtil::ReadInt(in), 2);
  std::vector<int32_t> rows;
  // The count 2 read above, times three ints a row: 2, 0, 1000 and 2, 100, 3000.
  for (int32_t i = 0; i < 6; ++i) rows.push_back(StreamUtil::ReadInt(in));
  EXPECT_EQ(rows, (std::vector<int32_t>{2, 0, 1000, 2, 100, 3000}));
  EXPECT_EQ(StreamUtil::ReadString(in).ToUtf8(), "メダル");
  EXPECT_EQ(StreamUtil::ReadByte(in), 1) << "hasReceivedToday";
  EXPECT_EQ(StreamUtil::ReadLong(in), 0);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0) << "the layout";
  EXPECT_EQ(StreamUtil::ReadByte(in), 1);
  EXPECT_EQ(StreamUtil::ReadInt(in), -1) << "the state";
  EXPECT_EQ(StreamUtil::ReadInt(in), 999);
  EXPECT_EQ(StreamUtil::ReadShort(in), 0);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0);
  // Nothing may trail the last field, so a field added at the end of the block fails here.
  EXPECT_EQ(in.Available(), 0);
}

// The rule compares calendar days, not elapsed time. A bonus taken at MIDNIGHT - 60000 is closed
// at MIDNIGHT - 1, 59.999 seconds later, and open one millisecond after that; one taken at
// MIDNIGHT stays closed 86399 seconds later and is open at 86400. A last time of 0 counts as never
// received, while -5 keeps the bonus closed, as does layout 1.
TEST_F(InstallBonusTest, TheDailyRuleAcrossADaysTurn) {
  struct Case {
    const char* name;
    int64_t last;
    int64_t at;
    int32_t layout;
    bool open;
  } cases[] = {
      {"never received", 0, MIDNIGHT - 1000, 0, true},
      {"received at 23:59, a second before midnight", MIDNIGHT - 60000, MIDNIGHT - 1000, 0, false},
      {"received at 23:59, a millisecond before midnight", MIDNIGHT - 60000, MIDNIGHT - 1, 0, false},
      {"received at 23:59, at midnight", MIDNIGHT - 60000, MIDNIGHT, 0, true},
      {"received at 00:00, all that day", MIDNIGHT, MIDNIGHT + 86399000, 0, false},
      {"received at 00:00, the next midnight", MIDNIGHT, MIDNIGHT + 86400000, 0, true},
      {"a time before 1970 in the data", -5, MIDNIGHT, 0, false},
      {"another layout", 0, MIDNIGHT, 1, false},
  };
  for (const Case& c : cases) {
    auto m = MyInstall::GetInstance();
    m->lastReceivedTimeMillis_ = c.last;
    m->LAYOUT_ID = c.layout;
    now = c.at;
    EXPECT_EQ(m->EnableTodayBonus(), c.open) << c.name;
    // Every case sets its own layout, so this reset serves whatever runs after the last one.
    m->LAYOUT_ID = 0;
  }
}

TEST_F(InstallBonusTest, AGrantedBonusIsClampedCreditedToThePointsAndRecorded) {
  auto m = MyInstall::GetInstance();
  EXPECT_FALSE(m->EnableBonusItemData(nullptr));
  auto bonus = Bonus(1000, 42, MIDNIGHT + 5000);
  ASSERT_TRUE(m->EnableBonusItemData(bonus));
  // Makes the bonus the pending one; the payment depends on it, as the stray bonus below shows.
  m->SetIbBonus(bonus);
  EXPECT_TRUE(m->ExecuteApplyBonus(bonus));
  EXPECT_EQ(Points(0), 999) << "clamped to BONUS_MAX and credited";
  EXPECT_EQ(Points(1), 0);
  EXPECT_EQ(Message(), "ボーナスを999受け取りました!");
  // The bonus's own time is recorded, not the clock's, which still stands at MIDNIGHT.
  EXPECT_EQ(m->lastReceivedTimeMillis_, MIDNIGHT + 5000);
  EXPECT_EQ(m->state_, 0) << "the bonus's state taken from -1";
  ASSERT_NE(m->SearchInstallDataInfo(42), nullptr);
  EXPECT_EQ(m->SearchInstallDataInfo(42)->gottenTime_, MIDNIGHT + 5000);
  ASSERT_EQ(m->gameAppliStateList_.size(), 1u);
  EXPECT_EQ(m->ibBonus_, nullptr);
  EXPECT_EQ(saves, 1);
  // The refusal goes by the install data id: value and time differ from the first bonus, only 42
  // is the same.
  EXPECT_FALSE(m->EnableBonusItemData(Bonus(5, 42, MIDNIGHT))) << "that install data was rewarded";
  now = MIDNIGHT + 6000;
  EXPECT_FALSE(m->EnableTodayBonus()) << "once a day";

  // A bonus that is not the pending one changes nothing but still saves.
  auto stray = Bonus(10, 43, MIDNIGHT + 9000);
  // The payment above cleared the pending bonus, so this one matches nothing; the save count still
  // goes from 1 to 2.
  m->Provisioning(stray);
  EXPECT_EQ(m->SearchInstallDataInfo(43), nullptr);
  EXPECT_EQ(saves, 2);

  // The base manager clamps to its own maximum and credits nothing.
  InstallManager base;
  // Built directly and not through GetInstance, so Init is called by hand.
  base.Init();
  auto big = Bonus(1000, 1, 1);
  base.SetIbBonus(big);
  base.ExecuteApplyBonus(big);
  // The limit is written into the bonus itself: 1000 becomes 100 here, where MyInstall credits up
  // to 999.
  EXPECT_EQ(big->bonusValue_, 100);
  EXPECT_EQ(Points(0), 999);
}

TEST_F(InstallBonusTest, WithNoTownLoadedABonusIsRecordedAndCreditsNoPoints) {
  townLoaded = false;
  auto m = MyInstall::GetInstance();
  auto bonus = Bonus(30, 7, MIDNIGHT + 5000);
  m->SetIbBonus(bonus);
  // The payment still returns true and its message names the full 30, though nothing is credited.
  EXPECT_TRUE(m->ExecuteApplyBonus(bonus));
  EXPECT_EQ(Points(0), 0) << "no town, no points: none goes into a game that is not played";
  EXPECT_EQ(Message(), "ボーナスを30受け取りました!");
  ASSERT_NE(m->SearchInstallDataInfo(7), nullptr) << "the bonus is recorded";
  EXPECT_EQ(saves, 1);
}

TEST_F(InstallBonusTest, TheBlockReadsBackAndAnEmptyOneKeepsTheStart) {
  auto m = MyInstall::GetInstance();
  auto bonus = Bonus(20, 9, 123456);
  m->SetIbBonus(bonus);
  m->ExecuteApplyBonus(bonus);
  // Switched off first, so that the check after Write proves that Write itself turned it on.
  client->Off(game::ArdelService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  const ByteArray block = m->Write();
  EXPECT_TRUE(client->Check(game::ArdelService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
  // A separate object, so the values checked come from the block and not from the shared manager.
  MyInstall copy;
  copy.Init();
  copy.Load(block);
  EXPECT_EQ(copy.lastReceivedTimeMillis_, 123456);
  EXPECT_EQ(copy.state_, 0);
  ASSERT_NE(copy.SearchInstallDataInfo(9), nullptr);
  EXPECT_EQ(copy.gameAppliStateList_.size(), 1u);
  MyInstall fresh;
  fresh.Init();
  // A block of length zero has to leave what Init set: 1, -1 and an empty list.
  fresh.Load(ByteArray(0));
  EXPECT_EQ(fresh.hasReceivedToday_, 1);
  EXPECT_EQ(fresh.state_, -1);
  EXPECT_TRUE(fresh.installList_.empty());
}

TEST_F(InstallBonusTest, EachAnswerOfTheCompanionApp) {
  const String packed = stage::util::IntentUtil::PackSendData(Bonus(50, 77, MIDNIGHT + 1)->ToBytes());
  // An answer holds three strings: a code, a message and the packed bonus. A failure is thrown as
  // code and message joined by a comma, so 3 with "already" gives "3,already", and an empty
  // message leaves "1,". Bonus data that cannot be read is thrown with code -1, although the app
  // answered 0.
  struct Case {
    const char* name;
    Array<String> answer;
    bool rewardedBefore;
    const char* thrown;  // nullptr: no exception
    bool applied;
    bool guide;
  } cases[] = {
      {"off the device: the guide screen", Array<String>{u"-2", u"", String()}, false, "-2,", false, true},
      {"granted", Array<String>{u"0", u"ok", packed}, false, nullptr, true, false},
      {"granted, that install data already rewarded", Array<String>{u"0", u"ok", packed}, true, nullptr, false, false},
      {"already received, with bonus data: not paid", Array<String>{u"3", u"already", packed}, false, "3,already",
       false, false},
      {"an error, with bonus data: not paid", Array<String>{u"2", u"error", packed}, false, "2,error", false, false},
      {"granted without bonus data: unreadable", Array<String>{u"0", u"", String()}, false,
       "-1,Failed to read install bonus data.", false, false},
      {"bonus data that does not unpack", Array<String>{u"0", u"", u"!!not packed!!"}, false,
       "-1,Failed to read install bonus data.", false, false},
      {"cancelled", Array<String>{u"1", u"", String()}, false, "1,", false, false},
  };
  for (const Case& c : cases) {
    MyInstall::Dispose();
    pushed.clear();
    saves = 0;
    // The point list lives for the whole test, so an earlier case's 50 has to be cleared.
    game::AppData::GetInstance().pointList_[0]->value_ = 0;
    auto m = MyInstall::GetInstance();
    // With id 77 already recorded, the granted answer is turned down quietly: false, no exception
    // and no second payment.
    if (c.rewardedBefore) m->installList_.push_back({77, 1});
    // Starts as true, so a flow that never calls the plugin fails the check below.
    bool reserveDuring = true;
    IbHelper::plugin_ = [&](const String& data, int32_t code) {
      EXPECT_EQ(code, InstallManager::REQUEST_CODE);
      EXPECT_FALSE(stage::util::IntentUtil::UnpackReceivedData(data).IsNull());
      // Probes deferred saving from inside the flow: after the reset, TakeReserveSave gives 0
      // while it is off and another value once it is on again.
      client->SetReserveSave(false);
      reserveDuring = client->TakeReserveSave() != 0;
      return c.answer;
    };
    std::string thrown;
    bool result = false;
    try {
      result = m->LaunchBonusFlow();
    } catch (const Exception& e) {
      thrown = e.Message().ToUtf8();
    }
    EXPECT_EQ(thrown, c.thrown ? c.thrown : "") << c.name;
    EXPECT_EQ(result, c.applied) << c.name;
    EXPECT_EQ(Points(0), c.applied ? 50 : 0) << c.name;
    EXPECT_EQ(m->SearchInstallDataInfo(77) != nullptr, c.applied || c.rewardedBefore) << c.name;
    bool guide = false;
    for (const auto& f : pushed)
      if (auto form = std::dynamic_pointer_cast<InstallForm>(f))
        guide = guide || form->Type() == InstallForm::TYPE_NO_INSTALL;
    EXPECT_EQ(guide, c.guide) << c.name;
    EXPECT_FALSE(reserveDuring) << "deferred saves are off during the flow: " << c.name;
    // The same probe after the flow: deferred saving has to come back on every way out, a thrown
    // exception included.
    client->SetReserveSave(false);
    EXPECT_NE(client->TakeReserveSave(), 0) << "and on again after it: " << c.name;
    // A payment saves in provisioning and again at the end, which makes 2; a refusal or an
    // exception leaves the closing save alone, 1.
    EXPECT_EQ(saves, c.applied ? 2 : 1) << "one save at the end (and the provisioning's): " << c.name;
  }
}

TEST(InstallFormTest, TheWebBoxRectangle) {
  // The margins are equal on both sides: 12 + 456 + 12 = 480 and 32 + 256 + 32 = 320.
  EXPECT_EQ(InstallForm::WebRect(480, 320), (std::array<int32_t, 4>{12, 32, 456, 256}));
}

}  // namespace
