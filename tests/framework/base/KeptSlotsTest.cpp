// Kept slots: objects made in readied slots allocate nothing, a slot let go
// of serves the next object, a pool keeps no more than its bound and hands
// out larger objects from the heap.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "framework/base/KeptSlots.h"
#include "tests/support/CountedNew.h"

using ardel::KeptSlotAllocator;
using ardel::KeptSlots;

namespace {

struct Record {
  std::array<int, 8> values{};
};

struct ReadiedTag;
using Readied = KeptSlots<ReadiedTag, 128, 8>;
struct KeptTag;
using Kept = KeptSlots<KeptTag, 128, 4>;

template <class Slots>
std::shared_ptr<Record> Make() {
  return std::allocate_shared<Record>(KeptSlotAllocator<Record, Slots>());
}

}  // namespace

TEST(KeptSlotsTest, ObjectsMadeInReadiedSlotsAllocateNothingAndTheSlotsAreToppedUpWhenUsedUp) {
  if (!ardel::testing::NewCounted() || Readied::FROM_HEAP) GTEST_SKIP() << "allocations are not counted here";
  Readied::Ready(3);
  EXPECT_EQ(Readied::Free(), 3u);
  std::vector<std::shared_ptr<Record>> made;
  made.reserve(8);
  const uint64_t before = ardel::testing::NewCount();
  for (int i = 0; i < 3; ++i) made.push_back(Make<Readied>());
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  EXPECT_EQ(Readied::Free(), 0u);
  // The fourth finds none free: the slots are made again for three more.
  made.push_back(Make<Readied>());
  EXPECT_EQ(Readied::Free(), 2u);
  const uint64_t again = ardel::testing::NewCount();
  made.push_back(Make<Readied>());
  made.push_back(Make<Readied>());
  EXPECT_EQ(ardel::testing::NewCount() - again, 0u);
  // Let go of, they wait for the next ones.
  made.clear();
  EXPECT_EQ(Readied::Free(), 6u);
  const uint64_t reused = ardel::testing::NewCount();
  made.push_back(Make<Readied>());
  EXPECT_EQ(ardel::testing::NewCount() - reused, 0u);
  EXPECT_EQ(made.back()->values[0], 0) << "made as new";
}

TEST(KeptSlotsTest, APoolKeepsAtMostItsBoundAndLargerObjectsComeFromTheHeap) {
  if (Kept::FROM_HEAP) GTEST_SKIP() << "every object comes from the heap here";
  Kept::Ready(100);
  EXPECT_EQ(Kept::Free(), Kept::MAX_KEPT);
  std::vector<std::shared_ptr<Record>> made;
  for (int i = 0; i < 10; ++i) made.push_back(Make<Kept>());
  made.clear();
  EXPECT_EQ(Kept::Free(), Kept::MAX_KEPT);
  // A list of more than a slot holds.
  const std::size_t free = Kept::Free();
  {
    std::vector<Record, KeptSlotAllocator<Record, Kept>> big(16);
    EXPECT_EQ(Kept::Free(), free);
  }
  EXPECT_EQ(Kept::Free(), free);
}
