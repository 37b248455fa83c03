// The town's logic pass and per-frame work.
#include "game/state/TownDriver.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <vector>

#include "framework/app/services/HostServices.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Point.h"
#include "game/state/Records.h"
#include "game/state/Shop.h"
#include "game/state/Toast.h"
#include "game/state/TownMeeting.h"
#include "game/state/TownRank.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

namespace {
// Advances the town by one logic pass and fans the clock's boundaries out to the game state and
// the map. Pass steps the clock through TimeEvent, polls for scripted events, then runs the delay
// events, the town's advance and the rank check. TimeEvent takes one set of flags from the clock
// and calls the handlers from the shortest period to the longest, then the final ones, then the
// auto-save. Frame is separate and runs whether or not the town does. State lives mainly in the
// AppData singleton and behind TownServices, so the order of calls decides what each handler sees.
int32_t Wrap(int32_t n) { return n >= 2147483646 ? 0 : n + 1; }

// The scripted events the calendar raises.
constexpr int32_t EVENT_YEARLY = 0;
constexpr int32_t EVENT_RANKING_ANNOUNCE = 1;
constexpr int32_t EVENT_RANKING_NONE = 4;
constexpr int32_t EVENT_LAST_SEASON = 6;
constexpr int32_t RANKING_SEASON = 2;
constexpr int32_t RANKING_HOUR = 1;
constexpr int32_t LAST_SEASON = 3;
// The two caps below bound saved counters, which stop there instead of growing on.
constexpr int32_t LEAVE_CHILD_NUM_MAX = 99999;
constexpr int32_t RETIRE_NUM_MAX = 999;

// Null while AppData holds no fever, so callers test the result before using it.
Fever* GetFever() { return AppData::GetInstance().fever_.get(); }
}  // namespace

bool TownDriver::Pass(bool running) {
  frame_ = Wrap(frame_);
  if (running) {
    TimeEvent();
    // Polls on every second running pass, or at once when eventCheck_ is set. From a new driver,
    // pass 1 polls through the flag with the counter at 1, pass 2 polls as the counter reaches 2
    // and resets it, pass 3 does not and pass 4 does.
    if (++eventCheckFrame_ >= 2 || eventCheck_) {
      if (eventCheckFrame_ >= 2) eventCheckFrame_ = 0;
      eventCheck_ = false;
      // The clock has already stepped here; leaving now skips the delay events, the town's advance
      // and the rank check for this pass.
      if (AppData::GetInstance().ExecEvent()) return false;
    }
    AppData::GetInstance().UpdateDelayEvents();
    UpdateTown();
  }
  UpdateTownRank();
  return true;
}

void TownDriver::UpdateTownRank() {
  TownRank* rank = AppData::GetInstance().townRank_.get();
  if (rank == nullptr || !Menu::IsUnlock(Menu::FLAG::TOWN_RANK)) return;
  // The count is taken before Update so that a rise can be seen. Several conditions completed in
  // one pass show one report.
  const int32_t before = rank->GetCondCompleteNum();
  rank->Update();
  if (rank->GetCondCompleteNum() > before) ShowRankUpReport();
}

void TownDriver::Frame() {
  TownServices::Get()->UpdateMapFrame();
  if (Fever* f = GetFever()) f->_update();
}

void TownDriver::TimeEvent() {
  AppData& app = AppData::GetInstance();
  // Returning before UpdateTime holds the clock, so no frame event or boundary handler runs
  // either; the rest of the pass still does.
  if (app.IsTimeZone(AppData::TIME_ZONE::NIGHT) && TownServices::Get()->IsAnyCitizenAwake()) return;
  // The flags are read once, so one step can cross several boundaries and each handler sees the
  // clock as already moved on.
  const int32_t flags = app.UpdateTime(app.timeFrame_);
  ExecuteFrameEvent();
  if (flags & AppData::FLAG_CHG_HOUR) ExecuteHourlyEvent();
  if (flags & AppData::FLAG_CHG_TIME_ZONE) ExecuteTimeZoneEvent();
  if (flags & AppData::FLAG_CHG_DAILY) ExecuteDailyEvent();
  if (flags & AppData::FLAG_CHG_MONTH) ExecuteMonthlyEvent();
  if (flags & AppData::FLAG_CHG_YEAR) ExecuteYearlyEvent();
  if (flags & AppData::FLAG_CHG_TIME_ZONE) FinalExecuteTimeZoneEvent();
  if (flags & AppData::FLAG_CHG_DAILY) FinalExecuteDailyEvent();
  // Synchronous, in the pass that crossed into the last hour.
  if (app.SysSaveI(AppData::SYSSAVEI_AUTO_SAVE) == 1 && (flags & AppData::FLAG_CHG_HOUR) &&
      app.GetHour() == AppData::GetHourMax()) {
    // A failed save (a full disk) is told the way the save dialog tells it;
    // the town goes on and the next day's save tries again.
    try {
      app.SaveGame(false, true);
    } catch (const std::exception& e) {
      stage::util::Log::Error(String(u"auto-save failed"), &e);
      Toast::Add(BaseGame::LT(String(u"セーブに失敗しました"), String()), nullptr);
    }
  }
}

void TownDriver::ExecuteFrameEvent() {
  TownServices::Get()->ExecuteMapFrameEvent();
  Owner::ExecuteFrameEvent();
  if (Fever* f = GetFever()) f->_executeFrameEvent();
}

void TownDriver::ExecuteHourlyEvent() {
  AppData& app = AppData::GetInstance();
  // The ranking event is raised before the owner events and the map's hourly work, and needs its
  // unlock value to be exactly 1.
  if (app.SaveI(AppData::SAVEI_UNLOCK_RANKING) == 1 && app.GetMonth() == RANKING_SEASON &&
      app.GetHour() == RANKING_HOUR && !app.isHoliday()) {
    app.ExecEvent(TownServices::Get()->HasRankingBuildings() ? EVENT_RANKING_ANNOUNCE : EVENT_RANKING_NONE,
                  String::Empty());
  }
  if (!app.isHoliday()) ExecuteOwnerEvents();
  TownServices::Get()->ExecuteMapHourlyEvent();
  TownRevitalization::ExecuteHourlyEvent();
  TownMeeting::ExecuteHourlyEvent();
  if (Fever* f = GetFever()) f->_executeHourlyEvent();
}

void TownDriver::ExecuteOwnerEvents() {
  AppData& app = AppData::GetInstance();
  // One bit per event that has been chosen; handled unsigned here and stored back as int32_t.
  const auto mask = static_cast<uint32_t>(app.SaveI(AppData::SAVEI_OWNER_EVENT_EXECUTE_INDEX));
  std::vector<const OwnerEventData*> candidates;
  for (const auto& e : Data::GetInstance().ownerEventData().Slots()) {
    if (!e || e->hour_ != app.GetHour() || e->season_ != app.GetMonth()) continue;
    // The chance is drawn for every event of this hour and season.
    if (LibRandom::Random(100) >= e->rate_) continue;
    // The checks from here on follow the draw, so an event they reject has still used up a random
    // number.
    if (e->once_ && e->IsExecuted(mask)) continue;
    const Owner* owner = Owner::Get(e->ownerId_);
    // An owner without a stock record rules the event out, even when it asks for no shares.
    if (!owner || !owner->stockPrice_ || owner->stockPrice_->haveStockNum_ < e->stockPriceHaveNum_) continue;
    candidates.push_back(e.get());
  }
  if (candidates.empty()) return;
  const OwnerEventData* chosen =
      candidates[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(candidates.size())))];
  // The bit is saved before the script runs and for repeatable events too, though only once-only
  // events are tested against it.
  app.SetSaveI(AppData::SAVEI_OWNER_EVENT_EXECUTE_INDEX, static_cast<int32_t>(mask | chosen->GetExecuteBit()));
  const Array<Array<int32_t>> script = chosen->execScript_;
  app.ExecuteScript(script, String::Empty(), Array<int32_t>(), 0, false);
}

void TownDriver::ExecuteTimeZoneEvent() {
  AppData& app = AppData::GetInstance();
  auto town = TownServices::Get();
  // The season's last time zone: the season report.
  if (app.isHoliday() && app.IsTimeZone(AppData::TIME_ZONE::NIGHT)) {
    const int64_t sales64 = town->MonthlySales();
    // Clamped before narrowing: sales of 3000000000 are reported as 2147483647 instead of turning
    // negative and missing the best-season check.
    const auto sales = static_cast<int32_t>(std::clamp<int64_t>(sales64, INT32_MIN, INT32_MAX));
    std::shared_ptr<WeatherData> weather;
    const int32_t weatherId = town->CurrentWeatherId();
    for (const auto& w : Data::GetInstance().weatherData().Slots()) {
      // Without a matching record the weather stays null and the report is added all the same.
      if (w && w->id_ == weatherId) weather = w;
    }
    Report::Add(sales, app.GetMonth(), std::move(weather));
    ShowReportBanner();
    app.SetSaveI(AppData::SAVEI_TMP_HAPPINESS, 0);
    // Compares the clamped figure, and an equal result leaves the record as it is.
    if (sales > app.SaveI(AppData::SAVEI_BEST_SEASON_SALES)) app.SetSaveI(AppData::SAVEI_BEST_SEASON_SALES, sales);
  }
  // The map's own step comes last, after the season's sales and weather have been read for the
  // report.
  town->ExecuteMapTimeZoneEvent();
}

void TownDriver::ExecuteDailyEvent() {
  TownServices::Get()->ExecuteMapDailyEvent();
  Owner::ExecuteDailyEvent();
  Shop::ExecuteDailyEvent();
}

void TownDriver::ExecuteMonthlyEvent() {
  AppData& app = AppData::GetInstance();
  auto town = TownServices::Get();
  // A town without residents does not get the last-season event.
  if (town->CitizenCount() > 0 && app.GetMonth() == LAST_SEASON) {
    app.ExecEvent(EVENT_LAST_SEASON, String::Empty());
  }
  Point::ExecuteMonthlyEvent();
  town->ExecuteMapMonthlyEvent();
  Owner::ExecuteMonthlyEvent();
  // Grown-up children leave: counted once a season, however many go.
  if (town->LeaveGrownChildren() > 0) {
    app.SetSaveI(AppData::SAVEI_LEAVE_CHILD_NUM,
                 std::min(app.SaveI(AppData::SAVEI_LEAVE_CHILD_NUM) + 1, LEAVE_CHILD_NUM_MAX));
  }
  stage::ui::MaterialManager::GetInstance().RemoveInvalidMaterials();
  // The host's clean-up runs on the UI thread.
  stage::ui::UiThread::RunOnUiThread([] { Service<stage::ui::HostServices>::Get()->ReleaseUnusedAssets(); }, false);
}

void TownDriver::ExecuteYearlyEvent() {
  AppData& app = AppData::GetInstance();
  auto town = TownServices::Get();
  const TownServices::Retirement retired = town->RetireAgedCitizens();
  if (retired.count > 0) {
    // Retirements can come without a reward; they are still counted below.
    if (retired.reward > 0) {
      ScriptScreenServices::Get()->PushPropertyReward(AppData::PROPERTY_TYPE::PTS4, retired.reward);
    }
    // Adds every retired resident, unlike the leaving children, who add one per season: 998 plus 3
    // is stored as 999.
    app.SetSaveI(AppData::SAVEI_RETIRE_NUM,
                 std::min(app.SaveI(AppData::SAVEI_RETIRE_NUM) + retired.count, RETIRE_NUM_MAX));
  }
  Owner::ExecuteYearlyEvent();
  app.ExecEvent(EVENT_YEARLY, String::Empty());
  town->ExecuteMapYearlyEvent();
}

// Missions take their daily step after the shop's new line-up and after any season or year
// handlers of the same clock step.
void TownDriver::FinalExecuteDailyEvent() { Mission::ExecuteDailyEvent(); }

// Reached only in a running pass whose poll opened no screen. The map moves before the missions
// and owners, and the people come last.
void TownDriver::UpdateTown() {
  auto town = TownServices::Get();
  town->UpdateMap();
  Mission::Update();
  Owner::Update();
  town->UpdatePeople();
}

}  // namespace ardel::game
