// The shop on the bundled tables: the purchase with its refusals in their
// order (sold out, points short, 99 held, a good that grants nothing),
// the sale prices by the weather, the red prices, the empty line-up, the
// new marks cleared by opening and the line-up capped at 250 rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/PeopleMapServices.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormShop.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/Shop.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace shop_test {

constexpr int32_t kDrink = 1, kShopModel = 3003;

// Gives the player a record of each building type and item in the bundled tables, four empty point
// purses, a small map and no goods. A test adds its goods with Offer and sets weather and points
// before it opens the shop, because the rows, prices and marks are already filled in when Open
// returns.
class ShopTest : public GameScreenTest {
 protected:
  // Created with the fixture, so the map services are in place before SetUp starts the map.
  ScopedService<MapServices> mapScope{std::make_shared<PeopleMapServices>()};
  std::shared_ptr<Map> map;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      // A table can have empty slots; they get no record.
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
    for (const auto& d : Data::GetInstance().itemData().Slots()) {
      if (!d) continue;
      auto item = std::make_shared<Item>();
      item->Init(d);
      app.itemList_.push_back(item);
    }
    app.pointList_.clear();
    for (int32_t k = 0; k < 4; ++k) {
      auto p = std::make_shared<Point>();
      p->Init(Data::GetInstance().pointData().Slot(k));
      // Each purse starts empty, so a test has just the points it sets itself.
      p->value_ = 0;
      app.pointList_.push_back(p);
    }
    map = StartMap(Layout(6, 6));
    // Emptied after the map has started, so the first Offer of a test is row 0 of the shop.
    app.shopList_.clear();
    ScreenRegistry::Clear();
    Toast::Clear();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // A line-up entry of kind `type` for record `dataId`.
  std::shared_ptr<Shop> Offer(int32_t type, int32_t dataId, int32_t point, int32_t cost, int32_t stock) {
    auto d = std::make_shared<ShopData>();
    d->type_ = type;
    d->dataId_ = dataId;
    d->costPointId_ = point;
    d->cost_ = cost;
    d->stockNum_ = stock;
    auto s = std::make_shared<Shop>();
    s->Init(d);
    // Appended at the end, so rows follow the order of the Offer calls. The entry is also
    // returned, letting a test watch its stock and new mark change.
    AppData::GetInstance().shopList_.push_back(s);
    return s;
  }
  // Gives null for an id without a record; the tests use the result unchecked, so they pass only
  // ids the item table has.
  std::shared_ptr<Item> ItemOf(int32_t id) {
    for (const auto& i : AppData::GetInstance().itemList_)
      if (i->data_->id_ == id) return i;
    return nullptr;
  }
  Point& PointOf(int32_t k) { return *AppData::GetInstance().pointList_[static_cast<size_t>(k)]; }
  // The record carries nothing but the sale rate. It replaces the map's weather and has to be set
  // before the shop opens to show in its prices.
  void Weather(int32_t saleRate) {
    auto w = std::make_shared<WeatherData>();
    w->saleRate_ = saleRate;
    map->SetWeather(w);
  }
  // With no toast it gives an empty text, so a missing message fails the comparison instead of
  // reading the back of an empty list.
  std::string LastToast() const { return Toast::Messages().empty() ? "" : Toast::Messages().back().Message.ToUtf8(); }
};

TEST_F(ShopTest, APurchaseTakesThePointsAndOneOfTheStockOrIsRefusedInItsOrder) {
  struct Case {
    const char* name;
    int32_t type, dataId, held, points, stock;
    std::string toast;
    int32_t sound;  // -1: none
    int32_t pointsAfter, heldAfter, stockAfter;
    bool greyAfter;
  } cases[] = {
      {"bought", 1, kDrink, 0, 100, 2, "購入しました", AppData::SePayMoney, 90, 1, 1, false},
      {"the points just cover it", 1, kDrink, 0, 10, 2, "購入しました", AppData::SePayMoney, 0, 1, 1, false},
      {"the last unit", 1, kDrink, 3, 50, 1, "購入しました", AppData::SePayMoney, 40, 4, 0, true},
      {"one point short", 1, kDrink, 0, 9, 2, "ポイントが足りません", AppData::SeWarn, 9, 0, 2, false},
      {"98 held: once more", 1, kDrink, 98, 10, 2, "購入しました", AppData::SePayMoney, 0, 99, 1, false},
      {"99 held", 1, kDrink, 99, 10, 2, "これ以上持てません", AppData::SeWarn, 10, 99, 2, false},
      {"short points before 99 held", 1, kDrink, 99, 5, 2, "ポイントが足りません", AppData::SeWarn, 5, 99, 2, false},
      {"no such item", 1, 9999, 0, 100, 2, "売り切れです", AppData::SeWarn, 100, 0, 2, true},
      {"an unknown kind", 7, kDrink, 0, 100, 2, "売り切れです", AppData::SeWarn, 100, 0, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AppData::GetInstance().shopList_.clear();
    // Each good costs 10 points of kind 2. In the first case 100 points become 90, the drink goes
    // from 0 to 1 held and the stock from 2 to 1.
    auto entry = Offer(c.type, c.dataId, 2, 10, c.stock);
    ItemOf(kDrink)->haveNum_ = c.held;
    PointOf(2).value_ = c.points;
    Toast::Clear();
    auto s = Open<SubFormShopSub>();
    // Cleared after opening, so only the sound of the choice itself is counted.
    sound->se.clear();
    EXPECT_FALSE(s->OnSelectedScrollList(0)) << "the shop stays open";
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(sound->Count(c.sound), 1);
    EXPECT_EQ(PointOf(2).value_, c.pointsAfter);
    EXPECT_EQ(ItemOf(kDrink)->haveNum_, c.heldAfter);
    EXPECT_EQ(entry->stockNum_, c.stockAfter);
    // A row turns grey when its last unit is sold, but also when the good grants nothing, although
    // its stock still stands at 2.
    EXPECT_EQ(s->isGrayOutList_[0], c.greyAfter);
    EXPECT_EQ(s->stockNumList_[0], c.stockAfter);
    EXPECT_FALSE(Closing(*s));
    if (c.stockAfter == 0) {
      // Sold out it stays listed; choosing it again says so, silently.
      sound->se.clear();
      s->OnSelectedScrollList(0);
      EXPECT_EQ(LastToast(), "売り切れです");
      EXPECT_TRUE(sound->se.empty());
      // No second charge: in the last-unit case 50 points went to 40 and stay there.
      EXPECT_EQ(PointOf(2).value_, c.pointsAfter);
    }
  }
}

TEST_F(ShopTest, TheWeathersSaleLowersThePricesNeverBelowOne) {
  struct Case {
    // A rate of 30 on 25 leaves 17.5, shown as 17, so the price is rounded down, not the discount.
    // A rate of 100 would leave 0 and is lifted to 1. Rates of 0 and below are no sale and keep
    // the full 25.
    int32_t rate, cost, price;
    bool sale;
  } cases[] = {{30, 25, 17, true}, {100, 25, 1, true}, {100, 1, 1, true}, {0, 25, 25, false}, {-5, 25, 25, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    AppData::GetInstance().shopList_.clear();
    Offer(1, kDrink, 0, c.cost, 3);
    Weather(c.rate);
    // Exactly the first case's price: 17 points cover 17, so that row is not red, while the
    // undiscounted 25 is.
    PointOf(0).value_ = 17;
    auto s = Open<SubFormShopSub>();
    EXPECT_EQ(s->isSale_, c.sale);
    EXPECT_EQ(s->costList_[0], c.price);
    // Red while the points do not cover the price.
    EXPECT_EQ(s->costImgIdList_[0], c.price > 17 ? SubFormShop::COST_IMG_SHORT : SubFormShop::COST_IMG_OK);
    Frame(*s);
    EXPECT_EQ(Has(Shown(*s), 27), c.sale) << "SALE";
  }
}

TEST_F(ShopTest, TheSaleBadgesTextBobsTwoPixelsUpAndDown) {
  Offer(1, kDrink, 0, 10, 3);
  Weather(20);
  auto s = Open<SubFormShopSub>();
  int32_t low = INT32_MAX, high = INT32_MIN;
  for (int32_t f = 0; f < 40; ++f) {
    Frame(*s);
    // Measured against element 26, so a movement both elements share cancels out and only the
    // text's own bob remains.
    const int32_t off = s->Elem(27).y - s->Elem(26).y;
    low = std::min(low, off), high = std::max(high, off);
  }
  // Two pixels up and two down span at most 4; a span of 3 is accepted too.
  EXPECT_GE(high - low, 3);
  EXPECT_LE(high - low, 4);
}

TEST_F(ShopTest, AnEmptyLineUpSaysSoAndTheShopkeeperWelcomes) {
  Offer(1, kDrink, 0, 5, 0);  // sold out: not offered
  auto s = Open<SubFormShopSub>();
  EXPECT_TRUE(s->shopList_.empty());
  EXPECT_TRUE(s->isListZero_);
  Frame(*s);
  const auto shown = Shown(*s);
  EXPECT_TRUE(Has(shown, 15)) << "商品がありません";
  EXPECT_FALSE(Has(shown, 5));
  EXPECT_TRUE(Has(shown, 25)) << "ゆっくり見ていってね";
  EXPECT_FALSE(Has(shown, 33));
}

TEST_F(ShopTest, OpeningClearsTheNewMarksAndTheBalloonDescribesTheFirstGood) {
  auto a = Offer(1, kDrink, 0, 5, 3);
  auto b = Offer(0, kShopModel, 0, 5, 3);
  // Set by hand, so the row counts as new whatever state the record started in.
  ItemOf(kDrink)->isFind_ = false;
  ASSERT_TRUE(a->isNew_ && b->isNew_);
  auto s = Open<SubFormShopSub>();
  // Two different marks: isNew_ on the line-up entry is used up by opening, while the screen's
  // isNewList_ follows whether the player has ever found or held the good, and so stays true
  // below.
  EXPECT_FALSE(a->isNew_);
  EXPECT_FALSE(b->isNew_);
  EXPECT_TRUE(s->isNewList_[0]) << "an item never found is new";
  EXPECT_TRUE(s->isNewList_[1]) << "a type never held nor built is new";
  // Row 0 is an item and shows an icon; row 1 is a building type and shows its model.
  EXPECT_TRUE(s->viewItemIconList_[0]);
  EXPECT_TRUE(s->viewChipModelList_[1]);
  EXPECT_TRUE(s->viewFukidashi_);
  EXPECT_EQ(s->intro_, ItemOf(kDrink)->data_->intro_);
  s->selectedId_ = 0;
  // Moves the balloon to the building type in row 1. Its text then gives the number standing in
  // town, 0 here because the map was laid out without buildings.
  s->InitFukidashi(1);
  EXPECT_EQ(s->intro_.ToUtf8(), "町の中の建築数 0軒です");
}

TEST_F(ShopTest, ALineUpOfMoreThan250GoodsListsTheFirst250) {
  // Each entry has one unit in stock, so all 260 could be offered and only the cap drops the last
  // 10.
  for (int32_t i = 0; i < 260; ++i) Offer(1, kDrink, 0, 5, 1);
  auto s = Open<SubFormShopSub>();
  EXPECT_EQ(s->shopList_.size(), 250u);
  EXPECT_EQ(s->nameList_.Length(), 250);
}

TEST_F(ShopTest, TheMenuAndTheScriptsOpenTheShopByItsClassName) {
  // SetUp emptied the registry, so the maker found below comes from this call.
  RegisterItemScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormShopSub"));
  ASSERT_TRUE(maker);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormShopSub>(maker(ScreenRequest{String(u"SubFormShopSub"), {}, String()})),
            nullptr);
}

}  // namespace shop_test
