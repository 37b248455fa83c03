// JThread: start rules, interruptible sleep, the abort at Sleep after
// termination, the registry with its pruning, equality and priorities.
// Threads hand over through latches and joins; the only waits on time are
// bounded polls of an observed thread state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JThread.h"

using namespace ardel;
using ardel::java::lang::JRunnable;
using ardel::java::lang::JThread;
using ardel::java::lang::ThreadAbortSignal;

namespace {

// Reaches the registry and the observed thread states.
struct Probe : JThread {
  using JThread::LevelOf;
  using JThread::StatusOf;
  // Takes the registry's own lock, because other threads may be adding or pruning entries. The
  // result is a snapshot, so the tests read it once the threads involved have registered.
  static std::size_t RegistrySize() {
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.lock_);
    return r.threadBuffer_.size();
  }
  // Compares pointers, not threads: a second wrapper of the same thread does not count as
  // registered here.
  static bool Registered(const std::shared_ptr<JThread>& t) {
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.lock_);
    for (const auto& e : r.threadBuffer_) {
      if (e == t) return true;
    }
    return false;
  }
  static void ClearRegistry() {
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.lock_);
    r.threadBuffer_.clear();
  }
};

// Waits (bounded) until the thread is blocked in Sleep or Join.
bool WaitBlocked(const JThread& t) {
  // The deadline turns a thread that does not block into a failed assertion instead of a hang. The
  // steady clock keeps it independent of changes to the system time.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Probe::StatusOf(t) != JThread::Status::Blocked) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

class JThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Flag and registry are static and shared by the tests. A flag left set would end a thread at
    // its first Sleep, and leftover entries would upset the exact registry counts below.
    JThread::abort_ = false;
    Probe::ClearRegistry();
  }
  void TearDown() override {
    JThread::abort_ = false;  // the flag is process-wide; later tests need it clear
    Probe::ClearRegistry();
  }
};

struct Counter : JRunnable {
  std::atomic<int> runs{0};
  void Run() override { ++runs; }
};

}  // namespace

TEST_F(JThreadTest, StartRunsTheBodyOnceAndOnlyOnce) {
  auto target = std::make_shared<Counter>();
  JThread t(target);
  EXPECT_EQ(Probe::StatusOf(t), JThread::Status::NotStarted);
  // Joining a thread that was not started is an error, not an immediate return.
  EXPECT_THROW(t.Join(), ThreadStateException);
  t.Start();
  // Holds whether the body is still running or has already finished; the last Start, after the
  // Join, covers the finished state.
  EXPECT_THROW(t.Start(), ThreadStateException);
  t.Join();
  EXPECT_EQ(target->runs, 1);
  EXPECT_EQ(Probe::StatusOf(t), JThread::Status::Finished);
  EXPECT_THROW(t.Start(), ThreadStateException);

  // A JThread made without a body can be started and joined, while a null body passed explicitly
  // is refused by the constructor.
  JThread bodiless;
  bodiless.Start();
  bodiless.Interrupt();
  bodiless.Join();

  EXPECT_THROW(JThread(std::shared_ptr<JRunnable>()), ArgumentNullException);
  EXPECT_THROW(JThread(std::function<void()>()), ArgumentNullException);
  // The registry's wrapper of a running thread cannot be started again.
  EXPECT_THROW(JThread::CurrentThread()->Start(), ThreadStateException);
}

TEST_F(JThreadTest, SleepCounts) {
  // The 64-bit count is cut to its low 32 bits and read as signed before the range check. So
  // 0x100000000 sleeps for 0 ms instead of about 50 days, and a large positive count can fail as
  // negative.
  EXPECT_THROW(JThread::Sleep(-2), ArgumentOutOfRangeException);
  EXPECT_THROW(JThread::Sleep(0xFFFFFFFEll), ArgumentOutOfRangeException);   // low 32 bits: -2
  EXPECT_NO_THROW(JThread::Sleep(INT64_MIN));                                // low 32 bits: 0
  EXPECT_THROW(JThread::Sleep(0x1FFFFFFFEll), ArgumentOutOfRangeException);  // low 32 bits: -2
  EXPECT_NO_THROW(JThread::Sleep(0x100000000ll));                            // low 32 bits: 0
  EXPECT_NO_THROW(JThread::Sleep(1));
  EXPECT_NO_THROW(JThread::Yield());
}

TEST_F(JThreadTest, InterruptWakesASleeper) {
  // The first and last counts both mean an endless sleep, as 0xFFFFFFFF is cut to -1, and the
  // middle one is ten minutes. A prompt Join therefore shows that the interrupt ended the sleep.
  for (int64_t millis : {int64_t{-1}, int64_t{600000}, int64_t{0xFFFFFFFF}}) {
    SCOPED_TRACE(millis);
    std::atomic<bool> interrupted{false}, after{false};
    JThread t([&] {
      try {
        JThread::Sleep(millis);
      } catch (const ThreadInterruptedException&) {
        interrupted = true;
      }
      after = true;
    });
    t.Start();
    // Without this wait the interrupt could arrive before the sleep begins, which is the pending
    // case tested separately below.
    ASSERT_TRUE(WaitBlocked(t));
    t.Interrupt();
    t.Join();
    EXPECT_TRUE(interrupted);
    EXPECT_TRUE(after);
  }
}

TEST_F(JThreadTest, AnInterruptWaitsForTheNextSleepOrJoin) {
  std::latch interruptSent(1);
  std::atomic<int> raised{0};
  JThread t([&] {
    interruptSent.wait();
    try {
      JThread::Yield();  // a 0 ms sleep also takes the pending interrupt
    } catch (const ThreadInterruptedException&) {
      ++raised;
    }
    // Outside the try, so an interrupt still pending here would leave the body uncaught.
    JThread::Sleep(0);  // consumed: sleeps normally
  });
  t.Interrupt();  // before Start: still pending when the thread first sleeps
  t.Start();
  interruptSent.count_down();
  t.Join();
  EXPECT_EQ(raised, 1);

  // Join is interruptible too.
  std::latch release(1);
  // Stays alive on a plain latch until released, so the joiner's Join cannot return by itself and
  // only the interrupt can end it.
  JThread sleeper([&] { release.wait(); });
  sleeper.Start();
  std::atomic<bool> joinInterrupted{false};
  JThread joiner([&] {
    try {
      sleeper.Join();
    } catch (const ThreadInterruptedException&) {
      joinInterrupted = true;
    }
  });
  joiner.Start();
  ASSERT_TRUE(WaitBlocked(joiner));
  joiner.Interrupt();
  joiner.Join();
  EXPECT_TRUE(joinInterrupted);
  // Interrupting a Join leaves the joined thread running. It must be released and joined before
  // the latch it waits on goes out of scope.
  release.count_down();
  sleeper.Join();
}

TEST_F(JThreadTest, SleepAfterTerminationEndsTheThreadButYieldDoesNot) {
  struct Cleanup {
    std::atomic<bool>& done;
    // Runs only if the thread's stack is unwound, so it shows that termination still releases what
    // the body's locals hold.
    ~Cleanup() { done = true; }
  };
  std::atomic<bool> afterYield{false}, afterSleep{false}, caughtFramework{false}, caughtStd{false},
      afterHandlers{false}, cleaned{false};
  JThread t([&] {
    Cleanup guard{cleaned};
    JThread::Yield();
    afterYield = true;
    try {
      JThread::Sleep(0);
      afterSleep = true;
    } catch (const Exception&) {
      caughtFramework = true;
    } catch (const std::exception&) {
      caughtStd = true;
    }
    afterHandlers = true;
  });
  // Set before Start, so the thread meets the flag on its way into Sleep rather than being woken
  // by it. Yield passes the same flag and carries on.
  JThread::SetAbort();
  EXPECT_TRUE(JThread::abort_);
  t.Start();
  t.Join();
  EXPECT_TRUE(afterYield);
  EXPECT_FALSE(afterSleep);
  // Neither handler may see the termination, so whatever unwinds the thread must derive from
  // neither Exception nor std::exception. Otherwise a body's ordinary error handling would swallow
  // it and keep the thread alive.
  EXPECT_FALSE(caughtFramework);
  EXPECT_FALSE(caughtStd);
  EXPECT_FALSE(afterHandlers);
  EXPECT_TRUE(cleaned);
  EXPECT_EQ(Probe::StatusOf(t), JThread::Status::Finished);
}

TEST_F(JThreadTest, TerminationWakesSleepersAndEndsThem) {
  std::atomic<int> ended{0};
  std::vector<std::unique_ptr<JThread>> workers;
  for (int64_t millis : {int64_t{-1}, int64_t{600000}}) {
    // millis is captured by value because the loop variable is gone by the time the worker may
    // read it.
    workers.push_back(std::make_unique<JThread>([&, millis] {
      // If termination arrived as an ordinary interrupt, this handler would absorb it and the
      // count below would rise.
      try {
        JThread::Sleep(millis);
      } catch (const ThreadInterruptedException&) {
      }
      ++ended;  // not reached: the thread ends at its sleep
    }));
    workers.back()->Start();
  }
  // Both must be asleep before the flag is set; otherwise a worker could end at the entry to Sleep
  // and waking would go untested.
  for (auto& w : workers) ASSERT_TRUE(WaitBlocked(*w));
  JThread::SetAbort();
  for (auto& w : workers) w->Join();
  EXPECT_EQ(ended, 0);
}

TEST_F(JThreadTest, CurrentThreadIsStableAndRecognisesItsThread) {
  auto me = JThread::CurrentThread();
  EXPECT_EQ(JThread::CurrentThread(), me);
  EXPECT_TRUE(JThread::IsCurrentThread(me));
  EXPECT_FALSE(JThread::IsCurrentThread(std::shared_ptr<JThread>()));
  EXPECT_TRUE(me->Equals(std::this_thread::get_id()));
  // Repeated lookups on one thread reuse its first wrapper, so there is a single entry.
  EXPECT_EQ(Probe::RegistrySize(), 1u);

  std::shared_ptr<JThread> inside;
  // Plain variables suffice: the thread writes them before it ends, and they are read only after
  // the Join.
  bool insideIsCurrent = false, meIsCurrentThere = true;
  JThread t([&] {
    inside = JThread::CurrentThread();
    insideIsCurrent = JThread::IsCurrentThread(inside);
    meIsCurrentThere = JThread::IsCurrentThread(me);
  });
  // Not started yet, so it matches no thread, the calling one included.
  EXPECT_FALSE(JThread::IsCurrentThread(t));
  t.Start();
  t.Join();
  EXPECT_TRUE(insideIsCurrent);
  EXPECT_FALSE(meIsCurrentThere);
  // The registry's wrapper and the thread's own JThread wrap the same thread.
  EXPECT_TRUE(inside->Equals(t));
  EXPECT_TRUE(*inside == t);
  // The cast selects the overload that takes a base pointer, which has to recognise a JThread
  // behind it and answer false for null.
  EXPECT_TRUE(inside->Equals(static_cast<const java::lang::JObject*>(&t)));
  EXPECT_FALSE(inside->Equals(static_cast<const java::lang::JObject*>(nullptr)));
  EXPECT_FALSE(inside->Equals(*me));
  // The hash code goes with the wrapper, not the thread: two equal wrappers differ, so do not look
  // up threads by hash through another wrapper.
  EXPECT_NE(inside->GetHashCode(), t.GetHashCode());

  EXPECT_TRUE(JThread::Same(nullptr, nullptr));
  EXPECT_FALSE(JThread::Same(me, nullptr));
  // Two JThreads that were not started compare equal to each other, though they are separate
  // objects, but not to one that has run.
  JThread none1, none2;
  EXPECT_TRUE(none1 == none2);
  EXPECT_FALSE(none1 == t);
}

TEST_F(JThreadTest, RegistryPrunesThreadsThatAreNotRunning) {
  // 7 entries: 3 of finished threads, 4 of threads that run (they wait on a
  // plain latch outside the framework's waits, so they count as running).
  std::latch registered(4), release(1);
  std::vector<std::unique_ptr<JThread>> finished, running;
  // Holds references of its own, so pruned wrappers stay alive for the checks below. Each thread
  // writes only its own element, which needs no lock.
  std::vector<std::shared_ptr<JThread>> entries(7);
  for (int i = 0; i < 3; ++i) {
    finished.push_back(std::make_unique<JThread>([&, i] { entries[i] = JThread::CurrentThread(); }));
    finished.back()->Start();
    finished.back()->Join();
  }
  for (int i = 3; i < 7; ++i) {
    running.push_back(std::make_unique<JThread>([&, i] {
      entries[i] = JThread::CurrentThread();
      registered.count_down();
      release.wait();
    }));
    running.back()->Start();
  }
  registered.wait();
  // Seven entries stand unpruned even though three threads have finished; it takes a further
  // registration to remove them.
  ASSERT_EQ(Probe::RegistrySize(), 7u);

  std::shared_ptr<JThread> newcomer;
  // A thread not made by JThread gets a wrapper too. Its registration drops the three finished
  // entries and adds one: 7 - 3 + 1 = 5.
  std::thread([&] { newcomer = JThread::CurrentThread(); }).join();
  EXPECT_EQ(Probe::RegistrySize(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Probe::Registered(entries[i]));
  for (int i = 3; i < 7; ++i) EXPECT_TRUE(Probe::Registered(entries[i]));
  EXPECT_TRUE(Probe::Registered(newcomer));

  release.count_down();
  for (auto& t : running) t->Join();
}

TEST_F(JThreadTest, ThreadsInTheFrameworksWaitsArePrunedAsBlocked) {
  // A thread in a condition wait (inside a Waiting scope) and one joining it
  // count as blocked; with five finished ones a newcomer prunes all seven.
  std::mutex m;
  std::condition_variable cv;
  bool go = false;
  std::latch registered(2);
  std::shared_ptr<JThread> waiterEntry, joinerEntry, afterEntry;
  JThread waiter([&] {
    waiterEntry = JThread::CurrentThread();
    registered.count_down();
    {
      // Marks the thread as blocked for the length of this scope. It is declared before the lock,
      // so it is undone after the mutex is released.
      JThread::Waiting blocked;
      std::unique_lock<std::mutex> lk(m);
      cv.wait(lk, [&] { return go; });
    }
    // The first wrapper has been pruned by now, so this lookup makes a new one, which must report
    // the state after the scope has closed.
    EXPECT_EQ(Probe::StatusOf(*JThread::CurrentThread()), JThread::Status::Running);
  });
  JThread joiner([&] {
    joinerEntry = JThread::CurrentThread();
    registered.count_down();
    waiter.Join();
  });
  waiter.Start();
  joiner.Start();
  // Each entry is assigned before its count_down, so both can be read from here on.
  registered.wait();
  ASSERT_TRUE(WaitBlocked(waiter));
  ASSERT_TRUE(WaitBlocked(joiner));
  for (int i = 0; i < 5; ++i) std::thread([] { JThread::CurrentThread(); }).join();
  ASSERT_EQ(Probe::RegistrySize(), 7u);
  std::thread([] { JThread::CurrentThread(); }).join();
  // Two blocked and five finished entries go, leaving the newcomer alone. The test's own thread
  // has not asked for its wrapper and so has no entry.
  EXPECT_EQ(Probe::RegistrySize(), 1u);
  EXPECT_FALSE(Probe::Registered(waiterEntry));
  EXPECT_FALSE(Probe::Registered(joinerEntry));

  {
    // Changing go under the mutex keeps the waiter from testing it, missing the notification and
    // then waiting for good.
    std::lock_guard<std::mutex> lk(m);
    go = true;
  }
  cv.notify_all();
  joiner.Join();
  waiter.Join();
}

TEST_F(JThreadTest, ASleepingThreadIsPrunedAndGetsAnEqualNewWrapper) {
  std::shared_ptr<JThread> before, after;
  std::latch registered(1);
  JThread sleeper([&] {
    before = JThread::CurrentThread();
    registered.count_down();
    try {
      JThread::Sleep(-1);
    } catch (const ThreadInterruptedException&) {
    }
    after = JThread::CurrentThread();
  });
  sleeper.Start();
  registered.wait();
  ASSERT_TRUE(WaitBlocked(sleeper));
  // Six more entries of finished threads, then a newcomer prunes all seven.
  for (int i = 0; i < 6; ++i) std::thread([] { JThread::CurrentThread(); }).join();
  ASSERT_EQ(Probe::RegistrySize(), 7u);
  std::thread([] { JThread::CurrentThread(); }).join();
  EXPECT_EQ(Probe::RegistrySize(), 1u);
  // Pruning drops only the registry's reference; the sleeping thread goes on undisturbed and can
  // still be interrupted through its JThread.
  EXPECT_FALSE(Probe::Registered(before));

  sleeper.Interrupt();
  sleeper.Join();
  ASSERT_TRUE(after);
  // This compares the two pointers, the next lines the threads they wrap: another object, the same
  // thread.
  EXPECT_NE(after, before);
  EXPECT_TRUE(*after == *before);
  EXPECT_TRUE(JThread::Same(after, before));
}

TEST_F(JThreadTest, PriorityCodes) {
  JThread t([] {});
  EXPECT_EQ(t.GetPriority(), JThread::NORM_PRIORITY);
  struct Case {
    int32_t code;
    JThread::Level level;
  };
  // The order matters because the cases share one thread. Codes 5 and -1 have no level of their
  // own, so each expects the level set by the case before it.
  const Case cases[] = {{JThread::MIN_PRIORITY, JThread::Level::Lowest},
                        {5, JThread::Level::Lowest},  // stored, the level stays
                        {JThread::MAX_PRIORITY, JThread::Level::Highest},
                        {-1, JThread::Level::Highest},
                        {JThread::NORM_PRIORITY, JThread::Level::Normal}};
  for (const Case& c : cases) {
    t.SetPriority(c.code);
    EXPECT_EQ(t.GetPriority(), c.code);
    EXPECT_EQ(Probe::LevelOf(t), c.level);
  }
  JThread bodiless;
  bodiless.SetPriority(JThread::MAX_PRIORITY);
  EXPECT_EQ(bodiless.GetPriority(), 1);
}

TEST_F(JThreadTest, AThreadOutlivesItsDestroyedJThread) {
  // What the body uses is declared outside the inner scope, since the thread goes on using it
  // after its JThread is destroyed.
  std::latch started(1), release(1);
  std::shared_ptr<JThread> registryWrapper;
  std::atomic<bool> finishedWork{false};
  {
    JThread t([&] {
      registryWrapper = JThread::CurrentThread();
      started.count_down();
      release.wait();
      finishedWork = true;
    });
    t.Start();
    started.wait();
  }  // destroyed while its thread runs
  release.count_down();
  // The registry's wrapper can still wait for the thread to end, although the JThread that started
  // it is gone.
  registryWrapper->Join();
  EXPECT_TRUE(finishedWork);
  EXPECT_THROW(registryWrapper->Start(), ThreadStateException);
}

TEST_F(JThreadTest, AThreadCannotJoinItself) {
  std::atomic<bool> refused{false};
  JThread t([&] {
    try {
      // Waiting for itself could not end, so the call is refused. The outer Join returning shows
      // that the thread did not hang.
      JThread::CurrentThread()->Join();
    } catch (const ThreadStateException&) {
      refused = true;
    }
  });
  t.Start();
  t.Join();
  EXPECT_TRUE(refused);
}
