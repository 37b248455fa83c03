// A stopwatch over a monotonic tick counter. The counter is a TickSource: the
// system's is the steady clock in nanoseconds; tests hand a stopwatch a
// source they advance themselves. Start on a running stopwatch and Stop on a
// stopped one change nothing; the elapsed ticks add up over every run since
// the last Reset.
#pragma once

#include <cstdint>
#include <memory>

namespace ardel::stage::util {

class TickSource {
 public:
  virtual ~TickSource() = default;
  // The counter now; it never goes back.
  virtual int64_t Ticks() = 0;
  // Ticks per second.
  virtual int64_t Frequency() = 0;

  // The system's monotonic counter (steady clock, nanoseconds).
  static std::shared_ptr<TickSource> System();
};

// A counter that moves only when told to (for tests).
class ManualTickSource : public TickSource {
 public:
  explicit ManualTickSource(int64_t frequency = 1'000'000) : frequency_(frequency) {}
  int64_t Ticks() override { return ticks_; }
  int64_t Frequency() override { return frequency_; }
  void Advance(int64_t ticks) { ticks_ += ticks; }

 private:
  int64_t ticks_ = 0;
  int64_t frequency_;
};

class TickStopwatch {
 public:
  // A stopped stopwatch at zero on `source` (absent: the system's counter).
  explicit TickStopwatch(std::shared_ptr<TickSource> source);
  TickStopwatch() : TickStopwatch(nullptr) {}

  void Start();
  void Stop();
  // Stops and zeroes.
  void Reset();
  bool IsRunning() const noexcept { return running_; }
  int64_t ElapsedTicks() const;
  int64_t Frequency() const { return source_->Frequency(); }

 private:
  std::shared_ptr<TickSource> source_;
  int64_t elapsed_ = 0;
  int64_t startedAt_ = 0;
  bool running_ = false;
};

}  // namespace ardel::stage::util
