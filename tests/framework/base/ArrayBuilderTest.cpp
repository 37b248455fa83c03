// Arrays whose elements are made in place: the elements made, in order, an
// array that keeps its block after the builder goes, and every element made
// destroyed exactly once (also when the builder is dropped unused).
#include "framework/base/ArrayBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/base/String.h"

namespace ardel {
namespace {

struct Counted {
  explicit Counted(int v, int& live) : value(v), live_(&live) { ++*live_; }
  Counted(const Counted&) = delete;
  ~Counted() { --*live_; }
  int value;
  int* live_;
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

TEST(ArrayBuilder, EveryElementMadeIsDestroyedOnce) {
  int live = 0;
  {
    ArrayBuilder<Counted> unused(3);
    unused.Add(1, live);
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);
  {
    ArrayBuilder<Counted> builder(2);
    builder.Add(7, live);
    builder.Add(8, live);
    EXPECT_THROW(builder.Add(9, live), IndexOutOfRangeException);  // beyond the room
    const Array<Counted> made = std::move(builder).Take();
    EXPECT_EQ(live, 2);
    EXPECT_EQ(made.data()[1].value, 8);
  }
  EXPECT_EQ(live, 0);
  const Array<String> empty = ArrayBuilder<String>(0).Take();
  EXPECT_EQ(empty.Length(), 0);
}

}  // namespace
}  // namespace ardel
