// Date-times of the runtime: 100-nanosecond ticks between the years 1 and
// 9999. The kind of a date-time is its type: a `UtcDateTime` is marked as UTC,
// a `LocalDateTime` is a wall-clock reading (local or unmarked) that means an
// instant only through a zone's rules.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include <date/date.h>

namespace ardel::java::util {

// One tick is 100 nanoseconds.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// A UTC date-time, counted from 1970-01-01T00:00:00Z.
using UtcDateTime = date::sys_time<Ticks>;
// A wall-clock date-time without a zone, counted from 1970-01-01T00:00:00.
using LocalDateTime = date::local_time<Ticks>;

inline constexpr int64_t TICKS_PER_MILLISECOND = 10'000;

// The first and the last tick of the range (0001-01-01T00:00:00 and
// 9999-12-31T23:59:59.9999999), counted from 1970.
inline constexpr Ticks MIN_DATE_TICKS = date::sys_days{date::year{1} / 1 / 1}.time_since_epoch();
inline constexpr Ticks MAX_DATE_TICKS = date::sys_days{date::year{10000} / 1 / 1}.time_since_epoch() - Ticks{1};

// Whether a tick count from 1970 lies within the years 1 to 9999.
constexpr bool InDateRange(Ticks t) noexcept { return t >= MIN_DATE_TICKS && t <= MAX_DATE_TICKS; }

}  // namespace ardel::java::util
