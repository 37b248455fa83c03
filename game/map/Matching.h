// A pair of building types that completes once when built near each other;
// one per matching record, in the game's matchingList_.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

class LoopLists;

#define ARDEL_MATCHING_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<MatchingData>, data_, nullptr) \
  X(public, bool, isComplete_, false)

class Matching : public BaseGame {
  ARDEL_FIELDS(Matching, ARDEL_MATCHING_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Matching)

  void Init(std::shared_ptr<MatchingData> data) { data_ = std::move(data); }
  bool HasModel(int32_t modelId) const;
  // Completed matchings whose type list holds the model's id.
  static int32_t GetMatchingNum(const ChipModelData& model);
  // Whether the combination of record `id` was completed in the earlier
  // playthrough a carry-over's map lists keep (false for other lists).
  static bool IsCompleteIn(const LoopLists& lists, int32_t id);
};

}  // namespace ardel::game
