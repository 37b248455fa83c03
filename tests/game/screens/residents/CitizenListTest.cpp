// The resident roster through the screens' fixture: the rows by roster
// length (empty, one, more than a page), the column titles and row texts of
// each page, the pages wrapping with the pad, the start page of an item,
// the name search (no match, kana, reset), a row asking for the resident's
// information, and in item mode the refusal, the lock after a use and the
// close when the last item is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/graphics/RecordingGraphics.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace citizen_list_test {

using Roster = SubFormCitizenListSub;
using CAT = ItemData::CATEGORY;

// The screens a use of an item asks for, noted.
class NotedScreens : public ScriptScreenServices {
 public:
  std::vector<ScreenRequest> requested;
  FormRef Push(const ScreenRequest& request) override { return requested.push_back(request), nullptr; }
};

class CitizenListTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<NotedScreens> screens = std::make_shared<NotedScreens>();
  ScopedService<ScriptScreenServices> screensScope{screens};
  std::vector<std::shared_ptr<MapBuilding>> houses;
  int32_t made = 0;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    Start({});
    GameForm::current_ = town->town.get();
    Toast::Clear();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    ScreenRegistry::Clear();
    ConstructionRulesTest::TearDown();
  }
  // A resident "<family> <given>" at `age`, its parameters 10, 20, 30, 40.
  std::shared_ptr<Citizen> Resident(const char16_t* family, const char16_t* given,
                                    int32_t age = CitizenData::AGE::ADULT) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String::FromUtf8("resident-" + std::to_string(++made));
    c->familyName_ = family;
    c->lastName_ = given;
    c->age_ = age;
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    for (int32_t k = 0; k < 4; ++k) {
      c->param_[k] = std::make_shared<CitizenParam>();
      c->param_[k]->value_ = 10 * (k + 1);
    }
    return c;
  }
  // `n` residents "町 1" .. "町 n" in houses of up to four.
  Roster::Citizens Residents(int32_t n) {
    Roster::Citizens out;
    std::shared_ptr<MapBuilding> h;
    for (int32_t i = 0; i < n; ++i) {
      if (i % 4 == 0) h = House(static_cast<int32_t>(houses.size()));
      auto c = Resident(u"町", String::FromUtf8(std::to_string(i + 1)).OrEmpty().c_str());
      h->AddCitizen(c);
      out.push_back(c);
    }
    return out;
  }
  std::shared_ptr<MapBuilding> House(int32_t i) {
    const POS p(2 + 3 * (i % 3), 3 + 4 * (i / 3));
    map->Build(p, 2, ids::HOUSE, false, 1, 0, false, true);
    houses.push_back(map->FindBuilding(p.X, p.Y));
    return houses.back();
  }
  std::shared_ptr<Item> HeldItem(int32_t category, int32_t held) {
    auto data = std::make_shared<ItemData>();
    data->id_ = 900 + category;
    data->name_ = u"テスト品";
    data->type_ = ItemData::TYPE::CITIZEN;
    data->category_ = category;
    data->icon_ = 3;
    data->value_ = 1;
    auto item = std::make_shared<Item>();
    item->data_ = data;
    item->haveNum_ = held;
    return item;
  }
  // The texts drawn in one frame of `s`.
  std::vector<std::string> Texts(LayoutScreen& s) {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    std::vector<std::string> out;
    for (const auto& c : rg.Calls())
      if (c.rfind("DrawString(", 0) == 0) out.push_back(c.substr(11));
    return out;
  }
  static bool Drew(const std::vector<std::string>& texts, const std::string& t) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& c) { return c.rfind(t + ",", 0) == 0; });
  }
  static int32_t Times(const std::vector<std::string>& texts, const std::string& t) {
    return static_cast<int32_t>(
        std::count_if(texts.begin(), texts.end(), [&](const std::string& c) { return c.rfind(t + ",", 0) == 0; }));
  }
  // The cells of element `uid` drawn in the last frame of `s`.
  static int32_t Cells(LayoutScreen& s, int32_t uid) { return s.Elem(uid).shownThisFrame ? 1 : 0; }
};

TEST_F(CitizenListTest, TheRowsFollowTheRostersLength) {
  struct Case {
    int32_t residents;
    bool empty, bar;
  };
  for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{7, false, false}, Case{9, false, true}}) {
    SCOPED_TRACE(c.residents);
    houses.clear();
    map = StartMap(Layout(10, 10));
    town->town->map_ = map;
    auto s = Open<Roster>(Residents(c.residents), nullptr, nullptr);
    EXPECT_EQ(s->citizenName_.Length(), c.residents);
    EXPECT_EQ(s->isListZero_, c.empty);
    const auto texts = Texts(*s);
    EXPECT_EQ(Drew(texts, "住民がいません"), c.empty);
    EXPECT_EQ(s->Elem(3).shown.ToUtf8(), "住民一覧 1 / 6") << "the title counts the six pages";
    EXPECT_TRUE(Drew(texts, "名前"));
    // The names of the rows seen (seven at most) are drawn.
    EXPECT_EQ(Times(texts, "町 1"), c.residents > 0 ? 1 : 0);
    if (c.residents >= 7) {
      EXPECT_TRUE(Drew(texts, "町 7"));
    }
    EXPECT_FALSE(Drew(texts, "町 9")) << "the ninth row lies below the list";
    ASSERT_NE(s->List(), nullptr);
    DrawList(*s);
    EXPECT_EQ(s->List()->IsScrollEnable(), c.bar);
  }
}

TEST_F(CitizenListTest, EachPageShowsItsColumnsAndThePadWrapsThePages) {
  auto all = Residents(2);
  all[0]->money_ = 1234567;
  all[1]->hobbyData_ = nullptr;
  // A resident without a house: no land price, no comfort, no house name.
  all.push_back(Resident(u"宿", u"なし"));
  auto s = Open<Roster>(all, nullptr, nullptr);
  EXPECT_EQ(s->landPriceList_[2], 0);
  EXPECT_EQ(s->comfortableLivingList_[2], 0);
  EXPECT_TRUE(s->houseNameList_[2].IsNullOrEmpty());
  EXPECT_EQ(s->landPriceList_[0], houses[0]->GetBonus(AreaBonusData::TYPE::LAND_PRICE));
  struct Page {
    int32_t page;
    std::vector<std::string> titles, rowTexts;
  };
  // clang-format off
  const Page pages[] = {
      {0, {"名前"}, {}},
      {1, {"相談", "幸福度", "具合"}, {}},
      {2, {"性格", "趣味"}, {"なし"}},
      {3, {"職場", "友達"}, {"0人", "なし"}},
      {4, {"地価", "住み心地"}, {"0万"}},
      {5, {"貯金", "家"}, {"1,234,567万", "0万"}},
  };
  // clang-format on
  const std::vector<std::string> every = {"相談", "幸福度", "具合",     "性格", "趣味", "職場",
                                          "友達", "地価",   "住み心地", "貯金", "家",   "1,234,567万"};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.page);
    EXPECT_EQ(s->pageNum_, p.page);
    EXPECT_EQ(s->GetTimeLineEventId(), p.page);
    const auto texts = Texts(*s);
    EXPECT_EQ(s->Elem(3).shown.ToUtf8(), "住民一覧 " + std::to_string(p.page + 1) + " / 6");
    for (const auto& t : p.titles) EXPECT_TRUE(Drew(texts, t)) << t;
    for (const auto& t : p.rowTexts) EXPECT_TRUE(Drew(texts, t)) << t;
    // The other pages' titles are not drawn.
    for (const auto& t : every) {
      const bool own = std::find(p.titles.begin(), p.titles.end(), t) != p.titles.end() ||
                       std::find(p.rowTexts.begin(), p.rowTexts.end(), t) != p.rowTexts.end();
      if (!own) {
        EXPECT_FALSE(Drew(texts, t)) << t;
      }
    }
    // Only page 1 draws the parameters' icons and values.
    DrawList(*s);
    EXPECT_EQ(s->Elem(42).shownThisFrame, p.page == 0);
    Frame(*s, Mask(KeyID::RIGHT));
  }
  // Past the sixth page the first; back past the first the sixth.
  EXPECT_EQ(s->pageNum_, 0);
  Frame(*s, Mask(KeyID::LEFT));
  EXPECT_EQ(s->pageNum_, 5);
  EXPECT_EQ(s->GetTimeLineEventId(), 5);
}

// Page 1's parameter names under their icons, from the window's corner;
// each ends on the list panel's top edge (the first row starts below it)
// and inside the panel's width.
TEST_F(CitizenListTest, TheParameterNamesStandOnTheListPanelUnderTheirIcons) {
  auto s = Open<Roster>(Residents(2), nullptr, nullptr);
  (void)Texts(*s);
  const auto& window = s->Elem(3);
  const auto& panel = s->Elem(53);
  struct Name {
    int32_t uid, x, width;
  };
  for (const Name& n : {Name{59, 81, 37}, Name{61, 120, 40}, Name{63, 161, 37}, Name{65, 199, 37}}) {
    SCOPED_TRACE(n.uid);
    const auto& e = s->Elem(n.uid);
    ASSERT_TRUE(e.shownThisFrame);
    EXPECT_EQ(e.x - window.x, n.x);
    EXPECT_EQ(e.y - window.y, 37);
    EXPECT_EQ(e.drawn.width, n.width);
    EXPECT_LE(e.y + e.drawn.height, panel.y) << "above the list panel";
    EXPECT_LE(e.x + e.drawn.width, panel.x + panel.drawn.width) << "inside the panel's width";
  }
}

TEST_F(CitizenListTest, AnItemOpensThePageOfWhatItChangesWithItsFooter) {
  struct Case {
    int32_t category, page, box;
  };
  for (const Case& c :
       {Case{CAT::CITIZEN_MONEY, 5, -1}, Case{CAT::CITIZEN_CURE, 1, -1}, Case{CAT::CITIZEN_FRIENDSHIP, 3, -1},
        Case{CAT::CITIZEN_FIRED, 3, -1}, Case{CAT::BUILDING_LAND_PRICE, 4, -1},
        Case{CAT::BUILDING_COMFORTABLE_LIVING, 4, -1}, Case{CAT::CITIZEN_PARAM_3, 0, 2}, Case{CAT::RENAME, 0, -1}}) {
    SCOPED_TRACE(c.category);
    houses.clear();
    map = StartMap(Layout(10, 10));
    town->town->map_ = map;
    auto s = Open<Roster>(Residents(2), HeldItem(c.category, 4), nullptr);
    EXPECT_EQ(s->pageNum_, c.page);
    EXPECT_EQ(s->GetTimeLineEventId(), c.page);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(s->viewParamRect_[k][1], k == c.box) << k;
    const auto texts = Texts(*s);
    EXPECT_TRUE(Drew(texts, "テスト品を使用する"));
    EXPECT_TRUE(Drew(texts, "所持 4個"));
  }
  // Browsing: no footer.
  auto s = Open<Roster>(Residents(1), nullptr, nullptr);
  EXPECT_FALSE(Drew(Texts(*s), "所持 0個"));
}

TEST_F(CitizenListTest, TheNameSearchFiltersTheRoster) {
  Roster::Citizens all = {Resident(u"山田", u"さくら"), Resident(u"川口", u"Taro"), Resident(u"森", u"花子")};
  auto s = Open<Roster>(all, nullptr, nullptr);
  struct Case {
    int32_t result;
    const char16_t* text;
    std::vector<std::string> names;
  };
  // clang-format off
  const Case cases[] = {
      {Roster::SEARCH_CHANGED, u"ゆき", {}},                       // no match: the empty line
      {Roster::SEARCH_CHANGED, u"サクラ", {"山田 さくら"}},         // katakana finds hiragana
      {Roster::SEARCH_CHANGED, u"ｔａｒｏ", {"川口 Taro"}},          // width and case do not matter
      {Roster::SEARCH_CHANGED, u"花子", {"森 花子"}},               // kanji
      {Roster::SEARCH_RESET, u"", {"山田 さくら", "川口 Taro", "森 花子"}},
      {Roster::SEARCH_CHANGED, u"森", {"森 花子"}},
      {Roster::SEARCH_NONE, u"", {"山田 さくら", "川口 Taro", "森 花子"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.text).ToUtf8());
    s->OnNameFilter(c.result, c.text);
    ASSERT_EQ(s->citizenName_.Length(), static_cast<int32_t>(c.names.size()));
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(s->citizenName_[static_cast<int32_t>(i)].ToUtf8(), c.names[i]);
    EXPECT_EQ(s->isListZero_, c.names.empty());
    EXPECT_EQ(Drew(Texts(*s), "住民がいません"), c.names.empty());
  }
  EXPECT_EQ(s->allCitizenList_.size(), 3u) << "the opener's list never changes";
  // The search button asks for the sort and search dialog, whose answer filters.
  s->OnClick(KeyID::_1);
  ASSERT_TRUE(town->sort);
  town->sort(Roster::SEARCH_CHANGED, u"さくら");
  EXPECT_EQ(s->citizenName_.Length(), 1);
}

TEST_F(CitizenListTest, ARowAsksForTheResidentsInformationOverTheShownList) {
  std::vector<ScreenRequest> asked;
  ScreenRegistry::Register(u"SubFormCitizenInfoSub", [&asked](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    asked.push_back(r);
    return nullptr;
  });
  auto all = Residents(3);
  auto s = Open<Roster>(all, nullptr, nullptr);
  s->OnNameFilter(Roster::SEARCH_CHANGED, u"町");
  EXPECT_FALSE(s->OnSelectedScrollList(1)) << "the roster stays open";
  ASSERT_EQ(asked.size(), 1u);
  const std::string want =
      all[1]->id_.ToUtf8() + "\t" + all[0]->id_.ToUtf8() + "\t" + all[1]->id_.ToUtf8() + "\t" + all[2]->id_.ToUtf8();
  EXPECT_EQ(asked[0].text.ToUtf8(), want) << "the chosen resident, then the roster as shown";
  EXPECT_EQ(sound->se, std::vector<int32_t>{8});
  EXPECT_FALSE(Closing(*s));
  // A row past the roster asks for nothing.
  EXPECT_FALSE(s->OnSelectedScrollList(3));
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(CitizenListTest, AnItemIsRefusedLockedAfterAUseAndTheRosterClosesWithTheLast) {
  auto all = Residents(2);
  all[0]->condition_ = std::make_shared<CitizenCondition>();
  all[1]->condition_ = std::make_shared<CitizenCondition>();
  all[1]->condition_->sickPeriod_ = 3;
  all[1]->condition_->max_ = 100;
  all[1]->condition_->value_ = 100;
  auto item = HeldItem(CAT::CITIZEN_CURE, 2);
  int32_t told = 0;
  auto s = Open<Roster>(all, item, [&told] { ++told; });
  ASSERT_EQ(s->pageNum_, 1);
  // A resident the cure does nothing for: the warning and toast 10.
  if (Requests::GetPossibleUseItemNum(*item, *all[0]) <= 0) {
    s->OnSelectedScrollList(0);
    EXPECT_EQ(sound->se, std::vector<int32_t>{64});
    ASSERT_EQ(Toast::Messages().size(), 1u);
    EXPECT_EQ(s->itemLockCount_, 0);
  }
  ASSERT_GT(Requests::GetPossibleUseItemNum(*item, *all[1]), 0) << "the sick resident can be cured";
  screens->requested.clear();
  s->OnSelectedScrollList(1);
  s->OnSelectedScrollList(1);
  EXPECT_EQ(screens->requested.size(), 1u) << "two choices within the lock use one item";
  EXPECT_GE(told, 1) << "the opener is told after the use";
  for (int32_t f = 0; f < Roster::ITEM_LOCK_FRAMES; ++f) Frame(*s);
  EXPECT_EQ(s->itemLockCount_, 0);
  s->OnSelectedScrollList(1);
  EXPECT_EQ(screens->requested.size(), 2u) << "after the lock a choice uses again";
  // With none left the next page update closes the roster.
  item->haveNum_ = 0;
  s->UpdatePage();
  EXPECT_TRUE(Closing(*s));
}

TEST_F(CitizenListTest, TheMakerOpensTheWholeTownOrAnItemsTargets) {
  RegisterResidentScreens();
  auto all = Residents(3);
  AppData::GetInstance().itemList_.push_back(HeldItem(CAT::CITIZEN_MONEY, 1));
  // The menu: every resident of the town.
  auto menu = std::dynamic_pointer_cast<Roster>(ScreenRegistry::Find(u"SubFormCitizenListSub")(ScreenRequest{}));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->citizenName_.Length(), 3);
  EXPECT_FALSE(menu->viewItemHaveNum_);
  // The item list: the residents it names, in its order; unknown ids left out.
  ScreenRequest r{
      u"SubFormCitizenListSub", {900 + CAT::CITIZEN_MONEY}, all[2]->id_ + u"\t" + u"nobody" + u"\t" + all[0]->id_};
  auto picker = std::dynamic_pointer_cast<Roster>(ScreenRegistry::Find(u"SubFormCitizenListSub")(r));
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->citizenName_.Length(), 2);
  EXPECT_EQ(picker->citizenList_[0], all[2]);
  EXPECT_TRUE(picker->viewItemHaveNum_);
  EXPECT_EQ(picker->pageNum_, 5);
  // An item the game does not hold opens nothing.
  r.args = {12345};
  EXPECT_EQ(ScreenRegistry::Find(u"SubFormCitizenListSub")(r), nullptr);
  AppData::GetInstance().itemList_.pop_back();
}

}  // namespace citizen_list_test
