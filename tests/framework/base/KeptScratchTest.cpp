// Kept scratch storage: a call finds what the last call on its thread left,
// so a steady run allocates nothing; a nested call works in storage of its
// own and leaves the outer call's untouched; another thread has its own.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/base/KeptScratch.h"
#include "tests/support/CountedNew.h"

using ardel::KeptScratch;

namespace {

struct Lists {
  std::vector<int> found;
};

// Fills the scratch list with `n` values, calling itself once more inside
// when `nest` is set, and returns the sum it sees in its own list after the
// inner call.
int Fill(int n, bool nest, bool* innerKept = nullptr) {
  KeptScratch<Lists> lists;
  lists->found.clear();
  for (int i = 1; i <= n; ++i) lists->found.push_back(i);
  if (nest) {
    KeptScratch<Lists> inner;
    if (innerKept) *innerKept = inner.Kept();
    inner->found.assign(50, 7);
  }
  int sum = 0;
  for (int v : lists->found) sum += v;
  return sum;
}

TEST(KeptScratchTest, ACallReusesTheStorageTheLastCallGrewAndANestedCallHasItsOwn) {
  bool innerKept = true;
  EXPECT_EQ(Fill(10, true, &innerKept), 55);  // the inner call wrote into other storage
  EXPECT_FALSE(innerKept);
  EXPECT_GE(KeptScratch<Lists>::Shared().found.capacity(), 10u);

  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted in this build";
  const uint64_t before = ardel::testing::NewCount();
  for (int round = 0; round < 5; ++round) EXPECT_EQ(Fill(10, false), 55);
  EXPECT_EQ(ardel::testing::NewCount(), before);
}

TEST(KeptScratchTest, RoomMadeAheadServesTheFirstCallAndEachThreadKeepsItsOwn) {
  struct Ahead {
    std::vector<int> found;
  };
  KeptScratch<Ahead>::Shared().found.reserve(64);
  {
    KeptScratch<Ahead> lists;
    EXPECT_TRUE(lists.Kept());
    EXPECT_GE(lists->found.capacity(), 64u);
    lists->found.push_back(1);
  }
  size_t otherRoom = 1;
  std::thread other([&] { otherRoom = KeptScratch<Ahead>::Shared().found.capacity(); });
  other.join();
  EXPECT_EQ(otherRoom, 0u);
  EXPECT_EQ(KeptScratch<Ahead>::Shared().found.size(), 1u);  // left as the call left it
}

}  // namespace
