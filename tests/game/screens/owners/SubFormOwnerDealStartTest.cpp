// The walk to the deal on the bundled tables: the resident's sprites and
// name, the walk along its key frames (with the stop, the balloon and the
// fading background), the motions switched by the timeline's events, the
// drum roll, the skip only from frame 28, the closing by itself on frame 79
// with the jingle stopped, and the maker by class name.
#include <gtest/gtest.h>

#include <string>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/owners/OwnerScreens.h"
#include "game/screens/owners/SubFormOwnerDealStart.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace owner_deal_start_test {

class WalkSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  int stops = 0;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override {
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(wait, 20);
    jingles.push_back(j);
  }
  void StopJingle() override { ++stops; }
};

class OwnerDealStartTest : public GameScreenTest {
 protected:
  std::shared_ptr<WalkSound> notes = std::make_shared<WalkSound>();
  ScopedService<GameSoundServices> notesScope{notes};
  std::shared_ptr<Map> map;
  std::shared_ptr<Citizen> citizen;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    map = StartMap(Layout(10, 10));
    citizen = std::make_shared<Citizen>();
    citizen->id_ = String(u"w1");
    citizen->age_ = CitizenData::AGE::ADULT;
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !citizen->data_) citizen->data_ = p;
    citizen->familyName_ = String(u"山田");
    citizen->lastName_ = String(u"花子");
    map->dictionaryCitizenList_.emplace_back(citizen->id_, citizen);
    ScreenRegistry::Clear();
    RegisterOwnerScreens();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  std::shared_ptr<SubFormOwnerDealStartSub> OpenWalk() {
    auto s = SubForm::Create<SubFormOwnerDealStartSub>(citizen);
    host->top = s;
    while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
    notes->se.clear();
    return s;
  }
  int32_t Seb(int32_t motion) const { return MotionData::GetData(motion).GetSebId(citizen->age_); }
};

TEST_F(OwnerDealStartTest, ShowsTheResidentWalking) {
  auto s = SubForm::Create<SubFormOwnerDealStartSub>(citizen);
  using P = CitizenData::IMG_ID_PARTS;
  EXPECT_TRUE(s->viewCitizen_);
  EXPECT_EQ(s->citizenSebId_, Seb(MotionData::ID::WALK));
  EXPECT_EQ(s->citizenBodyImgId_, citizen->data_->GetImgId(P::BODY, citizen->age_));
  EXPECT_EQ(s->citizenArmImgId_, citizen->data_->GetImgId(P::ARM, citizen->age_));
  EXPECT_EQ(s->citizenHeadImgId_, citizen->data_->GetImgId(P::HEAD, citizen->age_));
  host->top = s;
  while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
  DrawList(*s);
  EXPECT_EQ(s->Elem(7).shown, Resident::GetName(*citizen) + String(u"が会場に向かっています"));
  EXPECT_TRUE(Has(Shown(*s), 11));
  EXPECT_FALSE(Has(Shown(*s), 9));
  // Without a resident the guide stands in.
  auto none = SubForm::Create<SubFormOwnerDealStartSub>(nullptr);
  EXPECT_FALSE(none->viewCitizen_);
  host->top = none;
  while (none->LoopCounterEx() <= 8 && !none->IsFinished()) Frame(*none);
  DrawList(*none);
  EXPECT_TRUE(Has(Shown(*none), 9));
  EXPECT_FALSE(Has(Shown(*none), 11));
}

// The resident's x from the scene's left edge, the balloon and the
// background's alpha at the frames that matter.
TEST_F(OwnerDealStartTest, TheWalkFollowsItsKeyFrames) {
  struct Case {
    int32_t frame, x;
    bool balloon;
    int32_t bgAlpha;
  } cases[] = {
      // The eased step: start + (end - start)(3t² - 2t³), t = step / length.
      {0, 19, false, 255},  {18, 63, false, 255}, {28, 100, false, 255}, {29, 102, true, 255}, {36, 115, true, 255},
      {45, 115, true, 244}, {53, 120, true, 191}, {54, 122, false, 183}, {79, 165, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    auto s = OpenWalk();
    s->SetCurrentTimeLineFrameId(c.frame);
    DrawList(*s);
    const auto& scene = s->Elem(13);
    EXPECT_EQ(s->Elem(11).x - scene.x, c.x);
    EXPECT_EQ(s->Elem(11).y - scene.y, 72);
    EXPECT_EQ(Has(Shown(*s), 10), c.balloon);
    EXPECT_NEAR(s->Elem(5).drawn.alpha, c.bgAlpha, 1);
  }
}

// Played without input: the drum roll on the second update, the wait
// motion from frame 38, the walk again from 46, and the closing by itself
// on frame 79, the jingle stopped on finishing.
TEST_F(OwnerDealStartTest, ItPlaysThroughAndClosesByItself) {
  auto s = SubForm::Create<SubFormOwnerDealStartSub>(citizen);
  host->top = s;
  Frame(*s);
  EXPECT_TRUE(notes->jingles.empty());
  Frame(*s);
  EXPECT_EQ(notes->jingles, std::vector<int32_t>{AppData::SeDrumroll});
  bool waited = false;
  int updates = 0;
  for (; updates < 300 && !Closing(*s); ++updates) {
    Frame(*s);
    const int32_t f = s->CurrentTimeLineFrame();
    if (f >= 38 && f < 46) {
      EXPECT_EQ(s->citizenSebId_, Seb(MotionData::ID::WAIT));
      waited = true;
    }
  }
  ASSERT_TRUE(Closing(*s));
  EXPECT_TRUE(waited);
  EXPECT_EQ(s->citizenSebId_, Seb(MotionData::ID::WALK));
  EXPECT_EQ(s->CurrentTimeLineFrame(), 79);
  EXPECT_EQ(notes->Count(AppData::SeClickHigh), 0);
  for (int i = 0; i < 60 && !s->IsFinished(); ++i) Frame(*s);
  EXPECT_GE(notes->stops, 1);
}

// The skip, pressed through the host: not before frame 28, then at once.
TEST_F(OwnerDealStartTest, TheSkipComesAtFrame28) {
  using KeyID = SubFormEx::KeyID;
  struct Case {
    KeyID key;
    int32_t frame;
    bool closes;
  } cases[] = {
      {KeyID::SELECT, 20, false}, {KeyID::SOFT2, 27, false}, {KeyID::SELECT, 28, true},
      {KeyID::SOFT2, 40, true},   {KeyID::BACK, 60, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + " at " + std::to_string(c.frame));
    auto s = OpenWalk();
    for (int i = 0; i < 200 && s->CurrentTimeLineFrame() < c.frame; ++i) Frame(*s);
    ASSERT_EQ(s->CurrentTimeLineFrame(), c.frame);
    notes->se.clear();
    for (int i = 0; i < 2 && !Closing(*s); ++i) Frame(*s, i == 0 ? Mask(c.key) : 0);
    EXPECT_EQ(Closing(*s), c.closes);
    if (c.closes) {
      EXPECT_GE(notes->Count(AppData::SeClickHigh), 1);
      EXPECT_LT(s->CurrentTimeLineFrame(), 79);
    }
  }
}

TEST_F(OwnerDealStartTest, TheMakerFindsTheResident) {
  auto maker = ScreenRegistry::Find(String(u"SubFormOwnerDealStartSub"));
  ASSERT_TRUE(maker);
  struct Case {
    const char16_t* who;
    bool made;
  } cases[] = {{u"w1", true}, {u"nobody", false}, {u"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.who).ToUtf8());
    auto made = maker(ScreenRequest{String(u"SubFormOwnerDealStartSub"), {1, 0}, String(c.who)});
    EXPECT_EQ(made != nullptr, c.made);
  }
}

}  // namespace owner_deal_start_test
