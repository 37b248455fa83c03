// The player's stock of one item kind, how many of it would still do some
// good on a resident or a building type, and its use on a resident; and the
// development progress of a new item at a building.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"
#include "game/state/services/StateServices.h"

namespace ardel::game {

#define ARDEL_ITEM_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<ItemData>, data_, nullptr) \
  X(public, int32_t, haveNum_, 0)                      \
  X(public, bool, isFind_, false)

#define ARDEL_ITEM_DEVELOP_SAVED_FIELDS(X)             \
  X(public, std::shared_ptr<ItemData>, data_, nullptr) \
  X(public, int32_t, progress_, 0)                     \
  X(public, int32_t, progressMax_, 0)

class Item : public BaseGame {
  ARDEL_FIELDS(Item, ARDEL_ITEM_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Item)

  static constexpr int32_t HAVE_NUM_MAX = 99;

  class Develop : public BaseGame {
    ARDEL_FIELDS(Develop, ARDEL_ITEM_DEVELOP_SAVED_FIELDS)
    ARDEL_SAVED_GAME_OBJECT(Develop)

    void Init(std::shared_ptr<ItemData> data, int32_t progressMax);
    // 25 + floor(75 / 399.6 x the sum of the parameters), in single precision.
    static int32_t GetAddProgress(const std::vector<int32_t>& params);
    void AddProgress(int32_t progress);
    bool IsProgressMax() const { return progress_ >= progressMax_; }
  };

  void Init(std::shared_ptr<ItemData> data);
  void Find() { isFind_ = true; }
  void AddHaveNum(int32_t num);
  void SetHaveNum(int32_t num);
  // The area bonus kind a building item raises; -1 for the others.
  int32_t GetBonusType() const;

  int32_t GetPossibleUseItemNum(const ItemCitizenTarget& citizen) const;
  bool IsPossibleUseCitizenItem(const ItemCitizenTarget& citizen) const { return GetPossibleUseItemNum(citizen) > 0; }
  int32_t GetPossibleUseItemNum(const ItemChipModelTarget& chipModel) const;
  bool IsPossibleUseChipModelItem(const ItemChipModelTarget& chipModel) const {
    return GetPossibleUseItemNum(chipModel) > 0;
  }
  // Applies itemNum items to the resident and takes them from the stock.
  bool Use(ItemCitizenTarget& citizen, int32_t itemNum);

 private:
  // ceil(missing / value), at most the stock; 0 when nothing is missing or
  // the item has no effect value.
  int32_t UsefulCount(int64_t missing) const;
  int64_t TownComfortMissing() const;
};

}  // namespace ardel::game
