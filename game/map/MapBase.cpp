// The grid's geometry and the route search: the costs of unit steps breadth
// first, then the ties as a binary min-heap settles them, reusing the
// per-cell state between searches.
#include "game/map/MapBase.h"

#include <algorithm>
#include <cstdlib>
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

void MapBase::HeapOrder::Reserve(int32_t depth) {
  while (static_cast<int32_t>(pre_.size()) <= depth) {
    const auto d = static_cast<uint32_t>(pre_.size());
    const uint32_t n = (2u << d) - 1;  // the slots of the full tree of depth d
    std::vector<uint32_t> pre, post, place(static_cast<size_t>(n) + 1);
    pre.reserve(static_cast<size_t>(n) + 1);
    post.reserve(static_cast<size_t>(n) + 1);
    std::vector<uint32_t> stack{1};
    while (!stack.empty()) {  // a slot, then its left subtree, then its right one
      const uint32_t x = stack.back();
      stack.pop_back();
      pre.push_back(x);
      if (2 * x + 1 <= n) stack.push_back(2 * x + 1);
      if (2 * x <= n) stack.push_back(2 * x);
    }
    stack.push_back(1);
    while (!stack.empty()) {  // a slot, its right subtree, its left one: the postorder backwards
      const uint32_t x = stack.back();
      stack.pop_back();
      post.push_back(x);
      if (2 * x <= n) stack.push_back(2 * x);
      if (2 * x + 1 <= n) stack.push_back(2 * x + 1);
    }
    std::reverse(post.begin(), post.end());
    for (uint32_t i = 0; i < n; ++i) place[post[i]] = i;
    // Slot 0 ends both orders, and counts as in every tree: a scan that
    // skips slots stops there at the latest.
    pre.push_back(0);
    post.push_back(0);
    place[0] = 0xFFFFFFFFu;
    pre_.push_back(std::move(pre));
    post_.push_back(std::move(post));
    postPlace_.push_back(std::move(place));
  }
}

// How the heap orders equal costs. The plain search keeps its cells in a
// binary min-heap by cost (children of slot i at 2i and 2i + 1; a push sifts
// up while strictly below its parent; a pop moves the last entry to the root
// and sifts it down to the left child, or to the right one when that is
// strictly below the left, while the child is strictly below it). With steps
// of one the heap only ever holds the least cost c and c + 1, every push is
// of c + 1 and stays at the end, and the entries of cost c fill a subtree T
// at the top. A pop then hands out the root and either
//  - moves the last entry, of c + 1, to the end of the path down T's
//    left-first children (T's first slot in postorder), the entries on the
//    path moving up by one; or
//  - when the last slot is in T, moves its entry to the root, and T loses
//    that slot.
// From any arrangement of T, pops of the first kind hand out T's entries in
// preorder and fill T's slots in postorder, and move nothing else. A cost
// starts with the whole array in T (a complete tree); its first pop is of the
// second kind (nothing of c + 1 is pushed yet), the following ones play the
// preorder and the postorder of the complete tree of the slots left. When
// another pop of the second kind comes, the heap is written out (the entries
// on the path from the root to T's next postorder slot are the next ones of
// the preorder, the others of T are where the cost began) and the cost's
// remaining pops sift it as the plain heap does.
//
// The search itself: a breadth-first pass gives every cell reached its cost
// and the steps out of it onto cells of the next cost (the cells the plain
// search pushes when it settles it, whatever the order), up to the target;
// then the heap's order is played through the costs below the target's, a
// cell's first entry pushing those cells and becoming their predecessor, so
// that the last of a cell's neighbours of one cost less to be settled is its
// predecessor, as in the plain search.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
void MapBase::GetRouteMap(int32_t startX, int32_t startY, const POS* exclude, const WalkableGrid* walkableMap,
                          int32_t targetX, int32_t targetY) {
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  // A cell's index, and a heap entry (a cell below a top bit), stay below 2^31.
  if (w > 0xFFFF || h > 0x7FFF)
    throw ArgumentOutOfRangeException("MapBase.GetRouteMap: the grid is too large to search");
  found_ = Node{};
  searched_ = false;
  if (w <= 0 || h <= 0) return;  // no cell to start from
  const uint32_t uw = static_cast<uint32_t>(w);
  const uint32_t count = uw * static_cast<uint32_t>(h);
  if (w != nodeW_ || h != nodeH_ || cellKey_.size() != count) {
    cellKey_.assign(count, 0);
    keyBase_ = 1;
    cellFrom_.assign(static_cast<size_t>(count) + 1, -1);
    cellForward_.assign(count, 0);
    flood_.assign(count, 0);
    insideSteps_.resize(count);
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        insideSteps_[static_cast<size_t>(y * w + x)] =
            static_cast<uint8_t>((y > 0 ? 1u : 0u) | (x < w - 1 ? 2u : 0u) | (y < h - 1 ? 4u : 0u) | (x > 0 ? 8u : 0u));
      }
    }
    // Room for the costs of an open grid of this size: at most twice w + h
    // entries a cost.
    const uint32_t open = 2 * (uw + static_cast<uint32_t>(h));
    levelNow_.assign(static_cast<size_t>(2 * open) + 8, 0);
    levelNext_.assign(levelNow_.size(), 0);
    heapOrder_.Reserve(31 - __builtin_clz(open | 1u));
    nodeW_ = w;
    nodeH_ = h;
  }
  if (!CheckLot(startX, startY)) return;
  // This search's keys run from its base to below base + count, above every
  // key written before; when they would pass 2^32 every key starts again from 0.
  if (static_cast<uint64_t>(keyBase_) + count + 2 > 0xFFFFFFFFull) {
    std::fill(cellKey_.begin(), cellKey_.end(), 0u);
    keyBase_ = 1;
  }
  const uint32_t base = keyBase_;
  keyBase_ = base + count + 1;
  searched_ = true;
  searchBase_ = base;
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
  // Without a direction grid, or with the kept one and no exclusion cell, the
  // steps are read from a kept array.
  const uint8_t* steps = !walkableMap ? insideSteps_.data() : bits && excluded < 0 ? walkSteps_.data() : nullptr;

  // ---- The costs: breadth first, up to the target ----
  uint32_t* key = cellKey_.data();
  uint8_t* forward = cellForward_.data();
  uint32_t* queue = flood_.data();
  const auto start = static_cast<uint32_t>(startY * w + startX);
  key[start] = base;
  uint32_t head = 0, tail = 0;
  queue[tail++] = start;
  bool reached = false;
  // The heap's largest length while a cost is settled: the entries of that
  // cost and of the next.
  uint32_t levelCost = 0, levelEntries = 1, nextEntries = 0, widest = 1;
  auto flood = [&](auto&& out) {
    while (head < tail) {
      const uint32_t u = queue[head++];
      if (static_cast<int32_t>(u) == target) {
        reached = true;
        return;
      }
      const uint32_t cost = key[u] - base;
      if (cost != levelCost) {
        widest = std::max(widest, levelEntries + nextEntries);
        levelCost = cost;
        levelEntries = nextEntries;
        nextEntries = 0;
      }
      const uint32_t next = cost + 1;
      const uint32_t open = out(u);
      uint32_t onward = 0;
      auto visit = [&](uint32_t d, uint32_t v) {
        const uint32_t c = key[v] - base;  // above any cost when v is not reached yet
        if (c > next) {
          key[v] = base + next;
          queue[tail++] = v;
          onward |= d;
        } else if (c == next) {
          onward |= d;
        }
      };
      if (open & 1u) visit(1u, u - uw);
      if (open & 2u) visit(2u, u + 1);
      if (open & 4u) visit(4u, u + uw);
      if (open & 8u) visit(8u, u - 1);
      forward[u] = static_cast<uint8_t>(onward);
      nextEntries += static_cast<uint32_t>(0x4332322132212110ull >> (4 * onward) & 0xFu);  // its bits set
    }
  };
  if (steps) {
    flood([steps](uint32_t u) -> uint32_t { return steps[u]; });
  } else {
    flood([&](uint32_t u) {
      const auto c = static_cast<int32_t>(u);
      return stepsOut(c, c % w, c / w);
    });
  }
  if (!reached) return;
  widest = std::max(widest, levelEntries + nextEntries);
  const uint32_t targetCost = key[target] - base;

  // ---- The heap's order, through the costs below the target's ----
  if (levelNow_.size() < static_cast<size_t>(widest) + 8) {
    levelNow_.resize(static_cast<size_t>(widest) + 8);
    levelNext_.resize(levelNow_.size());
  }
  constexpr uint32_t TOP = 0x80000000u;
  uint32_t* now = levelNow_.data();     // the cost's entries where the cost began
  uint32_t* later = levelNext_.data();  // the entries of the next cost, in their slots
  int32_t* from = cellFrom_.data();
  uint32_t len = 1;
  now[1] = start;
  for (uint32_t c = 0; c < targetCost; ++c) {
    const uint32_t n0 = len;
    const uint32_t low = (c & 1u) << 31;  // the top bit of this cost's entries
    const uint32_t high = low ^ TOP;
    // A cell's first entry pushes the cells of the next cost it steps onto,
    // in the order of DIRECT, and becomes their predecessor; its later
    // entries push nothing. Unused writes go past the end.
    auto settle = [&](uint32_t entry) {
      const uint32_t u = entry & ~TOP;
      const uint32_t onward = forward[u];
      forward[u] = 0;
      auto push = [&](uint32_t taken, uint32_t v) {
        later[len + 1] = v | high;
        len += taken;
        from[taken ? v : count] = static_cast<int32_t>(u);
      };
      push(onward & 1u, u - uw);
      push(onward >> 1 & 1u, u + 1);
      push(onward >> 2 & 1u, u + uw);
      push(onward >> 3, u - 1);
    };
    const uint32_t first = now[1];
    --len;
    if (len > 0) now[1] = now[n0];
    settle(first);
    if (n0 > 1) {
      const uint32_t m = n0 - 1;  // the complete tree of the slots left
      const int32_t depth = 31 - __builtin_clz(m);
      heapOrder_.Reserve(depth);
      const uint32_t* pre = heapOrder_.Pre(depth);
      const uint32_t* post = heapOrder_.Post(depth);
      const uint32_t* place = heapOrder_.PostPlace(depth);
      uint32_t pi = 0, qi = 0, k = 1;
      bool sifting = false;
      for (; k < n0; ++k) {
        uint32_t x = pre[pi];
        while (x > m) x = pre[++pi];
        ++pi;
        const uint32_t root = now[x];
        const uint32_t last = len--;
        if (len > 0) {
          if (last <= m && place[last] >= qi) {
            // The last entry is of this cost: the heap written out into
            // `later`, the last entry at the root.
            uint32_t pathEnd = post[qi];
            for (uint32_t j = qi; pathEnd > m;) pathEnd = post[++j];
            for (uint32_t y = 1; y <= m; ++y) {
              if (place[y] >= qi) later[y] = now[y];
            }
            const int32_t pathDepth = 31 - __builtin_clz(pathEnd);
            for (int32_t t = 1, j = static_cast<int32_t>(pi); t <= pathDepth; ++t) {
              uint32_t z = pre[j];
              while (z > m) z = pre[++j];
              ++j;
              later[pathEnd >> (pathDepth - t)] = now[z];
            }
            later[1] = later[last];
            settle(root);
            ++k;
            sifting = true;
            break;
          }
          uint32_t hole = post[qi];
          while (hole > m) hole = post[++qi];
          ++qi;
          later[hole] = later[last];
        }
        settle(root);
      }
      if (sifting) {
        for (; k < n0; ++k) {
          const uint32_t root = later[1];
          const uint32_t n = --len;
          if (n > 0) {
            const uint32_t lastEntry = later[n + 1];
            uint32_t i = 1;
            if ((lastEntry & TOP) != low) {
              // Down past the entries of this cost. The right child is read
              // even when it is the last entry's old slot (left == n): it
              // holds the last entry, of the next cost, and stops the sift
              // where a missing child would.
              for (;;) {
                const uint32_t left = 2 * i;
                if (left > n) break;
                const bool leftLow = (later[left] & TOP) == low;
                const bool rightLow = (later[left + 1] & TOP) == low;
                if (!(leftLow | rightLow)) break;
                const uint32_t child = left + (leftLow ? 0u : 1u);
                later[i] = later[child];
                i = child;
              }
            }
            later[i] = lastEntry;
          }
          settle(root);
        }
      }
    }
    std::swap(now, later);
  }
  found_.NodeCost_ = static_cast<int32_t>(targetCost);
  found_.NodeFrom_ = targetCost == 0 ? -1 : from[target];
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
      for (int32_t x = 0; x < w; ++x)
        walkBits_[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>(RecordBits(*row[x]));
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

const MapBase::Node* MapBase::GetNode(int32_t startX, int32_t startY, int32_t toX, int32_t toY, const POS* exclude,
                                      const WalkableGrid* walkableMap) {
  GetRouteMap(startX, startY, exclude, walkableMap, toX, toY);
  return found_.NodeCost_ == COST_NONE ? nullptr : &found_;
}

bool MapBase::ChkAround(int32_t& toXi, int32_t& toYi) const {
  const int32_t w = GetWidthNum();
  const int32_t h = GetHeightNum();
  if (!searched_ || w != nodeW_ || h != nodeH_) return false;
  const uint32_t count = static_cast<uint32_t>(w) * static_cast<uint32_t>(h);
  const int64_t tx = toXi, ty = toYi;
  auto take = [&](int64_t x, int64_t y) {
    if (x < 0 || x >= w || y < 0 || y >= h) return false;
    if (cellKey_[static_cast<size_t>(y * w + x)] - searchBase_ >= count) return false;  // not reached
    toXi = static_cast<int32_t>(x);
    toYi = static_cast<int32_t>(y);
    return true;
  };
  // The rings that hold cells of the grid: from the first that meets it (0
  // for a cell inside) to the last that still does.
  const int64_t nearRing = std::max({int64_t{0}, -tx, tx - (w - 1), -ty, ty - (h - 1)});
  const int64_t farRing = std::max({std::abs(tx), std::abs(tx - (w - 1)), std::abs(ty), std::abs(ty - (h - 1))});
  for (int64_t r = nearRing; r <= farRing; ++r) {
    for (int64_t y = std::max<int64_t>(ty - r, 0); y <= std::min<int64_t>(ty + r, h - 1); ++y) {
      if (y == ty - r || y == ty + r) {
        for (int64_t x = std::max<int64_t>(tx - r, 0); x <= std::min<int64_t>(tx + r, w - 1); ++x) {
          if (take(x, y)) return true;
        }
      } else if (take(tx - r, y) || take(tx + r, y)) {
        return true;
      }
    }
  }
  return false;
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
  // Back from the target; each step's cell from the one after it (a step
  // up or down first, as a grid one cell wide has no other).
  int32_t cur = to.Y * w + to.X;
  int32_t cx = to.X, cy = to.Y;
  for (int32_t k = n; k >= 1; --k) {
    const int32_t prev = cellFrom_[static_cast<size_t>(cur)];
    int32_t px = cx, py = cy;
    if (prev == cur - w) {
      py = cy - 1;
    } else if (prev == cur + w) {
      py = cy + 1;
    } else if (prev == cur - 1) {
      px = cx - 1;
    } else {
      px = cx + 1;
    }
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
    cx = px;
    cy = py;
  }
}

}  // namespace ardel::game
