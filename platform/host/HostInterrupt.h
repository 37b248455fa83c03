// An interrupt or a termination asked of the process (Ctrl-C in the
// terminal, a session's end) while the host runs: the handlers only note
// it, and the main loop ends at its next frame, so the game quits through
// its own path. A modal message box is shown by SDL from a copy of this
// process that it forks and waits for without end; while one is open, an
// interrupt stops that copy, so the box's wait returns and the loop goes
// on to its end, leaving no process behind.
#pragma once

#include <cstdint>
#include <functional>

namespace ardel::platform {

// The two handlers (SIGINT, SIGTERM), put in place for a run and the
// earlier ones put back after it; the note is cleared when they are put in
// place.
class InterruptScope {
 public:
  InterruptScope();
  ~InterruptScope();
  InterruptScope(const InterruptScope&) = delete;
  InterruptScope& operator=(const InterruptScope&) = delete;

 private:
  struct Saved;
  Saved* saved_;
};

// Whether an interrupt was asked and not yet taken.
bool InterruptAsked();
// Answers whether an interrupt was asked, and takes it.
bool TakeInterrupt();

// Runs `show` (a modal box that waits for a copy of this program it
// started) and answers its answer, or `onInterrupt` when an interrupt was
// asked before or while it ran: the copies of this program that this
// process started are then stopped, which ends the box's wait. With an
// interrupt already asked the box is not shown at all.
int32_t ShowUnlessInterrupted(const std::function<int32_t()>& show, int32_t onInterrupt);

}  // namespace ardel::platform
