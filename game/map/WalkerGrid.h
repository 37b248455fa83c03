// The walkers of a town by where they stand, for the question "who stands
// near this point" that each walking resident asks every frame (a partner to
// talk with). Without it each question walks every walker of the town, and a
// town twice as large asks twice as often of twice as many.
//
// The grid is live only during the town tick's walkers' pass: built from the
// walkers' positions when the pass starts, and told after each walker's own
// update where that walker now stands (a walker moves only in its own
// update). Outside the pass, or once the walker list has changed under it,
// it answers nothing and the caller walks the list as before.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/ListArena.h"

namespace ardel::game {

class Psnger;

class WalkerGrid {
 public:
  // Records every walker of `walkers` where it stands and makes the grid live.
  void Start(const ArenaList<std::shared_ptr<Psnger>>& walkers);
  // Records where the walker at `index` stands now (after its update).
  void Moved(const ArenaList<std::shared_ptr<Psnger>>& walkers, size_t index);
  // The pass is over.
  void Stop() { live_ = false; }
  // Room for the cells of walkers standing `spanX` by `spanY` pixels apart
  // at most (the town's extent) and for `walkers` of them, taken as the
  // town opens: a walker coming further out than any before then makes none.
  void Ready(int64_t spanX, int64_t spanY, size_t walkers);

  // Whether the grid may answer for `walkers`: live, and the walkers it
  // recorded still stand in the list at the places it recorded them.
  bool Answers(const ArenaList<std::shared_ptr<Psnger>>& walkers) const;

  // The list places of the walkers that may stand within `reach` pixels of
  // (x, y) on either axis, in list order: every walker that does is among
  // them (with those added to the list since the pass started), and some
  // that do not may be. The list is the grid's own, good until the next call.
  const std::vector<int32_t>& Near(const ArenaList<std::shared_ptr<Psnger>>& walkers, int32_t x, int32_t y,
                                   int32_t reach) const;

 private:
  int32_t CellOf(int32_t x, int32_t y) const;
  void Link(int32_t index, int32_t cell);
  void Unlink(int32_t index);

  bool live_ = false;
  int32_t originX_ = 0, originY_ = 0, cellShift_ = 5, columns_ = 1, rows_ = 1;
  // The first walker of each cell, and each walker's neighbours in its cell
  // (-1 for none).
  std::vector<int32_t> head_, next_, prev_, cellOf_;
  // The walkers recorded, by list place.
  std::vector<const Psnger*> recorded_;
  // Near's answer (kept to spare an allocation).
  mutable std::vector<int32_t> near_;
};

}  // namespace ardel::game
