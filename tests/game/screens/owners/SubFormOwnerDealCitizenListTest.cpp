// The negotiator choice on the bundled tables: the rows' texts, colours and
// match marks by the owner's deal count and the play-through, the owner
// panel (hidden traits on the first deal, the gauge), the six slots and
// the scroll bar, the music, the choice through the keys, the back key
// that changes nothing, and the maker (the adult and aged residents, the
// owner's deal count).
#include <gtest/gtest.h>

#include <string>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/owners/OwnerScreens.h"
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace owner_deal_citizen_list_test {

class ChoiceSound : public FakeSound {
 public:
  std::vector<int32_t> bgms;
  int jingleStops = 0;
  void PlayBgm(int32_t bgm, bool loop) override {
    EXPECT_TRUE(loop);
    bgms.push_back(bgm);
  }
  void StopJingle() override { ++jingleStops; }
};

class OwnerDealCitizenListTest : public GameScreenTest {
 protected:
  std::shared_ptr<ChoiceSound> notes = std::make_shared<ChoiceSound>();
  ScopedService<GameSoundServices> notesScope{notes};
  std::shared_ptr<Map> map;
  std::shared_ptr<Owner> owner;
  std::shared_ptr<HobbyData> ownersHobby, otherHobby;
  std::shared_ptr<CitizenPersonaliryData> ownersKind, otherKind;
  int serial = 0;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    map = StartMap(Layout(10, 10));
    for (const auto& d : Data::GetInstance().ownerData().Slots()) {
      if (!d || owner) continue;
      owner = std::make_shared<Owner>();
      owner->Init(d);
      AppData::GetInstance().ownerList_.push_back(owner);
    }
    for (const auto& h : Data::GetInstance().hobbyData().Slots()) {
      if (!h) continue;
      if (h->id_ == owner->data_->hobbyId_)
        ownersHobby = h;
      else if (!otherHobby)
        otherHobby = h;
    }
    for (const auto& p : Data::GetInstance().citizenPersonaliryData().Slots()) {
      if (!p) continue;
      if (p->group_ == owner->data_->citizenPrsonalityGroup_) {
        if (!ownersKind) ownersKind = p;
      } else if (!otherKind) {
        otherKind = p;
      }
    }
    ScreenRegistry::Clear();
    RegisterOwnerScreens();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  std::shared_ptr<Citizen> Resident(std::shared_ptr<HobbyData> hobby, std::shared_ptr<CitizenPersonaliryData> kind,
                                    int32_t age = CitizenData::AGE::ADULT) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String(u"r") + String(std::u16string(1, static_cast<char16_t>(u'a' + serial++)));
    c->age_ = age;
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !c->data_) c->data_ = p;
    c->familyName_ = String(u"山田");
    c->lastName_ = String(u"太郎");
    c->hobbyData_ = std::move(hobby);
    c->citizenPersonalityData_ = std::move(kind);
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  static String Blue(const String& s) { return String(u"<co=4040ff>") + s + String(u"</co>"); }
};

// A row per resident: the hobby and personality names coloured only where
// they match the owner's and the owner has been dealt with; the mark where
// both match, whatever the deal count; "なし" without a hobby.
TEST_F(OwnerDealCitizenListTest, RowsColourTheMatchesOnceTheOwnerIsKnown) {
  ASSERT_TRUE(ownersHobby && otherHobby && ownersKind && otherKind);
  enum HOBBY { OWNERS, OTHER, NONE };
  struct Case {
    HOBBY hobby;
    bool kindMatches;
    int32_t dealCount;
    bool hobbyBlue, kindBlue, mark;
  } cases[] = {
      {OWNERS, true, 0, false, false, true},  {OWNERS, true, 1, true, true, true},
      {OWNERS, false, 1, true, false, false}, {OTHER, true, 1, false, true, false},
      {NONE, true, 1, false, true, false},    {NONE, true, 0, false, false, false},
      {OTHER, false, 3, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hobby) + " " + std::to_string(c.kindMatches) + " " + std::to_string(c.dealCount));
    owner->dealCount_ = c.dealCount;
    auto hobby = c.hobby == OWNERS ? ownersHobby : c.hobby == OTHER ? otherHobby : nullptr;
    auto kind = c.kindMatches ? ownersKind : otherKind;
    auto r = Resident(hobby, kind);
    auto s = SubForm::Create<SubFormOwnerDealCitizenListSub>(*owner, std::vector<std::shared_ptr<Citizen>>{r}, nullptr);
    ASSERT_EQ(s->citizenNameList_.Length(), 1);
    EXPECT_EQ(s->citizenNameList_[0], Resident::GetName(*r));
    EXPECT_EQ(s->viewHobbyIconList_[0], hobby != nullptr);
    if (hobby) {
      EXPECT_EQ(s->hobbyIconList_[0], hobby->id_);
      EXPECT_EQ(s->hobbyNameList_[0], c.hobbyBlue ? Blue(hobby->name_) : hobby->name_);
    } else {
      EXPECT_EQ(s->hobbyNameList_[0], MyFormBase::LT(u"なし"));
    }
    EXPECT_EQ(s->personalityNameList_[0], c.kindBlue ? Blue(kind->name_) : kind->name_);
    EXPECT_EQ(s->viewHintList_[0], c.mark);
  }
}

// The owner panel: "???" and no hobby icon on the first deal of the first
// play-through; the traits once looped or dealt with; the gauge and the
// number from the carried satisfaction.
TEST_F(OwnerDealCitizenListTest, TheOwnerPanelHidesTheTraitsOnlyOnTheFirstDeal) {
  struct Case {
    int32_t dealCount, loop, satisfaction;
    bool shown;
    float gauge;
  } cases[] = {
      {0, 0, 0, false, 0.0f},
      {0, 1, 50, true, 0.5f},
      {1, 0, 100, true, 1.0f},
      {2, 0, 150, true, 1.0f},
  };
  auto r = Resident(nullptr, otherKind);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dealCount) + " " + std::to_string(c.loop));
    owner->dealCount_ = c.dealCount;
    owner->dealSatisfaction_ = c.satisfaction;
    AppData::GetInstance().SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, c.loop);
    auto s = SubForm::Create<SubFormOwnerDealCitizenListSub>(*owner, std::vector<std::shared_ptr<Citizen>>{r}, nullptr);
    EXPECT_EQ(s->ownerName_, owner->data_->name_);
    EXPECT_EQ(s->ownerImgId_, owner->GetImgId());
    EXPECT_EQ(s->viewOwnerHobbyIcon_, c.shown);
    if (c.shown) {
      EXPECT_EQ(s->ownerHobbyIcon_, owner->data_->hobbyId_);
      EXPECT_EQ(s->ownerHobbyName_, ownersHobby ? ownersHobby->name_ : String());
      EXPECT_EQ(s->ownerPersonalityName_, ownersKind ? ownersKind->name_ : String());
    } else {
      EXPECT_EQ(s->ownerHobbyName_, String(u"???"));
      EXPECT_EQ(s->ownerPersonalityName_, String(u"???"));
    }
    EXPECT_EQ(s->ownerSatisfaction_, c.satisfaction);
    EXPECT_FLOAT_EQ(s->ownerGaugeValue_, c.gauge);
    EXPECT_EQ(s->hintText_, String(u" "));
  }
  AppData::GetInstance().SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, 0);
}

// Six slots at least; the bar and scrolling only past six residents.
TEST_F(OwnerDealCitizenListTest, SixSlotsAndTheBarOnlyPastSix) {
  struct Case {
    int residents;
    bool scrolls;
  } cases[] = {{1, false}, {6, false}, {7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.residents);
    std::vector<std::shared_ptr<Citizen>> list;
    for (int i = 0; i < c.residents; ++i) list.push_back(Resident(otherHobby, otherKind));
    auto s = Open<SubFormOwnerDealCitizenListSub>(*owner, list, nullptr);
    DrawList(*s);
    ASSERT_NE(s->List(), nullptr);
    EXPECT_EQ(s->List()->IsScrollEnable(), c.scrolls);
  }
}

// The music on the second update; the choice through the keys reports the
// highlighted resident once and closes; the back key changes nothing.
TEST_F(OwnerDealCitizenListTest, TheChoiceReportsTheResidentAndCloses) {
  auto a = Resident(otherHobby, otherKind), b = Resident(ownersHobby, ownersKind);
  std::vector<std::shared_ptr<Citizen>> chosen;
  auto s =
      SubForm::Create<SubFormOwnerDealCitizenListSub>(*owner, std::vector<std::shared_ptr<Citizen>>{a, b},
                                                      [&](const std::shared_ptr<Citizen>& c) { chosen.push_back(c); });
  host->top = s;
  Frame(*s);
  EXPECT_TRUE(notes->bgms.empty());
  Frame(*s);
  EXPECT_EQ(notes->bgms, std::vector<int32_t>{AppData::BgmOwnerDeal});
  EXPECT_EQ(notes->jingleStops, 1);
  while (s->LoopCounterEx() <= 8 && !s->IsFinished()) Frame(*s);
  for (int i = 0; i < 6; ++i) Frame(*s, i == 0 ? Mask(KeyID::BACK) : 0);
  EXPECT_FALSE(Closing(*s));
  // SELECT highlights the focused row, a second SELECT chooses it.
  for (int k = 0; k < 2 && chosen.empty(); ++k)
    for (int i = 0; i < 6 && chosen.empty(); ++i) Frame(*s, i == 0 ? Mask(KeyID::SELECT) : 0);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], a);
  for (int i = 0; i < 4; ++i) Frame(*s);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(chosen.size(), 1u);
}

// The maker: the adult and aged residents in the map's order (no babies or
// children); none for an unknown owner or nobody to choose; the choice
// raises the owner's deal count.
TEST_F(OwnerDealCitizenListTest, TheMakerOffersTheAdultsAndCountsTheDeal) {
  auto maker = ScreenRegistry::Find(String(u"SubFormOwnerDealCitizenListSub"));
  ASSERT_TRUE(maker);
  const String name(u"SubFormOwnerDealCitizenListSub");
  Resident(otherHobby, otherKind, CitizenData::AGE::CHILD);
  EXPECT_EQ(maker(ScreenRequest{name, {owner->data_->id_, 0}, String()}), nullptr);
  auto adult = Resident(otherHobby, otherKind, CitizenData::AGE::ADULT);
  Resident(otherHobby, otherKind, CitizenData::AGE::BABY);
  auto aged = Resident(otherHobby, otherKind, CitizenData::AGE::AGED);
  EXPECT_EQ(maker(ScreenRequest{name, {99999, 0}, String()}), nullptr);
  EXPECT_EQ(maker(ScreenRequest{name, {}, String()}), nullptr);
  auto made = std::static_pointer_cast<SubFormOwnerDealCitizenListSub>(
      maker(ScreenRequest{name, {owner->data_->id_, 0}, String()}));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->citizenList_, (std::vector<std::shared_ptr<Citizen>>{adult, aged}));
  owner->dealCount_ = 0;
  ASSERT_TRUE(made->callback_);
  made->callback_(aged);
  EXPECT_EQ(owner->dealCount_, 1);
}

}  // namespace owner_deal_citizen_list_test
