// The grid's geometry and the route search: a breadth of unit steps settled
// through a binary min-heap, reusing its node grid and heap between searches.
#include "game/map/MapBase.h"

#include <algorithm>
#include <utility>

#include "framework/base/Exceptions.h"

namespace ardel::game {

std::array<int32_t, 2> MapBase::GetCellCenter(int32_t xi, int32_t yi, int32_t ofsx, int32_t ofsy) const {
  return {(xi - yi) * BASE_STEP_X() + BASE_SIZE_W() / 2 + 2 * (ofsx - ofsy),
          (xi + yi) * BASE_STEP_Y() + BASE_SIZE_H() / 2 + ofsx + ofsy};
}

POS MapBase::GetCellLocation(int32_t x, int32_t y) const {
  const int32_t a = x + 2400 + y * 24 / 12 - 24;
  const int32_t b = y + 12 + 1200 - x * 12 / 24;
  return POS((a / 24 - 100) / 2, (b / 12 - 100) / 2);
}

void MapBase::MinHeap::PushLargest(int32_t node, int32_t cost) {
  if (length_ >= Capacity()) buffer_.resize(std::max<size_t>(16, buffer_.size() * 2));
  buffer_[static_cast<size_t>(length_++)] = static_cast<uint32_t>(node) | (static_cast<uint32_t>(cost) << 31);
}

int32_t MapBase::MinHeap::Pop() {
  uint32_t* heap = buffer_.data();
  const uint32_t root = heap[0];
  const int32_t n = --length_;
  if (n == 0) return static_cast<int32_t>(root & ~PARITY);
  const uint32_t last = heap[n];
  // The root has the least cost. The last entry moved to the root stays
  // there when it has that cost too (no child is below it); one more, it
  // sinks below the entries of the least cost on its way: the left child
  // unless only the right one is of the least cost (the right child is taken
  // only when strictly below the left), until neither is.
  // The right child is read even when it is the last entry's old place
  // (left + 1 == n): it then holds the last entry itself, not of the least
  // cost, and stops the sift exactly where a missing right child would.
  const uint32_t least = root & PARITY;
  int32_t i = 0;
  if ((last & PARITY) != least) {
    for (;;) {
      const int32_t left = 2 * i + 1;
      if (left >= n) break;
      const bool leftLeast = (heap[left] & PARITY) == least;
      const bool rightLeast = (heap[left + 1] & PARITY) == least;
      if (!(leftLeast | rightLeast)) break;
      const int32_t child = left + (leftLeast ? 0 : 1);
      heap[i] = heap[child];
      i = child;
    }
  }
  heap[i] = last;
  return static_cast<int32_t>(root & ~PARITY);
}

bool MapBase::MinHeap::Contains(int32_t node) const {
  for (int32_t i = 0; i < length_; ++i) {
    if (static_cast<int32_t>(buffer_[static_cast<size_t>(i)] & ~PARITY) == node) return true;
  }
  return false;
}

// The heap steps and the neighbour visits are inlined into the loop.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
void MapBase::GetRouteMap(int32_t startX, int32_t startY, const POS* exclude, const WalkableGrid* walkableMap,
                          int32_t targetX, int32_t targetY) {
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  // The heap's entries carry a cell as (y << 16) | x below their top bit.
  if (w > 0xFFFF || h > 0x7FFF) throw ArgumentOutOfRangeException("MapBase.GetRouteMap: the grid is too large to search");
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (w != nodeW_ || h != nodeH_ || nodes_.size() != count) {
    nodes_.assign(count, Node{});
    nodeFix_.assign(count, 0);
    nodeW_ = w;
    nodeH_ = h;
    touched_.clear();
    touched_.reserve(count);
  }
  // Every node is reset: only those the last search reached differ from the
  // reset state, and the list of them is kept.
  Node* nodes = nodes_.data();
  uint8_t* fix = nodeFix_.data();
  for (const int32_t n : touched_) {
    nodes[n] = Node{};
    fix[n] = 0;
  }
  touched_.clear();
  priorityQueue_.Clear();
  priorityQueue_.Reserve(w * h);
  if (!CheckLot(startX, startY)) return;
  const bool hasExclude = exclude && walkableMap && CheckLot(exclude->X, exclude->Y);
  const int32_t excluded = hasExclude ? exclude->Y * w + exclude->X : -1;
  const int32_t target = CheckLot(targetX, targetY) ? targetY * w + targetX : -1;
  // The rows of the direction grid, read without bounds checks when the grid
  // has the map's shape (a grid of another shape is read checked, and throws
  // where it is too small, as indexing it does).
  bool gridFits = walkableMap && walkableMap->data() && walkableMap->Length() == h;
  if (walkableMap) {
    gridRows_.assign(static_cast<size_t>(h), nullptr);
    for (int32_t y = 0; gridFits && y < h; ++y) {
      const auto& row = (*walkableMap)[y];
      if (!row.data() || row.Length() != w) {
        gridFits = false;
      } else {
        gridRows_[static_cast<size_t>(y)] = row.data();
      }
    }
  }
  auto record = [&](int32_t x, int32_t y) -> const DirectWalkable* {
    return gridFits ? gridRows_[static_cast<size_t>(y)][x].get() : (*walkableMap)[y][x].get();
  };
  // The records' bits, one byte a cell (the four directions, then CENTER
  // in bit 4), and the steps each cell allows, from the copy kept for this
  // grid.
  const uint8_t* bits = gridFits ? WalkBits(*walkableMap, w, h) : nullptr;
  auto walk = [&](int32_t c, int32_t x, int32_t y) -> uint32_t {
    if (bits) return bits[c];
    return RecordBits(*record(x, y));
  };
  // The steps out of u, one bit per direction of DIRECT: inside the grid, left
  // by u's record and onto a cell one may stand on (the exclusion cell is
  // open both ways; without a direction grid every step inside is open).
  auto stepsOut = [&](int32_t u, int32_t ux, int32_t uy) -> uint32_t {
    const uint32_t inside = (uy > 0 ? 1u : 0u) | (ux < w - 1 ? 2u : 0u) | (uy < h - 1 ? 4u : 0u) | (ux > 0 ? 8u : 0u);
    if (!walkableMap) return inside;
    const uint32_t leave = u == excluded ? 0xFu : walk(u, ux, uy);
    uint32_t steps = 0;
    auto step = [&](uint32_t d, int32_t vx, int32_t vy) {
      const int32_t v = vy * w + vx;
      if (v == excluded || ((leave >> d & 1u) && (walk(v, vx, vy) & 0x10u))) steps |= 1u << d;
    };
    if (inside & 1u) step(0, ux, uy - 1);
    if (inside & 2u) step(1, ux + 1, uy);
    if (inside & 4u) step(2, ux, uy + 1);
    if (inside & 8u) step(3, ux - 1, uy);
    return steps;
  };
  // With the kept grid and no exclusion cell the steps are read from the copy.
  const uint8_t* steps = bits && excluded < 0 ? walkSteps_.data() : nullptr;
  // Heap entries carry the cell as (y << 16) | x, so a settled cell's
  // coordinates need no division.
  auto cell = [](int32_t x, int32_t y) { return (y << 16) | x; };
  const int32_t start = startY * w + startX;
  nodes[start].NodeCost_ = 0;
  touched_.push_back(start);
  priorityQueue_.PushLargest(cell(startX, startY), 0);
  while (priorityQueue_.Count() > 0) {
    const int32_t popped = priorityQueue_.Pop();
    const int32_t ux = popped & 0xFFFF, uy = popped >> 16;
    const int32_t u = uy * w + ux;
    if (fix[u]) continue;
    fix[u] = 1;
    const int32_t cost = nodes[u].NodeCost_;
    if (cost == COST_NONE || u == target) break;
    const uint32_t out = steps ? steps[u] : stepsOut(u, ux, uy);
    // Every cost in the heap lies between the settled cost and one more
    // (the steps are of one), so a new entry of cost + 1 is never below its
    // parent: it goes to the end, where the sifting heap would leave it.
    // u's predecessor is never improved (its cost is one less than u's).
    const int32_t next = cost + 1;
    auto visit = [&](int32_t v, int32_t vx, int32_t vy) {
      Node& nv = nodes[v];
      if (next <= nv.NodeCost_) {
        if (nv.NodeCost_ == COST_NONE) touched_.push_back(v);
        nv.NodeFrom_ = u;
        nv.NodeCost_ = next;
        priorityQueue_.PushLargest(cell(vx, vy), next);
      }
    };
    // DIRECT order: (0,-1), (1,0), (0,1), (-1,0).
    if (out & 1u) visit(u - w, ux, uy - 1);
    if (out & 2u) visit(u + 1, ux + 1, uy);
    if (out & 4u) visit(u + w, ux, uy + 1);
    if (out & 8u) visit(u - 1, ux - 1, uy);
  }
}

uint32_t MapBase::RecordBits(const DirectWalkable& r) {
  return static_cast<uint32_t>(r.BACK_RIGHT) | static_cast<uint32_t>(r.FRONT_RIGHT) << 1 |
         static_cast<uint32_t>(r.FRONT_LEFT) << 2 | static_cast<uint32_t>(r.BACK_LEFT) << 3 |
         static_cast<uint32_t>(r.CENTER) << 4;
}

const uint8_t* MapBase::WalkBits(const WalkableGrid& grid, int32_t w, int32_t h) {
  bool same = walkGrid_.SameAs(grid) && static_cast<int32_t>(walkRows_.size()) == h &&
              walkBits_.size() == static_cast<size_t>(w) * static_cast<size_t>(h);
  for (int32_t y = 0; same && y < h; ++y) same = walkRows_[static_cast<size_t>(y)].SameAs(grid.data()[y]);
  if (!same) {
    // The arrays are held, so a grid made later cannot reuse their places
    // and pass for this one.
    walkGrid_ = grid;
    walkRows_.assign(grid.begin(), grid.end());
    walkBits_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y) {
      const auto* row = grid.data()[y].data();
      for (int32_t x = 0; x < w; ++x) walkBits_[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>(RecordBits(*row[x]));
    }
    // The steps out of every cell: inside the grid, left by its record and
    // onto a cell one may stand on.
    walkSteps_.resize(walkBits_.size());
    const uint8_t* b = walkBits_.data();
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        const int32_t c = y * w + x;
        uint32_t s = 0;
        if (y > 0 && (b[c - w] & 0x10u)) s |= 1u;
        if (x < w - 1 && (b[c + 1] & 0x10u)) s |= 2u;
        if (y < h - 1 && (b[c + w] & 0x10u)) s |= 4u;
        if (x > 0 && (b[c - 1] & 0x10u)) s |= 8u;
        walkSteps_[static_cast<size_t>(c)] = static_cast<uint8_t>(s & b[c]);
      }
    }
  }
  return walkBits_.data();
}

const MapBase::Node* MapBase::GetNode(int32_t startX, int32_t startY, int32_t toX, int32_t toY,
                                      const POS* exclude, const WalkableGrid* walkableMap) {
  GetRouteMap(startX, startY, exclude, walkableMap, toX, toY);
  if (!CheckLot(toX, toY)) return nullptr;
  const Node* t = &nodes_[static_cast<size_t>(toY * GetWidthNum() + toX)];
  return t->NodeCost_ == COST_NONE ? nullptr : t;
}

MapBase::ROUTE MapBase::GetRoute(int32_t routeType, const MapChip& chip, int32_t x, int32_t y, const POS* exclude,
                                 const WalkableGrid* walkableMap) {
  ROUTE route;
  GetRoute(routeType, chip, x, y, exclude, walkableMap, route);
  return route;
}

void MapBase::GetRoute(int32_t routeType, const MapChip& chip, int32_t x, int32_t y, const POS* exclude,
                       const WalkableGrid* walkableMap, ROUTE& route) {
  route.moveList_.clear();
  route.distance_ = 0;
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  if (w == 0 || h == 0) return;
  POS to = GetCellLocation(chip.drawX_ + chip.width_ / 2, chip.GetDrawY() + chip.height_ / 2 + chip.GetDrawZ());
  to.X = std::clamp(to.X, 0, w - 1);
  to.Y = std::clamp(to.Y, 0, h - 1);
  POS from = GetCellLocation(x, y);
  from.X = std::clamp(from.X, 0, w - 1);
  from.Y = std::clamp(from.Y, 0, h - 1);
  if (from.Equals(to)) return;
  const Node* target = GetNode(from.X, from.Y, to.X, to.Y, exclude, walkableMap);
  if (!target) return;
  route.distance_ = target->NodeCost_;
  if (routeType == ROUTE_TYPE::ONLY_DISTANCE) return;
  // The path from the start, as cells c0 .. cn.
  const int32_t n = target->NodeCost_;
  route.moveList_.resize(static_cast<size_t>(2 * n));
  int32_t cur = to.Y * w + to.X;
  for (int32_t k = n; k >= 1; --k) {
    const int32_t prev = nodes_[static_cast<size_t>(cur)].NodeFrom_;
    const int32_t cx = cur % w, cy = cur / w;
    const int32_t px = prev % w, py = prev / w;
    const bool slope = isSlope(cx, cy);
    std::array<int32_t, 4> c = {(cx - cy) * BASE_STEP_X() + BASE_SIZE_W() / 2,
                                (cx + cy) * BASE_STEP_Y() + BASE_SIZE_H() / 2, cx, cy};
    if (slope) c[1] -= 6;
    std::array<int32_t, 4> half = c;
    const int32_t dx = cx - px, dy = cy - py;
    if (dx == 0 && dy == 1) {
      half[0] += 12;
      half[1] -= 6;
    } else if (dx == -1 && dy == 0) {
      half[0] += 12;
      half[1] += 6;
    } else if (dx == 0 && dy == -1) {
      half[0] -= 12;
      half[1] += 6;
    } else {
      half[0] -= 12;
      half[1] -= 6;
    }
    if (slope) {
      const int32_t hereZ = GetChip(cx, cy).GetDrawZ();
      const int32_t prevZ = GetChip(px, py).GetDrawZ();
      half[1] += hereZ < prevZ ? 6 : -6;
    }
    route.moveList_[static_cast<size_t>(2 * (k - 1))] = half;
    route.moveList_[static_cast<size_t>(2 * (k - 1) + 1)] = c;
    cur = prev;
  }
}

}  // namespace ardel::game
