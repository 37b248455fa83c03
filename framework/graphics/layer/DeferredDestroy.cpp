// Delayed destruction of layer objects.
#include "framework/graphics/layer/DeferredDestroy.h"

namespace ardel::stage::ui {

void DeferredDestroy::SetTickSource(std::shared_ptr<util::TickSource> source) { source_ = std::move(source); }

int64_t DeferredDestroy::NowMilliseconds() {
  if (!source_) source_ = util::TickSource::System();
  const int64_t f = source_->Frequency();
  // Ticks are divided by whole ticks per millisecond: at a frequency of 10,000,000, 50,000,000
  // ticks answer 5000. Frequencies under 1000 divide by 1, and zero or less answers 0.
  return f > 0 ? source_->Ticks() / (f / 1000 > 0 ? f / 1000 : 1) : 0;
}

void DeferredDestroy::Queue(int32_t delayMilliseconds, std::function<void()> destroy) {
  if (!destroy) return;
  pending_.push_back({NowMilliseconds() + delayMilliseconds, std::move(destroy)});
}

void DeferredDestroy::RunDue() {
  if (pending_.empty()) return;
  const int64_t now = NowMilliseconds();
  // Due work leaves pending_ before it runs, because a callback that queues more would invalidate
  // the iterator.
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(it->destroy));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& d : due) d();
}

}  // namespace ardel::stage::ui
