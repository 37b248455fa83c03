// The abstract town grid: the cell geometry (cell to pixel and back), the
// bounds tests, the per-cell walkable directions and the route search over
// the grid with its reused node grid and binary min-heap. Nothing of it is
// saved; the town map derives from it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "game/map/MapChip.h"
#include "game/map/Pos.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_DIRECT_WALKABLE_SAVED_FIELDS(X) \
  X(public, bool, BACK_RIGHT, false)          \
  X(public, bool, FRONT_RIGHT, false)         \
  X(public, bool, FRONT_LEFT, false)          \
  X(public, bool, BACK_LEFT, false)           \
  X(public, bool, CENTER, false)

// The directions a walker may leave one cell in, and whether it may stand on it.
class DirectWalkable : public BaseGame {
  ARDEL_FIELDS(DirectWalkable, ARDEL_DIRECT_WALKABLE_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(DirectWalkable)
  void SetAllTrue() { BACK_RIGHT = FRONT_RIGHT = FRONT_LEFT = BACK_LEFT = CENTER = true; }
  bool Get(int32_t d) const {
    switch (d) {
      case 0: return BACK_RIGHT;
      case 1: return FRONT_RIGHT;
      case 2: return FRONT_LEFT;
      case 3: return BACK_LEFT;
      default: return false;
    }
  }
  void Set(int32_t d, bool v) {
    switch (d) {
      case 0: BACK_RIGHT = v; break;
      case 1: FRONT_RIGHT = v; break;
      case 2: FRONT_LEFT = v; break;
      case 3: BACK_LEFT = v; break;
      default: break;
    }
  }
};

using WalkableGrid = Array<Array<std::shared_ptr<DirectWalkable>>>;

class MapBase : public BaseGame {
 public:
  struct PADDING {
    int32_t LEFT = 0, RIGHT = 0, TOP = 0, BTM = 0;
  };
  struct ROUTE_TYPE {
    enum : int32_t { DEFAULT = 0, ONLY_DISTANCE = 1 };
  };
  // A found route: waypoints {pixel x, pixel y, cell x, cell y} and steps.
  struct ROUTE {
    std::vector<std::array<int32_t, 4>> moveList_;
    int32_t distance_ = 0;
  };
  using DIRECT_WALKABLE = DirectWalkable;

  static constexpr int32_t COST_NONE = 2147483647;
  static constexpr std::array<std::array<int32_t, 2>, 4> DIRECT = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

  // One cell of the search, found by its index y * width + x.
  struct Node {
    int32_t NodeCost_ = COST_NONE;
    int32_t NodeFrom_ = -1;  // the predecessor's index, -1 for none
  };
  // Array-based binary min-heap of the search's nodes by cost; an improved
  // node is pushed again. With steps of one every cost in the heap is the
  // least one or one more (nodes are settled in order of cost, and a node's
  // cost never falls after it is first pushed), so an entry carries only its
  // cost's parity, in its top bit, above its node: the parities tell the two
  // costs apart, sifting compares them without visiting the nodes, and equal
  // costs keep the places the swapping heap gives them.
  class MinHeap {
   public:
    // Push of a node (below 2^31) whose cost no entry exceeds: it stays at
    // the end, where the sifting push would leave it (it is never below its
    // parent).
    void PushLargest(int32_t node, int32_t cost);
    int32_t Pop();
    void Clear() { length_ = 0; }
    bool Contains(int32_t node) const;
    int32_t Capacity() const { return static_cast<int32_t>(buffer_.size()); }
    int32_t Count() const { return length_; }
    void Reserve(int32_t n) {
      if (Capacity() < n) buffer_.resize(static_cast<size_t>(n));
    }

   private:
    static constexpr uint32_t PARITY = 0x80000000u;
    std::vector<uint32_t> buffer_;
    int32_t length_ = 0;
  };

  ~MapBase() override = default;

  void Serialize(java::io::OutputStream&) const override {}
  void Deserialize(java::io::InputStream&) override {}

  virtual int32_t BASE_STEP_X() const = 0;
  virtual int32_t BASE_STEP_Y() const = 0;
  virtual int32_t BASE_SIZE_W() const = 0;
  virtual int32_t BASE_SIZE_H() const = 0;
  virtual PADDING BASE_PADDING() const = 0;
  virtual PADDING BASE_PADDING_WIDE() const = 0;
  virtual Array<Array<bool>> GetWalkableMap() = 0;
  virtual int32_t GetWidthNum() const = 0;
  virtual int32_t GetHeightNum() const = 0;
  virtual MapChip& GetChip(int32_t xi, int32_t yi) const = 0;
  virtual bool isSlope(int32_t x, int32_t y) const = 0;

  // ---- Bounds ----
  bool CheckLot(int32_t xi, int32_t yi) const { return CheckLot(xi, yi, GetWidthNum(), GetHeightNum()); }
  static bool CheckLot(int32_t xi, int32_t yi, int32_t width, int32_t height) {
    return xi >= 0 && xi < width && yi >= 0 && yi < height;
  }
  bool CheckLot2(int32_t xi, int32_t yi) const {
    return xi > 0 && xi < GetWidthNum() - 1 && yi > 0 && yi < GetHeightNum() - 1;
  }

  // ---- Geometry ----
  int32_t GetIsometricX(int32_t xi, int32_t yi) const { return xi * BASE_STEP_X() - yi * BASE_STEP_X(); }
  int32_t GetIsometricY(int32_t xi, int32_t yi) const { return yi * BASE_STEP_Y() + xi * BASE_STEP_Y(); }
  std::array<int32_t, 2> GetCellCenter(int32_t xi, int32_t yi, int32_t ofsx = 0, int32_t ofsy = 0) const;
  // The cell under a map pixel point (each halving truncates toward zero).
  POS GetCellLocation(int32_t x, int32_t y) const;
  static int32_t GetDistance(int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
    return (ex > sx ? ex - sx : sx - ex) + (ey > sy ? ey - sy : sy - ey);
  }

  // ---- Routes ----
  // The route from the pixel point (x, y) to `chip`'s cell. `exclude` (a cell
  // always entered) counts as open in every direction for this search only;
  // `walkableMap` is never changed.
  ROUTE GetRoute(int32_t routeType, const MapChip& chip, int32_t x, int32_t y, const POS* exclude,
                 const WalkableGrid* walkableMap);
  // The same route written into `route`, whose waypoint list keeps its
  // storage (a walker routes into its own list of moves).
  void GetRoute(int32_t routeType, const MapChip& chip, int32_t x, int32_t y, const POS* exclude,
                const WalkableGrid* walkableMap, ROUTE& route);
  // The search alone from a start cell; the target node, or nullptr.
  const Node* GetNode(int32_t startX, int32_t startY, int32_t toX, int32_t toY, const POS* exclude,
                const WalkableGrid* walkableMap);

  // ---- Camera range ----
  int32_t viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;

 protected:
  // The search from a start cell. With a target the search ends once the
  // target is settled: every node of a lower cost is settled by then, so its
  // cost and its path back are final, and the result is the full search's.
  void GetRouteMap(int32_t startX, int32_t startY, const POS* exclude, const WalkableGrid* walkableMap,
                   int32_t targetX = -1, int32_t targetY = -1);

  std::vector<Node> nodes_;
  std::vector<uint8_t> nodeFix_;  // settled, per node
  // The direction grid of the last searches as one byte a cell, kept with
  // the arrays it was read from. The records themselves are not watched: the
  // map changes walkability by making a new grid (InitDirectWalkableMap),
  // never by writing into a record of the grid in use.
  static uint32_t RecordBits(const DirectWalkable& r);
  const uint8_t* WalkBits(const WalkableGrid& grid, int32_t w, int32_t h);
  WalkableGrid walkGrid_;
  std::vector<Array<std::shared_ptr<DirectWalkable>>> walkRows_;
  std::vector<uint8_t> walkBits_;
  std::vector<uint8_t> walkSteps_;  // the open steps out of each cell, from walkBits_
  int32_t nodeW_ = 0, nodeH_ = 0;
  MinHeap priorityQueue_;
  std::vector<const std::shared_ptr<DirectWalkable>*> gridRows_;
  std::vector<int32_t> touched_;  // the nodes the last search changed
};

}  // namespace ardel::game
