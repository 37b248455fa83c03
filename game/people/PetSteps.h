// Pets: the household's pet at home (waiting by day, sleeping at night, never
// leaving its stay-at-home step) and the pet that walks along with its owner,
// driven by the steps its owner's walker queues for it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/map/services/People.h"

namespace ardel::stage::ui {
class Graphics;
}  // namespace ardel::stage::ui

namespace ardel::game {

class ProductData;

class PetSteps {
 public:
  PetSteps() = delete;

  // The pet kept at home, of the product `productId`: hidden, in its default
  // motion, with the stay-at-home step queued.
  static void InitAtHome(Pet& pet, int32_t productId);
  // The pet walking along with `owner`: hidden, walking, at the owner's x;
  // the owner's steps place and show it.
  static void InitWalking(Pet& pet, int32_t productId, Psnger& owner);

  // SLEEP during the night, else WAIT.
  static int32_t GetDefaultMotion();
  static void StartMotion(Pet& pet, int32_t motion, int32_t wait);
  // One logic frame: the mover's update, then the head step once the wait
  // is over.
  static void Update(Pet& pet);
  static void ExecuteScript(Pet& pet);
  // The walk of one update; true once the way is walked.
  static bool Walk(Pet& pet, int32_t value);

  // A step for the pet walking along with `owner`, when it has one.
  // The ints make a list only when there is a pet to take the step.
  static void Give(Psnger& owner, int32_t id, std::initializer_list<int32_t> values);
  // The frames a walking pet waits before it follows (its pet row's
  // follow step; 0 without one).
  static int32_t FollowStep(const Pet& pet);

  // The pet at (x, y): its animation with the product's picture; nothing
  // while its owner rides a vehicle.
  static void Draw(stage::ui::Graphics& g, const Pet& pet, int32_t x, int32_t y);

  // The pet's product row, or none.
  static const ProductData* GetData(const Pet& pet);
};

class ShipSteps {
 public:
  ShipSteps() = delete;

  // A ship moored on `pos` facing `dir`: hidden, then the mooring step.
  static void Init(Ship& ship, Map& map, const POS& pos, int32_t dir);
  static void Update(Ship& ship);
  static void ExecuteScript(Ship& ship);
  // One sub-step along the ship's waypoints, when it has any.
  static void Move(Ship& ship);
  // The ship at (x, y): the ship animation of its facing.
  static void Draw(stage::ui::Graphics& g, const Ship& ship, int32_t x, int32_t y);
};

}  // namespace ardel::game
