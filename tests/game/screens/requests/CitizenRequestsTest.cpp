// One resident's requests through the screens' fixture: the rows of a
// resident by kind (none, a confession with its best candidate, a town
// meeting's cost in red or black, a baby), the page of the opened resident
// among those paged through, a chosen row asking for its answering screen
// and the list closing with its report once that answers, the details
// button reporting before it asks for the resident's information, and the
// maker of the house and the command pop-up.
#include <gtest/gtest.h>

#include <string>

#include "game/data/EventTables.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/people/Resident.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/requests/RequestScreens.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/state/Item.h"
#include "tests/game/screens/requests/RequestScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace citizen_requests_test {

using One = SubFormCitizenRequestListSub;
using CitizenRequestsTest = request_screens::RequestScreensTest;
using GENDER = CitizenData::GENDER;

// A case lists the captions expected from top to bottom; an empty list stands for the form's empty
// state, which the baby's case shares. costColor is compared just where the case holds a meeting,
// so its 0 in the other cases carries no meaning.
TEST_F(CitizenRequestsTest, TheRowsAreTheResidentsRequestsByKind) {
  struct Case {
    const char* name;
    bool baby, confession, meeting;
    int64_t money;
    std::vector<std::string> captions;
    int32_t costColor;  // the meeting's row
  };
  // clang-format off
  const Case cases[] = {
      {"no requests", false, false, false, 1000, {}, 0},
      {"a confession", false, true, false, 1000, {"告白したい"}, 0},
      {"a meeting, money enough", false, false, true, 100, {"祭りを開こう"}, 0x000000},
      {"a meeting, money short", false, false, true, 50, {"祭りを開こう"}, 0xFF0000},
      {"both, in kind order", false, true, true, 1000, {"告白したい", "祭りを開こう"}, 0x000000},
      {"a baby", true, false, false, 1000, {}, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Residents and meetings live in state that outlasts one pass of the loop. Without these two
    // clears, the people and meetings of the case before would still be in town.
    map->dictionaryCitizenList_.clear();
    AppData::GetInstance().townMeetingList_.clear();
    AppData::GetInstance().SetMoney(c.money);
    auto r = Resident(u"太郎", man);
    if (c.baby) r->age_ = CitizenData::AGE::BABY;
    if (c.confession) {
      auto a = Resident(u"花子", woman), b = Resident(u"桜", woman);
      // The weaker friend is added first, so a form that took the first friend, and not the best,
      // would show 花子 at 60 where 桜 at 90 is expected.
      Befriend(*r, 60, *a, 50);
      Befriend(*r, 90, *b, 80);
    }
    if (c.meeting) Meeting(*r, 7, 100);
    auto s = Open<One>(std::vector<std::shared_ptr<Citizen>>{r}, r, nullptr);
    const auto n = static_cast<int32_t>(c.captions.size());
    // An ASSERT, since the loop below indexes the list up to n and must not run on a shorter one.
    ASSERT_EQ(s->requestTextList_.Length(), n);
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(s->requestTextList_[i].ToUtf8(), c.captions[static_cast<size_t>(i)]);
    EXPECT_EQ(s->isListZero_, n == 0);
    EXPECT_EQ(s->isBaby_, c.baby);
    EXPECT_EQ(s->citizenName_.ToUtf8(), "町 太郎");
    const auto texts = Texts(*s);
    EXPECT_EQ(Has(texts, "お願い事はありません"), n == 0);
    EXPECT_EQ(Has(texts, "折り入ってお願いがあります"), n > 0 && !c.baby);
    EXPECT_TRUE(Has(texts, "住民詳細"));
    EXPECT_TRUE(Has(texts, "住民からの相談"));
    if (c.confession) {
      // The confession can be checked at row 0 because its kind comes before the meeting's,
      // whether or not a meeting follows it.
      EXPECT_TRUE(s->viewProposeList_[0]);
      EXPECT_FALSE(s->viewRequestCostList_[0]);
      EXPECT_EQ(s->friendName_.ToUtf8(), "町 桜") << "the highest friendship";
      EXPECT_EQ(s->friendGaugePercent_, 90);
      EXPECT_TRUE(Has(texts, "候補"));
    }
    if (c.meeting) {
      // The meeting is the last row: with a confession before it n is 2 and the row is 1, alone n
      // is 1 and the row is 0.
      const int32_t row = n - 1;
      EXPECT_TRUE(s->viewTownMeetingList_[row]);
      EXPECT_TRUE(s->viewRequestCostList_[row]);
      EXPECT_EQ(s->requestCostList_[row], AppData::GetPropertyString(AppData::PROPERTY_TYPE::MONEY, 100));
      // The meeting costs 100. Money of exactly 100 still gives black, 50 gives red, so the
      // comparison must let an equal amount pass.
      EXPECT_EQ(s->requestCostColorList_[row], c.costColor);
      EXPECT_TRUE(Has(texts, "町内会"));
    }
    ASSERT_NE(s->List(), nullptr);
    DrawList(*s);
  }
}

// Pages count from 0 while the title counts from 1: for b, second of three, the page is 1 and the
// title ends in "2 / 3". The list is handed over complete, so its order fixes the places.
TEST_F(CitizenRequestsTest, ThePageIsTheOpenedResidentsPlaceAmongThoseListed) {
  auto a = Resident(u"一郎", man), b = Resident(u"二郎", man), d = Resident(u"三郎", man);
  Meeting(*b, 7, 100);
  struct Case {
    std::shared_ptr<Citizen> who;
    int32_t page;
  };
  for (const Case& c : {Case{a, 0}, Case{b, 1}, Case{d, 2}}) {
    auto s = Open<One>(std::vector<std::shared_ptr<Citizen>>{a, b, d}, c.who, nullptr);
    EXPECT_EQ(s->PageNum(), c.page);
    EXPECT_EQ(s->maxPage_, 3);
    EXPECT_EQ(s->windowTitle_.ToUtf8(), "住民からの相談 " + std::to_string(c.page + 1) + " / 3");
    // Only b holds a meeting, so a row count of 1 on his page and 0 on the others shows that the
    // rows belong to the page's resident and not to the whole list.
    EXPECT_EQ(s->requestTextList_.Length(), c.who == b ? 1 : 0);
  }
  // A resident left out of the list is put first.
  auto s = Open<One>(std::vector<std::shared_ptr<Citizen>>{a, d}, b, nullptr);
  // b joins a and d, which makes three pages with him on page 0. The single row is his meeting,
  // which confirms that he is the one shown.
  EXPECT_EQ(s->PageNum(), 0);
  EXPECT_EQ(s->maxPage_, 3);
  EXPECT_EQ(s->requestTextList_.Length(), 1);
}

// The answering screens noted and made (a stand-in form), so that they stay
// open until their notice runs.
class MadeScreens : public request_screens::NotedScreens {
 public:
  FormRef Push(const ScreenRequest& request) override {
    // The stored copy keeps the request's notice, which lets the test play the answer later, after
    // the list has been seen waiting.
    requested.push_back(request);
    return std::make_shared<One>(std::vector<std::shared_ptr<Citizen>>{}, nullptr, nullptr);
  }
};

TEST_F(CitizenRequestsTest, AChosenRowAsksForItsScreenAndTheAnswerClosesTheListWithItsReport) {
  auto made = std::make_shared<MadeScreens>();
  ScopedService<ScriptScreenServices> madeScope{made};
  auto& screens = made;
  auto r = Resident(u"議長", man);
  Meeting(*r, 7, 100);
  int32_t reports = 0;
  auto s = Open<One>(std::vector<std::shared_ptr<Citizen>>{r}, r, [&] { ++reports; });
  ASSERT_EQ(s->requestTextList_.Length(), 1);
  // False here means that the choice itself does not close the list; closing is left to the notice
  // run further down.
  EXPECT_FALSE(s->OnSelectedScrollList(0));
  ASSERT_EQ(screens->requested.size(), 1u);
  EXPECT_EQ(screens->requested[0].name.ToUtf8(), "SubFormTownMeetingInfoSub");
  EXPECT_FALSE(Closing(*s)) << "the list waits under the answer";
  EXPECT_EQ(reports, 0);
  ASSERT_TRUE(screens->requested[0].notice);
  // Run by hand in place of the answering screen. The notice both closes the list and calls the
  // report, once.
  screens->requested[0].notice(true);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(reports, 1);
  // Out of range: nothing.
  auto t = Open<One>(std::vector<std::shared_ptr<Citizen>>{r}, r, [&] { ++reports; });
  // The meeting is still there, so this list has one row and index 3 lies past its end. The
  // request count stays at the 1 left by the first half of the test.
  EXPECT_FALSE(t->OnSelectedScrollList(3));
  EXPECT_EQ(screens->requested.size(), 1u);
}

TEST_F(CitizenRequestsTest, TheDetailsButtonReportsThenAsksForTheResidentsInformation) {
  auto r = Resident(u"太郎", man), o = Resident(u"次郎", man);
  std::vector<std::string> order;
  // Both callbacks write into the same vector, so its order shows which ran first. The maker
  // returns null, as the test needs just the request's text and no real screen.
  ScreenRegistry::Register(u"SubFormCitizenInfoSub", [&](const ScreenRequest& q) -> ScreenRegistry::FormRef {
    order.push_back("info " + q.text.ToUtf8());
    return nullptr;
  });
  auto s = Open<One>(std::vector<std::shared_ptr<Citizen>>{r}, r, [&] { order.push_back("report"); });
  s->OnTouch(KeyID::SOFT1);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], "report");
  // The text is tab-separated: first the resident to show, then the residents to page through. The
  // form was opened with r alone, yet o is among the ids, so they do not come from the list it was
  // given.
  EXPECT_EQ(order[1], "info " + r->id_.ToUtf8() + "\t" + r->id_.ToUtf8() + "\t" + o->id_.ToUtf8());
  EXPECT_TRUE(Closing(*s));
  // Backing out reports nothing.
  int32_t reports = 0;
  auto t = Open<One>(std::vector<std::shared_ptr<Citizen>>{r}, r, [&] { ++reports; });
  t->OnTouch(KeyID::SOFT2);
  EXPECT_EQ(reports, 0);
}

// The first id names the resident to open and the rest are the list to page through. "B, A, B"
// opens page 1 of 2; "A" alone has an empty list, so A is put in and makes 1 page; in "A, nobody,
// B" the unknown id is dropped and A is put before B, giving page 0 of 2.
TEST_F(CitizenRequestsTest, TheHouseAndTheCommandPopUpOpenItByIds) {
  RegisterRequestScreens();
  auto a = Resident(u"一郎", man), b = Resident(u"二郎", man);
  struct Case {
    std::string ids;
    int32_t page, pages;
  };
  const std::string A = a->id_.ToUtf8(), B = b->id_.ToUtf8();
  for (const Case& c : {Case{B + "\t" + A + "\t" + B, 1, 2}, Case{A, 0, 1}, Case{A + "\tnobody\t" + B, 0, 2}}) {
    SCOPED_TRACE(c.ids);
    auto made = ScreenRegistry::Find(u"SubFormCitizenRequestListSub")(
        ScreenRequest{u"SubFormCitizenRequestListSub", {}, String::FromUtf8(c.ids)});
    auto s = std::dynamic_pointer_cast<One>(made);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->PageNum(), c.page);
    EXPECT_EQ(s->maxPage_, c.pages);
  }
  // An unknown id is skipped within the list, but as the first id it leaves nobody to open, and
  // the maker returns null.
  EXPECT_EQ(ScreenRegistry::Find(u"SubFormCitizenRequestListSub")(
                ScreenRequest{u"SubFormCitizenRequestListSub", {}, String(u"nobody")}),
            nullptr);
}

// The game's items: a found drink (a resident item), a found plant (the
// town comfort), a found deed (a building item) and a drink not found.
std::vector<std::shared_ptr<Item>> GiveItems(int32_t drinksHeld) {
  auto& items = AppData::GetInstance().itemList_;
  items.clear();
  const auto add = [&](int32_t id, int32_t type, int32_t category, bool found, int32_t held) {
    auto d = std::make_shared<ItemData>();
    d->id_ = id, d->type_ = type, d->category_ = category, d->name_ = u"品";
    auto item = std::make_shared<Item>();
    item->Init(d);
    item->isFind_ = found, item->haveNum_ = held;
    items.push_back(item);
    return item;
  };
  using T = ItemData::TYPE;
  using C = ItemData::CATEGORY;
  // A braced list is evaluated from left to right, so the game's list and the returned one have
  // the same order and the test can compare by index. The two building items differ in category
  // alone, which shows that the type does not decide what is offered to a resident.
  return {add(1, T::CITIZEN, C::CITIZEN_PARAM_1, true, drinksHeld),
          add(20, T::BUILDING, C::BUILDING_COMFORTABLE_LIVING, true, 1),
          add(18, T::BUILDING, C::BUILDING_LAND_PRICE, true, 4), add(2, T::CITIZEN, C::CITIZEN_PARAM_2, false, 3)};
}

// The count is of kinds held, not pieces: two drinks and one plant give 2, not 3. With no drinks
// left it falls to 1, though the drink keeps its place in itemList_. A baby has the same count,
// but the button is hidden and its key must do nothing.
TEST_F(CitizenRequestsTest, TheItemButtonShowsTheItemsHeldAndOpensTheInventoryForTheResident) {
  struct Case {
    const char* name;
    bool baby;
    int32_t drinks;
    bool shown;
    int32_t count;
  };
  const Case cases[] = {
      {"an adult with a drink and a plant", false, 2, true, 2},
      {"an adult with the plant only", false, 0, true, 1},
      {"a baby: no button", true, 2, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map->dictionaryCitizenList_.clear();
    const auto items = GiveItems(c.drinks);
    auto r = Resident(u"太郎", man);
    if (c.baby) r->age_ = CitizenData::AGE::BABY;
    auto s = Open<One>(std::vector<std::shared_ptr<Citizen>>{r}, r, nullptr);
    EXPECT_EQ(s->viewItemBtn_, c.shown);
    EXPECT_EQ(s->itemNum_, c.count) << "the offered items held";
    ASSERT_EQ(s->itemList_.size(), 2u) << "the found resident and comfort items";
    EXPECT_EQ(s->itemList_[0], items[0]);
    EXPECT_EQ(s->itemList_[1], items[1]);
    common->pushed.clear();
    sound->se.clear();
    s->OnTouch(KeyID::_3);
    if (!c.shown) {
      EXPECT_TRUE(common->pushed.empty()) << "a hidden button does nothing";
      continue;
    }
    ASSERT_EQ(common->pushed.size(), 1u);
    auto inventory = std::dynamic_pointer_cast<SubFormItemListSub>(common->pushed[0]);
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->type_, SubFormItemListSub::TYPE::CITIZEN);
    EXPECT_EQ(inventory->citizen_, r);
    EXPECT_EQ(inventory->allItemList_, s->itemList_);
    EXPECT_EQ(sound->Count(AppData::SeClickAndOpen), 1);
    EXPECT_FALSE(Closing(*s)) << "the list stays under the inventory";
    // A use made there that gives the resident a request: the rows follow.
    Meeting(*r, 7, 100);
    // The last drink is used up, which leaves the plant as the one kind held. The form shares
    // these item objects, but its count is checked after the callback, which gathers rows and
    // count again.
    items[0]->haveNum_ = 0;
    ASSERT_TRUE(inventory->callback_);
    inventory->callback_();
    EXPECT_EQ(s->requestTextList_.Length(), 1);
    EXPECT_EQ(s->itemNum_, 1);
    // The top of the loop renews the residents and items but not the meetings, so the one made
    // above is removed here before the next case.
    AppData::GetInstance().townMeetingList_.clear();
  }
}

TEST_F(CitizenRequestsTest, TheSideKeysPageRoundAndTheBackKeyClosesWithTheHighClick) {
  auto a = Resident(u"一郎", man), b = Resident(u"二郎", man), d = Resident(u"三郎", man);
  struct Step {
    KeyID key;
    int32_t page, focus;
  };
  auto s = Open<One>(std::vector<std::shared_ptr<Citizen>>{a, b, d}, a, nullptr);
  // The focus starts on "住民詳細": left turns the pages; right first steps
  // over to "アイテムを使う" beside it, then turns them; left steps back.
  constexpr int32_t kDetails = 18, kItem = One::ITEM_BUTTON;
  // The steps build on one another, so their order matters. From page 0 of 3, left wraps to 2 and
  // then goes to 1; the first right moves just the focus, the next two go to 2 and wrap to 0; the
  // last left moves the focus back and keeps page 0.
  for (const Step& step :
       {Step{KeyID::LEFT, 2, kDetails}, Step{KeyID::LEFT, 1, kDetails}, Step{KeyID::RIGHT, 1, kItem},
        Step{KeyID::RIGHT, 2, kItem}, Step{KeyID::RIGHT, 0, kItem}, Step{KeyID::LEFT, 0, kDetails}}) {
    Frame(*s, Mask(step.key));
    // A frame without keys releases the one just pressed, so that the same key in the next step
    // arrives as a new press.
    Frame(*s);
    EXPECT_EQ(s->PageNum(), step.page);
    EXPECT_EQ(s->KeyFocus_().GetFocusUId(), step.focus);
    EXPECT_EQ(s->citizenName_, Resident::GetName(*s->Current()));
  }
  EXPECT_EQ(s->citizenName_.ToUtf8(), "町 一郎");
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  // Cleared so that the single sound counted below belongs to the closing and not to the paging
  // before it.
  sound->se.clear();
  Frame(*s, RuDoviRediro::SoftLabelControll::KEY_SOFT2);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(sound->Count(7), 1);
}

}  // namespace citizen_requests_test
