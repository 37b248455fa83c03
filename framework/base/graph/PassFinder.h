// Route search over a grid of step costs, in the four grid directions, from a
// start cell to the nearest of one or more goal cells: best first on the
// accumulated cost plus the Manhattan distance to the nearest goal, with a
// penalty for each turn and, on the first step, for leaving in another
// direction than the preferred one.
//
// The grid is indexed [y][x]: a negative value blocks the cell, a value of 0
// or more is the cost of stepping onto it (in units of ONE_STEP_COST). The
// node grid and the queue are scratch storage of the calling thread, grown
// when a grid needs more and reused by every later search on that thread; a
// search must not start another one from inside itself.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/graph/PassNode.h"
#include "framework/base/type/Location.h"
#include "framework/base/type/Rect.h"

namespace ardel::stage::graph {

class PassFinder {
 public:
  static constexpr int32_t ONE_STEP_COST = 10;
  // The queue's first size; it grows when a search needs more.
  static constexpr int32_t QUEUE_SIZE = 256;
  // Cells are numbered in 16 bits: a grid may have at most this many rows
  // and columns.
  static constexpr int32_t MAX_GRID_SIZE = 32767;

  // Keeps the caller's grid (not a copy) for the following searches.
  void Init(Array<Array<int32_t>> map) { graph_ = std::move(map); }

  // The route from the start to the goal reached, both included, as cells of
  // height 0; absent when no goal can be reached. `routeCost` receives the
  // reached goal's cost in steps (turn and direction penalties included), or
  // -1 without a route. `priorityDir` is the preferred first direction (Dir:
  // UP 0, RIGHT 1, DOWN 2, LEFT 3), -1 for none.
  //
  // Before Init: InvalidOperationException "グラフが設定されていません".
  // A grid without rows, rows shorter than row 0 where the search reaches
  // them, or a start or goal outside the node grid: IndexOutOfRangeException.
  // More than MAX_GRID_SIZE rows or columns: ArgumentOutOfRangeException.
  // A cost beyond the int range: OverflowException.
  Array<type::Location> Search(int32_t sx, int32_t sy, int32_t gx, int32_t gy, int32_t priorityDir);
  Array<type::Location> Search(int32_t sx, int32_t sy, int32_t gx, int32_t gy, int32_t& routeCost, int32_t priorityDir);
  Array<type::Location> Search(const type::Location& start, const type::Location& goal, int32_t priorityDir);
  Array<type::Location> Search(const type::Location& start, const type::Location& goal, int32_t& routeCost,
                               int32_t priorityDir);
  // Every cell of the rectangle is a goal; an empty rectangle (width or
  // height 0 or less) reaches nothing.
  Array<type::Location> Search(int32_t sx, int32_t sy, const type::Rect& goal, int32_t priorityDir);
  Array<type::Location> Search(int32_t sx, int32_t sy, const type::Rect& goal, int32_t& routeCost, int32_t priorityDir);
  Array<type::Location> Search(const type::Location& start, const type::Rect& goal, int32_t priorityDir);
  Array<type::Location> Search(const type::Location& start, const type::Rect& goal, int32_t& routeCost,
                               int32_t priorityDir);
  Array<type::Location> Search(int32_t sx, int32_t sy, const std::vector<type::Location>& goals, int32_t priorityDir);
  Array<type::Location> Search(int32_t sx, int32_t sy, const std::vector<type::Location>& goals, int32_t& routeCost,
                               int32_t priorityDir);

 private:
  class Goals;
  class GoalRect;
  class GoalList;

  Array<type::Location> Run(int32_t sx, int32_t sy, const Goals& goals, int32_t& routeCost, int32_t priorityDir);
  void Enqueue(PassNode* node);
  void Requeue(PassNode* node);
  PassNode* Dequeue();

  Array<Array<int32_t>> graph_;
  int32_t routeQueueIndex_ = 0;
  int32_t routeQueueSize_ = 0;

  // The ring of queued nodes, ascending by Hcost from routeQueueIndex_.
  static thread_local std::vector<PassNode*> routeQueue_;
  // The node grid, [y][x].
  static thread_local std::vector<std::vector<PassNode>> route_;
};

}  // namespace ardel::stage::graph
