// A clock seam for tests: the device and monotonic clocks are numbers the test
// sets, every Sleep blocks until the test releases it, and every thread the
// clock starts is kept so that the test can join it.
//
// The waits for a sleeper give up after a few seconds of real time, so that
// a broken clock fails its test instead of hanging it; a passing test never
// waits for time to pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/JThread.h"
#include "framework/io/time/ClockSeam.h"
#include "framework/io/time/ClockTime.h"

namespace ardel::testing {

class FakeClockSeam : public stage::util::ClockSeam {
 public:
  static constexpr std::chrono::seconds kGiveUp{10};

  int64_t DeviceTimeMillis() override {
    std::lock_guard<std::mutex> hold(lock_);
    return device_;
  }
  int64_t MonotonicMillis() override {
    std::lock_guard<std::mutex> hold(lock_);
    return monotonic_;
  }
  void SetDeviceTime(int64_t millis) {
    std::lock_guard<std::mutex> hold(lock_);
    device_ = millis;
  }
  // Time passes: both clocks move on.
  void Advance(int64_t millis) {
    std::lock_guard<std::mutex> hold(lock_);
    device_ += millis;
    monotonic_ += millis;
  }

  void Sleep(int64_t millis) override {
    std::unique_lock<std::mutex> lk(lock_);
    const uint64_t id = nextId_++;
    pending_.push_back({id, millis});
    history_.push_back(millis);
    changed_.notify_all();
    changed_.wait(lk, [&] { return freeRun_ || std::find(released_.begin(), released_.end(), id) != released_.end(); });
    released_.erase(std::remove(released_.begin(), released_.end(), id), released_.end());
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const Sleeper& s) { return s.id == id; }),
                   pending_.end());
    changed_.notify_all();
  }

  std::shared_ptr<java::lang::JThread> StartThread(std::function<void()> body) override {
    auto thread = std::make_shared<java::lang::JThread>(std::move(body));
    {
      std::lock_guard<std::mutex> hold(lock_);
      threads_.push_back(thread);
    }
    thread->Start();
    return thread;
  }

  // True once some thread sleeps `millis` (and has not been released).
  bool AwaitSleeper(int64_t millis) {
    std::unique_lock<std::mutex> lk(lock_);
    return changed_.wait_for(lk, kGiveUp, [&] { return FindPending(millis) != nullptr; });
  }
  // Wakes one sleeper of `millis` and waits until some thread sleeps
  // `millis` again (the same worker, back at its next sleep); false when
  // there was none to wake or none came back.
  bool ReleaseAndAwait(int64_t millis) {
    std::unique_lock<std::mutex> lk(lock_);
    const Sleeper* s = FindPending(millis);
    if (s == nullptr) return false;
    const uint64_t woken = s->id;
    released_.push_back(woken);
    changed_.notify_all();
    return changed_.wait_for(lk, kGiveUp, [&] {
      for (const Sleeper& p : pending_) {
        if (p.millis == millis && p.id > woken) return true;
      }
      return false;
    });
  }
  // Wakes one sleeper of `millis` without waiting for it.
  bool Release(int64_t millis) {
    std::lock_guard<std::mutex> hold(lock_);
    const Sleeper* s = FindPending(millis);
    if (s == nullptr) return false;
    released_.push_back(s->id);
    changed_.notify_all();
    return true;
  }

  // Every sleep requested so far, in order, leaving out sleeps of `except`.
  std::vector<int64_t> Sleeps(int64_t except) {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<int64_t> out;
    for (int64_t s : history_) {
      if (s != except) out.push_back(s);
    }
    return out;
  }
  std::size_t StartedThreads() {
    std::lock_guard<std::mutex> hold(lock_);
    return threads_.size();
  }
  // Joins the n-th thread started (0 first).
  void JoinThread(std::size_t n) {
    std::shared_ptr<java::lang::JThread> t;
    {
      std::lock_guard<std::mutex> hold(lock_);
      ASSERT_LT(n, threads_.size());
      t = threads_[n];
    }
    t->Join();
  }

  // Ends the clock's threads: stops the counter, lets every sleep return at
  // once from now on, and joins every thread started (also those started
  // meanwhile). A refresh must have ended or be about to succeed or stop.
  void Shutdown() {
    stage::util::ClockTime::Destroy();
    {
      std::lock_guard<std::mutex> hold(lock_);
      freeRun_ = true;
      changed_.notify_all();
    }
    for (std::size_t joined = 0;; ++joined) {
      std::shared_ptr<java::lang::JThread> t;
      {
        std::lock_guard<std::mutex> hold(lock_);
        if (joined >= threads_.size()) break;
        t = threads_[joined];
      }
      t->Join();
      // A refresh that succeeded meanwhile may have made a new counter.
      stage::util::ClockTime::Destroy();
    }
  }

 private:
  struct Sleeper {
    uint64_t id;
    int64_t millis;
  };
  const Sleeper* FindPending(int64_t millis) const {
    for (const Sleeper& p : pending_) {
      if (p.millis == millis && std::find(released_.begin(), released_.end(), p.id) == released_.end()) return &p;
    }
    return nullptr;
  }

  std::mutex lock_;
  std::condition_variable changed_;
  int64_t device_ = 1'700'000'000'000;
  int64_t monotonic_ = 5'000'000;
  uint64_t nextId_ = 1;
  bool freeRun_ = false;
  std::vector<Sleeper> pending_;
  std::vector<uint64_t> released_;
  std::vector<int64_t> history_;
  std::vector<std::shared_ptr<java::lang::JThread>> threads_;
};

}  // namespace ardel::testing
