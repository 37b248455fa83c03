// A small static front over a bounded pool of worker threads: it caps the
// number of workers, tracks the queued jobs so that callers can count them
// and wait for them, and collects what the jobs throw. One lock guards the
// tracked job list, so a worker removing a job and a caller adding one never
// meet half-way.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/base/JObject.h"

namespace ardel::RuDoviRediro {

class ThreadPool {
 public:
  using Callback = std::function<void(std::shared_ptr<java::lang::JObject> state)>;

  ThreadPool() = delete;

  // The most workers that run jobs at once (at least 1).
  static void SetThreadCount(int32_t count);
  static void SetThreadMin() { SetThreadCount(1); }
  // The device's processor count, asked once on the UI thread (the caller
  // waits), becomes the limit.
  static void SetThreadMax();
  static int32_t ThreadCount();
  static int32_t ThreadMax() { return threadMax_.load(); }
  // Tracks the job and queues it; false when the pool is shutting down.
  static bool QueueThread(Callback callback, std::shared_ptr<java::lang::JObject> state = nullptr);
  // Tracked jobs not yet finished.
  static int32_t GetWorkCount();
  // True while tracked jobs remain; once none remain, a job that has thrown
  // makes it throw the first exception collected (on every later call too).
  static bool IsWork();
  // The exceptions the jobs threw, in the order caught.
  static std::vector<std::exception_ptr> Exceptions();

 private:
  struct Job {
    Callback callback;
    std::shared_ptr<java::lang::JObject> state;
  };
  class Pool;
  static Pool& Workers();
  static void Run(std::list<Job>::iterator job);

  static inline std::atomic<int32_t> threadMax_{0};
  static inline std::mutex listLock_;
  static inline std::list<Job> list_;
  static inline std::vector<std::exception_ptr> exception_;
};

}  // namespace ardel::RuDoviRediro
