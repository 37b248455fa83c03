// How building types grow and interact: the level curve, the ranks, the
// building targets and their rewards, combinations, matchings and rebuild
// recipes. All are at-id tables.
#pragma once

#include <cstdint>

#include "game/data/BaseData.h"

namespace ardel::game {

// "BuildingLevel.txt": one record per level; the id is the level (from 1),
// the last record's id the highest level.
#define ARDEL_BUILDING_LEVEL_FIELDS(X) MD_I(X, value_) MD_I(X, bigPurchaseRate_) MD_I(X, satisfaction_)
class BuildingLevelData : public RecordOf<BuildingLevelData> {
  ARDEL_RECORD_FIELDS(BuildingLevelData, ARDEL_BUILDING_LEVEL_FIELDS)
  // The id of the last record: the highest building level.
  static int32_t GetLevelMax();
};

// "BuildingRank.txt": the limits and bonuses of one rank of a building type.
// clang-format off
#define ARDEL_BUILDING_RANK_FIELDS(X)                                                                        \
  MD_I(X, levelDataId_) MD_I(X, expMax_) MD_IA(X, addBonusList_) MD_IA(X, value_) MD_I(X, rentPriceRate_)  \
  MD_I(X, cost_) MD_I(X, addVisitPrice_) MD_I(X, addSalary_) MD_I(X, addVisitEffectRate_)                   \
  MD_I(X, addExpCondParamValue_) MD_I(X, buildingTargetReward_) MD_I(X, workCond_) MD_I(X, recruitPointId_) \
  MD_I(X, recruitPoint_)
// clang-format on
class BuildingRankData : public RecordOf<BuildingRankData> {
  ARDEL_RECORD_FIELDS(BuildingRankData, ARDEL_BUILDING_RANK_FIELDS)
  static BuildingRankData& GetData(int32_t id);
};

// "BuildingTarget.txt": one goal of a building; its kind follows from the
// field that is set.
// clang-format off
#define ARDEL_BUILDING_TARGET_FIELDS(X)                                                                     \
  MD_I(X, level_) MD_I(X, landPrice_) MD_I(X, popular_) MD_I(X, range_) MD_I(X, natureNum_)                \
  MD_I(X, decorationNum_) MD_I(X, neighborModelId_) MD_I(X, floorModelId_)
// clang-format on
class BuildingTargetData : public RecordOf<BuildingTargetData> {
  ARDEL_RECORD_FIELDS(BuildingTargetData, ARDEL_BUILDING_TARGET_FIELDS)
  struct TYPE {
    enum : int32_t {
      NONE = -1,
      BUILDING_LEVEL = 0,
      LAND_PRICE = 1,
      POPULAR = 2,
      NATURE_NUM = 3,
      DECORATION_NUM = 4,
      NEIGHBOR_MODEL = 5,
      FLOOR_MODEL = 6,
    };
  };
  static BuildingTargetData& GetData(int32_t id);
  int32_t GetType() const;
  // The goal sentence, translated, with its numbers and names filled in.
  String GetText() const;
};

// "BuildingTargetResult.txt": the reward of a completed goal; the id is the
// reward kind.
#define ARDEL_BUILDING_TARGET_RESULT_FIELDS(X) MD_S(X, name_) MD_S(X, text_) MD_I(X, iconFrame_)
class BuildingTargetResultData : public RecordOf<BuildingTargetResultData> {
  ARDEL_RECORD_FIELDS(BuildingTargetResultData, ARDEL_BUILDING_TARGET_RESULT_FIELDS)
  struct ID {
    enum : int32_t { ADD_PRODUCT = 0, UNLOCK_RECRUIT = 1, UNLOCK_BUILD_PRICE = 2 };
  };
};

// "Combination.txt": a bonus between a type and the buildings of a group.
#define ARDEL_COMBINATION_FIELDS(X) MD_G(X, Group, group_) MD_S(X, fukidashiText_) MD_I(X, value_) MD_IA(X, values_)
class CombinationData : public RecordOf<CombinationData> {
  ARDEL_RECORD_FIELDS(CombinationData, ARDEL_COMBINATION_FIELDS)
  // The balloon colour over a partner: red for a negative combination,
  // blue otherwise (opaque ARGB).
  static constexpr uint32_t COLOR_MINUS = 0xFFFF3838u;
  static constexpr uint32_t COLOR_PLUS = 0xFF0C45FBu;
  uint32_t GetFukidashiColor() const { return value_ < 0 ? COLOR_MINUS : COLOR_PLUS; }
};

// "Matching.txt": a one-time pairing of building types.
// clang-format off
#define ARDEL_MATCHING_FIELDS(X) \
  MD_IA(X, modelIdList_) MD_I(X, range_) MD_I(X, addLandPrice_) MD_I(X, addPopular_) MD_IA2(X, execScript_)
// clang-format on
class MatchingData : public RecordOf<MatchingData> {
  ARDEL_RECORD_FIELDS(MatchingData, ARDEL_MATCHING_FIELDS)
  // The names of the paired types joined by "x".
  String GetName() const;
};

// "Rebuilding.txt": a recipe that turns one building type into another.
// clang-format off
#define ARDEL_REBUILDING_FIELDS(X)                                                                        \
  MD_I(X, number_) MD_I(X, beforeModelId_) MD_I(X, afterModelId_) MD_IA(X, cost_) MD_F(X, once_)        \
  MD_F(X, isHouse_) MD_IA(X, cond_) MD_I(X, period_) MD_I(X, ppl_) MD_I(X, range_) MD_I(X, condModelId_) \
  MD_IA(X, condModelIdList_) MD_I(X, hintTownRank_) MD_IA(X, hintCost_)
// clang-format on
class RebuildingData : public RecordOf<RebuildingData> {
  ARDEL_RECORD_FIELDS(RebuildingData, ARDEL_REBUILDING_FIELDS)
  struct COND_ID {
    enum : int32_t { BUILDING_LV = 0, CITIZEN_MONEY = 1, COMFORTABLE_LIVING = 2, POPULAR = 3, LAND_PRICE = 4, MAX = 5 };
  };
  int32_t GetCond(int32_t condId) const { return cond_[condId]; }
  bool IsCondOK(int32_t condId, int64_t value) const { return value >= GetCond(condId); }
  // The condition ids whose least value is above 0, ascending.
  Array<int32_t> GetCheckIdList() const;
};

}  // namespace ardel::game
