// The people on the map that the map itself stores and reads: residents,
// birds, phone calls, pets, ships and letters as saved game objects with the
// fields the map touches, and the movers and walkers (Creature.h, Walker.h).
// Their behaviour belongs to the people area, which reaches the map through
// MapServices.
#pragma once

#include <cstdint>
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

#define ARDEL_PET_SAVED_FIELDS(X) X(public, int32_t, id_, -1)

class Pet : public BaseGame {
  ARDEL_FIELDS(Pet, ARDEL_PET_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Pet)
  Map* map_ = nullptr;
};

#define ARDEL_SHIP_SAVED_FIELDS(X) X(public, int32_t, direct_, 0)

class Ship : public BaseGame {
  ARDEL_FIELDS(Ship, ARDEL_SHIP_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Ship)
  Map* map_ = nullptr;
};

#define ARDEL_BIRD_SAVED_FIELDS(X)      \
  X(public, int32_t, imgId_, -1)        \
  X(public, int32_t, seCount_, -1)      \
  X(public, std::vector<int32_t>, IMG_ID_LIST, {})

// A bird crossing the map from one edge to the opposite one; it fades out
// at the far edge and is dropped once fully transparent.
class Bird : public Creature {
 public:
  ARDEL_DERIVED_FIELDS(Bird, Creature, ARDEL_BIRD_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Bird)
  static constexpr int32_t FLY_SPEED = 2;
  // The pictures a bird may have (the game pack's BIRD0 to BIRD2); a read
  // list is appended to the field, so a new bird gets them when it is made.
  static std::vector<int32_t> ImageIds() { return std::vector<int32_t>{7, 8, 9}; }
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

#define ARDEL_PHONE_SAVED_FIELDS(X)                                    \
  X(public, bool, delete_, false)                                      \
  X(public, std::vector<std::shared_ptr<PhoneCaller>>, callerList_, {}) \
  X(public, int32_t, state_, -1)                                       \
  X(public, int32_t, frame_, 0)                                        \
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
    enum : int32_t { NONE = 0, A_1_S = 1, A_1_E = 2, B_1_S = 3, B_1_E = 4, A_2_S = 5, A_2_E = 6, B_2_S = 7, B_2_E = 8, MAX = 9 };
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
