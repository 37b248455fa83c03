// The wedding, marriage and birth screens on the bundled tables: the hall's
// pages (no couple, a couple in preparation, a stale reservation), the
// booking with its money and reservation checks, the couple list's counts
// and report, the preparation notice's close, the celebration's touch
// frames and loop, the registration's choices and confirmation, the birth
// announcement's texts and close, and the makers by class name with the
// people's requests answered through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/Res.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/screens/weddings/SubFormMarryEvent.h"
#include "game/screens/weddings/SubFormNewBaby.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/SubFormWeddingInfo.h"
#include "game/screens/weddings/SubFormWeddingTop.h"
#include "game/screens/weddings/WeddingScreens.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace wedding_screens_test {

using GENDER = CitizenData::GENDER;
using H = Res::RESHUMAN_IMG;
constexpr int32_t kHallId = 3003, kHouseA = 1002, kHouseB = 1003;

// Adds a record of the jingles to the fake sound service. Sound effects are still recorded by the
// base class in `se`, which the tests clear before the step whose sounds they count.
class Sounds : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  int stops = 0;
  void PlayJingle(int32_t j, int32_t, int32_t) override { jingles.push_back(j); }
  void StopJingle() override { ++stops; }
};

// Fixture for the wedding, marriage and birth screens: one map with a hall and two houses, a man
// living in the first house and a woman in the second, not engaged until a test calls Engage. The
// screens' makers are registered for each test.
class WeddingScreenTest : public GameScreenTest {
 protected:
  // Must stay above soundsScope: members are initialised in order of declaration, and the scope is
  // built from this pointer.
  std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
  ScopedService<GameSoundServices> soundsScope{sounds};
  ScopedService<MapServices> mapScope{std::make_shared<PeopleMapServices>()};
  std::shared_ptr<Map> map;
  std::shared_ptr<MapBuilding> hall, houseA, houseB;
  std::shared_ptr<Citizen> man, woman;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    // Loaded tables come first, since the layout names its buildings by table id; the people come
    // after the map, because Person adds them to its dictionary and to the houses.
    map = StartMap(
        Layout(10, 10).Cell(2, 2, ids::GRASS, kHallId).Cell(5, 5, ids::GRASS, kHouseA).Cell(7, 7, ids::GRASS, kHouseB));
    hall = map->FindBuilding(2, 2);
    houseA = map->FindBuilding(5, 5);
    houseB = map->FindBuilding(7, 7);
    // The ids "m1" and "w1" are written out again in the request texts of the maker tests, so they
    // cannot be changed here alone.
    man = Person(u"m1", GENDER::MAN, u"山田", u"太郎", houseA);
    woman = Person(u"w1", GENDER::WOMAN, u"佐藤", u"花子", houseB);
    // Registry and toasts are shared by all tests in the process, so both are emptied here; the
    // registry is emptied again in TearDown so that no maker reaches the next test.
    ScreenRegistry::Clear();
    RegisterWeddingScreens();
    Toast::Clear();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // Makes a resident known to the map through its dictionary. Only with a `house` does it also
  // live somewhere, so a null house gives a resident who can be found by id but has no home.
  std::shared_ptr<Citizen> Person(const char16_t* id, int32_t gender, const char16_t* family, const char16_t* given,
                                  const std::shared_ptr<MapBuilding>& house, int32_t age = CitizenData::AGE::ADULT) {
    auto c = std::make_shared<Citizen>();
    // Takes the first table row of the wanted gender; `!c->data_` stops later rows from replacing
    // it.
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && !c->data_ && d->gender_ == gender) c->data_ = d;
    c->id_ = String(id);
    c->age_ = age;
    c->familyName_ = String(family);
    c->lastName_ = String(given);
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    if (house) house->citizenList_.push_back(c);
    return c;
  }
  // Engaged, their wedding under way and due.
  void Engage(Citizen& a, Citizen& b) {
    Friendship::AddFriend(a, b.data_, b.id_);
    Friendship::AddFriend(b, a.data_, a.id_);
    Friendship::SetPartner(a, b.id_);
    Friendship::SetPartner(b, a.id_);
    // Of each friend list only the partner's entry is changed; empty entries and other friends are
    // passed over. The flag and the period together make the wedding due, so the couple can be
    // booked at once.
    for (Citizen* c : {&a, &b}) {
      for (const auto& f : c->friendList_) {
        if (!f || !f->isPartner_) continue;
        f->isExecuteMarryEvent_ = true;
        f->partnerPeriod_ = Define::CITIZEN_PARTNER_PERIOD_MARRIED;
      }
    }
  }
  // Opens the hall with the halls of every map as its pages, starting on `hall`. The pushed list
  // is cleared afterwards, so Pushed(0) is the first screen the hall itself opens.
  std::shared_ptr<SubFormWeddingInfoSub> OpenHall() {
    auto s = Open<SubFormWeddingInfoSub>(map, WeddingHallsOf(*map), hall);
    common->pushed.clear();
    return s;
  }
  // Counts the touch areas that carry exactly this key. Comparing counts, not mere presence, also
  // catches an area registered twice: the booking button must give 1.
  int Areas(int32_t key) const {
    int n = 0;
    for (const auto& c : KeyAreas()) n += c->value == (surface::GameView::VALUE_KEY | key);
    return n;
  }
  // Null has two meanings here, no screen at that index or a screen of another type, so a test can
  // check for either with one comparison.
  template <class T>
  std::shared_ptr<T> Pushed(size_t i) const {
    return i < common->pushed.size() ? std::dynamic_pointer_cast<T>(common->pushed[i]) : nullptr;
  }
};

// ---- the wedding hall ----

TEST_F(WeddingScreenTest, TheHallShowsTheBookingViewTheCoupleInPreparationOrNoCouple) {
  ASSERT_TRUE(hall && hall->IsWeddingHall() && houseA && houseB);
  const String ghost(u"gone");
  struct Case {
    const char* name;
    bool engaged;
    std::vector<String> reserved;
    bool wedding, noneCouple, button;
    // The entries left after the screen has looked at the queue: a valid couple keeps its 2, while
    // one stale entry, or a resident paired with one who left, goes down to 0.
    size_t reservedAfter;
  } cases[] = {
      {"no engaged couple", false, {}, false, true, false, 0},
      {"an engaged couple", true, {}, false, false, true, 0},
      {"the couple in preparation", true, {man->id_, woman->id_}, true, false, false, 2},
      // Reservations no wedding can follow go, and the couple may book.
      {"a leftover entry", true, {ghost}, false, false, true, 0},
      {"a lone entry of a resident in the town", true, {woman->id_}, false, false, true, 0},
      {"a reserved resident who left the town", true, {man->id_, ghost}, false, false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the same two people and hall, so the friendships and the queue are reset
    // each time; otherwise the engagement of an earlier case would carry over.
    for (Citizen* r : {man.get(), woman.get()}) r->friendList_.clear();
    if (c.engaged) Engage(*man, *woman);
    hall->reserveQueueList_.clear();
    for (const auto& id : c.reserved) hall->AddReserveQueue(id, CitizenData::TYPE::CITIZEN);
    auto s = OpenHall();
    Frame(*s);
    EXPECT_EQ(s->isWedding_, c.wedding);
    EXPECT_EQ(s->isNoneCouple_, c.noneCouple);
    EXPECT_EQ(hall->reserveQueueList_.size(), c.reservedAfter);
    // The booking button's area must exist only when a couple can book: neither without a couple
    // nor while a wedding is being prepared.
    EXPECT_EQ(Areas(static_cast<int32_t>(KeyID::_1)), c.button ? 1 : 0);
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, 12), c.noneCouple) << "結婚できるカップルがいません";
    EXPECT_EQ(Has(shown, 17), c.wedding) << "結婚式を準備中";
    EXPECT_EQ(s->windowTitle_, String(u"結婚式場 1 / 1"));
    if (c.wedding) {
      // Both in wedding clothes by their own gender, the second mirrored.
      EXPECT_EQ(s->citizenName_, Resident::GetName(*man));
      EXPECT_EQ(s->partnerName_, Resident::GetName(*woman));
      EXPECT_EQ(s->citizenBodyImgId_, H::WEDDING_M_BODY_00);
      EXPECT_EQ(s->citizenArmImgId_, H::WEDDING_M_HAND_00);
      EXPECT_EQ(s->partnerBodyImgId_, H::WEDDING_W_BODY_00);
      EXPECT_EQ(s->partnerArmImgId_, H::WEDDING_W_HAND_00);
      EXPECT_EQ(s->Elem(16).drawn.flipMode, 1);
    }
  }
}

// With two halls, left and right turn to the other hall, wrapping, as the
// page arrows do: a keyboard player has no other way there.
TEST_F(WeddingScreenTest, LeftAndRightTurnToTheOtherHallWrapping) {
  // A second map's hall: the halls of every map are the pages.
  StartMap(Layout(10, 10).Cell(2, 2, ids::GRASS, kHallId));
  // Only one map is passed, yet two halls come back: the look-up covers all maps, and each hall is
  // a page.
  ASSERT_EQ(WeddingHallsOf(*map).size(), 2u);
  auto s = OpenHall();
  Frame(*s);
  ASSERT_EQ(s->PageNum(), 0);
  // Two pages are enough to show wrapping in both directions: right goes 0 to 1 and then round to
  // 0, left goes round to 1 and then back to 0.
  const std::pair<KeyID, int32_t> steps[] = {{KeyID::RIGHT, 1}, {KeyID::RIGHT, 0}, {KeyID::LEFT, 1}, {KeyID::LEFT, 0}};
  for (const auto& [key, page] : steps) {
    Frame(*s, Mask(key));
    Frame(*s);
    EXPECT_EQ(s->PageNum(), page);
    // PageNum counts from 0 but the title from 1, so page 1 reads " 2 / 2". Only the ending is
    // compared, leaving the hall's name and number free.
    EXPECT_TRUE(String(s->windowTitle_).ToUtf8().ends_with(page == 1 ? " 2 / 2" : " 1 / 2"))
        << String(s->windowTitle_).ToUtf8();
  }
}

TEST_F(WeddingScreenTest, TheCostRisesWithTheWeddingsHeldUpToItsCap) {
  AppData& app = AppData::GetInstance();
  // The expected cost is 20 plus 10 for each wedding held, at most 3000: 297 gives 20 + 2970 =
  // 2990, 298 reaches 3000 exactly and 999 stays there. The text has thousands separators.
  struct Case {
    int32_t held, cost;
    const char16_t* shown;
  } cases[] = {{0, 20, u"20"}, {1, 30, u"30"}, {297, 2990, u"2,990"}, {298, 3000, u"3,000"}, {999, 3000, u"3,000"}};
  for (const auto& c : cases) {
    // The count is saved before the hall is opened, and a new form is opened for each case,
    // because the form keeps the cost in its own field.
    app.SetSaveI(AppData::SAVEI_WEDDING_NUM, c.held);
    auto s = OpenHall();
    EXPECT_EQ(s->cost_, c.cost) << c.held;
    EXPECT_EQ(s->costText_, String(c.shown)) << c.held;
  }
}

TEST_F(WeddingScreenTest, BookingChargesTheCostAndReservesTheHallOrIsRefused) {
  Engage(*man, *woman);
  AppData& app = AppData::GetInstance();
  // Read once for all five cases: reserving a hall does not count as a wedding held, so the price
  // is the same for each booking here.
  const int64_t cost = Requests::GetMarriedCost();
  // A resident who married someone else since its reservation, and one
  // whose partner's entry is gone.
  auto married = Person(u"m2", GENDER::MAN, u"鈴木", u"一郎", nullptr);
  // Married is called from both sides, so each of the two has the other as spouse and neither can
  // still follow the old reservation.
  auto bride = Person(u"w2", GENDER::WOMAN, u"鈴木", u"二葉", nullptr);
  Friendship::Married(*married, *bride);
  Friendship::Married(*bride, *married);
  auto lone = Person(u"m3", GENDER::MAN, u"田中", u"三郎", nullptr);
  // What already stands in the hall's queue: nothing, an id no resident has, a resident married
  // elsewhere, or one without any partner. The last two are still in the map's dictionary, so
  // looking up the id alone would not show them as stale.
  enum Entry { NONE, GONE, MARRIED, LONE };
  struct Case {
    const char* name;
    int64_t money;
    Entry entry;
    bool booked;
    const char16_t* toast;
  } cases[] = {
      {"money equal to the cost", cost, NONE, true, nullptr},
      {"one unit short", cost - 1, NONE, false, u"お金が足りません"},
      // Entries no wedding can follow go, and the hall takes the booking.
      {"a leftover entry of a resident who left", cost * 10, GONE, true, nullptr},
      {"a leftover entry of a resident who married", cost * 10, MARRIED, true, nullptr},
      {"a lone entry of a resident still in the town", cost * 10, LONE, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Also frees the couple for the next case: once booked they are offered at no hall, so without
    // this every case after the first would find nobody to book.
    hall->reserveQueueList_.clear();
    const char16_t* entry = c.entry == GONE ? u"gone" : c.entry == MARRIED ? u"m2" : c.entry == LONE ? u"m3" : nullptr;
    if (entry) hall->AddReserveQueue(String(entry), CitizenData::TYPE::CITIZEN);
    // Sets the balance to exactly c.money by adding the difference, which may be negative: with
    // 100 in hand and 20 wanted it adds -80.
    app.AddMoney(c.money - app.GetMoney(), false);
    Toast::Clear();
    auto s = OpenHall();
    // Cleared after opening, so that the counts below belong to the key press and not to the
    // hall's own opening.
    sounds->se.clear();
    Frame(*s);
    Frame(*s, Mask(KeyID::_1));
    auto list = Pushed<SubFormCoupleListSub>(0);
    // Short of money, the hall refuses before the list opens. The toast and the warning sound are
    // the whole effect: money and queue stay as they were and the hall stays open.
    if (!c.booked) {
      EXPECT_EQ(list, nullptr);
      EXPECT_EQ(sounds->Count(AppData::SeWarn), 1);
      ASSERT_EQ(Toast::Messages().size(), 1u);
      EXPECT_EQ(Toast::Messages()[0].Message, String(c.toast));
      EXPECT_EQ(app.GetMoney(), c.money);
      EXPECT_EQ(hall->reserveQueueList_.size(), entry ? 1u : 0u);
      EXPECT_FALSE(Closing(*s));
      continue;
    }
    EXPECT_TRUE(Toast::Messages().empty());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(sounds->Count(AppData::SeClickAndOpen), 1);
    ASSERT_EQ(list->coupleList_.size(), 1u);
    EXPECT_EQ(list->coupleList_[0].first, man);
    // The list reports the couple: the notice takes the hall's place.
    list->callback_(list->coupleList_[0]);
    EXPECT_EQ(app.GetMoney(), c.money - cost);
    // Exactly two entries, also in the cases that began with a stale one: 1 old entry goes and 2
    // new ones come. A leftover would make it 3 and shift the couple's places, checked next.
    ASSERT_EQ(hall->reserveQueueList_.size(), 2u);
    EXPECT_EQ(hall->reserveQueueList_[0]->citizenId_, man->id_);
    EXPECT_EQ(hall->reserveQueueList_[1]->citizenId_, woman->id_);
    EXPECT_EQ(hall->reserveQueueList_[0]->citizenType_, CitizenData::TYPE::CITIZEN);
    EXPECT_FALSE(hall->reserveQueueList_[0]->isReady_);
    // Index 1, because the couple list was pushed first and stays in the record as entry 0.
    auto notice = Pushed<SubFormWeddingSub>(1);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->citizenName_, Resident::GetName(*man));
    EXPECT_TRUE(Closing(*s));
    // Booked, the couple is offered at no hall any more.
    EXPECT_TRUE(map->GetPossibleMarryCoupleList().empty());
  }
}

// A hall the town books for another couple while the list is open says
// so when the couple is chosen, not that money is short; nothing is paid.
TEST_F(WeddingScreenTest, AHallBookedWhileTheListIsOpenIsRefusedAsInPreparation) {
  Engage(*man, *woman);
  auto other = Person(u"m4", GENDER::MAN, u"木村", u"四郎", nullptr);
  auto otherBride = Person(u"w4", GENDER::WOMAN, u"木村", u"四葉", nullptr);
  AppData& app = AppData::GetInstance();
  // Ten times the cost, so that a refusal cannot come from the money and the toast has to name the
  // real reason.
  const int64_t money = Requests::GetMarriedCost() * 10;
  app.AddMoney(money - app.GetMoney(), false);
  auto s = OpenHall();
  Frame(*s);
  Frame(*s, Mask(KeyID::_1));
  auto list = Pushed<SubFormCoupleListSub>(0);
  ASSERT_NE(list, nullptr);
  // Fills the queue behind the open list. The hall was free when the list was opened, so the
  // choice itself must check the reservation again before it charges or reserves.
  hall->AddReserveQueue(other->id_, CitizenData::TYPE::CITIZEN);
  hall->AddReserveQueue(otherBride->id_, CitizenData::TYPE::CITIZEN);
  Toast::Clear();
  sounds->se.clear();
  list->callback_(list->coupleList_[0]);
  EXPECT_EQ(sounds->Count(AppData::SeWarn), 1);
  ASSERT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(Toast::Messages()[0].Message, String(u"準備中です"));
  EXPECT_EQ(app.GetMoney(), money);
  ASSERT_EQ(hall->reserveQueueList_.size(), 2u);
  // Two entries alone would not show whose they are; the first must still belong to the other
  // couple, or the late choice has overwritten their booking.
  EXPECT_EQ(hall->reserveQueueList_[0]->citizenId_, other->id_);
  EXPECT_FALSE(Closing(*s));
}

TEST_F(WeddingScreenTest, ACoupleIsOfferedWhileAtMostOneOfTheirHousesIsFull) {
  Engage(*man, *woman);
  // One place in each house is already taken by its owner, so the fill loop starts at 1: with room
  // for 4 it adds 3.
  const int32_t room = houseA->GetCitizenMax();
  struct Case {
    const char* name;
    bool fillA, fillB;
    size_t offered;
  } cases[] = {{"both have room", false, false, 1}, {"one house full", true, false, 1}, {"both full", true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets both houses to their owner alone, as the fillers of the previous case would otherwise
    // stay. One house with space is enough for the couple to be offered; with none left they have
    // nowhere to live together.
    houseA->citizenList_ = {man};
    houseB->citizenList_ = {woman};
    for (int32_t i = 1; i < room; ++i) {
      if (c.fillA) houseA->citizenList_.push_back(std::make_shared<Citizen>());
      if (c.fillB) houseB->citizenList_.push_back(std::make_shared<Citizen>());
    }
    EXPECT_EQ(map->GetPossibleMarryCoupleList().size(), c.offered);
  }
}

// ---- the couple list ----

TEST_F(WeddingScreenTest, TheCoupleListShowsTwoToARowScrollsFromSevenAndReportsOnce) {
  // 6 and 7 stand on either side of the scroll limit: with two couples to a row, 6 fill three rows
  // and 7 need a fourth.
  struct Case {
    size_t couples;
    bool zero, scrolls;
  } cases[] = {{0, true, false}, {1, false, false}, {6, false, false}, {7, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.couples);
    // The same couple repeated: the list's length matters here, not who is in it, and the callback
    // can check for one known woman.
    std::vector<SubFormCoupleListSub::Couple> couples(c.couples, {man, woman});
    int reports = 0;
    auto s = Open<SubFormCoupleListSub>(couples, [&](const SubFormCoupleListSub::Couple& chosen) {
      ++reports;
      EXPECT_EQ(chosen.second, woman);
    });
    Frame(*s);
    EXPECT_EQ(s->isListZero_, c.zero);
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, 13), c.zero) << "カップルはいません";
    EXPECT_EQ(Has(shown, 5), !c.zero);
    // The list object exists even with no couples, when the message is shown in its place, so its
    // scroll state can be checked in all four cases.
    ASSERT_NE(s->List(), nullptr);
    EXPECT_EQ(s->List()->IsScrollEnable(), c.scrolls);
    if (c.zero) continue;
    EXPECT_EQ(s->citizenNameList_[0], Resident::GetName(*man));
    EXPECT_EQ(s->partnerNameList_[0], Resident::GetName(*woman));
    // Choosing a row calls the callback and closes the list, so a couple can be reported once per
    // opening.
    s->OnSelectedScrollList(0);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(Closing(*s));
  }
}

// ---- the preparation notice ----

TEST_F(WeddingScreenTest, TheNoticeClosesOnATapOnlyAfterThirtyUpdates) {
  // Created and put on top by hand so that the loop below drives it from its first frame and can
  // follow UpdateCount from the start.
  auto s = SubForm::Create<SubFormWeddingSub>(*man, *woman);
  host->top = s;
  EXPECT_EQ(s->citizenName_, Resident::GetName(*man));
  EXPECT_EQ(s->partnerName_, Resident::GetName(*woman));
  EXPECT_EQ(s->citizenBodyImgId_, man->data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, man->age_))
      << "the everyday look";
  int32_t opened = -1;
  for (int32_t i = 0; i < 80 && !Closing(*s); ++i) {
    // Read before the frame, since the frame itself adds an update.
    const int32_t before = s->UpdateCount();
    if (before > 0 && opened < 0) opened = i;
    sounds->se.clear();
    // The key is pressed on every frame. Presses that come too early must be ignored without a
    // sound, not stored for later.
    Frame(*s, Mask(KeyID::_0));
    if (!Closing(*s)) {
      EXPECT_TRUE(sounds->se.empty()) << before;
      continue;
    }
    // The closing press is handled in a frame that counts as an update too, hence the minus one:
    // for a limit of 30 the count read beforehand may be 29.
    EXPECT_GE(before, SubFormWeddingSub::EXIT_UPDATES - 1);
    EXPECT_EQ(sounds->Count(AppData::SeCloseSubForm), 1);
  }
  EXPECT_TRUE(Closing(*s));
  // Comparing the whole list shows that the start jingle played once, and no other, while the
  // notice was open.
  EXPECT_EQ(sounds->jingles, std::vector<int32_t>{AppData::JingleWeddingStart});
  // The hearts: one every 20 updates, each living 100, so five at most.
  auto t = Open<SubFormWeddingSub>(*man, *woman);
  size_t most = 0;
  // 200 frames are twice a heart's life, so old hearts must have gone while new ones came: 100 /
  // 20 = 5 alive at a time. Without their removal the maximum would go on rising.
  for (int32_t i = 0; i < 200; ++i) {
    Frame(*t);
    most = std::max(most, t->Elem(17).particles.size());
  }
  EXPECT_EQ(most, 5u);
}

// ---- the celebration ----

TEST_F(WeddingScreenTest, TheCelebrationClosesFromFrameTwentyFourAndLoopsFromThirtyFive) {
  auto s = Open<SubFormMarryEventSub>(*man, *woman);
  EXPECT_EQ(s->citizenBodyImgIdList_[0], H::WEDDING_M_BODY_00);
  EXPECT_EQ(s->citizenBodyImgIdList_[1], H::WEDDING_W_BODY_00);
  EXPECT_EQ(s->citizenName_[0], Resident::GetName(*man));
  // 23 and 24 are the two sides of the limit; 50 lies inside the repeated part, so closing must
  // still work there.
  struct Case {
    int32_t frame;
    bool closes;
  } cases[] = {{10, false}, {23, false}, {24, true}, {50, true}};
  // The tap anywhere (key 0) is there only from frame 24; the select key
  // closes only while the back label shows.
  for (const auto& c : cases) {
    auto t = Open<SubFormMarryEventSub>(*man, *woman);
    t->SetCurrentTimeLineFrameId(c.frame);
    Frame(*t);
    EXPECT_EQ(Areas(static_cast<int32_t>(KeyID::_0)), c.closes ? 2 : 0) << c.frame;
    sounds->se.clear();
    // Set again because the frame before may have moved the timeline on; otherwise the press meant
    // for frame 23 could land on 24, where closing is allowed.
    t->SetCurrentTimeLineFrameId(c.frame);
    Frame(*t, Mask(KeyID::SELECT));
    EXPECT_EQ(Closing(*t), c.closes) << c.frame;
    EXPECT_EQ(sounds->Count(AppData::SeCloseSubForm), c.closes ? 1 : 0) << c.frame;
  }
  // The back key only plays the close sound.
  sounds->se.clear();
  // Frame 30 is past the point where a tap closes, so the back key's failure to close cannot be
  // put down to the screen being too early.
  s->SetCurrentTimeLineFrameId(30);
  Frame(*s, Mask(KeyID::BACK));
  EXPECT_FALSE(Closing(*s));
  // Never ends by itself: past 53 it plays 35 to 53 again.
  int32_t lowest = 99;
  for (int32_t i = 0; i < 120; ++i) {
    Frame(*s);
    // Starting near frame 30, the first pass to 53 takes about 24 frames. Skipping the first 61
    // leaves out the frames below 35, so the minimum is the loop's own start.
    if (i > 60) lowest = std::min(lowest, s->CurrentTimeLineFrame());
  }
  EXPECT_EQ(lowest, 35);
  EXPECT_FALSE(Closing(*s));
}

// ---- the registration ----

TEST_F(WeddingScreenTest, TheRegistrationReportsTheChosenFamilyNameAndHouseOnConfirmation) {
  // The keys act in two separate pairs: _1 and _2 pick the man's or the woman's family name, _3
  // and _4 his or her house. A choice in one pair leaves the other alone, and the last key of a
  // pair wins.
  struct Case {
    const char* name;
    std::vector<KeyID> keys;
    const char16_t* family;
    bool womansHouse;
  } cases[] = {
      {"nothing touched", {}, u"山田", false},
      {"the bride's family name", {KeyID::_2}, u"佐藤", false},
      {"the groom's house", {KeyID::_3}, u"山田", false},
      {"the bride's name and the groom's house", {KeyID::_2, KeyID::_3}, u"佐藤", false},
      {"the bride's house, then the groom's name again", {KeyID::_4, KeyID::_2, KeyID::_1}, u"山田", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int reports = 0;
    String family;
    Citizen* keeper = nullptr;
    auto s =
        Open<SubFormMarrySub>(man, woman, [&](const String& f, Citizen& k) { ++reports, family = f, keeper = &k; });
    common->pushed.clear();
    // One key to a frame, in order. In the last case _4 picks her house, _2 her name and _1 his
    // name again, which ends in 山田 with the woman's house.
    for (KeyID k : c.keys) Frame(*s, Mask(k));
    Frame(*s);
    // The chosen house is drawn at full strength, the other faded.
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, 78), !c.womansHouse);
    EXPECT_EQ(Has(shown, 53), c.womansHouse);
    EXPECT_EQ(Has(shown, 80), c.womansHouse);
    // Back and the right soft key never close it; "決定" asks first.
    Frame(*s, Mask(KeyID::BACK));
    EXPECT_FALSE(Closing(*s));
    // The confirm key opens a question and reports nothing yet; the answers are then given through
    // the dialog's callback.
    s->OnTouch(KeyID::SOFT2);
    auto dialog = Pushed<SubFormDialogSub>(0);
    ASSERT_NE(dialog, nullptr);
    // NO must leave the screen open and unreported, so that the same dialog can still be answered
    // YES below and lead to a single report.
    dialog->callback_(SubFormDialogSub::PUSH::NO);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(Closing(*s));
    dialog->callback_(SubFormDialogSub::PUSH::YES);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(family, String(c.family));
    // Compared by address: the callback must hand over the resident who was passed in, not a copy,
    // so the caller can change the right person.
    EXPECT_EQ(keeper, c.womansHouse ? woman.get() : man.get());
    EXPECT_TRUE(Closing(*s));
  }
}

TEST_F(WeddingScreenTest, TheRegistrationMarksTheLargerValuesAndShowsNoHouseForAResidentWithout) {
  // In the dictionary but in no house, so every value that comes from a house needs a substitute:
  // 0 for the two numbers, -1 for the picture and no pet.
  auto homeless = Person(u"w2", GENDER::WOMAN, u"鈴木", u"京子", nullptr);
  auto s = SubForm::Create<SubFormMarrySub>(man, homeless, nullptr);
  const int32_t price = houseA->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  const int32_t comfort = houseA->GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
  EXPECT_EQ(s->landPriceList_[0], MyFormBase::Comma(price));
  EXPECT_EQ(s->landPriceList_[1], String(u"0"));
  EXPECT_EQ(s->comfortableLivingList_[1], 0);
  EXPECT_EQ(s->buildingSebIdList_[1], -1);
  EXPECT_FALSE(s->viewPetList_[1]);
  // Entries 0 and 1 are the man's land price and comfort, 2 and 3 the woman's. A mark needs a
  // strictly larger value: against her zeros his are marked only when above 0, and hers never are.
  EXPECT_EQ(s->isGoldList_[0], price > 0);
  EXPECT_EQ(s->isGoldList_[1], comfort > 0);
  EXPECT_FALSE(s->isGoldList_[2]);
  EXPECT_FALSE(s->isGoldList_[3]);
  // Equal values leave both plain.
  auto twin = SubForm::Create<SubFormMarrySub>(man, man, nullptr);
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(twin->isGoldList_[i]) << i;
  // Without a callback the confirmation still closes.
  s = Open<SubFormMarrySub>(man, homeless, nullptr);
  common->pushed.clear();
  s->OnTouch(KeyID::SOFT2);
  auto dialog = Pushed<SubFormDialogSub>(0);
  ASSERT_NE(dialog, nullptr);
  dialog->callback_(SubFormDialogSub::PUSH::YES);
  EXPECT_TRUE(Closing(*s));
}

// ---- the birth ----

TEST_F(WeddingScreenTest, TheBirthNamesTheHouseAndTheBabysSexAndClosesFromFrameThirtyFive) {
  for (int32_t gender : {GENDER::MAN, GENDER::WOMAN}) {
    SCOPED_TRACE(gender);
    auto baby =
        Person(gender == GENDER::MAN ? u"b1" : u"b2", gender, u"山田", u"一郎", nullptr, CitizenData::AGE::BABY);
    auto child = Person(u"c1", GENDER::MAN, u"山田", u"次郎", nullptr, CitizenData::AGE::CHILD);
    // The order counts. The family names run 山田, 佐藤, 山田 before the baby, so the name expected
    // below is that of the child, who comes last of the three; with the woman last it would be 佐藤.
    const std::vector<std::shared_ptr<Citizen>> house = {man, woman, child, baby};
    auto s = Open<SubFormNewBabySub>(house);
    EXPECT_EQ(s->babyGender_, String(gender == GENDER::MAN ? u"男の子" : u"女の子"));
    EXPECT_EQ(s->familyName_, String(u"山田")) << "the last grown-up's";
    EXPECT_EQ(s->babyName_, String(u"一郎"));
    // The baby is left out of the list, so four people give three names, and these are given names
    // without the family name.
    ASSERT_EQ(s->citizenNameList_.Length(), 3);
    EXPECT_EQ(s->citizenNameList_[0], String(u"太郎"));
    EXPECT_EQ(s->citizenNameList_[1], String(u"花子"));
    EXPECT_EQ(s->Baby(), baby);
    // The back key never closes it; a tap closes only from frame 35.
    s->SetCurrentTimeLineFrameId(20);
    Frame(*s, Mask(KeyID::BACK));
    EXPECT_FALSE(Closing(*s));
    // Put back to 20 because the frame with the back key may have moved the timeline on.
    s->SetCurrentTimeLineFrameId(20);
    Frame(*s);
    EXPECT_EQ(Areas(static_cast<int32_t>(KeyID::SOFT2)), 0);
    // Calls the handler directly although no area is registered yet: the handler has to check the
    // frame itself and not rely on the missing area.
    s->OnTouch(KeyID::SOFT2);
    EXPECT_FALSE(Closing(*s));
    // Past 35, where the areas appear and the same call now closes the screen with its sound.
    s->SetCurrentTimeLineFrameId(39);
    Frame(*s);
    EXPECT_EQ(Areas(static_cast<int32_t>(KeyID::SOFT2)), 2);
    sounds->se.clear();
    s->OnTouch(KeyID::SOFT2);
    EXPECT_TRUE(Closing(*s));
    EXPECT_EQ(sounds->Count(AppData::SeCloseSubForm), 1);
  }
}

// ---- the makers and the people's requests ----

TEST_F(WeddingScreenTest, TheMakersBuildEachScreenFromItsRequestAndNothingFromBadOnes) {
  // The hall's args are a cell's x and y and the map's index; the other screens name their people
  // in the text, ids parted by tabs. Refused are a cell with a house instead of a hall, too few
  // numbers, an unknown id, a missing partner and a birth without a baby. The couple list needs no
  // input, as it can be empty.
  struct Case {
    const char16_t* name;
    std::vector<int64_t> args;
    std::u16string text;
    bool made;
  } cases[] = {
      {u"SubFormWeddingInfoSub", {2, 2, 0}, u"", true},
      {u"SubFormWeddingInfoSub", {5, 5, 0}, u"", false},
      {u"SubFormWeddingInfoSub", {2}, u"", false},
      {u"SubFormMarryEventSub", {}, u"m1\tw1", true},
      {u"SubFormMarryEventSub", {}, u"m1\tnobody", false},
      {u"SubFormMarrySub", {}, u"m1\tw1", true},
      {u"SubFormMarrySub", {}, u"", false},
      {u"SubFormNewBabySub", {}, u"m1\tw1", false},
      // The screens the hall and the consultation stack, by name too.
      {u"SubFormCoupleListSub", {}, u"", true},
      {u"SubFormWeddingSub", {}, u"m1\tw1", true},
      {u"SubFormWeddingSub", {}, u"m1", false},
      {u"SubFormWeddingTopSub", {}, u"m1\tw1", true},
      {u"SubFormWeddingTopSub", {}, u"nobody\tw1", false},
  };
  for (const auto& c : cases) {
    const auto maker = ScreenRegistry::Find(String(c.name));
    // Asserted on its own, so that a name nobody registered is not mistaken for a maker that
    // rightly returns null.
    ASSERT_TRUE(maker);
    EXPECT_EQ(maker(ScreenRequest{String(c.name), c.args, String(c.text)}) != nullptr, c.made)
        << std::string(String(c.name).ToUtf8()) << " " << c.args.size();
  }
  // Made after the loop, so the family "m1", "w1" has no baby while the refused birth request
  // above is tried; the accepted one differs from it just by the added id.
  auto baby = Person(u"b1", GENDER::WOMAN, u"山田", u"一郎", houseA, CitizenData::AGE::BABY);
  EXPECT_NE(ScreenRegistry::Find(u"SubFormNewBabySub")(ScreenRequest{u"SubFormNewBabySub", {}, u"m1\tw1\tb1"}),
            nullptr);
}

TEST_F(WeddingScreenTest, ThePeoplesMarriageRequestIsAnsweredByTheRegistration) {
  // The number in the answer picks whose house is kept, 1 the woman's and 0 the man's, apart from
  // the family name: the second case joins her name with his house. With no screen registered, the
  // man's name and house are taken.
  struct Case {
    bool registered;
    int64_t whose;
    const char16_t* family;
    Citizen* keeper;
  } cases[] = {{true, 1, u"佐藤", woman.get()}, {true, 0, u"佐藤", man.get()}, {false, 0, u"山田", man.get()}};
  // Copied out before the loop, because the registry is cleared at the start of each case.
  const ScreenRegistry::Maker real = ScreenRegistry::Find(u"SubFormMarrySub");
  for (const auto& c : cases) {
    // Removes the maker of the case before, which refers to that case's locals, and leaves the
    // third case with no marriage screen at all.
    ScreenRegistry::Clear();
    ScopedService<ScriptScreenServices> scripts{std::make_shared<ScriptScreenServices>()};
    std::shared_ptr<stage::form::FormBase> made;
    ScreenRequest seen;
    if (c.registered) {
      // Wraps the real maker: the request is noted for its text and its answer, and the screen is
      // still built, so the test also proves that the real maker accepts what the people's code
      // sends.
      ScreenRegistry::Register(u"SubFormMarrySub", [&](const ScreenRequest& r) {
        seen = r;
        return made = real(r);
      });
    }
    int answers = 0;
    String family;
    Citizen* keeper = nullptr;
    PeopleScreenServices().PushMarry(*man, *woman,
                                     [&](const String& f, Citizen& k) { ++answers, family = f, keeper = &k; });
    if (c.registered) {
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(seen.text, String(u"m1\tw1"));
      EXPECT_EQ(answers, 0) << "waits for the player";
      ASSERT_TRUE(seen.answer);
      // Plays the part of the player confirming: the house as a number, the family name as text.
      seen.answer({c.whose}, String(c.family));
    }
    // One answer in all three cases: after the player's choice where a screen exists, and at once
    // where none does.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(family, String(c.family));
    EXPECT_EQ(keeper, c.keeper);
  }
  ScreenRegistry::Clear();
}

// ---- the consultation ----

TEST_F(WeddingScreenTest, TheConsultationHoldsTheWeddingForTheCostOrRunsTheEventOfNoMoney) {
  AppData& app = AppData::GetInstance();
  const int64_t cost = Requests::GetMarriedCost();
  struct Case {
    const char* name;
    int64_t money;
    bool withCallback, holds;
  } cases[] = {
      {"money equal to the cost", cost, true, true},
      {"one unit short", cost - 1, true, false},
      {"no callback", cost * 2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.AddMoney(c.money - app.GetMoney(), false);
    std::vector<int32_t> results;
    // Left empty in the case without a callback, so the screen must test it before reporting.
    SubFormWeddingTopSub::callback report;
    if (c.withCallback) report = [&](int32_t r) { results.push_back(r); };
    auto s = Open<SubFormWeddingTopSub>(man, woman, report);
    common->pushed.clear();
    sounds->se.clear();
    // The couple appears in everyday looks here, taken from their table rows by age, not in the
    // wedding clothes used in the hall.
    EXPECT_EQ(s->citizenBodyImgId_, man->data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, man->age_));
    EXPECT_EQ(s->costText_, MyFormBase::Comma(cost));
    s->OnClick(KeyID::_2);
    if (c.holds) {
      // Unlike the hall's booking, no list is chosen from: the couple is already known, so the
      // press itself pays, opens the notice and closes the screen.
      EXPECT_EQ(app.GetMoney(), c.money - cost);
      EXPECT_NE(Pushed<SubFormWeddingSub>(0), nullptr);
      EXPECT_TRUE(Closing(*s));
      if (c.withCallback) {
        EXPECT_EQ(results, std::vector<int32_t>{SubFormWeddingTopSub::RESULT::OK});
      }
    } else {
      // One unit short changes nothing and reports nothing: the screen stays open, so the player
      // can still go back, which reports NONE.
      EXPECT_EQ(app.GetMoney(), c.money);
      EXPECT_EQ(sounds->Count(AppData::SeWarn), 1);
      EXPECT_EQ(Pushed<SubFormWeddingSub>(0), nullptr);
      EXPECT_FALSE(Closing(*s));
      EXPECT_TRUE(results.empty());
    }
    EXPECT_TRUE(hall->reserveQueueList_.empty()) << "it reserves no hall";
  }
  // Back reports NONE and closes.
  std::vector<int32_t> results;
  auto s = Open<SubFormWeddingTopSub>(man, woman, [&](int32_t r) { results.push_back(r); });
  // Going back is itself an answer: the caller gets NONE once, and so can tell a wedding put off
  // from one that was held.
  s->OnTouch(KeyID::SOFT2);
  EXPECT_EQ(results, std::vector<int32_t>{SubFormWeddingTopSub::RESULT::NONE});
  EXPECT_TRUE(Closing(*s));
}

}  // namespace wedding_screens_test
