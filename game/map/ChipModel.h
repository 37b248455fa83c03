// The player's record of one building type: found or not, the stock of a
// stocked type, builds so far, rank and level with experience, the
// type-wide bonus raises, the visit price raised by items, the growth
// targets achieved and the total sales. One per building type record, in the
// game's chipModelList_, shared by every building of the type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/TownData.h"
#include "game/state/BaseGame.h"
#include "game/state/services/StateServices.h"

namespace ardel::game {

#define ARDEL_CHIP_MODEL_SAVED_FIELDS(X)                             \
  X(public, std::shared_ptr<ChipModelData>, data_, nullptr)          \
  X(public, std::shared_ptr<BuildingRankData>, rankData_, nullptr)   \
  X(public, int32_t, rankExp_, 0)                                    \
  X(public, int32_t, haveNum_, 0)                                    \
  X(public, int32_t, buildCount_, 0)                                 \
  X(public, int32_t, visitNum_, 0)                                   \
  X(public, Array<int32_t>, areaBonus_, (Array<int32_t>{0, 0, 0}))   \
  X(public, int32_t, visitPrice_, 0)                                 \
  X(public, bool, isFind_, false)                                    \
  X(public, bool, isNew_, true)                                      \
  X(public, bool, isNewBuilding_, true)                              \
  X(public, bool, isPossibleBuildCost_, false)                       \
  X(public, bool, isExecuteAdvice_, false)                           \
  X(public, int32_t, totalSales_, 0)                                 \
  X(public, std::shared_ptr<BuildingLevelData>, levelData_, nullptr) \
  X(public, int32_t, exp_, 0)                                        \
  X(public, int32_t, targetIndex_, 0)                                \
  X(public, bool, dummy_, false)                                     \
  X(public, bool, isReceivedTargetReward_, false)                    \
  X(public, bool, isVisible_, false)

class ChipModel : public BaseGame, public ItemChipModelTarget {
  ARDEL_FIELDS(ChipModel, ARDEL_CHIP_MODEL_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(ChipModel)

  static constexpr int32_t HAVE_NUM_MAX = 99;
  static constexpr int32_t BUILD_COUNT_MAX = 9999;
  static constexpr int32_t VISIT_NUM_MAX = 9999;
  static constexpr int32_t VISIT_PRICE_MAX = 999;
  static constexpr int32_t SALES_MAX = 999999999;
  static constexpr int32_t LEVEL_MIN = 1;

  struct BUILD_TYPE {
    enum : int32_t { UNLIMITED = 0, STOCK = 1, BUILD_COST = 2, NONE = 3 };
  };
  struct BONUS {
    enum : int32_t { LAND_PRICE = 0, POPULAR = 1, COMFORTABLE_LIVING = 2, MAX = 3 };
  };
  // The reward kinds of the growth targets.
  struct TARGET_REWARD {
    enum : int32_t { ADD_PRODUCT = 0, UNLOCK_RECRUIT = 1, UNLOCK_BUILD_PRICE = 2 };
  };

  struct VisitPriceDetail {
    int32_t BasePrice = 0;
    int32_t WorkerBonus = 0;
    int32_t ItemBonus = 0;
    int32_t BuildingRankBonus = 0;
    int32_t PopularBonus = 0;
    int32_t ActualPrice = 0;
  };

  // The number of targets of all types (set by the save pass).
  static inline int32_t allBuildingTargetNum_ = 0;

  // ---- Lookup and life ----
  static std::shared_ptr<ChipModel> GetInstance(int32_t id);
  void Init(std::shared_ptr<ChipModelData> data);
  void Find() { isFind_ = true; }
  String GetName() const { return data_ ? data_->name_ : String::Empty(); }
  static void ExecuteMonthlyEvent() {}
  static void ExecuteYearlyEvent() {}
  static int32_t GetTotalBuildCount();
  static int32_t GetTotalBuildingTargetCompleteNum();

  // ---- Stock and building ----
  void AddHaveNum(int32_t num);
  void SetHaveNum(int32_t num);
  // The stock plus the buildings of the type in the open area of every map
  // (under construction too), within 0..99: what a next playthrough carries.
  int32_t GetAllHaveNum() const;
  int32_t GetBuildCost() const;
  bool IsPossibleBuildCost() const;
  int32_t GetBuildType() const;
  void AddBuildCount() { buildCount_ = std::min(buildCount_ + 1, BUILD_COUNT_MAX); }

  // ---- Rank ----
  bool HasRank() const { return rankData_ != nullptr; }
  static int32_t GetRankMax();
  bool IsRankMax() const;
  void RankUp();
  int32_t GetCondParamValueToGetExp() const;

  // ---- Bonus ----
  bool HasBonus(int32_t k) const {
    return data_ && !data_->bootAreaBonus_.IsNull() && k >= 0 && k < data_->bootAreaBonus_.Length() &&
           data_->HasBonus(k);
  }
  bool IsReceiveBonus() const { return data_ && data_->IsReceiveBonus(); }
  int32_t GetBonusMax(int32_t k) const;
  int32_t GetBonus(int32_t k) const;
  bool IsBonusMax(int32_t k) const { return GetBonus(k) >= GetBonusMax(k); }
  void AddBonus(int32_t k, int32_t value);

  // ---- Visit price ----
  int32_t GetVisitPriceMax() const;
  bool IsVisitPriceMax() const { return visitPrice_ >= GetVisitPriceMax(); }
  void AddVisitPrice(int32_t value);
  VisitPriceDetail GetVisitPriceDetail() const;

  // ---- Level and experience ----
  void InitLevel();
  int32_t GetLevel() const { return levelData_ ? levelData_->id_ : LEVEL_MIN; }
  const std::shared_ptr<BuildingLevelData>& GetLevelData() const { return levelData_; }
  void SetLevel(std::shared_ptr<BuildingLevelData> levelData) { levelData_ = std::move(levelData); }
  bool IsLevelMax() const;
  int32_t GetLevelLimited() const { return rankData_ ? rankData_->levelDataId_ : 1; }
  bool IsLevelLimited() const { return !IsLevelMax() && GetLevel() >= GetLevelLimited(); }
  int32_t GetNextExp() const { return levelData_ ? levelData_->value_ : 0; }
  int32_t GetRemainExp() const { return IsLevelMax() ? 0 : GetNextExp() - exp_; }
  void LevelUp();
  void AddExp(int32_t exp);

  // ---- Targets and products ----
  int32_t GetRemainTargetNum() const;
  int32_t GetBuildingTargetCompleteNum() const;
  bool IsReceivedTargetReward(int32_t id) const;
  std::vector<ProductData*> GetUnlockProductList() const;
  // The same products written into `out` (emptied first), whose storage is kept.
  void GetUnlockProductList(std::vector<ProductData*>& out) const;

  // ---- Sales ----
  void AddSales(int32_t value);

  // ---- What the items ask ----
  bool HasBonusKind(int32_t kind) const override { return HasBonus(kind); }
  int32_t GetBonusValue(int32_t kind) const override { return GetBonus(kind); }
  int32_t GetBonusLimit(int32_t kind) const override { return GetBonusMax(kind); }
  bool TakesVisitPrice() const override {
    return data_ && !data_->visitPrice_.IsNull() && data_->visitPrice_.Length() > 0 && data_->HasVisitPrice();
  }
  int32_t GetItemVisitPrice() const override { return visitPrice_; }
  int32_t GetItemVisitPriceMax() const override { return GetVisitPriceMax(); }
  int32_t GetRankId() const override { return rankData_ ? rankData_->id_ : -1; }

  // Target i has been received (bit i of the mask).
  bool IsTargetDone(int32_t i) const { return ((static_cast<uint32_t>(targetIndex_) >> (i % 32)) & 1u) != 0; }

 private:
  int32_t TargetCount() const;
};

}  // namespace ardel::game
