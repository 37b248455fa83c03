// The people on the map that the map itself stores and reads: residents,
// birds, phone calls, pets, ships and letters as saved game objects with the
// fields the map touches, and the movers and walkers (Creature.h, Walker.h).
// Their behaviour belongs to the people area, which reaches the map through
// MapServices.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/map/Pos.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/Creature.h"
#include "game/map/services/Walker.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

class Map;
class MapBuilding;

#define ARDEL_MOVER_STEP_SAVED_FIELDS(X) \
  X(public, int32_t, id_, 0)             \
  X(public, ArenaList<int32_t>, value_, {})

// One queued step of a pet: its id and its values.
class PetScript : public BaseGame {
  ARDEL_FIELDS(PetScript, ARDEL_MOVER_STEP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PetScript)
  int32_t Value(size_t i) const { return i < value_.size() ? value_[i] : 0; }
};

#define ARDEL_PET_SAVED_FIELDS(X)                               \
  X(public, int32_t, sebId_, 24)                                \
  X(public, int32_t, motion_, 1)                                \
  X(public, ArenaList<std::shared_ptr<PetScript>>, script_, {}) \
  X(public, ArenaList<std::shared_ptr<PetScript>>, bkScript_, {})

// A household's pet: the one kept at home (hidden, waiting or sleeping) or
// the one walking along with its owner's walker. The mover's id_ is the
// pet's product id.
//
// Saved form: the fields above, then the mover's.
class Pet : public Creature {
 public:
  ARDEL_DERIVED_FIELDS(Pet, Creature, ARDEL_PET_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Pet)

  using Script = PetScript;
  static constexpr int32_t WIDTH = 48, HEIGHT = 36, BACK_UP_MAX = 30;
  struct MOTION {
    enum : int32_t { WALK = 0, WAIT = 1, SLEEP = 2, MAX = 3 };
  };
  struct SCRIPT_ID {
    enum : int32_t {
      WAIT = 0,
      WALK = 1,
      HIDE = 2,
      VIEW = 3,
      DISAPPEAR = 4,
      SET_POS = 5,
      SET_GOAL = 6,
      SET_DIR = 7,
      STAY_HOME = 8,
      MOTION_WAIT = 9,
    };
  };
  // The human pack's pet animations.
  static constexpr int32_t MT_PET_WAIT_FRONT = 24, MT_PET_WALK_FRONT = 28, MT_PET_SLEEP = 32;

  Pet() {
    width_ = WIDTH;
    height_ = HEIGHT;
  }
  // Not saved: the owner's walker while the pet walks along.
  Psnger* psnger_ = nullptr;

  // Queue a step at the tail with its ints.
  void AddScript(int32_t id, int32_t value) { NewScript(id).value_.assign(1, value); }
  void AddScript(int32_t id, std::initializer_list<int32_t> values) { NewScript(id).value_.assign(values); }
  void AddScript(int32_t id, const std::vector<int32_t>& values) {
    NewScript(id).value_.assign(values.begin(), values.end());
  }
  // Keeps a step let go of (dropped from the kept history) for the next
  // AddScript of any pet.
  static void KeepSpareScript(std::shared_ptr<PetScript> s) {
    KeepSpare(SpareScripts(), std::move(s), SPARE_SCRIPT_MAX);
  }

 private:
  static constexpr size_t SPARE_SCRIPT_MAX = 64;
  // A new step has room for the longest int list a pet's step is queued with.
  static constexpr size_t SCRIPT_VALUE_ROOM = 4;
  // Not saved: steps let go of, reused by the next ones made.
  static std::vector<std::shared_ptr<PetScript>>& SpareScripts() {
    static std::vector<std::shared_ptr<PetScript>> spares;
    return spares;
  }
  // A step with the id at the tail of the queue (a spare one when there is
  // one no one else holds), its ints left to the caller.
  PetScript& NewScript(int32_t id) {
    std::shared_ptr<PetScript> s = TakeSpare(SpareScripts());
    if (!s) {
      s = std::make_shared<PetScript>();
      s->value_.reserve(SCRIPT_VALUE_ROOM);
    }
    s->id_ = id;
    script_.push_back(std::move(s));
    return *script_.back();
  }
};

#define ARDEL_SHIP_SAVED_FIELDS(X)                               \
  X(public, ArenaList<std::shared_ptr<ShipScript>>, script_, {}) \
  X(public, ArenaList<std::shared_ptr<ShipScript>>, bkScript_, {})

#define ARDEL_SHIP_STEP_SAVED_FIELDS(X) \
  X(public, int32_t, id_, 0)            \
  X(public, int32_t, value_, 0)

// One queued step of a ship.
class ShipScript : public BaseGame {
  ARDEL_FIELDS(ShipScript, ARDEL_SHIP_STEP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(ShipScript)
};

// A ship moored at a harbour, shown by day and hidden at night.
//
// Saved form: the fields above, then the mover's.
class Ship : public Creature {
 public:
  ARDEL_DERIVED_FIELDS(Ship, Creature, ARDEL_SHIP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Ship)

  using Script = ShipScript;
  static constexpr int32_t WIDTH = 60, HEIGHT = 50, BACK_UP_MAX = 30;
  struct SCRIPT_ID {
    enum : int32_t { WAIT = 0, WALK = 1, HIDE = 2, VIEW = 3, DISAPPEAR = 4, MOORING = 5 };
  };
  // The vehicle pack's ship animation (plus the facing) and picture.
  static constexpr int32_t MT_VH_SHIP_FRONT = 52, VEHICLE_SHIP_00 = 11;

  void AddScript(int32_t id, int32_t value) {
    auto s = std::make_shared<ShipScript>();
    s->id_ = id;
    s->value_ = value;
    script_.push_back(std::move(s));
  }
};

#define ARDEL_BIRD_SAVED_FIELDS(X) \
  X(public, int32_t, imgId_, -1)   \
  X(public, int32_t, seCount_, -1) \
  X(public, ArenaList<int32_t>, IMG_ID_LIST, {})

// A bird crossing the map from one edge to the opposite one; it fades out
// at the far edge and is dropped once fully transparent.
class Bird : public Creature {
 public:
  ARDEL_DERIVED_FIELDS(Bird, Creature, ARDEL_BIRD_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Bird)
  static constexpr int32_t FLY_SPEED = 2;
  // The pictures a bird may have (the game pack's BIRD0 to BIRD2); a read
  // list is appended to the field, so a new bird gets them when it is made.
  static constexpr std::array<int32_t, 3> IMAGE_IDS = {7, 8, 9};
};

#define ARDEL_PHONE_CALLER_SAVED_FIELDS(X)                  \
  X(public, std::shared_ptr<CitizenData>, data_, nullptr)   \
  X(public, String, citizenId_, String())                   \
  X(public, int32_t, age_, 0)                               \
  X(public, std::shared_ptr<CitizenParam>, param_, nullptr) \
  X(public, bool, bye_, false)

// One side of a phone call: the resident's kind, id, age stage and its
// parameter 2 when the call was set up, and whether it has hung up.
class PhoneCaller : public BaseGame {
  ARDEL_FIELDS(PhoneCaller, ARDEL_PHONE_CALLER_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(PhoneCaller)
};

#define ARDEL_PHONE_SAVED_FIELDS(X)                                   \
  X(public, bool, delete_, false)                                     \
  X(public, ArenaList<std::shared_ptr<PhoneCaller>>, callerList_, {}) \
  X(public, int32_t, state_, -1)                                      \
  X(public, int32_t, frame_, 0)                                       \
  X(public, int32_t, rtpId_, 0)

// A phone call between two residents at home: the caller (side A) first,
// the receiver (side B) second. The people run its state and talk turns.
class Phone : public BaseGame {
  ARDEL_FIELDS(Phone, ARDEL_PHONE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Phone)

 public:
  struct STATE {
    enum : int32_t { NONE = -1, INVITE = 0, RINGING = 1, INVITE_200_OK = 2, ACK = 3, RTP = 4, BYE = 5, BYE_200_OK = 6 };
  };
  // Talk turns: A the caller, B the receiver; S a line's start, E its end.
  struct RTP_ID {
    enum : int32_t {
      NONE = 0,
      A_1_S = 1,
      A_1_E = 2,
      B_1_S = 3,
      B_1_E = 4,
      A_2_S = 5,
      A_2_E = 6,
      B_2_S = 7,
      B_2_E = 8,
      MAX = 9
    };
  };
  bool IsState(int32_t state) const { return state_ == state; }
  bool Contains(const String& citizenId) const {
    for (const auto& c : callerList_) {
      if (c && c->citizenId_ == citizenId) return true;
    }
    return false;
  }
  bool IsReceiver(const String& citizenId) const {
    return callerList_.size() > 1 && callerList_[1] && callerList_[1]->citizenId_ == citizenId;
  }
};

}  // namespace ardel::game
