// The item development on the bundled tables: which items are listed (the
// develop flag and the development's conditions), the costs' columns and
// pictures, the pages of several schools (the title, the item under
// development first and marked), the refusals (a busy school, points
// short: nothing paid), the confirmation (no: nothing changes; yes: the
// costs paid, down to exactly 0), the details key, and the program's
// maker starting the development at the school on screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/Script.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/map/Building.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormItemDevelopList.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "tests/game/screens/items/ItemScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace item_develop_test {

// The building type of the schools; three of them are placed, so a page has a neighbour on both
// sides.
constexpr int32_t kSchool = 4000;
// Bundled items with a development: the drink costs 10 of the first kind,
// the rice ball 10 of the third, the drill 10 of the fourth.
constexpr int32_t kDrink = 1, kRiceBall = 2, kDrill = 3;

// Points start at 0 for each kind and the schools start without a development, so each test sets
// up the points and the busy schools it needs.
class ItemDevelopListTest : public ItemScreenTest {
 protected:
  // In order of x: 1, 5, 9. The pages follow this order, so an index here is also the page number
  // counted from 0.
  std::vector<std::shared_ptr<MapBuilding>> schools;

  void SetUp() override {
    ItemScreenTest::SetUp();
    map = StartMap(
        Layout(12, 12).Cell(1, 1, ids::GRASS, kSchool).Cell(5, 1, ids::GRASS, kSchool).Cell(9, 1, ids::GRASS, kSchool));
    for (int32_t x : {1, 5, 9}) schools.push_back(map->FindBuilding(x, 1));
    AppData& app = AppData::GetInstance();
    // Rebuilt with exactly the four kinds, so that an index into the list is the kind whose cost
    // is compared with it.
    app.pointList_.clear();
    for (int32_t k = 0; k < 4; ++k) {
      auto p = std::make_shared<Point>();
      p->Init(Data::GetInstance().pointData().Slot(k));
      p->value_ = 0;
      app.pointList_.push_back(p);
    }
    Toast::Clear();
  }
  // The values in order of kind; at least four must be given, as they are read by index without a
  // check.
  static void SetPoints(std::vector<int32_t> v) {
    for (size_t k = 0; k < 4; ++k) AppData::GetInstance().pointList_[k]->value_ = v[k];
  }
  static std::vector<int32_t> Points() {
    std::vector<int32_t> out;
    for (const auto& p : AppData::GetInstance().pointList_) out.push_back(p->value_);
    return out;
  }
  static std::vector<int32_t> Ids(const SubFormItemDevelopListSub& s) {
    std::vector<int32_t> out;
    for (const auto& i : s.itemList_) out.push_back(i->data_->id_);
    return out;
  }
  // The item's row, or -1 when it is not listed. A test that selects a row needs an item known to
  // be listed.
  static int32_t Row(const SubFormItemDevelopListSub& s, int32_t id) {
    for (size_t i = 0; i < s.itemList_.size(); ++i)
      if (s.itemList_[i]->data_->id_ == id) return static_cast<int32_t>(i);
    return -1;
  }
  static std::string LastToast() { return Toast::Messages().empty() ? "" : Toast::Messages().back().Message.ToUtf8(); }
  // The screen pushed last, if it is a dialog. Null covers both nothing pushed and some other
  // screen, so "no confirmation" can be checked in one step.
  std::shared_ptr<SubFormDialogSub> Dialog() const {
    return common->pushed.empty() ? nullptr : std::dynamic_pointer_cast<SubFormDialogSub>(common->pushed.back());
  }
  // Puts a running development straight onto a school, past the list and its costs. The list reads
  // it when its rows are built, so this belongs before the screen is opened.
  static void Develop(MapBuilding& school, int32_t itemId) {
    auto d = std::make_shared<Item::Develop>();
    d->Init(ItemOf(itemId)->data_, 100);
    school.itemDevelop_ = d;
  }
};

TEST_F(ItemDevelopListTest, OnlyItemsWithADevelopmentWhoseConditionsHoldAreListed) {
  const auto money = static_cast<int32_t>(Script::Type::Money);
  struct Case {
    const char* name;
    bool possible;
    // Begins with the condition's type and the amount needed, as in {money, 1000000000, 1}.
    std::vector<int32_t> term;  // one row; empty: no conditions
    bool listed;
  };
  // clang-format off
  const Case cases[] = {
      {"no conditions", true, {}, true},
      {"conditions that hold (money at least 0)", true, {money, 0, 1}, true},
      {"conditions that fail (money at least a billion)", true, {money, 1000000000, 1}, false},
      {"not developable, conditions holding", false, {money, 0, 1}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The item's own record is changed in place. Each case sets both the flag and the conditions,
    // so none depends on the case before it.
    auto& data = *ItemOf(kDrink)->data_;
    data.isPossibleDevelop_ = c.possible;
    if (c.term.empty()) {
      // A table without rows stands for no conditions, which counts as fulfilled.
      data.developTermScript_ = Array<Array<int32_t>>();
    } else {
      Array<int32_t> row(static_cast<int32_t>(c.term.size()));
      for (size_t i = 0; i < c.term.size(); ++i) row[static_cast<int32_t>(i)] = c.term[i];
      data.developTermScript_ = Array<Array<int32_t>>(1);
      data.developTermScript_[0] = row;
    }
    auto s = Open<SubFormItemDevelopListSub>(schools, schools[0], nullptr);
    EXPECT_EQ(Row(*s, kDrink) >= 0, c.listed);
    // The rice ball is left untouched, so its row shows that a refused drink does not empty the
    // list.
    EXPECT_GE(Row(*s, kRiceBall), 0) << "an item without conditions is listed";
    // The columns are kept in separate arrays beside the items and must have the same length,
    // since one row number indexes them all.
    EXPECT_EQ(s->nameList_.Length(), static_cast<int32_t>(s->itemList_.size()));
  }
}

TEST_F(ItemDevelopListTest, CostsShowFromOneAndTheirDigitsSayWhetherThePointsAreEnough) {
  // One value for each outcome against a cost of 10: 10 is just enough, 9 is one short and 50 is
  // plenty.
  SetPoints({10, 0, 9, 50});
  ItemOf(kDrink)->isFind_ = false;
  auto s = Open<SubFormItemDevelopListSub>(schools, schools[0], nullptr);
  EXPECT_EQ((std::vector<int32_t>{s->pointList_[0], s->pointList_[1], s->pointList_[2], s->pointList_[3]}),
            (std::vector<int32_t>{10, 0, 9, 50}));
  struct Case {
    int32_t item, kind, cost;
    bool shown;
    // Stays 0 where no number is shown.
    int32_t picture;
  };
  // clang-format off
  const Case cases[] = {
      {kDrink, 0, 10, true, SubFormItemDevelopList::COST_IMG_ENOUGH},     // exactly enough
      {kDrink, 1, 0, false, 0},                                          // a cost of 0: no number
      {kRiceBall, 2, 10, true, SubFormItemDevelopList::COST_IMG_SHORT},  // one short
      {kDrill, 3, 10, true, SubFormItemDevelopList::COST_IMG_ENOUGH},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " kind " + std::to_string(c.kind));
    const int32_t r = Row(*s, c.item);
    ASSERT_GE(r, 0);
    // The first index is the kind of points and the second the row.
    EXPECT_EQ(s->cost_[c.kind][r], c.cost);
    EXPECT_EQ(s->viewCost_[c.kind][r], c.shown);
    EXPECT_EQ(s->costImgId_[c.kind][r], c.picture);
  }
  const int32_t drink = Row(*s, kDrink);
  EXPECT_TRUE(s->isNewList_[drink]) << "never found";
  ItemOf(kDrink)->isFind_ = true;
  // The new mark is worked out when the rows are built, so the item's changed state needs a
  // rebuild to show.
  s->InitItemDevelopList();
  EXPECT_FALSE(s->isNewList_[drink]);
}

TEST_F(ItemDevelopListTest, PagesAreTheSchoolsAndABusySchoolListsItsItemFirstAndRefuses) {
  // A development on the last school only, so the middle page shows a free school and the next
  // page a busy one.
  Develop(*schools[2], kDrill);
  // Enough of every kind, so a refusal below can come only from the busy school.
  SetPoints({99, 99, 99, 99});
  auto s = Open<SubFormItemDevelopListSub>(schools, schools[1], nullptr);
  // The page counts from 0 and the title from 1, so page 1 reads "2 / 3".
  EXPECT_EQ(s->pageNum_, 1);
  EXPECT_EQ(s->title_.ToUtf8(), "アイテム開発 2 / 3");
  EXPECT_EQ(Ids(*s)[0], kDrink) << "record order on a free school";
  for (int32_t i = 0; i < s->isDevelopingList_.Length(); ++i) EXPECT_FALSE(s->isDevelopingList_[i]);
  s->PlusPage();
  EXPECT_EQ(s->pageNum_, 2);
  EXPECT_EQ(s->title_.ToUtf8(), "アイテム開発 3 / 3");
  const auto ids = Ids(*s);
  // The drill stands third in record order; moved to the front it gives 3, 1, 2 and the others
  // close up behind it.
  EXPECT_EQ(ids[0], kDrill) << "the item under development first";
  EXPECT_EQ(ids[1], kDrink) << "the others keep their order";
  EXPECT_EQ(ids[2], kRiceBall);
  EXPECT_TRUE(s->isDevelopingList_[0]);
  EXPECT_FALSE(s->isDevelopingList_[1]);
  // Row 0 is the item being developed and row 1 another one. The school is busy for both.
  for (int32_t row : {0, 1}) {
    common->pushed.clear();
    Toast::Clear();
    s->OnSelectedScrollList(row);
    EXPECT_EQ(LastToast(), "ただいま手がいっぱいです");
    EXPECT_EQ(Dialog(), nullptr) << "no confirmation";
  }
  EXPECT_EQ(Points(), (std::vector<int32_t>{99, 99, 99, 99}));
  EXPECT_EQ(schools[2]->itemDevelop_->data_->id_, kDrill) << "the running development stays";
}

TEST_F(ItemDevelopListTest, PointsShortOnAnyKindRefuseWithNothingPaid) {
  // The drink costs 10 of the first kind, so 9 is one short, and the plenty in the other kinds
  // does not make up for it.
  SetPoints({9, 99, 99, 99});
  auto s = Open<SubFormItemDevelopListSub>(schools, schools[0], nullptr);
  s->OnSelectedScrollList(Row(*s, kDrink));
  EXPECT_EQ(sound->Count(AppData::SeWarn), 1);
  EXPECT_EQ(LastToast(), "ポイントが足りません");
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Points(), (std::vector<int32_t>{9, 99, 99, 99}));
  // No development may start when the payment is refused.
  EXPECT_EQ(schools[0]->itemDevelop_, nullptr);
}

TEST_F(ItemDevelopListTest, TheConfirmationsNoChangesNothingAndYesPaysReportsAndCloses) {
  // Exactly the drink's cost in the first kind; the 3 of the second kind show that a kind without
  // a cost is left alone.
  SetPoints({10, 3, 0, 0});
  std::vector<std::pair<int32_t, MapBuilding*>> told;
  auto s = Open<SubFormItemDevelopListSub>(
      schools, schools[0], [&](const std::shared_ptr<Item>& item, const std::shared_ptr<MapBuilding>& b) {
        told.emplace_back(item->data_->id_, b.get());
      });
  const int32_t row = Row(*s, kDrink);
  s->OnSelectedScrollList(row);
  EXPECT_EQ(sound->Count(8), 1);
  auto no = Dialog();
  ASSERT_NE(no, nullptr);
  // Calling the dialog's callback takes the place of the player's answer.
  no->callback_(SubFormDialogSub::PUSH::NO);
  EXPECT_EQ(Points(), (std::vector<int32_t>{10, 3, 0, 0}));
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(Closing(*s)) << "the list stays open";
  s->OnSelectedScrollList(row);
  auto yes = Dialog();
  ASSERT_NE(yes, nullptr);
  // The second selection must open a dialog of its own; otherwise the already answered one would
  // be answered again.
  ASSERT_NE(yes, no);
  yes->callback_(SubFormDialogSub::PUSH::YES);
  EXPECT_EQ(Points(), (std::vector<int32_t>{0, 3, 0, 0})) << "exactly the cost: down to 0";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, kDrink);
  EXPECT_EQ(told[0].second, schools[0].get());
  EXPECT_EQ(sound->Count(46), 1);
  EXPECT_TRUE(Closing(*s));
}

TEST_F(ItemDevelopListTest, WithoutSchoolsItemsAreBrowsedButNothingStarts) {
  SetPoints({99, 99, 99, 99});
  // Neither a list of schools nor one to show first: the screen still has to build its rows and a
  // single page.
  auto s = Open<SubFormItemDevelopListSub>(SubFormItemDevelopListSub::Schools{}, nullptr, nullptr);
  EXPECT_EQ(s->title_.ToUtf8(), "アイテム開発 1 / 1");
  EXPECT_FALSE(s->itemList_.empty());
  // The points would be enough, so it is the absent school that keeps the confirmation from
  // opening.
  s->OnSelectedScrollList(0);
  EXPECT_EQ(Dialog(), nullptr);
  // The details belong to the shown school, and without one the key leaves the list open.
  s->OnTouch(SubFormEx::KeyID::SOFT1);
  EXPECT_TRUE(common->pushed.empty()) << "no details";
  EXPECT_FALSE(Closing(*s));
}

TEST_F(ItemDevelopListTest, TheDetailsKeyOpensTheShownSchoolsInformationInItsPlace) {
  auto s = Open<SubFormItemDevelopListSub>(schools, schools[0], nullptr);
  // Turned away from the first school, so that the details are seen to follow the page and not the
  // school the list was opened with.
  s->PlusPage();
  EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::SOFT1));
  ASSERT_EQ(common->pushed.size(), 1u);
  auto info = std::dynamic_pointer_cast<SubFormBuildingInfoSub>(common->pushed[0]);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Shown().get(), schools[1].get());
  EXPECT_TRUE(Closing(*s));
}

// The program's maker: a tap on the first school opens every school a
// page; paged to the third and paid, the development starts there (the
// school on screen), not at the tapped one, whose running one stays.
TEST_F(ItemDevelopListTest, TheProgramsMakerStartsTheDevelopmentAtTheSchoolOnScreen) {
  RegisterItemScreens();
  // The tapped school is busy, so a development started there by mistake would replace the rice
  // ball and be noticed below.
  Develop(*schools[0], kRiceBall);
  // Just enough for one drink, which leaves 0 after paying.
  SetPoints({10, 0, 0, 0});
  auto maker = ScreenRegistry::Find(String(u"SubFormItemDevelopListSub"));
  ASSERT_TRUE(maker);
  // The numbers are the tapped cell's x and y and the map's index.
  auto form = maker(ScreenRequest{String(u"SubFormItemDevelopListSub"), {1, 1, 0}, String()});
  auto s = std::dynamic_pointer_cast<SubFormItemDevelopListSub>(form);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->maxPage_, 3);
  EXPECT_EQ(s->ShownSchool(), schools[0]) << "the tapped school shown first";
  // Turns until the third school shows, without relying on the order in which the maker lists the
  // schools. Three turns are enough for three pages, and the limit ends the loop if it never
  // appears.
  for (int32_t turns = 0; turns < 3 && s->ShownSchool() != schools[2]; ++turns) s->PlusPage();
  ASSERT_EQ(s->ShownSchool(), schools[2]);
  s->OnSelectedScrollList(Row(*s, kDrink));
  ASSERT_NE(Dialog(), nullptr);
  // No callback comes from the test here, so the development found at the school below was started
  // by what the maker set up.
  Dialog()->callback_(SubFormDialogSub::PUSH::YES);
  ASSERT_NE(schools[2]->itemDevelop_, nullptr);
  EXPECT_EQ(schools[2]->itemDevelop_->data_->id_, kDrink);
  // A new development begins at 0 and takes its goal from the item's record.
  EXPECT_EQ(schools[2]->itemDevelop_->progress_, 0);
  EXPECT_EQ(schools[2]->itemDevelop_->progressMax_, ItemOf(kDrink)->data_->developProgressMax_);
  EXPECT_EQ(schools[0]->itemDevelop_->data_->id_, kRiceBall) << "the tapped school keeps its own";
  EXPECT_EQ(schools[1]->itemDevelop_, nullptr);
  EXPECT_EQ(Points()[0], 0);
  // No school at the cell: nothing is made.
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormItemDevelopListSub"), {3, 3, 0}, String()}), nullptr);
}

// Left and right turn to the next and the previous school, wrapping, as
// the page arrows do: a keyboard player has no other way there.
TEST_F(ItemDevelopListTest, LeftAndRightTurnTheSchoolsWrapping) {
  auto s = Open<SubFormItemDevelopListSub>(schools, schools[1], nullptr);
  Frame(*s);
  // Each key with the title expected after it. From page 2, right goes to 3 and then wraps to 1,
  // and left wraps back to 3 and then goes to 2.
  const std::pair<KeyID, const char*> steps[] = {{KeyID::RIGHT, "アイテム開発 3 / 3"},
                                                 {KeyID::RIGHT, "アイテム開発 1 / 3"},
                                                 {KeyID::LEFT, "アイテム開発 3 / 3"},
                                                 {KeyID::LEFT, "アイテム開発 2 / 3"}};
  for (const auto& [key, title] : steps) {
    Frame(*s, Mask(key));
    // A frame without the key, so that the second press of the same direction counts as a new one.
    Frame(*s);
    EXPECT_EQ(s->title_.ToUtf8(), title);
  }
}

}  // namespace item_develop_test
