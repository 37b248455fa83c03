// The best score of a finished town per map (kept in the system save), and
// the clock as a saved date.
#pragma once

#include <cstdint>
#include <memory>

#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_HIGH_SCORE_SAVED_FIELDS(X) \
  X(public, int32_t, mapId_, 0)          \
  X(public, int64_t, value_, 0)

class HighScore : public BaseGame {
  ARDEL_FIELDS(HighScore, ARDEL_HIGH_SCORE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(HighScore)

  void Init(int32_t mapId, int64_t value) {
    mapId_ = mapId;
    value_ = value;
  }
};

#define ARDEL_DATE_SAVED_FIELDS(X) \
  X(public, int32_t, year_, 0)     \
  X(public, int32_t, month_, 0)    \
  X(public, int32_t, hour_, 0)     \
  X(public, int32_t, time_, 0)     \
  X(public, bool, isHoliday_, false)

class Date : public BaseGame {
  ARDEL_FIELDS(Date, ARDEL_DATE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Date)

  static constexpr int32_t YEAR_MAX = 999;
  // The current clock.
  static std::shared_ptr<Date> GetCurrentDate();
};

}  // namespace ardel::game
