// The stable sort against std::stable_sort on random keys with many ties,
// through every kind of list, ranges, and the change-callback form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "framework/base/ArrayUtil.h"
#include "framework/base/FastVector.h"
#include "framework/base/Vector.h"

using namespace ardel;
using ardel::java::util::Vector;
using ardel::stage::util::ArrayUtil;
using ardel::stage::util::FastVector;

namespace {

// A key and the position it started at, so ties can be told apart.
using Keyed = std::pair<int32_t, int32_t>;

const ArrayUtil::CompareMethod<Keyed> kByKey = [](const Keyed& a, const Keyed& b) -> int64_t {
  return static_cast<int64_t>(a.first) - b.first;
};

std::vector<Keyed> RandomKeyed(int32_t n, uint32_t seed, int32_t keys) {
  std::mt19937 random(seed);
  std::vector<Keyed> v;
  for (int32_t i = 0; i < n; ++i) v.emplace_back(static_cast<int32_t>(random() % static_cast<uint32_t>(keys)), i);
  return v;
}

std::vector<Keyed> Expected(std::vector<Keyed> v, int32_t index, int32_t length) {
  std::stable_sort(v.begin() + index, v.begin() + index + length,
                   [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
  return v;
}

}  // namespace

TEST(ArrayUtilStableSortTest, AgreesWithTheStandardStableSort) {
  // Sizes around the insertion runs and the merge widths; few and many keys.
  for (int32_t n : {0, 1, 2, 3, 23, 24, 25, 47, 48, 49, 100, 1000, 4099}) {
    for (int32_t keys : {1, 3, 50, 1 << 30}) {
      const std::vector<Keyed> source = RandomKeyed(n, static_cast<uint32_t>(n * 31 + keys), keys);
      const std::vector<Keyed> expected = Expected(source, 0, n);

      std::vector<Keyed> plain = source;
      ArrayUtil::Sort(plain, kByKey, nullptr);
      ASSERT_EQ(plain, expected) << n << " " << keys;

      Array<Keyed> array = Array<Keyed>::FromVector(source);
      ArrayUtil::Sort(array, kByKey, nullptr);
      ASSERT_EQ(array.ToVector(), expected);

      Vector<Keyed> vector;
      for (const Keyed& k : source) vector.AddElement(k);
      ArrayUtil::Sort(vector, kByKey, nullptr);
      for (int32_t i = 0; i < n; ++i) ASSERT_EQ(vector.ElementAt(i), expected[static_cast<std::size_t>(i)]);

      FastVector<Keyed> fast;
      for (const Keyed& k : source) fast.AddElement(k);
      ArrayUtil::Sort(&fast, kByKey, nullptr);
      for (int32_t i = 0; i < n; ++i) ASSERT_EQ(fast.elementData[i], expected[static_cast<std::size_t>(i)]);
    }
  }
}

TEST(ArrayUtilStableSortTest, ARangeSortsOnlyItsElements) {
  const std::vector<Keyed> source = RandomKeyed(300, 7, 10);
  for (auto [index, length] :
       std::vector<std::pair<int32_t, int32_t>>{{0, 300}, {5, 100}, {299, 1}, {250, -1}, {17, 283}}) {
    std::vector<Keyed> v = source;
    ArrayUtil::Sort(v, index, length, kByKey, nullptr);
    const int32_t len = length == -1 ? 300 - index : length;
    EXPECT_EQ(v, Expected(source, index, len)) << index << " " << length;
  }
}

// The change callback moves the elements and data kept in parallel; it
// ends with the same order as the plain form, every call with i < j.
TEST(ArrayUtilStableSortTest, TheChangeCallbackReachesTheSameOrder) {
  for (int32_t n : {2, 30, 777}) {
    const std::vector<Keyed> source = RandomKeyed(n, static_cast<uint32_t>(n), 9);
    std::vector<int32_t> keys;
    std::vector<int32_t> parallel;
    for (const Keyed& k : source) {
      keys.push_back(k.first);
      parallel.push_back(k.second);
    }
    int32_t calls = 0;
    ArrayUtil::Sort(
        keys, 3, n - 3 < 0 ? 0 : n - 3,
        [](const int32_t& a, const int32_t& b) -> int64_t { return static_cast<int64_t>(a) - b; },
        [&](int32_t i, int32_t j) {
          ASSERT_LT(i, j);
          ASSERT_GE(i, 3);
          std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
          std::swap(parallel[static_cast<std::size_t>(i)], parallel[static_cast<std::size_t>(j)]);
          ++calls;
        });
    const std::vector<Keyed> expected = n > 3 ? Expected(source, 3, n - 3) : source;
    for (int32_t i = 0; i < n; ++i) {
      ASSERT_EQ(keys[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)].first);
      ASSERT_EQ(parallel[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)].second);
    }
    EXPECT_LT(calls, n);
  }
}

// A comparison that contradicts itself still ends, with the same elements.
TEST(ArrayUtilStableSortTest, ASelfContradictingComparisonEndsWithAPermutation) {
  std::mt19937 random(3);
  std::vector<int32_t> v(2000);
  for (int32_t i = 0; i < 2000; ++i) v[static_cast<std::size_t>(i)] = i;
  ArrayUtil::Sort(
      v, [&random](const int32_t&, const int32_t&) -> int64_t { return static_cast<int64_t>(random() % 3) - 1; },
      nullptr);
  std::sort(v.begin(), v.end());
  for (int32_t i = 0; i < 2000; ++i) ASSERT_EQ(v[static_cast<std::size_t>(i)], i);
}

// A comparison that fails part-way leaves the list as it was.
TEST(ArrayUtilStableSortTest, AFailingComparisonLeavesTheList) {
  std::vector<int32_t> v = {5, 4, 3, 2, 1, 0};
  int32_t calls = 0;
  EXPECT_THROW(ArrayUtil::Sort(
                   v,
                   [&calls](const int32_t& a, const int32_t& b) -> int64_t {
                     if (++calls == 4) throw InvalidOperationException("stop");
                     return static_cast<int64_t>(a) - b;
                   },
                   nullptr),
               InvalidOperationException);
  EXPECT_EQ(v, (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
}

// The form with a kept scratch list sorts only the first n elements, agrees
// with std::stable_sort for short and long inputs, and leaves the scratch
// with its room but none of the elements (shared references are not held).
TEST(StableMergeSortScratchTest, SortsAPrefixThroughAKeptScratch) {
  std::vector<std::shared_ptr<Keyed>> scratch;
  for (int32_t n : {0, 1, 5, 24, 25, 100, 1000}) {
    const std::vector<Keyed> keyed = RandomKeyed(n + 7, static_cast<uint32_t>(n) + 3u, 6);
    std::vector<std::shared_ptr<Keyed>> v;
    for (const Keyed& k : keyed) v.push_back(std::make_shared<Keyed>(k));
    std::vector<Keyed> expected(keyed.begin(), keyed.begin() + n);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
    ardel::stage::util::detail::StableMergeSort(
        v.data(), static_cast<size_t>(n), scratch,
        [](const std::shared_ptr<Keyed>& a, const std::shared_ptr<Keyed>& b) { return a->first > b->first; });
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(*v[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << n;
    for (size_t i = static_cast<size_t>(n); i < v.size(); ++i) EXPECT_EQ(*v[i], keyed[i]) << "beyond the prefix";
    for (const auto& p : scratch) EXPECT_EQ(p, nullptr);
  }
  EXPECT_GE(scratch.capacity(), 1000u) << "the scratch keeps its room";
}
