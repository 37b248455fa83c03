// The building lists' rules through the screens' fixture: the categories
// and their rebuild marks, the building list's groups, order, figures,
// pages and name search, the single building list's rows, column switch,
// paging, camera and rename item, the rename itself and the choice between
// buildings under one tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/ChipModelData.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"
#include "game/screens/buildings/SubFormBuildingList.h"
#include "game/screens/buildings/SubFormBuildingTypeList.h"
#include "game/screens/buildings/SubFormChipModelRename.h"
#include "game/screens/buildings/SubFormSelectBuildingList.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace building_lists_test {

using T = ChipModelData::TYPE;
constexpr int32_t kTree = 7000, kCafe = 3004, kBakery = 3005, kVacant = 3006;

class BuildingListsTest : public ConstructionRulesTest {
 protected:
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    auto tree = Listed(kTree, T::NATURE, 0, u"木");
    auto cafe = Listed(kCafe, T::BUILDING_1x1, 0, u"カフェ");
    auto bakery = Listed(kBakery, T::BUILDING_1x1, 0, u"パン屋");
    auto vacant = Listed(kVacant, T::BUILDING_1x1, 0, u"空き地");
    vacant->category_ = ChipModelData::CATEGORY::VACANT;
    Start({tree, cafe, bakery, vacant});
    Toast::Clear();
  }
  std::shared_ptr<MapBuilding> Put(int32_t x, int32_t y, int32_t id) {
    map->Build(POS(x, y), 0, id, false, 0, 0, false, true);
    return map->FindBuilding(x, y);
  }
  // The texts drawn in one frame of `s`.
  std::vector<std::string> Texts(LayoutScreen& s) {
    std::vector<std::string> out;
    for (const auto& c : DrawCalls(s)) {
      if (c.rfind("DrawString(", 0) == 0) out.push_back(c.substr(11));
    }
    return out;
  }
  static bool Drew(const std::vector<std::string>& texts, const std::string& t) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& c) { return c.rfind(t + ",", 0) == 0; });
  }
  template <class S>
  static std::shared_ptr<S> Pushed(FakeCommon& host, size_t i = 0) {
    return i < host.pushed.size() ? std::dynamic_pointer_cast<S>(host.pushed[i]) : nullptr;
  }
};

TEST_F(BuildingListsTest, CategoriesSortTheTownsBuildingsAndMarkTheRebuildableOnes) {
  auto house1 = Put(2, 2, ids::HOUSE);
  auto shop = Put(4, 0, ids::SHOP);
  auto house2 = Put(6, 2, ids::HOUSE);
  auto park1 = Put(0, 5, ids::PARK);
  auto park2 = Put(1, 5, ids::PARK);
  auto road = Put(5, 5, ids::ROAD);
  house2->isPossibleRebuilding_ = true;
  park2->isPossibleRebuilding_ = true;
  auto s = Open<SubFormBuildingTypeListSub>();
  ASSERT_EQ(s->NameList_.Length(), 4);
  EXPECT_EQ(s->NameList_[0], String(u"建物"));
  EXPECT_EQ(s->NameList_[3], String(u"飾り"));
  using List = SubFormBuildingTypeListSub::Buildings;
  struct Row {
    List buildings;
    int32_t rebuild;
  } rows[] = {
      {{shop}, 0},            // no rebuild: no mark
      {{house2, house1}, 1},  // the rebuildable house first
      {{}, 0},                // no plant stands: the row stays, unmarked
      {{park1, park2}, 1},    // decorations keep their map order
  };
  ASSERT_EQ(s->allbuildingList_.size(), 4u);
  for (int32_t c = 0; c < 4; ++c) {
    EXPECT_EQ(s->allbuildingList_[static_cast<size_t>(c)], rows[c].buildings) << c;
    EXPECT_EQ(s->rebuildingNumList_[c], rows[c].rebuild) << c;
    EXPECT_EQ(s->viewRebuildingMarkList_[c], rows[c].rebuild > 0) << c;
  }
  (void)road;
  // The marks and counts are drawn on the marked rows only.
  DrawList(*s);
  EXPECT_EQ(resources->Count("GAME 176"), 2);
  const auto texts = Texts(*s);
  for (const char* name : {"建物", "家", "植物", "飾り", "確認したい建物を選んで下さい"})
    EXPECT_TRUE(Drew(texts, name)) << name;
  EXPECT_TRUE(Has(Shown(*s), 16)) << "the secretary while on top";
  // The empty category opens an empty building list and stays beneath it.
  s->OnSelectedScrollList(2);
  auto list = Pushed<SubFormBuildingListSub>(*common);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isBuildingListZero_);
  EXPECT_FALSE(Closing(*s));
}

TEST_F(BuildingListsTest, TheBuildingListGroupsOrdersAndSumsByType) {
  auto cafe1 = Put(0, 0, kCafe);
  auto bakery = Put(2, 0, kBakery);
  auto shop = Put(4, 0, ids::SHOP);
  auto cafe2 = Put(8, 8, kCafe);
  TypeRecord(ids::SHOP)->data_->name_ = u"店";
  shop->isPossibleRebuilding_ = true;
  cafe1->dailySales_ = 999999999, cafe2->dailySales_ = 999999999;
  bakery->dailySales_ = 999999999;
  auto s = Open<SubFormBuildingListSub>(SubFormBuildingListSub::Buildings{cafe1, bakery, shop, cafe2});
  // The rebuildable type first, then by name; the two cafes share a row.
  ASSERT_EQ(s->enumerableBuildingList_.size(), 3u);
  EXPECT_EQ(s->enumerableBuildingList_[0], (SubFormBuildingListSub::Buildings{shop}));
  const int32_t cafeRow = s->buildingNameList_[1] == String(u"カフェ") ? 1 : 2;
  EXPECT_EQ(s->enumerableBuildingList_[static_cast<size_t>(cafeRow)],
            (SubFormBuildingListSub::Buildings{cafe1, cafe2}));
  EXPECT_EQ(s->buildingNumList_[cafeRow], 2);
  EXPECT_EQ(s->buildingSalesList_[cafeRow], 1999999998);
  EXPECT_TRUE(s->isPossibleRebuildingList_[0]);
  EXPECT_FALSE(s->isPossibleRebuildingList_[cafeRow]);
  EXPECT_EQ(s->totalModelNum_, 3);
  // Three buildings at the daily cap pass 32 bits; the total is whole.
  EXPECT_EQ(s->totalSales_, 2999999997);
  EXPECT_EQ(MyFormBase::Comma(s->totalSales_), String(u"2,999,999,997"));
  // Page 1 shows the counts and the title counts five pages.
  auto texts = Texts(*s);
  EXPECT_TRUE(Drew(texts, "2個"));
  EXPECT_TRUE(Drew(texts, "レベル"));
  EXPECT_FALSE(Drew(texts, "1,999,999,998万"));
  EXPECT_EQ(s->Elem(3).shown.ToUtf8(), "建物一覧 1 / 5");
  // Page 3 (right twice): upkeep and sales, the footer's total.
  s->PlusPage();
  s->PlusPage();
  EXPECT_EQ(s->pageNum_, 2);
  texts = Texts(*s);
  EXPECT_TRUE(Drew(texts, "1,999,999,998万"));
  EXPECT_TRUE(Drew(texts, "合計 2,999,999,997万"));
  EXPECT_FALSE(Drew(texts, "2個"));
  // Left from the first page wraps to page 5 (the target boxes' counts).
  s->PlusPage();
  s->PlusPage();
  s->PlusPage();
  EXPECT_EQ(s->pageNum_, 0);
  s->MinusPage();
  EXPECT_EQ(s->pageNum_, 4);
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 130));
  EXPECT_TRUE(Has(Shown(*s), 132));
  // A row opens the single building list on that group.
  s->OnSelectedScrollList(cafeRow);
  auto detail = Pushed<SubFormBuildingDetailListSub>(*common);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->pageNum_, cafeRow);
  EXPECT_EQ(detail->maxPage_, 3);
  EXPECT_EQ(detail->buildingNameList_.Length(), 2);
  EXPECT_FALSE(Closing(*s));
}

TEST_F(BuildingListsTest, EdgeCasesOfTheBuildingList) {
  struct Case {
    const char* name;
    int32_t types;         // distinct facility types standing, one building each
    int32_t search;        // -1: none; else the dialog's result
    const char16_t* text;  // the searched text
    int32_t rows;
    bool zero;
  } cases[] = {
      {"an empty category", 0, -1, u"", 0, true},
      {"one type with one building", 1, -1, u"", 1, false},
      {"more types than a page", 4, -1, u"", 4, false},
      {"a search with no match", 4, 2, u"xyz", 0, true},
      {"a search in katakana for hiragana", 4, 2, u"かふぇ", 1, false},
      {"confirmed without a name", 4, 0, u"", 4, false},
      {"reset", 4, 1, u"", 4, false},
  };
  const int32_t kinds[] = {kCafe, kBakery, ids::SHOP, ids::HOTEL};
  int32_t y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubFormBuildingListSub::Buildings all;
    for (int32_t i = 0; i < c.types; ++i) all.push_back(Put(i * 2, y, kinds[i]));
    y += 1;
    auto s = Open<SubFormBuildingListSub>(all);
    if (c.search >= 0) s->OnNameFilter(c.search, String(c.text));
    EXPECT_EQ(s->buildingNameList_.Length(), c.rows);
    EXPECT_EQ(s->isBuildingListZero_, c.zero);
    EXPECT_EQ(s->totalModelNum_, c.rows);
    DrawList(*s);
    EXPECT_EQ(Has(Shown(*s), 8), c.zero) << "建物がありません";
  }
}

TEST_F(BuildingListsTest, TheSingleListShowsNamesAndSwitchesFacilityColumns) {
  auto cafe1 = Put(0, 0, kCafe);
  auto cafe2 = Put(2, 0, kCafe);
  auto vacant = Put(4, 0, kVacant);
  auto house = Put(6, 2, ids::HOUSE);
  auto empty = Put(2, 5, ids::EMPTY_HOUSE);
  auto tree = Put(8, 8, kTree);
  auto resident = std::make_shared<Citizen>();
  resident->familyName_ = u"山田";
  house->citizenList_.push_back(resident);
  cafe2->name_ = u"喫茶みどり";
  using B = SubFormBuildingDetailListSub::Buildings;
  auto s = Open<SubFormBuildingDetailListSub>(std::vector<B>{{cafe1, cafe2}, {vacant}, {house}, {empty}, {tree}}, 0,
                                              nullptr, nullptr);
  using E = SubFormBuildingDetailList::TimeLineEventId;
  struct Page {
    int32_t event;
    std::vector<String> names;
  } pages[] = {
      {E::p1, {cafe1->name_, u"喫茶みどり"}},
      {E::p1, {u"空き地"}},  // a vacant plot: its type's name
      {E::p4, {MyFormBase::LT(u"<0>の家", String(u"山田"))}},
      {E::p3, {TypeRecord(ids::EMPTY_HOUSE)->GetName()}},
      {E::p4, {u"木"}},
  };
  for (int32_t p = 0; p < 5; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(s->pageNum_, p);
    EXPECT_EQ(s->GetTimeLineEventId(), pages[p].event);
    ASSERT_EQ(s->buildingNameList_.Length(), static_cast<int32_t>(pages[p].names.size()));
    for (size_t i = 0; i < pages[p].names.size(); ++i)
      EXPECT_EQ(s->buildingNameList_[static_cast<int32_t>(i)], pages[p].names[i]);
    s->PlusPage();
  }
  // Past the last page: the first again; the switch shows the second set
  // and back.
  EXPECT_EQ(s->pageNum_, 0);
  s->OnTouch(SubFormEx::KeyID::SOFT1);
  EXPECT_EQ(s->GetTimeLineEventId(), E::p2);
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 116)) << "地価";
  EXPECT_FALSE(Has(Shown(*s), 92)) << "no coordinates on p2";
  s->OnTouch(SubFormEx::KeyID::SOFT1);
  EXPECT_EQ(s->GetTimeLineEventId(), E::p1);
  // On the empty house's page the switch changes nothing.
  s->MinusPage();
  s->MinusPage();
  EXPECT_EQ(s->GetTimeLineEventId(), E::p3);
  s->OnTouch(SubFormEx::KeyID::SOFT1);
  EXPECT_EQ(s->index_, 0);
  EXPECT_EQ(s->GetTimeLineEventId(), E::p3);
  // On a p4 page it holds for the next facility page.
  s->PlusPage();
  s->OnTouch(SubFormEx::KeyID::SOFT1);
  EXPECT_EQ(s->GetTimeLineEventId(), E::p4);
  s->PlusPage();
  EXPECT_EQ(s->GetTimeLineEventId(), E::p2);
}

TEST_F(BuildingListsTest, AFocusTapSendsTheCameraAndARenameUsesUpTheItem) {
  auto cafe1 = Put(0, 0, kCafe);
  auto cafe2 = Put(5, 3, kCafe);
  using B = SubFormBuildingDetailListSub::Buildings;
  {
    SCOPED_TRACE("focus mode");
    auto s = Open<SubFormBuildingDetailListSub>(std::vector<B>{{cafe1, cafe2}}, 0, nullptr, nullptr);
    s->OnSelectedScrollList(1);
    EXPECT_EQ(town->town->state_, GameForm::STATE_FOCUS);
    ASSERT_NE(town->town->focusPos_, nullptr);
    ASSERT_EQ(town->madeCurrent.size(), 1u);
    EXPECT_EQ(town->madeCurrent[0], town->town);
    EXPECT_TRUE(common->pushed.empty());
  }
  {
    SCOPED_TRACE("rename mode, one item left");
    auto item = std::make_shared<Item>();
    item->haveNum_ = 1;
    int32_t reports = 0;
    auto s = Open<SubFormBuildingDetailListSub>(std::vector<B>{{cafe1, cafe2}}, 0, item, [&] { ++reports; });
    s->OnSelectedScrollList(1);
    auto rename = Pushed<SubFormChipModelRenameSub>(*common);
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->building_, cafe2);
    // Closed without a change: nothing.
    s->OnRenamed(false);
    EXPECT_EQ(item->haveNum_, 1);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(Closing(*s));
    // A new name: the item is used up, the toast shows, the row reads the
    // new name, the opener hears and the list closes.
    rename->OnNameEntered(String(u"喫茶みどり"));
    rename->OnClick(SubFormChipModelRename::KEY_DECIDE);
    EXPECT_EQ(cafe2->name_, String(u"喫茶みどり"));
    EXPECT_NE(cafe1->name_, String(u"喫茶みどり")) << "only that building";
    EXPECT_EQ(item->haveNum_, 0);
    EXPECT_EQ(Toast::Messages().size(), 1u);
    EXPECT_EQ(s->buildingNameList_[1], String(u"喫茶みどり"));
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(Closing(*s));
    EXPECT_TRUE(Closing(*rename));
  }
}

TEST_F(BuildingListsTest, TheRenameWritesTheShownNameAndReportsWhetherOneWasEntered) {
  struct Case {
    const char* name;
    std::vector<const char16_t*> entries;  // panel answers (nullptr: backed out)
    const char16_t* written;               // nullptr: the old name
    bool reported;
  } cases[] = {
      {"decide without the panel", {}, nullptr, false},
      {"the panel backed out of", {nullptr}, nullptr, false},
      {"the unchanged text confirmed", {u"@old"}, nullptr, true},
      {"a new name", {u"海の家"}, u"海の家", true},
      {"a new name, then backed out", {u"海の家", nullptr}, u"海の家", true},
  };
  int32_t x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cafe = Put(x, 0, kCafe);
    x += 2;
    const String old = cafe->name_;
    std::vector<bool> reports;
    auto s = Open<SubFormChipModelRenameSub>(cafe, [&](bool isChange) { reports.push_back(isChange); });
    EXPECT_EQ(s->modelName_, old);
    for (const char16_t* e : c.entries)
      s->OnNameEntered(e == nullptr ? String() : std::u16string(e) == u"@old" ? old : String(e));
    s->OnClick(SubFormChipModelRename::KEY_DECIDE);
    EXPECT_EQ(cafe->name_, c.written ? String(c.written) : old);
    EXPECT_EQ(reports, std::vector<bool>{c.reported});
    EXPECT_TRUE(Closing(*s));
  }
}

TEST_F(BuildingListsTest, TheChoiceReportsTheChosenBuildingBeforeClosing) {
  auto front = Put(0, 0, kCafe);
  auto back = Put(2, 2, ids::HOUSE);
  std::vector<std::shared_ptr<MapBuilding>> chosen;
  auto s = Open<SubFormSelectBuildingListSub>(std::vector<std::shared_ptr<MapBuilding>>{front, back},
                                              [&](std::shared_ptr<MapBuilding> b) { chosen.push_back(b); });
  ASSERT_EQ(s->buildingBaseNameList_.Length(), 2);
  EXPECT_EQ(s->buildingBaseNameList_[0], String(u"カフェ"));
  EXPECT_EQ(s->buildingNameList_[0], front->name_);
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 9)) << "the hint";
  s->OnSelectedScrollList(1);
  EXPECT_EQ(chosen, (std::vector<std::shared_ptr<MapBuilding>>{back}));
  EXPECT_TRUE(Closing(*s));
}

}  // namespace building_lists_test

namespace building_lists_test {

TEST_F(BuildingListsTest, KeysChooseARowOfTheBuildingList) {
  Put(0, 0, kCafe);
  auto c = Open<SubFormBuildingTypeListSub>();
  for (auto k : {KeyID::DOWN, KeyID::UP, KeyID::SELECT}) {
    for (int i = 0; i < 10; ++i) Frame(*c, i == 0 ? Mask(k) : 0);
  }
  auto s = Pushed<SubFormBuildingListSub>(*common);
  ASSERT_NE(s, nullptr);
  s = Open<SubFormBuildingListSub>(s->allBuildingList_);
  for (auto k : {KeyID::SELECT}) {
    for (int i = 0; i < 10; ++i) Frame(*s, i == 0 ? Mask(k) : 0);
  }
  EXPECT_NE(Pushed<SubFormBuildingDetailListSub>(*common, 1), nullptr);
}

}  // namespace building_lists_test

#include "game/screens/buildings/BuildingScreens.h"
#include "game/state/services/ScreenRegistry.h"

namespace building_lists_test {

// The registrations the program makes: the menu's categories by name, the
// choice from the town's base cells (none for fewer than two buildings),
// and the bare list layout by its form-editor id.
TEST_F(BuildingListsTest, TheScreensAreRegisteredByNameAndByFormEditorId) {
  auto cafe = Put(0, 0, kCafe);
  auto house = Put(4, 4, ids::HOUSE);
  RegisterBuildingScreens();
  auto categories = ScreenRegistry::Find(String(u"SubFormBuildingTypeListSub"));
  auto choice = ScreenRegistry::Find(String(u"SubFormSelectBuildingListSub"));
  ASSERT_TRUE(categories && choice);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormBuildingTypeListSub>(categories(ScreenRequest{})), nullptr);
  auto two =
      std::dynamic_pointer_cast<SubFormSelectBuildingListSub>(choice(ScreenRequest{u"", {0, 0, 4, 4}, String()}));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->buildingList_, (std::vector<std::shared_ptr<MapBuilding>>{cafe, house}));
  EXPECT_EQ(choice(ScreenRequest{u"", {0, 0}, String()}), nullptr);
  EXPECT_NE(
      std::dynamic_pointer_cast<SubFormBuildingList>(SubFormEx::MakeFormEditor(SubFormEx::FORM_EDITOR::BuildingList)),
      nullptr);
  SubFormEx::UnregisterFormEditor(static_cast<int32_t>(SubFormEx::FORM_EDITOR::BuildingList));
  ScreenRegistry::Clear();
}

}  // namespace building_lists_test

namespace building_lists_test {

// Left and right turn the single list's types, wrapping, as its page
// arrows do: a keyboard player has no other way to the other types.
TEST_F(BuildingListsTest, LeftAndRightTurnTheSingleListsTypesWrapping) {
  auto cafe1 = Put(0, 0, kCafe);
  auto cafe2 = Put(2, 0, kCafe);
  auto vacant = Put(4, 0, kVacant);
  auto tree = Put(8, 8, kTree);
  using B = SubFormBuildingDetailListSub::Buildings;
  auto s = Open<SubFormBuildingDetailListSub>(std::vector<B>{{cafe1, cafe2}, {vacant}, {tree}}, 0, nullptr, nullptr);
  const std::string cafe = cafe2->name_.ToUtf8();
  ExpectArrowsTurnThePages(*s, {{KeyID::RIGHT, {"空き地 2 / 3", "空き地", "4,0"}},
                                {KeyID::RIGHT, {"木 3 / 3", "木", "8,8"}},
                                {KeyID::RIGHT, {"カフェ 1 / 3", cafe, "2,0"}},
                                {KeyID::LEFT, {"木 3 / 3", "8,8"}},
                                {KeyID::LEFT, {"空き地 2 / 3", "4,0"}}});
}

}  // namespace building_lists_test
