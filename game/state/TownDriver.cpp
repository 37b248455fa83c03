// The town's logic pass and per-frame work.
#include "game/state/TownDriver.h"

#include "game/state/AppData.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

namespace {
int32_t Wrap(int32_t n) { return n >= 2147483646 ? 0 : n + 1; }
}  // namespace

bool TownDriver::Pass(bool running) {
  frame_ = Wrap(frame_);
  if (running) {
    TimeEvent();
    if (++eventCheckFrame_ >= 2 || eventCheck_) {
      if (eventCheckFrame_ >= 2) eventCheckFrame_ = 0;
      eventCheck_ = false;
      if (AppData::GetInstance().ExecEvent()) return false;
    }
    AppData::GetInstance().UpdateDelayEvents();
    UpdateTown();
  }
  return true;
}

void TownDriver::Frame() { TownServices::Get()->UpdateMapFrame(); }

void TownDriver::TimeEvent() {
  AppData& app = AppData::GetInstance();
  if (app.IsTimeZone(AppData::TIME_ZONE::NIGHT) && TownServices::Get()->IsAnyCitizenAwake()) return;
  const int32_t flags = app.UpdateTime(app.timeFrame_);
  ExecuteFrameEvent();
  if (flags & AppData::FLAG_CHG_HOUR) ExecuteHourlyEvent();
  if (flags & AppData::FLAG_CHG_TIME_ZONE) ExecuteTimeZoneEvent();
  if (flags & AppData::FLAG_CHG_DAILY) ExecuteDailyEvent();
  if (flags & AppData::FLAG_CHG_MONTH) ExecuteMonthlyEvent();
  if (flags & AppData::FLAG_CHG_YEAR) ExecuteYearlyEvent();
  if (flags & AppData::FLAG_CHG_TIME_ZONE) FinalExecuteTimeZoneEvent();
  if (flags & AppData::FLAG_CHG_DAILY) FinalExecuteDailyEvent();
  TownServices::Get()->ExecuteMapTimeEvents(flags);
}

void TownDriver::ExecuteFrameEvent() {}
void TownDriver::ExecuteHourlyEvent() {}
void TownDriver::ExecuteTimeZoneEvent() {}
void TownDriver::ExecuteDailyEvent() {}
void TownDriver::ExecuteMonthlyEvent() {}
void TownDriver::ExecuteYearlyEvent() {}
void TownDriver::UpdateTown() { TownServices::Get()->UpdateMap(); }

}  // namespace ardel::game
