// The buildings of a town by the block of cells their base stands in, for
// the question "which buildings meet this rectangle of cells" that each
// resident choosing where to go asks (its reach around its house). Without
// it each choice walks every building of the town.
//
// Like the walkers' grid it is live only during the town tick's walkers'
// pass, when no building is placed, moved or turned into another. As the
// pass starts it is filed anew when the list holds other buildings than it
// was filed from or a building has been placed since; it answers only while
// the list stays the one it was filed from, and the caller walks the list
// otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/base/ListArena.h"

namespace ardel {
class String;
}

namespace ardel::game {

class MapBuilding;

class BuildingGrid {
 public:
  // Files each building of `buildings` (a grid of `width` x `height` cells)
  // and makes the grid live.
  void Start(const ArenaList<std::shared_ptr<MapBuilding>>& buildings, int32_t width, int32_t height);
  void Stop() { live_ = false; }

  // Whether the grid may answer for `buildings`: live, the same list, and no
  // building placed, moved or gone since it was filed.
  bool Answers(const ArenaList<std::shared_ptr<MapBuilding>>& buildings) const;

  // The list places, in list order, of the buildings whose footprint meets
  // the cells (left..right, top..bottom), read from the grid's own copy of
  // the bases and sizes without asking the buildings. The list is the
  // grid's own, good until the next call.
  const std::vector<int32_t>& Meeting(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

  // The list places, in list order, of the buildings that may hold a
  // reserved place: every one that does is among them. Asked only while
  // the grid answers; looked over anew once a place has been reserved since.
  const std::vector<int32_t>& Reserving() const;
  // A building seen holding a resident: its list place and the hash of
  // that resident's id.
  struct Holder {
    size_t hash;
    int32_t place;
  };
  // The buildings that may hold the resident of `citizenId`, in list order:
  // every one that does is among them (and others whose residents' ids
  // share the hash, or who have left since). Asked only while the grid
  // answers; looked over anew once a resident has been taken in since.
  std::span<const Holder> HoldersOf(const String& citizenId) const;
  // Room among the holders for `residents` and half as many again, taken
  // as the town opens (HoldersOf lists each resident of the buildings once).
  void ReadyHolders(size_t residents) { holders_.reserve(residents + residents / 2 + 8); }

 private:
  void File(const ArenaList<std::shared_ptr<MapBuilding>>& buildings, int32_t width, int32_t height);
  // `places` of the buildings that `holds`, looked over again when `count`
  // is not the count `seen` when they were last gathered.
  const std::vector<int32_t>& Gathered(std::vector<int32_t>& places, uint64_t& seen, uint64_t count,
                                       bool (*holds)(const MapBuilding&)) const;

  bool live_ = false;
  const std::shared_ptr<MapBuilding>* data_ = nullptr;
  size_t size_ = 0;
  // What the grid was filed from: the buildings, the grid's size and the
  // placement count then.
  std::vector<const MapBuilding*> filed_;
  int32_t width_ = -1, height_ = -1;
  uint64_t placements_ = 0;
  int32_t columns_ = 1, rows_ = 1, largest_ = 0;
  // The list places of each block's buildings, block after block (`first_`
  // gives where each block's run starts, one more entry ending the last).
  std::vector<int32_t> first_, places_, blockOf_;
  // The base and size of each building of places_, at the same place.
  struct Foot {
    int32_t x, y, size;
  };
  std::vector<Foot> feet_;
  // Meeting's marks (one bit a building) and its answer, kept to spare an
  // allocation.
  mutable std::vector<uint64_t> marks_;
  mutable std::vector<int32_t> meeting_;
  // The buildings seen holding a reserved place, and the count then (none
  // seen yet: other than any count).
  mutable std::vector<int32_t> reserving_;
  mutable uint64_t reservationsSeen_ = ~uint64_t{0};
  // Each resident held by a building of the list, by the hash of its id and
  // then list place, and the count of households then, as for the places.
  mutable std::vector<Holder> holders_;
  mutable uint64_t holdersSeen_ = ~uint64_t{0};
};

}  // namespace ardel::game
