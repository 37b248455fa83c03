// A duration split into days, hours, minutes, seconds and milliseconds.
// Each setter replaces one part and splits the new total again, so parts
// beyond their range carry into the larger ones (Hour 30 on a zero duration
// gives 1 day 6 hours).
#pragma once

#include <cstdint>

namespace ardel::stage::util {

class TimeElements {
 public:
  TimeElements() = default;
  // Splits `milis` (divisions truncating toward zero; each part stored in
  // its field's width).
  explicit TimeElements(int64_t milis);

  // The total in milliseconds.
  int64_t GetTime() const;

  int16_t Days() const { return days_; }
  int8_t Hour() const { return hour_; }
  int8_t Minute() const { return minute_; }
  int8_t Second() const { return second_; }
  int16_t Milisecond() const { return milisecond_; }

  void SetDays(int32_t value);
  void SetHour(int32_t value);
  void SetMinute(int32_t value);
  void SetSecond(int32_t value);
  void SetMilisecond(int32_t value);

 private:
  static int64_t Total(int64_t days, int64_t hour, int64_t minute, int64_t second, int64_t milisecond);
  void Split(int64_t milis);

  int16_t days_ = 0;
  int8_t hour_ = 0;
  int8_t minute_ = 0;
  int8_t second_ = 0;
  int16_t milisecond_ = 0;
};

}  // namespace ardel::stage::util
