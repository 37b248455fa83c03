// Town-hall missions: found by their conditions, started by the player, run
// for their hours in the activity time zones, completed (or handed to a deal
// or an invitation) and offered again after their reboot wait.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_MISSION_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<MissionData>, data_, nullptr) \
  X(public, bool, isNew_, false)                          \
  X(public, bool, isFind_, false)                         \
  X(public, int32_t, time_, 0)                            \
  X(public, int32_t, rebootTime_, 0)                      \
  X(public, bool, isReady_, false)                        \
  X(public, int32_t, state_, 0)                           \
  X(public, bool, isComplete_, false)                     \
  X(public, int32_t, frame_, 0)

class Mission : public BaseGame {
  ARDEL_FIELDS(Mission, ARDEL_MISSION_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Mission)

  struct STAT {
    enum : int32_t { NONE = 0, RUNNING = 1 };
  };
  static constexpr int32_t HOUR_FRAMES = 200;
  static constexpr int32_t CHECK_INTERVAL = 10;
  static constexpr int32_t POPUP_NEW_MISSION = 7;
  static constexpr int32_t MENU_FLAG_MISSION = 4;

  void Init(std::shared_ptr<MissionData> data);
  void Find();
  // The discovery condition; an empty one fails.
  bool CheckTerm() const;
  void StartMission();
  void Complete();
  void ResetMission();
  String GetName() const;
  int32_t GetTimeMax() const { return data_ ? data_->period_ * HOUR_FRAMES : 0; }
  float GetTimeProgress() const;
  int32_t GetRebootTimeMax() const { return data_ ? data_->rebootTime_ * HOUR_FRAMES : 0; }

  // One logic update of the town's main mode over every mission.
  static void Update();
  static std::vector<Mission*> GetMissionList();
  static std::vector<Mission*> GetRunningList();
  // Finished town halls.
  static int32_t GetMissionMax();
  static bool IsMissionMax();
  static int32_t GetMissionRemine();
  static void ExecuteDailyEvent() {}
  // The mission of that record id, or nullptr.
  static Mission* Get(int32_t missionId);
  // Whether it is offered now (one of GetMissionList's).
  bool IsOffered() const;

 private:
  void _update();
  // The missions offered now, counted in place (the update runs every logic frame).
  static size_t OfferedCount();
};

}  // namespace ardel::game
