// The save passes of the lists that the areas above the game state keep (the
// building types, the maps, the prospective residents and their hobbies, the
// retired residents, treasures, combinations, tourists, recruits and rebuild
// recipes), and their share of the carry-over to the next playthrough. The
// map and the people install their own; until then each pass leaves its
// blob as it stands: a load keeps the stored blob in the save and the next
// save writes it back unchanged, and a new game leaves it empty.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::game {

class Loop;

// The carry-over lists kept above the game state, in the order Loop writes
// them: 0 prospective residents, 1 building types, 2 rebuild recipes,
// 3 combinations.
class LoopLists {
 public:
  virtual ~LoopLists() = default;
  static constexpr int32_t PRE_CITIZEN = 0, CHIP_MODEL = 1, REBUILDING = 2, MATCHING = 3;
  // One list field in the serializer's list form.
  virtual void Write(int32_t list, java::io::OutputStream& os) const;
  // Reads one back; without the areas above, only an empty list reads.
  virtual void Read(int32_t list, java::io::InputStream& stream);
};

class SavePassServices {
 public:
  virtual ~SavePassServices() = default;

  // Each takes the pass mode: 0 new game, 1 load, 2 save; the map's also
  // 3 and 4, the final map passes of load and save.
  virtual void SaveProc_ChipModel(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_Map(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_PreCitizen(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_Hobby(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_RetireCitizen(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_Treasure(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_Matching(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_Tourist(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_Recruit(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }
  virtual void SaveProc_Rebuilding(int32_t type) {
    ARDEL_DEFAULT_SERVED();
    (void)type;
  }

  // A load rebuilds the lists; these take the lists standing before it and
  // put them back when it fails, so a failed load changes nothing.
  virtual std::shared_ptr<void> TakeLists() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  virtual void PutBackLists(std::shared_ptr<void> lists) {
    ARDEL_DEFAULT_SERVED();
    (void)lists;
  }

  // Carry-over: a new, empty set of the lists above.
  virtual std::unique_ptr<LoopLists> NewLoopLists() {
    ARDEL_DEFAULT_SERVED();
    return std::make_unique<LoopLists>();
  }
  // Refreshes `lists` from the current game (`previous`: the loop's own
  // lists before the refresh).
  virtual void SaveLoop(LoopLists& lists, const LoopLists& previous) {
    ARDEL_DEFAULT_SERVED();
    (void)lists, (void)previous;
  }
  // Applies them to a new game.
  virtual void RestoreLoop(const LoopLists& lists) {
    ARDEL_DEFAULT_SERVED();
    (void)lists;
  }

  static std::shared_ptr<SavePassServices> Get() { return Service<SavePassServices>::Get(); }
};

}  // namespace ardel::game
