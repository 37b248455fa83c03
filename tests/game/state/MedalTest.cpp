// Medals: statistics, names, the completion rate, rewards; achievements.
#include <gtest/gtest.h>

#include "framework/text/Language.h"
#include "game/state/Medal.h"
#include "game/state/Menu.h"
#include "game/state/Owner.h"
#include "game/state/Point.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

// Each test starts from a fresh AppData whose progress lists InitProgress has filled, and works
// mainly on the first medal. SetUp gives that medal its own copy of its data record, so a test can
// rewrite the name, condition or reward without changing the record it came from. Tests then set
// save values such as money or the wedding count and read the effect through Medal, Menu,
// Achievement and the script rows of CheckTerm.
class MedalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = &FreshState();
    app_->InitProgress();
    ASSERT_FALSE(app_->medalList_.empty());
    auto& m = app_->medalList_[0];
    m->data_ = std::make_shared<MedalData>(*m->data_);
  }
  // Looks the medal up in the list on every call, so after a load it gives the object now in the
  // list and not a stale reference.
  Medal& First() { return *app_->medalList_[0]; }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

// A language pack of that code in use while it lives.
class PackScope {
 public:
  explicit PackScope(const char16_t* code) : previous_(stage::util::Language::Pack()) {
    auto pack = std::make_shared<stage::util::Language::PackState>();
    pack->code = code;
    stage::util::Language::SetPack(pack);
  }
  // Puts the former pack back, which previous_ has kept alive meanwhile. Without this the language
  // would leak into later tests, as the pack is global.
  ~PackScope() { stage::util::Language::SetPack(previous_); }

 private:
  std::shared_ptr<const stage::util::Language::PackState> previous_;
};

TEST_F(MedalTest, TheNameJoinsItsPartsBySpaceOrBySlashInRussian) {
  First().data_->word_ = String(u"A");
  First().data_->name_ = String(u"B");
  EXPECT_EQ(First().GetName().ToUtf8(), "A B");
  PackScope ru(u"ru-RU");
  EXPECT_EQ(First().GetName().ToUtf8(), "A / B");
}

TEST_F(MedalTest, AHiddenReachedMedalIsDueButNotComplete) {
  First().data_->type_ = MedalData::TYPE::WEDDING_NUM;
  First().data_->cond_ = 2;
  First().data_->termScript_ = Rows({{5, 1000, 1}});  // money at least 1000
  app_->SetMoney(0);
  // The count reaches cond_ (2 of 2), so the reward is due, while the money condition still keeps
  // the medal out of the rate.
  app_->SetSaveI(AppData::SAVEI_WEDDING_NUM, 2);
  EXPECT_TRUE(First().IsPossibleReceiveReward());
  EXPECT_EQ(Medal::GetCompleteRate(), 0);
  Menu::Init();
  EXPECT_FALSE(Menu::IsNew(Menu::TYPE::MEDAL));
  app_->SetMoney(1000);
  // One complete medal out of n, in integer division: with 30 medals 100 / 30 gives 3.
  EXPECT_EQ(Medal::GetCompleteRate(), 100 / static_cast<int32_t>(Medal::GetMedalList().size()));
  EXPECT_TRUE(Menu::IsNew(Menu::TYPE::MEDAL));
}

TEST_F(MedalTest, RewardsAreCollectedWithOneNoticeEvenForNone) {
  // An empty list still requests the notice, with an amount of 0.
  Medal::GetReward(nullptr, {});
  ASSERT_EQ(services_.screens->requested.size(), 1u);
  EXPECT_EQ(services_.screens->requested[0].args, (std::vector<int64_t>{AppData::PROPERTY_TYPE::PTS4, 0}));
  First().data_->reward_ = 30;
  Medal::GetReward(nullptr, {&First()});
  EXPECT_TRUE(First().isReceiveReward_);
  EXPECT_EQ(services_.screens->requested[1].args[1], 30);
  // Both rows hold once the reward is collected: 98 is given the medal's id, 117 its rank.
  EXPECT_TRUE(app_->CheckTerm(Rows({{98, First().data_->id_}}), false));
  EXPECT_TRUE(app_->CheckTerm(Rows({{117, First().data_->rank_, 1, 4}}), false));
}

TEST_F(MedalTest, AchievementRates) {
  app_->SetSaveI(AppData::SAVEI_BEST_CITIZEN_GENERATION, 1000);
  // The rate is not cut off at 100, so a record beyond the goal shows as more.
  EXPECT_GT(Achievement::GetRate(AchievementData::ID::CITIZEN_GENERATION), 100);
  EXPECT_TRUE(Achievement::IsComplete(AchievementData::ID::CITIZEN_GENERATION));
  // No owner found yet; without records a category reports 0.
  EXPECT_EQ(Achievement::GetRate(AchievementData::ID::OWNER), 0);
  // The share of owners found, rounded down: one of the bundled ones, then all.
  const int32_t owners = static_cast<int32_t>(app_->ownerList_.size());
  // With a single owner the first find would already give 100 and the partial share would go
  // untested.
  ASSERT_GT(owners, 1);
  app_->ownerList_[0]->Find();
  EXPECT_EQ(Achievement::GetRate(AchievementData::ID::OWNER), 100 / owners);
  for (const auto& o : app_->ownerList_) o->Find();
  EXPECT_EQ(Achievement::GetRate(AchievementData::ID::OWNER), 100);
  EXPECT_EQ(Achievement::GetRate(AchievementData::ID::BUILDING), 0);
  // Two categories are at 100 or more by now, but one at 0 is enough to keep the whole incomplete.
  EXPECT_FALSE(Achievement::IsAllComplete());
  EXPECT_FALSE(app_->CheckTerm(Rows({{94}}), false));
}

TEST_F(MedalTest, MedalsSurviveSaveAndLoad) {
  First().isReceiveReward_ = true;
  First().isFavorite_ = true;
  app_->SerializeProgress();
  app_->DeserializeProgress();
  EXPECT_TRUE(First().isReceiveReward_);
  EXPECT_TRUE(First().isFavorite_);
}

}  // namespace
}  // namespace ardel::game::testing
