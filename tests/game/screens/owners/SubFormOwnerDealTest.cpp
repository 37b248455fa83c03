// The negotiation on the bundled tables: the gains of repeated appeals with
// and without a matching personality or hobby, the prices (halved by a
// match, growing with every appeal made), the refusals in their order (no
// hobby, a spent appeal, too little to pay) with nothing paid, a critical
// doubling the gain up to 50, the criticals' falling chance, the carry of
// half a failed satisfaction and the initial bonus on the next, the
// decision handing over to the roulette, the result and the building-type
// notice (the owner found) or keeping half, and a negotiation played
// through the host's keys from the greeting to a paid appeal.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/screens/rewards/SubFormGetChipModel.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace owner_deal_test {

using D = SubFormOwnerDealSub;

class OwnerDealTest : public GameScreenTest {
 protected:
  std::shared_ptr<Owner> owner;
  std::shared_ptr<Citizen> citizen;
  std::shared_ptr<CitizenPersonaliryData> same, other;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    auto& app = AppData::GetInstance();
    for (int i = 0; i < 4; ++i) app.pointList_.push_back(std::make_shared<Point>());
    for (const auto& d : Data::GetInstance().ownerData().Slots()) {
      if (!d || owner) continue;
      owner = std::make_shared<Owner>();
      owner->Init(d);
      app.ownerList_.push_back(owner);
    }
    for (const auto& m : Data::GetInstance().chipModelData().Slots()) {
      if (!m || m->id_ != owner->data_->chipModelId_) continue;
      auto model = std::make_shared<ChipModel>();
      model->Init(m);
      app.chipModelList_.push_back(model);
    }
    for (const auto& p : Data::GetInstance().citizenPersonaliryData().Slots()) {
      if (!p) continue;
      if (!same && p->group_ == owner->data_->citizenPrsonalityGroup_) same = p;
      if (!other && p->group_ != owner->data_->citizenPrsonalityGroup_) other = p;
    }
    citizen = std::make_shared<Citizen>();
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && !citizen->data_) citizen->data_ = d;
    citizen->age_ = CitizenData::AGE::ADULT;
    citizen->citizenPersonalityData_ = other;
    Toast::Clear();
  }
  void TearDown() override {
    Toast::Clear();
    GameScreenTest::TearDown();
  }
  void Rich() {
    auto& app = AppData::GetInstance();
    for (int t = 1; t <= 4; ++t) app.AddProperty(t, 100000);
    app.SetMoney(10000000);
  }
  std::shared_ptr<D> Deal() {
    auto s = SubForm::Create<D>(*owner, nullptr, citizen);
    host->top = s;
    return s;
  }
  static std::shared_ptr<HobbyData> AHobby(int32_t id) {
    for (const auto& h : Data::GetInstance().hobbyData().Slots())
      if (h && h->id_ == id) return h;
    return nullptr;
  }
  static std::shared_ptr<HobbyData> AnotherHobby(int32_t id) {
    for (const auto& h : Data::GetInstance().hobbyData().Slots())
      if (h && h->id_ != id) return h;
    return nullptr;
  }
  static String ToastText(int32_t id) {
    Toast::Clear();
    Toast::Add(id, nullptr);
    String t = Toast::Messages().empty() ? String() : Toast::Messages().back().Message;
    Toast::Clear();
    return t;
  }
  // Plays without input until the list waits (event p3).
  void PlayToList(D& s) {
    for (int i = 0; i < 400 && !(s.GetCurrentFrameEvent() == D::p3 && s.canButtonExit_) && !Closing(s); ++i) Frame(s);
    ASSERT_EQ(s.GetCurrentFrameEvent(), D::p3);
  }
};

// Base gain 20: each earlier use takes a fifth of the base; a matching
// personality adds half to the town introduction and the plan; a matching
// hobby adds half to the party trick. A spent appeal shows 0, greyed out.
TEST_F(OwnerDealTest, GainsShrinkWithEachUseAndGrowWithAMatch) {
  ASSERT_TRUE(same && other);
  struct Case {
    const char* name;
    bool samePersonality, sameHobby;
    int32_t command;
    std::array<int32_t, 6> gains;
    bool arrow;
  } cases[] = {
      {"no match, the introduction", false, false, 0, {20, 16, 12, 8, 4, 0}, false},
      {"no match, the plan", false, false, 2, {20, 16, 12, 8, 4, 0}, false},
      {"matching personality, the introduction", true, false, 0, {30, 24, 18, 12, 6, 0}, true},
      {"matching personality, the plan", true, false, 2, {30, 24, 18, 12, 6, 0}, true},
      {"matching personality, the trick", true, false, 1, {20, 16, 12, 8, 4, 0}, false},
      {"matching hobby, the trick", false, true, 1, {30, 24, 18, 12, 6, 0}, true},
  };
  Rich();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    citizen->citizenPersonalityData_ = c.samePersonality ? same : other;
    citizen->hobbyData_ = c.sameHobby ? AHobby(owner->data_->hobbyId_) : AnotherHobby(owner->data_->hobbyId_);
    ASSERT_NE(citizen->hobbyData_, nullptr);
    auto s = Deal();
    for (int32_t use = 0; use < 6; ++use) {
      s->commandList_[static_cast<size_t>(c.command)].count_ = use;
      s->InitCommandList();
      EXPECT_EQ(s->commandAddSatisfactionList_[c.command], c.gains[static_cast<size_t>(use)]) << "use " << use;
      EXPECT_EQ(s->isCommandGrayOut_[c.command], use == 5) << "use " << use;
      if (use < 5) {
        EXPECT_EQ(s->viewCommandUpArw_[c.command], c.arrow) << "use " << use;
      }
    }
  }
}

// The price: the base (halved for a matching personality) times the
// appeals made + 1, whatever their kind; too little to pay shows it red and
// greyed out.
TEST_F(OwnerDealTest, PricesHalveWithAMatchAndGrowWithEachAppeal) {
  struct Case {
    bool match;
    int32_t base, made;
    int64_t price;
  } cases[] = {{false, 100, 0, 100}, {true, 100, 0, 50}, {true, 100, 2, 150}, {false, 7, 1, 14}, {true, 7, 0, 4}};
  const auto kept = owner->data_->commandCost_;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + (c.match ? " matching, " : ", ") + std::to_string(c.made));
    citizen->citizenPersonalityData_ = c.match ? same : other;
    owner->data_->commandCost_ = Array<int32_t>(3);
    for (int i = 0; i < 3; ++i) owner->data_->commandCost_[i] = c.base;
    AppData::GetInstance().SetMoney(c.price - 1);
    auto s = Deal();
    s->commandCount_ = c.made;
    s->InitCommandList();
    EXPECT_EQ(s->commandCostList_[D::COMMAND_PLAN],
              String(u"<co=ff0000>") + AppData::GetPropertyString(0, c.price) + String(u"</co>"));
    EXPECT_TRUE(s->isCommandGrayOut_[D::COMMAND_PLAN]);
    AppData::GetInstance().SetMoney(c.price);
    s->InitCommandList();
    EXPECT_EQ(s->commandCostList_[D::COMMAND_PLAN], AppData::GetPropertyString(0, c.price));
    EXPECT_FALSE(s->isCommandGrayOut_[D::COMMAND_PLAN]);
  }
  owner->data_->commandCost_ = kept;
}

// The refusals, in their order, with SE 64 and their toast; nothing paid.
TEST_F(OwnerDealTest, RefusedAppealsPayNothing) {
  struct Case {
    const char* name;
    int32_t command;
    bool hobby, spent, poor;
    int32_t toast;
  } cases[] = {
      {"a trick without a hobby", 1, false, true, true, D::TOAST_NO_HOBBY},
      {"a spent appeal", 0, true, true, true, D::TOAST_SPENT},
      {"too few points", 0, true, false, true, D::TOAST_SHORT},
      {"too little money", 2, true, false, true, D::TOAST_SHORT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    citizen->hobbyData_ = c.hobby ? AnotherHobby(-1) : nullptr;
    auto& app = AppData::GetInstance();
    app.SetMoney(c.poor ? 0 : 100000);
    auto s = Deal();
    if (c.spent) s->commandList_[static_cast<size_t>(c.command)].count_ = 5;
    s->InitCommandList();
    s->canButtonExit_ = true;
    const String expected = ToastText(c.toast);
    const int64_t money = app.GetMoney(), pts = app.GetProperty(1);
    sound->se.clear();
    EXPECT_FALSE(s->OnSelectedScrollList(c.command));
    EXPECT_EQ(sound->Count(AppData::SeWarn), 1);
    ASSERT_FALSE(Toast::Messages().empty());
    EXPECT_EQ(Toast::Messages().back().Message, expected);
    EXPECT_EQ(app.GetMoney(), money);
    EXPECT_EQ(app.GetProperty(1), pts);
    EXPECT_EQ(s->commandCount_, 0);
  }
}

// The critical roll: the resident's chance for the command, divided by the
// criticals so far + 1 (at least 1); a critical doubles the gain up to 50
// and waits 40 steps, with no heart; the draw is made even without a chance.
TEST_F(OwnerDealTest, ACriticalDoublesTheGainUpTo50) {
  struct Case {
    int32_t ratio, criticals, draw, gain;
    bool critical;
    int32_t added;
  } cases[] = {
      {30, 0, 29, 30, true, 50},  {30, 0, 30, 30, false, 30}, {30, 0, 0, 24, true, 48}, {30, 1, 14, 20, true, 40},
      {30, 1, 15, 20, false, 20}, {30, 2, 9, 20, true, 40},   {1, 3, 0, 20, true, 40},  {0, 0, 0, 20, false, 20},
  };
  auto kinds = std::make_shared<CitizenPersonaliryData>(*other);
  citizen->citizenPersonalityData_ = kinds;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ratio) + "/" + std::to_string(c.criticals) + " draw " + std::to_string(c.draw));
    kinds->ownerDealBonusRatioList_ = Array<int32_t>(3);
    for (int i = 0; i < 3; ++i) kinds->ownerDealBonusRatioList_[i] = c.ratio;
    auto s = Deal();
    s->satisfaction_ = 0;
    s->criticalCount_ = c.criticals;
    s->selectCommandId_ = 0;
    s->commandAddSatisfactionList_[0] = c.gain;
    // The draw the roll will make: the generator set so that its next
    // answer to Random(100) is c.draw.
    for (int64_t seed = 0; seed < 100000; ++seed) {
      LibRandom::SetRandSeed(seed);
      if (LibRandom::Random(100) == c.draw) {
        LibRandom::SetRandSeed(seed);
        break;
      }
    }
    s->SetCurrentTimeLineFrameId(4);
    Frame(*s);
    EXPECT_EQ(s->isInCriticalEvent_, c.critical);
    EXPECT_EQ(s->satisfaction_, c.added);
    EXPECT_EQ(s->nextSatisfaction_ - s->prevSatisfaction_, c.added);
    EXPECT_EQ(s->satisfactionCount_ >= 40, c.critical);
    EXPECT_EQ(s->viewHeart_, !c.critical);
  }
}

// The decision: success below the satisfaction. On success the roulette,
// the result and the building-type notice are pushed (the notice lowest,
// the roulette on top) and the owner is found; on failure half the
// satisfaction is kept, and the next negotiation starts from it plus 5.
TEST_F(OwnerDealTest, TheDecisionFindsTheOwnerOrKeepsHalf) {
  struct Case {
    int32_t satisfaction;
    bool success;
    int32_t kept;
  } cases[] = {{100, true, 0}, {73, false, 36}, {1, false, 0}, {0, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.satisfaction);
    owner->isFind_ = false;
    owner->dealSatisfaction_ = 0;
    common->pushed.clear();
    auto s = Deal();
    s->satisfaction_ = c.satisfaction;
    s->ExecuteResult();
    ASSERT_GE(s->decisionValue_, 0);
    const bool success = s->decisionValue_ < c.satisfaction;
    if (c.satisfaction >= 100 || c.satisfaction == 0) {
      EXPECT_EQ(success, c.success);
    }
    EXPECT_TRUE(Closing(*s));
    EXPECT_EQ(owner->isFind_, success);
    ASSERT_GE(common->pushed.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<SubFormOwnerDealPreResultSub>(common->pushed[0]), nullptr);
    auto result = std::dynamic_pointer_cast<SubFormOwnerDealResultSub>(common->pushed[1]);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->result_, success ? SubFormOwnerDealResultSub::SUCCESS : SubFormOwnerDealResultSub::FAILED);
    if (success) {
      ASSERT_EQ(common->pushed.size(), 3u);
      EXPECT_NE(std::dynamic_pointer_cast<SubFormGetChipModelSub>(common->pushed[2]), nullptr);
      EXPECT_EQ(owner->dealSatisfaction_, 0);
    } else {
      EXPECT_EQ(common->pushed.size(), 2u);
      EXPECT_EQ(owner->dealSatisfaction_, c.satisfaction / 2);
      auto next = Deal();
      EXPECT_EQ(next->satisfaction_, c.satisfaction / 2);
      for (int i = 0; i < 120 && next->GetCurrentFrameEvent() != D::p3; ++i) Frame(*next);
      EXPECT_EQ(next->satisfaction_, c.satisfaction / 2 + D::OWNER_DEAL_INITIAL_BONUS);
    }
  }
}

// Through the host: the greeting, the bonus of 5, the list with "次へ";
// SELECT on the first row pays the town introduction's price in points,
// plays the appeal and comes back to the list with the gain applied and
// the next price doubled.
TEST_F(OwnerDealTest, AnAppealPlayedThroughTheKeys) {
  Rich();
  citizen->hobbyData_ = AnotherHobby(owner->data_->hobbyId_);
  auto& app = AppData::GetInstance();
  const int64_t points = app.GetProperty(1);
  auto s = Deal();
  const int64_t price = s->commandList_[0].cost_;
  ASSERT_GT(price, 0);
  PlayToList(*s);
  EXPECT_EQ(s->satisfaction_, 5);
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), D::kList));
  EXPECT_TRUE(Has(Shown(*s), 117));
  EXPECT_EQ(s->Elem(117).shown, String(u"1回目のｱﾋﾟｰﾙ"));
  EXPECT_EQ(s->softId2_, SubFormEx::SOFT::NEXT);
  // SELECT highlights the focused row, a second SELECT chooses it.
  for (int k = 0; k < 2 && s->commandCount_ == 0; ++k)
    for (int i = 0; i < 6 && s->commandCount_ == 0; ++i) Frame(*s, i == 0 ? Mask(KeyID::SELECT) : 0);
  ASSERT_EQ(s->commandCount_, 1);
  EXPECT_EQ(app.GetProperty(1), points - price);
  for (int i = 0; i < 600 && !(s->GetCurrentFrameEvent() == D::p3 && s->canButtonExit_); ++i) Frame(*s);
  ASSERT_EQ(s->GetCurrentFrameEvent(), D::p3);
  EXPECT_GE(s->satisfaction_, 5 + 20);
  EXPECT_EQ(s->currentSatisfaction_, s->satisfaction_);
  EXPECT_EQ(s->commandCostList_[0], AppData::GetPropertyString(1, price * 2));
  DrawList(*s);
  EXPECT_EQ(s->Elem(117).shown, String(u"2回目のｱﾋﾟｰﾙ"));
}

// The "+N" of a gain rises 5 pixels and fades in over its first five
// steps, then stands until it goes.
TEST_F(OwnerDealTest, TheGainNumberRisesAndFadesIn) {
  auto s = Deal();
  for (int i = 0; i < 400 && !s->viewPlus_ && !Closing(*s); ++i) Frame(*s);
  ASSERT_TRUE(s->viewPlus_) << "the initial bonus shows its gain";
  std::vector<int32_t> ys, alphas;
  while (s->viewPlus_ && ys.size() < 40) {
    DrawList(*s);
    ys.push_back(s->Elem(129).y);
    alphas.push_back(s->Elem(129).drawn.alpha);
    Frame(*s);
  }
  ASSERT_GE(ys.size(), 6u);
  EXPECT_LT(alphas.front(), 128) << "it starts faint";
  EXPECT_GE(ys.front() - ys.back(), 3) << "it rose";
  EXPECT_LE(ys.front() - ys.back(), 5);
  for (size_t i = 1; i < ys.size(); ++i) {
    EXPECT_LE(ys[i], ys[i - 1]) << i;
    EXPECT_GE(alphas[i], alphas[i - 1]) << i;
  }
  for (size_t i = 5; i < ys.size(); ++i) {
    EXPECT_EQ(ys[i], ys.back()) << "then it stands " << i;
    EXPECT_EQ(alphas[i], 255) << i;
  }
}

// The critical's light turns about its centre 5 degrees an update.
TEST_F(OwnerDealTest, TheCriticalsLightTurnsFiveDegreesAnUpdate) {
  auto s = Deal();
  PlayToList(*s);
  s->GotoTimeLineFrame(D::critical, false);
  std::vector<int32_t> angles;
  for (int i = 0; i < 6; ++i) {
    DrawList(*s);
    ASSERT_TRUE(s->Elem(D::kLight).shownThisFrame) << i;
    angles.push_back(s->Elem(D::kLight).drawn.rotate);
    Frame(*s);
  }
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_EQ((angles[i] - angles[i - 1] + 360) % 360, 5) << i;
}

// The early end: the back key the platform hands to the top form when no
// back caption shows asks at any time, soft key 2 only while it reads
// "次へ" (the list waits); the back key is taken either way.
TEST_F(OwnerDealTest, TheBackKeyAsksForTheEarlyEndAtAnyTimeSoftKey2WhileTheListWaits) {
  struct Case {
    const char* name;
    bool onList, byBackKey;
  } cases[] = {{"soft key 2 on the list", true, false},
               {"the back key on the list", true, true},
               {"soft key 2 while greeting", false, false},
               {"the back key while greeting", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    common->pushed.clear();
    auto s = Deal();
    if (c.onList) {
      PlayToList(*s);
    } else {
      for (int i = 0; i < 12; ++i) Frame(*s);
    }
    DrawList(*s);
    if (c.byBackKey) {
      EXPECT_TRUE(s->ProcessBackKey());
    } else {
      Frame(*s, Mask(KeyID::SOFT2));
      Frame(*s);
    }
    const bool asked = !common->pushed.empty() && std::dynamic_pointer_cast<SubFormDialogSub>(common->pushed.back());
    EXPECT_EQ(asked, c.onList || c.byBackKey);
    EXPECT_FALSE(Closing(*s));
  }
}

}  // namespace owner_deal_test
