// Arriving inside a building: the worker's place and motion at work, the
// start of a job interview, the visitor's point and motion, a park date's
// meeting and talk, and the wedding couple waiting for each other.
#pragma once

#include <cstdint>
#include <memory>

#include "game/map/services/Walker.h"

namespace ardel::game {

class MapBuilding;
class MapQueue;

class VisitArrival {
 public:
  VisitArrival() = delete;

  // A worker takes its place of the work layer one depth step in front of
  // the building's cell, starts the type's work motion and faces the type's
  // work direction; false for a walker that is no worker or has no place in
  // the work queue (it leaves).
  static bool TakeWorkPlace(Psnger& p, MapBuilding& b);
  // A resident without a workplace at a building that still lacks workers
  // and has not seen it today starts its interview, which queues the way
  // out with the result once decided; otherwise the walker leaves at once.
  static void StartInterview(Psnger& p, const std::shared_ptr<MapBuilding>& b);
  // A visitor without a visit scene takes its point of the visit layer one
  // depth step in front of the building's cell and starts the type's visit
  // motion (a random park motion on a visit to a park); a walker already on
  // the point keeps its motion. It always turns to the type's visit
  // direction.
  static void TakeVisitPlace(Psnger& p, MapBuilding& b, const MapQueue& entry, int32_t action);
  // A park date: the walker shows, faces its partner and is ready; false
  // while the other is missing or not ready (the own wait runs down). Once
  // both are ready, strangers become friends and the date's lines are
  // queued.
  static bool MeetDate(Psnger& p, MapBuilding& b, MapQueue& entry);
  // A wedding: the walker is ready; false until the other is there and
  // ready too.
  static bool IsWeddingReady(MapBuilding& b, MapQueue& entry);
  // The other entry of the building's visit queue, or none.
  static std::shared_ptr<MapQueue> OtherEntry(const MapBuilding& b, const MapQueue& entry);
};

}  // namespace ardel::game
