// Items, the point currencies and the shop's daily line-up.
#include <gtest/gtest.h>

#include <string>

#include "game/data/LibRandom.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/PopUp.h"
#include "game/state/Shop.h"
#include "tests/game/state/StateFixture.h"

namespace ardel::game::testing {
namespace {

// Checks the limits on item stock and points, the use of items on a resident, the drawing of the
// shop's line-up, and the saved form of these objects. Item tests wrap a small hand-made record
// and apply it to a fake resident that notes what was done to it. Shop tests load tiny in-memory
// tables first, then create the state, draw into its list and finish by loading the bundled tables
// again, because the data is shared and the round-trip test at the end reads it.
std::shared_ptr<ItemData> MakeItem(int32_t category, int32_t value, int32_t haveNum = 0) {
  auto d = std::make_shared<ItemData>();
  d->id_ = 0;
  d->category_ = category;
  d->value_ = value;
  d->haveNum_ = haveNum;
  return d;
}

// A resident 25 below its parameter maximum, healthy and rested.
class FakeCitizen : public ItemCitizenTarget {
 public:
  int32_t GetParamValue(int32_t) const override { return value; }
  int32_t GetParamMax(int32_t) const override { return 100; }
  bool NeedsCure() const override { return sick; }
  int32_t GetFriendshipShortfall() const override { return 0; }
  int64_t GetMoneyMax() const override { return 0; }
  int64_t GetMoney() const override { return 0; }
  bool HasWorkplace() const override { return false; }
  bool IsPossibleUseItem() const override { return true; }
  // Packs parameter index and amount into one number, so a single comparison checks both: 30
  // points on parameter 2 add 2030. The sum keeps growing, so a second call would show up too.
  void AddParamValue(int32_t param, int32_t amount, int32_t) override { added += param * 1000 + amount; }
  void Cure() override { sick = false; }
  void AddFriendshipWithSingleFriends(int32_t) override {}
  void AddMoney(int64_t) override {}
  void LeaveWorkplace() override {}
  int32_t value = 75;
  bool sick = false;
  int32_t added = 0;
};

TEST(ItemTest, StockStaysWithinItsBoundsAndMarksTheItemFound) {
  FreshState();
  Item item;
  item.Init(MakeItem(ItemData::CATEGORY::OTHER, 1, 0));
  EXPECT_FALSE(item.isFind_);
  // Adding nothing must not mark the item as found, whereas SetHaveNum(0) below does mark it.
  item.AddHaveNum(0);
  EXPECT_FALSE(item.isFind_);
  item.haveNum_ = 97;
  // 97 + 5 would be 102, and the stock stops at 99.
  item.AddHaveNum(5);
  EXPECT_EQ(item.haveNum_, 99);
  EXPECT_TRUE(item.isFind_);
  item.haveNum_ = 2;
  // Taking 3 from a stock of 2 ends at 0, not at -1.
  item.AddHaveNum(-3);
  EXPECT_EQ(item.haveNum_, 0);
  Item other;
  other.Init(MakeItem(ItemData::CATEGORY::OTHER, 1, 0));
  other.SetHaveNum(0);
  EXPECT_TRUE(other.isFind_);
}

// The count is the shortfall divided by the item's value, rounded up, then limited by the stock.
// With 25 missing and a value of 10 that is 3 items; holding 2 lowers it to 2. A rename item
// counts once however many are held, and an effect value of 0 rules out a parameter item but not a
// rename item.
TEST(ItemTest, UsefulCountsAreTheItemsNeededToFillTheTarget) {
  FreshState();
  FakeCitizen citizen;
  struct Case {
    const char* name;
    int32_t category, value, held;
    int32_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {"a parameter item of value 10, 25 missing, 7 held", ItemData::CATEGORY::CITIZEN_PARAM_2, 10, 7, 3},
      {"the same with 2 held", ItemData::CATEGORY::CITIZEN_PARAM_2, 10, 2, 2},
      {"a cure item on a healthy resident", ItemData::CATEGORY::CITIZEN_CURE, 1, 5, 0},
      {"a rename item", ItemData::CATEGORY::RENAME, 1, 5, 1},
      {"a rename item without an effect value, as the name tag", ItemData::CATEGORY::RENAME, 0, 2, 1},
      {"a rename item none held", ItemData::CATEGORY::RENAME, 0, 0, 0},
      {"an item without an effect value", ItemData::CATEGORY::CITIZEN_PARAM_1, 0, 5, 0},
      {"an item with no rule", ItemData::CATEGORY::BUILDING_VISIT_PRICE, 5, 5, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    Item item;
    item.Init(MakeItem(c.category, c.value, c.held));
    EXPECT_EQ(item.GetPossibleUseItemNum(citizen), c.expected) << c.name;
  }
}

TEST(ItemTest, UsingItemsOnAResidentAppliesThemAndTakesThemFromStock) {
  FreshState();
  FakeCitizen citizen;
  Item item;
  item.Init(MakeItem(ItemData::CATEGORY::CITIZEN_PARAM_3, 10, 7));
  EXPECT_TRUE(item.Use(citizen, 3));
  // CITIZEN_PARAM_3 reaches the resident as index 2, and three items of value 10 arrive as 30
  // points in total.
  EXPECT_EQ(citizen.added, 2 * 1000 + 30);
  EXPECT_EQ(item.haveNum_, 4);
  citizen.sick = true;
  Item cure;
  cure.Init(MakeItem(ItemData::CATEGORY::CITIZEN_CURE, 1, 1));
  // The same kind of item counts 0 on a healthy resident, so the resident has to be made sick
  // before this check.
  EXPECT_EQ(cure.GetPossibleUseItemNum(citizen), 1);
  cure.Use(citizen, 1);
  EXPECT_FALSE(citizen.sick);
  EXPECT_EQ(cure.haveNum_, 0);
}

TEST(ItemTest, DevelopmentProgressFollowsTheResidentsParameters) {
  // One parameter a single point short already gives 99 instead of 100, while all zeros still give
  // 25, so development advances even with the weakest residents.
  EXPECT_EQ(Item::Develop::GetAddProgress({100, 100, 100, 99}), 99);
  EXPECT_EQ(Item::Develop::GetAddProgress({0, 0, 0, 0}), 25);
  Item::Develop d;
  // The second argument is the amount of progress needed: two steps of 30 make 60, which is held
  // at 50 and counts as finished. No item record is needed for this.
  d.Init(nullptr, 50);
  d.AddProgress(30);
  d.AddProgress(30);
  EXPECT_EQ(d.progress_, 50);
  EXPECT_TRUE(d.IsProgressMax());
}

TEST(PointTest, PointsStayBetweenZeroAndTheirMaximum) {
  FreshState();
  Point p;
  p.value_ = 30;
  p.AddValue(-50);
  EXPECT_EQ(p.value_, 0);
  p.value_ = 9990;
  p.AddValue(20);
  EXPECT_EQ(p.value_, 9999);
  // The largest int32_t must end at the cap as well; a sum that wrapped around to a negative
  // number would miss it.
  p.AddMonthlyValue(INT32_MAX);
  EXPECT_EQ(p.monthlyValue_, 9999);
}

// Shop records 0..n-1 of level 1 and rarity 0, whose weight is `weight`.
void LoadShop(int32_t n, int32_t weight) {
  std::string shop;
  for (int32_t i = 0; i < n; ++i) shop += std::to_string(i) + "\t1\t1\t0\t" + std::to_string(i) + "\t0\t10\t3\n";
  LoadAndInit(MemoryTables().Set("Shop.txt", shop).Set("Rality.txt", "0\t" + std::to_string(weight) + "\n"));
}

TEST(ShopTest, TheLineUpDrawsAtMostHalfTheCandidatesRoundedUp) {
  // Half rounded up gives 1, 2 and 5 entries for 1, 3 and 10 candidates. For 20 it would give 10,
  // but the line-up stops at 7.
  const std::pair<int32_t, size_t> cases[] = {{1, 1}, {3, 2}, {10, 5}, {20, 7}};
  for (const auto& [candidates, expected] : cases) {
    LoadShop(candidates, 5);
    AppData& app = AppData::Create();
    // A fixed seed makes each draw repeatable.
    LibRandom::SetRandSeed(candidates);
    Shop::InitShopList();
    ASSERT_EQ(app.shopList_.size(), expected) << candidates << " candidates";
    // A set keeps an id once, so a candidate drawn twice would leave it smaller than the line-up.
    std::set<int32_t> ids;
    for (const auto& s : app.shopList_) {
      ids.insert(s->data_->id_);
      EXPECT_TRUE(s->isNew_);
      EXPECT_EQ(s->stockNum_, 3);
    }
    EXPECT_EQ(ids.size(), expected) << "drawn twice";
  }
  LoadBundled();
}

// With one candidate the line-up has room for one entry, so only the weight of 0 can leave it
// empty.
TEST(ShopTest, ACandidateOfWeightZeroIsNeverDrawn) {
  LoadShop(1, 0);
  AppData& app = AppData::Create();
  Shop::InitShopList();
  EXPECT_TRUE(app.shopList_.empty());
  LoadBundled();
}

TEST(ShopTest, SoldOutEntriesStayInTheLineUpButAreNotOffered) {
  LoadShop(4, 5);
  AppData& app = AppData::Create();
  Shop::InitShopList();
  ASSERT_EQ(app.shopList_.size(), 2u);
  app.shopList_[0]->stockNum_ = 0;
  const auto offered = Shop::GetShopList();
  ASSERT_EQ(offered.size(), 1u);
  // Compares pointers: the offered entry is the very object in the line-up, so a change made
  // through one is seen through the other.
  EXPECT_EQ(offered[0], app.shopList_[1]);
  // The records are of level 1, so at shop level 0 none is a candidate. The new draw must also
  // clear out the entries left from the earlier one.
  app.SetSaveI(AppData::SAVEI_SHOP_LEVEL, 0);
  Shop::InitShopList();
  EXPECT_TRUE(app.shopList_.empty());
  LoadBundled();
}

TEST(ShopTest, YesterdaysEntriesMadeOverIntoTodaysSaveAsNewEntriesOfTheSameDraw) {
  LoadShop(10, 5);
  AppData& app = AppData::Create();
  LibRandom::SetRandSeed(4);
  Shop::InitShopList();
  ASSERT_EQ(app.shopList_.size(), 5u);
  std::vector<std::vector<uint8_t>> drawn;
  std::set<const Shop*> records;
  for (const auto& s : app.shopList_) {
    drawn.push_back(Write(*s));
    // Remembers the objects by address, to tell later whether the next draw reused them.
    records.insert(s.get());
    // Sold out and seen by the end of the day.
    s->stockNum_ = 0;
    s->isNew_ = false;
  }
  // The same seed repeats the same picks, so differences in the bytes could only come from state
  // left over from yesterday.
  LibRandom::SetRandSeed(4);
  Shop::InitShopList();
  ASSERT_EQ(app.shopList_.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    // Reuse and reset are checked separately: the object must be one of yesterday's, yet its bytes
    // must equal those of a first draw, with the stock refilled and the new mark set again.
    EXPECT_EQ(records.count(app.shopList_[i].get()), 1u) << "entry " << i << " is a new record";
    EXPECT_EQ(Write(*app.shopList_[i]), drawn[i]) << "entry " << i;
  }
  LoadBundled();
}

TEST(ShopTest, TheDailyDrawAnnouncesTheNewLineUpOnceTheShopIsUnlocked) {
  LoadShop(4, 5);
  AppData& app = AppData::Create();
  Shop::ExecuteDailyEvent();
  EXPECT_TRUE(app.popUpList_.empty());
  // The unlock flags are a bit mask, and MENU_FLAG_SHOP is a bit position, hence the shift.
  app.SetSaveI(AppData::SAVEI_MENU_UNLOCK_FLAG, 1 << Shop::MENU_FLAG_SHOP);
  Shop::ExecuteDailyEvent();
  EXPECT_EQ(app.popUpList_.size(), 1u);
  LoadBundled();
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

// Saving what was loaded gives the bytes that were loaded: no constructor
// puts entries in a saved list that reading would append to.
template <class T>
void ExpectStableRoundTrip(const std::shared_ptr<T>& obj, const char* name) {
  const auto first = Write(*obj);
  // Reading goes into a default-built object, so T needs a default constructor. Only what Write
  // puts out is compared; a field it leaves out would pass unnoticed.
  T back;
  Read(back, first);
  EXPECT_EQ(Write(back), first) << name;
}

TEST(SavedObjectsTest, SaveLoadAndSaveAgainGiveTheSameBytes) {
  AppData& app = FreshState();
  auto item = std::make_shared<Item>();
  item->Init(Data::GetInstance().itemData().Slot(0));
  item->AddHaveNum(4);
  ExpectStableRoundTrip(item, "item");
  auto point = std::make_shared<Point>();
  point->Init(Data::GetInstance().pointData().Slot(1));
  ExpectStableRoundTrip(point, "point");
  Shop::InitShopList();
  for (const auto& s : app.shopList_) ExpectStableRoundTrip(s, "shop");
  PopUp::Add(PopUpData::ID::CITIZEN_GET_HOBBY, String(u"a"),
             {PopUp::CitizenRef{Data::GetInstance().citizenData().Slots().front(), 2,
                                Data::GetInstance().hobbyData().Slot(0)}},
             true, false);
  ExpectStableRoundTrip(app.popUpList_.back(), "pop-up");
  // Equal bytes would not reveal values lost before the first write, so the age and the hobby
  // given to Add are checked directly.
  EXPECT_EQ(app.popUpList_.back()->citizenAgeList_[0], 2);
  EXPECT_NE(app.popUpList_.back()->hobbyData_, nullptr);
  auto develop = std::make_shared<Item::Develop>();
  develop->Init(Data::GetInstance().itemData().Slot(0), 40);
  ExpectStableRoundTrip(develop, "development");
}

}  // namespace
}  // namespace ardel::game::testing
