/*
 * Measures elapsed ticks as a stored sum of finished runs plus, while running, the distance from
 * the last start. The tick source is shared and fixed at construction.
 */
#include "framework/io/time/TickStopwatch.h"

#include <chrono>

namespace ardel::stage::util {
namespace {

class SteadyTickSource final : public TickSource {
 public:
  int64_t Ticks() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  int64_t Frequency() override { return 1'000'000'000; }
};

}  // namespace

std::shared_ptr<TickSource> TickSource::System() {
  static const std::shared_ptr<TickSource> steady = std::make_shared<SteadyTickSource>();
  return steady;
}

TickStopwatch::TickStopwatch(std::shared_ptr<TickSource> source)
    : source_(source ? std::move(source) : TickSource::System()) {}

void TickStopwatch::Start() {
  if (running_) return;
  startedAt_ = source_->Ticks();
  running_ = true;
}

void TickStopwatch::Stop() {
  if (!running_) return;
  elapsed_ += source_->Ticks() - startedAt_;
  running_ = false;
}

// startedAt_ can stay stale, since Start overwrites it before it is read again.
void TickStopwatch::Reset() {
  elapsed_ = 0;
  running_ = false;
}

// Reading changes no state: 200 stored ticks and a run from 1000 to 1050 give 250.
int64_t TickStopwatch::ElapsedTicks() const { return running_ ? elapsed_ + (source_->Ticks() - startedAt_) : elapsed_; }

}  // namespace ardel::stage::util
