// A saved level with its experience: a level from 0 to 99 and, per level,
// an experience requirement that grows with the square of the level along
// one of two curves. The experience gauge takes a copy of one and feeds it
// points a few at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "game/state/BaseGame.h"

namespace ardel::game {

// The experience record of a status.
#define ARDEL_STATUS_EXP_SAVED_FIELDS(X)     \
  X(public, StatusExp::TYPE, type_, TYPE::A) \
  X(public, int32_t, baseValue_, 0)          \
  X(public, int32_t, value_, 0)

class StatusExp : public BaseGame {
 public:
  // The requirement curves.
  enum class TYPE : int32_t { A = 0, B = 1 };

  ARDEL_FIELDS(StatusExp, ARDEL_STATUS_EXP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(StatusExp)

  StatusExp() = default;
  StatusExp(TYPE type, int32_t baseValue) : type_(type), baseValue_(baseValue) {}

  // The points that complete level `lv`, in single precision, halves
  // away from zero: curve A 0.5 x lv² x base, curve B (0.5 x lv)² x base.
  int32_t GetNextValue(float lv) const;
  // What is left to complete level `lv` (0 at the top level).
  int32_t GetNeedValue(int32_t lv) const;
};

// A value with its maximum.
#define ARDEL_STATUS_PARAM_SAVED_FIELDS(X) \
  X(public, int32_t, value_, 0)            \
  X(public, int32_t, max_, 0)

class StatusParam : public BaseGame {
 public:
  ARDEL_FIELDS(StatusParam, ARDEL_STATUS_PARAM_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(StatusParam)
};

#define ARDEL_STATUS_SAVED_FIELDS(X) \
  X(public, int32_t, id_, -1)        \
  X(public, int32_t, lv_, 0)         \
  X(public, std::shared_ptr<StatusExp>, exp_, nullptr)

class Status : public BaseGame {
 public:
  using Exp = StatusExp;
  using Param = StatusParam;
  static constexpr int32_t LV_MAX = 99;

  ARDEL_FIELDS(Status, ARDEL_STATUS_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Status)

  void Init(int32_t id, Exp::TYPE expType, int32_t expBaseValue, int32_t lv);
  bool isLvMax() const { return lv_ == LV_MAX; }
  void LevelUp() { lv_ = lv_ + 1 < LV_MAX ? lv_ + 1 : LV_MAX; }
  // One point; true when it completed a level.
  bool AddExp();
  // `exp` points, crossing as many levels as they pay for.
  void AddExp(int32_t exp);
};

}  // namespace ardel::game
