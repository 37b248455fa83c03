// The town's rank and the rank-up conditions of the current rank: each
// condition completes once its statistic reaches its target, checked every
// 11th update while the town-rank menu flag is unlocked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/OwnerTables.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_TOWN_RANK_COND_SAVED_FIELDS(X)                   \
  X(public, std::shared_ptr<TownRankCondData>, data_, nullptr) \
  X(public, bool, isComplete_, false)

#define ARDEL_TOWN_RANK_SAVED_FIELDS(X)                              \
  X(public, ArenaList<std::shared_ptr<TownRankCond>>, condList_, {}) \
  X(public, int32_t, checkFrame_, 0, .NotSaved())

// One rank-up condition; once complete it stays complete.
class TownRankCond : public BaseGame {
  ARDEL_FIELDS(TownRankCond, ARDEL_TOWN_RANK_COND_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(TownRankCond)
};

class TownRank : public BaseGame {
  ARDEL_FIELDS(TownRank, ARDEL_TOWN_RANK_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(TownRank)

  using Cond = TownRankCond;
  // Updates between two checks.
  static constexpr int32_t CHECK_INTERVAL = 10;

  static int32_t GetTownRank();
  static int32_t GetTownRankMax();
  static bool IsTownRankMax() { return GetTownRank() >= GetTownRankMax(); }
  // The current rank's record; nullptr when the table lacks it.
  static const TownRankData* GetTownRankData();
  // A new game: the conditions of rank 0.
  void Init() { InitCondList(0); }
  void InitCondList(int32_t rank);
  // The periodic completion check (the town screen's, while the town-rank
  // flag is unlocked).
  void Update();
  static bool IsRankUpCondOK(const TownRankCondData& cond) { return GetRankUpCondValue(cond) >= cond.value_; }
  static int64_t GetRankUpCondValue(const TownRankCondData& cond);
  int32_t GetCondCompleteNum() const;
  bool IsPossibleRankUp() const;
  void TownRankUp();
};

}  // namespace ardel::game
