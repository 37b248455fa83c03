// The town's order of logic, with no drawing: one logic pass of the town
// (the clock and its time events, the scripted-event poll, the delay events,
// the town's advance) and the work of every drawn frame. The town screen
// runs its passes through it and adds its own handlers; tests and benchmarks
// run a loaded game through it headless, so the program has one order of
// logic.
#pragma once

#include <cstdint>

namespace ardel::game {

class TownDriver {
 public:
  virtual ~TownDriver() = default;

  // One logic pass. `running` is false during a camera glide or outside the
  // town's main state: the clock, the poll and the delay events then stand
  // still and the town does not advance. Answers false when a polled event
  // opened a screen, which ends the pass. Every pass that goes on, in any
  // state, checks the town rank's conditions while its menu entry is
  // unlocked.
  bool Pass(bool running);
  // The work of every drawn frame, in every state.
  void Frame();

  // Logic passes run so far (wraps to 0 after 2^31 - 2).
  int32_t frame() const { return frame_; }

 protected:
  // The time-event handlers, called after the clock step in this order for
  // the flags it returned; the town screen extends them (calling these for
  // the game state's share: the fever gauge, the owner events and the
  // ranking announcement hourly, the season report at a season's last time
  // zone, the shop's line-up daily, the points' tally, the event of the last
  // season and the grown-up children leaving each season, the retirements
  // with their reward and the yearly event; each hands its boundary on to
  // the map in its place among them).
  virtual void ExecuteFrameEvent();
  virtual void ExecuteHourlyEvent();
  virtual void ExecuteTimeZoneEvent();
  virtual void ExecuteDailyEvent();
  virtual void ExecuteMonthlyEvent();
  virtual void ExecuteYearlyEvent();
  virtual void FinalExecuteTimeZoneEvent() {}
  virtual void FinalExecuteDailyEvent();
  // The season report's banner (the town screen shows it while it runs).
  virtual void ShowReportBanner() {}
  // The town rank's report banner, shown when a pass completed one of the
  // rank's conditions or more.
  virtual void ShowRankUpReport() {}
  // The town's advance of one logic frame (the map, missions, owners,
  // prospective residents).
  virtual void UpdateTown();

 private:
  // The clock step and its dispatch; skipped at night while a resident is
  // awake. With auto-save on, the pass whose hour becomes the day's last
  // saves the game at once.
  void TimeEvent();
  // On a weekday hour: at most one owner event drawn among those of this
  // hour and season that win their chance, have not run when once-only,
  // and whose owner's shares the player holds enough of.
  void ExecuteOwnerEvents();
  // The town rank's check (TownRank::Update) while the town-rank flag is
  // unlocked, with the report when it completed a condition.
  void UpdateTownRank();

  int32_t frame_ = 0;
  int32_t eventCheckFrame_ = 0;
  bool eventCheck_ = true;
};

}  // namespace ardel::game
