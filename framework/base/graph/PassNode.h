// The search record of one grid cell in the route search.
#pragma once

#include <cstdint>

namespace ardel::stage::graph {

class PassNode {
 public:
  static constexpr int8_t FLAG_FIX = 1;         // taken from the queue
  static constexpr int8_t FLAG_QUEUE = 2;       // in the queue
  static constexpr int8_t FLAG_GOAL = 4;        // a goal cell
  static constexpr int8_t FLAG_GOAL_GROUP = 8;  // reserved; the search never sets it

  static constexpr int32_t UNREACHED = 2147483647;

  // Accumulated cost from the start.
  int32_t Cost = 0;
  // Cost plus the estimate to the nearest goal.
  int32_t Hcost = 0;
  int16_t Xi = 0;
  int16_t Yi = 0;
  // Steps from the start along From.
  int16_t Dist = 0;
  // The node this one was reached from (a node of the same grid, not owned);
  // null at the start.
  PassNode* From = nullptr;
  int8_t Flag = 0;

  // Every field 0 or null.
  PassNode() = default;
  // The node of a cell, not yet reached.
  PassNode(int16_t xi, int16_t yi) : Cost(UNREACHED), Hcost(UNREACHED), Xi(xi), Yi(yi) {}

  bool IsFix() const { return (Flag & FLAG_FIX) != 0; }
  bool IsQueue() const { return (Flag & FLAG_QUEUE) != 0; }
  bool IsGoal() const { return (Flag & FLAG_GOAL) != 0; }
  bool IsGoalGroup() const { return (Flag & FLAG_GOAL_GROUP) != 0; }

  // A node with the same values; From still points at the same node.
  PassNode Clone() const { return *this; }
};

}  // namespace ardel::stage::graph
