// The abstract town grid: the cell geometry (cell to pixel and back), the
// bounds tests, the per-cell walkable directions and the route search over
// the grid with its reused per-cell state. Nothing of it is saved; the town
// map derives from it.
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
      case 0:
        return BACK_RIGHT;
      case 1:
        return FRONT_RIGHT;
      case 2:
        return FRONT_LEFT;
      case 3:
        return BACK_LEFT;
      default:
        return false;
    }
  }
  void Set(int32_t d, bool v) {
    switch (d) {
      case 0:
        BACK_RIGHT = v;
        break;
      case 1:
        FRONT_RIGHT = v;
        break;
      case 2:
        FRONT_LEFT = v;
        break;
      case 3:
        BACK_LEFT = v;
        break;
      default:
        break;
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
    ArenaList<std::array<int32_t, 4>> moveList_;
    int32_t distance_ = 0;
  };
  using DIRECT_WALKABLE = DirectWalkable;

  static constexpr int32_t COST_NONE = 2147483647;
  static constexpr std::array<std::array<int32_t, 2>, 4> DIRECT = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

  // The search's result for one cell: its steps from the start and the cell
  // it was reached from (its index y * width + x, -1 for none).
  struct Node {
    int32_t NodeCost_ = COST_NONE;
    int32_t NodeFrom_ = -1;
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
  // The search alone from a start cell; the target's result, or nullptr
  // when it is not reached (kept until the next search).
  const Node* GetNode(int32_t startX, int32_t startY, int32_t toX, int32_t toY, const POS* exclude,
                      const WalkableGrid* walkableMap);
  // Moves (toXi, toYi) to the nearest cell the last search reached, looking
  // in square rings of growing distance around it (the cell itself first,
  // then each ring row by row from the top, left to right); answers false
  // and leaves the cell alone when that search reached nothing. A search
  // that found its target stopped there, so a target it reached stays.
  bool ChkAround(int32_t& toXi, int32_t& toYi) const;

  // ---- Camera range ----
  int32_t viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;

 protected:
  // The search from a start cell to a target cell, whose result it leaves
  // in found_ and whose path back it leaves in cellFrom_. The route is that
  // of a search settling the cells through a binary min-heap of their costs
  // (an improved cell pushed again, the later of two neighbours reaching a
  // cell at the same cost taken as its predecessor); the costs come from a
  // breadth-first pass, then the heap's order among equal costs is played
  // through a cost at a time, up to the target's.
  void GetRouteMap(int32_t startX, int32_t startY, const POS* exclude, const WalkableGrid* walkableMap,
                   int32_t targetX = -1, int32_t targetY = -1);

  // The order in which a binary min-heap over the costs of one search hands
  // out the entries of equal cost (see GetRouteMap): the preorder and the
  // postorder of the full binary tree of each depth, in heap slots counted
  // from 1, and each slot's place in the postorder. Made once per depth and
  // kept.
  class HeapOrder {
   public:
    // Makes the orders of every depth up to `depth`.
    void Reserve(int32_t depth);
    const uint32_t* Pre(int32_t depth) const { return pre_[static_cast<size_t>(depth)].data(); }
    const uint32_t* Post(int32_t depth) const { return post_[static_cast<size_t>(depth)].data(); }
    const uint32_t* PostPlace(int32_t depth) const { return postPlace_[static_cast<size_t>(depth)].data(); }

   private:
    std::vector<std::vector<uint32_t>> pre_, post_, postPlace_;
  };

  // The search's state per cell, kept between searches and remade when the
  // grid's size changes. A cell's key is the search's base plus its cost;
  // a key below the base is a cell the search has not reached. Each search
  // takes the next keys above those of the last, so nothing is cleared
  // between searches (only once the keys near 2^32, when they start again).
  std::vector<uint32_t> cellKey_;
  uint32_t keyBase_ = 0;
  std::vector<int32_t> cellFrom_;               // the predecessor; one more slot at the end takes unused writes
  std::vector<uint8_t> cellForward_;            // the steps out of the cell onto a cell of the next cost
  std::vector<uint32_t> flood_;                 // the breadth-first queue of cells
  std::vector<uint32_t> levelNow_, levelNext_;  // the heap's slots, of one cost and of the next
  HeapOrder heapOrder_;
  Node found_;
  // The key base of the last search that started inside the grid (see
  // cellKey_); none before one or after a search that could not start.
  bool searched_ = false;
  uint32_t searchBase_ = 0;
  // The direction grid of the last searches as one byte a cell, kept with
  // the arrays it was read from. The records themselves are not watched: the
  // map changes walkability by making a new grid (InitDirectWalkableMap),
  // never by writing into a record of the grid in use.
  static uint32_t RecordBits(const DirectWalkable& r);
  const uint8_t* WalkBits(const WalkableGrid& grid, int32_t w, int32_t h);
  WalkableGrid walkGrid_;
  std::vector<Array<std::shared_ptr<DirectWalkable>>> walkRows_;
  std::vector<uint8_t> walkBits_;
  std::vector<uint8_t> walkSteps_;    // the open steps out of each cell, from walkBits_
  std::vector<uint8_t> insideSteps_;  // the steps out of each cell that stay inside the grid
  int32_t nodeW_ = 0, nodeH_ = 0;
  std::vector<const std::shared_ptr<DirectWalkable>*> gridRows_;
};

}  // namespace ardel::game
