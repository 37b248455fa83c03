// The record of one building on the town grid (Map.Building over
// Map.BuildingBase) and the small records hanging off it: queue entries,
// queued bonus notices, effect pop-ups, the invitation marker and the
// households of removed houses.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/map/ChipModel.h"
#include "game/map/DerivedFields.h"
#include "game/map/Pos.h"
#include "game/map/services/People.h"
#include "game/state/AppData.h"
#include "game/state/BaseGame.h"
#include "game/state/Item.h"
#include "game/state/Owner.h"
#include "game/state/Spares.h"

namespace ardel::game {

class Map;

#define ARDEL_MAP_QUEUE_SAVED_FIELDS(X)   \
  X(public, String, citizenId_, String()) \
  X(public, int32_t, citizenType_, 0)     \
  X(public, int32_t, index_, 0)           \
  X(public, bool, isReady_, false)        \
  X(public, int32_t, state_, -1)          \
  X(public, int32_t, wait_, 0)

// One entry of a building's queues.
class MapQueue : public BaseGame {
  ARDEL_FIELDS(MapQueue, ARDEL_MAP_QUEUE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(MapQueue)
  struct STATE {
    enum : int32_t {
      NONE = -1,
      PROPOSE = 0,
      PROPOSE_FINISH = 1,
      PROPOSE_ANSWER_SUCCESS = 2,
      PROPOSE_ANSWER_FAILED = 3
    };
  };
  MapQueue() = default;
  MapQueue(const String& citizenId, int32_t wait) : citizenId_(citizenId), wait_(wait) {}
  MapQueue(const String& citizenId, int32_t citizenType, int32_t index)
      : citizenId_(citizenId), citizenType_(citizenType), index_(index), isReady_(false) {}
};

#define ARDEL_MAP_QUEUE_BONUS_SAVED_FIELDS(X) \
  X(public, bool, delete_, false)             \
  X(public, int32_t, type_, 0)                \
  X(public, int32_t, value_, 0)               \
  X(public, bool, hasGoodCombination_, false)

// A bonus change waiting to be shown.
class MapQueueBonus : public BaseGame {
  ARDEL_FIELDS(MapQueueBonus, ARDEL_MAP_QUEUE_BONUS_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(MapQueueBonus)
};

#define ARDEL_EFFECT_POP_UP_SAVED_FIELDS(X) \
  X(public, int32_t, wait_, 0)              \
  X(public, int32_t, frame_, 0)             \
  X(public, int32_t, frameMax_, 45)         \
  X(public, bool, delete_, false)           \
  X(public, ArenaList<int32_t>, value_, {}) \
  X(public, String, text_, String())        \
  X(public, bool, isMax_, false)            \
  X(public, int32_t, type_, 0)              \
  X(public, int32_t, effect_, 0)            \
  X(public, bool, isEffect_, false)

// A pop-up floating over a building.
class EffectPopUp : public BaseGame {
  ARDEL_FIELDS(EffectPopUp, ARDEL_EFFECT_POP_UP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(EffectPopUp)
  struct TYPE {
    enum : int32_t { BONUS = 0, LEVEL_UP = 1 };
  };
  static constexpr int32_t FRAME_MAX = 45;
  static constexpr int32_t WAIT_STEP = 50;
};

#define ARDEL_MAP_INVITE_SAVED_FIELDS(X)         \
  X(public, std::shared_ptr<POS>, pos_, nullptr) \
  X(public, int32_t, stat_, -1)

// The marker of an invited prospective resident.
class MapInvite : public BaseGame {
  ARDEL_FIELDS(MapInvite, ARDEL_MAP_INVITE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(MapInvite)
  struct STAT {
    enum : int32_t { NOT_READY = -1, ARRIVE = 0 };
  };
  void Init(std::shared_ptr<POS> pos) { pos_ = std::move(pos); }
};

#define ARDEL_BACKUP_HOUSE_SAVED_FIELDS(X)                       \
  X(public, std::shared_ptr<ChipModelData>, modelData_, nullptr) \
  X(public, ArenaList<std::shared_ptr<Citizen>>, citizenList_, {})

// A household whose house was removed.
class BackupHouse : public BaseGame {
  ARDEL_FIELDS(BackupHouse, ARDEL_BACKUP_HOUSE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(BackupHouse)
};

// A building's own bonus values, one per kind of bonus (land price,
// popularity, comfortable living), held in the building itself: the bonus is
// asked of every building each frame, and of every building in reach of a
// resident choosing where to go. Saved in the array form of three numbers.
using BonusValues = std::array<int32_t, 3>;
static_assert(ChipModel::BONUS::MAX == static_cast<int32_t>(BonusValues().size()));

#define ARDEL_BUILDING_BASE_SAVED_FIELDS(X)                                \
  X(public, bool, delete_, false)                                          \
  X(public, std::shared_ptr<POS>, pos_, nullptr)                           \
  X(public, String, name_, String())                                       \
  X(public, std::shared_ptr<ChipModelData>, baseModelData_, nullptr)       \
  X(public, std::shared_ptr<ChipModelData>, modelData_, nullptr)           \
  X(public, ArenaList<std::shared_ptr<MapQueueBonus>>, queueBonus_, {})    \
  X(public, ArenaList<std::shared_ptr<EffectPopUp>>, effectPopUpList_, {}) \
  X(public, int32_t, period_, 0)                                           \
  X(public, int32_t, periodMax_, 999)                                      \
  X(public, int32_t, vacantPeriod_, 0)                                     \
  X(public, int32_t, vacantPeriodMax_, 999)                                \
  X(public, int32_t, frame_, 0)                                            \
  X(public, bool, isPopUp_, false)                                         \
  X(public, BonusValues, bonusValue_, (BonusValues{0, 0, 0}))              \
  X(public, BonusValues, addBonusValue_, (BonusValues{0, 0, 0}))           \
  X(public, bool, isBonusUpdate_, true)                                    \
  X(public, bool, hasCombination_, false)                                  \
  X(public, int32_t, rebuildingFrame_, 0)                                  \
  X(public, bool, viewMatchingEffect_, false)                              \
  X(public, int32_t, matchingEffectFrame_, 0)                              \
  X(public, int32_t, salesPopUpFrame_, 0)                                  \
  X(public, bool, isPossibleRebuilding_, false)                            \
  X(public, int32_t, rebuildingCheckFrame_, 0)                             \
  X(public, int32_t, informRebuildMark_, -1)                               \
  X(public, int32_t, informRebuildMarkFrame_, 0)                           \
  X(public, int32_t, viewCloseFrame_, 60)

class MapBuildingBase : public BaseGame {
  ARDEL_FIELDS(MapBuildingBase, ARDEL_BUILDING_BASE_SAVED_FIELDS)

  static constexpr int32_t PERIOD_MAX = 999;
  static constexpr int32_t MATCHING_FRAME_MAX = 60;
  static constexpr int32_t VIEW_CLOSE_FRAME_MAX = 60;

  // The serializer writes the whole record through MapBuilding.
  void Serialize(java::io::OutputStream&) const override {}
  void Deserialize(java::io::InputStream&) override {}

  virtual void Init(std::shared_ptr<POS> pos, std::shared_ptr<ChipModelData> modelData, Map* map, int32_t index);
  virtual void Reset(std::shared_ptr<POS> pos);

  // Counts every time a building of any town is given a base or a type (set
  // up, moved, turned with the map, read from a save) or leaves its town's
  // list: what a map's building grid was filed under holds while this
  // stands still.
  static inline uint64_t placements_ = 0;
  // Counts every place reserved at a building of any town (and every
  // building read from a save): a building whose reservations were all seen
  // empty holds none while this stands still.
  static inline uint64_t reservations_ = 0;
  // Counts every resident taken into a building of any town (and every
  // building read from a save), as reservations_ does for places.
  static inline uint64_t households_ = 0;

  std::shared_ptr<ChipModel> GetChipModel();
  // The same building type, without a reference of its own (the building
  // keeps one): for the hot reads of the bonuses.
  ChipModel* ChipModelOf();
  String GetBaseName();
  const String& GetName() const { return name_; }
  int32_t GetCost();
  int32_t GetSize() const { return modelData_ ? modelData_->size_ : 0; }
  bool CheckLot(int32_t xi, int32_t yi) const;
  void ResetPeriod() { period_ = 0; }

  // ---- Area bonuses ----
  bool IsReceiveBonus() const { return modelData_ && modelData_->IsReceiveBonus(); }
  bool HasBonus(int32_t k) const {
    return modelData_ && !modelData_->bootAreaBonus_.IsNull() && modelData_->HasBonus(k);
  }
  int32_t GetBonusMax(int32_t k);
  // min(type bonus + area value + added value, cap); 0 for a kind it lacks.
  int32_t GetBonus(int32_t k);
  bool IsBonusMax(int32_t k) { return HasBonus(k) && GetBonus(k) >= GetBonusMax(k); }
  bool HasRank() {
    auto m = GetChipModel();
    return m && m->HasRank();
  }
  int32_t GetRank() {
    auto m = GetChipModel();
    return m ? m->GetRankId() : -1;
  }
  // Whether this building's bonus area reaches the footprint x - size..x by
  // y - size..y.
  bool CheckLotBonus(const Map& map, int32_t x, int32_t y, int32_t modelSize) const;

  // Town tick and visual tick counters.
  void Update();
  void Update2();

  // Not saved: the cached type record.
  std::shared_ptr<ChipModel> chipModel_;
};

#define ARDEL_BUILDING_SAVED_FIELDS(X)                                       \
  X(public, ArenaList<std::shared_ptr<Citizen>>, citizenList_, {})           \
  X(public, ArenaList<String>, stayCitizenIdList_, {})                       \
  X(public, ArenaList<std::shared_ptr<MapQueue>>, exitQueueList_, {})        \
  X(public, std::shared_ptr<MapQueue>, queue_, nullptr)                      \
  X(public, int32_t, babyPeriod_, 0)                                         \
  X(public, std::shared_ptr<Pet>, pet_, nullptr)                             \
  X(public, ArenaList<Array<std::shared_ptr<Citizen>>>, preCitizenList_, {}) \
  X(public, ArenaList<String>, preCitizenHistoryList_, {})                   \
  X(public, ArenaList<std::shared_ptr<CitizenLetter>>, letterList_, {})      \
  X(public, int32_t, harvestPeriod_, 0)                                      \
  X(public, int32_t, harvestFrame_, 0)                                       \
  X(public, int32_t, treeAge_, 0)                                            \
  X(public, bool, hasTreeAgeEffect_, false)                                  \
  X(public, ArenaList<String>, workerList_, {})                              \
  X(public, ArenaList<std::shared_ptr<MapQueue>>, visitQueueList_, {})       \
  X(public, ArenaList<std::shared_ptr<MapQueue>>, workQueueList_, {})        \
  X(public, ArenaList<std::shared_ptr<MapQueue>>, recruitQueueList_, {})     \
  X(public, ArenaList<std::shared_ptr<MapQueue>>, reserveQueueList_, {})     \
  X(public, ArenaList<String>, waitingList_, {})                             \
  X(public, int32_t, baseVisitIndex_, 0)                                     \
  X(public, ArenaList<String>, visitHistory_, {})                            \
  X(public, ArenaList<String>, workHistory_, {})                             \
  X(public, ArenaList<String>, recuruitHistory_, {})                         \
  X(public, int32_t, yearlySales_, 0)                                        \
  X(public, int32_t, yearlyVisit_, 0)                                        \
  X(public, int32_t, monthlySales_, 0)                                       \
  X(public, int32_t, dailySales_, 0)                                         \
  X(public, int32_t, wait_, 0)                                               \
  X(public, int32_t, plantProgress_, 0)                                      \
  X(public, int32_t, plantProgressMax_, 0)                                   \
  X(public, std::shared_ptr<ChipModelData>, plantModelData_, nullptr)        \
  X(public, int32_t, bowTime_, 0)                                            \
  X(public, String, bowFukidashi_, String())                                 \
  X(public, std::shared_ptr<Item::Develop>, itemDevelop_, nullptr)           \
  X(public, int32_t, touristAddTime_, 0)                                     \
  X(public, std::shared_ptr<Ship>, ship_, nullptr)                           \
  X(public, ArenaList<int32_t>, touristList_, {})

class MapBuilding : public MapBuildingBase {
  ARDEL_DERIVED_FIELDS(MapBuilding, MapBuildingBase, ARDEL_BUILDING_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(MapBuilding)

  static constexpr int32_t YEARLY_SALES_MAX = 999999999;

  MapBuilding() = default;
  explicit MapBuilding(bool forPreview) : ForPreview(forPreview) {}

  void Init(std::shared_ptr<POS> pos, std::shared_ptr<ChipModelData> modelData, Map* map, int32_t index) override;
  void Reset(std::shared_ptr<POS> pos) override;
  // The second load pass: the type record link.
  void FinalDeserialize();

  // Kind tests on the current model.
  bool IsHouse() const { return modelData_ && modelData_->isHouse(); }
  bool IsBuilding() const { return modelData_ && modelData_->IsBuilding(); }
  bool IsNature() const { return modelData_ && modelData_->isModelType(ChipModelData::TYPE::NATURE); }
  // The object's picture now: its type's for the season, or the old tree's
  // while the tree-age effect shows (a type that has one).
  int32_t GetNatureImgId() const {
    if (!modelData_) return 0;
    if (hasTreeAgeEffect_ && modelData_->treeAgeMaxImgId_ != -1) return modelData_->treeAgeMaxImgId_;
    return modelData_->GetImageId();
  }
  bool IsPTransport() const { return modelData_ && modelData_->isModelType(ChipModelData::TYPE::PUBLIC_TRANSPORT); }
  bool IsPark() const { return modelData_ && modelData_->IsModelCategory(ChipModelData::CATEGORY::PARK); }
  bool IsWeddingHall() const {
    return modelData_ && modelData_->IsModelCategory(ChipModelData::CATEGORY::WEDDING_HALL);
  }
  bool IsLiving(const String& citizenId) const;
  bool IsWorker(const String& citizenId) const;

  // ---- Effect pop-ups ----
  void AddViewEffPopup(int32_t type, const String& text, std::vector<int32_t> value, int32_t addWait, bool isMax,
                       int32_t effect);
  void AddQueueBonus(int32_t bonusType, int32_t addValue, bool hasGoodCombination);
  // One visual tick of the pop-ups; `map` starts their cell effects.
  void UpdateEffectPopup(Map& map);
  // A level-up pop-up starts: its notice and, every fifth level, the type's
  // level-up item.
  void StartLevelUp();

  // ---- Houses ----
  std::shared_ptr<Citizen> GetCitizen(const String& citizenId) const;
  void AddCitizen(std::shared_ptr<Citizen> citizen) {
    citizenList_.push_back(std::move(citizen));
    ReadyEventResidents();
    ++households_;
  }
  // Room in the storage the house's events walk its residents through, for
  // every one it holds, made as they move in or are loaded.
  void ReadyEventResidents() { eventResidents_.reserve(citizenList_.capacity()); }
  void Leave(const String& citizenId);
  // A member at home; now at home (listed once), or no longer at home; an id
  // let go of keeps its storage for the next one listed.
  bool IsStaying(const String& citizenId) const;
  void AddStaying(const String& citizenId);
  void RemoveStaying(const String& citizenId);
  bool IsEmpty() const { return citizenList_.empty(); }
  int32_t GetCitizenMax() const { return modelData_ ? modelData_->visitMax_ : 0; }
  bool IsCitizenFull() const { return static_cast<int32_t>(citizenList_.size()) >= GetCitizenMax(); }
  bool HasPet() const { return pet_ != nullptr; }
  int64_t GetAllCitizenMoney() const;
  // The most households that may apply for a house at once.
  static constexpr size_t PRE_CITIZEN_MAX = 8;
  bool IsPreCitizenOver() const { return preCitizenList_.size() >= PRE_CITIZEN_MAX; }
  bool IsPreCitizenError(const Map& map, const Array<std::shared_ptr<Citizen>>& group) const;
  // The value of living here for that resident.
  int32_t GetLivingBonus(const Citizen& citizen);
  bool IsPossibleLiving(const Citizen& citizen);
  bool HasCitizenRequest() const;
  // Nobody is at home (with a pet, only while the pet is hidden).
  bool IsAbsence() const;
  // Every resident walking on the map shows the sleep or the baby motion.
  bool IsEveryoneSleeping(const Map& map) const;
  void RemoveAllPreCitizens(Map& map);
  // A child's gain in each parameter from the parents' sum of it: half of
  // the floor of half the sum, halves away from zero.
  static int32_t GetChildParamGain(int32_t parentSum) { return AppData::GetRateValue(50, parentSum / 2); }
  void _initHouse();
  // One town tick of a house with residents.
  void UpdateHouse(Map& map);
  // A resident waits `wait` ticks at the door, at the exit queue's tail.
  void AddExitQueue(const String& citizenId, int32_t wait);
  // The resident's exit-queue entries let go of.
  void RemoveExitQueue(const String& citizenId);
  void ExecuteHouseHourlyEvent(Map& map);
  void ExecuteHouseTimeZoneEvent(Map& map);
  // Answers whether a resident is sick after its day.
  bool ExecuteHouseDailyEvent();
  void ExecuteHouseMonthlyEvent();
  void ExecuteHouseYearlyEvent();
  static constexpr int32_t BABY_PERIOD_MAX = 4;

  // ---- Facilities ----
  bool IsFacility() const { return IsBuilding() && !IsHouse() && !IsPTransport(); }
  int32_t VisitMax() const { return modelData_ ? modelData_->visitMax_ : 0; }
  bool IsVisitQueueFull() const;
  std::shared_ptr<MapQueue> AddVisitQueue(const String& citizenId, int32_t type);
  // A queue entry (id, type, seat) made over from a kept one, or a new one.
  std::shared_ptr<MapQueue> NewQueueEntry(const String& citizenId, int32_t type, int32_t index);
  // The queue emptied, or the resident's entries let go of; the entries are
  // kept for the next ones.
  void ClearQueue(ArenaList<std::shared_ptr<MapQueue>>& queue);
  void LeaveQueue(ArenaList<std::shared_ptr<MapQueue>>& queue, const String& citizenId);
  // A walker queuing at the door joins the waiting line at its tail, or
  // leaves it; the line is emptied at the day's reset. A kept id's storage
  // is written over by the next one.
  void AddWaiting(const String& citizenId);
  // The viewing entry of `citizenId` (a house's `queue_`) let go of, kept
  // for the next viewing.
  void LeaveViewing(const String& citizenId);
  // Notes a resident who viewed the house today (once each).
  void NoteViewer(const String& citizenId);
  void RemoveWaiting(const String& citizenId);
  void ClearWaiting();
  bool IsReserveQueueFull() const;
  // Whether a place here is reserved for the resident.
  bool HoldsPlace(const String& citizenId) const {
    return std::any_of(reserveQueueList_.begin(), reserveQueueList_.end(),
                       [&](const std::shared_ptr<MapQueue>& q) { return q && q->citizenId_ == citizenId; });
  }
  bool AddReserveQueue(const String& citizenId, int32_t type);
  void AddVititHistory(const String& citizenId);
  void AddWorkHistory(const String& citizenId) { workHistory_.push_back(citizenId); }
  void AddRecruitHistory(const String& citizenId) { recuruitHistory_.push_back(citizenId); }
  bool IsWorkerFull() const { return modelData_ && static_cast<int32_t>(workerList_.size()) == modelData_->workerMax_; }
  bool AddWorkerList(const String& citizenId);
  bool HasWorker() const { return !workerList_.empty(); }
  bool IsWorkQueueFull() const {
    return modelData_ && static_cast<int32_t>(workQueueList_.size()) == modelData_->workerMax_;
  }
  bool AddWorkQueue(const String& citizenId);
  bool IsNobodyWorking() const { return workQueueList_.empty(); }
  void RemoveCitizen(const String& citizenId);
  void InitWait() { wait_ = 600; }
  void AddSales(int32_t value);
  void AddYearlyVisit(int32_t value);
  // The level interpolation of (min, max) at the type's level.
  int32_t GetLevelValue(int32_t min, int32_t max);
  int32_t GetLevelBonusValue(int32_t min, int32_t max) { return min == 0 ? 0 : GetLevelValue(min, max); }
  int32_t GetSalary();
  // The parts of the price a visit here costs: the type's (base, item and
  // rank bonuses), the staff's and the popularity's; their sum is the actual
  // price, what GetVisitPrice charges.
  ChipModel::VisitPriceDetail GetVisitPriceDetail();
  int32_t GetVisitPrice();
  int32_t GetParkUseRate() const;
  int32_t GetBigPurchaseRate();
  int32_t GetProductSalesRate() const;
  int32_t GetVisitEffectRate();
  // The first owner record of this building's model, or none.
  std::shared_ptr<Owner> GetOwner() const;
  void SetPlant(std::shared_ptr<ChipModelData> model, int32_t progressMax);
  void InitPlant();
  bool IsPlanting() const { return plantModelData_ != nullptr; }
  bool IsPlantProgressMax() const { return IsPlanting() && plantProgress_ >= plantProgressMax_; }
  void AddPlantProgress(int32_t value);
  // The facility's daily reset of histories, queues and today's sales.
  void DailyReset();
  bool IsHotel() const { return modelData_ && modelData_->IsModelCategory(ChipModelData::CATEGORY::HOTEL); }
  bool IsTownHall() const { return modelData_ && modelData_->IsModelCategory(ChipModelData::CATEGORY::YAKUBA); }
  bool IsHarbor() const { return modelData_ && modelData_->IsModelCategory(ChipModelData::CATEGORY::HARBOR); }
  bool IsVacantBase() const {
    return baseModelData_ && baseModelData_->IsModelCategory(ChipModelData::CATEGORY::VACANT);
  }

  // ---- Growth targets ----
  struct TargetResult {
    int32_t index = 0;
    const BuildingTargetData* target = nullptr;
    const BuildingTargetResultData* result = nullptr;
  };
  // {current, required} of a target for this building.
  std::array<int32_t, 2> GetTargetValueList(const Map& map, const BuildingTargetData& target) const;
  std::vector<TargetResult> GetReceivableTargetList(const Map& map) const;
  void OnChangeReceiveTarget(const Map& map) { isPossibleReceiveTargetReward_ = FindReceivableTargets(map, nullptr); }
  // Whether a target is receivable, listing them into `out` when given.
  bool FindReceivableTargets(const Map& map, std::vector<TargetResult>* out) const;
  // Receives every achieved target; answers whether any was.
  bool ExecuteReceiveTarget(const Map& map);

  // ---- Transport ----
  static int32_t GetTouristAddTime();
  bool IsSpawnTime() const;
  void InitTourist();

  // Not saved.
  int32_t citizenMoney_ = 0;
  // The last walk around a place that met this building (Map::ForEachAroundBuilding).
  mutable uint64_t aroundMark_ = 0;
  // Exit-queue entries let go of, reused by the next ones.
  std::vector<std::shared_ptr<MapQueue>> spareExitQueue_;
  static constexpr size_t SPARE_EXIT_QUEUE_MAX = 4;
  // Visit-queue entries let go of (a facility's seats, a house's viewing),
  // and the ids gone from the waiting line, reused by the next ones.
  std::vector<std::shared_ptr<MapQueue>> spareQueue_;
  std::vector<String> spareWaitingIds_;
  static constexpr size_t SPARE_QUEUE_MAX = 16, SPARE_WAITING_IDS_MAX = 16;
  // The ids of the day's visitors let go of at the day's end, written over
  // by the next day's.
  std::vector<String> spareVisitIds_;
  static constexpr size_t SPARE_VISIT_IDS_MAX = 16;
  // The storage of the residents' list a house event walks (empty between events).
  std::vector<std::shared_ptr<Citizen>> eventResidents_;
  // Ids gone from the members at home, written over by the next ones.
  std::vector<String> spareStayIds_;
  static constexpr size_t SPARE_STAY_IDS_MAX = 4;
  // Ids with a GUID's room for the day's viewers to be written over.
  std::vector<String> spareViewerIds_;
  static constexpr size_t SPARE_VIEWER_IDS_MAX = 4;
  bool isPossibleReceiveTargetReward_ = false;
  int32_t checkTargetRewardFrame_ = 0;
  bool ForPreview = false;
};

// Asks for the line of a building's base position, a record of its own,
// ahead of a loop over a large town's buildings: only the load moves
// earlier. Nothing for no building or no base.
inline void PrefetchBase(const MapBuilding* b) {
  if (b && b->pos_) __builtin_prefetch(b->pos_.get());
}

}  // namespace ardel::game
