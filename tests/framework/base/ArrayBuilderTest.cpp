// Arrays whose elements are made one after another: the elements made, in
// order, an array that keeps its block after the builder goes, every element
// made destroyed exactly once, last first (also when the builder is dropped
// unused), and an element whose making fails.
#include "framework/base/ArrayBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/String.h"
#include "tests/support/CountedNew.h"

namespace ardel {
namespace {

// Logs its value as it goes, when made from one (a default one and one
// moved from log nothing); a negative value is refused. The long text
// makes a leak of one seen.
struct Tracked {
  Tracked() noexcept = default;
  Tracked(int v, std::vector<int>* to) : value(v), text(40, u'x'), log(to) {
    if (v < 0) throw std::invalid_argument("refused");
  }
  Tracked(const Tracked&) = default;
  Tracked(Tracked&& o) noexcept : value(o.value), text(std::move(o.text)), log(std::exchange(o.log, nullptr)) {}
  Tracked& operator=(Tracked&& o) noexcept {
    if (log) log->push_back(value);
    value = o.value;
    text = std::move(o.text);
    log = std::exchange(o.log, nullptr);
    return *this;
  }
  ~Tracked() {
    if (log) log->push_back(value);
  }
  int value = 0;
  std::u16string text;
  std::vector<int>* log = nullptr;
};

TEST(ArrayBuilder, MakesTheElementsInOrderAndTheArrayKeepsThem) {
  Array<String> texts;
  {
    ArrayBuilder<String> builder(4);
    builder.Add(u"島");
    builder.Add(std::u16string(40, u'x'));
    builder.Add(String());
    EXPECT_EQ(builder.Made(), 3u);
    texts = std::move(builder).Take();
  }
  ASSERT_EQ(texts.Length(), 3);
  EXPECT_EQ(texts[0], u"島");
  EXPECT_EQ(texts[1], String(std::u16string(40, u'x')));
  EXPECT_TRUE(texts[2].IsNull());
  EXPECT_THROW(texts[3], IndexOutOfRangeException);
  EXPECT_TRUE(texts.Clone()[1] == texts[1]);
}

TEST(ArrayBuilder, EveryElementMadeGoesOnceLastFirstWithTheLastArrayCutFromIt) {
  std::vector<int> gone;
  {
    ArrayBuilder<Tracked> unused(3);
    unused.Add(5, &gone);
  }
  EXPECT_EQ(gone, std::vector<int>{5});
  gone.clear();
  Array<Tracked> kept;
  {
    ArrayBuilder<Tracked> builder(4);
    for (int v : {1, 2, 3}) builder.Add(v, &gone);
    Array<Tracked> made = std::move(builder).Take();
    kept = made;
    ASSERT_EQ(made.Length(), 3);
    EXPECT_EQ(made[2].value, 3);
  }
  // The builder and the first array are gone; the copy keeps the block.
  EXPECT_TRUE(gone.empty());
  EXPECT_EQ(kept[0].value, 1);
  kept = nullptr;
  EXPECT_EQ(gone, (std::vector<int>{3, 2, 1}));
}

// Counts how its values come to be: each one made from arguments should be
// the only making, with nothing made beforehand to be written over.
struct Counted {
  static inline int defaults = 0, moves = 0, made = 0;
  Counted() noexcept { ++defaults; }
  explicit Counted(int v) : value(v) { ++made; }
  Counted(Counted&& o) noexcept : value(o.value) { ++moves; }
  Counted& operator=(Counted&& o) noexcept {
    value = o.value;
    ++moves;
    return *this;
  }
  int value = 0;
};

TEST(ArrayBuilder, EachElementIsMadeInItsPlaceAndNothingElse) {
  Counted::defaults = Counted::moves = Counted::made = 0;
  ArrayBuilder<Counted> builder(5);
  for (int v : {7, 8, 9}) builder.Add(v);
  const Array<Counted> made = std::move(builder).Take();
  ASSERT_EQ(made.Length(), 3);
  EXPECT_EQ(made[2].value, 9);
  EXPECT_EQ(Counted::made, 3);
  EXPECT_EQ(Counted::defaults, 0);
  EXPECT_EQ(Counted::moves, 0);
}

TEST(ArrayBuilder, TheRoomAndItsOwnersCountTakeOneAllocation) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  for (const std::size_t room : {0, 1, 3, 1000}) {
    const uint64_t before = ardel::testing::NewCount();
    ArrayBuilder<int64_t> builder(room);
    for (std::size_t i = 0; i < room; ++i) builder.Add(static_cast<int64_t>(i) << 33);
    const Array<int64_t> made = std::move(builder).Take();
    EXPECT_EQ(ardel::testing::NewCount() - before, 1u) << room;
    ASSERT_EQ(made.Length(), static_cast<int32_t>(room));
    for (std::size_t i = 0; i < room; ++i) EXPECT_EQ(made[static_cast<int32_t>(i)], static_cast<int64_t>(i) << 33);
  }
}

TEST(ArrayBuilder, AnElementWhoseMakingFailsLeavesTheOthersAndTheRoom) {
  std::vector<int> gone;
  {
    ArrayBuilder<Tracked> builder(2);
    builder.Add(1, &gone);
    EXPECT_THROW(builder.Add(-1, &gone), std::invalid_argument);
    EXPECT_EQ(builder.Made(), 1u);
    builder.Add(2, &gone);
    EXPECT_THROW(builder.Add(3, &gone), IndexOutOfRangeException);  // beyond the room
    const Array<Tracked> made = std::move(builder).Take();
    ASSERT_EQ(made.Length(), 2);
    EXPECT_EQ(made[0].value, 1);
    EXPECT_EQ(made[1].value, 2);
    EXPECT_EQ(made[1].text, std::u16string(40, u'x'));
    EXPECT_TRUE(gone.empty());
  }
  // The refused one was never made, so it does not go.
  EXPECT_EQ(gone, (std::vector<int>{2, 1}));
  const Array<String> empty = ArrayBuilder<String>(0).Take();
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_THROW(ArrayBuilder<String>(static_cast<std::size_t>(INT32_MAX) + 1), OverflowException);
}

}  // namespace
}  // namespace ardel
