// Prospective residents previewing an empty house: the house's judgement,
// a pair applying as one group, the wait until the player decides, and the
// move-in of a group.
#include <gtest/gtest.h>

#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/HousePreview.h"
#include "game/people/MoveIn.h"
#include "game/people/Resident.h"
#include "game/people/WalkerDraw.h"
#include "game/people/services/MoveInServices.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;
using A = ChipModelData::ACTION;

// A player who looks at the applicants later: nothing is decided when a
// group applies.
class LaterPlayer : public MoveInServices {
 public:
  void OnApplied(Map&, MapBuilding&) override { ++applied; }
  int32_t applied = 0;
};

std::shared_ptr<Citizen> Newcomer(const String& id) {
  auto c = std::make_shared<Citizen>();
  Resident::Init(*c, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, id, String(), nullptr,
                 Array<String>(0));
  return c;
}

// A road along y = 1 with an empty house above it at (2, 0).
PeopleLayout HouseStreet() {
  PeopleLayout l(6, 3);
  for (int32_t x = 0; x < 6; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(2, 0, pids::GRASS, pids::HOUSE);
  return l;
}

class HousePreviewTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    later_ = std::make_shared<LaterPlayer>();
    Service<MoveInServices>::Install(later_);
    // The kind asks for a land price of 5 and a comfort of 5.
    CitizenLevelData::GetData(0).livingCond_ = Array<int32_t>{5, 5};
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
    map_ = StartMap(HouseStreet());
    house_ = map_->FindBuilding(2, 0);
    ASSERT_TRUE(house_);
  }
  void TearDown() override {
    Service<MoveInServices>::Install(nullptr);
    PeopleTest::TearDown();
  }
  // A prospective resident (with a companion when `pair`) at the house's
  // front, about to walk in for a preview of 10 frames.
  std::shared_ptr<Psnger> Visitor(const char16_t* id, bool pair) {
    auto p = std::make_shared<Psnger>();
    Walker::Init(*p, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, map_.get(), 0, String(id),
                 CitizenData::AGE::ADULT, POS(2, 1));
    p->tmpCitizen_ = Newcomer(String(id));
    if (pair) {
      auto b = std::make_shared<Psnger>();
      const String buddyId = String(id) + String(u"-b");
      Walker::Init(*b, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, map_.get(), 0, buddyId,
                   CitizenData::AGE::ADULT, POS(2, 1));
      b->tmpCitizen_ = Newcomer(buddyId);
      p->buddyPsnger_ = b;
    }
    map_->psnger_.push_back(p);
    Action::InitGoal(*p, house_, 2, 0, A::PREVIEW, 10);
    p->AddScript(ID::INTO_BUILDING, 0);
    return p;
  }
  // Runs the walker until its head step is `id` (or `frames` pass).
  static bool RunUntil(Psnger& p, int32_t id, int32_t frames = 600) {
    for (int32_t f = 0; f < frames; ++f) {
      if (!p.script_.empty() && p.script_[0]->id_ == id) return true;
      Walker::Update(p);
      if (p.delete_) return false;
    }
    return false;
  }

  std::shared_ptr<LaterPlayer> later_;
  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> house_;
};

// Whatever the house offers, it passes while nobody has moved in yet; once
// a household lives in town it must meet what the kind asks for.
TEST_F(HousePreviewTest, AHouseShortOfTheAskedValuesPassesOnlyInANewTown) {
  struct Case {
    int32_t livingCount;
    bool accepted;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.livingCount);
    AppData::GetInstance().SetSaveI(AppData::SAVEI_LIVING_COUNT, c.livingCount);
    house_->preCitizenList_.clear();
    house_->preCitizenHistoryList_.clear();
    auto p = Visitor(c.livingCount == 0 ? u"v0" : u"v1", false);
    ASSERT_TRUE(RunUntil(*p, ID::PREVIEW_HOUSE));
    EXPECT_TRUE(house_->queue_ && house_->queue_->citizenId_ == p->citizenId_);
    ASSERT_TRUE(RunUntil(*p, c.accepted ? ID::WAIT_PREVIEW : ID::GO_OUT_BUILDING));
    EXPECT_EQ(house_->preCitizenList_.size(), c.accepted ? 1u : 0u);
    EXPECT_EQ(house_->preCitizenHistoryList_, std::vector<String>{p->citizenId_});
    // The preview slot is free again either way.
    if (!c.accepted) {
      ASSERT_TRUE(RunUntil(*p, ID::SET_POS));
    }
    EXPECT_FALSE(house_->queue_);
    if (!c.accepted) {
      // The gauge showed the house's comfort and land price (0) against the
      // 10 asked for.
      bool gauge = false;
      for (const auto& s : p->bkScript_) {
        gauge |= s->id_ == ID::VIEW_POP_UP && s->Value(0) == WalkerPopUp::TYPE::HOUSE_PREVIEW_GAUGE &&
                 s->Value(4) == 0 && s->Value(5) == 10;
      }
      EXPECT_TRUE(gauge);
    } else {
      EXPECT_TRUE(p->isHide_);
    }
    map_->psnger_.clear();
  }
  EXPECT_EQ(later_->applied, 1);
}

TEST_F(HousePreviewTest, APairAppliesAsOneGroupOfTwoAndVanishesOnceTurnedAway) {
  auto p = Visitor(u"lead", true);
  ASSERT_TRUE(RunUntil(*p, ID::WAIT_PREVIEW));
  ASSERT_EQ(house_->preCitizenList_.size(), 1u);
  const auto& group = house_->preCitizenList_[0];
  ASSERT_EQ(group.Length(), 2);
  EXPECT_EQ(group[0], p->tmpCitizen_);
  EXPECT_EQ(group[1], p->buddyPsnger_->tmpCitizen_);
  // Waiting for the player's choice keeps the group.
  for (int32_t f = 0; f < 50; ++f) Walker::Update(*p);
  EXPECT_FALSE(p->delete_);
  // The player turns the group away: at its next turn the walker and its
  // companion are gone.
  house_->preCitizenList_.clear();
  Walker::Update(*p);
  EXPECT_TRUE(p->delete_);
  EXPECT_TRUE(p->buddyPsnger_ == nullptr || p->buddyPsnger_->delete_);
}

TEST_F(HousePreviewTest, AnAcceptedPairMovesInAsAMarriedCoupleAndTheOtherGroupsAreSentAway) {
  auto first = Visitor(u"first", false);
  ASSERT_TRUE(RunUntil(*first, ID::WAIT_PREVIEW));
  house_->queue_ = nullptr;
  auto pair = Visitor(u"pair", true);
  ASSERT_TRUE(RunUntil(*pair, ID::WAIT_PREVIEW));
  ASSERT_EQ(house_->preCitizenList_.size(), 2u);
  AppData& app = AppData::GetInstance();
  const int64_t money = app.GetMoney();
  const MoveIn::LivingBonus bonus = MoveIn::GetLivingBonus(*house_, 1);
  EXPECT_EQ(bonus.type_, MoveIn::LIVING_BONUS_TYPE::MONEY);

  ASSERT_TRUE(MoveIn::Accept(*map_, *house_, 1));
  EXPECT_TRUE(house_->preCitizenList_.empty());
  EXPECT_TRUE(first->delete_);
  ASSERT_EQ(house_->citizenList_.size(), 2u);
  auto a = Map::GetCitizen(String(u"pair"));
  auto b = Map::GetCitizen(String(u"pair-b"));
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(Friendship::IsPartner(*a, b->id_));
  EXPECT_TRUE(Friendship::IsMarried(*a) && Friendship::IsMarried(*b));
  EXPECT_EQ(app.SaveI(AppData::SAVEI_LIVING_COUNT), 1);
  EXPECT_EQ(app.GetMoney(), money + bonus.value_);
  // Both newcomers walk home as residents, the companion on its own.
  auto buddy = Map::GetPsnger(String(u"pair-b"));
  ASSERT_TRUE(buddy);
  for (const auto& w : {pair, buddy}) {
    EXPECT_EQ(w->type_, CitizenData::TYPE::CITIZEN);
    EXPECT_EQ(w->category_, CitizenData::CATEGORY::NONE);
    EXPECT_FALSE(w->buddyPsnger_);
    ASSERT_FALSE(w->script_.empty());
    EXPECT_EQ(w->script_.back()->id_, ID::ARRIVE_HOUSE);
  }
  ASSERT_TRUE(RunUntil(*pair, ID::STAY_HOME));
  EXPECT_FALSE(pair->delete_);
  // A second move-in has no group to take.
  EXPECT_FALSE(MoveIn::Accept(*map_, *house_, 0));
}

}  // namespace
}  // namespace ardel::game::testing
