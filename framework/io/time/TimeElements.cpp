/*
 * Converts between a millisecond total and its parts. The setters rebuild the total with one part
 * replaced and split it again, so SetMinute(-1) on exactly 1 hour leaves 59 minutes.
 */
#include "framework/io/time/TimeElements.h"

namespace ardel::stage::util {

TimeElements::TimeElements(int64_t milis) { Split(milis); }

void TimeElements::Split(int64_t milis) {
  const int64_t days = milis / 86400000;
  days_ = static_cast<int16_t>(days);
  // Subtracts the full 64-bit day count, not the narrowed field: 100000000 ms is 27 hours, less 1
  // * 24, so 3.
  hour_ = static_cast<int8_t>(milis / 3600000 - days * 24);
  minute_ = static_cast<int8_t>((milis / 60000) % 60);
  second_ = static_cast<int8_t>((milis / 1000) % 60);
  // For a negative total the parts are negative or zero and still add up: -1500 gives -1 second
  // and -500 milliseconds.
  milisecond_ = static_cast<int16_t>(milis % 1000);
}

// Wide enough for any mix of the setters' 32-bit values: no overflow.
int64_t TimeElements::Total(int64_t days, int64_t hour, int64_t minute, int64_t second, int64_t milisecond) {
  return days * 86400000 + hour * 3600000 + minute * 60000 + second * 1000 + milisecond;
}

int64_t TimeElements::GetTime() const { return Total(days_, hour_, minute_, second_, milisecond_); }

void TimeElements::SetDays(int32_t value) { Split(Total(value, hour_, minute_, second_, milisecond_)); }
void TimeElements::SetHour(int32_t value) { Split(Total(days_, value, minute_, second_, milisecond_)); }
void TimeElements::SetMinute(int32_t value) { Split(Total(days_, hour_, value, second_, milisecond_)); }
void TimeElements::SetSecond(int32_t value) { Split(Total(days_, hour_, minute_, value, milisecond_)); }
void TimeElements::SetMilisecond(int32_t value) { Split(Total(days_, hour_, minute_, second_, value)); }

}  // namespace ardel::stage::util
