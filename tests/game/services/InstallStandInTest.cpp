// The install bonus screen against the stand-in's account server: with a
// linked account the claim asks a one-time password, opens the app list in
// a web box with the waiting screen below it (only while today's bonus is
// open) and closes; the waiting screen fetches the bonus by the password,
// pays a granted one into the player's points once, and closes on every
// answer (an empty one, a refusal, a malformed one). An empty password
// closes the claim without opening anything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/base/Service.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/services/PreferenceStore.h"
#include "game/services/InstallForm.h"
#include "game/services/InstallManager.h"
#include "game/services/LoginForm.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::game::BonusItem;
using ardel::game::InstallForm;
using ardel::game::InstallManager;
using ardel::game::LoginForm;
using ardel::game::MyInstall;

namespace {

// The trusted clock's time of these tests: 2026-03-08 10:00 UTC.
constexpr int64_t NOW = 1772964000000LL;

class InstallStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::PID = 169;
    stage::io::PreferenceStore::Install(std::make_shared<stage::io::MemoryPreferenceStore>());
    // A stored id is what makes the account count as linked; with an empty one the claim ends
    // without a request.
    stage::io::PreferenceStore::Instance()->SetString(LoginForm::PREF_USR_OBJ_ID, u"usr-77");
    stage::io::Http::SetTransport(CurlTransport::ForLoopbackTests());
    // Without retries, a failed request reports at once and is not sent again.
    stage::io::Http::SetIsRetryEnable(false);
    client = NewClient();
    Service<stage::system::ArdelBaseServices>::Install(client);
    LoginForm::ARDEL_ACOUNT_SERVER = String::FromUtf8(host + "acc/");
    MyInstall::Dispose();
    InstallManager::save_ = [] {};
    InstallManager::townLoaded_ = [] { return true; };
    InstallManager::clock_ = [] { return NOW; };
    InstallManager::pushForm_ = [this](std::shared_ptr<stage::form::FormBase> f) { messages.push_back(f); };
    InstallForm::pushAbove_ = [this](std::shared_ptr<stage::form::FormBase>, std::shared_ptr<stage::form::FormBase> f) {
      opened.push_back(std::dynamic_pointer_cast<InstallForm>(f));
    };
    // This local name hides the fixture's own app, the TestHost, for the rest of the method.
    auto& app = game::AppData::GetInstance();
    keptPoints = app.pointList_;
    app.pointList_ = {std::make_shared<game::Point>()};
  }
  void TearDown() override {
    game::AppData::GetInstance().pointList_ = keptPoints;
    InstallForm::pushAbove_ = nullptr;
    InstallManager::save_ = nullptr;
    InstallManager::townLoaded_ = nullptr;
    InstallManager::clock_ = nullptr;
    InstallManager::pushForm_ = nullptr;
    MyInstall::Dispose();
    LoginForm::ARDEL_ACOUNT_SERVER = u"https://account.example.invalid/";
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    stage::io::Http::SetTransport(nullptr);
    stage::io::Http::SetIsRetryEnable(true);
    stage::io::PreferenceStore::Install(nullptr);
    StandInFixture::TearDown();
  }
  // Frames of the screen until it closed (at most `frames`).
  void Frames(InstallForm& form, int frames = 200) {
    // The loop also ends quietly when the frames run out, so callers check Popped() themselves.
    for (int i = 0; i < frames && !form.Popped(); ++i) {
      app.DrainUiTasks();
      form.Update();
      if (form.ThreadState() == InstallForm::THSTATE_RUN) {
        // The UI tasks are drained while waiting too, because the worker's replies pass through
        // them; a plain wait could hold up the worker it waits for.
        WaitFor([&] {
          app.DrainUiTasks();
          return form.ThreadState() != InstallForm::THSTATE_RUN;
        });
      }
    }
  }
  void Grant(const std::string& reply) {
    // Replacing lets the cases of one test set a new reply under the same tag.
    state.Column("INSERT OR REPLACE INTO install_grants VALUES(?1, ?2)", {tag, reply});
  }
  static std::string Granted(int32_t code, const std::string& message, int32_t value, int32_t installGid) {
    // Builds the three parts the waiting screen expects, split by bars: Granted(3, "already", 40,
    // 20) gives "3|already|" and then the bonus bytes in Base64.
    BonusItem b;
    b.bonusValue_ = value;
    b.receivedTimeMillis_ = NOW;
    b.installDataGid_ = installGid;
    return std::to_string(code) + "|" + message + "|" + stage::util::Base64::Encode(b.ToBytes()).ToUtf8();
  }
  static int32_t Points() { return game::AppData::GetInstance().pointList_[0]->value_; }
  // The claim run to its end; the password it was given.
  std::string Claim() {
    // Cleared so that opened[0] and opened[1] belong to this claim and not to an earlier one.
    opened.clear();
    auto form = std::make_shared<InstallForm>(InstallForm::TYPE_INSTALL_BONUS);
    form->Init();
    Frames(*form);
    EXPECT_TRUE(form->Popped());
    // A null password and an empty one both come back as an empty string, so tests need a single
    // check.
    return form->Password().IsNullOrEmpty() ? std::string() : form->Password().ToUtf8();
  }
  stage::ui::TestHost app;
  std::shared_ptr<ServiceClient> client;
  std::vector<std::shared_ptr<InstallForm>> opened;
  std::vector<std::shared_ptr<stage::form::FormBase>> messages;
  std::vector<std::shared_ptr<game::Point>> keptPoints;
};

TEST_F(InstallStandInTest, AClaimOpensTheListAndTheWaitingScreenFetchesTheBonusOnce) {
  const std::string pw = Claim();
  ASSERT_FALSE(pw.empty());
  ASSERT_EQ(opened.size(), 2u) << "the web box and the waiting screen";
  EXPECT_EQ(opened[0]->Type(), InstallForm::TYPE_WEB_VIEW);
  // rfind from position 0 is a prefix test; the value after "tmzone=" is left open.
  EXPECT_EQ(opened[0]->Url().ToUtf8().rfind(host + "acc/installList.php?code=" + pw + "&tmzone=", 0), 0u)
      << opened[0]->Url().ToUtf8();
  ASSERT_EQ(opened[1]->Type(), InstallForm::TYPE_BOOT_WAIT);
  EXPECT_EQ(opened[1]->Password().ToUtf8(), pw);
  EXPECT_FALSE(state.One("SELECT body FROM install_asks WHERE tag = ?1 AND pw = ?2", {tag, pw}).empty())
      << "the game's state went with the ask";

  Grant(Granted(0, "ok", 1500, 12));
  // A copy of the pointer keeps the screen alive when the second Claim() clears opened.
  auto wait = opened[1];
  wait->Init();
  Frames(*wait);
  EXPECT_TRUE(wait->Popped());
  // The reply grants 1500, of which 999 are paid.
  EXPECT_EQ(Points(), 999) << "clamped to BONUS_MAX, credited to the points";
  EXPECT_FALSE(state.One("SELECT tmzone FROM install_asks WHERE tag = ?1 AND pw = ?2", {tag, pw}).empty());

  // Today's bonus is taken: the next claim shows only the list.
  Claim();
  // The bonus was received at NOW and the clock still says NOW, so the day is closed and no
  // waiting screen is pushed.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]->Type(), InstallForm::TYPE_WEB_VIEW);
}

TEST_F(InstallStandInTest, TheWaitingScreenClosesOnEveryAnswerAndPaysOnlyAGrant) {
  // The unpaid replies use ids 20 and 21, so neither can block the grant of 22; the last two rows
  // share 22 on purpose.
  struct Case {
    const char* name;
    std::string reply;
    int32_t paid;
  } cases[] = {
      {"an empty answer", "", 0},
      {"already received, with bonus data", Granted(3, "already", 40, 20), 0},
      {"an error, with bonus data", Granted(2, "error", 40, 21), 0},
      {"fewer than three parts", "0|ok", 0},
      {"bonus data cut short", "0|ok|AAAA", 0},
      {"granted", Granted(0, "ok", 40, 22), 40},
      {"granted again for the same install data", Granted(0, "ok", 40, 22), 0},
  };
  for (const Case& c : cases) {
    game::AppData::GetInstance().pointList_[0]->value_ = 0;
    // Reopens the day, or the claim after the paid case would push no waiting screen. The manager
    // itself is kept, so its record of id 22 survives and is the reason the last case pays 0.
    MyInstall::GetInstance()->lastReceivedTimeMillis_ = 0;
    const std::string pw = Claim();
    ASSERT_EQ(opened.size(), 2u) << c.name;
    Grant(c.reply);
    auto wait = opened[1];
    wait->Init();
    Frames(*wait);
    EXPECT_TRUE(wait->Popped()) << c.name;
    EXPECT_EQ(Points(), c.paid) << c.name;
  }
}

TEST_F(InstallStandInTest, WithoutALinkedAccountTheClaimAsksNothing) {
  stage::io::PreferenceStore::Instance()->SetString(LoginForm::PREF_USR_OBJ_ID, String::Empty());
  EXPECT_TRUE(Claim().empty());
  EXPECT_TRUE(opened.empty());
  // Counted by tag, so rows of other tests do not matter.
  EXPECT_EQ(state.One("SELECT COUNT(*) FROM install_asks WHERE tag = ?1", {tag}), "0");
}

TEST_F(InstallStandInTest, AnEmptyPasswordClosesTheClaimWithoutOpeningAnything) {
  // Set before the claim, unlike the other replies, because it has to act on the password request
  // and not on the later fetch. The account is still linked here, so it is the empty password that
  // ends the claim.
  Grant("nopw");
  const std::string pw = Claim();
  EXPECT_TRUE(pw.empty()) << pw;
  EXPECT_TRUE(opened.empty());
}

}  // namespace
