// The framework's in-game timing profiler. Code that wants to be measured
// wraps a stretch of work in a named sample; samples nest. Once per frame the
// open frame is closed (FrameUpdate), about once a second the samples are
// averaged per frame (SecondUpdate), and an overlay (Draw) shows one row per
// sample: its name, calls per frame and milliseconds per frame, with the mode
// and the memory figures.
//
// Modes:
// - Normal: nested samples; a sample's time includes its children, and the
//   profiler's own bookkeeping time is measured and taken out of every open
//   sample.
// - Unit: nested samples; a parent's clock pauses while a child runs, so each
//   sample shows its own time only.
// - Flat: every sample is a top-level entry (samples of one name merge); the
//   clock of the sample open when another begins pauses, as in Unit.
//
//   { Profiler::Controller scope(Profiler::BeginSample(u"Update")); ... }
//
// Main thread only; there is no lock. Callers test Enabled() before building
// a sample name, so with the profiler off a sample costs one flag test.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/time/TickStopwatch.h"

namespace ardel::stage::ui {
class GraphicsServices;
}

namespace ardel::stage::util {

class Profiler {
 public:
  enum class Modes : int32_t { Normal = 0, Unit = 1, Flat = 2 };

  class Record;

  // Records by name in the order their names were first sampled.
  class RecordMap {
   public:
    RecordMap();
    ~RecordMap();
    RecordMap(const RecordMap&) = delete;
    RecordMap& operator=(const RecordMap&) = delete;

    Record* Find(const String& name) const;
    Record* Add(std::unique_ptr<Record> record);
    void Clear();
    const std::vector<std::unique_ptr<Record>>& InOrder() const noexcept { return order_; }

   private:
    std::vector<std::unique_ptr<Record>> order_;
    std::map<String, Record*> byName_;
  };

  // One named sample at one place of the tree.
  class Record {
   public:
    Record(String recordName, int32_t recordRank, std::shared_ptr<TickSource> source)
        : name(std::move(recordName)), timer(std::move(source)), rank(recordRank) {}

    String name;
    // This frame's time of the sample.
    TickStopwatch timer;
    // Entries since the last aggregation.
    int32_t call = 0;
    // Samples begun while this one was innermost.
    RecordMap childs;
    // Depth in the tree, 0 at top level.
    int32_t rank;
    // Overhead ticks to take off this frame's timer.
    int64_t subTicks = 0;
    // Ticks and frames since the last aggregation.
    int64_t secondTicks = 0;
    int32_t secondCount = 0;
    // Milliseconds and calls per frame at the last aggregation.
    double Time = 0.0;
    int32_t Count = 0;
  };

  // Ends the sample it was made for when it goes out of scope (or at
  // Dispose), when that sample was opened.
  class Controller {
   public:
    explicit Controller(bool enabled) noexcept : Enabled(enabled) {}
    Controller(Controller&& other) noexcept : Enabled(std::exchange(other.Enabled, false)) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    Controller& operator=(Controller&&) = delete;
    ~Controller() { Dispose(); }

    void Dispose() {
      if (!Enabled) return;
      Enabled = false;
      EndSample();
    }

    bool Enabled;
  };

  // The five texts of an overlay row.
  static constexpr int32_t ROW_INDENT = 0;  // one U+3000 per level
  static constexpr int32_t ROW_LABEL = 1;   // indent + name + " (" + calls + ")"
  static constexpr int32_t ROW_TIME = 2;    // "  3.14 ms "
  static constexpr int32_t ROW_NAME = 3;
  static constexpr int32_t ROW_MS = 4;  // "  3.14"

  Profiler() = delete;

  static bool Visible() noexcept { return visible; }
  // true: Reset as well.
  static void SetVisible(bool value);
  static bool Enabled() noexcept { return enabled; }
  // true: Reset as well.
  static void SetEnabled(bool value);
  static Modes Mode() noexcept { return mode; }
  // Always Reset as well, also for the current mode.
  static void SetMode(Modes value);

  // FrameUpdate, then every sample is forgotten and the rows are emptied.
  static void Reset();
  // Steps the overlay: hidden → shown and sampling in Normal → stopped →
  // Unit → stopped → Flat → stopped → hidden.
  static void ChangePattern();

  // Pauses the enclosing sample (Unit, Flat) or starts the overhead clock
  // (Normal), so that building the next sample's name is not charged to it.
  static void ReadySample();
  // Opens a sample; false (and nothing opened) when sampling is off.
  static bool BeginSample(const String& name) {
    if (!readySample && !enabled) return false;
    return OpenSample(name);
  }
  // Closes the innermost open sample; nothing when none is open or sampling is off.
  static void EndSample();
  // Once per frame, at the start of the update step: closes the frame's
  // time of every sample and abandons samples still open.
  static void FrameUpdate();
  // About once a second: averages per frame and rebuilds the rows.
  static void SecondUpdate();
  // The overlay over the rectangle (x, y, width, height).
  static void Draw(ui::GraphicsServices& g, int32_t x, int32_t y, int32_t width, int32_t height);
  // The sum of the milliseconds per frame of the rows of that name; 0 when
  // there is none.
  static double GetSampleTime(const String& name);

  // The rows of the last aggregation, five texts each.
  static const Array<Array<String>>& Logs() noexcept { return logs; }

  // The tick counter of every timer (absent: the system's); forgets all
  // samples. For tests that drive time themselves.
  static void SetTickSource(std::shared_ptr<TickSource> source);

 private:
  static Record* Innermost() { return stacks.empty() ? nullptr : stacks.back(); }
  // BeginSample once it is known that a sample opens.
  static bool OpenSample(const String& name);
  // What ReadySample does, without its flag.
  static void Prepare();
  // Adds the overhead clock's ticks to every open record (and `closed`), and
  // zeroes the clock.
  static void ChargeOverhead(Record* closed);

  static inline RecordMap records;
  static inline std::vector<Record*> stacks;
  static inline std::shared_ptr<TickSource> source_ = TickSource::System();
  static inline TickStopwatch stopwatch;
  static Array<Array<String>> logs;
  static inline bool visible = false;
  static inline bool enabled = false;
  static inline Modes mode = Modes::Normal;
  static inline bool readySample = false;
};

}  // namespace ardel::stage::util
