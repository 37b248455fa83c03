// The account link, the account data and the online rankings against the
// stand-in's account server: the portal pages open with the values the
// server encrypted, the device key as it is stored and never anywhere else;
// a failing step shows its error text with its code; a score is registered
// without its thousands separators; the transfer code is kept under the
// linked account; the account data is split into its parts. With the
// server down each step fails with its code and nothing stored is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/base/Service.h"
#include "framework/base/URLEncoder.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/online/CurlFormPoster.h"
#include "game/main/Main.h"
#include "game/main/services/AccountKeyServices.h"
#include "game/main/services/TitleScreenServices.h"
#include "game/services/ArdAccntForm.h"
#include "game/services/ArdelService.h"
#include "game/services/LoginForm.h"
#include "game/services/RankingForm.h"
#include "game/services/ServerRoutine.h"
#include "game/services/ServiceSetup.h"
#include "tests/framework/io/runtime/RecordingLog.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::game::ArdAccntForm;
using ardel::game::ArdelAccountConnect;
using ardel::game::LoginForm;
using ardel::game::RankingForm;
using ardel::game::ServerRoutine;

namespace {

// A value as the pages' addresses carry it.
std::string E(const std::string& s) { return java::net::URLEncoder::Encode(String::FromUtf8(s)).ToUtf8(); }

// Each test runs the login, ranking and account code against a local test server and observes it
// from two sides: the addresses collected in opened, and the server's tables read through state.
// The code under test keeps its state in statics and installed services, so SetUp replaces them
// and TearDown puts them back; a static that SetUp starts to change needs its reset there too. The
// server's replies leave values legible, as in enc3(U77), so a test can spell out a whole expected
// address.
class AccountStandInTest : public StandInFixture {
 protected:
  // The order matters. The base fixture comes first because the addresses are built from its host,
  // and the preference store and transport must be in place before the key is made at the end.
  void SetUp() override {
    StandInFixture::SetUp();
    Config::PID = 169;
    stage::io::PreferenceStore::Install(std::make_shared<stage::io::MemoryPreferenceStore>());
    poster_.emplace(stage::system::CurlFormPoster::ForLoopbackTests());
    stage::io::Http::SetTransport(CurlTransport::ForLoopbackTests());
    // With retries off, a failed request is final, so the failure tests see the error text after a
    // single attempt.
    stage::io::Http::SetIsRetryEnable(false);
    client = NewClient();
    Service<stage::system::ArdelBaseServices>::Install(client);
    LoginForm::NUMB_SERVER = String::FromUtf8(host);
    LoginForm::ARDEL_ACOUNT_SERVER = String::FromUtf8(host + "acc/");
    ArdAccntForm::domein_ = String::FromUtf8(host);
    // No browser starts: the address is recorded and true reports a successful opening. The lambda
    // holds this fixture, so TearDown has to clear the hook before the fixture is destroyed.
    LoginForm::openBrowser_ = [this](const String& url) {
      opened.push_back(url.ToUtf8());
      return true;
    };
    // msg_ starts null rather than merely empty, because a null message is how a test tells that
    // no step failed. It is static, so an earlier test's error would otherwise still be there.
    LoginForm::msg_ = String();
    // A reply left waiting here would make SetAndViewRankData open a result page even for a score
    // of "0".
    RankingForm::ret_ = String::Empty();
    // The key goes into the preference store installed above, so this must follow that Install.
    // The tests compare posts, addresses and log lines with the copy kept in key.
    game::AccountKeyServices::Get()->SetKey();
    key = LoginForm::GetKey().ToUtf8();
  }
  void TearDown() override {
    LoginForm::openBrowser_ = nullptr;
    LoginForm::NUMB_SERVER = u"https://numb.example.invalid/";
    LoginForm::ARDEL_ACOUNT_SERVER = u"https://account.example.invalid/";
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    stage::io::Http::SetTransport(nullptr);
    stage::io::Http::SetIsRetryEnable(true);
    // The scoped poster is released here rather than with the members, so that it is gone before
    // the base fixture is torn down.
    poster_.reset();
    stage::io::PreferenceStore::Install(nullptr);
    StandInFixture::TearDown();
  }
  // Plays the player's login on the portal by adding the server's row for this key. The game
  // itself learns of it only at its next id fetch, so a test that needs a linked account runs
  // GetUsrObjIdFromSrv or CheckOpenPage afterwards.
  void Link(const std::string& usr) { state.Column("INSERT INTO accounts VALUES(?1, ?2, ?3)", {tag, key, usr}); }
  void Run(const std::shared_ptr<ServerRoutine>& r) { ServerRoutine::RunToEnd(*r); }
  // Returns the posted fields in order of arrival, limited to this test's tag, so whole sequences
  // can be compared.
  std::vector<std::string> Posts(const std::string& script) {
    return state.Column("SELECT fields FROM account_posts WHERE tag = ?1 AND script = ?2 ORDER BY rowid",
                        {tag, script});
  }
  // Every stored preference and the log never hold the key in the open.
  stage::ui::TestHost app;
  std::optional<ScopedService<stage::ui::WebRequestServices>> poster_;
  std::shared_ptr<ServiceClient> client;
  std::vector<std::string> opened;
  std::string key;
};

TEST_F(AccountStandInTest, TheButtonFetchesTheLinkThenOpensTheLoginPageOrTheMyPage) {
  // Twelve lowercase hex digits need no escaping, which is why the addresses below join the key
  // directly while the other values go through E().
  ASSERT_EQ(key.size(), 12u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Not linked: the id is asked for the key, then the login page opens.
  Run(LoginForm::CheckOpenPage());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0],
            host + "html/login.html?keyword1=" + E("enc0(169)") + "&keyword2=" + key + "&keyword3=" + E("enc4()"));
  EXPECT_TRUE(LoginForm::isOpenLoginPage());
  EXPECT_FALSE(LoginForm::IsLogined());
  EXPECT_EQ(Posts("getUsrObjId.php"), std::vector<std::string>{key});
  // The player logged in on the portal: the next tap links and opens the
  // my page.
  Link("U77");
  Run(LoginForm::CheckOpenPage());
  EXPECT_TRUE(LoginForm::IsLogined());
  EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "U77");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], host + "acc/mypage.php?keyword=" + E("enc3(U77)") + "&keyword1=" + E("enc0(169)") +
                           "&keyword2=" + key + "&keyword3=" + E("enc4()"));
  Run(LoginForm::OpenFriendSearch());
  EXPECT_EQ(opened.back(), host + "acc/friend_find.php?keyword=" + E("enc3(U77)") + "&keyword1=" + E("enc0(169)") +
                               "&keyword2=" + key);
  EXPECT_TRUE(LoginForm::msg_.IsNull()) << "no step failed";
}

TEST_F(AccountStandInTest, ThePlayersReturnFetchesTheIdWhileAPortalPageIsOpen) {
  game::SetUpGameServices();
  game::Main main;
  // Plays leaving the game and returning. The fetch started by the return runs as a routine of the
  // host, not through Run, so it is resumed here until none is left. The limit of 5000 rounds
  // turns a stuck routine into a failed check instead of an endless loop.
  auto comeBack = [&] {
    main.HostPause(true);
    main.HostPause(false);
    for (int i = 0; i < 5000 && app.RunningRoutines() > 0; ++i) {
      app.ResumeRoutines();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  // A return while no portal page is open asks nothing.
  Run(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));  // not linked: no page open
  ASSERT_FALSE(LoginForm::isOpenLoginPage());
  comeBack();
  EXPECT_EQ(Posts("getUsrObjId.php").size(), 1u);
  // Not linked: the tap opens the login page; the player logs in there and
  // comes back to the game, whose return links the account.
  Run(LoginForm::CheckOpenPage());
  ASSERT_TRUE(LoginForm::isOpenLoginPage());
  Link("U55");
  comeBack();
  EXPECT_FALSE(LoginForm::isOpenLoginPage());
  EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "U55");
  EXPECT_EQ(stage::io::PreferenceStore::Instance()->GetString(LoginForm::PREF_USR_OBJ_ID).ToUtf8(), "U55");
  // Three posts with the same key: the direct fetch, the tap that opened the login page, and the
  // return after the login. The earlier return added none.
  EXPECT_EQ(Posts("getUsrObjId.php"), (std::vector<std::string>{key, key, key}));
  // These statics lie outside what TearDown resets, so the test clears them itself.
  game::Main::resumeHook_ = nullptr;
  stage::system::ServiceClient::maker_ = nullptr;
  game::TitleScreenServices::wrap_ = nullptr;
  game::ArdelService::billing_ = {};
  game::ArdelService::billingGame_ = {};
}

TEST_F(AccountStandInTest, HoldingTheButtonLongerThanFiveSecondsUnlinks) {
  using stage::surface::TouchEvent;
  Link("U6");
  Run(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));
  ASSERT_TRUE(LoginForm::IsLogined());
  auto button = std::make_shared<stage::surface::TouchComponent>();
  button->id = LoginForm::TOUCH_ID;
  button->value = LoginForm::TOUCH_VALUE;
  // The time is passed in by hand, so no real waiting is needed. The press starts at 10000; at
  // 15000 exactly 5000 ms have passed and the link stays, at 15001 it is 5001 ms and the account
  // is unlinked.
  TouchEvent down(TouchEvent::TYPE_DOWN, button), held(TouchEvent::TYPE_ON, button);
  EXPECT_FALSE(LoginForm::OnButtonTouchAt(down, 10000)) << "taken";
  EXPECT_FALSE(LoginForm::OnButtonTouchAt(held, 15000)) << "exactly five seconds: nothing yet";
  EXPECT_TRUE(LoginForm::IsLogined());
  EXPECT_TRUE(LoginForm::OnButtonTouchAt(held, 15001));
  EXPECT_FALSE(LoginForm::IsLogined()) << "unlinked";
  EXPECT_EQ(LoginForm::touchBegin_.load(), 0);
  auto other = std::make_shared<stage::surface::TouchComponent>();
  other->id = LoginForm::TOUCH_ID;
  // Only the value differs from the button's, which shows that a matching id alone is not enough.
  other->value = 2;
  TouchEvent elsewhere(TouchEvent::TYPE_UP, other);
  EXPECT_TRUE(LoginForm::OnButtonTouchAt(elsewhere, 20000)) << "another touch is not the button's";
}

TEST_F(AccountStandInTest, TheDeviceKeyReachesNoLog) {
  auto log = ardel::testing::RecordingLog::Install();
  Config::PRINT = true;
  Link("U8");
  Run(LoginForm::CheckOpenPage());
  // The failing path writes its own log lines, so one step is made to fail as well as one to
  // succeed.
  state.SetFault(tag, "500", 1);
  Run(LoginForm::OpenMyPage());
  // Printing and recording end before the checks, since a failing ASSERT leaves the test at once
  // and would skip them.
  Config::PRINT = false;
  ardel::testing::RecordingLog::Remove();
  ASSERT_FALSE(log->Entries().empty()) << "the steps were logged";
  for (const std::string& line : log->Entries()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(AccountStandInTest, AFailingStepShowsTheServerErrorWithItsCodeAndChangesNothing) {
  Link("U5");
  Run(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));
  ASSERT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "U5");
  struct Case {
    const char* name;
    // Held as a function so that each routine is created only after its fault is set and the
    // message cleared.
    std::function<std::shared_ptr<ServerRoutine>()> routine;
    const char* code;
  } cases[] = {
      {"the login page", [] { return LoginForm::OpenLoginPage(); }, "E101"},
      {"the my page", [] { return LoginForm::OpenMyPage(); }, "E111"},
      {"the friend search", [] { return LoginForm::OpenFriendSearch(); }, "E111"},
      {"a ranking registration", [] { return RankingForm::SetRankData(u"1,200", u"3", u"169"); }, "E201"},
      {"the ranking page", [] { return RankingForm::OpenRankPage(u"3", u"169"); }, "E202"},
      {"every ranking", [] { return RankingForm::OpenAllRankPage(); }, "E213"},
  };
  for (const Case& c : cases) {
    state.SetFault(tag, "500", 1);
    // Cleared for each case, so the text of the case before cannot pass for this one's; two cases
    // share E111.
    LoginForm::msg_ = String();
    opened.clear();
    Run(c.routine());
    EXPECT_EQ(LoginForm::msg_.ToUtf8(), std::string("サーバーエラーが発生しました。\n(") + c.code + ")") << c.name;
    EXPECT_TRUE(opened.empty()) << c.name;
  }
  // The id fetch failing leaves the link as it was.
  state.SetFault(tag, "500", 1);
  Run(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));
  EXPECT_EQ(LoginForm::GetUsrObjId().ToUtf8(), "U5");
  EXPECT_FALSE(LoginForm::isOpenLoginPage());
  EXPECT_EQ(LoginForm::GetKey().ToUtf8(), key) << "the key never changes";
  // The key is stored sealed: no preference holds it in the open.
  EXPECT_NE(stage::io::PreferenceStore::Instance()->GetString(game::AccountKeyServices::PREF_KEY, u"").ToUtf8(), key);
}

TEST_F(AccountStandInTest, AScoreIsRegisteredWithoutItsCommasAndTheResultPageCarriesTheReply) {
  // Unlinked: nothing is registered, and the ranking page has no user.
  Run(RankingForm::SetRankData(u"1,200", u"3", u"169"));
  EXPECT_TRUE(state.Column("SELECT score FROM rankings WHERE tag = ?1", {tag}).empty());
  Run(RankingForm::OpenRankPage(u"3", u"169"));
  EXPECT_EQ(opened.back(), host + "acc/ranking.php?keyword1=" + E("enc1(169)") + "&keyword2=&keyword3=3");

  Link("U9");
  Run(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));
  Run(RankingForm::SetAndViewRankData(u"1,200", u"3", u"169"));
  // The table receives 1200, while the result page's address keeps the score as shown, "1,200",
  // joined to the server's reply R1 with '#'.
  EXPECT_EQ(state.Column("SELECT pid || '|' || usr || '|' || type || '|' || score FROM rankings WHERE tag = ?1", {tag}),
            std::vector<std::string>{"enc2(169)|enc3(U9)|3|1200"});
  EXPECT_EQ(opened.back(), host + "acc/retSetRanking.php?keyword=" + E("enc4(R1#1,200)"));
  // The reply is used up by opening the page, so it cannot open a second one.
  EXPECT_TRUE(RankingForm::ret_.IsNullOrEmpty());
  // A score of "0" registers nothing; a waiting reply still opens the page.
  RankingForm::ret_ = u"R7";
  const size_t before = opened.size();
  Run(RankingForm::SetAndViewRankData(u"0", u"3", u"169"));
  EXPECT_EQ(state.Column("SELECT COUNT(*) FROM rankings WHERE tag = ?1", {tag}), std::vector<std::string>{"1"});
  ASSERT_EQ(opened.size(), before + 1);
  EXPECT_EQ(opened.back(), host + "acc/retSetRanking.php?keyword=" + E("enc4(R7#0)"));
}

TEST_F(AccountStandInTest, TheTransferCodeIsKeptUnderTheLinkedAccount) {
  EXPECT_FALSE(ArdelAccountConnect::GetInstance()->SendArdelAccountMigData(u"PW1")) << "not linked";
  EXPECT_TRUE(ArdelAccountConnect::GetInstance()->GetArdelAccountMigData().IsNull());
  Link("U3");
  Run(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));
  EXPECT_TRUE(ArdelAccountConnect::GetInstance()->GetArdelAccountMigData().IsNull()) << "nothing kept: -99";
  ASSERT_TRUE(ArdelAccountConnect::GetInstance()->SendArdelAccountMigData(u"PW1"));
  const Array<String> got = ArdelAccountConnect::GetInstance()->GetArdelAccountMigData();
  ASSERT_EQ(got.Length(), 3);
  EXPECT_EQ(got[1].ToUtf8(), "PW1");
  // A reply counts only when it splits into exactly three parts at the commas: two parts, four
  // parts, -99 and an empty text all give null.
  for (const char16_t* reply : {u"a,b", u"a,b,c,d", u"-99", u""})
    EXPECT_TRUE(ArdelAccountConnect::Pieces(reply).IsNull()) << String(reply).ToUtf8();
}

TEST_F(AccountStandInTest, TheAccountDataIsSplitIntoItsParts) {
  Link("U4");
  Run(LoginForm::GetUsrObjIdFromSrv(LoginForm::GetKey()));
  // The reply splits at '|' into installed programs, the player's own data and friends, and '#'
  // separates list entries. In the first case "169:a:b # 40:c" yields programs 169 and 40, the
  // middle part yields id F12 and avatar 3, and the last yields two friends. With the first part
  // alone the data still counts as received, with an empty id, avatar -1 and no friends.
  struct Case {
    const char* name;
    std::string reply;
    bool received;
    std::string friendId;
    int32_t avatar;
    size_t friends;
  } cases[] = {
      {"three parts", "169:a:b # 40:c | F12, 潮見, 3 | 1,2,x # 5,6,y", true, "F12", 3, 2},
      {"one part", "169:a#40", true, "", -1, 0},
  };
  for (const Case& c : cases) {
    state.Column("DELETE FROM usrdata WHERE tag = ?1", {tag});
    state.Column("INSERT INTO usrdata VALUES(?1, 'U4', ?2)", {tag, c.reply});
    // A new form for each case, so the second shows its defaults and not values left by the first.
    auto form = std::make_shared<ArdAccntForm>();
    form->GetUsrDataFrmSrv();
    EXPECT_EQ(form->isRecvArdAccntData(), c.received) << c.name;
    EXPECT_EQ(form->GetArdMyFriId().ToUtf8(), c.friendId) << c.name;
    EXPECT_EQ(form->GetAvatarId(), c.avatar) << c.name;
    EXPECT_EQ(form->GetArdAccntFriList().size(), c.friends) << c.name;
    EXPECT_TRUE(form->isInstall(169)) << c.name;
    EXPECT_TRUE(form->isInstall(40)) << c.name;
    EXPECT_FALSE(form->isInstall(41)) << c.name;
  }
  // Of three entries two remain: "2" has no ':' and is dropped.
  EXPECT_EQ(ArdAccntForm::RemakeInstAppList({u"1:a", u"2", u"3:c"}).size(), 2u);
}

}  // namespace
