// The resident item use: one resident's items acting once at the use event
// by category (a parameter with the personality's addition within the
// level's maximum, the savings within theirs, a cure, the friendship with
// every single friend), the items taken and the opener told once, the
// figure's name and text before and after, the short balloon chosen at the
// settling; every resident's screen placing up to nine residents from the
// middle outwards with their gains floating up from left to right; and the
// closing only by a tap that starts after the end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/data/CitizenTables.h"
#include "game/forms/SubForm.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormUseItemCitizen.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/items/ItemScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace use_item_citizen_test {

using CAT = ItemData::CATEGORY;
using U = SubFormUseItemCitizen;

// The fixture builds its residents and items by hand, so each expected figure can be worked out
// from the values below. Screens are opened on them, run frame by frame to the end, and compared
// with the records they changed.
class UseItemCitizenTest : public ItemScreenTest {
 protected:
  // Counts the residents made in one test and is not reset between the rows of a table, so ids and
  // last names stay unique. Googletest builds a new fixture for each test, which starts the count
  // at 0 again.
  int32_t made = 0;
  void SetUp() override {
    // The base fixture comes first, then the map, which Resident() needs because it enters each
    // resident in the map's dictionary.
    ItemScreenTest::SetUp();
    map = StartMap(Layout(10, 10));
  }
  // An adult resident of the town with parameters 10, 20, 30, 40 (maxima
  // 50), savings 80 of 95, the personality adding `bonus` to the first
  // parameter per item.
  std::shared_ptr<Citizen> Resident(int32_t bonus = 0) {
    auto c = std::make_shared<Citizen>();
    // The id is how other records refer to a resident: friendships store it, and the registry's
    // requests carry nothing else about the person.
    c->id_ = String::FromUtf8("resident-" + std::to_string(++made));
    c->familyName_ = u"町";
    c->lastName_ = String::FromUtf8(std::to_string(made)).OrEmpty();
    c->age_ = CitizenData::AGE::ADULT;
    auto level = std::make_shared<CitizenLevelData>();
    level->moneyMax_ = 95;
    // One pair per parameter. Only index 1, the maximum, is filled in; index 0 keeps its default.
    level->param_ = Array<Array<int32_t>>(4);
    for (int32_t k = 0; k < 4; ++k) {
      level->param_[k] = Array<int32_t>(2);
      level->param_[k][1] = 50;
      c->param_[k] = std::make_shared<CitizenParam>();
      c->param_[k]->value_ = 10 * (k + 1);
      c->param_[k]->data_ = std::make_shared<CitizenParamData>();
      c->param_[k]->data_->name_ = String::FromUtf8("能力" + std::to_string(k + 1));
    }
    c->levelData_ = level;
    auto personality = std::make_shared<CitizenPersonaliryData>();
    // Only the first parameter gets the addition. The row using the fourth parameter relies on
    // this: with a bonus of 2 it still expects 40 + 4 = 44.
    personality->addParamList_ = Array<int32_t>(4);
    personality->addParamList_[0] = bonus;
    c->citizenPersonalityData_ = personality;
    c->condition_ = std::make_shared<CitizenCondition>();
    c->money_ = 80;
    // Without this entry the resident could not be looked up by id on the map.
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  static std::shared_ptr<Item> MakeItem(int32_t category, int32_t value, int32_t held, const char16_t* balloon = u"") {
    auto d = std::make_shared<ItemData>();
    d->id_ = 900 + category;
    d->category_ = category;
    d->value_ = value;
    d->icon_ = 3;
    d->useItemFukidashi_ = balloon;
    auto item = std::make_shared<Item>();
    // The held count is set after Init(), so it stands whatever Init() writes to the item.
    item->Init(d);
    item->haveNum_ = held;
    return item;
  }
  // Steps the screen until it reports its end and returns the frames used. The limit keeps a
  // sequence that never ends from hanging the test; the checks after the call then fail instead.
  int32_t RunToEnd(SubFormUseItemCitizenSub& s, int32_t limit = 300) {
    int32_t n = 0;
    while (!s.isFixed_ && n < limit) {
      Frame(s);
      ++n;
    }
    return n;
  }
};

TEST_F(UseItemCitizenTest, OneResidentsItemsActOnceAtTheUseTakingTheItemsAndTellingTheOpener) {
  // Each row changes a fresh resident with `before`, uses the items, and checks the record with
  // `after`. Worked figures: 10 + 5 x 3 + 2 x 3 = 31; 45 + 15 = 60, held at the maximum of 50;
  // savings 80 + 10 x 2 = 100, held at 95.
  struct Case {
    const char* name;
    int32_t category, value, count, bonus;
    std::function<void(Citizen&)> before;
    std::function<void(const Citizen&)> after;
    const char* valueName;  // the bar's name
    const char* textAfter;  // the bar's figure once settled
    int32_t bonusValue;     // the personality's addition shown
    bool fired, cured;      // the short balloon at the settling
  };
  // Kept in a named string because the table stores only its c_str() pointer; a temporary would be
  // gone before the loop reads it.
  const std::string savings = MyFormBase::YEN(95).ToUtf8();
  // clang-format off
  const Case cases[] = {
      {"a parameter item of 5 used 3 times, the personality adding 2 each", CAT::CITIZEN_PARAM_1, 5, 3, 2,
       [](Citizen&) {}, [](const Citizen& c) { EXPECT_EQ(c.param_[0]->value_, 10 + 15 + 6); }, "能力1", "31", 6,
       false, false},
      {"the same without an addition, near the maximum", CAT::CITIZEN_PARAM_1, 5, 3, 0,
       [](Citizen& c) { c.param_[0]->value_ = 45; }, [](const Citizen& c) { EXPECT_EQ(c.param_[0]->value_, 50); },
       "能力1", "50", 0, false, false},
      {"the fourth parameter", CAT::CITIZEN_PARAM_4, 4, 1, 2, [](Citizen&) {},
       [](const Citizen& c) { EXPECT_EQ(c.param_[3]->value_, 44); }, "能力4", "44", 0, false, false},
      {"money of 10 twice, up to the level's 95", CAT::CITIZEN_MONEY, 10, 2, 0, [](Citizen&) {},
       [](const Citizen& c) { EXPECT_EQ(c.money_, 95); }, "貯金", savings.c_str(), 0, false, false},
      {"a cure", CAT::CITIZEN_CURE, 1, 1, 0, [](Citizen& c) { c.condition_->sickPeriod_ = 4; },
       [](const Citizen& c) { EXPECT_EQ(c.condition_->sickPeriod_, 0); }, " ", " ", 0, false, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Resident(c.bonus);
    c.before(*r);
    // Five are held, more than any row uses, so the remainder shows that exactly `count` were
    // taken and not the whole stock.
    auto item = MakeItem(c.category, c.value, 5, u"よし！");
    int calls = 0;
    auto s = Open<SubFormUseItemCitizenSub>(item, r, c.count, nullptr, [&] { ++calls; });
    EXPECT_TRUE(s->isIndividual_);
    EXPECT_TRUE(s->viewNormalParam_);
    EXPECT_FALSE(s->viewFriendshipParam_);
    EXPECT_EQ(s->valueName_.ToUtf8(), c.valueName);
    EXPECT_EQ(s->citizenName_.ToUtf8(), r->familyName_.ToUtf8() + " " + r->lastName_.ToUtf8());
    // Making and opening the screen must change neither the stock nor the opener; both happen
    // later, while the frames run.
    EXPECT_EQ(item->haveNum_, 5) << "nothing before the use";
    EXPECT_EQ(calls, 0);
    RunToEnd(*s);
    EXPECT_EQ(calls, 1) << "once, as the items act";
    EXPECT_EQ(item->haveNum_, 5 - c.count);
    EXPECT_EQ(sound->Count(AppData::SeKiran), 1) << "the sound of the use, once";
    c.after(*r);
    EXPECT_EQ(s->valueText_.ToUtf8(), c.textAfter) << "the count-up ends on the new figure";
    EXPECT_EQ(s->bonusValue_, c.bonusValue);
    EXPECT_EQ(s->viewFiredFukidashi_, c.fired);
    EXPECT_EQ(s->viewConditionFukidashi_, c.cured);
    // The three balloons exclude each other: the ordinary one stays only when neither the fired
    // one nor the cure's has replaced it. In this table only the cure replaces it.
    EXPECT_EQ(s->viewFukidashi_, !c.fired && !c.cured);
    // The pair holds the figure before and after the use. When both are equal there is nothing to
    // count up and no variator may exist.
    EXPECT_EQ(s->variator_ != nullptr, s->values_[0][0] != s->values_[0][1]) << "a count-up only for a change";
    EXPECT_FALSE(Closing(*s)) << "it waits for the player";
  }
}

TEST_F(UseItemCitizenTest, AFriendshipItemFillsTheFriendsGaugesInsteadOfTheValueBar) {
  auto r = Resident();
  auto a = Resident();
  auto b = Resident();
  for (const auto& other : {a, b}) {
    auto f = std::make_shared<CitizenFriend>();
    f->citizenId_ = other->id_;
    f->friendship_ = 30;
    r->friendList_.push_back(f);
    // Friendship is stored on both sides, so the friend gets a record pointing back at the
    // resident, starting from the same 30.
    auto back = std::make_shared<CitizenFriend>();
    back->citizenId_ = r->id_;
    back->friendship_ = 30;
    other->friendList_.push_back(back);
  }
  // These are raw pointers into records owned by the resident's friend list, so that list must
  // stay unchanged while the screen works with them.
  std::vector<CitizenFriend*> friends{r->friendList_[0].get(), r->friendList_[1].get()};
  auto item = MakeItem(CAT::CITIZEN_FRIENDSHIP, 10, 1);
  auto s = Open<SubFormUseItemCitizenSub>(item, r, 1, &friends, nullptr);
  EXPECT_FALSE(s->viewNormalParam_);
  EXPECT_TRUE(s->viewFriendshipParam_);
  ASSERT_EQ(s->friendList_.size(), 2u);
  EXPECT_EQ(s->heartGaugeList_[0], 30);
  EXPECT_TRUE(s->viewFriendList_[1]);
  EXPECT_FALSE(s->viewFriendList_[2]) << "four cells, two of them empty";
  RunToEnd(*s);
  EXPECT_EQ(item->haveNum_, 0);
  // The expected figures are read from the friend's record, not written as numbers, so the test
  // ties the screen to the record without fixing how much one item adds.
  EXPECT_EQ(s->values_[0][1], r->friendList_[0]->friendship_);
  EXPECT_GT(r->friendList_[0]->friendship_, 30) << "the friendship rose";
  EXPECT_EQ(s->heartGaugeList_[0], r->friendList_[0]->friendship_) << "the gauge ends on the new friendship";
  EXPECT_EQ(s->heartGaugeList_[1], r->friendList_[1]->friendship_);
}

TEST_F(UseItemCitizenTest, EveryResidentsScreenPlacesNineFromTheMiddleAndFloatsTheGainsLeftToRight) {
  struct Case {
    int32_t residents;
    // Slots run from 0 to 8 with 4 in the middle: one resident sits at 4, three at 3 to 5, and
    // with fourteen only nine fit.
    std::vector<int32_t> slots;  // the slots filled
  } cases[] = {
      {1, {4}},
      {3, {3, 4, 5}},
      {14, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.residents);
    std::vector<std::shared_ptr<Citizen>> all;
    for (int32_t i = 0; i < c.residents; ++i) all.push_back(Resident());
    auto item = MakeItem(CAT::ALL_CITIZEN_PARAM_2, 50, 3);
    int calls = 0;
    auto s = Open<SubFormUseItemCitizenSub>(item, all, 3, [&] { ++calls; });
    EXPECT_FALSE(s->isIndividual_);
    // The name counts everybody affected, so it says 14 even though nine figures are shown.
    EXPECT_EQ(s->citizenName_.ToUtf8(), "住民" + std::to_string(c.residents) + "人");
    // One gain for all the items together: 50 x 3 = 150. The icon frame counts from zero, so the
    // second parameter has frame 1.
    EXPECT_EQ(s->plusValue_, 150);
    EXPECT_EQ(s->paramIconFrame_, 1);
    std::vector<int32_t> filled;
    for (int32_t i = 0; i < U::CITIZEN_MAX_NUM; ++i)
      if (s->viewCitizenList_[i]) filled.push_back(i);
    EXPECT_EQ(filled, c.slots);
    RunToEnd(*s);
    EXPECT_EQ(calls, 1);
    // Unlike the screen for one resident, this one leaves the stock alone and only calls the
    // opener back, so the count is still 3.
    EXPECT_EQ(item->haveNum_, 3) << "the opener took the items";
    for (int32_t i = 0; i < U::CITIZEN_MAX_NUM; ++i) {
      EXPECT_EQ(s->viewCitizenParamList_[i], s->viewCitizenList_[i]) << i;
      // A gain of three digits lifts the odd slots 8 pixels.
      if (i > 0) {
        // Even slots end at 16 and odd ones at 8, so the difference to the left neighbour
        // alternates: 16 - 8 = 8 at slot 1, 8 - 16 = -8 at slot 2. Empty slots follow the same
        // pattern.
        EXPECT_EQ(s->paramValuePosList_[i - 1] - s->paramValuePosList_[i], i % 2 == 1 ? 8 : -8) << i;
      }
    }
    EXPECT_EQ(s->paramValuePosList_[0], 16) << "the gain has risen to 16";
  }
}

TEST_F(UseItemCitizenTest, TheGainsOfTheRowShowTwoStepsApart) {
  std::vector<std::shared_ptr<Citizen>> all;
  for (int32_t i = 0; i < 9; ++i) all.push_back(Resident());
  auto s = Open<SubFormUseItemCitizenSub>(MakeItem(CAT::ALL_CITIZEN_PARAM_1, 5, 1), all, 1, nullptr);
  while (s->plusFrame_ == 0) Frame(*s);
  // -1 marks a gain not seen yet. A slot that never shows keeps it and cannot satisfy the step of
  // two below.
  std::vector<int32_t> firstShown(U::CITIZEN_MAX_NUM, -1);
  // Visibility is read before each frame is run, so f = 0 is the state in which the gains had just
  // started. Slot 8 is due 16 frames after slot 0, well within the 60.
  for (int32_t f = 0; f < 60; ++f) {
    for (int32_t i = 0; i < U::CITIZEN_MAX_NUM; ++i)
      if (firstShown[static_cast<size_t>(i)] < 0 && s->viewCitizenParamList_[i]) firstShown[static_cast<size_t>(i)] = f;
    Frame(*s);
  }
  for (int32_t i = 1; i < U::CITIZEN_MAX_NUM; ++i)
    EXPECT_EQ(firstShown[static_cast<size_t>(i)] - firstShown[static_cast<size_t>(i - 1)], 2) << i;
}

TEST_F(UseItemCitizenTest, ItClosesOnlyByATapThatStartsAfterTheEnd) {
  auto r = Resident();
  auto s = Open<SubFormUseItemCitizenSub>(MakeItem(CAT::CITIZEN_PARAM_2, 1, 1), r, 1, nullptr, nullptr);
  Frame(*s);
  EXPECT_FALSE(s->OnTouch(KeyID::_0)) << "not before the end";
  RunToEnd(*s);
  // Reaching the end is not enough: a finger already down at that moment must not dismiss the
  // result unread.
  EXPECT_FALSE(s->OnTouch(KeyID::_0)) << "no touch began after the end";
  s->canExit_ = true;  // a touch down after the end
  EXPECT_TRUE(s->OnTouch(KeyID::_0));
  EXPECT_EQ(sound->Count(AppData::SeCloseSubForm), 1);
  // The select key held through the end does not close it; a new press does.
  auto held = Open<SubFormUseItemCitizenSub>(MakeItem(CAT::CITIZEN_PARAM_2, 1, 1), r, 1, nullptr, nullptr);
  const int32_t select = stage::ui::Canvas::KEY_SELECT;
  // The key is set on the host and Update() is called directly, so the key stays down from the
  // first update past the end.
  host->heldKeys = select;
  int32_t n = 0;
  while (!held->isFixed_ && n < 200) held->Update(), ++n;
  EXPECT_LT(n, 40) << "held, the sequence plays four times as fast";
  // One more update with the key still down, now after the end, must leave the screen open.
  held->Update();
  EXPECT_FALSE(Closing(*held));
  host->heldKeys = 0;
  // An update without the key lies between the hold and the new press, so the pulse that follows
  // counts as a fresh one.
  held->Update();
  host->pulseKeys = select;
  held->Update();
  EXPECT_TRUE(Closing(*held));
  host->pulseKeys = 0;
}

TEST_F(UseItemCitizenTest, TheRegistryMakesItForTheResidentOrEveryResidentAndRefusesWhatIsMissing) {
  RegisterItemScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormUseItemCitizenSub"));
  ASSERT_TRUE(maker);
  constexpr int32_t kDrink = 1;
  ItemOf(kDrink)->haveNum_ = 2;
  auto r = Resident();
  auto o = Resident();
  int answers = 0;
  // The request carries the item, the number to use and a third value that is 0 for a single
  // resident; the text is the resident's id.
  ScreenRequest one{String(u"SubFormUseItemCitizenSub"), {kDrink, 2, 0}, r->id_};
  one.answer = [&](const std::vector<int64_t>&, const String&) { ++answers; };
  auto s = std::dynamic_pointer_cast<SubFormUseItemCitizenSub>(maker(one));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->citizen_, r);
  EXPECT_EQ(s->itemNum_, 2);
  // The maker only builds the screen, so the test puts it on top itself before running frames.
  host->top = s;
  RunToEnd(*s);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(ItemOf(kDrink)->haveNum_, 0);
  // Several residents travel as one text with their ids joined by tabs. The stock is already 0
  // here, so making the screen does not depend on items being held.
  ScreenRequest all{String(u"SubFormUseItemCitizenSub"), {kDrink, 1, 2}, r->id_ + String(u"\t") + o->id_};
  auto every = std::dynamic_pointer_cast<SubFormUseItemCitizenSub>(maker(all));
  ASSERT_NE(every, nullptr);
  EXPECT_EQ(every->citizenName_.ToUtf8(), "住民2人");
  // An unknown resident and an unknown item both yield a null screen, which a caller of the maker
  // has to expect.
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormUseItemCitizenSub"), {kDrink, 1, 0}, String(u"nobody")}), nullptr);
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormUseItemCitizenSub"), {-5, 1, 0}, r->id_}), nullptr);
}

}  // namespace use_item_citizen_test
