// The grid's geometry and the route search: a breadth of unit steps settled
// through a binary min-heap, reusing its node grid and heap between searches.
#include "game/map/MapBase.h"

#include <algorithm>
#include <utility>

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

void MapBase::MinHeap::Push(Node* node) {
  if (length_ >= Capacity()) buffer_.resize(std::max<size_t>(16, buffer_.size() * 2));
  const Entry entry{node->NodeCost_, node};
  // Sift up by moving parents into the hole: the same places as swapping.
  int32_t i = length_++;
  while (i > 0) {
    const int32_t parent = (i - 1) / 2;
    if (entry.cost >= buffer_[static_cast<size_t>(parent)].cost) break;
    buffer_[static_cast<size_t>(i)] = buffer_[static_cast<size_t>(parent)];
    i = parent;
  }
  buffer_[static_cast<size_t>(i)] = entry;
}

MapBase::Node* MapBase::MinHeap::Pop() {
  Node* root = buffer_[0].node;
  --length_;
  if (length_ == 0) return root;
  const Entry last = buffer_[static_cast<size_t>(length_)];
  Entry* heap = buffer_.data();
  int32_t i = 0;
  for (;;) {
    const int32_t left = 2 * i + 1;
    if (left >= length_) break;
    int32_t child = left;
    const int32_t right = left + 1;
    if (right < length_ && heap[right].cost < heap[left].cost) child = right;
    if (heap[child].cost >= last.cost) break;
    heap[i] = heap[child];
    i = child;
  }
  heap[i] = last;
  return root;
}

bool MapBase::MinHeap::Contains(const Node* node) const {
  for (int32_t i = 0; i < length_; ++i) {
    if (buffer_[static_cast<size_t>(i)].node == node) return true;
  }
  return false;
}

void MapBase::GetRouteMap(int32_t startX, int32_t startY, const POS* exclude, const WalkableGrid* walkableMap,
                          int32_t targetX, int32_t targetY) {
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  if (w != nodeW_ || h != nodeH_ || nodes_.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
    nodes_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Node{});
    nodeW_ = w;
    nodeH_ = h;
    touched_.clear();
    touched_.reserve(nodes_.size());
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        Node& n = nodes_[static_cast<size_t>(y * w + x)];
        n.NodeX_ = x;
        n.NodeY_ = y;
      }
    }
  }
  // Every node is reset: only those the last search reached differ from the
  // reset state, and the list of them is kept.
  for (Node* n : touched_) {
    n->NodeCost_ = COST_NONE;
    n->NodeFrom_ = nullptr;
    n->NodeFix_ = false;
  }
  touched_.clear();
  priorityQueue_.Clear();
  priorityQueue_.Reserve(w * h);
  if (!CheckLot(startX, startY)) return;
  const bool hasExclude = exclude && walkableMap && CheckLot(exclude->X, exclude->Y);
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
  // The exclusion cell counts as open in every direction.
  auto isExcluded = [&](int32_t x, int32_t y) { return hasExclude && x == exclude->X && y == exclude->Y; };
  Node* start = &nodes_[static_cast<size_t>(startY * w + startX)];
  start->NodeCost_ = 0;
  touched_.push_back(start);
  priorityQueue_.Push(start);
  while (priorityQueue_.Count() > 0) {
    Node* u = priorityQueue_.Pop();
    if (u->NodeFix_) continue;
    u->NodeFix_ = true;
    if (u->NodeCost_ == COST_NONE || (u->NodeX_ == targetX && u->NodeY_ == targetY)) break;
    const bool uExcluded = isExcluded(u->NodeX_, u->NodeY_);
    const DirectWalkable* uRecord = walkableMap && !uExcluded ? record(u->NodeX_, u->NodeY_) : nullptr;
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t vx = u->NodeX_ + DIRECT[static_cast<size_t>(d)][0];
      const int32_t vy = u->NodeY_ + DIRECT[static_cast<size_t>(d)][1];
      if (vx < 0 || vy < 0 || vx >= w || vy >= h) continue;
      if (walkableMap) {
        const bool vExcluded = isExcluded(vx, vy);
        if (!vExcluded && uRecord && !uRecord->Get(d)) continue;
        if (!vExcluded && !record(vx, vy)->CENTER) continue;
      }
      Node* v = &nodes_[static_cast<size_t>(vy * w + vx)];
      if (u->NodeFrom_ == v) continue;
      if (u->NodeCost_ + 1 <= v->NodeCost_) {
        if (v->NodeCost_ == COST_NONE) touched_.push_back(v);
        v->NodeFrom_ = u;
        v->NodeCost_ = u->NodeCost_ + 1;
        priorityQueue_.Push(v);
      }
    }
  }
}

MapBase::Node* MapBase::GetNode(int32_t startX, int32_t startY, int32_t toX, int32_t toY, const POS* exclude,
                                const WalkableGrid* walkableMap) {
  GetRouteMap(startX, startY, exclude, walkableMap, toX, toY);
  if (!CheckLot(toX, toY)) return nullptr;
  Node* t = &nodes_[static_cast<size_t>(toY * GetWidthNum() + toX)];
  return t->NodeCost_ == COST_NONE ? nullptr : t;
}

MapBase::ROUTE MapBase::GetRoute(int32_t routeType, const MapChip& chip, int32_t x, int32_t y, const POS* exclude,
                                 const WalkableGrid* walkableMap) {
  ROUTE route;
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  if (w == 0 || h == 0) return route;
  POS to = GetCellLocation(chip.drawX_ + chip.width_ / 2, chip.GetDrawY() + chip.height_ / 2 + chip.GetDrawZ());
  to.X = std::clamp(to.X, 0, w - 1);
  to.Y = std::clamp(to.Y, 0, h - 1);
  POS from = GetCellLocation(x, y);
  from.X = std::clamp(from.X, 0, w - 1);
  from.Y = std::clamp(from.Y, 0, h - 1);
  if (from.Equals(to)) return route;
  Node* target = GetNode(from.X, from.Y, to.X, to.Y, exclude, walkableMap);
  if (!target) return route;
  route.distance_ = target->NodeCost_;
  if (routeType == ROUTE_TYPE::ONLY_DISTANCE) return route;
  // The path from the start, as cells c0 .. cn.
  const int32_t n = target->NodeCost_;
  route.moveList_.resize(static_cast<size_t>(2 * n));
  Node* cur = target;
  for (int32_t k = n; k >= 1; --k) {
    Node* prev = cur->NodeFrom_;
    const int32_t cx = cur->NodeX_, cy = cur->NodeY_;
    const bool slope = isSlope(cx, cy);
    std::array<int32_t, 4> c = {(cx - cy) * BASE_STEP_X() + BASE_SIZE_W() / 2,
                                (cx + cy) * BASE_STEP_Y() + BASE_SIZE_H() / 2, cx, cy};
    if (slope) c[1] -= 6;
    std::array<int32_t, 4> half = c;
    const int32_t dx = cx - prev->NodeX_, dy = cy - prev->NodeY_;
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
      const int32_t prevZ = GetChip(prev->NodeX_, prev->NodeY_).GetDrawZ();
      half[1] += hereZ < prevZ ? 6 : -6;
    }
    route.moveList_[static_cast<size_t>(2 * (k - 1))] = half;
    route.moveList_[static_cast<size_t>(2 * (k - 1) + 1)] = c;
    cur = prev;
  }
  return route;
}

}  // namespace ardel::game
