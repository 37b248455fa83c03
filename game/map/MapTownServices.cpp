// The town map's answers to the event engine and the town driver.
#include "game/map/MapTownServices.h"

#include <algorithm>

#include "framework/base/Service.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

namespace {

// The buildings of GetAllBuildingList(true) that `which` picks, counted
// without the list (the event engine counts every frame).
template <class Which>
int32_t CountListedBuildings(Which&& which) {
  // The predicate is handed to the map's own walk, so the lambda here runs just for the buildings
  // it picked and needs no test of its own.
  int32_t n = 0;
  Map::ForEachListedBuilding(true, which, [&](const std::shared_ptr<Map::Building>&) { ++n; });
  return n;
}

// The town screen's map: the one of the saved map index, else the first.
std::shared_ptr<Map> CurrentMap() {
  // A saved index below 0 or past the end falls back to the first map: with two maps, a saved 2
  // gives maps[0]. An empty list gives null, so callers test the result before using it.
  const auto& maps = Map::MapList();
  if (maps.empty()) return nullptr;
  const int32_t i = AppData::GetInstance().SaveI(AppData::SAVEI_MAP_IDX);
  return i >= 0 && i < static_cast<int32_t>(maps.size()) ? maps[static_cast<size_t>(i)] : maps.front();
}

}  // namespace

// The instance has no fields of its own; its answers are read afresh from Map, ChipModel and
// AppData on each call.
void MapTownServices::Install() { Service<TownServices>::Install(std::make_shared<MapTownServices>()); }

int32_t MapTownServices::CitizenCount() { return Map::GetAllCitizenCount(); }

int32_t MapTownServices::CitizenCountOfGender(int32_t gender) {
  int32_t n = 0;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) { n += c->GetGender() == gender ? 1 : 0; });
  return n;
}

int32_t MapTownServices::SickCitizenCount() {
  // MapServices must be installed before this is called, because the pointer is dereferenced even
  // when the town has no residents.
  auto& services = *Service<MapServices>::Get();
  int32_t n = 0;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) { n += services.IsCitizenSick(*c) ? 1 : 0; });
  return n;
}

int32_t MapTownServices::FriendPairCount() { return Map::GetFriendNum(); }

int32_t MapTownServices::AdultCitizenCount() {
  int32_t n = 0;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) {
    // The conditional covers the whole `||`, so a resident adds one or nothing, and the aged count
    // as adults.
    n += c->IsAge(CitizenData::AGE::ADULT) || c->IsAge(CitizenData::AGE::AGED) ? 1 : 0;
  });
  return n;
}

void MapTownServices::AllCitizenGenderGreeting(int32_t count) { Map::AllCitizenGenderGreeting(count); }

int32_t MapTownServices::ApplicantGroupCount() { return Map::GetPreCitizenNumOnEmptyHouse(); }

int32_t MapTownServices::BuildingCount() {
  return CountListedBuildings([](const Map::Building&) { return true; });
}

int32_t MapTownServices::BuildingCountOfType(int32_t chipModelId) {
  // A building without type data matches no id and is left out instead of being read through a
  // null pointer.
  return CountListedBuildings([&](const Map::Building& b) { return b.modelData_ && b.modelData_->id_ == chipModelId; });
}

int32_t MapTownServices::FacilityCount() {
  return CountListedBuildings([](const Map::Building& b) { return b.IsFacility(); });
}

// Finished buildings whose type employs residents and whose growth target
// for recruiting has paid out.
int32_t MapTownServices::RecruitBuildingCount() {
  return CountListedBuildings([](Map::Building& b) {
    if (!b.modelData_ || !b.modelData_->IsPossibleWork()) return false;
    const ChipModel* model = b.ChipModelOf();
    return model && model->IsReceivedTargetReward(ChipModel::TARGET_REWARD::UNLOCK_RECRUIT);
  });
}

// Looks at the current map alone, unlike the counts above that go through Map's static walks.
// Without a map the answer is 0.
int32_t MapTownServices::EmptyHouseCount() {
  const auto map = CurrentMap();
  return map ? map->GetEmptyHouseNum() : 0;
}

int64_t MapTownServices::AreaBonusTotal(int32_t kind) { return Map::GetTotalBonus(kind); }

int32_t MapTownServices::MatchingCompleteCount() {
  int32_t n = 0;
  // Empty places in the list add nothing; the null test comes first in the condition and guards
  // the read of isComplete_.
  for (const auto& m : AppData::GetInstance().matchingList_) n += m && m->isComplete_ ? 1 : 0;
  return n;
}

int32_t MapTownServices::TownHallCount() {
  return CountListedBuildings([](const Map::Building& b) { return b.IsTownHall(); });
}

int64_t MapTownServices::TotalBuildCount() { return ChipModel::GetTotalBuildCount(); }

// Gives one id per building, not per type: two buildings of type 7 that carry the bonus put 7 in
// the list twice. The walk is asked with false here, whereas the counting methods ask with true.
std::vector<int32_t> MapTownServices::BonusBuildingTypes(int32_t kind) {
  std::vector<int32_t> out;
  Map::ForEachListedBuilding(false, [&](const std::shared_ptr<Map::Building>& b) {
    if (!b->modelData_) return;
    const auto model = b->GetChipModel();
    if (model && model->HasBonus(kind) && model->IsReceiveBonus()) out.push_back(b->modelData_->id_);
  });
  return out;
}

// ---- Building-type records ----

bool MapTownServices::HasChipModel(int32_t chipModelId) { return ChipModel::GetInstance(chipModelId) != nullptr; }

// An unknown id answers 0, the same as a type nobody has visited; HasChipModel tells the two
// apart. The build count, total sales and level below follow the same rule.
int64_t MapTownServices::ChipModelVisitNum(int32_t chipModelId) {
  const auto m = ChipModel::GetInstance(chipModelId);
  return m ? m->visitNum_ : 0;
}

int64_t MapTownServices::ChipModelBuildCount(int32_t chipModelId) {
  const auto m = ChipModel::GetInstance(chipModelId);
  return m ? m->buildCount_ : 0;
}

int64_t MapTownServices::ChipModelTotalSales(int32_t chipModelId) {
  const auto m = ChipModel::GetInstance(chipModelId);
  return m ? m->totalSales_ : 0;
}

// The month's sales are not read from the type's record like the total above; Map works them out
// from the type's master data, so a record without data_ answers 0.
int64_t MapTownServices::ChipModelMonthlySales(int32_t chipModelId) {
  const auto m = ChipModel::GetInstance(chipModelId);
  return m && m->data_ ? Map::GetMonthlySales(*m->data_) : 0;
}

int32_t MapTownServices::ChipModelLevelId(int32_t chipModelId) {
  const auto m = ChipModel::GetInstance(chipModelId);
  return m ? m->GetLevel() : 0;
}

bool MapTownServices::AllChipModelLevelMax() {
  for (const auto& m : AppData::GetInstance().chipModelList_) {
    // Dummies and types without levels can never reach a top level, so counting them would hold
    // the answer at false. If every record is skipped, the answer is true.
    if (!m || !m->data_ || m->data_->isDummy_ || !m->data_->hasLevel_) continue;
    if (!m->IsLevelMax()) return false;
  }
  return true;
}

void MapTownServices::UnlockBuildCost(int32_t chipModelId) {
  if (const auto m = ChipModel::GetInstance(chipModelId)) m->isPossibleBuildCost_ = true;
}

// The type's buildings take the raised bonus at once (their land price,
// popularity or comfort, and so the town's totals).
void MapTownServices::AddChipModelBonus(int32_t chipModelId, int32_t kind, int32_t amount) {
  const auto m = ChipModel::GetInstance(chipModelId);
  if (!m) return;
  // The record has to be raised before the maps are walked, since each map is given this same
  // record to refresh its buildings from.
  m->AddBonus(kind, amount);
  for (const auto& map : Map::MapList()) {
    if (map) map->UpdateBuildingBonuses(*m);
  }
}

void MapTownServices::AddChipModelStock(int32_t chipModelId, int32_t count) {
  if (const auto m = ChipModel::GetInstance(chipModelId)) m->AddHaveNum(count);
}

// ---- Completion counts ----

std::array<int64_t, 2> MapTownServices::BuildingTargetCounts() {
  // The pairs in this group hold the completed number first and the full number second.
  return {ChipModel::GetTotalBuildingTargetCompleteNum(), ChipModel::allBuildingTargetNum_};
}

std::array<int64_t, 2> MapTownServices::ChipModelFindCounts() {
  int64_t found = 0, all = 0;
  for (const auto& m : AppData::GetInstance().chipModelList_) {
    // The skip stands before both counters so that they cover the same records: ten records with
    // two dummies, three of the others found, give {3, 8}.
    if (!m || !m->data_ || m->data_->isDummy_) continue;
    ++all;
    found += m->isFind_ ? 1 : 0;
  }
  return {found, all};
}

std::array<int64_t, 2> MapTownServices::OpenCellCounts() {
  const auto map = CurrentMap();
  // Without a map both numbers are 0, so a caller that wants a ratio must handle a zero total.
  if (!map) return {0, 0};
  int64_t open = 0, all = 0;
  map->ForEachChip([&](const MapChip& chip, int32_t, int32_t) {
    ++all;
    // A cell is open when its location is -1; any other value adds to the total alone.
    open += chip.GetLocation() == -1 ? 1 : 0;
  });
  return {open, all};
}

int64_t MapTownServices::YearlySales() { return Map::GetTotalYearlySales(); }

int64_t MapTownServices::YearlyTouristNum() { return Map::GetTotalYearlyTouristNum(); }

int64_t MapTownServices::CitizenYearlyMoney() {
  int64_t sum = 0;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) { sum += c->yearlyMoney_; });
  return sum;
}

// A building type found, on the line-up and not yet looked at in the build
// menu: the main menu's build button shows NEW.
bool MapTownServices::HasNewChipModel() {
  // The line-up flag comes from the master data, while found and new come from the player's
  // record, so all three have to agree on one record.
  for (const auto& m : AppData::GetInstance().chipModelList_)
    if (m && m->data_ && m->isFind_ && m->data_->isOnLineup_ && m->isNew_) return true;
  return false;
}

int32_t MapTownServices::CurrentMapId() {
  const auto map = CurrentMap();
  return map && map->mapData_ ? map->mapData_->id_ : -1;
}

int32_t MapTownServices::CurrentWeatherId() {
  const auto map = CurrentMap();
  return map && map->weatherData_ ? map->weatherData_->id_ : -1;
}

// The weather is looked up by its id, not by its position in the table. An unknown id leaves every
// map as it was, and a known one goes to all maps, although CurrentWeatherId reads just the
// current one.
void MapTownServices::SetWeather(int32_t weatherId) {
  std::shared_ptr<WeatherData> weather;
  for (const auto& w : Data::GetInstance().weatherData().Slots()) {
    if (w && w->id_ == weatherId) weather = w;
  }
  if (!weather) return;
  for (const auto& m : Map::MapList()) m->SetWeather(weather);
}

// Only the current map is ticked by this and by UpdateMapFrame; the calendar events below go
// through Map's static methods instead.
void MapTownServices::UpdateMap() {
  if (const auto map = CurrentMap()) map->Update();
}

void MapTownServices::UpdateMapFrame() {
  if (const auto map = CurrentMap()) map->Update2();
}

// The flags are independent bits, and the frame event runs on every call whatever they hold. The
// order is from the shortest period to the longest: hour, daily and month bits together run frame,
// hourly, daily, then monthly.
void MapTownServices::ExecuteMapTimeEvents(int32_t flags) {
  ExecuteMapFrameEvent();
  if (flags & AppData::FLAG_CHG_HOUR) ExecuteMapHourlyEvent();
  if (flags & AppData::FLAG_CHG_TIME_ZONE) ExecuteMapTimeZoneEvent();
  if (flags & AppData::FLAG_CHG_DAILY) ExecuteMapDailyEvent();
  if (flags & AppData::FLAG_CHG_MONTH) ExecuteMapMonthlyEvent();
  if (flags & AppData::FLAG_CHG_YEAR) ExecuteMapYearlyEvent();
}

void MapTownServices::ExecuteMapFrameEvent() { Map::ExecuteFrameEvent(); }
void MapTownServices::ExecuteMapHourlyEvent() { Map::ExecuteHourlyEvent(); }
void MapTownServices::ExecuteMapTimeZoneEvent() { Map::ExecuteTimeZoneEvent(); }
void MapTownServices::ExecuteMapDailyEvent() { Map::ExecuteDailyEvent(); }

// The maps' step runs before the type records' step, here and in the yearly event; keep both calls
// when changing either.
void MapTownServices::ExecuteMapMonthlyEvent() {
  Map::ExecuteMonthlyEvent();
  ChipModel::ExecuteMonthlyEvent();
}

void MapTownServices::ExecuteMapYearlyEvent() {
  Map::ExecuteYearlyEvent();
  ChipModel::ExecuteYearlyEvent();
}

int64_t MapTownServices::MonthlySales() { return Map::GetMonthlySales(); }

namespace {

// The residents of age stage `age` whose life at it is over (the resident
// answers), in resident order, each marked to leave town.
std::vector<std::shared_ptr<Citizen>> MarkLeaving(int32_t age) {
  auto& people = *Service<MapServices>::Get();
  std::vector<std::shared_ptr<Citizen>> out;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) {
    if (c && c->IsAge(age) && people.IsCitizenLifeMax(*c)) out.push_back(c);
  });
  // Marking waits until the walk has ended, so every resident is tested before any flag changes.
  // The returned pointers also keep the residents alive for the caller.
  for (const auto& c : out) c->isLeave_ = true;
  return out;
}

// The departure screens take the residents as their ids, one a line (tab
// separated), in resident order.
String IdList(const std::vector<std::shared_ptr<Citizen>>& list) {
  std::vector<String> ids;
  // No null test is needed, because MarkLeaving puts only non-null residents in its list.
  for (const auto& c : list) ids.push_back(c->id_);
  return ResidentIdText(ids);
}

void PushScreen(const ScreenRequest& request) { ScriptScreenServices::Get()->Push(request); }

}  // namespace

int32_t MapTownServices::LeaveGrownChildren() {
  const auto leaving = MarkLeaving(CitizenData::AGE::CHILD);
  // The screen is pushed only when somebody leaves, so no empty departure screen appears; the
  // returned count is 0 then.
  if (!leaving.empty()) PushScreen(LeavingResidentsScreen(IdList(leaving)));
  return static_cast<int32_t>(leaving.size());
}

TownServices::Retirement MapTownServices::RetireAgedCitizens() {
  const auto retiring = MarkLeaving(CitizenData::AGE::AGED);
  Retirement out;
  // With nobody retiring, the untouched Retirement goes back and neither screen is pushed.
  if (retiring.empty()) return out;
  // The departure shows first, then the retired list (the year's best marked).
  const String ids = IdList(retiring);
  PushScreen(LeavingResidentsScreen(ids));
  PushScreen(RetiredResidentsScreen(ids));
  auto& people = *Service<MapServices>::Get();
  auto& list = AppData::GetInstance().retireCitizenList_;
  for (const auto& c : retiring) {
    list.push_back(c);
    // One entry is appended and at most one dropped from the front, so a full list stays at
    // RETIRE_CITIZEN_MAX and keeps the newest residents. Those dropped still count towards the
    // reward and the total.
    if (list.size() > static_cast<size_t>(AppData::RETIRE_CITIZEN_MAX)) list.erase(list.begin());
    // A resident without level data is judged against a maximum of 0.
    const int32_t happinessMax = c->levelData_ ? c->levelData_->happinessMax_ : 0;
    const int32_t verdict = CitizenResultData::GetIndex(c->happiness_, happinessMax);
    // The verdict may have no record. The resident is then still reported as retired, with a null
    // result, and adds nothing to the reward but is included in the count.
    const CitizenResultData* result = Data::GetInstance().citizenResultData().TryAt(verdict);
    people.CitizenRetired(*c, result);
    if (result) out.reward += result->reward_;
  }
  out.count = static_cast<int32_t>(retiring.size());
  return out;
}

bool MapTownServices::HasRankingBuildings() { return !Map::GetRankingBuildingList().empty(); }

bool MapTownServices::IsAnyCitizenAwake() {
  const auto map = CurrentMap();
  return map && map->IsAnyCitizenAwake();
}

}  // namespace ardel::game
