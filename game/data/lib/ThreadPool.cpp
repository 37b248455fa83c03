// The bounded job pool: workers started as jobs need them, up to the limit,
// and joined when the program ends.
#include "game/data/lib/ThreadPool.h"

#include "framework/base/JThread.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "game/data/services/LibServices.h"

namespace ardel::RuDoviRediro {

class ThreadPool::Pool {
 public:
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(lock_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void SetLimit(int32_t limit) {
    {
      std::lock_guard<std::mutex> lock(lock_);
      limit_ = std::max(1, limit);
      StartWorkers();
    }
    wake_.notify_all();
  }
  int32_t Limit() {
    std::lock_guard<std::mutex> lock(lock_);
    return limit_;
  }

  bool Queue(std::function<void()> work) {
    {
      std::lock_guard<std::mutex> lock(lock_);
      if (stop_) return false;
      pending_.push_back(std::move(work));
      StartWorkers();
    }
    // Every worker looks: one beyond the limit must not swallow the wake-up.
    wake_.notify_all();
    return true;
  }

 private:
  // Under lock_: workers more, up to the limit, while jobs wait for an idle one.
  void StartWorkers() {
    const auto count = [&] { return static_cast<int32_t>(threads_.size()); };
    int32_t idle = 0;
    for (int32_t i = 0; i < std::min(count(), limit_); ++i) idle += busy_[static_cast<size_t>(i)] ? 0 : 1;
    while (count() < limit_ && idle < static_cast<int32_t>(pending_.size())) {
      busy_.push_back(false);
      threads_.emplace_back([this, index = count()] { Work(index); });
      ++idle;
    }
  }

  void Work(int32_t index) {
    std::unique_lock<std::mutex> lock(lock_);
    for (;;) {
      // Workers beyond the limit stay idle until it rises again.
      wake_.wait(lock, [&] { return stop_ || (!pending_.empty() && index < limit_); });
      if (stop_) return;
      std::function<void()> work = std::move(pending_.front());
      pending_.pop_front();
      busy_[static_cast<size_t>(index)] = true;
      lock.unlock();
      work();
      lock.lock();
      busy_[static_cast<size_t>(index)] = false;
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> pending_;
  std::vector<std::thread> threads_;
  std::deque<bool> busy_;
  int32_t limit_ = 1;
  bool stop_ = false;
};

ThreadPool::Pool& ThreadPool::Workers() {
  static Pool pool;
  return pool;
}

void ThreadPool::SetThreadCount(int32_t count) { Workers().SetLimit(count); }

int32_t ThreadPool::ThreadCount() { return Workers().Limit(); }

void ThreadPool::SetThreadMax() {
  if (threadMax_.load() == 0) {
    const int32_t count = stage::ui::UiThread::RunOnUiThread([] { return LibServices::Get()->ProcessorCount(); }, true);
    threadMax_.store(count);
    stage::util::Log::Print(String(u"processorCount = ") + String::FromUtf8(std::to_string(count)));
  }
  SetThreadCount(threadMax_.load());
}

bool ThreadPool::QueueThread(Callback callback, std::shared_ptr<java::lang::JObject> state) {
  std::lock_guard<std::mutex> lock(listLock_);
  list_.push_front(Job{std::move(callback), std::move(state)});
  auto job = list_.begin();
  if (Workers().Queue([job] { Run(job); })) return true;
  list_.erase(job);
  return false;
}

void ThreadPool::Run(std::list<Job>::iterator job) {
  // Removes the job from the tracked list however the callback ends.
  struct Done {
    std::list<Job>::iterator job;
    ~Done() {
      std::lock_guard<std::mutex> lock(listLock_);
      list_.erase(job);
    }
  } done{job};
  try {
    job->callback(job->state);
  } catch (const std::exception& e) {
    {
      std::lock_guard<std::mutex> lock(listLock_);
      exception_.push_back(std::current_exception());
    }
    stage::util::Log::Error(String(u"ThreadPool job failed"), &e);
  } catch (const java::lang::ThreadAbortSignal&) {
    // The application is terminating: the job ends here, the worker goes on
    // to its next one (which ends the same way at its next sleep).
  }
}

int32_t ThreadPool::GetWorkCount() {
  std::lock_guard<std::mutex> lock(listLock_);
  return static_cast<int32_t>(list_.size());
}

bool ThreadPool::IsWork() {
  std::lock_guard<std::mutex> lock(listLock_);
  if (!list_.empty()) return true;
  if (!exception_.empty()) std::rethrow_exception(exception_.front());
  return false;
}

std::vector<std::exception_ptr> ThreadPool::Exceptions() {
  std::lock_guard<std::mutex> lock(listLock_);
  return exception_;
}

}  // namespace ardel::RuDoviRediro
