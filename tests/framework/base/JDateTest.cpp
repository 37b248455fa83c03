// Instants (JDate) and the device's local time-zone rules behind local
// date-times.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include <date/date.h>

#include "framework/base/DeviceTimeZone.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JDate.h"

using namespace ardel;
using namespace ardel::java::util;
using std::chrono::hours;
using std::chrono::minutes;

namespace {

// The distance to 1970 is 719,162 whole days of 86,400,000 ms each, hence the negative sign.
constexpr int64_t MIN_MILLIS = -62135596800000;  // 0001-01-01T00:00:00Z
constexpr int64_t MAX_MILLIS = 253402300799999;  // 9999-12-31T23:59:59.999Z

// Adds the hours and minutes to midnight of the given day. The result carries no zone, so the UTC
// instant it stands for depends on the rules in force when a JDate is made from it.
LocalDateTime Local(int y, unsigned mo, unsigned d, int h, int mi = 0) {
  return LocalDateTime{date::local_days{date::year{y} / mo / d}} + hours{h} + minutes{mi};
}

// The UTC counterpart of Local, used for expected values because no zone rule enters into it.
UtcDateTime At(int y, unsigned mo, unsigned d, int h, int mi = 0) {
  return UtcDateTime{date::sys_days{date::year{y} / mo / d}} + hours{h} + minutes{mi};
}

// The zone chosen with DeviceTimeZone::Use outlives a single case, so TearDown hands back a
// default String even after a failed one. Without this, New York rules could leak into later
// cases.
class JDateTest : public ::testing::Test {
 protected:
  void TearDown() override { DeviceTimeZone::Use(String()); }
};

}  // namespace

TEST_F(JDateTest, MillisecondsFromUnixTime) {
  EXPECT_EQ(JDate(int64_t{0}).GetDateTime(), JDate::UNIX_TIME);
  // 19,753 days of 86,400,000 ms plus 20 hours gives 1706731200000.
  EXPECT_EQ(JDate(int64_t{1706731200000}).GetDateTime(), At(2024, 1, 31, 20));
  EXPECT_EQ(JDate(At(2024, 1, 31, 20)).GetTime(), 1706731200000);
  EXPECT_EQ(JDate(MIN_MILLIS).GetDateTime(), At(1, 1, 1, 0));
  EXPECT_EQ(JDate(MAX_MILLIS).GetTime(), MAX_MILLIS);

  // The fraction of a millisecond is dropped toward zero on both sides of 1970.
  struct Case {
    int64_t ticks, millis;
  };
  // A millisecond has 10,000 ticks. -15,000 ticks give -1, where rounding down would give -2;
  // -9,999 give 0, not -1.
  for (Case c : std::vector<Case>{{15'000, 1}, {9'999, 0}, {-9'999, 0}, {-15'000, -1}, {-20'000, -2}}) {
    EXPECT_EQ(JDate(UtcDateTime{Ticks{c.ticks}}).GetTime(), c.millis) << c.ticks;
  }
}

TEST_F(JDateTest, OutsideTheYearsOneTo9999FailsAndKeepsTheDate) {
  JDate d(int64_t{42});
  EXPECT_THROW(d.SetTime(MAX_MILLIS + 1), ArgumentOutOfRangeException);
  EXPECT_THROW(d.SetTime(MIN_MILLIS - 1), ArgumentOutOfRangeException);
  // The int64 extremes must be refused before any scaling to ticks, since multiplying them by
  // 10,000 would overflow.
  EXPECT_THROW(d.SetTime(std::numeric_limits<int64_t>::max()), ArgumentOutOfRangeException);
  EXPECT_THROW(d.SetTime(std::numeric_limits<int64_t>::min()), ArgumentOutOfRangeException);
  EXPECT_THROW(d.SetTime(UtcDateTime{MAX_DATE_TICKS + Ticks{1}}), ArgumentOutOfRangeException);
  EXPECT_THROW(d.SetTime(LocalDateTime{Ticks{std::numeric_limits<int64_t>::min()}}), ArgumentOutOfRangeException);
  // Each refused SetTime has to check its argument before storing it, so the old 42 survives all
  // six failures.
  EXPECT_EQ(d.GetTime(), 42);
  // The upper limit is inclusive: this value is stored, while one tick more was refused above.
  d.SetTime(UtcDateTime{MAX_DATE_TICKS});
  EXPECT_EQ(d.GetDateTime().time_since_epoch(), MAX_DATE_TICKS);
  EXPECT_THROW(JDate(MAX_MILLIS + 1), ArgumentOutOfRangeException);
}

TEST_F(JDateTest, LocalDateTimesAreReadByTheDeviceRules) {
  DeviceTimeZone::Use(u"Asia/Tokyo");
  EXPECT_EQ(DeviceTimeZone::Name(), u"Asia/Tokyo");
  EXPECT_EQ(JDate(Local(2024, 1, 1, 9)).GetDateTime(), At(2024, 1, 1, 0));

  DeviceTimeZone::Use(u"America/New_York");
  // At 02:30 on 10 March the clocks jump ahead; the earlier offset, -05:00, gives 07:30 UTC. On 3
  // November 01:30 happens at 05:30 UTC (-04:00) and again at 06:30 UTC (-05:00), and the second
  // one is taken.
  struct Case {
    LocalDateTime local;
    UtcDateTime utc;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {Local(2024, 1, 15, 12), At(2024, 1, 15, 17)},        // standard time, -05:00
      {Local(2024, 7, 15, 12), At(2024, 7, 15, 16)},        // daylight saving, -04:00
      {Local(2024, 3, 10, 2, 30), At(2024, 3, 10, 7, 30)},  // skipped: the offset before
      {Local(2024, 11, 3, 1, 30), At(2024, 11, 3, 6, 30)},  // twice: the later, standard
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(JDate(c.local).GetDateTime(), c.utc);

  // A local reading whose UTC instant leaves the range fails.
  JDate d(int64_t{7});
  // New York is at -05:00 in December, so the last local tick of the range lies five hours past
  // the UTC limit.
  EXPECT_THROW(d.SetTime(LocalDateTime{MAX_DATE_TICKS}), ArgumentOutOfRangeException);
  EXPECT_EQ(d.GetTime(), 7);

  // An unknown name throws and leaves the zone set before it in force.
  EXPECT_THROW(DeviceTimeZone::Use(u"Not/AZone"), ArgumentException);
  EXPECT_EQ(DeviceTimeZone::Name(), u"America/New_York");
}

TEST_F(JDateTest, NowFollowsTheSystemClock) {
  auto before = std::chrono::system_clock::now();
  JDate now;
  auto after = std::chrono::system_clock::now();
  // The system clock can be finer than a tick. Both readings are floored to ticks, as otherwise
  // `before` could come out later than a value taken after it.
  EXPECT_GE(now.GetDateTime(), date::floor<Ticks>(before));
  EXPECT_LE(now.GetDateTime(), date::floor<Ticks>(after));
}

TEST_F(JDateTest, EqualityByMillisecondsHashByIdentity) {
  // 10,001 and 19,999 ticks both cut down to millisecond 1, so the two are equal although their
  // instants differ.
  JDate a(UtcDateTime{Ticks{10'001}});
  JDate b(UtcDateTime{Ticks{19'999}});  // the same millisecond
  JDate c(int64_t{2});
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(&c));
  EXPECT_FALSE(a.Equals(nullptr));

  auto clone = a.Clone();
  // Compares full ticks, so a clone that kept just the milliseconds would fail here.
  EXPECT_EQ(clone->GetDateTime(), a.GetDateTime());
  clone->SetTime(int64_t{99});
  EXPECT_EQ(a.GetTime(), 1);

  // The hash must survive a change of time, so it can't be computed from the time. Equal dates
  // therefore need not share a hash.
  int32_t hash = a.GetHashCode();
  a.SetTime(int64_t{123456789});
  EXPECT_EQ(a.GetHashCode(), hash);
}
