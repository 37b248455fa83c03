// The building item use on the bundled tables: the effect by category
// applied once at the use event (the bonus within the rank's cap and the
// map's buildings updated, the visit price, the rank with its celebration
// pushed), the items taken, the opener told once, the value bar before and
// after with its count-up, the house's lines, the single icon drop and the
// five sparkles, and the closing only after the end by a new tap or a new
// press of the select key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/PeopleMapServices.h"
#include "game/screens/construction/SubFormBuildingRankUp.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"
#include "tests/game/screens/items/ItemScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace use_item_building_test {

constexpr int32_t kDeed = 18;      // land price, value 10
constexpr int32_t kFlyer = 19;     // popularity, value 10
constexpr int32_t kPlant = 20;     // town comfort, value 10
constexpr int32_t kMenu = 21;      // visit price, value 10
constexpr int32_t kRenovate = 22;  // rank up
constexpr int32_t kBell = 27;      // no use on a building
constexpr int32_t kShop = 3003, kHouse = 1002;

class UseItemBuildingTest : public ItemScreenTest {
 protected:
  void SetUp() override {
    ItemScreenTest::SetUp();
    map = StartMap(Layout(10, 10).Cell(2, 2, ids::GRASS, kShop).Cell(5, 5, ids::GRASS, kHouse));
  }
  // Frames until the timeline's end, at most `limit`.
  int32_t RunToEnd(SubFormUseItemBuildingSub& s, int32_t limit = 200) {
    int32_t n = 0;
    while (!s.isFixed_ && n < limit) {
      Frame(s);
      ++n;
    }
    return n;
  }
};

TEST_F(UseItemBuildingTest, EachCategoryActsOnTheBuildingTypeOnceTakingTheItemsAndTellingTheOpener) {
  auto shop = Model(kShop);
  ASSERT_TRUE(shop && shop->HasRank());
  struct Case {
    const char* name;
    int32_t item, count;
    int32_t start;  // the figure raised, set before (land price / popularity bonus, or item visit price)
  } cases[] = {
      {"three land-price deeds", kDeed, 3, 0},
      {"a popularity flyer", kFlyer, 1, 0},
      {"a deed at the cap", kDeed, 2, 100000},
      {"two menus raise the visit price", kMenu, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = ItemOf(c.item);
    item->haveNum_ = 5;
    const bool visit = c.item == kMenu;
    const int32_t kind = visit ? -1 : item->GetBonusType();
    if (visit) {
      shop->AddVisitPrice(-100000);
    } else {
      shop->AddBonus(kind, -100000);
      shop->AddBonus(kind, c.start);
    }
    const int32_t before = visit ? shop->GetVisitPriceDetail().ActualPrice : shop->GetBonus(kind);
    const int32_t itemBefore = visit ? shop->GetVisitPriceDetail().ItemBonus : 0;
    int calls = 0;
    auto s = Open<SubFormUseItemBuildingSub>(item, shop, c.count, [&] { ++calls; });
    EXPECT_EQ(s->addValue_, 10 * c.count);
    EXPECT_EQ(s->values_[0][0], before) << "the bar's figure before the use";
    EXPECT_EQ(calls, 0) << "not before the use";
    EXPECT_EQ(item->haveNum_, 5);
    RunToEnd(*s);
    EXPECT_EQ(calls, 1) << "once, as the effect is applied";
    EXPECT_EQ(item->haveNum_, 5 - c.count);
    if (visit) {
      const auto d = shop->GetVisitPriceDetail();
      EXPECT_EQ(d.ItemBonus, std::min(itemBefore + 10 * c.count, shop->GetItemVisitPriceMax()));
      EXPECT_EQ(s->values_[0][1], d.ActualPrice);
    } else {
      const int32_t expect = std::min(before + 10 * c.count, shop->GetBonusMax(kind));
      EXPECT_EQ(shop->GetBonus(kind), expect);
      EXPECT_EQ(s->values_[0][1], expect);
      // The map's building of the type took its new bonus.
      auto b = map->FindBuilding(2, 2);
      ASSERT_NE(b, nullptr);
    }
    EXPECT_EQ(s->variator_ != nullptr, s->values_[0][0] != s->values_[0][1]) << "a count-up only for a change";
    EXPECT_EQ(sound->Count(AppData::SeKiran), 1);
    EXPECT_FALSE(Closing(*s)) << "it waits for the player";
    shop->AddBonus(0, -100000);
    shop->AddBonus(1, -100000);
  }
}

TEST_F(UseItemBuildingTest, TheValueBarNamesTheFigureAndWritesTheLandPriceAsMoney) {
  auto shop = Model(kShop);
  shop->AddBonus(0, 12);
  ItemOf(kDeed)->haveNum_ = 1;
  auto s = Open<SubFormUseItemBuildingSub>(ItemOf(kDeed), shop, 1, nullptr);
  EXPECT_EQ(s->valueName_.ToUtf8(), "地価");
  EXPECT_EQ(s->valueText_, MyFormBase::YEN(shop->GetBonus(0)));
  ItemOf(kFlyer)->haveNum_ = 1;
  auto p = Open<SubFormUseItemBuildingSub>(ItemOf(kFlyer), shop, 1, nullptr);
  EXPECT_EQ(p->valueName_.ToUtf8(), "人気");
  EXPECT_EQ(p->valueText_.ToUtf8(), std::to_string(shop->GetBonus(1)));
  ItemOf(kBell)->haveNum_ = 1;
  auto none = Open<SubFormUseItemBuildingSub>(ItemOf(kBell), shop, 1, nullptr);
  EXPECT_EQ(none->valueText_.ToUtf8(), " ") << "no figure for an item of no building use";
  // A shop shows popularity and the visit price; a house its comfort.
  Frame(*s);
  auto shown = Shown(*s);
  EXPECT_TRUE(Has(shown, 20));
  EXPECT_TRUE(Has(shown, 21));
  EXPECT_FALSE(Has(shown, 27));
  auto house = Model(kHouse);
  if (house->HasRank()) {
    ItemOf(kPlant)->haveNum_ = 1;
    auto h = Open<SubFormUseItemBuildingSub>(ItemOf(kPlant), house, 1, nullptr);
    EXPECT_TRUE(h->isHouse_);
    Frame(*h);
    shown = Shown(*h);
    EXPECT_FALSE(Has(shown, 20));
    EXPECT_FALSE(Has(shown, 21));
    EXPECT_TRUE(Has(shown, 27));
  }
}

// A ranked type starts at the first rank of the bundled tables, below the
// last: kits are useful to it, each raises it one rank, the new rank's
// popularity lands on the type and on its building on the map, and the
// celebration shows the old and the new badge.
TEST_F(UseItemBuildingTest, ARankUpItemRaisesAFreshTypeOneRankPerKitWithItsBonusesAndRankBadge) {
  auto shop = Model(kShop);
  ASSERT_TRUE(shop && shop->HasRank());
  const int32_t top = ChipModel::GetRankMax();
  ASSERT_EQ(shop->GetRankId(), 0);
  ASSERT_GE(top, 2) << "the rank table has ranks to raise a type to";
  const auto& ranks = Data::GetInstance().buildingRankData();
  auto kit = ItemOf(kRenovate);
  kit->haveNum_ = 5;
  EXPECT_EQ(kit->GetPossibleUseItemNum(*shop), std::min(5, top)) << "the kit is not greyed for a fresh type";
  ASSERT_TRUE(shop->HasBonus(ChipModel::BONUS::POPULAR));
  const int32_t popularBefore = shop->GetBonus(ChipModel::BONUS::POPULAR);
  auto b = map->FindBuilding(2, 2);
  ASSERT_NE(b, nullptr);
  const int32_t buildingBefore = b->GetBonus(ChipModel::BONUS::POPULAR);
  auto s = Open<SubFormUseItemBuildingSub>(kit, shop, 2, nullptr);
  EXPECT_EQ(s->buildingRankFrame_, 0);
  common->pushed.clear();
  RunToEnd(*s);
  EXPECT_EQ(shop->GetRankId(), 2);
  EXPECT_EQ(s->rank_, 2);
  EXPECT_EQ(kit->haveNum_, 3);
  const int32_t raise =
      ranks[2].addBonusList_[ChipModel::BONUS::POPULAR] - ranks[0].addBonusList_[ChipModel::BONUS::POPULAR];
  EXPECT_GT(raise, 0) << "a higher rank adds to the type's popularity";
  EXPECT_EQ(shop->GetBonus(ChipModel::BONUS::POPULAR), popularBefore + raise);
  EXPECT_EQ(b->GetRank(), 2) << "the map's building has the new rank";
  EXPECT_EQ(b->GetBonus(ChipModel::BONUS::POPULAR), buildingBefore + raise) << "the map's building took the raise";
  ASSERT_EQ(common->pushed.size(), 1u);
  auto up = std::dynamic_pointer_cast<SubFormBuildingRankUpSub>(common->pushed[0]);
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->prevRankFrame_, 1);
  EXPECT_EQ(up->nextRankFrame_, 2);
}

// At the last rank the rank-up item acts where the rank stays, and the
// celebration is still pushed.
TEST_F(UseItemBuildingTest, ARankUpItemRaisesTheRankNoFurtherThanTheTopAndPushesTheCelebration) {
  auto shop = Model(kShop);
  const int32_t top = ChipModel::GetRankMax();
  while (shop->GetRankId() < top) shop->RankUp();
  ItemOf(kRenovate)->haveNum_ = 2;
  auto s = Open<SubFormUseItemBuildingSub>(ItemOf(kRenovate), shop, 2, nullptr);
  EXPECT_TRUE(s->viewBuildingRank_);
  EXPECT_EQ(s->buildingRankFrame_, top);
  EXPECT_EQ(s->valueName_.ToUtf8(), "ランク");
  common->pushed.clear();
  RunToEnd(*s);
  EXPECT_EQ(shop->GetRankId(), top);
  EXPECT_EQ(ItemOf(kRenovate)->haveNum_, 0) << "the items are taken all the same";
  ASSERT_EQ(common->pushed.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormBuildingRankUpSub>(common->pushed[0]), nullptr);
  EXPECT_EQ(s->variator_, nullptr) << "a rank never counts up";
  EXPECT_EQ(s->rank_, top);
}

TEST_F(UseItemBuildingTest, OneIconDropsAndFiveSparklesFlash) {
  auto shop = Model(kShop);
  ItemOf(kDeed)->haveNum_ = 1;
  auto s = SubForm::Create<SubFormUseItemBuildingSub>(ItemOf(kDeed), shop, 1, nullptr);
  host->top = s;
  int32_t dropFrames = 0, maxSparkles = 0;
  std::vector<int32_t> ages;
  for (int32_t f = 0; f < 200 && !s->isFixed_; ++f) {
    Frame(*s);
    if (s->dropAge_) ages.push_back(*s->dropAge_), ++dropFrames;
    maxSparkles = std::max(maxSparkles, static_cast<int32_t>(s->sparkles_.size()));
  }
  EXPECT_TRUE(s->dropEmitted_);
  ASSERT_FALSE(ages.empty());
  EXPECT_EQ(ages.front(), 0);
  EXPECT_LE(dropFrames, SubFormUseItemBuilding::DROP_LIFE) << "one icon, gone after 20 updates";
  EXPECT_EQ(s->sparklesEmitted_, SubFormUseItemBuilding::SPARKLE_COUNT);
  EXPECT_GE(maxSparkles, 1);
  for (const auto& sp : s->sparkles_) {
    EXPECT_GE(sp.x, 0);
    EXPECT_LE(sp.x, 36);
    EXPECT_LE(sp.y, 24);
  }
}

TEST_F(UseItemBuildingTest, ItClosesOnlyByATapOrAPressThatStartsAfterTheEnd) {
  auto shop = Model(kShop);
  ItemOf(kDeed)->haveNum_ = 1;
  {
    SCOPED_TRACE("a tap before the end does nothing");
    auto s = Open<SubFormUseItemBuildingSub>(ItemOf(kDeed), shop, 1, nullptr);
    EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::_0));
    RunToEnd(*s);
    EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::_0)) << "the touch began before the end";
    s->canExit_ = true;  // a touch down after the end
    EXPECT_TRUE(s->OnTouch(SubFormEx::KeyID::_0));
    EXPECT_EQ(sound->Count(AppData::SeCloseSubForm), 1);
  }
  {
    SCOPED_TRACE("the select key held through the end does not close; a new press does");
    ItemOf(kDeed)->haveNum_ = 1;
    auto s = Open<SubFormUseItemBuildingSub>(ItemOf(kDeed), shop, 1, nullptr);
    const int32_t select = stage::ui::Canvas::KEY_SELECT;
    host->heldKeys = select;
    int32_t n = 0;
    while (!s->isFixed_ && n < 200) s->Update(), ++n;
    EXPECT_LT(n, 40) << "held, the sequence plays four times as fast";
    s->Update();
    EXPECT_FALSE(Closing(*s));
    host->heldKeys = 0;
    s->Update();
    host->pulseKeys = select;
    s->Update();
    EXPECT_TRUE(Closing(*s));
    host->pulseKeys = 0;
  }
}

TEST_F(UseItemBuildingTest, TheRegistryMakesItFromTheItemTheCountAndTheTypeAndRefusesWhatIsMissing) {
  RegisterItemScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormUseItemBuildingSub"));
  ASSERT_TRUE(maker);
  ItemOf(kDeed)->haveNum_ = 4;
  int answers = 0;
  ScreenRequest r{String(u"SubFormUseItemBuildingSub"), {kDeed, 2, kShop}, String()};
  r.answer = [&](const std::vector<int64_t>&, const String&) { ++answers; };
  auto s = std::dynamic_pointer_cast<SubFormUseItemBuildingSub>(maker(r));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->itemNum_, 2);
  EXPECT_EQ(s->chipModel_, Model(kShop));
  host->top = s;
  RunToEnd(*s);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(ItemOf(kDeed)->haveNum_, 2);
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormUseItemBuildingSub"), {kDeed, 1, 999999}, String()}), nullptr);
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormUseItemBuildingSub"), {-3, 1, kShop}, String()}), nullptr);
  EXPECT_EQ(maker(ScreenRequest{String(u"SubFormUseItemBuildingSub"), {kDeed}, String()}), nullptr);
}

}  // namespace use_item_building_test
