// The system's trusted wall clock: milliseconds since 1970-01-01 00:00 UTC.
//
// Until a trusted time has been set it is the device clock. Once the online
// service has supplied the server's time (SetTime), it runs on from that
// value by itself and no longer follows changes the user makes to the device
// clock. On an Android device the companion plugin keeps it; everywhere else
// an own counter thread does, advancing the time by the elapsed time of a
// monotonic clock that also counts while the machine sleeps.
//
// UpdateServerTime starts a background refresh that asks the service for its
// time again: at once, then after 5, 15 and 30 seconds and then every 60
// seconds, until a request succeeds or the service answers 404 (it has no
// time service).
//
// The clocks, the sleeps and the thread starts go through ClockSeam.
// SetTime and GetTime may be called from any thread; UpdateServerTime and
// Destroy from the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/base/JThread.h"

namespace ardel::stage::util {

class ClockTime {
 public:
  // The own keeper of the trusted time: a tick thread that adds the elapsed
  // monotonic time to `now` every `precision` milliseconds.
  class ClockTimeCounter : public std::enable_shared_from_this<ClockTimeCounter> {
   public:
    // now = time, precision = precision; starts the tick thread when none runs.
    void SetTime(int64_t time, int32_t precision);
    // The trusted time at the last tick (or SetTime).
    int64_t Now() const { return now.load(); }
    // Ends the tick loop after its current sleep.
    void Stop() { stop.store(true); }
    bool IsRunning() const;

   private:
    void Run();

    // Keeps SetTime and a tick from interleaving, and guards `th`.
    mutable std::mutex lock_;
    std::atomic<int64_t> now{0};
    // The monotonic clock's reading at the last tick.
    std::atomic<int64_t> lastUpdateTime{0};
    std::atomic<int32_t> precision{0};
    std::atomic<bool> stop{false};
    std::shared_ptr<java::lang::JThread> th;
  };

  ClockTime() = default;

  // Hands the time to the plugin's clock; when the plugin does not take it
  // (everywhere but on an Android device), to the own counter, made on first
  // use. Afterwards the clock counts as set. Never fails.
  static void SetTime(int64_t time, int32_t precision);
  // The device time until a time was set; then the counter's time, or the
  // plugin's clock when there is no counter (the device time off Android).
  static int64_t GetTime();
  // Stops and forgets the counter; the clock stays set.
  static void Destroy();
  // Starts one background refresh, unless one is running, the clock was
  // never set, or there is no own counter (the plugin keeps the clock).
  static void UpdateServerTime();

  static bool IsSetTime() { return isSetTime.load(); }
  // False once the time request has answered 404.
  static bool IsServerConnection() { return isServerConnection.load(); }
  // Whether a refresh thread exists.
  static bool IsUpdatingServerTime();

  // Back to the state at start. Only for tests, once every thread the clock
  // started has ended.
  static void ResetForTesting();

 private:
  // The refresh loop, on the refresh thread.
  static void _updateServerTime();

  static inline std::atomic<bool> isSetTime{false};
  static inline std::atomic<bool> isServerConnection{true};
  // Guards `counter` and `thServer`.
  static inline std::mutex lock_;
  static inline std::shared_ptr<ClockTimeCounter> counter;
  static inline std::shared_ptr<java::lang::JThread> thServer;
  static inline std::atomic<bool> serverTimeUpdating{false};
};

}  // namespace ardel::stage::util
