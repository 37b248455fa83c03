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

}  // namespace ardel::game
