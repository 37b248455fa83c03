// The building-type table ("ChipModel.txt"): every object that can stand on a
// cell, from a road tile to a hotel, with its looks, placement, costs, bonuses,
// visits, work and products. Ids are type x 1000 + position within the type;
// the table is compacted at start-up and indexed per type.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/BaseData.h"

namespace ardel::game {

// clang-format off
#define ARDEL_CHIP_MODEL_FIELDS(X)                                                                              \
  MD_S(X, name_) MD_I(X, shape_) MD_I(X, type_) MD_I(X, tab_) MD_I(X, classification_) MD_G(X, Group, group_)  \
  MD_I(X, category_) MD_S(X, res_) MD_I(X, seb_) MD_I(X, prevSeb_) MD_IA(X, img_) MD_I(X, rotateSeb_)          \
  MD_IA(X, rotateImg_) MD_I(X, frame_) MD_F(X, move_) MD_I(X, size_) MD_I(X, depth_) MD_I(X, floorModel_)       \
  MD_F(X, isFloorLock_) MD_F(X, isWalkable_) MD_F(X, isDark_) MD_F(X, isRender_) MD_F(X, isPossibleReplace_)     \
  MD_F(X, isOnLineup_) MD_F(X, hasInside_) MD_F(X, isHideHuman_) MD_F(X, isPossibleSightseeing_)                \
  MD_F(X, hasLevel_) MD_F(X, viewClose_) MD_F(X, isEntryRanking_) MD_F(X, hasCost_) MD_F(X, isPossibleUseItem_) \
  MD_F(X, isPossibleLoop_) MD_I(X, buildingRankDataId_) MD_F(X, isStocked_) MD_I(X, bootHaveNum_)               \
  MD_F(X, isUnlimited_) MD_F(X, isPossibleBuildCost_) MD_IA(X, buildCost_) MD_I(X, constructTimeInterval_)      \
  MD_I(X, roadEffectType_) MD_I(X, roadEffectValue_) MD_I(X, roadEffectRate_) MD_I(X, areaBonusRange_)          \
  MD_IA(X, areaBonusIdList_) MD_IA(X, areaBonusRate_) MD_IA(X, bootAreaBonus_) MD_F(X, isAreaBonusReceive_)     \
  MD_F(X, isAreaBonusOverlap_) MD_IA(X, combinationList_) MD_I(X, newBuildingParamId_)                          \
  MD_I(X, newBuildingParamValue_) MD_IA2(X, newBuildingExecScript_) MD_I(X, expCondParamId_)                    \
  MD_I(X, expCondParamValue_) MD_I(X, lvUpBonus_) MD_I(X, visitType_) MD_F(X, hasTable_) MD_I(X, visitMax_)     \
  MD_I(X, visitWaitingMax_) MD_I(X, visitTime_) MD_IA(X, visitPrice_) MD_I(X, visitEffectId_)                   \
  MD_I(X, visitEffectValue_) MD_I(X, visitEffectRate_) MD_I(X, restValue_) MD_I(X, visitConditionValue_)        \
  MD_IA2(X, getCitizenParamValueList_) MD_I(X, addHappiness_) MD_I(X, workerMax_) MD_F(X, hasWorkTable_)        \
  MD_F(X, isPossibleWork_) MD_F(X, hasDefWorker_) MD_I(X, wokerUnlockLv_) MD_I(X, workTime_) MD_IA(X, salary_)  \
  MD_I(X, workConditionValue_) MD_IA(X, weightParamList_) MD_IA2(X, getPointList_)                              \
  MD_I(X, behaviorScriptDataId_) MD_IA(X, spawnMonth_) MD_IA(X, spawnTime_) MD_I(X, productSalesRateDataId_)    \
  MD_IA(X, productDataIdList_) MD_IA(X, productUnlockLvList_) MD_I(X, visitTransPosLayer_)                      \
  MD_I(X, petPosLayer_) MD_I(X, addPetDepth_) MD_I(X, visitHumanMotion_) MD_I(X, visitHumanDir1_)               \
  MD_I(X, visitHumanDir2_) MD_I(X, visitHumanDir3_) MD_I(X, visitHumanDir4_) MD_I(X, workTransPosLayer_)        \
  MD_I(X, workHumanMotion_) MD_F(X, isWorkHumanOutside_) MD_I(X, workHumanDir1_) MD_I(X, workHumanDir2_)        \
  MD_I(X, workHumanDir3_) MD_I(X, workHumanDir4_) MD_F(X, isBigPurchase_) MD_I(X, visitFukidashiRate_)          \
  MD_I(X, visitFukidashiId_) MD_I(X, workFukidashiRate_) MD_I(X, workFukidashiId_) MD_I(X, rebuildingModelId_)  \
  MD_S(X, resNight_) MD_I(X, nightImg_) MD_I(X, nightRotateImg_) MD_I(X, treeAgeMax_) MD_S(X, res2_)            \
  MD_I(X, treeAgeMaxMotion_) MD_I(X, treeAgeMaxImgId_) MD_I(X, harvestPeriod_) MD_I(X, harvestItem_)            \
  MD_I(X, hobbyDataId_) MD_IA2(X, visitChemistryList_) MD_IA(X, buildingTargetList_)                            \
  MD_IA(X, buildingTargetResultList_) MD_S(X, advice_) MD_S(X, intro_) MD_F(X, isDummy_)
// clang-format on

class ChipModelData : public RecordOf<ChipModelData> {
  ARDEL_RECORD_FIELDS(ChipModelData, ARDEL_CHIP_MODEL_FIELDS)

  struct TYPE {
    enum : int32_t {
      ROAD = 0,
      HOUSE = 1,
      DUMMY = 2,
      BUILDING_1x1 = 3,
      BUILDING_2x2 = 4,
      BUILDING_3x3 = 5,
      BUILDING_4x4 = 6,
      NATURE = 7,
      DECORATION = 8,
      SLOPE = 9,
      PUBLIC_TRANSPORT = 10,
      SAMPLE = 11,
      SAMPLE2 = 12,
      SLOPE_2 = 20,
      MAX = 21,
    };
  };
  struct CLASSIFICATION {
    enum : int32_t {
      RESTAURANT = 0,
      ENTERTAINMENT = 1,
      VEHICLE = 2,
      SHOP = 3,
      SIGHTSEEING = 4,
      SCENERY = 5,
      HOUSE = 6,
      REST = 7,
      PUBLIC_FACILITY = 8,
    };
  };
  struct CATEGORY {
    enum : int32_t {
      PARK = 0,
      VACANT = 1,
      SEA = 2,
      HARBOR = 3,
      WEDDING_HALL = 4,
      PHARMACY = 5,
      EMPTY_HOUSE = 6,
      PLANT_ZONE = 7,
      HOTEL = 8,
      YAKUBA = 9,
      RIVER = 10,
      SCHOOL = 11,
      REAL_ESTATE = 12,
      MAIL_BOX = 13,
    };
  };
  struct SHAPE {
    enum : int32_t { PLANE = 0, SOLID = 1 };
  };
  struct SIZE {
    enum : int32_t { _1x1 = 0, _2x2 = 1, _3x3 = 2, _4x4 = 3 };
  };
  struct ACTION {
    enum : int32_t {
      NONE = -1,
      PREVIEW = 0,
      WORK = 1,
      VISIT = 2,
      PARK = 3,
      WEDDING = 4,
      RECRUIT = 5,
      OUT = 6,
      POST_LETTER = 7,
      HOTEL = 8,
      GO_TO_HOME = 9,
    };
  };
  struct ACTION_VISIT_TYPE {
    enum : int32_t { BOTH = 0, ONLY_WEEKDAY = 1, ONLY_WEEKEND = 2 };
  };
  struct VISIT_EFFECT_ID {
    enum : int32_t { CURE = 0, AURA = 1, GET_CITIZEN_MONEY = 2 };
  };
  struct ROAD_EFFECT_TYPE {
    enum : int32_t { CITIZEN_MONEY = 0, CITIZEN_SPEED = 1, CITIZEN_CONDITION = 2 };
  };

  // The types that need no road next to their front.
  static constexpr std::array<int32_t, 5> DISUSE_WAY_TYPE_LIST = {TYPE::ROAD, TYPE::NATURE, TYPE::DECORATION,
                                                                  TYPE::SAMPLE, TYPE::SAMPLE2};
  // Ids of a type run from type x ID_STEP.
  static constexpr int32_t ID_STEP = 1000;

  using TypeLists = std::array<std::vector<std::shared_ptr<ChipModelData>>, TYPE::MAX>;
  // The per-type index: list t holds the records of type t in id order.
  static const TypeLists& typeDataList_();

  // The record with that id (list id / 1000, entry id mod 1000); none: error.
  static ChipModelData& GetData(int32_t id);
  // The record, or nullptr.
  static ChipModelData* FindData(int32_t id);
  // The first record of the type, in id order, of that category; nullptr.
  static ChipModelData* GetData(int32_t type, int32_t category);
  // The sea tile: the first ground record of category SEA.
  static ChipModelData* GetSeaModel() { return GetData(TYPE::ROAD, CATEGORY::SEA); }
  // The first house type: the empty house a household leaves behind.
  static ChipModelData* GetEmptyHouseModel();

  void NewGame() override;

  bool isShape(int32_t shape) const { return shape_ == shape; }
  bool isModelType(int32_t type) const { return type_ == type; }
  bool IsModelClassification(int32_t c) const { return classification_ == c; }
  bool IsModelCategory(int32_t c) const { return category_ == c; }
  bool IsVisitType(int32_t t) const { return visitType_ == t; }
  bool IsRoadEffectType(int32_t t) const { return roadEffectType_ == t; }
  bool IsHobby(int32_t hobbyDataId) const { return hobbyDataId_ == hobbyDataId; }
  bool isHouse() const { return type_ == TYPE::HOUSE; }
  bool IsBuilding() const { return type_ >= TYPE::BUILDING_1x1 && type_ <= TYPE::BUILDING_4x4; }
  bool NeedWay() const;
  // The ground drawn under the type in previews: none for roads and slopes,
  // else floorModel_'s ground record, or the default ground 8.
  ChipModelData* GetGroundInPreview() const;
  // The picture of the current season (entry 0 where the season's is -1).
  int32_t GetImageId() const;
  int32_t GetImageId(int32_t season) const;
  int32_t GetRotateImgId() const;
  int32_t GetRotateImgId(int32_t season) const;
  bool isPossibleRotate() const { return rotateSeb_ != -1; }
  int32_t GetPrevSebId() const { return prevSeb_ == -1 ? seb_ : prevSeb_; }
  bool HasBonusEffect() const { return areaBonusRange_ > 0; }
  bool HasBonusEffect(int32_t kind) const;
  int32_t GetBonusRange() const { return areaBonusRange_; }
  bool HasBonus(int32_t kind) const { return bootAreaBonus_[kind] != -1; }
  bool IsReceiveBonus() const { return isAreaBonusReceive_; }
  bool HasPosition() const { return visitTransPosLayer_ != -1 || workTransPosLayer_ != -1; }
  bool IsPossibleWork() const { return isPossibleWork_; }
  bool IsPossibleVisit() const { return visitMax_ > 0; }
  bool IsWorkUntilNight() const { return workTime_ == -1; }
  bool HasVisitPrice() const;
  bool IsPossiblePet() const { return petPosLayer_ != -1; }
  bool HasHobby() const { return hobbyDataId_ != -1; }
  bool HasTreeAgeMaxMotion() const { return treeAgeMaxMotion_ != -1; }
  bool HasBuildingTarget() const { return buildingTargetList_ != nullptr && buildingTargetList_.Length() > 0; }
  Array<int32_t> GetWorkHumanDirectList() const;
  Array<int32_t> GetVisitHumanDirectList() const;
  // One entry of the lists above, read in place for the four directions.
  int32_t GetWorkHumanDir(int32_t d) const {
    return d == 0   ? workHumanDir1_
           : d == 1 ? workHumanDir2_
           : d == 2 ? workHumanDir3_
           : d == 3 ? workHumanDir4_
                    : GetWorkHumanDirectList()[d];
  }
  int32_t GetVisitHumanDir(int32_t d) const {
    return d == 0   ? visitHumanDir1_
           : d == 1 ? visitHumanDir2_
           : d == 2 ? visitHumanDir3_
           : d == 3 ? visitHumanDir4_
                    : GetVisitHumanDirectList()[d];
  }
  int32_t GetVisitMotionId() const { return visitHumanMotion_; }
  int32_t GetWorkMotionId() const { return workHumanMotion_; }
  // The products sold, in unlock order, without the -1 entries.
  Array<int32_t> GetProductIdList() const;
  // The value of parameter `param` a worker needs: the parameter's weight
  // (at least 1) x the rank's work condition / 100, clamped to 1..999.
  int32_t GetWorkCond(int32_t param) const;
  // A resident's hiring chance: the sum of its recruit bonuses over the
  // parameters whose value reaches GetWorkCond.
  int32_t GetRecruitSuccessRate(const std::array<int32_t, 4>& paramValues,
                                const std::array<int32_t, 4>& recruitAddSuccessRates) const;

  // A level-dependent pair (value at level 1, value at the highest level L)
  // at level n: high - floor((high - low) / (L - 1) x (L - n)) in single
  // precision; a pair whose first value is 0 gives 0. With one level (L 1)
  // that level is the top one: it has the value of the highest level.
  static int32_t GetLevelValue(int32_t low, int32_t high, int32_t level, int32_t levelMax);
  // The same with L the highest building level of the level table.
  static int32_t GetLevelValue(const Array<int32_t>& pair, int32_t level);
};

}  // namespace ardel::game
