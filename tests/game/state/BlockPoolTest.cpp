#include "game/state/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace ardel::game {
namespace {

// A kind of record of these tests' own, so that no other record shares its
// blocks.
struct Probe {
  int64_t a = 0, b = 0, c = 0;
};
using Pool = BlockPoolAllocator<Probe>;

// Records made one after another lie side by side in a block; one let go of
// is the next one made; blocks are added only as the records outgrow them,
// and go back to the heap once none of the kind's records is held, not
// before.
TEST(BlockPoolTest, RecordsLieSideBySideAndTheBlocksGoBackOnceNoneIsHeld) {
  if (Pool::FROM_HEAP) GTEST_SKIP() << "every record is the heap's under the address checker";
  ReleaseUnusedBlocks();
  ASSERT_EQ(Pool::Blocks(), 0u);
  Pool pool;
  std::vector<Probe*> made;
  for (size_t i = 0; i < Pool::BLOCK_SLOTS + 10; ++i) made.push_back(pool.allocate(1));
  EXPECT_EQ(Pool::Blocks(), 2u);
  EXPECT_EQ(std::set<Probe*>(made.begin(), made.end()).size(), made.size());
  for (size_t i = 1; i < Pool::BLOCK_SLOTS; ++i) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(made[i]) - reinterpret_cast<uintptr_t>(made[i - 1]), sizeof(Probe)) << i;
  }
  Probe* const gone = made[7];
  pool.deallocate(gone, 1);
  made[7] = pool.allocate(1);
  EXPECT_EQ(made[7], gone);
  // A list of several is the heap's, not a block's.
  Probe* const several = pool.allocate(3);
  EXPECT_EQ(Pool::Blocks(), 2u);
  pool.deallocate(several, 3);

  const Probe* const kept = made.back();
  made.pop_back();
  for (Probe* p : made) pool.deallocate(p, 1);
  ReleaseUnusedBlocks();
  EXPECT_EQ(Pool::Blocks(), 2u) << "one record is still held";
  pool.deallocate(const_cast<Probe*>(kept), 1);
  ReleaseUnusedBlocks();
  EXPECT_EQ(Pool::Blocks(), 0u);
  // The kind starts again from a new block.
  Probe* const again = pool.allocate(1);
  EXPECT_EQ(Pool::Blocks(), 1u);
  pool.deallocate(again, 1);
}

// As std::allocate_shared's allocator: the shared record and its count come
// from the blocks of their kind and go back when the last holder lets go.
TEST(BlockPoolTest, SharedRecordsComeFromTheBlocksAndGoBackWithTheirLastHolder) {
  std::weak_ptr<Probe> watched;
  {
    auto a = std::allocate_shared<Probe>(Pool(), Probe{1, 2, 3});
    auto b = a;
    watched = a;
    EXPECT_EQ(b->c, 3);
    EXPECT_EQ(a.use_count(), 2);
  }
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace ardel::game
