// The player's records of the town's population beyond its residents, kept
// by the game state: one PreCitizen per resident or tourist kind (unlocked,
// found, appeared, moved in, satisfaction toward moving in, what its
// visitors saw, the best its residents reached), the tourist levels, one
// Hobby per hobby (found in town), and the queued notices of automatic job
// interviews.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

class Citizen;
class MapBuilding;
class MapBuildingBase;

#define ARDEL_PRE_CITIZEN_VISIT_HISTORY_SAVED_FIELDS(X)          \
  X(public, std::shared_ptr<ChipModelData>, modelData_, nullptr) \
  X(public, int32_t, count_, 0)

// A building type visitors of a kind saw, and how often.
class PreCitizenVisitHistory : public BaseGame {
 public:
  ARDEL_FIELDS(PreCitizenVisitHistory, ARDEL_PRE_CITIZEN_VISIT_HISTORY_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PreCitizenVisitHistory)
  static constexpr int32_t COUNT_MAX = 999;
};

#define ARDEL_PRE_CITIZEN_SAVED_FIELDS(X)                                              \
  X(public, std::shared_ptr<CitizenData>, data_, nullptr)                              \
  X(public, bool, isUnlock_, false)                                                    \
  X(public, bool, isFind_, false)                                                      \
  X(public, bool, isReady_, false)                                                     \
  X(public, bool, isAppear_, false)                                                    \
  X(public, bool, isLiving_, false)                                                    \
  X(public, bool, isSatisfactionMax_, false)                                           \
  X(public, int32_t, satisfaction_, 0)                                                 \
  X(public, ArenaList<std::shared_ptr<PreCitizenVisitHistory>>, visitHistoryList_, {}) \
  X(public, std::shared_ptr<TrophyData>, trophyData_, nullptr)                         \
  X(public, bool, isHappinessMax_, false)                                              \
  X(public, std::shared_ptr<CitizenLevelData>, levelData_, nullptr)                    \
  X(public, bool, isVisible_, false)

// The player's record of one resident or tourist kind.
class PreCitizen : public BaseGame {
 public:
  ARDEL_FIELDS(PreCitizen, ARDEL_PRE_CITIZEN_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PreCitizen)
  using VisitHistory = PreCitizenVisitHistory;
  struct SPAWN {
    enum : int32_t { NONE = 0, FIRST = 1, SECOND = 2 };
  };

  PreCitizen();
  void Init(std::shared_ptr<CitizenData> data);
  void Find();
  int32_t IsPossibleSpawn() const;
  // Once per logic frame of the town's main mode: the unlock step of every
  // record, with the town's bonus totals computed once for the pass.
  static void Update();
  void UpdateUnlock();
  int32_t GetImgId(int32_t parts) const;
  int32_t GetSatisfactionMax() const { return data_ ? data_->satisfactionMax_ : 0; }
  bool IsSatisfactionMax() const { return satisfaction_ >= GetSatisfactionMax(); }
  void AddSatisfaction(int32_t value);
  void AddVisitHistory(std::shared_ptr<ChipModelData> modelData);
  // The visit-history count of that building type (0 without an entry).
  int32_t GetVisitCount(int32_t modelId) const;
  bool IsInviteCondOK(MapBuildingBase& building) const;

  // The game's record of a kind; none when it has none.
  static std::shared_ptr<PreCitizen> Get(int32_t citizenDataId);
};

#define ARDEL_TOURIST_SAVED_FIELDS(X) X(public, Array<int32_t>, levelList_, (Array<int32_t>{0, 0, 0, 0}))

// The town's tourist levels, one per tourist value kind.
class Tourist : public BaseGame {
 public:
  ARDEL_FIELDS(Tourist, ARDEL_TOURIST_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Tourist)
  void Init() { levelList_ = Array<int32_t>{0, 0, 0, 0}; }
  int32_t GetValue(int32_t id) const;
  int32_t GetLevel(int32_t id) const;
  void AddLevel(int32_t id);
};

#define ARDEL_HOBBY_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<HobbyData>, data_, nullptr) \
  X(public, bool, isFind_, false)                       \
  X(public, int32_t, count_, 0)

// The player's record of one hobby.
class Hobby : public BaseGame {
 public:
  ARDEL_FIELDS(Hobby, ARDEL_HOBBY_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Hobby)
  static inline int32_t COUNT_MAX = 999;
  void Init(std::shared_ptr<HobbyData> data) { data_ = std::move(data); }
  void AddCount() { count_ = std::min(count_ + 1, COUNT_MAX); }
  // The chance in percent that a resident takes the hobby up at a visit.
  int32_t GetFindRate() const;
  static std::shared_ptr<Hobby> Get(int32_t hobbyDataId);
};

#define ARDEL_RECRUIT_SAVED_FIELDS(X)                                \
  X(public, int32_t, frame_, 0)                                      \
  X(public, std::shared_ptr<CitizenData>, citizenData_, nullptr)     \
  X(public, int32_t, citizenAge_, 0)                                 \
  X(public, String, citizenName_, String())                          \
  X(public, std::shared_ptr<ChipModelData>, buildingModel_, nullptr) \
  X(public, String, buildingName_, String())                         \
  X(public, bool, isSuccess_, false)

// One notice of an automatic job interview, queued for the top bar.
class Recruit : public BaseGame {
 public:
  ARDEL_FIELDS(Recruit, ARDEL_RECRUIT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Recruit)
  static constexpr int32_t FRAME_MAX = 60;
  void Init(std::shared_ptr<CitizenData> citizenData, int32_t citizenAge, const String& citizenName,
            std::shared_ptr<ChipModelData> buildingModel, const String& buildingName, bool isSuccess);
};

// The game state's lists of the records above.
class PeopleRecords {
 public:
  PeopleRecords() = delete;
  // A new game: one record per kind and per hobby, the levels at 0, no
  // notices.
  static void NewGame();
  // The interview notice of a resident at a building.
  static void AddRecruitNotice(const Citizen& c, const MapBuilding& building, bool isSuccess);
  // Residents of the town who have that hobby.
  static int32_t CountHobbyHolders(int32_t hobbyDataId);
};

}  // namespace ardel::game
