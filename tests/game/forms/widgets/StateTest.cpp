// The frame-counted state cell: entry flag, counters against the limit and a
// given wait, restarts, and its 13-byte binary form.
#include "game/forms/widgets/State.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::RuDoviRediro {
namespace {

// Drives the state cell by hand, one call standing for one frame, and reads its public counters
// between calls. Set puts the counter back to 0 and raises the entry flag, Update and Wait advance
// the counter, and IsInit reads the flag, lowering it only when passed true. The gap in the values
// makes OPEN easy to spot as a 2 in the saved bytes.
enum class Step : int32_t { IDLE = 0, OPEN = 2, CLOSE = 3 };

TEST(StateTest, ANewStateStartsAtZeroWithItsEntryFlagRaised) {
  State<Step> s;
  EXPECT_EQ(s.Get(), Step::IDLE);
  EXPECT_TRUE(s.IsInit(false));
  EXPECT_TRUE(s.IsInit(true)) << "IsInit(false) leaves the flag raised";
  EXPECT_FALSE(s.IsInit(true));
  EXPECT_TRUE(s.Update()) << "the limit is 0";
  State<Step> made(Step::OPEN);
  EXPECT_EQ(made.Get(), Step::OPEN);
  EXPECT_TRUE(made.IsInit(true));
}

TEST(StateTest, UpdateAndWaitCountAgainstTheirLimits) {
  State<Step> s;
  s.counterMax_ = 30;
  s.Set(Step::OPEN);
  // The counter advances before it is compared: 29 calls stay below the limit of 30 and the 30th
  // reaches it. Later calls keep counting and stay true.
  for (int i = 1; i <= 29; ++i) EXPECT_FALSE(s.Update()) << i;
  EXPECT_TRUE(s.Update());
  EXPECT_EQ(s.counter_, 30);
  EXPECT_TRUE(s.Update());
  EXPECT_EQ(s.counter_, 31);

  struct Case {
    int32_t wait;
    int32_t trueFrom;
  };
  // A wait of 0 behaves like a wait of 1, as the first call already compares 1 with it.
  for (Case c : {Case{5, 5}, Case{0, 1}, Case{1, 1}}) {
    s.Set(Step::CLOSE);
    for (int call = 1; call <= 6; ++call) EXPECT_EQ(s.Wait(c.wait), call >= c.trueFrom) << c.wait << " " << call;
  }
}

TEST(StateTest, SetRestartsEvenTheSameStateAndKeepsTheLimit) {
  State<Step> s(Step::OPEN);
  s.counterMax_ = 12;
  s.IsInit(true);
  s.Update();
  s.Update();
  s.Set(Step::OPEN);
  EXPECT_EQ(s.counter_, 0);
  EXPECT_TRUE(s.IsInit(true));
  EXPECT_EQ(s.counterMax_, 12);
  s.Update();
  s.Set();
  EXPECT_EQ(s.counter_, 0);
  EXPECT_TRUE(s.IsInit(false));
  // The counter wraps to 0 rather than overflowing.
  s.counter_ = std::numeric_limits<int32_t>::max();
  s.Wait(1);
  EXPECT_EQ(s.counter_, 0);
}

TEST(StateTest, SaveOrLoadExchangesItsFourFieldsIn13Bytes) {
  State<Step> s(Step::OPEN);
  s.counter_ = 7;
  s.counterMax_ = 30;
  java::io::ByteArrayOutputStream os;
  s.SaveOrLoad(os);
  // Big-endian layout: four bytes of state (2), one of entry flag (1), four of counter (7) and
  // four of limit (0x1E is 30).
  const std::vector<uint8_t> want{0, 0, 0, 2, 1, 0, 0, 0, 7, 0, 0, 0, 0x1E};
  EXPECT_EQ(os.ToByteArray().ToVector(), want);

  java::io::ByteArrayInputStream in(os.ToByteArray());
  State<Step> back;
  // Lowers the flag first, so finding it raised afterwards proves that it was loaded.
  back.IsInit(true);
  back.SaveOrLoad(in);
  EXPECT_EQ(back.Get(), Step::OPEN);
  EXPECT_TRUE(back.IsInit(false));
  EXPECT_EQ(back.counter_, 7);
  EXPECT_EQ(back.counterMax_, 30);
}

}  // namespace
}  // namespace ardel::RuDoviRediro
