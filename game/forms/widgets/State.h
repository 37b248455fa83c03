// The state cell of screens and widgets: the current state, a flag raised
// until the state's entry code has run once, and a frame counter restarted
// by every Set. Owners call it once per frame: they switch on Get(), run
// entry code when IsInit(true) answers true, and advance with Update()
// (against counterMax_) or Wait(n). The counter is also read directly as the
// frame number of fades and eased movements. The counter wraps to 0 after
// 2147483647.
#pragma once

#include <cstdint>

#include "game/forms/ScreenArith.h"
#include "game/forms/templates/SaveOrLoad.h"

namespace ardel::RuDoviRediro {

template <class T>
class State {
 public:
  State() = default;
  explicit State(T id) { Set(id); }

  // A new period of `id` (the same id restarts it); counterMax_ stays.
  void Set(T id) {
    id_ = id;
    Set();
  }
  // Restarts the current state.
  void Set() {
    counter_ = 0;
    initFlag_ = true;
  }
  T Get() const { return id_; }

  // The entry flag as it was; `changeFlag` lowers it.
  bool IsInit(bool changeFlag) {
    const bool was = initFlag_;
    if (changeFlag) initFlag_ = false;
    return was;
  }
  // One more frame; whether the counter reached counterMax_.
  bool Update() { return Wait(counterMax_); }
  // One more frame; whether the counter reached `waitFrame`.
  bool Wait(int32_t waitFrame) {
    counter_ = game::NextCount(counter_);
    return counter_ >= waitFrame;
  }

  // The state, the entry flag, the counter and the limit, 13 bytes.
  void SaveOrLoad(SerialStream stream) {
    RuDoviRediro::SaveOrLoad::Set(stream, id_);
    RuDoviRediro::SaveOrLoad::Set(stream, initFlag_);
    RuDoviRediro::SaveOrLoad::Set(stream, counter_);
    RuDoviRediro::SaveOrLoad::Set(stream, counterMax_);
  }

  // Frames since the state was last set; owners may read and write it.
  int32_t counter_ = 0;
  // The limit Update() compares with; set only by owners.
  int32_t counterMax_ = 0;

 private:
  bool initFlag_ = true;
  T id_{};
};

}  // namespace ardel::RuDoviRediro
