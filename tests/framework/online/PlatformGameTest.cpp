// The platform's achievements and leaderboards over a plugin that keeps
// what it is sent: the tables' rows, progress clamped and the unlock time
// kept once, the usable leaderboards' keys, and refusals that send nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/form/screens/SplashForm.h"
#include "framework/online/GameServicePluginServices.h"
#include "framework/online/PlatformGame.h"

namespace {

using ardel::Array;
using ardel::Service;
using ardel::String;
using ardel::stage::system::GameServicePluginServices;
using ardel::stage::system::social::Achievement;
using ardel::stage::system::social::Leaderboard;

// A platform account that keeps what it is sent.
struct Platform : GameServicePluginServices {
  std::vector<std::pair<std::string, int64_t>> sent;  // (key, progress or score)
  // One entry per load started, holding all the keys joined in one string.
  std::vector<std::string> loads;
  int32_t resets = 0;
  void AchievementSend(const String& key, int32_t progress) override { sent.emplace_back(key.ToUtf8(), progress); }
  void SendScore(const String& key, int64_t score) override { sent.emplace_back(key.ToUtf8(), score); }
  void StartRankingLoad(const String& keys) override { loads.push_back(keys.ToUtf8()); }
  void AchievementResetAll() override { ++resets; }
};

class PlatformGameTest : public ::testing::Test {
 protected:
  void SetUp() override { Service<GameServicePluginServices>::Install(platform); }
  // The tables and the splash flag are static and outlive a test; the checks made before SetData
  // count on finding no table.
  void TearDown() override {
    Service<GameServicePluginServices>::Install(nullptr);
    Achievement::Reset();
    Leaderboard::Reset();
    ardel::stage::form::SplashForm::iCloudSkip_ = false;
  }
  std::shared_ptr<Platform> platform = std::make_shared<Platform>();
};

TEST_F(PlatformGameTest, AnAchievementsProgressIsClampedAndItsUnlockTimeKeptOnce) {
  EXPECT_EQ(Achievement::GetKey(0), u"") << "no table yet";
  Achievement::Unlock(0, 100, false);
  EXPECT_TRUE(platform->sent.empty());
  // A row is an id and a key parted by a tab. The last row has nothing after its tab and still
  // makes an entry, one that has no key to send.
  Achievement::SetData(Array<String>{u"0\tach.first", u" 1 \t ach.second ", u"2\t"});
  ASSERT_EQ(Achievement::GetData()->size(), 3u);
  EXPECT_EQ(Achievement::GetKey(1), u"ach.second") << "pieces trimmed";
  EXPECT_EQ(Achievement::GetKey(3), u"") << "outside the table";
  EXPECT_EQ(Achievement::GetKey(-1), u"");

  // The steps run in order on one table and build on each other: the third sends nothing because
  // the second, 150 clamped to 100, has already unlocked entry 0. Sending -5 later goes out as 0
  // but leaves the unlock time in place.
  struct Step {
    int32_t id, progress;
    bool once;
    std::vector<std::pair<std::string, int64_t>> sent;  // what this step sends
    bool unlocked;                                      // entry id unlocked after it
  };
  // clang-format off
  const Step steps[] = {
      {1, 40, true, {{"ach.second", 40}}, false},
      {0, 150, true, {{"ach.first", 100}}, true},
      {0, 100, true, {}, true},                       // already unlocked: nothing
      {0, -5, false, {{"ach.first", 0}}, true},       // without the check it is sent, clamped
      {2, 100, false, {}, false},                     // an empty key sends nothing
      {7, 100, false, {}, false},                     // outside the table
  };
  // clang-format on
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.id) + " / " + std::to_string(s.progress));
    platform->sent.clear();
    // A send sets this flag, so it is lowered before each step to show that step's effect alone.
    ardel::stage::form::SplashForm::iCloudSkip_ = false;
    Achievement::Unlock(s.id, s.progress, s.once);
    EXPECT_EQ(platform->sent, s.sent);
    EXPECT_EQ(ardel::stage::form::SplashForm::iCloudSkip_, !s.sent.empty()) << "the splash's skip flag after a send";
    // Id 7 has no entry, and indexing the table with it would run past its end.
    if (s.id >= 0 && s.id < 3) {
      // A getDate_ of -1 means not unlocked yet.
      EXPECT_EQ((*Achievement::GetData())[static_cast<size_t>(s.id)].getDate_ != -1, s.unlocked);
    }
  }
  Achievement::ResetAll();
  EXPECT_EQ(platform->resets, 1);
  EXPECT_EQ((*Achievement::GetData())[0].getDate_, -1) << "every unlock time forgotten";
  EXPECT_EQ(Achievement::GetUnlockPoint(0), 0);
}

TEST_F(PlatformGameTest, OnlyUsableLeaderboardsAreLoadedAndSentTo) {
  EXPECT_EQ(Leaderboard::GetAllKey(), u"");
  EXPECT_FALSE(Leaderboard::StartRankingLoad()) << "no table: nothing to load";
  // The pieces are id, key, in-use flag and title. Row 0 is switched off, row 2 stops after its
  // key and counts as in use, and row 3 is in use but has no key.
  Leaderboard::SetData(Array<String>{u"0\tlb.off\t0\tOff", u"1\tlb.town\t1\tTown", u"2\tlb.pop", u"3\t\t1"});
  const auto table = Leaderboard::GetData();
  ASSERT_EQ(table->size(), 4u);
  EXPECT_FALSE((*table)[0].enable_);
  EXPECT_EQ((*table)[1].title_, u"Town");
  EXPECT_TRUE((*table)[2].enable_) << "no third piece: in use";
  EXPECT_EQ(Leaderboard::GetAllKey(), u"lb.town|lb.pop") << "no leading bar, the disabled and keyless left out";
  EXPECT_TRUE(Leaderboard::StartRankingLoad());
  EXPECT_EQ(platform->loads, std::vector<std::string>{"lb.town|lb.pop"});
  Leaderboard::Send(0, 500);  // disabled
  Leaderboard::Send(3, 500);  // no key
  Leaderboard::Send(9, 500);  // outside
  EXPECT_TRUE(platform->sent.empty());
  // The score is beyond the 32-bit range, so a narrowing anywhere on the way would change it.
  Leaderboard::Send(2, 1234567890123LL);
  EXPECT_EQ(platform->sent, (std::vector<std::pair<std::string, int64_t>>{{"lb.pop", 1234567890123LL}}));
  // Platform records that a load was started but overrides nothing that would report its end.
  EXPECT_EQ(Leaderboard::IsEndRankingLoad(), Leaderboard::RESULT_CONNECTING) << "the platform still connecting";
  EXPECT_EQ(Leaderboard::GetResultRankingLoad(), u"");
}

TEST_F(PlatformGameTest, AMalformedRowFailsWithTheEntriesBeforeItKept) {
  struct Case {
    const char16_t* bad;
  };
  // The four ways an id fails: not a number, no key piece after it, nothing before the tab, and a
  // number above the 32-bit maximum of 2147483647.
  for (const Case& c : {Case{u"x\tkey"}, Case{u"3"}, Case{u"\tkey"}, Case{u"99999999999\tkey"}}) {
    SCOPED_TRACE(String(c.bad).ToUtf8());
    EXPECT_THROW(Achievement::SetData(Array<String>{u"0\tgood", c.bad, u"2\tlater"}), ardel::FormatException);
    // One entry means that reading stopped at the bad row, so "later" was not added, and that each
    // SetData starts a new table: otherwise the count would grow with every case.
    ASSERT_EQ(Achievement::GetData()->size(), 1u);
    EXPECT_EQ(Achievement::GetKey(0), u"good");
    EXPECT_THROW(Leaderboard::SetData(Array<String>{u"0\tgood", c.bad}), ardel::FormatException);
    EXPECT_EQ(Leaderboard::GetData()->size(), 1u);
  }
  // An array without rows does not clear the table; the entry left by the last malformed case is
  // still there. Reset is what empties it.
  Achievement::SetData(Array<String>());
  EXPECT_EQ(Achievement::GetData()->size(), 1u) << "none leaves the table";
}

}  // namespace
