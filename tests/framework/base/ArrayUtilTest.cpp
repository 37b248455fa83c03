/*
 * Checks ArrayUtil's sorting, searching, editing and array-building helpers on Array, std::vector,
 * Vector and FastVector lists. The sort tests compare results with std::sort or with small
 * hand-worked lists, and pass recording callbacks to see which exchanges the sort asks for. A null
 * comparer asks for the element type's natural order, and a null change callback leaves the
 * exchanging to the sort itself. Random input comes from fixed seeds, so a failing list can be
 * produced again. The tests share the small helpers at the top but no mutable state of their own,
 * so they need no particular order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "framework/base/ArrayUtil.h"
#include "framework/base/FastVector.h"
#include "framework/base/Vector.h"

using namespace ardel;
using ardel::java::util::Vector;
using ardel::stage::type::Rect;
using ardel::stage::util::ArrayUtil;
using ardel::stage::util::FastVector;

namespace {

// An object with a natural order by `value`; `tag` tells equal ones apart.
struct Item {
  int32_t value;
  char tag;
  // Negative when this item goes first. The tag takes no part, so items with equal values compare
  // as 0 and only the sort decides their order.
  int64_t CompareTo(const Item& o) const { return value - o.value; }
};
using ItemRef = std::shared_ptr<Item>;

ItemRef MakeItem(int32_t value, char tag = ' ') { return std::make_shared<Item>(Item{value, tag}); }

// Widens before subtracting, so two distant ints cannot overflow and flip the sign of the result.
const ArrayUtil::CompareMethod<int32_t> kAscending = [](const int32_t& a, const int32_t& b) -> int64_t {
  return static_cast<int64_t>(a) - b;
};

// Gives n values from 0 to range - 1; range must be above zero because it is the divisor. A small
// range forces many duplicates, a large one makes them rare. The standard fixes the output of
// mt19937, so a seed gives the same list on every platform.
std::vector<int32_t> RandomInts(int32_t n, uint32_t seed, int32_t range) {
  std::mt19937 random(seed);
  std::vector<int32_t> v(static_cast<std::size_t>(n));
  for (int32_t& x : v) x = static_cast<int32_t>(random() % static_cast<uint32_t>(range));
  return v;
}

}  // namespace

TEST(ArrayUtilSortTest, BubbleSortIsStable) {
  Array<ItemRef> list{MakeItem(2, 'a'), MakeItem(1), MakeItem(2, 'b')};
  // With no comparer given, the items are ordered through their CompareTo. The tags then show that
  // 'a' still stands before 'b' among the two items of value 2.
  ArrayUtil::Sort(list, nullptr, nullptr);
  EXPECT_EQ(list[0]->value, 1);
  EXPECT_EQ(list[1]->tag, 'a');
  EXPECT_EQ(list[2]->tag, 'b');

  // Many equal keys keep their first order.
  std::vector<std::pair<int32_t, int32_t>> pairs;
  // Each key from 0 to 4 occurs 40 times, and the second number records the place in the input.
  for (int32_t i = 0; i < 200; ++i) pairs.emplace_back(i % 5, i);
  ArrayUtil::Sort(
      pairs, [](const auto& x, const auto& y) -> int64_t { return x.first - y.first; }, nullptr);
  // Neighbours must either rise in key or, within one key, rise in input place. A single exchange
  // of equal keys left in the result breaks this.
  for (std::size_t i = 1; i < pairs.size(); ++i) {
    ASSERT_TRUE(pairs[i - 1].first < pairs[i].first ||
                (pairs[i - 1].first == pairs[i].first && pairs[i - 1].second < pairs[i].second));
  }
}

TEST(ArrayUtilSortTest, TheChangeCallbackDoesTheExchange) {
  Array<int32_t> list{3, 1, 2};
  std::vector<std::pair<int32_t, int32_t>> calls;
  // The exchange is wholly the callback's work, which is why it swaps the list itself. From {3, 1,
  // 2} the call (0, 1) gives {1, 3, 2} and the call (1, 2) gives {1, 2, 3}.
  ArrayUtil::Sort(list, kAscending, [&](int32_t i, int32_t j) {
    calls.emplace_back(i, j);
    std::swap(list[i], list[j]);
  });
  EXPECT_EQ(list.ToVector(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(calls, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 2}}));

  // A callback that exchanges nothing leaves the list as it was.
  Array<int32_t> untouched{2, 1};
  int32_t count = 0;
  // The sort must still end although the pair stays out of order: one pair to compare means one
  // call, and no further pass over it.
  ArrayUtil::Sort(untouched, kAscending, [&](int32_t, int32_t) { ++count; });
  EXPECT_EQ(untouched.ToVector(), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(count, 1);
}

TEST(ArrayUtilSortTest, QuickSortOfTwoCallsTheCallbackOnce) {
  Array<int32_t> list{5, 3};
  std::vector<std::pair<int32_t, int32_t>> calls;
  // The recorded pair also fixes the argument order, lower index first, which a callback that
  // moves parallel data can depend on.
  ArrayUtil::QuickSort(list, kAscending, [&](int32_t i, int32_t j) {
    calls.emplace_back(i, j);
    std::swap(list[i], list[j]);
  });
  EXPECT_EQ(calls, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
  EXPECT_EQ(list.ToVector(), (std::vector<int32_t>{3, 5}));

  // Without exchanging, the sort never swaps by itself.
  Array<int32_t> kept{5, 3};
  ArrayUtil::QuickSort(kept, kAscending, [](int32_t, int32_t) {});
  EXPECT_EQ(kept.ToVector(), (std::vector<int32_t>{5, 3}));
}

TEST(ArrayUtilSortTest, AnEqualRangeIsNotTouched) {
  Array<int32_t> list{9, 4, 4, 4, 4, 0};
  int32_t calls = 0;
  // The arguments are start and count, so this covers the four 4s at indices 1 to 4. The 9 and the
  // 0 on either side are out of order with them and would cause calls if the range reached too
  // far.
  ArrayUtil::QuickSort(list, 1, 4, kAscending, [&](int32_t, int32_t) { ++calls; });
  EXPECT_EQ(calls, 0);
  ArrayUtil::Sort(list, 1, 4, kAscending, [&](int32_t, int32_t) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(list.ToVector(), (std::vector<int32_t>{9, 4, 4, 4, 4, 0}));
}

TEST(ArrayUtilSortTest, QuickSortOrdersEveryKindOfList) {
  // The lengths run from a single element to 1000, and each is tried with only three different
  // values and with nearly distinct ones.
  for (int32_t n : {1, 2, 3, 10, 257, 1000}) {
    for (int32_t range : {3, 1000000}) {
      std::vector<int32_t> expected = RandomInts(n, static_cast<uint32_t>(n + range), range);
      // All four lists are filled from the same unsorted values before expected itself is sorted,
      // so the order of these steps matters.
      Array<int32_t> array = Array<int32_t>::FromVector(expected);
      std::vector<int32_t> plain = expected;
      Vector<int32_t> vector;
      FastVector<int32_t> fast;
      for (int32_t v : expected) {
        vector.AddElement(v);
        fast.AddElement(v);
      }
      std::sort(expected.begin(), expected.end());

      ArrayUtil::QuickSort(array, kAscending, nullptr);
      ArrayUtil::QuickSort(plain, kAscending, nullptr);
      ArrayUtil::QuickSort(vector, nullptr, nullptr);  // the natural order of ints
      // The FastVector goes in by pointer, which covers that form of the call as well.
      ArrayUtil::QuickSort(&fast, kAscending, nullptr);
      EXPECT_EQ(array.ToVector(), expected) << n;
      EXPECT_EQ(plain, expected) << n;
      EXPECT_EQ(vector.ToArray().ToVector(), expected) << n;
      // Only the first n entries of the backing storage are compared, so room beyond the elements
      // does not affect the result.
      EXPECT_EQ(std::vector<int32_t>(fast.elementData.begin(), fast.elementData.begin() + n), expected) << n;
    }
  }
  // A middle range only.
  Array<int32_t> part{9, 8, 7, 6, 5, 4};
  // Start 1 and count 4 sort 8, 7, 6, 5 and leave the 9 and the 4 at the ends where they were.
  ArrayUtil::QuickSort(part, 1, 4, kAscending, nullptr);
  EXPECT_EQ(part.ToVector(), (std::vector<int32_t>{9, 5, 6, 7, 8, 4}));
  // A count of -1 means up to the end of the list: from index 3 the values 7, 8, 4 become 4, 7, 8.
  ArrayUtil::QuickSort(part, 3, -1, kAscending, nullptr);
  EXPECT_EQ(part.ToVector(), (std::vector<int32_t>{9, 5, 6, 4, 7, 8}));
}

// The keyed sort leaves every element where the quick sort leaves it, equal
// keys included (each element is told apart by its place in the input), on
// lists in every state of order: random with few and many keys, in order,
// reversed, all equal, and a height map after placements (in order by
// 100 x height + column, then a run of columns raised and sorted again).
TEST(ArrayUtilSortTest, TheKeyedQuickSortLeavesTheQuickSortsOrder) {
  // The place is the index in the input. It is never compared by the sorts, so it reveals how each
  // of them arranged equal keys.
  struct Point {
    int32_t key, place;
  };
  auto keyOf = [](const Point& p) { return static_cast<int64_t>(p.key); };
  const ArrayUtil::CompareMethod<Point> byKey = [](const Point& a, const Point& b) -> int64_t {
    return static_cast<int64_t>(a.key) - b.key;
  };
  // One room serves every list in this test, long and short in turn, so whatever an earlier sort
  // leaves in it must not influence a later one.
  ArrayUtil::KeyedSortRoom room;
  // The quick sort's order, checked against the keyed one's.
  auto check = [&](const std::vector<int32_t>& keys, const char* what) {
    std::vector<Point> quick, keyed;
    for (int32_t i = 0; i < static_cast<int32_t>(keys.size()); ++i) quick.push_back({keys[static_cast<size_t>(i)], i});
    keyed = quick;
    ArrayUtil::QuickSort(quick, byKey, nullptr);
    ArrayUtil::QuickSortByKey(keyed, keyOf, room);
    int32_t differ = 0;
    // Comparing places is enough, since a place belongs to exactly one point and so settles the
    // key too.
    for (size_t i = 0; i < quick.size(); ++i) differ += quick[i].place != keyed[i].place ? 1 : 0;
    EXPECT_EQ(differ, 0) << what << ", " << keys.size() << " keys";
    return quick;
  };
  for (int32_t n : {0, 1, 2, 3, 10, 257, 1000}) {
    // A range of 1 makes every key 0, which is the all-equal case.
    for (int32_t range : {1, 3, 1000000}) {
      std::vector<int32_t> keys = RandomInts(n, static_cast<uint32_t>(n * 7 + range), range);
      check(keys, "random");
      // The same keys are reused sorted and then reversed, so each round covers three states of
      // order with identical contents.
      std::sort(keys.begin(), keys.end());
      check(keys, "in order");
      std::reverse(keys.begin(), keys.end());
      check(keys, "reversed");
    }
  }
  // Height maps of 1024 columns, each placement's map sorted from the last.
  std::mt19937 random(7);
  std::vector<std::pair<int32_t, int32_t>> columns(1024);  // column, height
  // All columns start at height 0 and in column order, so the first map is sorted except for the
  // run that is raised.
  for (int32_t x = 0; x < 1024; ++x) columns[static_cast<size_t>(x)] = {x, 0};
  for (int32_t placement = 0; placement < 20; ++placement) {
    // A run may reach past column 1023, in which case it just covers fewer columns. The start is
    // drawn before the width, and changing the order of the draws changes every map that follows.
    const auto from = static_cast<int32_t>(random() % 1024), width = static_cast<int32_t>(1 + random() % 300);
    const auto height = static_cast<int32_t>(random() % 40);
    for (auto& [x, y] : columns) {
      // Adding one to a height of 0 to 39 means each placement really raises its run.
      if (x >= from && x < from + width) y += height + 1;
    }
    std::vector<int32_t> keys;
    // Columns go up to 1023 while a height step is worth only 100, so different columns can share
    // a key: column 150 at height 0 and column 50 at height 1 both give 150. These ties are where
    // the two sorts could differ.
    for (const auto& [x, y] : columns) keys.push_back(100 * y + x);
    // The next placement starts from the quick sort's order.
    const std::vector<Point> order = check(keys, "height map");
    std::vector<std::pair<int32_t, int32_t>> next;
    // A place indexes the columns as they stood when the keys were built, so next must be filled
    // completely before it replaces columns.
    for (const Point& p : order) next.push_back(columns[static_cast<size_t>(p.place)]);
    columns = next;
  }
}

TEST(ArrayUtilSortTest, ASortInsideAComparisonKeepsTheOuterOne) {
  std::vector<int32_t> outer = RandomInts(300, 11, 1000);
  std::vector<int32_t> expected = outer;
  std::sort(expected.begin(), expected.end());
  int32_t inner = 0;
  ArrayUtil::QuickSort(
      outer,
      [&](const int32_t& a, const int32_t& b) -> int64_t {
        // Every 97th comparison runs a whole second sort. Ordering 300 elements takes at least 299
        // comparisons, so this happens three times or more while the outer sort still has ranges
        // to finish.
        if (++inner % 97 == 0) {
          // The running count is the seed, so the nested lists differ from one another.
          std::vector<int32_t> other = RandomInts(50, static_cast<uint32_t>(inner), 100);
          ArrayUtil::QuickSort(other, kAscending, nullptr);
          EXPECT_TRUE(std::is_sorted(other.begin(), other.end()));
        }
        return static_cast<int64_t>(a) - b;
      },
      nullptr);
  EXPECT_EQ(outer, expected);
}

TEST(ArrayUtilSortTest, AComparisonThatContradictsItselfFails) {
  // "Greater" as a bool: it calls a smaller first element equal.
  std::vector<int32_t> list = RandomInts(50, 5, 1000);
  // The bool turns into 1 or 0 and never into a negative number: 5 against 3 gives 1, yet 3
  // against 5 gives 0. The sort must answer such a comparer with an exception instead of running
  // on.
  EXPECT_THROW(ArrayUtil::QuickSort(
                   list, [](const int32_t& a, const int32_t& b) -> int64_t { return a > b; }, nullptr),
               InvalidOperationException);
  // The same list sorts afterwards: the range stack is clean again.
  ArrayUtil::QuickSort(list, kAscending, nullptr);
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
}

TEST(ArrayUtilSortTest, BuiltInComparers) {
  Array<String> texts{String(u"いぬ"), String(), String(u"b"), String(u"A"), String(), String(u"a")};
  // Absent strings come first, and a lower-case letter stands before its capital, with both before
  // the next letter. Plain code unit order would put "A" ahead of "a".
  ArrayUtil::Sort(texts, nullptr, nullptr);
  EXPECT_TRUE(texts[0].IsNull());
  EXPECT_TRUE(texts[1].IsNull());
  EXPECT_EQ(texts[2], String(u"a"));
  EXPECT_EQ(texts[3], String(u"A"));
  EXPECT_EQ(texts[4], String(u"b"));
  EXPECT_EQ(texts[5], String(u"いぬ"));

  Array<double> numbers{2.5, std::nan(""), -1.0, 2.5};
  // NaN sorts below every number, including negative ones, which gives it a definite place
  // although the < operator has none for it.
  ArrayUtil::Sort(numbers, nullptr, nullptr);
  EXPECT_TRUE(std::isnan(numbers[0]));
  EXPECT_EQ(numbers[1], -1.0);
  EXPECT_EQ(numbers[3], 2.5);

  // Objects through their own comparison; a later absent one fails when it
  // is the first operand.
  Vector<ItemRef> items;
  items.AddElement(MakeItem(3));
  items.AddElement(MakeItem(1));
  ArrayUtil::QuickSort(items, nullptr, nullptr);
  EXPECT_EQ(items.ElementAt(0)->value, 1);
  // The list becomes 1, absent, 3. The first element stays present, so a comparer is still found
  // and the failure comes from the comparison itself; an absent first element fails differently,
  // as the next test shows.
  items.InsertElementAt(nullptr, 1);
  EXPECT_THROW(ArrayUtil::Sort(items, nullptr, nullptr), NullReferenceException);
}

TEST(ArrayUtilSortTest, NoBuiltInComparer) {
  // Passes only if the call throws this kind of exception with exactly this message. Returning
  // normally is reported as a failure, and any other exception escapes and fails the test.
  auto expectNoComparer = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no failure";
    } catch (const InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), String(u"比較メソッドを指定してください。"));
    }
  };
  // Key/value pairs and rectangles have no natural order.
  std::vector<std::pair<ItemRef, int32_t>> pairs{{MakeItem(2), 1}, {MakeItem(1), 2}};
  ItemRef first = pairs[0].first;
  expectNoComparer([&] { ArrayUtil::Sort(pairs, nullptr, nullptr); });
  EXPECT_EQ(pairs[0].first, first);  // untouched
  Array<Rect> rects{Rect(1, 1, 1, 1), Rect(0, 0, 1, 1)};
  expectNoComparer([&] { ArrayUtil::QuickSort(rects, nullptr, nullptr); });
  // Even ints give no comparer here: the method is found from the list's contents, and an empty
  // list has none to look at.
  expectNoComparer([&] { ArrayUtil::GetCompareMethod(Array<int32_t>(0)); });
  // An absent first element likewise offers nothing to take a natural order from, although the
  // second one could be compared.
  Array<ItemRef> nullFirst{nullptr, MakeItem(1)};
  expectNoComparer([&] { ArrayUtil::Sort(nullFirst, nullptr, nullptr); });

  // An empty list sorts without asking for a comparer.
  Array<Rect> none(0);
  ArrayUtil::Sort(none, nullptr, nullptr);
  ArrayUtil::QuickSort(none, nullptr, nullptr);
  // An absent array, and below it a null list pointer, count as nothing to sort and do not throw.
  // The cast there only tells the template which list type is meant.
  ArrayUtil::Sort(Array<Rect>(), nullptr, nullptr);
  ArrayUtil::QuickSort(static_cast<FastVector<Rect>*>(nullptr), nullptr, nullptr);
}

TEST(ArrayUtilSortTest, RangesOutsideTheListFail) {
  Array<int32_t> list{3, 2, 1};
  // Start 1 with count 3 would need index 3 in a list of three. The unchanged list below shows
  // that the range is refused before anything moves.
  EXPECT_THROW(ArrayUtil::Sort(list, 1, 3, kAscending, nullptr), IndexOutOfRangeException);
  EXPECT_THROW(ArrayUtil::QuickSort(list, -1, 2, kAscending, nullptr), IndexOutOfRangeException);
  EXPECT_EQ(list.ToVector(), (std::vector<int32_t>{3, 2, 1}));
  // A count of 0 is valid and sorts nothing. With -1, a start equal to the length is also
  // accepted, because the rest of the list is then empty.
  ArrayUtil::Sort(list, 2, 0, kAscending, nullptr);
  ArrayUtil::Sort(list, 3, -1, kAscending, nullptr);  // nothing left
  EXPECT_EQ(list.ToVector(), (std::vector<int32_t>{3, 2, 1}));
}

TEST(ArrayUtilSearchTest, ByComparisonAndByEquality) {
  Array<int32_t> list{4, 7, 4, 9, 7};
  // The first match wins, so the 7 at index 1 is found and not the one at index 4.
  EXPECT_EQ(ArrayUtil::Search(list, 7, kAscending), 1);
  EXPECT_EQ(ArrayUtil::Search(list, 7, nullptr), 1);  // natural order
  // The numbers are start and count, with -1 for the rest of the list. The result is an index into
  // the whole list, not one relative to the start.
  EXPECT_EQ(ArrayUtil::Search(list, 4, 2, -1, kAscending), 2);
  EXPECT_EQ(ArrayUtil::Search(list, 7, 2, -1, kAscending), 4);
  // Count 3 covers indices 0 to 2, so the 9 at index 3 is not seen.
  EXPECT_EQ(ArrayUtil::Search(list, 9, 0, 3, kAscending), -1);
  EXPECT_EQ(ArrayUtil::Search(list, 5, kAscending), -1);
  EXPECT_EQ(ArrayUtil::Search(Array<int32_t>(), 5, kAscending), -1);

  Vector<ItemRef> items;
  items.AddElement(MakeItem(1, 'x'));
  items.AddElement(MakeItem(2, 'y'));
  items.AddElement(MakeItem(3, 'y'));
  // An equality method may compare an element with a key of another type, here an item with a
  // char, so no dummy item has to be built for a search.
  auto byTag = [](const ItemRef& item, const char& tag) { return item->tag == tag; };
  EXPECT_EQ(ArrayUtil::Search(items, 'y', byTag), 1);
  EXPECT_EQ(ArrayUtil::Search(items, 'y', 2, -1, byTag), 2);
  EXPECT_EQ(ArrayUtil::Search(items, 'z', byTag), -1);
  const ArrayUtil::EqualsMethod<ItemRef, char> method = byTag;
  EXPECT_EQ(ArrayUtil::Search(items, 'x', method), 0);
  // An empty method on a list with elements throws, whereas an absent list merely reports -1.
  EXPECT_THROW(ArrayUtil::Search(items, 'x', ArrayUtil::EqualsMethod<ItemRef, char>()), NullReferenceException);
  EXPECT_EQ(ArrayUtil::Search(static_cast<Vector<ItemRef>*>(nullptr), 'x', byTag), -1);
}

TEST(ArrayUtilEditTest, ShuffleKeepsTheElements) {
  Array<int32_t> one{42};
  ArrayUtil::Shuffle(one);
  EXPECT_EQ(one[0], 42);
  std::vector<int32_t> many(100);
  for (int32_t i = 0; i < 100; ++i) many[static_cast<std::size_t>(i)] = i;
  ArrayUtil::Shuffle(many);
  // The resulting order is random and cannot be predicted. Sorting a copy shows that each number
  // from 0 to 99 is still there exactly once.
  std::vector<int32_t> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  for (int32_t i = 0; i < 100; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
  ArrayUtil::Shuffle(Array<int32_t>(0));
}

TEST(ArrayUtilEditTest, ChangeAndInit) {
  Vector<String> v;
  v.AddElement(u"a");
  v.AddElement(u"b");
  ArrayUtil::Change(v, 0, 1);
  EXPECT_EQ(v.ElementAt(0), String(u"b"));
  FastVector<int32_t> f;
  f.AddElement(1);
  f.AddElement(2);
  ArrayUtil::Change(f, 0, 1);
  EXPECT_EQ(f.elementData[0], 2);
  Array<int32_t> a{1, 2, 3};
  ArrayUtil::Change(a, 0, 2);
  EXPECT_EQ(a.ToVector(), (std::vector<int32_t>{3, 2, 1}));
  // Index 3 is just past the end of the three elements.
  EXPECT_THROW(ArrayUtil::Change(a, 0, 3), IndexOutOfRangeException);

  ArrayUtil::Init(a, 7);
  EXPECT_EQ(a.ToVector(), (std::vector<int32_t>{7, 7, 7}));
  Array<int64_t> longs(2);
  // The value needs more than 32 bits, so passing it through an int anywhere would show up here.
  ArrayUtil::Init(longs, int64_t{1} << 40);
  EXPECT_EQ(longs[1], int64_t{1} << 40);
  ArrayUtil::Init(v, String(u"z"));
  EXPECT_EQ(v.ElementAt(1), String(u"z"));
}

TEST(ArrayUtilEditTest, NewArrays) {
  Array<int32_t> a{1, 2, 3};
  Array<int32_t> copy = ArrayUtil::Copy(a);
  // SameAs compares the storage and not the contents, so the copy must have storage of its own.
  EXPECT_FALSE(copy.SameAs(a));
  EXPECT_EQ(copy.ToVector(), a.ToVector());
  EXPECT_EQ(ArrayUtil::Copy(Array<bool>()), nullptr);

  // A length below the present one cuts the array off, while a greater one fills the new places
  // with 0.
  EXPECT_EQ(ArrayUtil::Expand(a, 2).ToVector(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ArrayUtil::Expand(a, 5).ToVector(), (std::vector<int32_t>{1, 2, 3, 0, 0}));
  // Unlike Copy, Insert, Add and Remove, which hand back an absent array for an absent one, Expand
  // throws.
  EXPECT_THROW(ArrayUtil::Expand(Array<int32_t>(), 2), NullReferenceException);

  EXPECT_EQ(ArrayUtil::Insert(a, 0, 9).ToVector(), (std::vector<int32_t>{9, 1, 2, 3}));
  EXPECT_EQ(ArrayUtil::Insert(a, 2, 9).ToVector(), (std::vector<int32_t>{1, 2, 9, 3}));
  EXPECT_EQ(ArrayUtil::Add(a, 9).ToVector(), (std::vector<int32_t>{1, 2, 3, 9}));
  EXPECT_EQ(ArrayUtil::Remove(a, 1).ToVector(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(ArrayUtil::Remove(Array<int32_t>{5}, 0).Length(), 0);
  EXPECT_EQ(a.ToVector(), (std::vector<int32_t>{1, 2, 3}));  // never changed
  EXPECT_EQ(ArrayUtil::Insert(Array<int32_t>(), 0, 1), nullptr);
  EXPECT_EQ(ArrayUtil::Add(Array<int32_t>(), 1), nullptr);
  EXPECT_EQ(ArrayUtil::Remove(Array<int32_t>(), 0), nullptr);
  // With three elements, 4 lies beyond even the position where a new last element would go.
  EXPECT_THROW(ArrayUtil::Insert(a, 4, 1), IndexOutOfRangeException);
  EXPECT_THROW(ArrayUtil::Remove(a, 3), IndexOutOfRangeException);
  EXPECT_THROW(ArrayUtil::Remove(a, -1), IndexOutOfRangeException);

  // The dimensions are given outermost first: two rows of three. With no dimensions at all the
  // result is absent.
  auto grid = ArrayUtil::MakeArray<Array<Array<int32_t>>>(Array<int32_t>{2, 3});
  EXPECT_EQ(grid.Length(), 2);
  EXPECT_EQ(grid[1].Length(), 3);
  EXPECT_EQ(ArrayUtil::MakeArray<Array<Array<int32_t>>>(Array<int32_t>(0)), nullptr);
}

TEST(ArrayUtilEditTest, ArrayEquality) {
  Array<int32_t> a{1, 2, 3};
  EXPECT_TRUE(ArrayUtil::Equals(a, a));
  EXPECT_TRUE(ArrayUtil::Equals(a, Array<int32_t>{1, 2, 3}));
  EXPECT_FALSE(ArrayUtil::Equals(a, Array<int32_t>{1, 5, 3}));
  EXPECT_FALSE(ArrayUtil::Equals(a, Array<int32_t>{1, 2}));
  EXPECT_FALSE(ArrayUtil::Equals(a, Array<int32_t>()));
  // Two absent arrays are equal, but an absent one never equals a present one.
  EXPECT_TRUE(ArrayUtil::Equals(Array<int32_t>(), Array<int32_t>()));
  EXPECT_TRUE(ArrayUtil::Equals(Array<int32_t>(0), Array<int32_t>(0)));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The elements are not compared with ==, under which NaN would differ from itself.
  EXPECT_TRUE(ArrayUtil::Equals(Array<float>{nan, 1}, Array<float>{nan, 1}));
  EXPECT_TRUE(ArrayUtil::Equals(Array<String>{String(u"x")}, Array<String>{String(u"x")}));
  EXPECT_FALSE(ArrayUtil::Equals(Array<String>{String(u"x")}, Array<String>{String()}));
  // The outcome depends on the side: an absent string in the second array is merely unequal,
  // whereas one in the first array throws.
  EXPECT_THROW(ArrayUtil::Equals(Array<String>{String()}, Array<String>{String()}), NullReferenceException);
  ItemRef shared = MakeItem(1);
  EXPECT_TRUE(ArrayUtil::Equals(Array<ItemRef>{shared}, Array<ItemRef>{shared}));
  // Both items hold the same value and tag, but objects count as equal only when they are the same
  // object.
  EXPECT_FALSE(ArrayUtil::Equals(Array<ItemRef>{shared}, Array<ItemRef>{MakeItem(1)}));  // identity
}

TEST(ArrayUtilIntTest, HighAndLow) {
  const Array<int32_t> empty(0);
  // An empty array yields the starting values of a search for the extremes, so any real element
  // would replace them. The index forms report -1 instead.
  EXPECT_EQ(ArrayUtil::GetHigh(empty), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ArrayUtil::GetLow(empty), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ArrayUtil::GetHighIndex(empty), -1);
  EXPECT_EQ(ArrayUtil::GetLowIndex(empty), -1);
  EXPECT_EQ(ArrayUtil::GetHighIndices(empty).Length(), 0);
  const Array<int32_t> a{3, 9, -2, 9, -2, 0};
  EXPECT_EQ(ArrayUtil::GetHigh(a), 9);
  EXPECT_EQ(ArrayUtil::GetLow(a), -2);
  // Of equal extremes the first index is reported: 9 stands at 1 and 3, and -2 at 2 and 4. The
  // plural forms list them all in rising order.
  EXPECT_EQ(ArrayUtil::GetHighIndex(a), 1);
  EXPECT_EQ(ArrayUtil::GetLowIndex(a), 2);
  EXPECT_EQ(ArrayUtil::GetHighIndices(a).ToVector(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(ArrayUtil::GetLowIndices(a).ToVector(), (std::vector<int32_t>{2, 4}));
  const Array<int32_t> extremes{std::numeric_limits<int32_t>::min()};
  // The only element equals the value GetHigh gives for an empty array, and its index must be
  // found all the same.
  EXPECT_EQ(ArrayUtil::GetHighIndex(extremes), 0);
}

TEST(ArrayUtilIntTest, TrimArea) {
  // The callback returns true for a cell to trim away. If nothing remains, the answer is the
  // marker rectangle (-1, -1, 1, 1).
  EXPECT_TRUE(ArrayUtil::GetTrimArea(3, 2, [](int32_t, int32_t) { return true; }).Equals(Rect(-1, -1, 1, 1)));
  EXPECT_TRUE(
      ArrayUtil::GetTrimArea(3, 2, [](int32_t x, int32_t y) { return !(x == 2 && y == 1); }).Equals(Rect(2, 1, 1, 1)));
  // The inked cells (1, 3) and (4, 1) of a 6 × 5 picture.
  auto inked = [](int32_t x, int32_t y) { return !((x == 1 && y == 3) || (x == 4 && y == 1)); };
  // The kept columns run from 1 to 4 and the rows from 1 to 3, both ends included, which gives
  // width 4 and height 3 from corner (1, 1).
  EXPECT_TRUE(ArrayUtil::GetTrimArea(6, 5, inked).Equals(Rect(1, 1, 4, 3)));
  // A width of 0 leaves no cells to visit, so the result is the same as for a picture with nothing
  // in it.
  EXPECT_TRUE(ArrayUtil::GetTrimArea(0, 5, inked).Equals(Rect(-1, -1, 1, 1)));
  EXPECT_THROW(ArrayUtil::GetTrimArea(2, 2, nullptr), NullReferenceException);
}
