// The least of the people on the map that the map itself stores and reads:
// residents, walkers, birds, phone calls, pets, ships and letters as saved
// game objects with the fields the map touches. Their behaviour belongs to
// the people area, which reaches the map through MapServices; it extends
// these records with the rest of their fields.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/map/Pos.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

class Map;
class MapBuilding;

#define ARDEL_CITIZEN_SAVED_FIELDS(X)                                  \
  X(public, String, id_, String())                                     \
  X(public, std::shared_ptr<CitizenData>, data_, nullptr)              \
  X(public, String, familyName_, String())                             \
  X(public, String, lastName_, String())                               \
  X(public, int32_t, money_, 0)                                        \
  X(public, int32_t, yearlyMoney_, 0)                                  \
  X(public, std::shared_ptr<TownMeetingData>, townMeetingData_, nullptr) \
  X(public, std::vector<String>, friendList_, {})                      \
  X(public, std::shared_ptr<CitizenLevelData>, levelData_, nullptr)    \
  X(public, int32_t, age_, 0)                                          \
  X(public, bool, isLeave_, false)                                     \
  X(public, int32_t, generationCount_, 1)                              \
  X(public, int32_t, houseModelDataIdWhenLeft_, -1)                    \
  X(public, int32_t, appearCount_, 0)                                  \
  X(public, std::shared_ptr<Citizen>, tmpPartnerCitizen_, nullptr)     \
  X(public, bool, isPossibleReturn_, false)

// A resident (or a prospective one).
class Citizen : public BaseGame {
  ARDEL_FIELDS(Citizen, ARDEL_CITIZEN_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Citizen)

  static constexpr int32_t GENERATION_COUNT_MAX = 999;
  static constexpr int32_t APPEAR_COUNT_MAX = 99999;
  static constexpr int32_t YEARLY_MONEY_MAX = 999999999;

  bool IsAge(int32_t age) const { return age_ == age; }
  // The gender of its type (0 man, 1 woman); -1 without a type.
  int32_t GetGender() const { return data_ ? data_->GetGender() : -1; }
  bool IsFirstGeneration() const { return generationCount_ <= 1; }

  // Its work place (not saved; set again by the final load pass).
  std::weak_ptr<MapBuilding> workBuilding_;
};

#define ARDEL_CITIZEN_LETTER_SAVED_FIELDS(X) X(public, String, citizenId_, String())

class CitizenLetter : public BaseGame {
  ARDEL_FIELDS(CitizenLetter, ARDEL_CITIZEN_LETTER_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(CitizenLetter)
};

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

#define ARDEL_BIRD_SAVED_FIELDS(X) X(public, bool, delete_, false)

class Bird : public BaseGame {
  ARDEL_FIELDS(Bird, ARDEL_BIRD_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Bird)
  Map* map_ = nullptr;
};

#define ARDEL_PHONE_SAVED_FIELDS(X) X(public, String, citizenId_, String())

class Phone : public BaseGame {
  ARDEL_FIELDS(Phone, ARDEL_PHONE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Phone)
};

#define ARDEL_PSNGER_SAVED_FIELDS(X)                       \
  X(public, String, citizenId_, String())                  \
  X(public, std::shared_ptr<POS>, goalPos_, nullptr)       \
  X(public, bool, isHidden_, false)                        \
  X(public, bool, delete_, false)

// A walker.
class Psnger : public BaseGame {
  ARDEL_FIELDS(Psnger, ARDEL_PSNGER_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Psnger)

  Map* map_ = nullptr;
  std::shared_ptr<Pet> pet_;
  std::weak_ptr<Psnger> buddyPsnger_;
  // Its house (restored by the final load pass).
  std::weak_ptr<MapBuilding> myHouse_;
  // Steps still queued.
  int32_t moveCount_ = 0;

  std::shared_ptr<MapBuilding> GetMyHouse() const { return myHouse_.lock(); }
  // The final pass: the goal building as an index into the map's list.
  void FinalSerialize(java::io::OutputStream& os) const;
  void FinalDeserialize(java::io::InputStream& stream);
  int32_t goalIndex_ = -1;
};

}  // namespace ardel::game
