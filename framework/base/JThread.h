// The thread type of every worker, over std::thread.
//
// - Sleep is interruptible: Interrupt wakes a thread blocked in Sleep or Join
//   with ThreadInterruptedException (an interrupt of a thread that is not
//   blocked waits for its next Sleep or Join).
// - Termination: once the application shell has called SetAbort (the flag
//   `abort_`), every Sleep ends its calling thread by raising ThreadAbortSignal
//   after the sleep; SetAbort also wakes the threads sleeping at that moment.
//   The signal unwinds the thread's work, running its clean-up, and only the
//   body wrapper of a JThread catches it; then the thread ends. Yield never aborts.
// - Registry: CurrentThread gives the calling thread a JThread of its own (the
//   application shell recognises its UI thread this way). Wrappers of one
//   platform thread are equal. Threads blocked in the framework's waits
//   (Sleep, Join, a Waiting scope) count as not running when it is pruned.
// - A JThread destroyed while its thread runs lets the thread run on (the
//   thread is detached, as a Java thread outlives its last reference).
// - An exception other than the abort signal that escapes a thread's body
//   ends the process (std::terminate), as an unhandled one does on the platform.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/base/JObject.h"
#include "framework/base/JRunnable.h"
#include "framework/base/String.h"

namespace ardel::java::lang {

// Raised by Sleep after termination. Deliberately not an ardel::Exception nor
// a std::exception, so that `catch (const ardel::Exception&)` in a worker does
// not stop it; code that catches it anyway must rethrow it.
class ThreadAbortSignal final {};

class JThread : public JObject {
 public:
  // Three codes, not a scale: the highest priority is 1, the lowest 2.
  static constexpr int32_t NORM_PRIORITY = 0;
  static constexpr int32_t MAX_PRIORITY = 1;
  static constexpr int32_t MIN_PRIORITY = 2;

  // Set once when the application terminates (through SetAbort); never cleared.
  static inline std::atomic<bool> abort_{false};

  // No platform thread: Start, Interrupt and Join do nothing.
  JThread() = default;
  // A thread whose body calls target->Run(); a null target: argument-null error.
  explicit JThread(std::shared_ptr<JRunnable> target);
  // A thread whose body is `start`; an empty function: argument-null error.
  explicit JThread(std::function<void()> start);
  ~JThread() override;
  JThread(const JThread&) = delete;
  JThread& operator=(const JThread&) = delete;

  // Starts the platform thread; a second Start (or Start of a wrapper of a
  // running thread) fails with ThreadStateException.
  void Start();
  void Interrupt();
  // Waits until the thread has finished; interruptible like Sleep. Joining a
  // thread that was never started, or the calling thread itself, fails with
  // ThreadStateException.
  void Join();

  int32_t GetPriority() const noexcept { return priority_; }
  // Stores the code; with a platform thread NORM/MAX/MIN_PRIORITY set its
  // platform level (normal, highest, lowest). Any other value changes nothing
  // else. On this desktop the level is kept with the thread: an unprivileged
  // Linux process cannot raise a thread's scheduling priority again.
  void SetPriority(int32_t newPriority);

  // Sleeps the low 32 bits of `millis` (signed) milliseconds; -1 sleeps until
  // interrupted or aborted, any other negative count is an out-of-range error.
  // Afterwards, when `abort_` is set, ends the calling thread (ThreadAbortSignal).
  static void Sleep(int64_t millis);
  // A sleep of 0 milliseconds without the abort test.
  static void Yield();
  // Sets `abort_` and wakes every thread sleeping in Sleep, which then aborts.
  static void SetAbort();

  // The registry's JThread for the calling thread (made and registered when
  // it has none; with 7 or more entries, entries of threads that are not
  // running are pruned first).
  static std::shared_ptr<JThread> CurrentThread();
  // True when `thread` is present and wraps the calling thread.
  static bool IsCurrentThread(const std::shared_ptr<JThread>& thread);
  static bool IsCurrentThread(const JThread& thread);

  // The same platform thread (two JThreads without a thread are equal).
  bool Equals(const JThread& other) const noexcept { return thread_ == other.thread_; }
  // `obj` a JThread: Equals; anything else (or absent): false.
  bool Equals(const JObject* obj) const override {
    auto* t = dynamic_cast<const JThread*>(obj);
    return t && Equals(*t);
  }
  // True when `id` is this wrapper's platform thread.
  bool Equals(std::thread::id id) const noexcept;
  friend bool operator==(const JThread& a, const JThread& b) noexcept { return a.Equals(b); }
  // References: both present: Equals; otherwise equal only when both are absent.
  static bool Same(const std::shared_ptr<JThread>& a, const std::shared_ptr<JThread>& b) noexcept {
    return a && b ? a->Equals(*b) : !a && !b;
  }
  // The wrapper's identity.
  int32_t GetHashCode() const noexcept override;
  String ToString() const override { return u"ardel.java.lang.JThread"; }

  // The platform thread's shared state (defined in JThread.cpp).
  struct State;
  // What the wrappers observe of a thread: running, blocked in one of the
  // framework's waits (Sleep, Join, or inside a Waiting scope), finished, or
  // not started.
  enum class Status { NotStarted, Running, Blocked, Finished };

  // Marks the calling thread as blocked for the scope's lifetime: the
  // framework's own waits that are not a Sleep or Join (a condition wait,
  // the wait for a task on the UI thread) hold one, so that the registry
  // prunes a thread that waits there as it does a sleeping one. Scopes nest;
  // the status goes back to what it was when the scope ends.
  class Waiting {
   public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

   private:
    std::shared_ptr<State> state_;
    Status previous_;
  };
  // The platform level that SetPriority gives a thread.
  enum class Level { Normal, Highest, Lowest };

 protected:
  struct ThreadRegistry {
    std::mutex lock_;
    std::vector<std::shared_ptr<JThread>> threadBuffer_;
  };
  // The registry of CurrentThread; it lives until the process ends.
  static ThreadRegistry& Registry();
  // A thread without a platform thread: NotStarted.
  static Status StatusOf(const JThread& t) noexcept;
  static Level LevelOf(const JThread& t) noexcept;

 private:
  struct PrivateTag {};

 public:
  // Wraps an existing thread state (registry entries).
  JThread(PrivateTag, std::shared_ptr<State> state) noexcept : thread_(std::move(state)) {}

 private:
  static void Body(std::shared_ptr<State> state);
  // The calling thread's state, made on first need for threads that are not
  // the body of a JThread.
  static std::shared_ptr<State> CallingState();

  std::shared_ptr<State> thread_;
  int32_t priority_ = 0;
};

}  // namespace ardel::java::lang
