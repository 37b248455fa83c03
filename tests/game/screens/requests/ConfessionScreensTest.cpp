// The confession screens on the bundled tables: the scene's draw made as
// it is built (certain above 100, never at 0 or below), its single report
// at the end, the one retry of a failure face to face (paid motion, rate
// raised and drawn again; backing out or a second failure reports the
// failure; never on the phone), the retry's rate with the partner's
// personality; the motion choice's shaded rows and refusal; the setup's
// pages, rate cap, money test and charge, the success count and the back
// key; the friend list's pages and candidates in friendship order; the
// makers by class name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/screens/requests/RequestScreens.h"
#include "game/screens/requests/SubFormFriendList.h"
#include "game/screens/requests/SubFormPropose.h"
#include "game/screens/requests/SubFormProposeMotionList.h"
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace confession_screens_test {

using GENDER = CitizenData::GENDER;
// The outcome numbers a scene hands its callback. The setup's callback uses the same numbers and
// adds -1 for backing out without a confession.
constexpr int32_t SUCCESS = 0, FAILED = 1;

// Each test gets a fixture of its own, but the cases looped inside one test share its residents,
// `results`, the recorded pushes and the tables. A loop therefore clears or refills what it checks
// before every case.
class ConfessionScreensTest : public GameScreenTest {
 protected:
  std::shared_ptr<Map> map;
  // What the scenes opened through Scene() reported, in order. Comparing the whole vector checks
  // the outcome and the number of reports at once.
  std::vector<int32_t> results;
  // Numbers the residents' ids, so the first is "r1" and no two in a test share one.
  int made = 0;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    map = StartMap(Layout(10, 10));
    // Four new points replace whatever the list held, so that indexes 1 to 3, which the tests fill
    // and spend, exist. A test sets the value of the point it uses.
    auto& points = AppData::GetInstance().pointList_;
    points.clear();
    for (int i = 0; i < 4; ++i) points.push_back(std::make_shared<Point>());
    Toast::Clear();
  }
  void TearDown() override {
    // The registry is reached through static calls and not through the fixture, so makers a test
    // registered would otherwise still be there for the next test.
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // Makes an adult and enters it in the map. It must run after SetUp, since it reads the loaded
  // tables and the map.
  std::shared_ptr<Citizen> Resident(int32_t gender, const char16_t* name) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String::FromUtf8("r" + std::to_string(++made));
    c->age_ = CitizenData::AGE::ADULT;
    // The `!c->data_` test keeps the first row of the wanted gender though the loop runs on.
    // Residents of one gender therefore share one data row, and `data_` stays null if the table
    // has no such row.
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !c->data_ && p->gender_ == gender) c->data_ = p;
    c->familyName_ = name;
    // A personality of its own offering the default motion alone, whatever
    // the bundled personalities offer.
    auto own = std::make_shared<CitizenPersonaliryData>(*Data::GetInstance().citizenPersonaliryData().Slots().front());
    // The list is set on the copy. The bundled row is held by pointer, so changing it there would
    // reach everyone else who uses that personality.
    own->proposeMotionList_ = Array<int32_t>{ProposeMotionData::ID::DEFAULT};
    c->citizenPersonalityData_ = own;
    c->lastName_ = u"子";
    // Entered under its id, because requests for screens by name carry only ids and the residents
    // have to be found from them.
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  // Makes two residents friends with a figure for each direction: `ab` goes into a's entry for b,
  // `ba` into b's entry for a. Both entries are added before either is looked up, as the lookups
  // are dereferenced at once.
  static void Befriend(Citizen& a, int32_t ab, Citizen& b, int32_t ba) {
    Friendship::AddFriend(a, b.data_, b.id_);
    Friendship::AddFriend(b, a.data_, a.id_);
    Friendship::GetFriend(a, b.id_)->friendship_ = ab;
    Friendship::GetFriend(b, a.id_)->friendship_ = ba;
  }
  // Opens a scene whose outcome goes to `results`. `place` is the row's position in the scene
  // table, not its id: the tests use 0 for face to face and 1 for the phone.
  std::shared_ptr<SubFormProposeSub> Scene(int32_t rate, int32_t place, std::shared_ptr<Citizen> a,
                                           std::shared_ptr<Citizen> b) {
    return Open<SubFormProposeSub>(rate, Data::GetInstance().proposeSceneData()[place], a, b,
                                   [this](int32_t r) { results.push_back(r); });
  }
  // Plays `s` on, tapping every frame, until it closes or `frames` pass;
  // a motion choice pushed meanwhile is answered by `choose`.
  // (The choice opens on top first.)
  template <class Choose>
  void PlayOut(const std::shared_ptr<SubFormProposeSub>& s, Choose choose, int32_t frames = 2000) {
    // Running out of frames is no failure here. The loop just ends, so a caller that cares checks
    // Closing or the reported results afterwards.
    for (int32_t i = 0; i < frames && !Closing(*s); ++i) {
      // The record of pushed screens is emptied as soon as the choice is taken from it, so one
      // push is answered once and a second offer would call `choose` again.
      if (!common->pushed.empty()) {
        auto choice = std::dynamic_pointer_cast<SubFormProposeMotionListSub>(common->pushed.back());
        common->pushed.clear();
        // A fatal assertion leaves only this helper and not the test that called it.
        ASSERT_NE(choice, nullptr);
        // The choice takes the scene's place on top while it runs, and is answered only when its
        // loop counter has passed 8. The scene is put back on top afterwards so that the frames
        // below go to it.
        host->top = choice;
        while (choice->LoopCounterEx() <= 8) Frame(*choice);
        choose(*choice);
        host->top = s;
      }
      s->OnTouch(KeyID::_0);
      Frame(*s);
    }
  }
  // For scenes that must not offer a retry: a choice pushed meanwhile fails the test, though the
  // scene is still played on.
  void PlayOut(const std::shared_ptr<SubFormProposeSub>& s) {
    PlayOut(s, [](SubFormProposeMotionListSub& c) {
      ADD_FAILURE() << "no retry here";
      (void)c;
    });
  }
};

// Every rate here is at a certain end, so no case depends on luck. The failures are played at
// place 1, where no retry may come up; at place 0 the same failure would push the motion choice
// and PlayOut would report it.
TEST_F(ConfessionScreensTest, TheSceneDrawsItsOutcomeAsItIsMadeAndReportsItOnceAtTheEnd) {
  struct Case {
    int32_t rate, place, result;
  };
  auto a = Resident(GENDER::MAN, u"海野"), b = Resident(GENDER::WOMAN, u"山田");
  for (const Case& c :
       {Case{100, 0, SUCCESS}, Case{150, 0, SUCCESS}, Case{0, 1, FAILED}, Case{-5, 1, FAILED}, Case{100, 1, SUCCESS}}) {
    SCOPED_TRACE(::testing::Message() << "rate " << c.rate << " place " << c.place);
    // Without this the second case would compare two reports with its single expected one.
    results.clear();
    common->pushed.clear();
    auto s = Scene(c.rate, c.place, a, b);
    EXPECT_EQ(s->result_, c.result) << "drawn before anything shows";
    EXPECT_EQ(s->isSNS_, c.place == 1);
    PlayOut(s);
    EXPECT_TRUE(Closing(*s));
    EXPECT_EQ(results, std::vector<int32_t>{c.result}) << "reported once";
  }
}

// A rate of 0 makes the first draw fail for certain, so the choice comes up in each case. With a
// bonus of 0 the retry's rate is still 0, whatever share the partner's personality leaves of it,
// and the second failure is certain too.
TEST_F(ConfessionScreensTest, AFaceToFaceFailureOffersOneRetryWithABoughtMotion) {
  auto a = Resident(GENDER::MAN, u"海野"), b = Resident(GENDER::WOMAN, u"山田");
  // This is the table's own row, so the changes hold for all the cases below. The test counts on
  // row 0 being the default motion, the one the fixture's residents offer.
  ProposeMotionData& motion = Data::GetInstance().proposeMotionData()[0];
  motion.costPointId_ = 1, motion.costPointValue_ = 5;
  struct Case {
    const char* name;
    int32_t bonus;
    bool backOut;
    int32_t result, pointsLeft;
  };
  for (const Case& c : {Case{"a bought motion that makes it certain", 100, false, SUCCESS, 0},
                        Case{"a bought motion that still fails", 0, false, FAILED, 0},
                        Case{"backing out of the choice", 100, true, FAILED, 5}}) {
    SCOPED_TRACE(c.name);
    results.clear();
    motion.successRate_ = c.bonus;
    // Refilled for each case, as a bought motion takes all 5 points.
    AppData::GetInstance().pointList_[1]->value_ = 5;
    // Counts the choices over the whole scene. In the case that fails twice it must still be 1,
    // which shows that the second failure offers nothing more.
    int32_t offered = 0;
    auto s = Scene(0, 0, a, b);
    PlayOut(s, [&](SubFormProposeMotionListSub& choice) {
      ++offered;
      ASSERT_EQ(choice.motionNameList_.Length(), 1) << "the personality's one motion";
      EXPECT_FALSE(choice.isGrayOutList_[0]) << "the points held equal the cost";
      // Backing out leaves the 5 points and reports the failure at once standing from the first
      // draw. Choosing row 0 pays 5 - 5 = 0, and the points stay spent even when the retry fails.
      if (c.backOut)
        choice.OnTouch(KeyID::SOFT2);
      else
        choice.OnSelectedScrollList(0);
      EXPECT_TRUE(Closing(choice));
    });
    EXPECT_EQ(offered, 1) << "offered once";
    EXPECT_EQ(results, std::vector<int32_t>{c.result});
    EXPECT_EQ(AppData::GetInstance().pointList_[1]->value_, c.pointsLeft);
  }
}

// The bonus is added first and the share for a matching group applied to the sum: 90 + 20 = 110
// for another group, 110 * 50 / 100 = 55 for the same one. The 110 shows that the retry's rate is
// not cut to 100, unlike the setup's.
TEST_F(ConfessionScreensTest, TheRetrysRateTakesTheMotionsBonusAndThePartnersPersonality) {
  auto a = Resident(GENDER::MAN, u"海野"), b = Resident(GENDER::WOMAN, u"山田");
  b->citizenPersonalityData_ = std::make_shared<CitizenPersonaliryData>();
  ProposeMotionData& motion = Data::GetInstance().proposeMotionData()[0];
  motion.successRate_ = 20, motion.groupRate_ = 50;
  struct Case {
    bool sameGroup;
    int32_t rate;
  };
  for (const Case& c : {Case{false, 110}, Case{true, 55}}) {
    SCOPED_TRACE(c.sameGroup);
    using G = EnumData::PersonalityGroup;
    motion.group_ = G::Group2;
    b->citizenPersonalityData_->group_ = c.sameGroup ? G::Group2 : G::Group3;
    auto s = Scene(90, 0, a, b);
    // The choice's answer is given directly, with no choice screen opened. Only the rate is
    // compared, because the draw at 55 may go either way.
    s->OnMotionChosen(0);
    EXPECT_EQ(s->successRate_, c.rate);
  }
}

// One point short, 2 held against a price of 3. The neighbouring case, points equal to the price,
// is covered by the retry test, where the row is not shaded.
TEST_F(ConfessionScreensTest, AMotionThePlayerCannotPayForIsShadedAndRefused) {
  auto a = Resident(GENDER::MAN, u"海野"), b = Resident(GENDER::WOMAN, u"山田");
  ProposeMotionData& motion = Data::GetInstance().proposeMotionData()[0];
  motion.costPointId_ = 2, motion.costPointValue_ = 3;
  AppData::GetInstance().pointList_[2]->value_ = 2;
  std::vector<int32_t> chosen;
  auto choice = Open<SubFormProposeMotionListSub>(a, b, [&](int32_t id) { chosen.push_back(id); });
  ASSERT_EQ(choice->isGrayOutList_.Length(), 1);
  EXPECT_TRUE(choice->isGrayOutList_[0]);
  // The row is chosen through its handler, so the refusal has to come from there and not from the
  // shading. It must warn once, tell the opener nothing, stay open and leave the 2 points alone.
  choice->OnSelectedScrollList(0);
  EXPECT_EQ(sound->Count(AppData::SeWarn), 1) << "the points-short refusal";
  EXPECT_TRUE(chosen.empty());
  EXPECT_FALSE(Closing(*choice));
  EXPECT_EQ(AppData::GetInstance().pointList_[2]->value_, 2);
}

// The retry's choice offers the proposer's bundled personality's motions in
// its order: the default free, each bought one at its price, shaded while
// the points held fall short.
TEST_F(ConfessionScreensTest, TheChoiceOffersTheBundledPersonalitysMotionsAtTheirPrices) {
  auto a = Resident(GENDER::MAN, u"海野"), b = Resident(GENDER::WOMAN, u"山田");
  const auto& personalities = Data::GetInstance().citizenPersonaliryData();
  // Replaces the fixture's personality, which offers one motion only. This is the shared bundled
  // row, so the test just reads it.
  a->citizenPersonalityData_ = personalities.Slots().back();
  const auto& list = a->citizenPersonalityData_->proposeMotionList_;
  ASSERT_GE(list.Length(), 2) << "the bundled personality offers motions to buy";
  // Only this point is filled. The shading below is compared with 10 without looking at which
  // point a motion costs, so the offered motions with a price must be paid from point 3. A price
  // of 10 is open, 11 is shaded.
  AppData::GetInstance().pointList_[3]->value_ = 10;
  auto choice = Open<SubFormProposeMotionListSub>(a, b, [](int32_t) {});
  ASSERT_EQ(choice->motionNameList_.Length(), list.Length());
  for (int32_t i = 0; i < list.Length(); ++i) {
    // Find takes an id, which is what the personality's list holds, while the index operator used
    // elsewhere takes a row's position. The result is dereferenced, so each listed id must be in
    // the table.
    const ProposeMotionData& m = *Data::GetInstance().proposeMotionData().Find(list[i]);
    SCOPED_TRACE(m.name_.ToUtf8());
    EXPECT_EQ(choice->motionNameList_[i], m.name_);
    EXPECT_EQ(choice->costNumList_[i], m.costPointValue_);
    EXPECT_EQ(choice->isGrayOutList_[i], m.costPointValue_ > 10) << "the hearts held against the price";
  }
}

// The motion choice's rows stand in its window, under its message: the
// list's foot 4 above the window's, its first row's touch area inside it.
TEST_F(ConfessionScreensTest, TheChoicesRowsStandInItsWindowUnderItsMessage) {
  auto a = Resident(GENDER::MAN, u"海野"), b = Resident(GENDER::WOMAN, u"山田");
  a->citizenPersonalityData_ = Data::GetInstance().citizenPersonaliryData().Slots().back();
  auto choice = Open<SubFormProposeMotionListSub>(a, b, [](int32_t) {});
  ASSERT_GE(choice->motionNameList_.Length(), 2);
  // Drawn before anything is read, since the elements' positions and the view's touch areas are
  // checked as they stand after a drawn frame.
  const std::vector<std::string> drawn = DrawList(*choice);
  const auto& window = choice->Elem(3);
  const auto& list = choice->Elem(5);
  const auto& message = choice->Elem(37);
  ASSERT_TRUE(window.shownThisFrame && list.shownThisFrame && message.shownThisFrame);
  // Worked out, the list's y is 15 below the window's: 107 - 4 - 88.
  EXPECT_EQ(list.y + 88, window.y + 107 - 4) << "the list's foot";
  EXPECT_GT(list.y, message.y) << "under the message";
  int32_t rows = 0;
  for (const auto& c : view->Components()) {
    // Other touch areas, such as those of keys, are passed over. The count after the loop makes
    // sure the bounds were checked on a row and the loop did not just find none.
    if (c->value != 0x20000) continue;
    ++rows;
    EXPECT_GE(c->y, window.y) << "the first row's top in the window";
    EXPECT_LE(c->y + c->height, window.y + 107) << "its foot in the window";
  }
  EXPECT_EQ(rows, 1) << "the first row's touch area";
}

// The asked rate of 50 gains the place's own: 50 + 60 = 110 is cut to 100 on page 0. Page 1 keeps
// its bundled rate, so the expected 55 rests on that row adding 5.
TEST_F(ConfessionScreensTest, TheSetupPagesThePlacesChargesTheCostAndHandsOnTheOutcome) {
  auto a = Resident(GENDER::MAN, u"海野"), b = Resident(GENDER::WOMAN, u"山田");
  Data::GetInstance().proposeSceneData()[0].successRate_ = 60;
  // Read from the table so that the money cases follow its price. A price of 0 would make "one
  // short" a negative sum, hence the check.
  const int32_t cost = Data::GetInstance().proposeSceneData()[1].cost_;
  ASSERT_GT(cost, 0);
  struct Case {
    const char* name;
    int32_t page;
    int64_t money;
    bool scene;
    int64_t moneyAfter;
  };
  for (const Case& c : {Case{"a free place", 0, 0, true, 0}, Case{"money equal to the cost", 1, cost, true, 0},
                        Case{"one short", 1, cost - 1, false, cost - 1}}) {
    SCOPED_TRACE(c.name);
    common->pushed.clear();
    sound->se.clear();
    AppData::GetInstance().SetMoney(c.money);
    std::vector<int32_t> reported;
    auto top = Open<SubFormProposeTopSub>(a, b, 50, [&](int32_t r) { reported.push_back(r); });
    EXPECT_EQ(top->maxPage_, Data::GetInstance().proposeSceneData().Length());
    // Setting the page number alone does not refresh the page. UpdatePage brings the rate, the
    // cost and the cost's colour in line with it.
    top->pageNum_ = c.page;
    top->UpdatePage();
    EXPECT_EQ(top->successRate_, c.page == 0 ? 100 : 55) << "at most 100";
    EXPECT_EQ(top->costColor_, c.money < top->cost_ ? 0xFF0000 : 0x000000);
    top->OnClick(SubFormProposeTop::KEY_DECIDE);
    EXPECT_EQ(AppData::GetInstance().GetMoney(), c.moneyAfter);
    ASSERT_EQ(common->pushed.size(), c.scene ? 1u : 0u);
    if (!c.scene) {
      EXPECT_EQ(sound->Count(AppData::SeWarn), 1);
      continue;
    }
    auto scene = std::dynamic_pointer_cast<SubFormProposeSub>(common->pushed.front());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->successRate_, top->successRate_);
    // The saved count carries over from case to case, so the test looks for a rise of one and not
    // for a fixed number.
    const int32_t before = AppData::GetInstance().SaveI(AppData::SAVEI_PROPOSE_SUCCESS_NUM);
    // The scene's answer is given by hand instead of playing it, so a rate of 55 cannot make the
    // case fail by chance.
    scene->callback_(SUCCESS);
    EXPECT_EQ(reported, std::vector<int32_t>{SUCCESS});
    EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_PROPOSE_SUCCESS_NUM), before + 1);
    EXPECT_TRUE(Closing(*top));
  }
  // Back: nothing charged, NONE reported.
  AppData::GetInstance().SetMoney(1000);
  std::vector<int32_t> reported;
  auto top = Open<SubFormProposeTopSub>(a, b, 10, [&](int32_t r) { reported.push_back(r); });
  top->OnTouch(KeyID::SOFT2);
  EXPECT_EQ(reported, std::vector<int32_t>{-1});
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 1000);
  EXPECT_TRUE(Closing(*top));
}

// A friend is a candidate when the resident likes the friend more, and a tie goes to the man. So
// m1 has w1 (40 to 30) and w2 (60 to 60), w3 has m1 (50 to 40) and m2 has w4 (70 to 20). The pages
// are m1, w3, m2; w1, w2 and w4 have no candidate and get none.
TEST_F(ConfessionScreensTest, TheFriendListPagesTheResidentsWishingToConfessWithTheirCandidatesByFriendship) {
  auto m1 = Resident(GENDER::MAN, u"海野"), w1 = Resident(GENDER::WOMAN, u"山田"),
       w2 = Resident(GENDER::WOMAN, u"川上");
  auto w3 = Resident(GENDER::WOMAN, u"森"), m2 = Resident(GENDER::MAN, u"空"), w4 = Resident(GENDER::WOMAN, u"星");
  Befriend(*m1, 40, *w1, 30);  // listed, 40 and 30
  Befriend(*m1, 60, *w2, 60);  // a tie counts for a man
  Befriend(*m1, 40, *w3, 50);  // she likes him more: not his candidate, but he is hers
  Befriend(*m2, 70, *w4, 20);
  std::vector<int> reported;
  auto list = Open<SubFormFriendListSub>(*m2, [&] { reported.push_back(1); });
  ASSERT_EQ(list->citizenList_.size(), 3u) << "both men and the woman who likes more ask to confess";
  EXPECT_EQ(list->citizenList_[1], w3);
  EXPECT_EQ(list->pageNum_, 2) << "opened at the asking resident";
  EXPECT_EQ(list->windowTitle_.ToUtf8(), "友達一覧 3 / 3");
  ASSERT_EQ(list->citizenNameList_.Length(), 1);
  // The first list holds the page resident's own entry for the friend, 70, and the second the
  // friend's entry for the resident, 20.
  EXPECT_EQ(list->friendshipList_[0], 70);
  EXPECT_EQ(list->friendshipListFromMyselfToFriend_[0], 20);
  // One friend of four slots: the other three are empty outlines, with no
  // generation badge of their own (the page resident's and the friend's are
  // the two drawn) and nothing of the badges' orange.
  {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    list->Draw(rg);
    int32_t generations = 0, orange = 0;
    for (const auto& c : rg.Calls()) {
      // A rfind from position 0 that returns 0 means the text starts with the word, and the true
      // or false result adds 1 or 0.
      generations += c.rfind("DrawString(", 0) == 0 && c.find("世代目") != std::string::npos;
      orange += c.rfind("FillRect(", 0) == 0 && c.find("ffe48930") != std::string::npos;
    }
    EXPECT_EQ(generations, 2);
    EXPECT_EQ(orange, 2);
  }
  list->pageNum_ = 0;
  list->UpdatePage();
  // Page 0 is m1's. w2 comes before w1 though befriended later, as 60 is above 40, and w3 is left
  // out because she likes him more.
  ASSERT_EQ(list->citizenNameList_.Length(), 2);
  EXPECT_EQ(list->friendshipList_[0], 60);
  EXPECT_EQ(list->friendshipList_[1], 40);
  EXPECT_EQ(list->friendshipListFromMyselfToFriend_[1], 30);
  // A chosen candidate opens the setup above the list, which stays open.
  ScreenRegistry::Clear();
  RegisterRequestScreens();
  EXPECT_FALSE(list->OnSelectedScrollList(1));
  EXPECT_FALSE(Closing(*list));
}

// The side keys page the setup and the friend list round, wherever their
// key focus stands (the setup's decide button, the list's rows).
TEST_F(ConfessionScreensTest, TheSideKeysPageTheSetupAndTheFriendListRound) {
  auto m1 = Resident(GENDER::MAN, u"海野"), w1 = Resident(GENDER::WOMAN, u"山田");
  auto m2 = Resident(GENDER::MAN, u"空"), w2 = Resident(GENDER::WOMAN, u"星");
  Befriend(*m1, 40, *w1, 30);
  Befriend(*m2, 70, *w2, 20);
  AppData::GetInstance().SetMoney(1000);
  auto top = Open<SubFormProposeTopSub>(m1, w1, 50, [](int32_t) {});
  auto list = Open<SubFormFriendListSub>(*m1, [] {});
  struct Case {
    const char* name;
    SubFormEx* screen;
  };
  for (const Case& c : {Case{"the setup", top.get()}, Case{"the friend list", list.get()}}) {
    SCOPED_TRACE(c.name);
    // Both screens are open at once, so the one under test is put on top before the keys are
    // pressed.
    host->top = c.screen->shared_from_this();
    const int32_t pages = c.screen->maxPage_;
    ASSERT_GE(pages, 2);
    const int32_t start = c.screen->PageNum();
    // The frame without keys lets the key go, so that the next press counts as a new one. The two
    // presses of RIGHT need it between them.
    Frame(*c.screen, Mask(KeyID::LEFT));
    Frame(*c.screen);
    // Adding `pages` keeps the sum from going below zero: from page 0 of 3 it gives 2. Two steps
    // right from there end at 1, the page after the start.
    EXPECT_EQ(c.screen->PageNum(), (start + pages - 1) % pages) << "left: the page before, round from the first";
    Frame(*c.screen, Mask(KeyID::RIGHT));
    Frame(*c.screen);
    Frame(*c.screen, Mask(KeyID::RIGHT));
    Frame(*c.screen);
    EXPECT_EQ(c.screen->PageNum(), (start + 1) % pages) << "right: the page after";
  }
  // Checks that the list's contents followed the page, and not just its number.
  EXPECT_EQ(list->citizenName_, Resident::GetName(*list->citizenList_[static_cast<size_t>(list->PageNum())]));
}

// The screens the confession and the interview stack above themselves are
// made by name as well, from the residents' ids; bad requests make nothing.
TEST_F(ConfessionScreensTest, TheStackedScreensAreMadeByNameAndNothingFromBadRequests) {
  auto a = Resident(CitizenData::GENDER::MAN, u"森"), b = Resident(CitizenData::GENDER::WOMAN, u"林");
  RegisterRequestScreens();
  const int64_t scene = Data::GetInstance().proposeSceneData()[0].id_;
  const std::u16string pair = a->id_.OrEmpty() + u"\t" + b->id_.OrEmpty();
  // The bad requests each lack one thing: a scene id in the table, a resident on the map, the
  // second id, or the number the interview needs.
  struct Case {
    const char16_t* name;
    std::vector<int64_t> args;
    std::u16string text;
    bool made;
  } cases[] = {
      {u"SubFormProposeSub", {50, scene}, pair, true},
      {u"SubFormProposeSub", {50, 99999}, pair, false},
      {u"SubFormProposeSub", {50, scene}, a->id_.OrEmpty() + u"\tnobody", false},
      {u"SubFormProposeMotionListSub", {}, pair, true},
      {u"SubFormProposeMotionListSub", {}, a->id_.OrEmpty(), false},
      {u"SubFormCitizenRecruitExecuteSub", {1}, u"", true},
      {u"SubFormCitizenRecruitExecuteSub", {}, u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.name).ToUtf8() + " " + String(c.text).ToUtf8());
    const auto maker = ScreenRegistry::Find(String(c.name));
    // A maker is found for bad requests as well. The refusal is the null it returns.
    ASSERT_TRUE(maker);
    EXPECT_EQ(maker(ScreenRequest{String(c.name), c.args, String(c.text)}) != nullptr, c.made);
  }
  // The scene's outcome goes back as the answer's first number.
  std::vector<int64_t> told;
  ScreenRequest r{u"SubFormProposeSub", {50, scene}, String(pair)};
  // Set before the maker runs, so the screen is made with an answer to pass its outcome on to.
  r.answer = [&](const std::vector<int64_t>& n, const String&) { told = n; };
  auto made = std::dynamic_pointer_cast<SubFormProposeSub>(ScreenRegistry::Find(u"SubFormProposeSub")(r));
  ASSERT_NE(made, nullptr);
  made->callback_(1);
  EXPECT_EQ(told, std::vector<int64_t>{1});
}

}  // namespace confession_screens_test
