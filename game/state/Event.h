// One scripted event's run counts (saved with the game) and a queued
// continuation of an action script that waits out its Delay row.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "game/data/EventTables.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_EVENT_SAVED_FIELDS(X)                     \
  X(public, std::shared_ptr<EventData>, data_, nullptr) \
  X(public, int32_t, execNum_, 0)                       \
  X(public, int32_t, count_, 0)

class Event : public BaseGame {
  ARDEL_FIELDS(Event, ARDEL_EVENT_SAVED_FIELDS)
  ARDEL_SAVED_GAME_OBJECT(Event)

  static constexpr int32_t COUNT_MAX = 2147483647;

  void Init(std::shared_ptr<EventData> data) {
    data_ = std::move(data);
    execNum_ = 0;
  }
  bool AlreadyExecute() const { return execNum_ > 0; }
  void AddExeNum() {
    if (execNum_ < COUNT_MAX) ++execNum_;
  }
  void AddCount() {
    if (count_ < COUNT_MAX) ++count_;
  }
  // Whether the event with that master id has run at least once (false when
  // no event has that id).
  static bool isAlreadyExecute(int32_t eventId);
};

// A continuation: the rest of `script_` from row `line_` runs once `wait_`
// runs of the delay queue have passed.
class DelayEvent {
 public:
  DelayEvent() = default;
  DelayEvent(Array<Array<int32_t>> script, int32_t line, int32_t wait, const Array<int32_t>& argi)
      : line_(line), wait_(wait), script_(std::move(script)), argi_(argi.IsNull() ? argi : argi.Clone()) {}

  // line_, wait_ (int32), the script as an int double array, argi_ as an
  // int array with its 4-byte length (-1 absent); all big-endian.
  void Serialize(java::io::OutputStream& os) const;
  // Damaged data fails with EOFException.
  void Deserialize(java::io::InputStream& in);

  int32_t line_ = 0;
  int32_t wait_ = 0;
  Array<Array<int32_t>> script_;
  Array<int32_t> argi_;
};

}  // namespace ardel::game
