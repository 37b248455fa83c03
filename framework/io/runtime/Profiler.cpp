/*
 * Keeps one timed record per named sample and place in a tree, and turns the records into text
 * rows. OpenSample finds or adds the record below the innermost open one, starts its timer and
 * pushes it on stacks; EndSample pops it again. FrameUpdate folds the timers into per-second sums,
 * SecondUpdate averages those into logs, and Draw and GetSampleTime read only logs. The pointers
 * in stacks are borrowed from records, so whatever clears records has to clear stacks as well.
 */
#include "framework/io/runtime/Profiler.h"

#include <algorithm>
#include <functional>

#include "framework/base/Arith.h"
#include "framework/base/JDouble.h"
#include "framework/base/JRuntime.h"
#include "framework/base/NumberText.h"
#include "framework/io/runtime/Extensions.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/GraphicsServices.h"

namespace ardel::stage::util {

Array<Array<String>> Profiler::logs = Array<Array<String>>(0);

// ---- RecordMap ----

Profiler::RecordMap::RecordMap() = default;
Profiler::RecordMap::~RecordMap() = default;

Profiler::Record* Profiler::RecordMap::Find(const String& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Profiler::Record* Profiler::RecordMap::Add(std::unique_ptr<Record> record) {
  Record* r = record.get();
  // The index borrows the pointer while order_ owns the record. Since order_ holds unique_ptrs, a
  // record keeps its address when the vector grows, which stacks relies on too. A name must not be
  // in the map yet; OpenSample calls Find first.
  byName_[r->name] = r;
  order_.push_back(std::move(record));
  return r;
}

void Profiler::RecordMap::Clear() {
  byName_.clear();
  order_.clear();
}

// ---- Properties and overlay states ----

void Profiler::SetVisible(bool value) {
  visible = value;
  if (value) Reset();
}

void Profiler::SetEnabled(bool value) {
  enabled = value;
  if (value) Reset();
}

void Profiler::SetMode(Modes value) {
  mode = value;
  Reset();
}

void Profiler::Reset() {
  FrameUpdate();
  // The open samples point into the tree that goes now.
  stacks.clear();
  records.Clear();
  logs = Array<Array<String>>(0);
}

void Profiler::ChangePattern() {
  if (!visible) {
    SetVisible(true);
    SetEnabled(true);
    SetMode(Modes::Normal);
  } else if (enabled) {
    // Stopping does not Reset, and SecondUpdate does nothing while stopped, so the last rows stay
    // on screen to be read. The mode kept here decides which branch the next step takes.
    SetEnabled(false);
  } else if (mode == Modes::Normal) {
    SetMode(Modes::Unit);
    SetEnabled(true);
  } else if (mode == Modes::Unit) {
    SetMode(Modes::Flat);
    SetEnabled(true);
  } else {
    SetMode(Modes::Normal);
    SetVisible(false);
  }
}

void Profiler::SetTickSource(std::shared_ptr<TickSource> source) {
  stacks.clear();
  // Each record's timer was built with the former source. Keeping it would mix ticks of one
  // counter with the frequency of another in SecondUpdate.
  records.Clear();
  logs = Array<Array<String>>(0);
  source_ = source ? std::move(source) : TickSource::System();
  stopwatch = TickStopwatch(source_);
}

// ---- Sampling ----

void Profiler::Prepare() {
  if (mode == Modes::Normal) {
    stopwatch.Start();
  } else if (Record* open = Innermost()) {
    open->timer.Stop();
  }
}

void Profiler::ReadySample() {
  if (!enabled) return;
  Prepare();
  // Tells OpenSample that Prepare has already run, so the overhead clock or the pause begun here
  // carries on through the building of the name.
  readySample = true;
}

void Profiler::ChargeOverhead(Record* closed) {
  stopwatch.Stop();
  const int64_t overhead = stopwatch.ElapsedTicks();
  // In Normal mode all open timers keep running during bookkeeping, so each open record gets the
  // full amount. With A open and B inside it, 5 ticks of overhead add 5 to the subTicks of both.
  for (Record* open : stacks) open->subTicks += overhead;
  if (closed != nullptr) closed->subTicks += overhead;
  stopwatch.Reset();
}

bool Profiler::OpenSample(const String& name) {
  if (!readySample) Prepare();
  readySample = false;

  // Without a parent the record goes to the top level. A sample "Draw" begun under "Update" and
  // again under "Menu" thus makes two records in Normal and Unit, but a single one in Flat.
  Record* parent = mode == Modes::Flat ? nullptr : Innermost();
  RecordMap& map = parent ? parent->childs : records;
  const int32_t rank = parent ? parent->rank + 1 : 0;
  Record* record = map.Find(name);
  if (record == nullptr) record = map.Add(std::make_unique<Record>(name, rank, source_));

  // Charged before the new record is pushed and its timer starts, so the new sample does not pay
  // for its own lookup.
  if (mode == Modes::Normal) ChargeOverhead(nullptr);

  record->timer.Start();
  record->call += 1;
  stacks.push_back(record);
  return true;
}

// Closes whatever is on top of the stack, without checking a name, so samples must end in the
// reverse order of their beginning.
void Profiler::EndSample() {
  if (!enabled || stacks.empty()) return;
  if (mode == Modes::Normal) stopwatch.Start();

  Record* closed = stacks.back();
  closed->timer.Stop();
  stacks.pop_back();

  if (mode != Modes::Normal) {
    if (Record* open = Innermost()) open->timer.Start();
  } else {
    ChargeOverhead(closed);
  }
}

void Profiler::FrameUpdate() {
  if (enabled) {
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(const RecordMap&)> close = [&](const RecordMap& map) {
      for (const auto& r : map.InOrder()) {
        r->secondTicks += r->timer.ElapsedTicks() - r->subTicks;
        r->subTicks = 0;
        // Counts frames in which the sample did not run as well, so the averages are per frame and
        // not per call: 30 ms spent in one of 60 frames comes out as 0.5 ms.
        r->secondCount += 1;
        r->timer.Reset();
        close(r->childs);
      }
    };
    close(records);
  }
  stacks.clear();
}

void Profiler::SecondUpdate() {
  if (!enabled) return;

  std::vector<Record*> collected;
  std::function<void(const RecordMap&)> collect = [&](const RecordMap& map) {
    for (const auto& r : map.InOrder()) {
      if (r->call < 1) continue;  // skipped with its subtree; the accumulators stay
      // A parent is collected before its children, which gives the rows their tree order.
      collected.push_back(r.get());
      collect(r->childs);
    }
  };
  collect(records);

  const double ticksPerSecond = static_cast<double>(source_->Frequency());
  std::vector<Array<String>> rows;
  for (Record* r : collected) {
    const int64_t total = r->secondTicks + r->timer.ElapsedTicks();
    r->Time = 0.0;
    r->Count = 0;
    if (r->secondCount >= 1) {
      // Both averages divide as integers first. At 10,000,000 ticks per second, 600,000 ticks over
      // 60 frames are 10,000 per frame, or 1.0 ms; 90 calls over 60 frames give a Count of 1.
      r->Time = static_cast<double>(total / r->secondCount) / ticksPerSecond * 1000.0;
      r->Count = r->call / r->secondCount;
    }
    r->secondTicks = 0;
    r->secondCount = 0;
    r->call = 0;

    // Drops rows too small to matter. A sample with 30 calls in 60 frames has Count 0 and shows
    // only from 1.0 ms upwards. The test is made per record, so a child can appear without its
    // parent.
    if (r->Time < 0.01 || (r->Count < 1 && r->Time < 1.0)) continue;
    const String indent(std::u16string(static_cast<std::size_t>(r->rank), u'\u3000'));
    const String ms = Extensions::ToString(r->Time, 3, 2);
    rows.push_back(
        Array<String>{indent, indent + r->name + u" (" + FormatInt(r->Count) + u")", ms + u" ms ", r->name, ms});
  }
  logs = Array<Array<String>>::FromVector(rows);
}

double Profiler::GetSampleTime(const String& name) {
  double sum = 0.0;
  for (const Array<String>& row : logs) {
    // Adds up the printed texts, so the result has their precision and misses samples that
    // SecondUpdate left out. In the nested modes one name can have several rows.
    if (row[ROW_NAME] == name) sum += java::lang::JDouble::ParseDouble(row[ROW_MS]);
  }
  return sum;
}

// ---- Overlay ----

void Profiler::Draw(ui::GraphicsServices& g, int32_t x, int32_t y, int32_t width, int32_t height) {
  Record* paused = Innermost();
  const bool pausedWasRunning = paused != nullptr && paused->timer.IsRunning();
  if (paused != nullptr) paused->timer.Stop();
  const bool wasEnabled = enabled;
  // With sampling off, samples begun by the drawing calls below do not open and cannot disturb the
  // stack.
  enabled = false;

  const int32_t rowColor = wasEnabled ? ui::GraphicsServices::GetColorOfRGB(255, 255, 255)
                                      : ui::GraphicsServices::GetColorOfRGB(230, 230, 230);
  g.SetColor(0, 0, 0, 128);
  g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));

  const int32_t n = logs.Length();
  // The height share is an integer division, as the surface's rectangle is.
  const float byHeight = static_cast<float>(height / (n * 10 + 10));
  // The smaller of the two shares wins. A height of 480 with 11 rows gives 480 / 120 = 4; a scale
  // ratio of 200 limits a to 2.0, so the font size f is 18.
  const float a = std::min(byHeight, ui::ApplicationCalls::GetScaleRatio(false) / 100.0f);
  const int32_t f = FloatTo<int32_t>(a * 9.0f);
  g.PushFont(f);

  int32_t c = 0;
  for (const Array<String>& row : logs) c = std::max(c, g.StringWidth(row[ROW_LABEL]));
  // Keeps the time column, drawn at c + 30, inside the width even when a label is very long.
  c = std::min(c, width - g.StringWidth(u"000.00 ms") - 30);

  // Indexed by the value of Modes, so the order must follow that enum.
  static constexpr const char16_t* kModeNames[] = {u"Normal", u"Unit", u"Flat"};
  g.SetColor(255, 128, 255);
  g.DrawString(String(kModeNames[static_cast<int32_t>(mode)]) + (wasEnabled ? u"" : u" [stop]"), 10.0f,
               static_cast<float>(y + 1), ui::GraphicsServices::ANCHOR_TOP | ui::GraphicsServices::ANCHOR_LEFT);

  java::lang::JRuntime& runtime = java::lang::JRuntime::GetRuntime();
  g.SetColor(255, 255, 255);
  g.DrawString(FormatInt(runtime.FreeMemory() / 1024) + u"/" + FormatInt(runtime.TotalMemory() / 1024) + u" kb",
               static_cast<float>(x + width), static_cast<float>(y + 1), ui::GraphicsServices::ANCHOR_RIGHT);

  const int32_t b = FloatTo<int32_t>(a);
  const int32_t p = b + f;
  // With a = 2.0 and f = 18, b is 2, the row pitch p is 20 and h is 1; a band is then f + 2 * h =
  // 20 high and exactly fills its row.
  const int32_t h = b / 2;
  for (int32_t i = 0; i < n; ++i) {
    const Array<String>& row = logs[i];
    const int32_t top = y + 1 + p * (i + 1);
    if (i % 2 == 0) {
      g.SetColor(0, 0, 0, 64);
      g.FillRect(static_cast<float>(x), static_cast<float>(top - h), static_cast<float>(width),
                 static_cast<float>(f + 2 * h));
    }
    int32_t color = rowColor;
    // An empty indent marks rank 0. In Flat every row has it, so there the plain row colour stays.
    if (row[ROW_INDENT].IsNullOrEmpty()) {
      if (mode == Modes::Normal) color = ui::GraphicsServices::GetColorOfRGB(0, 255, 255);
      if (mode == Modes::Unit) color = ui::GraphicsServices::GetColorOfRGB(255, 255, 0);
    }
    g.SetColor(color);
    g.DrawString(row[ROW_LABEL], 10.0f, static_cast<float>(top),
                 ui::GraphicsServices::ANCHOR_TOP | ui::GraphicsServices::ANCHOR_LEFT);
    g.DrawString(row[ROW_TIME], static_cast<float>(c + 30), static_cast<float>(top),
                 ui::GraphicsServices::ANCHOR_TOP | ui::GraphicsServices::ANCHOR_LEFT);
  }

  g.PopFont();
  enabled = wasEnabled;
  if (pausedWasRunning && Innermost() != nullptr) Innermost()->timer.Start();
}

}  // namespace ardel::stage::util
