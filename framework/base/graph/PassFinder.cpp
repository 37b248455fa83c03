/*
 * Finds a low-cost route over a grid of cell costs by a best-first search ordered by the cost so
 * far plus the Manhattan distance to the nearest goal. The Search overloads wrap their goals in a
 * GoalRect or GoalList and hand them to Run. Run resets the node grid, marks the goals, expands
 * nodes from a queue sorted by Hcost and follows the From links back from the best goal. Node grid
 * and queue storage belong to the thread, not to one finder, so searches on a thread must run one
 * after another.
 */
#include "framework/base/graph/PassFinder.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/Exceptions.h"
#include "framework/base/type/Dir.h"

namespace ardel::stage::graph {

using type::Dir;
using type::Location;
using type::Rect;

// Kept between searches to save allocations. The queue's slots and the nodes' From links point
// into route_, so they mean nothing once route_ is replaced.
thread_local std::vector<PassNode*> PassFinder::routeQueue_;
thread_local std::vector<std::vector<PassNode>> PassFinder::route_;

namespace {

[[noreturn]] void OutsideTheNodeGrid() { throw IndexOutOfRangeException("Index was outside the bounds of the array."); }

PassNode& NodeAt(std::vector<std::vector<PassNode>>& route, int32_t x, int32_t y) {
  if (y < 0 || static_cast<std::size_t>(y) >= route.size()) OutsideTheNodeGrid();
  std::vector<PassNode>& row = route[static_cast<std::size_t>(y)];
  if (x < 0 || static_cast<std::size_t>(x) >= row.size()) OutsideTheNodeGrid();
  return row[static_cast<std::size_t>(x)];
}

int32_t Manhattan(int32_t x, int32_t y, int32_t gx, int32_t gy) {
  // The differences are taken in 64 bits because two int32_t coordinates of opposite sign can lie
  // further apart than int32_t reaches.
  return static_cast<int32_t>(std::llabs(static_cast<int64_t>(x) - gx) + std::llabs(static_cast<int64_t>(y) - gy));
}

}  // namespace

// The goal cells of one search: marked on the node grid, and the distance
// from a cell to the nearest of them.
class PassFinder::Goals {
 public:
  virtual ~Goals() = default;
  virtual bool IsEmpty() const = 0;
  virtual void Mark(std::vector<std::vector<PassNode>>& route) const = 0;
  virtual int32_t Distance(int32_t x, int32_t y) const = 0;
};

// Every cell of a rectangle; the nearest cell is found by clamping.
class PassFinder::GoalRect final : public PassFinder::Goals {
 public:
  explicit GoalRect(const Rect& rect) : rect_(rect) {}

  bool IsEmpty() const override { return rect_.Width <= 0 || rect_.Height <= 0; }

  void Mark(std::vector<std::vector<PassNode>>& route) const override {
    if (IsEmpty()) return;
    const int64_t right = static_cast<int64_t>(rect_.X) + rect_.Width - 1;
    const int64_t bottom = static_cast<int64_t>(rect_.Y) + rect_.Height - 1;
    // Tested before the casts below, which could not represent such a corner.
    if (right > INT32_MAX || bottom > INT32_MAX) OutsideTheNodeGrid();
    // Both corners first: a rectangle reaching outside fails before it
    // would walk a huge area.
    NodeAt(route, rect_.X, rect_.Y);
    NodeAt(route, static_cast<int32_t>(right), static_cast<int32_t>(bottom));
    for (int32_t y = rect_.Y; y <= bottom; ++y) {
      for (int32_t x = rect_.X; x <= right; ++x) NodeAt(route, x, y).Flag |= PassNode::FLAG_GOAL;
    }
  }

  int32_t Distance(int32_t x, int32_t y) const override {
    // Needs a non-empty rectangle, since std::clamp requires its low bound not to exceed its high
    // one; Run returns before measuring when the goals are empty. With X = 5 and Width = 3, x = 9
    // clamps to 7 and x = 2 to 5.
    const int32_t gx = std::clamp(x, rect_.X, rect_.X + rect_.Width - 1);
    const int32_t gy = std::clamp(y, rect_.Y, rect_.Y + rect_.Height - 1);
    return Manhattan(x, y, gx, gy);
  }

 private:
  Rect rect_;
};

class PassFinder::GoalList final : public PassFinder::Goals {
 public:
  explicit GoalList(const std::vector<Location>& goals) : goals_(goals) {}

  bool IsEmpty() const override { return goals_.empty(); }

  void Mark(std::vector<std::vector<PassNode>>& route) const override {
    for (const Location& g : goals_) NodeAt(route, g.Xi, g.Yi).Flag |= PassNode::FLAG_GOAL;
  }

  int32_t Distance(int32_t x, int32_t y) const override {
    int32_t best = INT32_MAX;
    // Walks the whole list for each neighbour that Run examines, so a long goal list slows the
    // search in proportion.
    for (const Location& g : goals_) best = std::min(best, Manhattan(x, y, g.Xi, g.Yi));
    return best;
  }

 private:
  // Borrowed from the caller: the GoalList is a temporary that lives only for the Run call, while
  // the caller's vector still exists.
  const std::vector<Location>& goals_;
};

Array<Location> PassFinder::Search(int32_t sx, int32_t sy, int32_t gx, int32_t gy, int32_t priorityDir) {
  int32_t routeCost = 0;
  return Search(sx, sy, gx, gy, routeCost, priorityDir);
}

Array<Location> PassFinder::Search(int32_t sx, int32_t sy, int32_t gx, int32_t gy, int32_t& routeCost,
                                   int32_t priorityDir) {
  return Search(sx, sy, Rect(gx, gy, 1, 1), routeCost, priorityDir);
}

Array<Location> PassFinder::Search(const Location& start, const Location& goal, int32_t priorityDir) {
  int32_t routeCost = 0;
  return Search(start, goal, routeCost, priorityDir);
}

Array<Location> PassFinder::Search(const Location& start, const Location& goal, int32_t& routeCost,
                                   int32_t priorityDir) {
  return Search(start.Xi, start.Yi, Rect(goal.Xi, goal.Yi, 1, 1), routeCost, priorityDir);
}

Array<Location> PassFinder::Search(int32_t sx, int32_t sy, const Rect& goal, int32_t priorityDir) {
  int32_t routeCost = 0;
  return Search(sx, sy, goal, routeCost, priorityDir);
}

Array<Location> PassFinder::Search(int32_t sx, int32_t sy, const Rect& goal, int32_t& routeCost, int32_t priorityDir) {
  return Run(sx, sy, GoalRect(goal), routeCost, priorityDir);
}

Array<Location> PassFinder::Search(const Location& start, const Rect& goal, int32_t priorityDir) {
  int32_t routeCost = 0;
  return Search(start.Xi, start.Yi, goal, routeCost, priorityDir);
}

Array<Location> PassFinder::Search(const Location& start, const Rect& goal, int32_t& routeCost, int32_t priorityDir) {
  return Search(start.Xi, start.Yi, goal, routeCost, priorityDir);
}

Array<Location> PassFinder::Search(int32_t sx, int32_t sy, const std::vector<Location>& goals, int32_t priorityDir) {
  int32_t routeCost = 0;
  return Search(sx, sy, goals, routeCost, priorityDir);
}

Array<Location> PassFinder::Search(int32_t sx, int32_t sy, const std::vector<Location>& goals, int32_t& routeCost,
                                   int32_t priorityDir) {
  return Run(sx, sy, GoalList(goals), routeCost, priorityDir);
}

// Returns the cells from start to goal, both included, or null when no goal can be reached. A
// start that is itself a goal gives a route of one cell at cost 0, because the start cell's own
// value is not counted.
Array<Location> PassFinder::Run(int32_t sx, int32_t sy, const Goals& goals, int32_t& routeCost, int32_t priorityDir) {
  // Set first, so that exceptions and null results leave -1 behind.
  routeCost = -1;
  if (graph_ == nullptr) throw InvalidOperationException(u"グラフが設定されていません");
  const int32_t rows = graph_.Length();
  // Row 0 sets the width for the whole grid, so the other rows must be at least as long.
  const int32_t width = graph_[0].Length();
  if (rows > MAX_GRID_SIZE || width > MAX_GRID_SIZE) {
    throw ArgumentOutOfRangeException("The grid has more rows or columns than cells can be numbered.");
  }

  std::vector<std::vector<PassNode>>& route = route_;
  // The empty test guards route[0] when there are no rows. A replacement is sized for this graph
  // alone plus 10 spare cells each way: 5 rows by 50 columns gives 15 by 60, and a following 50 by
  // 5 graph replaces that with 60 by 15.
  if (route.size() < static_cast<std::size_t>(rows) || route.empty() ||
      route[0].size() < static_cast<std::size_t>(width)) {
    std::vector<std::vector<PassNode>> grown(static_cast<std::size_t>(rows) + 10);
    for (std::size_t y = 0; y < grown.size(); ++y) {
      std::vector<PassNode>& row = grown[y];
      row.reserve(static_cast<std::size_t>(width) + 10);
      for (int32_t x = 0; x < width + 10; ++x) row.emplace_back(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
    route.swap(grown);
  }
  for (int32_t y = 0; y < rows; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      PassNode& n = route[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      n.Cost = PassNode::UNREACHED;
      n.Hcost = PassNode::UNREACHED;
      n.Dist = 0;
      n.From = nullptr;
      n.Flag = 0;
    }
  }
  // Has to follow the reset, which clears Flag and would wipe the goal marks.
  goals.Mark(route);

  PassNode& start = NodeAt(route, sx, sy);
  start.Cost = 0;
  // With ONE_STEP_COST positive, any way back to the start includes a turn and so costs more than
  // 0. The start is therefore not entered again, and its null From ends the walk back.
  start.Hcost = 0;
  if (routeQueue_.size() < static_cast<std::size_t>(QUEUE_SIZE)) routeQueue_.assign(QUEUE_SIZE, nullptr);
  // Resetting index and size is enough to empty the ring; pointers left in its slots are not read
  // again.
  routeQueueIndex_ = 0;
  routeQueueSize_ = 0;
  // Without a goal nothing can be reached (the estimate has nothing to
  // measure against).
  if (goals.IsEmpty()) return nullptr;
  Enqueue(&start);

  const int32_t priorityParity = priorityDir % 2;
  PassNode* best = nullptr;
  while (routeQueueSize_ > 0) {
    PassNode* node = Dequeue();
    // With FLAG_QUEUE cleared, a better path found later enters the node afresh through Enqueue
    // instead of Requeue.
    node->Flag = static_cast<int8_t>((node->Flag & ~PassNode::FLAG_QUEUE) | PassNode::FLAG_FIX);
    if (node->IsGoal() && (best == nullptr || node->Cost < best->Cost)) {
      best = node;
      continue;
    }
    // At a goal the distance is 0, so best's Hcost equals its Cost, and a node whose estimate is
    // no lower is not worth expanding.
    if (best != nullptr && node->Hcost >= best->Hcost) continue;

    for (int32_t d = 0; d < Dir::END; ++d) {
      const int32_t ox = Dir::CELL_OFFSET[static_cast<std::size_t>(d)][0];
      const int32_t oy = Dir::CELL_OFFSET[static_cast<std::size_t>(d)][1];
      const int32_t nx = node->Xi + ox;
      const int32_t ny = node->Yi + oy;
      if (nx < 0 || nx >= width || ny < 0 || ny >= rows) continue;
      const int32_t value = graph_[ny][nx];
      // Negative cells are impassable; a cell of value 0 can be entered and costs only a possible
      // turn.
      if (value < 0) continue;

      int64_t k = value;
      if (node->From != nullptr) {
        // A change of direction costs one extra unit: three cells of value 1 cost 3 in a straight
        // line and 4 with one bend.
        if (node->Xi - node->From->Xi != ox || node->Yi - node->From->Yi != oy) k += 1;
      } else if (priorityDir != -1 && d != priorityDir) {
        // Applies to the first step only, where no turn can be measured. With priorityDir 0,
        // direction 0 is free of extra cost, direction 1 adds 1 and direction 2 adds 2; -1 means
        // no preference.
        k += (d % 2 == priorityParity) ? 2 : 1;
      }
      const int64_t cost = node->Cost + k * ONE_STEP_COST;
      const int64_t h = cost + static_cast<int64_t>(goals.Distance(nx, ny)) * ONE_STEP_COST;
      // One test covers both casts below, because h is cost plus a distance and so not less than
      // cost.
      if (h > INT32_MAX) throw OverflowException("The route cost is beyond the int range.");

      PassNode& next = route[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)];
      // The distance part is fixed for a cell, so this compares costs. On a tie the later path
      // wins; a strict comparison would pick other routes among equals.
      if (h <= next.Hcost) {
        next.From = node;
        next.Cost = static_cast<int32_t>(cost);
        next.Hcost = static_cast<int32_t>(h);
        next.Dist = static_cast<int16_t>(node->Dist + 1);
        // Hcost must already hold its new value here, since both queue methods sort by it.
        if (next.IsQueue()) {
          Requeue(&next);
        } else {
          Enqueue(&next);
        }
      }
    }
  }
  if (best == nullptr) return nullptr;

  int32_t length = 0;
  for (const PassNode* n = best; n != nullptr; n = n->From) ++length;
  Array<Location> result(length);
  int32_t i = length;
  // The links run from goal to start, so filling from the back puts the start at index 0.
  for (const PassNode* n = best; n != nullptr; n = n->From) result[--i] = Location(n->Xi, n->Yi, 0);
  // Each step's cost is a multiple of ONE_STEP_COST, so the division is exact.
  routeCost = best->Cost / ONE_STEP_COST;
  return result;
}

// The queue is a ring over routeQueue_: position i of the queue is slot
// (routeQueueIndex_ + i) mod the ring's size.

void PassFinder::Enqueue(PassNode* node) {
  std::vector<PassNode*>& ring = routeQueue_;
  if (static_cast<std::size_t>(routeQueueSize_) == ring.size()) {
    // Full: lay the queue out from slot 0 of a ring twice the size.
    std::vector<PassNode*> grown(ring.size() * 2, nullptr);
    for (int32_t i = 0; i < routeQueueSize_; ++i) {
      grown[static_cast<std::size_t>(i)] = ring[(static_cast<std::size_t>(routeQueueIndex_) + i) % ring.size()];
    }
    ring.swap(grown);
    routeQueueIndex_ = 0;
  }
  // Read after the growth above, because slot must wrap at the current ring size.
  const std::size_t size = ring.size();
  auto slot = [&](int32_t i) -> PassNode*& { return ring[(static_cast<std::size_t>(routeQueueIndex_) + i) % size]; };
  // Behind every node whose Hcost is less than or equal to this one's.
  int32_t pos = 0;
  while (pos < routeQueueSize_ && slot(pos)->Hcost <= node->Hcost) ++pos;
  // Shifts from the back so that no entry is overwritten before it is copied. Adding 5 to 3, 5, 5,
  // 8 places it at position 3, just before the 8.
  for (int32_t i = routeQueueSize_; i > pos; --i) slot(i) = slot(i - 1);
  slot(pos) = node;
  ++routeQueueSize_;
  node->Flag = static_cast<int8_t>(node->Flag | PassNode::FLAG_QUEUE);
}

// Moves a queued node forward after its Hcost fell or stayed equal; it does not move nodes back.
// Unlike Enqueue it goes ahead of equals: when the last of 3, 5, 8, 9 drops to 5, it lands at
// position 1, before the older 5.
void PassFinder::Requeue(PassNode* node) {
  std::vector<PassNode*>& ring = routeQueue_;
  const std::size_t size = ring.size();
  auto slot = [&](int32_t i) -> PassNode*& { return ring[(static_cast<std::size_t>(routeQueueIndex_) + i) % size]; };
  int32_t at = 0;
  while (at < routeQueueSize_ && slot(at) != node) ++at;
  if (at == routeQueueSize_) {
    Enqueue(node);
    return;
  }
  // In front of the first other node whose Hcost is greater than or equal
  // to the new one; the nodes before its old place all stay in order.
  int32_t pos = 0;
  while (pos < at && slot(pos)->Hcost < node->Hcost) ++pos;
  // Only the entries between the new and old place shift, filling the gap the node leaves, so the
  // queue size stays the same.
  for (int32_t i = at; i > pos; --i) slot(i) = slot(i - 1);
  slot(pos) = node;
}

// The queue must not be empty, which Run checks before each call. Clearing FLAG_QUEUE is left to
// Run.
PassNode* PassFinder::Dequeue() {
  std::vector<PassNode*>& ring = routeQueue_;
  PassNode* node = ring[static_cast<std::size_t>(routeQueueIndex_)];
  routeQueueIndex_ = static_cast<int32_t>((static_cast<std::size_t>(routeQueueIndex_) + 1) % ring.size());
  --routeQueueSize_;
  return node;
}

}  // namespace ardel::stage::graph
