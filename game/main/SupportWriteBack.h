// Writing a downloaded support package back into the save store. The
// package comes from outside, so it is checked whole first (its blocks,
// their count against the receiving store, and every save record loaded as
// the save it replaces: a game record through a whole game load into
// scratch state, the system record with its high scores); only then is anything written, each replaced
// record kept as the store's backup file beforehand, and a write that fails
// part-way puts back the records already replaced. Nothing is written
// unless the whole package passed.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::game {

class SupportWriteBack {
 public:
  // What a checked package writes: the records of store 0 in order, and the
  // scratch-pad blocks of the older kinds.
  struct Plan {
    struct Record {
      int32_t id;
      ByteArray data;
    };
    std::vector<Record> records;
    std::vector<ByteArray> scratchPads;
  };

  // Checks `package` against a receiving store of `storeCount` records;
  // fails with an IOException naming what is wrong, writing nothing.
  static Plan Check(const ByteArray& package, int32_t storeCount, int32_t appliType);
  // Writes a checked plan: every record (after its backup), then the system
  // save reloaded from a written record 0, the summaries of the written
  // game slots, and the system save written. A failing write puts back what
  // was written and rethrows.
  static void Apply(const Plan& plan);
  // Check against store 0, then Apply.
  static void Run(const ByteArray& package);

  // The slot summary (1 or 2) in the system save from a game record: the
  // date code, the money text and the town name; an empty record marks the
  // slot empty (date -1).
  static void UpdateSlotSummary(int32_t slot, const ByteArray& record);
};

}  // namespace ardel::game
