// The building information screen on the town map tests' types: the
// tapped facility shown first among the town's facilities, paging that
// wraps both ways, the tabs chosen by up and down, the empty states of a
// type without levels, targets or souvenirs, "MAX" only on the land price
// and popularity, the item button's large touch area, the command pop-up on
// the left soft key, and the screen closing (logged) when the shown
// facility's type has gone from the tables or the town has no facility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/SubFormCommand.h"
#include "game/map/Building.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace building_info_test {

using T = ChipModelData::TYPE;
using Info = SubFormBuildingInfoSub;
constexpr int32_t LEVELLED = 3100;

class BuildingInfoTest : public ConstructionRulesTest {
 protected:
  std::vector<std::shared_ptr<MapBuilding>> shops;

  // Three facilities and a house: two plain shops (no levels, targets or
  // souvenirs) and a levelled one, whose land price reaches its cap.
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    auto levelled = Listed(LEVELLED, T::BUILDING_1x1, 1, u"喫茶店");
    levelled->hasLevel_ = true;
    levelled->isAreaBonusReceive_ = true;
    levelled->bootAreaBonus_ = Array<int32_t>{900, -1, -1};
    levelled->buildingRankDataId_ = 0;
    auto shop = Listed(ids::SHOP, T::BUILDING_1x1, 1, u"商店");
    shop->isAreaBonusReceive_ = true;
    shop->bootAreaBonus_ = Array<int32_t>{100, -1, -1};
    shop->buildingRankDataId_ = 0;
    Start({shop, levelled});
    map->Build(POS(2, 2), 0, ids::SHOP, false, 1, 0, false, true);
    map->Build(POS(5, 5), 0, ids::SHOP, false, 1, 0, false, true);
    map->Build(POS(7, 2), 0, LEVELLED, false, 1, 0, false, true);
    map->Build(POS(4, 8), 2, ids::HOUSE, false, 1, 0, false, true);
    for (const auto& b : map->GetBuildingList(false))
      if (b->IsBuilding()) shops.push_back(b);
    ASSERT_EQ(shops.size(), 3u);
    GameForm::current_ = town->town.get();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    ConstructionRulesTest::TearDown();
  }
  std::shared_ptr<Info> OpenOn(size_t index) {
    auto s = Open<Info>(shops[index], nullptr);
    Frame(*s);
    return s;
  }
  static std::string Title(LayoutScreen& s) {
    for (const auto& e : s.Elements())
      if (e.def->uid == 3) return String(s.Elem(3).text).ToUtf8();
    return "";
  }
  // The element `uid` was drawn in the last frame.
  bool Drawn(LayoutScreen& s, int32_t uid) { return s.Elem(uid).shownThisFrame; }
};

TEST_F(BuildingInfoTest, TheTappedFacilityShowsFirstAndThePagesWrapBothWays) {
  auto s = OpenOn(1);
  EXPECT_EQ(s->maxPage_, 3) << "the three facilities, not the house";
  EXPECT_EQ(s->pageNum_, 1);
  EXPECT_EQ(s->Shown(), shops[1]);
  EXPECT_EQ(s->buildingBaseName_.ToUtf8(), "商店");
  struct Case {
    KeyID key;
    int32_t page;
  };
  for (const Case& c : {Case{KeyID::RIGHT, 2}, Case{KeyID::RIGHT, 0}, Case{KeyID::LEFT, 2}, Case{KeyID::LEFT, 1}}) {
    Frame(*s, Mask(c.key));
    Frame(*s);
    EXPECT_EQ(s->pageNum_, c.page) << "after " << static_cast<int>(c.key);
    EXPECT_EQ(s->Shown(), shops[static_cast<size_t>(c.page)]);
  }
  Frame(*s);
  DrawList(*s);
  EXPECT_TRUE(Drawn(*s, 4)) << "the page arrows, with more than one facility";
}

TEST_F(BuildingInfoTest, UpAndDownChooseTheTabsAndEachTabShowsItsPanel) {
  auto s = OpenOn(0);
  struct Case {
    int32_t keys;
    int32_t tab, panel;
  };
  const int32_t down = Mask(KeyID::DOWN), up = Mask(KeyID::UP);
  const int32_t panels[] = {178, 236, 179, 183};
  for (const Case& c : {Case{0, 0, 178}, Case{down, 1, 236}, Case{down, 2, 179}, Case{down, 3, 183}, Case{down, 3, 183},
                        Case{up, 2, 179}}) {
    if (c.keys != 0) Frame(*s, c.keys);
    Frame(*s);
    Frame(*s);
    EXPECT_EQ(s->GetTimeLineEventId(), c.tab);
    EXPECT_EQ(s->TabBar(174)->SelectingNum(), c.tab);
    DrawList(*s);
    for (int32_t p : panels) EXPECT_EQ(Drawn(*s, p), p == c.panel) << "panel " << p << " on tab " << c.tab;
    EXPECT_EQ(Drawn(*s, 250), c.tab == 1) << "the targets' foot hint only on tab 2";
  }
}

TEST_F(BuildingInfoTest, AFacilityWithoutLevelsTargetsOrSouvenirsDrawsEveryEmptyState) {
  auto s = OpenOn(0);
  ASSERT_FALSE(s->hasBuildingLevel_);
  ASSERT_TRUE(s->isTargetListZero_);
  ASSERT_FALSE(s->hasProduct_);
  struct Case {
    int32_t tab;
    std::vector<int32_t> shown, hidden;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, {144, 23, 128, 27, 180}, {33, 31, 34, 232, 267, 265, 263, 235}},
      {1, {258}, {237}},
      {2, {257, 119, 218}, {70, 310, 322, 136, 135}},
      {3, {225, 256}, {184, 209}},
  };
  // clang-format on
  for (const Case& c : cases) {
    while (s->GetTimeLineEventId() != c.tab) {
      Frame(*s, Mask(KeyID::DOWN));
      Frame(*s);
    }
    DrawList(*s);
    for (int32_t uid : c.shown) EXPECT_TRUE(Drawn(*s, uid)) << uid << " on tab " << c.tab;
    for (int32_t uid : c.hidden) EXPECT_FALSE(Drawn(*s, uid)) << uid << " on tab " << c.tab;
  }
  EXPECT_EQ(String(s->Elem(258).text).ToUtf8(), "報酬の無い施設です");
  EXPECT_EQ(String(s->Elem(257).text).ToUtf8(), "獲得物はありません");
  EXPECT_EQ(String(s->Elem(225).text).ToUtf8(), "利用されない施設です");
  EXPECT_EQ(String(s->Elem(119).text).ToUtf8(), "取り扱いなし");
}

TEST_F(BuildingInfoTest, MaxShowsOnlyOnTheLandPriceAndPopularityBoxes) {
  auto s = OpenOn(2);
  ASSERT_TRUE(s->hasBuildingLevel_);
  EXPECT_TRUE(s->isBuildingLandPriceMax_) << "900 over the cap of 500";
  DrawList(*s);
  EXPECT_TRUE(Drawn(*s, 145));
  EXPECT_FALSE(Drawn(*s, 146)) << "the popularity is below its cap";
  // No other element says "MAX".
  for (const auto& e : s->Elements())
    if (e.shownThisFrame && e.def->text && String(e.def->text).ToUtf8() == "MAX") {
      EXPECT_EQ(e.def->uid, 145);
    }
  // The levelled type draws its gauge, its level and its captions instead of the veils.
  for (int32_t uid : {33, 31, 267, 265, 263}) EXPECT_TRUE(Drawn(*s, uid)) << uid;
  for (int32_t uid : {144, 23, 128, 27}) EXPECT_FALSE(Drawn(*s, uid)) << uid;
  EXPECT_NE(s->landPriceText_.ToUtf8().find("地価"), std::string::npos);
}

// The price shown is the one a visitor pays there: the staff's half of the
// base price and the popularity's share on top of the type's own price.
TEST_F(BuildingInfoTest, TheVisitPriceShownIsWhatTheFacilityChargesWithItsStaffAndPopularity) {
  const auto& type = shops[2]->modelData_;
  type->visitPrice_ = Array<int32_t>{200, 200};
  type->bootAreaBonus_ = Array<int32_t>{900, 0, -1};
  shops[2]->addBonusValue_[ChipModel::BONUS::POPULAR] = 450;
  const int32_t popularity = shops[2]->GetBonus(ChipModel::BONUS::POPULAR);
  ASSERT_GT(popularity, 0);
  for (const bool staffed : {false, true}) {
    SCOPED_TRACE(staffed);
    shops[2]->workerList_.clear();
    if (staffed) shops[2]->workerList_.push_back(String(u"staff"));
    auto s = OpenOn(2);
    ASSERT_TRUE(s->hasBuildingLevel_);
    // The type's own price, half of its base for the staff, and the
    // popularity's share of both.
    const int32_t own = s->chipModel_->GetVisitPriceDetail().ActualPrice;
    const int32_t worker = staffed ? 100 : 0;
    const auto popular = static_cast<int32_t>(
        std::floor(10.0f / 999.0f * static_cast<float>(popularity) / 10.0f * static_cast<float>(own + worker)));
    ASSERT_GT(popular, 0);
    EXPECT_EQ(s->buildingVisitPrice_, own + worker + popular);
    EXPECT_EQ(s->buildingVisitPrice_, shops[2]->GetVisitPrice()) << "what a visitor pays";
    // As drawn on the first tab.
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s->Draw(rg);
    const std::string bonuses =
        "DrawString(従業員有 +" + std::to_string(worker) + "万/人気ﾎﾞｰﾅｽ +" + std::to_string(popular) + "万,";
    EXPECT_TRUE(std::any_of(rg.Calls().begin(), rg.Calls().end(), [&](const std::string& call) {
      return call.rfind(bonuses, 0) == 0;
    })) << bonuses;
    EXPECT_NE(s->buildingVisitPriceText_.ToUtf8().find(std::to_string(own + worker + popular)), std::string::npos)
        << s->buildingVisitPriceText_.ToUtf8();
  }
}

TEST_F(BuildingInfoTest, TheItemButtonTakesTouchesFarOutsideItsPicture) {
  auto s = OpenOn(0);
  DrawList(*s);
  const auto& button = s->Elem(180);
  ASSERT_TRUE(button.shownThisFrame);
  EXPECT_EQ(button.drawn.width, 85);
  EXPECT_EQ(button.drawn.height, 21);
  bool found = false;
  for (const auto& c : KeyAreas()) {
    if (c->value != (surface::GameView::VALUE_KEY | 1)) continue;
    found = true;
    // 79 left of it, 16 above, 11 right and 30 below (175 x 67), within
    // the game view.
    EXPECT_EQ(c->x, std::max(0, button.x - 79));
    EXPECT_EQ(c->x + c->width, button.x + 85 + 11);
    EXPECT_EQ(c->y, button.y - 16);
    EXPECT_EQ(c->y + c->height, std::min(button.y + 21 + 30, view->GetGameHeight()));
  }
  EXPECT_TRUE(found);
}

TEST_F(BuildingInfoTest, TheLeftSoftKeyOpensTheFacilitysCommandPopUp) {
  auto s = OpenOn(1);
  common->pushed.clear();
  s->OnTouch(KeyID::SOFT1);
  ASSERT_NE(s->commandSub_, nullptr);
  ASSERT_EQ(common->pushed.size(), 1u);
  EXPECT_EQ(common->pushed[0], s->commandSub_);
  EXPECT_EQ(s->commandSub_->building_, shops[1]);
  EXPECT_FALSE(Closing(*s)) << "the soft key never closes the screen itself";
}

TEST_F(BuildingInfoTest, AFacilityWhoseTypeHasGoneClosesTheScreenWithoutACrash) {
  auto s = OpenOn(0);
  // The second facility's type is one the tables do not have.
  auto stray = Type(3999, T::BUILDING_1x1, 0);
  shops[1]->modelData_ = stray;
  Frame(*s, Mask(KeyID::RIGHT));
  for (int i = 0; i < 4; ++i) Frame(*s);
  EXPECT_TRUE(Closing(*s));
  // The maker of the tapped one answers none.
  RegisterFacilityScreens();
  const auto maker = ScreenRegistry::Find(u"SubFormBuildingInfoSub");
  ASSERT_TRUE(maker);
  EXPECT_EQ(maker(ScreenRequest{u"SubFormBuildingInfoSub", {shops[1]->pos_->X, shops[1]->pos_->Y, -1}, String()}),
            nullptr);
  EXPECT_NE(maker(ScreenRequest{u"SubFormBuildingInfoSub", {shops[0]->pos_->X, shops[0]->pos_->Y, -1}, String()}),
            nullptr);
}

TEST_F(BuildingInfoTest, ATownWithoutFacilitiesOpensNothingAndAScreenLeftWithoutOneCloses) {
  std::erase_if(map->buildingList_, [](const auto& b) { return b->IsBuilding(); });
  auto s = SubForm::Create<Info>(shops[0], nullptr);
  EXPECT_FALSE(s->HasFacility());
  EXPECT_EQ(s->maxPage_, 0);
  host->top = s;
  for (int i = 0; i < 12 && !Closing(*s); ++i) Frame(*s);
  EXPECT_TRUE(Closing(*s));
}

}  // namespace building_info_test
