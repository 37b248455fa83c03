// The state of the developer's input recording and replay tool (read by the
// configuration and storage, so it lives here). The tool sets
// it when it is created, from the host preferences "DEVCMD_REPLAY_RECORD"
// ("on": Record) and "DEVCMD_REPLAY_PLAY" (a replay file that was found:
// Play); otherwise it stays None.
#pragma once

#include <atomic>
#include <cstdint>

namespace ardel::stage::ui {

class ActionReplay {
 public:
  enum class Modes : int32_t { None = 0, Record = 1, Play = 2 };

  ActionReplay() = delete;

  static Modes Mode() { return mode_.load(std::memory_order_relaxed); }
  static void SetMode(Modes mode) { mode_.store(mode, std::memory_order_relaxed); }

 private:
  static inline std::atomic<Modes> mode_{Modes::None};
};

}  // namespace ardel::stage::ui
