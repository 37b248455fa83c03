// The walker's step machine: creation and first steps by kind of walker, the
// per-frame update (motion, sparkle, inside view, pop-ups, one step, the
// companion, the stuck rule, road effects), the dispatcher over the step
// table and the primitive steps (walking, flying, moving, fading, placing,
// goals, motions, pop-ups, balloons, taking off, landing, boarding).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/map/services/Walker.h"

namespace ardel::game {

class Map;
class VehicleData;

class Walker {
 public:
  Walker() = delete;

  // Step ids.
  struct ID {
    enum : int32_t {
      WAIT = 0,
      WALK = 1,
      FLY = 2,
      MOVE = 3,
      HIDE = 4,
      VIEW = 5,
      DISAPPEAR = 6,
      SET_POS = 7,
      SET_CRNT_POS = 8,
      SET_GOAL = 9,
      SET_SKY_GOAL = 10,
      SET_MOVE = 11,
      START_MOTION = 12,
      VIEW_POP_UP = 13,
      BRING_MONEY = 14,
      TAKE_OFF = 15,
      LANDING = 16,
      GET_ON = 17,
      GET_OFF = 18,
      FUKIDASHI = 19,
      SET_DIR = 20,
      START_TALK = 21,
      TALK = 22,
      FINISH_TALK = 23,
      ADD_SATISFACTION = 24,
      PUSH_FORM = 25,
      PRE_CITIZEN_FOUND = 26,
      GET_ACTION = 27,
      LODGING = 28,
      ADD_BUILDING_EXP = 29,
      INSIDE_VIEW = 30,
      GO_TO_HOME = 100,
      INTO_HOUSE = 101,
      ARRIVE_HOUSE = 102,
      LOST = 103,
      WAPP_TO_HOUSE = 104,
      STAY_HOME = 105,
      EXIT_HOUSE = 106,
      GO_OUT_HOUSE = 107,
      GO_TO_BUILDING = 108,
      INTO_BUILDING = 200,
      WAIT_BUILDING = 201,
      PREVIEW_HOUSE = 202,
      FINISH_PREVIEW = 203,
      WAIT_PREVIEW = 204,
      ARRIVE_BUILDING = 205,
      ENTER_BUILDING = 206,
      GO_BUILDING_IN_DOORS = 207,
      GO_BUILDING_OUT_DOORS = 208,
      BOW = 209,
      PAY = 210,
      STAY_BUILDING = 211,
      FINISH_BUILDING = 212,
      EXIT_BUILDING = 213,
      GO_OUT_BUILDING = 214,
      OUT_OF_BUILDING = 215,
      INVITE_START = 216,
      INVITE_JDG_START = 217,
      INVITE_WAIT_BALLS = 218,
      INVITE_JDG_FINISH = 219,
      INVITE_LEAVE = 220,
      INVITE_FINISH = 221,
      JINGLE = 222,
    };
  };
  // A sub-step in pixels, and the slower one of a road vehicle's last legs.
  static constexpr float STEP = 2.24f;
  static constexpr float STEP_SLOW = 1.12f;

  // ---- Creation ----
  static void Init(Psnger& p, int32_t type, int32_t category, Map* map, int32_t dataId, const String& citizenId,
                   int32_t age, const POS& pos);
  // The first steps of the walker's kind, then one dispatch (none for a
  // newborn).
  static void InitScript(Psnger& p);

  // ---- Each logic frame ----
  static void Update(Psnger& p);
  // The walker's own part, also run for a companion.
  static void UpdateSelf(Psnger& p);
  // Runs the head step; a finished step moves to the back list.
  static void ExecuteScript(Psnger& p);

  // ---- Lifetime ----
  static void Reset(Psnger& p);
  static void Delete(Psnger& p);
  static void ResetGoal(Psnger& p);

  // ---- Supporting operations ----
  static int32_t GetSpeed(const Psnger& p);
  static VehicleData* GetVehicleData(const Psnger& p);
  static bool isVehicleCategory(const Psnger& p, int32_t category);
  static void SetSkyGoal(Psnger& p, int32_t x, int32_t y);
  // One run of the boarding animation; true when it has ended.
  static bool executeVehiclePref(Psnger& p);
  static void AddRoadEffect(Psnger& p, const ChipModelData& model, const POS& pos);
  // Whether the walker keeps to its activity hours now.
  static bool IsActivityTime(const Psnger& p);

 private:
  // Each returns true when the step is to run again.
  static bool Run(Psnger& p, const Psnger::Script& s);
  static bool Script_Walk(Psnger& p, int32_t mode);
  static bool Script_Fly(Psnger& p);
  static bool Script_Move(Psnger& p);
  static bool Script_Disappear(Psnger& p, int32_t kind);
  static bool Script_StartMotion(Psnger& p, int32_t id, int32_t flag);
  static bool Script_GetOn(Psnger& p);
  static bool Script_GetOff(Psnger& p);
  static void FindTalkPartner(Psnger& p);
  static void UpdateRoadEffects(Psnger& p);
};

}  // namespace ardel::game
