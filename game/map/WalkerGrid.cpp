#include "game/map/WalkerGrid.h"

#include <algorithm>

#include "game/map/services/Walker.h"

namespace ardel::game {

namespace {

// Cells no smaller than the distances asked about, and no more than this
// many on a side however far apart the walkers stand.
constexpr int32_t kCellShift = 5;  // 32 pixels
constexpr int32_t kMostCells = 256;

// Room for half as many again, so that the walkers coming one or two at a
// time (tourists landing, residents leaving their houses) find their places
// there.
size_t WithRoom(size_t n) { return n + n / 2 + 8; }

// `n` places of -1.
void Fill(std::vector<int32_t>& list, size_t n) {
  if (list.capacity() < n) list.reserve(WithRoom(n));
  list.assign(n, -1);
}

// The cells' size for walkers standing that far apart: a power of two, so
// that a place's cell is a shift away.
int32_t ShiftFor(int64_t spanX, int64_t spanY) {
  const int64_t span = std::max(spanX, spanY);
  int32_t shift = kCellShift;
  while ((span >> shift) >= kMostCells) ++shift;
  return shift;
}

}  // namespace

void WalkerGrid::Ready(int64_t spanX, int64_t spanY, size_t walkers) {
  spanX = std::max<int64_t>(spanX, 1), spanY = std::max<int64_t>(spanY, 1);
  // No span within these has more cells a side than the smallest cells
  // give this one.
  const size_t cells = static_cast<size_t>(std::min<int64_t>(kMostCells, (spanX >> kCellShift) + 1)) *
                       static_cast<size_t>(std::min<int64_t>(kMostCells, (spanY >> kCellShift) + 1));
  if (head_.capacity() < cells) head_.reserve(WithRoom(cells));
  for (auto* list : {&next_, &prev_, &cellOf_, &near_}) {
    if (list->capacity() < walkers) list->reserve(WithRoom(walkers));
  }
  if (recorded_.capacity() < walkers) recorded_.reserve(WithRoom(walkers));
}

void WalkerGrid::Start(const ArenaList<std::shared_ptr<Psnger>>& walkers) {
  int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (const auto& w : walkers) {
    if (!w) continue;
    if (first) {
      minX = maxX = w->crntX_;
      minY = maxY = w->crntY_;
      first = false;
      continue;
    }
    minX = std::min(minX, w->crntX_), maxX = std::max(maxX, w->crntX_);
    minY = std::min(minY, w->crntY_), maxY = std::max(maxY, w->crntY_);
  }
  const int64_t spanX = static_cast<int64_t>(maxX) - minX + 1, spanY = static_cast<int64_t>(maxY) - minY + 1;
  cellShift_ = ShiftFor(spanX, spanY);
  originX_ = minX;
  originY_ = minY;
  columns_ = static_cast<int32_t>(std::min<int64_t>(kMostCells, (spanX >> cellShift_) + 1));
  rows_ = static_cast<int32_t>(std::min<int64_t>(kMostCells, (spanY >> cellShift_) + 1));
  // Only the cells the last pass filled need emptying.
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  if (head_.size() == cells) {
    for (const int32_t cell : cellOf_) {
      if (cell != -1) head_[static_cast<size_t>(cell)] = -1;
    }
  } else {
    Fill(head_, cells);
  }
  const size_t n = walkers.size();
  Fill(next_, n);
  Fill(prev_, n);
  Fill(cellOf_, n);
  if (recorded_.capacity() < n) recorded_.reserve(WithRoom(n));
  recorded_.resize(n);
  // The walkers near a place are at most all of them.
  if (near_.capacity() < n) near_.reserve(WithRoom(n));
  live_ = true;
  for (size_t i = 0; i < n; ++i) {
    const Psnger* w = walkers[i].get();
    recorded_[i] = w;
    if (w) Link(static_cast<int32_t>(i), CellOf(w->crntX_, w->crntY_));
  }
}

int32_t WalkerGrid::CellOf(int32_t x, int32_t y) const {
  // Those outside the recorded extent share its border cells.
  const int64_t cx = std::clamp<int64_t>((static_cast<int64_t>(x) - originX_) >> cellShift_, 0, columns_ - 1);
  const int64_t cy = std::clamp<int64_t>((static_cast<int64_t>(y) - originY_) >> cellShift_, 0, rows_ - 1);
  return static_cast<int32_t>(cy * columns_ + cx);
}

void WalkerGrid::Link(int32_t index, int32_t cell) {
  const size_t i = static_cast<size_t>(index);
  cellOf_[i] = cell;
  prev_[i] = -1;
  next_[i] = head_[static_cast<size_t>(cell)];
  if (next_[i] != -1) prev_[static_cast<size_t>(next_[i])] = index;
  head_[static_cast<size_t>(cell)] = index;
}

void WalkerGrid::Unlink(int32_t index) {
  const size_t i = static_cast<size_t>(index);
  if (cellOf_[i] == -1) return;
  if (prev_[i] != -1) {
    next_[static_cast<size_t>(prev_[i])] = next_[i];
  } else {
    head_[static_cast<size_t>(cellOf_[i])] = next_[i];
  }
  if (next_[i] != -1) prev_[static_cast<size_t>(next_[i])] = prev_[i];
  cellOf_[i] = -1;
}

void WalkerGrid::Moved(const ArenaList<std::shared_ptr<Psnger>>& walkers, size_t index) {
  if (!live_ || index >= walkers.size()) return;
  // Walkers added since the pass started are recorded as the pass reaches them.
  while (recorded_.size() <= index) {
    recorded_.push_back(nullptr);
    next_.push_back(-1);
    prev_.push_back(-1);
    cellOf_.push_back(-1);
  }
  const Psnger* w = walkers[index].get();
  if (recorded_[index] != nullptr && recorded_[index] != w) {
    // The list changed other than at its end: the places no longer hold.
    live_ = false;
    return;
  }
  recorded_[index] = w;
  if (!w) return;
  const int32_t cell = CellOf(w->crntX_, w->crntY_);
  const int32_t i = static_cast<int32_t>(index);
  if (cellOf_[index] == cell) return;
  Unlink(i);
  Link(i, cell);
}

bool WalkerGrid::Answers(const ArenaList<std::shared_ptr<Psnger>>& walkers) const {
  if (!live_ || walkers.size() < recorded_.size()) return false;
  if (recorded_.empty()) return true;
  return walkers.front().get() == recorded_.front() && walkers[recorded_.size() - 1].get() == recorded_.back();
}

const std::vector<int32_t>& WalkerGrid::Near(const ArenaList<std::shared_ptr<Psnger>>& walkers, int32_t x, int32_t y,
                                             int32_t reach) const {
  std::vector<int32_t>& out = near_;
  out.clear();
  const int32_t a = CellOf(x - reach, y - reach), b = CellOf(x + reach, y + reach);
  const int32_t c0 = a % columns_, r0 = a / columns_, c1 = b % columns_, r1 = b / columns_;
  for (int32_t r = r0; r <= r1; ++r) {
    for (int32_t c = c0; c <= c1; ++c) {
      for (int32_t i = head_[static_cast<size_t>(r * columns_ + c)]; i != -1; i = next_[static_cast<size_t>(i)]) {
        out.push_back(i);
      }
    }
  }
  std::sort(out.begin(), out.end());
  for (size_t i = recorded_.size(); i < walkers.size(); ++i) out.push_back(static_cast<int32_t>(i));
  return out;
}

}  // namespace ardel::game
