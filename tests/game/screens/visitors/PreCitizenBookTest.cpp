// The resident candidate book, as tables of candidates and products made in
// memory: the book's order (found, not yet satisfied, how they may appear,
// their map; ties in the records' order), each candidate cell's state (the
// yellow cell of a resident type living in the town, the gauge and its
// colour, the follow badge of a visitor on the map, the dark veil with
// "未発見" and "ﾏｯﾌﾟ<0>限定", own pictures or a silhouette), the footer of
// the selected candidate in its four variants and none without a
// selection, the pages by tab (the souvenirs' goods before food, "???"
// for what is not found, empty pages), the shoulder keys stepping the tabs
// round, the choice of a visitor without a walker (toast 13) and of one with a walker
// (the town follows it), and the maker by name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/data/CitizenTables.h"
#include "game/data/TownData.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/Walker.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/visitors/SubFormPreCitizenBook.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace pre_citizen_book_test {

using Book = SubFormPreCitizenBookSub;

// The book, noting the elements each cell drew in the last frame.
class WatchedBook : public Book {
 public:
  // Pairs of row and uid. Being a set, it keeps one entry for an element drawn twice in a cell,
  // and it is sorted by row and then by uid.
  std::set<std::pair<int32_t, int32_t>> drawn;
  void Draw(Graphics& g) override {
    // Emptied before the base class draws, because OnDrawElement refills it during that call;
    // otherwise elements of an earlier frame would still count as shown.
    drawn.clear();
    Book::Draw(g);
  }
  // The uids cell `row` drew (and, outside the list, row -1's).
  std::vector<int32_t> InCell(int32_t row) const {
    std::vector<int32_t> out;
    for (const auto& [r, uid] : drawn)
      if (r == row) out.push_back(uid);
    return out;
  }

 protected:
  void OnDrawElement(Graphics& g, ElementState& e) override {
    (void)g;
    // The row is read while the element is being drawn, which is what ties a uid to its cell.
    drawn.insert({CurrentRow(), e.def->uid});
  }
};

// The tests fill the records, residents and walkers through the helpers below, open the book, and
// then compare the book's own lists with the elements a frame drew.
class PreCitizenBookTest : public ConstructionRulesTest {
 protected:
  // One counter shared by candidates, products and residents, so ids stay distinct but leave gaps.
  // Two candidates get 900 and 901, and a resident made next becomes "resident-3".
  int32_t made = 0;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    Start({});
    // A plain pointer into the fixture's town, which owns the form. TearDown resets it before the
    // base class tears down, so it cannot outlive the town.
    GameForm::current_ = town->town.get();
    // The messages outlive a single test, and the checks below count them, so each test has to
    // start from none.
    Toast::Clear();
    // AppData is shared state. The tests expect exact counts and orders, so nothing but their own
    // records may be in these two lists.
    AppData::GetInstance().preCitizenList_.clear();
    AppData::GetInstance().productList_.clear();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    AppData::GetInstance().preCitizenList_.clear();
    AppData::GetInstance().productList_.clear();
    ScreenRegistry::Clear();
    ConstructionRulesTest::TearDown();
  }
  // The defaults describe an unfound, ordinary man's type with map id -1, which the book does not
  // lock to a map. A test therefore names only the properties that matter to it.
  struct Kind {
    bool found = false, satisfied = false, visible = false, special = false, woman = false;
    int32_t mapId = -1, satisfaction = 0, number = 0;
  };
  // A candidate record of a new resident type (ids from 900, adult pictures
  // 100 + id, 200 + id, 300 + id; maximum satisfaction 4).
  std::shared_ptr<PreCitizen> Candidate(const Kind& k) {
    auto d = std::make_shared<CitizenData>();
    d->id_ = 900 + made++;
    d->type_ = CitizenData::TYPE::CITIZEN;
    // Number 0 stands for a number derived from the id: id 900 gives 1, id 903 gives 4.
    d->number_ = k.number ? k.number : d->id_ - 899;
    d->mapId_ = k.mapId;
    d->isSpecial_ = k.special;
    d->gender_ = k.woman ? CitizenData::GENDER::WOMAN : CitizenData::GENDER::MAN;
    // A maximum of 4 gives gauge shares that floats hold exactly: satisfaction 1 is 0.25 and 2 is
    // 0.5.
    d->satisfactionMax_ = 4;
    // For id 900 the three pictures are 1000, 1100 and 1200, well away from the silhouette numbers
    // 13 and 134, so the two cannot be mistaken for each other.
    d->adultImgId_ = Array<int32_t>{100 + d->id_, 200 + d->id_, 300 + d->id_};
    auto c = std::make_shared<PreCitizen>();
    c->data_ = d;
    c->isFind_ = k.found;
    // Set apart from satisfaction_, so a satisfied candidate here may well have a satisfaction of
    // 0; the helper does not derive one from the other.
    c->isSatisfactionMax_ = k.satisfied;
    c->satisfaction_ = k.satisfaction;
    c->isVisible_ = k.visible;
    // The list and the caller share one object. Tests can thus look a candidate up by pointer, and
    // change its data after it was recorded.
    AppData::GetInstance().preCitizenList_.push_back(c);
    return c;
  }
  void Product(int32_t type, const char16_t* name, bool found) {
    auto d = std::make_shared<ProductData>();
    d->id_ = type * 100 + made++;
    d->type_ = type;
    d->name_ = name;
    auto p = std::make_shared<game::Product>();
    p->data_ = d;
    p->isFind_ = found;
    AppData::GetInstance().productList_.push_back(p);
  }
  std::shared_ptr<Citizen> Resident(const std::shared_ptr<CitizenData>& kind) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String::FromUtf8("resident-" + std::to_string(++made));
    // The shared type is the only link between a resident and a candidate. The "living in the
    // town" state of a cell rests on it.
    c->data_ = kind;
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
  std::shared_ptr<Psnger> Visitor(const std::shared_ptr<CitizenData>& kind) {
    auto w = std::make_shared<Psnger>();
    // A walker is linked to its candidate by the type's id alone, unlike a resident, which holds
    // the type itself.
    w->id_ = kind->id_;
    map->psnger_.push_back(w);
    return w;
  }
  std::shared_ptr<WatchedBook> OpenBook() { return Open<WatchedBook>(); }
  // Touches tab `t` as the player's tap does (the tab's touch value).
  // Answers the selection the touch left.
  int32_t TouchTab(Book& b, int32_t t) {
    // Touch values below the row count belong to the rows, and the tabs follow them: with 7 rows,
    // tab 2 is touched as value 9.
    b.OnSelectedScrollListOrTab(b.ListOf()->rows + t);
    return b.List()->GetSelectId(false);
  }
  int32_t IndexOf(const Book& b, const std::shared_ptr<PreCitizen>& c) {
    const auto& l = b.PreCitizens();
    // Compares pointers, not contents. A candidate missing from the book gives the list's size
    // rather than -1.
    return static_cast<int32_t>(std::find(l.begin(), l.end(), c) - l.begin());
  }
};

TEST_F(PreCitizenBookTest, TheCandidatesAreInBookOrderWithTiesInTheRecordsOrder) {
  // Listed in an order the book turns round.
  auto locked3 = Candidate({.mapId = 3});
  auto unfoundHere = Candidate({});
  auto locked1 = Candidate({.mapId = 1});
  auto satisfied = Candidate({.found = true, .satisfied = true});
  auto visiting = Candidate({.found = true, .satisfaction = 2});
  // Its satisfaction is lower than that of the candidate before it, yet the two count as a tie and
  // keep the records' order: the amount plays no part in the sorting.
  auto visiting2 = Candidate({.found = true, .satisfaction = 1});
  auto locked1b = Candidate({.mapId = 1});
  // A tourist type is no candidate of the book.
  auto tourist = Candidate({.found = true});
  // Changed through the shared data before the book opens. Found and not yet satisfied, this
  // record would otherwise stand among the first ones, so only its type can keep it out.
  tourist->data_->type_ = CitizenData::TYPE::TOURIST;
  auto b = OpenBook();
  EXPECT_EQ(b->PreCitizens(), (std::vector<std::shared_ptr<PreCitizen>>{visiting, visiting2, satisfied, unfoundHere,
                                                                        locked1, locked1b, locked3}));
  // Eight records were made, and the tourist is left out.
  EXPECT_EQ(b->list_.Length(), 7) << "page p1's element count";
}

TEST_F(PreCitizenBookTest, EachCandidatesCellShowsItsState) {
  struct Case {
    const char* name;
    Kind kind;
    bool living, walker;
    // what the cell shows
    bool yellow, gauge, follow, veil, locked, ownPictures, rank;
    // Read only where a gauge is expected, hence 0 elsewhere. A man's gauge has picture 23 and a
    // woman's 24; the special candidate is a woman too but expects 25, so being special goes
    // before gender.
    int32_t gaugePicture;
  } cases[] = {
      {"living in the town",
       {.found = true, .satisfied = true},
       true,
       false,
       true,
       false,
       false,
       false,
       false,
       true,
       true,
       0},
      {"satisfied, not living",
       {.found = true, .satisfied = true},
       false,
       false,
       false,
       false,
       false,
       false,
       false,
       true,
       true,
       0},
      {"visiting, a man",
       {.found = true, .satisfaction = 2},
       false,
       true,
       false,
       true,
       true,
       false,
       false,
       false,
       false,
       23},
      {"found, no walker, a woman",
       {.found = true, .woman = true},
       false,
       false,
       false,
       true,
       false,
       false,
       false,
       false,
       false,
       24},
      {"found, special, carried over",
       {.found = true, .visible = true, .special = true, .woman = true},
       false,
       false,
       false,
       true,
       false,
       false,
       false,
       true,
       true,
       25},
      {"unfound, may appear", {}, false, false, false, false, false, true, false, false, false, 0},
      {"unfound, seen before", {.visible = true}, false, false, false, false, false, true, false, true, true, 0},
      {"unfound, another map", {.mapId = 2}, false, false, false, false, false, true, true, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its candidate to be the only one, because all the checks below read row 0.
    AppData::GetInstance().preCitizenList_.clear();
    map->dictionaryCitizenList_.clear();
    map->psnger_.clear();
    auto pre = Candidate(c.kind);
    // The resident and the walker have to be there before the book opens, since the cell lists
    // checked below are read straight after opening.
    if (c.living) Resident(pre->data_);
    if (c.walker) Visitor(pre->data_);
    auto b = OpenBook();
    // Taken from the record because the counter runs on from case to case, so the expected picture
    // differs each time.
    const int32_t id = pre->data_->id_;
    EXPECT_EQ(b->isLivingList_[0], c.yellow);
    EXPECT_EQ(b->viewGaugeList_[0], c.gauge);
    EXPECT_EQ(b->viewFocusList_[0], c.follow) << "\"追跡する\"";
    EXPECT_EQ(b->isFindList_[0], !c.veil);
    EXPECT_EQ(b->isLockList_[0], c.locked);
    EXPECT_EQ(b->viewRankList_[0], c.rank);
    EXPECT_EQ(b->preCitizenHeadImgIdList_[0] == 100 + id, c.ownPictures);
    if (!c.ownPictures) {
      EXPECT_EQ(b->preCitizenHeadImgIdList_[0], c.kind.special ? 134 : 13) << "the silhouette";
    }
    if (c.gauge) {
      EXPECT_EQ(b->gaugeImgIdList_[0], c.gaugePicture);
      // The visiting man has satisfaction 2 of 4, which gives 0.5.
      EXPECT_FLOAT_EQ(b->gaugeList_[0], static_cast<float>(c.kind.satisfaction) / 4.0f);
    }
    // As drawn.
    DrawList(*b);
    // The uids below are element numbers. Element 23, the yellow cell, has nothing to do with
    // gauge picture 23 above.
    const auto shown = b->InCell(0);
    EXPECT_EQ(Has(shown, 23), c.yellow) << "the yellow cell";
    EXPECT_EQ(Has(shown, 21), !c.yellow) << "the grey cell";
    EXPECT_EQ(Has(shown, 9), c.yellow) << "the opaque figure";
    EXPECT_EQ(Has(shown, 100), c.follow);
    EXPECT_EQ(Has(shown, 12), c.veil);
    EXPECT_EQ(Has(shown, 15), c.locked);
    EXPECT_EQ(Has(shown, 72), c.rank);
    // The gauge can appear as any of three elements; one of them is enough, and without a gauge
    // none may be there.
    EXPECT_EQ(Has(shown, 11) || Has(shown, 1011) || Has(shown, 1012), c.gauge);
    EXPECT_TRUE(Has(shown, 8)) << "the number";
    if (c.locked) {
      // The map id of the case, 2, takes the place of <0> in the caption.
      EXPECT_EQ(String(b->Elem(15).rows[0].cache.shown).ToUtf8(), "ﾏｯﾌﾟ2限定");
    }
  }
}

TEST_F(PreCitizenBookTest, TheFooterDescribesTheSelectedCandidate) {
  auto visiting = Candidate({.found = true, .satisfaction = 1});
  auto living = Candidate({.found = true, .satisfied = true});
  living->trophyData_ = std::make_shared<TrophyData>();
  living->trophyData_->id_ = 2;
  auto notLiving = Candidate({.found = true, .satisfied = true});
  auto mayAppear = Candidate({});
  auto elsewhere = Candidate({.mapId = 4});
  Resident(living->data_);
  auto b = OpenBook();
  // The hidden uids are largely parts of other variants, such as 77 of the satisfied ones and 85
  // of the unfound ones, so a footer mixing two variants fails.
  struct Case {
    std::shared_ptr<PreCitizen> pre;
    std::vector<int32_t> shown, hidden;
  } cases[] = {
      {visiting, {91, 92, 95, 97}, {77, 85}}, {living, {77, 74, 76, 79, 80, 82}, {83, 91, 85}},
      {notLiving, {77, 83}, {82, 76, 91}},    {mayAppear, {85, 88, 89}, {86, 90}},
      {elsewhere, {85, 86, 87}, {88, 90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(IndexOf(*b, c.pre));
    b->List()->SetSelectedId(IndexOf(*b, c.pre));
    // The footer is read only after an update, which lets the book take up the new selection.
    Frame(*b);
    EXPECT_TRUE(b->viewFooter_);
    DrawList(*b);
    const auto shown = Shown(*b);
    // Expected with every variant, unlike the uids listed per case.
    EXPECT_TRUE(Has(shown, 84));
    for (int32_t uid : c.shown) EXPECT_TRUE(Has(shown, uid)) << uid;
    for (int32_t uid : c.hidden) EXPECT_FALSE(Has(shown, uid)) << uid;
  }
  // The first case set it to 1 of 4. The later variants show no gauge and leave the value alone.
  EXPECT_FLOAT_EQ(b->footerGauge_, 0.25f) << "the last gauge stays, unseen";
  b->List()->SetSelectedId(-1);
  Frame(*b);
  EXPECT_FALSE(b->viewFooter_) << "no selection, no footer";
}

TEST_F(PreCitizenBookTest, TheTabsTurnThePages) {
  Candidate({.found = true, .satisfaction = 1});
  // The types are mixed on purpose: each page has to pick its own products, and the food is
  // recorded before the goods although its page lists it after them.
  Product(ProductData::TYPE::VEHICLE, u"自転車", true);
  Product(ProductData::TYPE::FOOD, u"パン", true);
  Product(ProductData::TYPE::PET, u"イヌ", false);
  Product(ProductData::TYPE::GOODS, u"置物", false);
  Product(ProductData::TYPE::VEHICLE, u"車", false);
  auto b = OpenBook();
  // A footer has to be showing first, so that its absence on the other pages can be put down to
  // the tab.
  b->List()->SetSelectedId(0);
  Frame(*b);
  ASSERT_TRUE(b->viewFooter_);
  struct Case {
    int32_t tab, page, count;
    std::vector<std::string> names;
    int32_t cellUid;
  } cases[] = {
      {1, Book::p2, 2, {"自転車", "???"}, 109},
      {2, Book::p3, 1, {"???"}, 106},
      {3, Book::p4, 2, {"???", "パン"}, 113},  // goods before food
      {0, Book::p1, 1, {}, 105},
  };
  // The cases run on one open book, each starting from the page the last one left. Tab 0 comes
  // last to show that the candidates return.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    EXPECT_EQ(TouchTab(*b, c.tab), -1) << "a touched tab starts with nothing selected";
    EXPECT_EQ(b->List()->GetScroll(), 0) << "at the top";
    Frame(*b);
    EXPECT_EQ(b->Page(), c.page);
    EXPECT_EQ(b->list_.Length(), c.count);
    if (c.page != Book::p1) {
      EXPECT_FALSE(b->viewFooter_) << "the footer only on the candidates' page";
    }
    // The candidates' page falls through to the goods list, which does no harm: its case names
    // nothing, so the loop below does not run.
    const Array<String>& names = c.page == Book::p2   ? b->vehicleNameList_
                                 : c.page == Book::p3 ? b->petNameList_
                                                      : b->goodsNameList_;
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(String(names[static_cast<int32_t>(i)]).ToUtf8(), c.names[i]);
    DrawList(*b);
    const auto shown = b->InCell(0);
    // Exactly one of the four cell kinds may be drawn, so a cell left over from the previous page
    // is caught as well.
    for (int32_t uid : {105, 109, 106, 113}) EXPECT_EQ(Has(shown, uid), uid == c.cellUid) << uid;
    EXPECT_TRUE(b->isSelectTabList_[c.tab]);
  }
}

// The shell's shoulder keys, told apart (the pad's codes are not masks).
class ShoulderHost : public FakeHost {
 public:
  int32_t shoulder = 0;
  // An exact comparison, so KEY_ZL and KEY_ZR cannot answer for each other even if their codes
  // share bits. Other keys are left to the base host.
  bool IsKeyRepeat(int32_t mask) override { return mask == shoulder || FakeHost::IsKeyRepeat(mask); }
};

TEST_F(PreCitizenBookTest, TheShoulderKeysStepTheTabsWrappingAtBothEnds) {
  Candidate({.found = true, .satisfaction = 1});
  Product(ProductData::TYPE::VEHICLE, u"自転車", true);
  auto shell = std::make_shared<ShoulderHost>();
  // Installed before the book is opened and put back when the test ends, so this host answers the
  // book's key queries.
  ScopedService<surface::ScreenHostServices> shellScope{shell};
  auto b = Open<WatchedBook>();
  shell->top = b;
  // The steps form one walk, each starting where the last ended: p1, p4, p1, p2, p1.
  struct Case {
    int32_t key, page;
  } cases[] = {
      {stage::ui::Canvas::KEY_ZL, Book::p4},  // from the first tab to the fourth
      {stage::ui::Canvas::KEY_ZR, Book::p1},  // from the fourth back to the first
      {stage::ui::Canvas::KEY_ZR, Book::p2},
      {stage::ui::Canvas::KEY_ZL, Book::p1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    shell->shoulder = c.key;
    DrawList(*b);
    // Released before the update, so that one press steps one tab.
    shell->shoulder = 0;
    Frame(*b);
    EXPECT_EQ(b->Page(), c.page);
    EXPECT_EQ(b->List()->SelectingTabId(), c.page);
    EXPECT_EQ(b->list_.Length(), c.page == Book::p2 ? 1 : c.page == Book::p1 ? 1 : 0) << "the page's count";
  }
  // Held back while the pointer is held.
  shell->pointerHeld = true;
  // In the third step above this key led from p1 to p2.
  shell->shoulder = stage::ui::Canvas::KEY_ZR;
  DrawList(*b);
  shell->shoulder = 0;
  shell->pointerHeld = false;
  EXPECT_EQ(b->Page(), Book::p1);
}

TEST_F(PreCitizenBookTest, ChoosingAVisitingCandidateFollowsItOrSaysItIsNotInTown) {
  auto gone = Candidate({.found = true, .satisfaction = 1});
  auto here = Candidate({.found = true, .satisfaction = 2});
  auto walker = Visitor(here->data_);
  auto goneWalker = Visitor(gone->data_);
  auto b = OpenBook();
  // The first one's walker leaves after the book opened.
  map->psnger_.erase(std::find(map->psnger_.begin(), map->psnger_.end(), goneWalker));
  // The answer is false whether or not a visitor is followed, so the outcome has to be read from
  // the toast and the town's focus.
  EXPECT_FALSE(b->OnSelectedScrollList(IndexOf(*b, gone)));
  ASSERT_EQ(Toast::Messages().size(), 1u) << "toast 13";
  EXPECT_FALSE(town->town->isFocusPsnger_);
  Toast::Clear();
  EXPECT_FALSE(b->OnSelectedScrollList(IndexOf(*b, here)));
  EXPECT_TRUE(Toast::Messages().empty());
  EXPECT_TRUE(town->town->isFocusPsnger_) << "the town follows the visitor";
  EXPECT_EQ(town->town->focusPsnger_, walker);
  // A walker that came after the book opened is not followed.
  auto late = Candidate({.found = true});
  auto b2 = OpenBook();
  // Still true from the visitor followed above, so it is reset for the check to mean anything.
  town->town->isFocusPsnger_ = false;
  Visitor(late->data_);
  // Neither followed nor reported missing: without a walker at opening, the cell did not offer
  // following, and choosing it stays silent.
  EXPECT_FALSE(b2->OnSelectedScrollList(IndexOf(*b2, late)));
  EXPECT_FALSE(town->town->isFocusPsnger_);
  EXPECT_TRUE(Toast::Messages().empty());
}

TEST_F(PreCitizenBookTest, AnEmptyBookShowsEmptyPagesAndTheMakerOpensIt) {
  auto b = OpenBook();
  EXPECT_EQ(b->list_.Length(), 0);
  EXPECT_FALSE(b->viewFooter_);
  DrawList(*b);
  EXPECT_FALSE(Has(b->InCell(0), 105)) << "no candidate cell";
  // Cleared first, so a maker found below can only come from the registration call under test.
  ScreenRegistry::Clear();
  RegisterPreCitizenBookScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormPreCitizenBookSub"));
  ASSERT_TRUE(maker);
  EXPECT_TRUE(std::dynamic_pointer_cast<Book>(maker(ScreenRequest{String(u"SubFormPreCitizenBookSub"), {}, String()})));
}

}  // namespace pre_citizen_book_test
