// One of the four point currencies the player holds, and the common refusal
// when points are short.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

#define ARDEL_POINT_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<PointData>, data_, nullptr) \
  X(public, int32_t, value_, 0)                         \
  X(public, int32_t, monthlyValue_, 0)

class Point : public BaseGame {
  ARDEL_FIELDS(Point, ARDEL_POINT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Point)

  static constexpr int32_t VALUE_MAX = 9999;
  // The toast and the event of the refusal.
  static constexpr int32_t TOAST_POINT_SHORT = 3;
  static constexpr int32_t EVENT_POINT_SHORT = 7;

  void Init(std::shared_ptr<PointData> data);
  void AddValue(int32_t value);
  void AddMonthlyValue(int32_t value);
  // Every currency's season tally back to 0.
  static void ExecuteMonthlyEvent();
  // The sound, the toast over `form` and the event of a purchase refused.
  static void ExecuteUsePointError(const stage::form::FormBase* form);
};

}  // namespace ardel::game
