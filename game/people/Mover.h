// How movers move: the per-frame update of a Creature (frame, wait, balloon,
// fading), sub-steps towards a pixel point, walking and flying along
// waypoints, facing, depth, placing on a cell and route requests; and the
// motions a Human picks for standing and walking.
#pragma once

#include <cstdint>

#include "game/map/MapBase.h"
#include "game/map/services/Creature.h"

namespace ardel::game {

class Map;
class MapChip;

class Mover {
 public:
  Mover() = delete;

  // One logic frame: frame counter, wait, balloon life and fade.
  static void Update(Creature& c);
  // The step towards (x, y) in (vx_, vy_); true when reached (or placed at
  // once for a negative speed). The position is not changed.
  static bool Move(Creature& c, float x, float y, float speed);
  // Sub-steps of `speed` pixels along the waypoints, on the ground.
  static void Walk(Creature& c, float speed);
  // The same in the air: no height, no bounds test, no depth.
  static void Fly(Creature& c, float speed);
  // Facing from a pixel target; the same x or y keeps the direction.
  static void SetDir(Creature& c, int32_t x, int32_t y);
  // Facing from the cell step to the waypoint's cell.
  static void SetDir(Creature& c, const Waypoint& w);
  static void SetDepth(Creature& c, const MapChip& chip, int32_t add);
  // Pixel position at the centre of the cell, depth from it.
  static void SetCrntPos(Creature& c, const POS& pos);
  static void SetPos(Creature& c, const POS& pos);
  static MapBase::ROUTE GetMapRoute(int32_t routeType, Map& map, int32_t sx, int32_t sy, int32_t gx, int32_t gy,
                                    bool checkWalkable);
  // The same route written into `route` (its waypoint storage kept).
  static void GetMapRoute(int32_t routeType, Map& map, int32_t sx, int32_t sy, int32_t gx, int32_t gy,
                          bool checkWalkable, MapBase::ROUTE& route);
  // A road route from the creature's cell replaces its waypoints; false for
  // a goal of -1 (the waypoints stay) or when no waypoint came of it.
  static bool SetGoal(Creature& c, int32_t gx, int32_t gy, bool checkWalkable);
  // A random text of the balloon set for `frames` frames when a draw below
  // `rate` succeeds; -1 changes nothing.
  static void SetFukidashi(Creature& c, int32_t fukidashiId, int32_t rate, int32_t frames, int32_t color);

  // ---- Human ----
  static void Init(Human& h, int32_t id, int32_t type, int32_t category, int32_t age);
  // A motion already running keeps its frame and wait.
  static void StartMotion(Human& h, int32_t motionId, int32_t wait);
  static void StartMotionWait(Human& h);
  static void StartMotionWalk(Human& h);
  static int32_t GetMotionSebId(const MotionData& motion, int32_t age, int32_t dir);
};

}  // namespace ardel::game
