// A duration's parts: the split, the total, and setters that carry.
#include <gtest/gtest.h>

#include <functional>

#include "framework/io/time/TimeElements.h"

namespace time_elements_test {

using ardel::stage::util::TimeElements;

namespace {

constexpr int64_t S = 1000;
constexpr int64_t M = 60 * S;
constexpr int64_t H = 60 * M;
constexpr int64_t D = 24 * H;

void ExpectParts(const TimeElements& e, int days, int hour, int minute, int second, int ms) {
  EXPECT_EQ(e.Days(), days);
  EXPECT_EQ(e.Hour(), hour);
  EXPECT_EQ(e.Minute(), minute);
  EXPECT_EQ(e.Second(), second);
  EXPECT_EQ(e.Milisecond(), ms);
}

TEST(TimeElementsTest, SplitsAndAddsUp) {
  TimeElements e(3 * D + 4 * H + 5 * M + 6 * S + 7);
  ExpectParts(e, 3, 4, 5, 6, 7);
  EXPECT_EQ(e.GetTime(), 3 * D + 4 * H + 5 * M + 6 * S + 7);
  // Negative durations split toward zero: every part is negative.
  ExpectParts(TimeElements(-(H + 1)), 0, -1, 0, 0, -1);
}

TEST(TimeElementsTest, SettersCarryIntoTheLargerParts) {
  struct Case {
    std::function<void(TimeElements&)> set;
    int days, hour, minute, second, ms;
  } cases[] = {
      {[](TimeElements& e) { e.SetHour(30); }, 1, 6, 0, 0, 0},
      {[](TimeElements& e) { e.SetSecond(90); }, 0, 0, 1, 30, 0},
      {[](TimeElements& e) { e.SetMinute(1500); }, 1, 1, 0, 0, 0},
      {[](TimeElements& e) { e.SetMilisecond(86'401'001); }, 1, 0, 0, 1, 1},
      {[](TimeElements& e) { e.SetDays(2); }, 2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TimeElements e;
    c.set(e);
    ExpectParts(e, c.days, c.hour, c.minute, c.second, c.ms);
  }
  // The other parts stay: an hour on top of 1 day 2 minutes.
  TimeElements e(D + 2 * M);
  e.SetHour(25);
  ExpectParts(e, 2, 1, 2, 0, 0);
}

}  // namespace

}  // namespace time_elements_test
