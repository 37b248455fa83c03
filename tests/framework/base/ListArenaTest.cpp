// Lists whose room is cut out of shared blocks while an arena is open: the
// same entries, copies, moves and growth as lists of their own, and blocks
// that live as long as the last list cut from them, wherever it is let go
// of (the sanitizer build reports any use after a free, and its leak check
// a block never given back).
#include "framework/base/ListArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "framework/base/String.h"
#include "tests/support/CountedNew.h"

namespace ardel {
namespace {

TEST(ListArena, ListsMadeWhileItIsOpenShareAFewBlocks) {
  constexpr int32_t kLists = 200;
  std::vector<ArenaList<int32_t>> lists;
  lists.reserve(kLists);
  uint64_t made = 0;
  {
    const ListArena arena;
    const uint64_t before = ardel::testing::NewCount();
    for (int32_t i = 0; i < kLists; ++i) {
      ArenaList<int32_t>& l = lists.emplace_back();
      l.reserve(5);
      for (int32_t k = 0; k < 5; ++k) l.push_back(i * 10 + k);
    }
    made = ardel::testing::NewCount() - before;
  }
  if (ardel::testing::NewCounted()) {
    // 200 lists of 5 numbers (and their heads) fit in blocks of 1, 2, 4
    // and 8 KiB, where each list alone made one.
    EXPECT_LE(made, 6u);
  }
  for (int32_t i = 0; i < kLists; ++i) {
    const auto& l = lists[static_cast<size_t>(i)];
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l.front(), i * 10);
    EXPECT_EQ(l.back(), i * 10 + 4);
  }
  // No two lists share their room.
  lists[0].back() = -1;
  EXPECT_EQ(lists[1].front(), 10);
}

TEST(ListArena, AListOutsideAnArenaOrTooLargeTakesRoomOfItsOwn) {
  const uint64_t before = ardel::testing::NewCount();
  ArenaList<int32_t> plain{1, 2, 3};
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - before, 1u);
  }
  const ListArena arena;
  const uint64_t open = ardel::testing::NewCount();
  ArenaList<int64_t> large(ListArena::MAX_CUT / sizeof(int64_t) + 1, 7);
  ArenaList<int64_t> small(2, 9);
  if (ardel::testing::NewCounted()) {
    // The large one alone, then the arena's first block for the small one.
    EXPECT_EQ(ardel::testing::NewCount() - open, 2u);
  }
  EXPECT_EQ(large.back(), 7);
  EXPECT_EQ(small.back(), 9);
  EXPECT_EQ(plain, (std::vector<int32_t>{1, 2, 3}));
}

// Each list keeps its entries through what a record's list goes through
// after a load: copied, moved, swapped, grown out of its room, emptied.
TEST(ListArena, ACutListBehavesLikeAListOfItsOwnAfterTheArenaCloses) {
  ArenaList<String> names, other;
  ArenaList<std::shared_ptr<int32_t>> held;
  {
    const ListArena arena;
    names = {String(u"一"), String(u"二")};
    other.assign(1, String(u"三"));
    held.push_back(std::make_shared<int32_t>(4));
  }
  const ArenaList<String> copy = names;
  EXPECT_EQ(copy, names);
  ArenaList<String> moved = std::move(names);
  EXPECT_EQ(moved.size(), 2u);
  moved.swap(other);
  EXPECT_EQ(other.size(), 2u);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], String(u"三"));
  // Grown past its room, the list moves to the heap with its entries.
  for (int32_t i = 0; i < 100; ++i) other.push_back(String(u"x"));
  EXPECT_EQ(other[1], String(u"二"));
  EXPECT_EQ(other.size(), 102u);
  other.clear();
  other.shrink_to_fit();
  const std::weak_ptr<int32_t> watched = held.front();
  held = {};
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(copy[0], String(u"一"));
}

TEST(ListArena, BlocksGoWithTheirLastListOnAnyThread) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "the heap is the sanitizer's";
  const int64_t live = ardel::testing::LiveHeapBytes();
  auto lists = std::make_unique<std::vector<ArenaList<int32_t>>>();
  {
    const ListArena arena;
    for (int32_t i = 0; i < 300; ++i) lists->push_back(ArenaList<int32_t>(8, i));
    // Some let go of while the arena is still open.
    lists->erase(lists->begin(), lists->begin() + 100);
  }
  EXPECT_GT(ardel::testing::LiveHeapBytes(), live);
  // The rest let go of on another thread, as a town loaded by a worker
  // and let go of by the screens.
  std::thread([&] { lists.reset(); }).join();
  EXPECT_EQ(ardel::testing::LiveHeapBytes(), live);
}

TEST(ListArena, AnInnerArenaGivesTheOuterOneBack) {
  ArenaList<int32_t> outer, inner, after;
  const ListArena a;
  outer.assign(3, 1);
  {
    const ListArena b;
    EXPECT_EQ(ListArena::Open(), &b);
    inner.assign(3, 2);
  }
  EXPECT_EQ(ListArena::Open(), &a);
  after.assign(3, 3);
  EXPECT_EQ(outer[2] + inner[2] + after[2], 6);
}

}  // namespace
}  // namespace ardel
