// The spatial bucket map: bucket ranges, growth in every direction, queries,
// updates and removal, and who keeps objects alive.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/bsp/BspMap.h"

namespace bsp_map_test {

using namespace ardel;
using namespace ardel::afw::bsp;

namespace {

class Item : public IBspObject {
 public:
  Item(float x, float y, float width, float height) : rect_{x, y, width, height} {}
  bool GetBspRect(BspRect& rect) override {
    if (!hasArea_) return false;
    rect = rect_;
    return true;
  }
  std::shared_ptr<BspKey> GetBspKey() override { return key_; }
  void SetBspKey(std::shared_ptr<BspKey> key) override { key_ = std::move(key); }

  void MoveTo(float x, float y) {
    rect_.x = x;
    rect_.y = y;
  }
  BspRect rect_;
  bool hasArea_ = true;
  std::shared_ptr<BspKey> key_;
};

using ItemPtr = std::shared_ptr<Item>;
ItemPtr MakeItem(float x, float y, float w, float h) { return std::make_shared<Item>(x, y, w, h); }

// 10 x 10 buckets; queries of single buckets by their bucket coordinates.
class BspMapTest : public ::testing::Test {
 protected:
  // The middle of a bucket (the edges of negative buckets are uneven: -10 lies in -2).
  std::vector<ItemPtr> InBucket(int bx, int by) { return Query(bx * 10.0f + 5, by * 10.0f + 5, 1, 1); }
  std::vector<ItemPtr> Query(float x, float y, float w, float h) {
    auto found = map_.GetRange(x, y, w, h);
    return std::vector<ItemPtr>(found.begin(), found.end());
  }
  BspMap<Item> map_{10, 10};
};

using Items = std::vector<ItemPtr>;

}  // namespace

TEST_F(BspMapTest, ObjectIsInTheBucketsItsRectangleCovers) {
  auto a = MakeItem(5, 5, 10, 10);  // covers buckets (0, 0) to (1, 1)
  map_.Add(a);
  for (auto [bx, by] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EXPECT_EQ(InBucket(bx, by), Items{a}) << bx << "," << by;
  }
  for (auto [bx, by] : std::vector<std::pair<int, int>>{{2, 0}, {0, 2}, {2, 2}, {-1, 0}, {0, -1}}) {
    EXPECT_TRUE(InBucket(bx, by).empty()) << bx << "," << by;
  }
  ASSERT_TRUE(a->key_);
  EXPECT_TRUE(a->key_->contents_->range_.Equals(BspRange{0, 0, 1, 1}));
  EXPECT_EQ(map_.Count(), 1);
  EXPECT_EQ(map_[0], a);
}

// Negative coordinates: -1 to -9 give bucket -1, -10 gives -2; the grid grows
// to the left and above and keeps what it held.
TEST_F(BspMapTest, GrowsInEveryDirection) {
  auto origin = MakeItem(0, 0, 1, 1);
  auto left = MakeItem(-5, 0, 1, 1);
  auto further = MakeItem(-10, 0, 1, 1);
  auto up = MakeItem(0, -25, 1, 1);
  auto far = MakeItem(95, 95, 1, 1);
  for (const auto& item : {origin, left, further, up, far}) map_.Add(item);
  EXPECT_TRUE(left->key_->contents_->range_.Equals(BspRange{-1, 0, -1, 0}));
  EXPECT_TRUE(further->key_->contents_->range_.Equals(BspRange{-2, 0, -2, 0}));
  EXPECT_EQ(InBucket(0, 0), Items{origin});
  EXPECT_EQ(InBucket(-1, 0), Items{left});
  EXPECT_EQ(InBucket(-2, 0), Items{further});
  EXPECT_EQ(InBucket(0, -3), Items{up});
  EXPECT_EQ(InBucket(9, 9), Items{far});
  EXPECT_EQ(Query(-15, -25, 40, 40), (Items{up, further, left, origin}));
}

TEST_F(BspMapTest, QueryReturnsEachObjectOnceInOrderOfFirstBucket) {
  auto big = MakeItem(0, 0, 20, 20);   // buckets (0..1, 0..1)
  auto late = MakeItem(0, 0, 1, 1);    // bucket (0, 0), added later
  auto right = MakeItem(15, 0, 1, 1);  // bucket (1, 0)
  auto below = MakeItem(0, 15, 1, 1);  // bucket (0, 1)
  for (const auto& item : {right, below, big, late}) map_.Add(item);
  // Row 0: (0,0) holds big, late; (1,0) holds right, big. Row 1: (0,1) below, big.
  EXPECT_EQ(Query(0, 0, 20, 20), (Items{big, late, right, below}));
  // Selection goes by buckets: a point far from `late` in the same bucket finds it.
  EXPECT_EQ(Query(9, 9, 1, 1), (Items{big, late}));
}

TEST_F(BspMapTest, BufferedQueryReusesItsBuffer) {
  std::vector<ItemPtr> items;  // ten in bucket (0, 0), two in bucket (1, 0)
  for (int i = 0; i < 12; ++i) items.push_back(MakeItem(static_cast<float>(i), 0, 1, 1));
  for (const auto& item : items) map_.Add(item);

  BspMap<Item>::ObjectArray list;
  EXPECT_EQ(map_.GetRange(0, 0, 1, 1, list), 10);
  EXPECT_EQ(list.Length(), 10);
  EXPECT_EQ(map_.GetRange(0, 0, 20, 1, list), 12);
  EXPECT_EQ(list.Length(), 12);  // replaced by one of exactly the needed length
  EXPECT_EQ(Items(list.begin(), list.end()), items);

  map_.Remove(items[0]);
  BspMap<Item>::ObjectArray again;
  EXPECT_EQ(map_.GetRange(0, 0, 20, 1, again), 11);
  EXPECT_TRUE(again.SameAs(list));
  EXPECT_EQ(again[0], items[1]);
  EXPECT_EQ(again[10], items[11]);
  EXPECT_EQ(again[11], items[11]);  // left from the earlier query
  EXPECT_EQ(map_.GetRange(50, 50, 1, 1, again), 0);
  EXPECT_EQ(again[0], items[1]);
}

TEST_F(BspMapTest, ArrayQueryKeepsOneArrayPerCountBelowTen) {
  for (int i = 0; i < 10; ++i) map_.Add(MakeItem(static_cast<float>(i), 0, 1, 1));
  for (int i = 0; i < 2; ++i) map_.Add(MakeItem(static_cast<float>(i), 10, 1, 1));
  auto ten = map_.GetRange(0, 0, 1, 1);
  EXPECT_EQ(ten.Length(), 10);
  EXPECT_FALSE(ten.SameAs(map_.GetRange(0, 0, 1, 1)));  // 10 or more: a new array each time

  auto two = map_.GetRange(0, 10, 1, 1);
  EXPECT_EQ(two.Length(), 2);
  EXPECT_TRUE(two.SameAs(map_.GetRange(0, 10, 1, 1)));
  EXPECT_EQ(map_.GetRange(90, 90, 1, 1).Length(), 0);
}

TEST_F(BspMapTest, TwoQueriesWithThreeResultsShareTheArray) {
  for (int i = 0; i < 3; ++i) map_.Add(MakeItem(static_cast<float>(i), 0, 1, 1));
  for (int i = 0; i < 3; ++i) map_.Add(MakeItem(static_cast<float>(i), 20, 1, 1));
  auto a = map_.GetRange(0, 0, 1, 1);
  const Items before(a.begin(), a.end());
  auto b = map_.GetRange(0, 20, 1, 1);
  EXPECT_EQ(a.Length(), 3);
  EXPECT_TRUE(a.SameAs(b));
  EXPECT_NE(Items(a.begin(), a.end()), before);  // overwritten by the second query
}

TEST_F(BspMapTest, UpdateMovesTheEntry) {
  auto a = MakeItem(0, 0, 15, 1);  // buckets (0, 0), (1, 0)
  map_.Add(a);
  const auto entry = a->key_->contents_;

  a->MoveTo(3, 2);  // same buckets: nothing changes
  map_.Update(a);
  EXPECT_EQ(a->key_->contents_, entry);
  EXPECT_TRUE(entry->range_.Equals(BspRange{0, 0, 1, 0}));

  a->MoveTo(12, -5);  // buckets (1..2, -1): grows upward
  map_.Update(a);
  EXPECT_TRUE(entry->range_.Equals(BspRange{1, -1, 2, -1}));
  EXPECT_TRUE(InBucket(0, 0).empty());
  EXPECT_TRUE(InBucket(1, 0).empty());
  EXPECT_EQ(InBucket(1, -1), Items{a});
  EXPECT_EQ(InBucket(2, -1), Items{a});
  EXPECT_EQ(map_.Count(), 1);

  a->hasArea_ = false;  // no area now: the entry keeps its buckets
  map_.Update(a);
  EXPECT_EQ(InBucket(2, -1), Items{a});

  auto fresh = MakeItem(0, 0, 1, 1);  // no key yet: added
  map_.Update(fresh);
  EXPECT_EQ(map_.Count(), 2);
  EXPECT_EQ(InBucket(0, 0), Items{fresh});
}

TEST_F(BspMapTest, UpdateKeepsOverlappingBucketsInPlace) {
  auto a = MakeItem(0, 0, 20, 1);  // (0, 0), (1, 0)
  auto b = MakeItem(15, 0, 1, 1);  // (1, 0), added after a
  map_.Add(a);
  map_.Add(b);
  a->MoveTo(10, 0);  // (1, 0), (2, 0): stays first in (1, 0)
  map_.Update(a);
  EXPECT_EQ(InBucket(1, 0), (Items{a, b}));
  EXPECT_EQ(InBucket(2, 0), Items{a});
  EXPECT_TRUE(InBucket(0, 0).empty());
}

TEST_F(BspMapTest, RemoveTakesTheObjectOutAndLeavesItsKey) {
  auto never = MakeItem(0, 0, 1, 1);
  map_.Remove(never);
  EXPECT_EQ(map_.Count(), 0);
  EXPECT_FALSE(never->key_);

  auto a = MakeItem(0, 0, 15, 15);
  auto b = MakeItem(5, 5, 1, 1);
  map_.Add(a);
  map_.Add(b);
  map_.Remove(a);
  EXPECT_EQ(map_.Count(), 1);
  EXPECT_EQ(map_[0], b);
  EXPECT_EQ(Query(0, 0, 20, 20), Items{b});
  EXPECT_TRUE(a->key_);
  map_.Remove(a);  // stale key: nothing more to take out
  EXPECT_EQ(map_.Count(), 1);
}

TEST_F(BspMapTest, AddingTwiceRegistersTwice) {
  auto a = MakeItem(0, 0, 1, 1);
  map_.Add(a);
  map_.Add(a);
  EXPECT_EQ(map_.Count(), 2);
  EXPECT_EQ(InBucket(0, 0), (Items{a, a}));
  map_.Remove(a);  // the second entry (the key's) and the first list occurrence
  EXPECT_EQ(map_.Count(), 1);
  EXPECT_EQ(InBucket(0, 0), Items{a});
}

TEST_F(BspMapTest, ObjectsWithoutAreaOrWithZeroWidth) {
  auto none = MakeItem(0, 0, 1, 1);
  none->hasArea_ = false;
  map_.Add(none);
  EXPECT_EQ(map_.Count(), 0);
  EXPECT_FALSE(none->key_);

  auto flat = MakeItem(10, 0, 0, 5);  // X1 = 1, X2 = 0: in the list, in no bucket
  map_.Add(flat);
  EXPECT_EQ(map_.Count(), 1);
  EXPECT_TRUE(flat->key_->contents_->range_.Equals(BspRange{1, 0, 0, 0}));
  EXPECT_TRUE(Query(-50, -50, 100, 100).empty());
}

TEST_F(BspMapTest, BadArguments) {
  EXPECT_THROW(BspMap<Item>(0, 10), ArgumentOutOfRangeException);
  EXPECT_THROW(BspMap<Item>(10, -1), ArgumentOutOfRangeException);
  EXPECT_THROW(map_.Add(nullptr), ArgumentNullException);
  EXPECT_THROW(map_.Update(nullptr), ArgumentNullException);
  EXPECT_THROW(map_.Remove(nullptr), ArgumentNullException);
  EXPECT_THROW(map_[0], ArgumentOutOfRangeException);
  EXPECT_THROW(map_[-1], ArgumentOutOfRangeException);
}

// Far-away, huge, infinite or not-a-number rectangles neither exhaust memory
// nor hang: growth beyond the grid limit is refused with the map unchanged,
// and a query far beyond the grid only visits the grid.
TEST_F(BspMapTest, ExtremeRectangles) {
  auto home = MakeItem(0, 0, 1, 1);
  map_.Add(home);
  const float inf = std::numeric_limits<float>::infinity();
  for (auto item :
       {MakeItem(1e9f, 0, 1, 1), MakeItem(-1e9f, -1e9f, 1, 1), MakeItem(0, 0, inf, 1), MakeItem(-inf, 0, 1, 1)}) {
    EXPECT_THROW(map_.Add(item), ArgumentOutOfRangeException);
    EXPECT_FALSE(item->key_);
  }
  auto mover = MakeItem(0, 0, 1, 1);
  map_.Add(mover);
  mover->MoveTo(0, 3e9f);
  EXPECT_THROW(map_.Update(mover), ArgumentOutOfRangeException);
  EXPECT_TRUE(mover->key_->contents_->range_.Equals(BspRange{0, 0, 0, 0}));
  EXPECT_EQ(map_.Count(), 2);

  auto nan = MakeItem(std::nanf(""), 5, 1, 1);  // a NaN coordinate counts as 0
  map_.Add(nan);
  EXPECT_EQ(InBucket(0, 0), (Items{home, mover, nan}));

  EXPECT_EQ(Query(-3e9f, -3e9f, 6e9f, 6e9f), (Items{home, mover, nan}));
  EXPECT_EQ(Query(-inf, -inf, inf, inf), (Items{home, mover, nan}));  // -inf + inf - 1 is NaN: bucket 0
}

// The map owns the objects it lists; an entry does not own its object, so a
// removed object, or one of a destroyed map, is freed with its last owner.
TEST(BspMapOwnershipTest, NoCycleKeepsObjectsAlive) {
  std::weak_ptr<Item> removed, listed;
  {
    BspMap<Item> map(10, 10);
    auto a = MakeItem(0, 0, 1, 1);
    auto b = MakeItem(0, 0, 1, 1);
    map.Add(a);
    map.Add(b);
    map.Remove(a);
    removed = a;
    listed = b;
    a.reset();
    EXPECT_TRUE(removed.expired());
    b.reset();
    EXPECT_FALSE(listed.expired());  // still in the map
    EXPECT_EQ(map.GetRange(0, 0, 1, 1).Length(), 1);
  }
  EXPECT_TRUE(listed.expired());
}

}  // namespace bsp_map_test
