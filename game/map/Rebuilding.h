// The player's record of each rebuild recipe (revealed or not, rebuilds
// done) and the treasures that buildings and trees hand over, which wait in
// the game's treasure list until the player receives them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_REBUILDING_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<RebuildingData>, data_, nullptr) \
  X(public, bool, dummy_, false)                             \
  X(public, bool, isPossibleViewCond_, false)                \
  X(public, int32_t, rebuildCount_, 0)

class Rebuilding : public BaseGame {
  ARDEL_FIELDS(Rebuilding, ARDEL_REBUILDING_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Rebuilding)

  static constexpr int32_t REBUILD_COUNT_MAX = 9999;

  void Init(std::shared_ptr<RebuildingData> data) {
    data_ = std::move(data);
    isPossibleViewCond_ = false;
    rebuildCount_ = 0;
  }
  void AddRebuildCount() { rebuildCount_ = rebuildCount_ >= REBUILD_COUNT_MAX ? REBUILD_COUNT_MAX : rebuildCount_ + 1; }
  // The recipe has a hint rank and the town has reached it.
  bool IsPossiblePurchaseHint() const;
  // The sum of the recipe's costs.
  int64_t GetTotalCost() const;
  // Whether the recipe starts from that type.
  bool IsFrom(const ChipModelData& model) const { return data_ && data_->beforeModelId_ == model.id_; }
  // The game's records whose recipe starts from that type, in list order.
  static std::vector<std::shared_ptr<Rebuilding>> GetRebuildingList(const ChipModelData& model);
  // One record per position of the master table, without a recipe at an
  // empty position (a new game).
  static void InitList();
};

#define ARDEL_TREASURE_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<ItemData>, itemData_, nullptr) \
  X(public, int32_t, num_, 0)                              \
  X(public, std::shared_ptr<ChipModelData>, modelData_, nullptr)

class Treasure : public BaseGame {
  ARDEL_FIELDS(Treasure, ARDEL_TREASURE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Treasure)

  void Init(std::shared_ptr<ItemData> itemData, int32_t num, std::shared_ptr<ChipModelData> modelData) {
    itemData_ = std::move(itemData);
    num_ = num;
    modelData_ = std::move(modelData);
  }
  // Appends a treasure of item `itemId` to the game's list (nothing for an
  // unknown item).
  static void Add(int32_t itemId, int32_t num, std::shared_ptr<ChipModelData> modelData);
};

}  // namespace ardel::game
