/*
 * Sorts the buildings' list places into blocks of eight by eight cells and answers rectangle
 * queries from that copy. Start compares the list with what was filed last and calls File only
 * when something differs; Meeting then reads the filed runs. Reserving and HoldersOf work apart
 * from the blocks: they walk the list when a MapBuilding counter differs from the one they last
 * saw. These const queries write to mutable members, so two of them must not run at once on one
 * grid.
 */
#include "game/map/BuildingGrid.h"

#include <algorithm>

#include "game/map/Building.h"
#include "game/map/services/Citizen.h"

namespace ardel::game {

namespace {

// The side of a block, in cells.
constexpr int32_t kBlock = 8;

}  // namespace

void BuildingGrid::Start(const ArenaList<std::shared_ptr<MapBuilding>>& buildings, int32_t width, int32_t height) {
  data_ = buildings.data();
  size_ = buildings.size();
  // The four-iterator std::equal compares lengths too, so a longer or shorter list is filed again.
  // Order counts as well, since the grid stores places in the list and not the buildings
  // themselves.
  const bool same =
      width == width_ && height == height_ && placements_ == MapBuilding::placements_ &&
      std::equal(buildings.begin(), buildings.end(), filed_.begin(), filed_.end(),
                 [](const std::shared_ptr<MapBuilding>& b, const MapBuilding* f) { return b.get() == f; });
  if (!same) File(buildings, width, height);
  live_ = true;
}

bool BuildingGrid::Answers(const ArenaList<std::shared_ptr<MapBuilding>>& buildings) const {
  return live_ && buildings.data() == data_ && buildings.size() == size_ && placements_ == MapBuilding::placements_;
}

const std::vector<int32_t>& BuildingGrid::Gathered(std::vector<int32_t>& places, uint64_t& seen, uint64_t count,
                                                   bool (*holds)(const MapBuilding&)) const {
  if (seen != count) {
    places.clear();
    for (size_t i = 0; i < size_; ++i) {
      if (data_[i] && holds(*data_[i])) places.push_back(static_cast<int32_t>(i));
    }
    seen = count;
  }
  return places;
}

const std::vector<int32_t>& BuildingGrid::Reserving() const {
  return Gathered(reserving_, reservationsSeen_, MapBuilding::reservations_,
                  [](const MapBuilding& b) { return !b.reserveQueueList_.empty(); });
}

std::span<const BuildingGrid::Holder> BuildingGrid::HoldersOf(const String& citizenId) const {
  if (holdersSeen_ != MapBuilding::households_) {
    holders_.clear();
    for (size_t i = 0; i < size_; ++i) {
      if (!data_[i]) continue;
      for (const auto& c : data_[i]->citizenList_) {
        if (c) holders_.push_back({c->id_.Hash(), static_cast<int32_t>(i)});
      }
    }
    // Place is the second key so that the run equal_range cuts out for one hash comes out in list
    // order.
    std::sort(holders_.begin(), holders_.end(),
              [](const Holder& a, const Holder& b) { return a.hash != b.hash ? a.hash < b.hash : a.place < b.place; });
    holdersSeen_ = MapBuilding::households_;
  }
  const size_t hash = citizenId.Hash();
  const auto [from, to] = std::equal_range(holders_.begin(), holders_.end(), Holder{hash, 0},
                                           [](const Holder& a, const Holder& b) { return a.hash < b.hash; });
  return {from, to};
}

void BuildingGrid::File(const ArenaList<std::shared_ptr<MapBuilding>>& buildings, int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
  placements_ = MapBuilding::placements_;
  filed_.clear();
  for (const auto& b : buildings) filed_.push_back(b.get());
  // The buildings are others: which of them hold places or residents is
  // looked at anew.
  reservationsSeen_ = MapBuilding::reservations_ - 1;
  // One less than the count is bound to differ from it, even at 0, where the unsigned field wraps
  // to its highest value.
  holdersSeen_ = MapBuilding::households_ - 1;
  // Rounded up: a width of 20 gives (20 + 7) / 8 = 3 columns. At least one block is kept, so the
  // clamps below have a valid range even for an empty grid.
  columns_ = std::max(1, (width + kBlock - 1) / kBlock);
  rows_ = std::max(1, (height + kBlock - 1) / kBlock);
  largest_ = 0;
  const size_t blocks = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  first_.assign(blocks + 1, 0);
  blockOf_.assign(size_, -1);
  // Each building by the block of its base (those off the grid in its border
  // blocks); one without a base or a type is never in reach.
  for (size_t i = 0; i < size_; ++i) {
    const MapBuilding* b = buildings[i].get();
    if (!b || !b->pos_ || !b->modelData_) continue;
    largest_ = std::max(largest_, b->modelData_->size_);
    const int32_t cx = std::clamp(b->pos_->X / kBlock, 0, columns_ - 1);
    const int32_t cy = std::clamp(b->pos_->Y / kBlock, 0, rows_ - 1);
    blockOf_[i] = cy * columns_ + cx;
    // Counted one slot late, so that the running sum turns counts into starts: blocks of 2, 0 and
    // 3 buildings are held as 0, 2, 0, 3 and become 0, 2, 2, 5.
    ++first_[static_cast<size_t>(blockOf_[i]) + 1];
  }
  for (size_t k = 0; k < blocks; ++k) first_[k + 1] += first_[k];
  places_.resize(static_cast<size_t>(first_[blocks]));
  meeting_.assign(first_.begin(), first_.end() - 1);  // each block's next free place
  feet_.resize(places_.size());
  for (size_t i = 0; i < size_; ++i) {
    if (blockOf_[i] == -1) continue;
    const size_t at = static_cast<size_t>(meeting_[static_cast<size_t>(blockOf_[i])]++);
    places_[at] = static_cast<int32_t>(i);
    const MapBuilding& b = *buildings[i];
    feet_[at] = {b.pos_->X, b.pos_->Y, b.modelData_->size_};
  }
  meeting_.clear();
  marks_.assign((size_ + 63) / 64, 0);
}

const std::vector<int32_t>& BuildingGrid::Meeting(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  meeting_.clear();
  // A footprint of size s on base (x, y) covers x - s .. x, y - s .. y: it
  // meets the cells only with its base at left .. right + s, top .. bottom + s.
  const auto block = [](int32_t cell, int32_t most) { return std::clamp(cell / kBlock, 0, most - 1); };
  // The block range reaches further right and down by the largest size: with right at 10 and
  // largest_ at 3, a base at 13 still counts, and 13 / 8 adds block 1. The exact test per building
  // follows below.
  const int32_t c0 = block(std::max(left, 0), columns_), c1 = block(std::max(right + largest_, 0), columns_);
  const int32_t r0 = block(std::max(top, 0), rows_), r1 = block(std::max(bottom + largest_, 0), rows_);
  // With no hit, lowWord stays past the last word and the read-back loop does nothing.
  size_t lowWord = marks_.size(), highWord = 0;
  for (int32_t r = r0; r <= r1; ++r) {
    for (int32_t c = c0; c <= c1; ++c) {
      const size_t k = static_cast<size_t>(r * columns_ + c);
      for (int32_t at = first_[k]; at < first_[k + 1]; ++at) {
        const Foot& f = feet_[static_cast<size_t>(at)];
        if (f.x < left || f.x - f.size > right || f.y < top || f.y - f.size > bottom) continue;
        const size_t i = static_cast<size_t>(places_[static_cast<size_t>(at)]);
        marks_[i / 64] |= uint64_t{1} << (i % 64);
        lowWord = std::min(lowWord, i / 64);
        highWord = std::max(highWord, i / 64);
      }
    }
  }
  // Read back in list order, leaving the marks clear.
  for (size_t wd = lowWord; wd <= highWord && wd < marks_.size(); ++wd) {
    // Each round takes the lowest set bit and drops it: 12 (binary 1100) gives 2, then 8 gives 3.
    for (uint64_t bits = marks_[wd]; bits != 0; bits &= bits - 1) {
      meeting_.push_back(static_cast<int32_t>(wd * 64 + static_cast<size_t>(__builtin_ctzll(bits))));
    }
    marks_[wd] = 0;
  }
  return meeting_;
}

}  // namespace ardel::game
