// The people side of a building record: a house's residents, their ticks,
// births, proposals and the value of living there; a facility's queues,
// staff, histories, sales, level-dependent prices and crops.
#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/io/runtime/Log.h"
#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

// ---- Houses ----

std::shared_ptr<Citizen> MapBuilding::GetCitizen(const String& citizenId) const {
  // Empty entries are skipped, and an id that lives elsewhere gives null, which callers here use
  // as the test for "still a resident".
  for (const auto& c : citizenList_) {
    if (c && c->id_ == citizenId) return c;
  }
  return nullptr;
}

void MapBuilding::Leave(const String& citizenId) {
  // The predicate also writes: each citizen taken out first gets the id of this house's model, or
  // -1 if it has none, while the entry is still at hand.
  std::erase_if(citizenList_, [&](const std::shared_ptr<Citizen>& c) {
    if (!c || c->id_ != citizenId) return false;
    c->houseModelDataIdWhenLeft_ = modelData_ ? modelData_->id_ : -1;
    return true;
  });
  // Done even if nobody was erased, so the staying list cannot keep an id that was asked to leave.
  RemoveStaying(citizenId);
}

bool MapBuilding::IsStaying(const String& citizenId) const {
  return std::find(stayCitizenIdList_.begin(), stayCitizenIdList_.end(), citizenId) != stayCitizenIdList_.end();
}

void MapBuilding::AddStaying(const String& citizenId) {
  // The check keeps each id in the list once; IsAbsence only looks at whether the list is empty,
  // so every arrival needs its matching RemoveStaying.
  if (!IsStaying(citizenId)) PushOverSpare(stayCitizenIdList_, spareStayIds_, citizenId);
}

void MapBuilding::NoteViewer(const String& citizenId) {
  if (std::find(preCitizenHistoryList_.begin(), preCitizenHistoryList_.end(), citizenId) ==
      preCitizenHistoryList_.end()) {
    PushOverSpare(preCitizenHistoryList_, spareViewerIds_, citizenId);
  }
}

void MapBuilding::RemoveStaying(const String& citizenId) {
  RemoveIntoSpares(stayCitizenIdList_, spareStayIds_, SPARE_STAY_IDS_MAX,
                   [&](const String& id) { return id == citizenId; });
}

int64_t MapBuilding::GetAllCitizenMoney() const {
  int64_t sum = 0;
  // Summed in 64 bits, as several purses together may pass the 32-bit range. Entries are read
  // without a null check here, unlike in GetCitizen.
  for (const auto& c : citizenList_) sum += c->money_;
  return sum;
}

bool MapBuilding::IsPreCitizenError(const Map& map, const Array<std::shared_ptr<Citizen>>& group) const {
  // A group that is null, empty or without a first member is not reported as an error. Otherwise
  // the first member stands for the group: the answer is true when no walker on the map carries
  // that id.
  if (group.IsNull() || group.Length() == 0 || !group[0]) return false;
  const String& id = group[0]->id_;
  return std::none_of(map.psnger_.begin(), map.psnger_.end(),
                      [&](const std::shared_ptr<Psnger>& w) { return w->citizenId_ == id; });
}

int32_t MapBuilding::GetLivingBonus(const Citizen& citizen) {
  const auto& m = Define::CITIZEN_LIVING_BONUS_METHOD;
  const int32_t landPrice = GetBonus(ChipModel::BONUS::LAND_PRICE);
  const int32_t comfort = GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING);
  // The ceiling of tenths in single precision.
  const float r = std::ceil(static_cast<float>(comfort) / 100.0f * 10.0f) / 10.0f;
  // Comfort works as a factor in steps of a tenth, rounded up: 25 gives 2.5, then 3, then 0.3.
  // With m[1] / m[2] at 0 and a land price of 100 that adds 30. The product is cut to a whole
  // number before the flat bonuses of the citizen's data and level are added.
  const double add = static_cast<double>(r) * (static_cast<double>(m[1]) / m[2] + landPrice);
  int32_t value = m[0] + static_cast<int32_t>(std::trunc(add));
  if (citizen.data_) value += citizen.data_->livingBonus_;
  if (citizen.levelData_) value += citizen.levelData_->livingBonus_;
  return value;
}

bool MapBuilding::IsPossibleLiving(const Citizen& citizen) {
  // No level data, or fewer than two conditions, means the citizen makes no demands. Otherwise
  // entry 0 is the least land price and entry 1 the least comfort, and both must be reached.
  if (!citizen.levelData_ || citizen.levelData_->livingCond_.IsNull() || citizen.levelData_->livingCond_.Length() < 2) {
    return true;
  }
  return GetBonus(ChipModel::BONUS::LAND_PRICE) >= citizen.levelData_->livingCond_[0] &&
         GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING) >= citizen.levelData_->livingCond_[1];
}

bool MapBuilding::HasCitizenRequest() const {
  auto& services = *Service<MapServices>::Get();
  return std::any_of(citizenList_.begin(), citizenList_.end(),
                     [&](const std::shared_ptr<Citizen>& c) { return services.HasCitizenRequest(*c); });
}

bool MapBuilding::IsAbsence() const {
  if (!stayCitizenIdList_.empty()) return false;
  // With no resident staying, a pet that is not hidden still keeps the house from counting as
  // absent.
  return !pet_ || Service<MapServices>::Get()->IsPetHidden(*pet_);
}

bool MapBuilding::IsEveryoneSleeping(const Map& map) const {
  auto& services = *Service<MapServices>::Get();
  for (const auto& c : citizenList_) {
    for (const auto& w : map.psnger_) {
      // Only residents with a walker on this map can make the answer false. A resident without one
      // is passed over, so an empty house, or one whose residents have no walkers here, gives
      // true.
      if (w->citizenId_ != c->id_) continue;
      const int32_t motion = services.PsngerMotionId(*w);
      if (motion != 4 && motion != 5) return false;
    }
  }
  return true;
}

void MapBuilding::RemoveAllPreCitizens(Map& map) {
  auto& services = *Service<MapServices>::Get();
  // Only the first member of each group is looked up among the walkers. The list is cleared last
  // because the ids are read from it, and the inner loop relies on DeletePsnger leaving
  // map.psnger_ at its size.
  for (const auto& group : preCitizenList_) {
    if (group.IsNull() || group.Length() == 0 || !group[0]) continue;
    for (const auto& w : map.psnger_) {
      if (w->citizenId_ == group[0]->id_) services.DeletePsnger(*w);
    }
  }
  preCitizenList_.clear();
}

void MapBuilding::_initHouse() {
  citizenList_.clear();
  babyPeriod_ = 0;
  pet_ = nullptr;
  letterList_.clear();
  stayCitizenIdList_.clear();
}

void MapBuilding::UpdateHouse(Map& map) {
  (void)map;
  auto& services = *Service<MapServices>::Get();
  // A high-water mark: residents who spend or move out do not lower it here. If it stands at 500
  // and the residents now hold 300, it stays 500.
  citizenMoney_ = static_cast<int32_t>(std::max<int64_t>(citizenMoney_, GetAllCitizenMoney()));
  if (pet_) services.PetUpdate(*pet_);
  if (!exitQueueList_.empty()) {
    // Only the front entry counts down; those behind it start once they reach the front. A wait of
    // 2 falls to 1 and 0 on two updates, and the third removes the entry, so the next one begins
    // an update later.
    MapQueue& head = *exitQueueList_.front();
    if (head.wait_ > 0) {
      --head.wait_;
    } else {
      // Moved out before the erase, so the entry itself lives on and can be kept for AddExitQueue
      // to use again.
      std::shared_ptr<MapQueue> done = std::move(exitQueueList_.front());
      exitQueueList_.erase(exitQueueList_.begin());
      KeepSpare(spareExitQueue_, std::move(done), SPARE_EXIT_QUEUE_MAX);
    }
  }
  // Letters to someone who no longer lives here are dropped, which also covers residents removed
  // by Leave since the last update.
  std::erase_if(letterList_, [&](const std::shared_ptr<CitizenLetter>& l) { return !GetCitizen(l->toCitizenId_); });
  for (const auto& c : citizenList_) {
    if (!services.HasCitizenRequest(*c)) services.UpdateCitizenRequest(*c);
  }
}

void MapBuilding::AddExitQueue(const String& citizenId, int32_t wait) {
  // A kept entry is made over, so the kept id's room is written over.
  std::shared_ptr<MapQueue> q = RenewedOrNew(TakeSpare(spareExitQueue_));
  q->citizenId_ = citizenId;
  q->wait_ = wait;
  exitQueueList_.push_back(std::move(q));
}

void MapBuilding::RemoveExitQueue(const String& citizenId) {
  RemoveIntoSpares(exitQueueList_, spareExitQueue_, SPARE_EXIT_QUEUE_MAX,
                   [&](const std::shared_ptr<MapQueue>& q) { return q && q->citizenId_ == citizenId; });
}

void MapBuilding::ExecuteHouseHourlyEvent(Map& map) {
  (void)map;
  // Called for any hour, but proposals are made only when the hour is 11.
  if (AppData::GetInstance().GetHour() != 11) return;
  auto& services = *Service<MapServices>::Get();
  std::vector<String> handled;
  // A proposal may change the house.
  ForEachAsFound(citizenList_, eventResidents_, [&](Citizen& c) {
    // The list of handled ids is shared by the whole pass: a resident whose id ProposeInHouse has
    // put there is skipped when their own turn comes. The cheap tests stand first, so the proposal
    // runs only for singles not yet handled.
    return services.IsSingle(c) && std::find(handled.begin(), handled.end(), c.id_) == handled.end() &&
           services.ProposeInHouse(*this, c, handled);
  });
}

void MapBuilding::ExecuteHouseTimeZoneEvent(Map& map) {
  auto& services = *Service<MapServices>::Get();
  AppData& app = AppData::GetInstance();
  if (app.IsTimeZone(AppData::TIME_ZONE::MORNING)) {
    // A house without room starts the wait for a baby over, so time spent full does not count
    // towards it.
    if (IsCitizenFull()) {
      babyPeriod_ = 0;
    } else {
      std::vector<std::shared_ptr<Citizen>> couple;
      for (const auto& c : citizenList_) {
        if (c->IsAge(CitizenData::AGE::ADULT) && services.IsMarried(*c)) couple.push_back(c);
      }
      // Exactly two married adults are needed; a third one in the house stops the count just as a
      // lone one does. Each of them must also have a partner id that belongs to a resident, so a
      // spouse living elsewhere does not qualify.
      bool ok = couple.size() == 2;
      for (size_t i = 0; ok && i < couple.size(); ++i) {
        const String partner = services.GetMarriedPartnerId(*couple[i]);
        if (partner.IsNullOrEmpty() || !GetCitizen(partner)) ok = false;
      }
      if (!ok) {
        babyPeriod_ = 0;
      } else if (babyPeriod_ <= 3) {
        // Four qualifying mornings in a row take the count from 0 to 4, and the birth is tried on
        // the next one. Any morning that fails the test above sets it back to 0. The cap must stay
        // above 3 or the birth branch is not reached.
        babyPeriod_ = std::min(babyPeriod_ + 1, BABY_PERIOD_MAX);
      } else {
        const String id = Map::GetNewCitizenId();
        std::shared_ptr<Citizen> child = id.IsNullOrEmpty() ? nullptr : services.NewBaby(*couple[0], *couple[1], id);
        // Without a new id or a child the count is left as it is, so the birth is tried again on
        // the next qualifying morning.
        if (child) {
          // One above the higher parent: generations 2 and 4 give 5, held at the maximum. The
          // saved record is written only when the child passes it.
          child->generationCount_ = std::min(std::max(couple[0]->generationCount_, couple[1]->generationCount_) + 1,
                                             Citizen::GENERATION_COUNT_MAX);
          if (child->generationCount_ > app.SaveI(AppData::SAVEI_BEST_CITIZEN_GENERATION)) {
            app.SetSaveI(AppData::SAVEI_BEST_CITIZEN_GENERATION, child->generationCount_);
          }
          map.AddNewCitizen(*this, child);
          // A house without a position still gets the new resident through AddNewCitizen, but no
          // walker, as there is no cell to put one on.
          if (pos_) {
            map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE,
                          child->data_ ? child->data_->id_ : -1, child->id_, CitizenData::AGE::BABY, *pos_, child,
                          nullptr);
          }
          services.PushNewBaby(citizenList_);
          app.SetSaveI(AppData::SAVEI_BORN_BABY_NUM, std::min(app.SaveI(AppData::SAVEI_BORN_BABY_NUM) + 1, 999));
          babyPeriod_ = 0;
        }
      }
    }
  }
  // Runs in every time zone, not only in the morning, and after the birth step.
  ForEachAsFound(citizenList_, eventResidents_, [&](Citizen& c) { services.CitizenTimeZoneEvent(c); });
}

bool MapBuilding::ExecuteHouseDailyEvent() {
  auto& services = *Service<MapServices>::Get();
  // Emptied each day, so NoteViewer records a viewer once a day and not once for good.
  ClearIntoSpares(preCitizenHistoryList_, spareViewerIds_, SPARE_VIEWER_IDS_MAX);
  bool sick = false;
  ForEachAsFound(citizenList_, eventResidents_, [&](Citizen& c) {
    services.CitizenDailyEvent(c);
    // Asked after the resident's daily event, so an illness that begins in it counts on the same
    // day.
    if (services.IsCitizenSick(c)) sick = true;
  });
  return sick;
}

void MapBuilding::ExecuteHouseMonthlyEvent() {
  auto& services = *Service<MapServices>::Get();
  ForEachAsFound(citizenList_, eventResidents_, [&](Citizen& c) { services.CitizenMonthlyEvent(c); });
}

void MapBuilding::ExecuteHouseYearlyEvent() {
  for (const auto& c : citizenList_) c->yearlyMoney_ = 0;
}

// ---- Facilities ----

namespace {

// The next seat: a model without seats always gives seat 0.
int32_t NextSeat(int32_t index, int32_t visitMax) { return visitMax <= 0 ? 0 : (index + visitMax + 1) % visitMax; }

bool SeatHeld(const ArenaList<std::shared_ptr<MapQueue>>& queue, int32_t seat) {
  return std::any_of(queue.begin(), queue.end(), [&](const auto& q) { return q && q->index_ == seat; });
}

// The seat index turns by one; a seat someone in the same queue still holds
// (a seat freed out of turn comes round while the one after it is held) is
// passed over for the next free one, so two never stand in one place. With
// every seat held the turned seat stays.
int32_t TakeSeat(int32_t& baseIndex, int32_t visitMax, const ArenaList<std::shared_ptr<MapQueue>>& queue) {
  // With four seats and baseIndex 3 the turn gives (3 + 4 + 1) % 4 = 0. If seats 0 and 1 are held,
  // the loop moves on to 2, and baseIndex becomes 2 for the next caller. The loop makes at most
  // visitMax - 1 moves, so a full queue ends it; with no seats it does not run and seat 0 is
  // given.
  const int32_t turned = NextSeat(baseIndex, visitMax);
  int32_t seat = turned;
  for (int32_t tried = 1; tried < visitMax && SeatHeld(queue, seat); ++tried) seat = NextSeat(seat, visitMax);
  baseIndex = SeatHeld(queue, seat) ? turned : seat;
  return baseIndex;
}

}  // namespace

bool MapBuilding::IsVisitQueueFull() const {
  const int32_t n = static_cast<int32_t>(visitQueueList_.size());
  // A park ignores VisitMax: it takes one visitor, or two once somebody holds a reservation.
  if (IsPark()) return n >= (reserveQueueList_.empty() ? 1 : 2);
  return n >= VisitMax();
}

std::shared_ptr<MapQueue> MapBuilding::AddVisitQueue(const String& citizenId, int32_t type) {
  // Null tells the caller that no place was taken. The check comes before TakeSeat, so a refused
  // visitor does not turn the seat index.
  if (IsVisitQueueFull()) return nullptr;
  auto q = NewQueueEntry(citizenId, type, TakeSeat(baseVisitIndex_, VisitMax(), visitQueueList_));
  // The queue and the caller share one entry, so what the caller sets on it is seen by everyone
  // reading the queue.
  visitQueueList_.push_back(q);
  return q;
}

std::shared_ptr<MapQueue> MapBuilding::NewQueueEntry(const String& citizenId, int32_t type, int32_t index) {
  // A kept entry is made over, so the kept id's room is written over. A new
  // one's frame also takes the room the entries are kept in as they leave,
  // so that a walker leaving the queue later allocates nothing.
  std::shared_ptr<MapQueue> spare = TakeSpare(spareQueue_);
  if (!spare) spareQueue_.reserve(SPARE_QUEUE_MAX);
  std::shared_ptr<MapQueue> q = RenewedOrNew(std::move(spare));
  q->citizenId_ = citizenId;
  q->citizenType_ = type;
  q->index_ = index;
  return q;
}

void MapBuilding::ClearQueue(ArenaList<std::shared_ptr<MapQueue>>& queue) {
  ClearIntoSpares(queue, spareQueue_, SPARE_QUEUE_MAX);
}

void MapBuilding::ClearWaiting() { ClearIntoSpares(waitingList_, spareWaitingIds_, SPARE_WAITING_IDS_MAX); }

void MapBuilding::LeaveQueue(ArenaList<std::shared_ptr<MapQueue>>& queue, const String& citizenId) {
  RemoveIntoSpares(queue, spareQueue_, SPARE_QUEUE_MAX,
                   [&](const std::shared_ptr<MapQueue>& q) { return q && q->citizenId_ == citizenId; });
}

void MapBuilding::LeaveViewing(const String& citizenId) {
  if (!queue_ || queue_->citizenId_ != citizenId) return;
  // The entry goes to the same store as the queue entries, from which NewQueueEntry draws. The
  // test above makes this harmless to call for a citizen who is not the one viewing.
  KeepSpare(spareQueue_, std::move(queue_), SPARE_QUEUE_MAX);  // leaves queue_ empty
}

void MapBuilding::AddWaiting(const String& citizenId) { PushOverSpare(waitingList_, spareWaitingIds_, citizenId); }

void MapBuilding::RemoveWaiting(const String& citizenId) {
  RemoveIntoSpares(waitingList_, spareWaitingIds_, SPARE_WAITING_IDS_MAX,
                   [&](const String& id) { return id == citizenId; });
}

bool MapBuilding::IsReserveQueueFull() const {
  const int32_t n = static_cast<int32_t>(reserveQueueList_.size());
  return IsPark() ? n >= 2 : n >= VisitMax();
}

bool MapBuilding::AddReserveQueue(const String& citizenId, int32_t type) {
  if (!IsReserveQueueFull()) {
    // Visits and reservations turn the same baseVisitIndex_, but the seats held are looked for
    // only in the queue passed in, here the reservations.
    const int32_t seat = TakeSeat(baseVisitIndex_, VisitMax(), reserveQueueList_);
    reserveQueueList_.push_back(NewQueueEntry(citizenId, type, seat));
    // BuildingGrid::Reserving compares this count with the one it last saw. Without the step up, a
    // building that gains its first reservation would be missing from its list.
    ++reservations_;
  }
  return true;
}

void MapBuilding::AddVititHistory(const String& citizenId) {
  // A visitor is recorded once until DailyReset empties the history, however often they return
  // that day.
  if (std::find(visitHistory_.begin(), visitHistory_.end(), citizenId) == visitHistory_.end()) {
    PushOverSpare(visitHistory_, spareVisitIds_, citizenId);
  }
}

bool MapBuilding::AddWorkerList(const String& citizenId) {
  if (IsWorkerFull()) return false;
  workerList_.push_back(citizenId);
  return true;
}

bool MapBuilding::AddWorkQueue(const String& citizenId) {
  if (IsWorkQueueFull()) return false;
  const auto it = std::find(workerList_.begin(), workerList_.end(), citizenId);
  // The entry's index is the worker's place in workerList_, or -1 for someone not on it; no seat
  // is turned here as it is for visitors.
  const int32_t index = it == workerList_.end() ? -1 : static_cast<int32_t>(it - workerList_.begin());
  workQueueList_.push_back(NewQueueEntry(citizenId, CitizenData::TYPE::CITIZEN, index));
  return true;
}

void MapBuilding::RemoveCitizen(const String& citizenId) {
  // Takes the citizen off the staff and out of all queues and the waiting list. The histories are
  // left alone, so the id may still stand in them afterwards.
  std::erase(workerList_, citizenId);
  LeaveQueue(workQueueList_, citizenId);
  LeaveQueue(visitQueueList_, citizenId);
  LeaveQueue(recruitQueueList_, citizenId);
  LeaveQueue(reserveQueueList_, citizenId);
  RemoveWaiting(citizenId);
  Service<MapServices>::Get()->ResetOffscreen();
}

void MapBuilding::AddSales(int32_t value) {
  // Added in 64 bits and then held within nine digits: 999999990 plus 20 would be 1000000010 and
  // is stored as 999999999. A negative value lowers the sums.
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -999999999, 999999999)); };
  dailySales_ = clamp(static_cast<int64_t>(dailySales_) + value);
  monthlySales_ = clamp(static_cast<int64_t>(monthlySales_) + value);
  yearlySales_ = clamp(static_cast<int64_t>(yearlySales_) + value);
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_TOTAL_SALES,
               static_cast<int32_t>(
                   std::min<int64_t>(static_cast<int64_t>(app.SaveI(AppData::SAVEI_TOTAL_SALES)) + value, 999999999)));
  // The model and its owner get the raw value, not the clamped sum, and each is skipped when the
  // building has none.
  if (auto m = GetChipModel()) m->AddSales(value);
  if (auto owner = GetOwner()) owner->AddSales(value);
}

void MapBuilding::AddYearlyVisit(int32_t value) {
  yearlyVisit_ =
      static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(yearlyVisit_) + value, -999999999, 999999999));
}

int32_t MapBuilding::GetLevelValue(int32_t min, int32_t max) {
  // The callers answer 0 for a pair whose first value is 0 themselves.
  if (min == 0) return 0;
  // A building whose type is not found is priced as level 1.
  const ChipModel* m = ChipModelOf();
  return ChipModelData::GetLevelValue(min, max, m ? m->GetLevel() : 1, BuildingLevelData::GetLevelMax());
}

int32_t MapBuilding::GetSalary() {
  // A first value of 0 means no salary at all: the rank's extra salary is not paid on top of
  // nothing.
  if (!modelData_ || modelData_->salary_.IsNull() || modelData_->salary_.Length() < 2 || modelData_->salary_[0] == 0) {
    return 0;
  }
  auto m = GetChipModel();
  const int32_t base = GetLevelValue(modelData_->salary_[0], modelData_->salary_[1]) +
                       (m && m->rankData_ ? m->rankData_->addSalary_ : 0);
  const float p = static_cast<float>(GetBonus(ChipModel::BONUS::POPULAR));
  // Popularity adds up to about as much again, in proportion to 999: a base of 100 with popularity
  // 500 gives 50.05, floored to 50, for a salary of 150.
  return base + static_cast<int32_t>(std::floor(10.0f / 999.0f * p / 10.0f * static_cast<float>(base)));
}

ChipModel::VisitPriceDetail MapBuilding::GetVisitPriceDetail() {
  ChipModel::VisitPriceDetail d;
  // A building without a price returns the detail as constructed, so item, rank and worker bonuses
  // do not give it one.
  if (!modelData_ || modelData_->visitPrice_.IsNull() || modelData_->visitPrice_.Length() < 2 ||
      modelData_->visitPrice_[0] == 0) {
    return d;
  }
  // Asked of every priced building in reach of each resident choosing where
  // to go: the type is read through the building's own reference.
  const ChipModel* m = ChipModelOf();
  d.BasePrice = GetLevelValue(modelData_->visitPrice_[0], modelData_->visitPrice_[1]);
  d.ItemBonus = m ? m->GetItemVisitPrice() : 0;
  d.BuildingRankBonus = m && m->rankData_ ? m->rankData_->addVisitPrice_ : 0;
  const int32_t actual = d.BasePrice + d.ItemBonus + d.BuildingRankBonus;
  // The worker's share is reckoned from the base price alone, while popularity below works on
  // everything so far. With base 100, item 10, rank 5 and a worker bonus of 50 that is 165;
  // popularity 500 adds 82 (82.58 floored), so the price is 247.
  d.WorkerBonus = HasWorker() ? AppData::GetRateValue(50, d.BasePrice) : 0;
  const float p = static_cast<float>(GetBonus(ChipModel::BONUS::POPULAR));
  d.PopularBonus =
      static_cast<int32_t>(std::floor(10.0f / 999.0f * p / 10.0f * static_cast<float>(actual + d.WorkerBonus)));
  d.ActualPrice = actual + d.WorkerBonus + d.PopularBonus;
  return d;
}

int32_t MapBuilding::GetVisitPrice() { return GetVisitPriceDetail().ActualPrice; }

int32_t MapBuilding::GetParkUseRate() const {
  if (!IsPark()) return 0;
  return TownRevitalization::IsWorking(TownRevitalization::Group::Park) ? 100 : 90;
}

int32_t MapBuilding::GetBigPurchaseRate() {
  if (!modelData_ || !modelData_->isBigPurchase_) return 0;
  auto m = GetChipModel();
  const int32_t level = m && m->GetLevelData() ? m->GetLevelData()->bigPurchaseRate_ : 0;
  // Town and level rates are added and held at 100: 70 and 40 give 100.
  return std::min(TownRevitalization::GetTownRevitalizationValue(TownRevitalization::Group::BigPurchase) + level, 100);
}

int32_t MapBuilding::GetProductSalesRate() const {
  if (!modelData_ || modelData_->productSalesRateDataId_ == -1) return 0;
  // An id that is not in the table gives a rate of 0, the same as the -1 that marks a model
  // without one.
  const ProductSalesRateData* r = Data::GetInstance().productSalesRateData().TryAt(modelData_->productSalesRateDataId_);
  return r ? r->GetRate() : 0;
}

int32_t MapBuilding::GetVisitEffectRate() {
  auto m = GetChipModel();
  return (modelData_ ? modelData_->visitEffectRate_ : 0) + (m && m->rankData_ ? m->rankData_->addVisitEffectRate_ : 0);
}

std::shared_ptr<Owner> MapBuilding::GetOwner() const {
  if (!modelData_) return nullptr;
  for (const auto& o : AppData::GetInstance().ownerList_) {
    // Owners belong to a model and not to one building, so all buildings of the same model find
    // the same owner, the first that matches.
    if (o && o->data_ && o->data_->chipModelId_ == modelData_->id_) return o;
  }
  return nullptr;
}

void MapBuilding::SetPlant(std::shared_ptr<ChipModelData> model, int32_t progressMax) {
  plantModelData_ = std::move(model);
  // Progress starts over with each planting, so a crop still growing is replaced and its progress
  // lost.
  plantProgress_ = 0;
  plantProgressMax_ = progressMax;
}

void MapBuilding::InitPlant() {
  plantProgress_ = 0;
  plantModelData_ = nullptr;
  Service<MapServices>::Get()->ResetOffscreen();
}

void MapBuilding::AddPlantProgress(int32_t value) {
  // Once the crop is full further calls return here, so the pop-up below appears once for each
  // planting.
  if (!IsPlanting() || IsPlantProgressMax()) return;
  // Held at the maximum: progress 8 plus 5 with a maximum of 10 stays at 10.
  plantProgress_ = std::min(plantProgress_ + value, plantProgressMax_);
  if (IsPlantProgressMax()) {
    PopUp::Add(PopUpData::ID::GET_PLANT, plantModelData_->name_, {}, false, false);
    Service<MapServices>::Get()->ResetOffscreen();
  }
}

void MapBuilding::DailyReset() {
  ClearIntoSpares(visitHistory_, spareVisitIds_, SPARE_VISIT_IDS_MAX);
  workHistory_.clear();
  recuruitHistory_.clear();
  ClearWaiting();
  // Hotels empty their visits but keep reservations, and wedding halls keep both. Any other
  // facility always drops its reservations, but keeps the whole visit queue while even one visitor
  // in it is in a state other than NONE.
  if (IsHotel()) {
    ClearQueue(visitQueueList_);
  } else if (!IsWeddingHall()) {
    const bool proposing = std::any_of(visitQueueList_.begin(), visitQueueList_.end(),
                                       [](const auto& q) { return q->state_ != MapQueue::STATE::NONE; });
    if (!proposing) ClearQueue(visitQueueList_);
    // The reservation count is not raised, so BuildingGrid::Reserving may go on listing this
    // building; its list promises only buildings that may hold one.
    reserveQueueList_.clear();
  }
  // The monthly and yearly sums are left to grow; only the day's starts again.
  dailySales_ = 0;
}

}  // namespace ardel::game

// ---- Growth targets ----

namespace ardel::game {

std::array<int32_t, 2> MapBuilding::GetTargetValueList(const Map& map, const BuildingTargetData& target) const {
  using T = BuildingTargetData::TYPE;
  // GetChipModel and GetBonus are reached through a non-const pointer, so that this const method
  // can call them. The pair returned is the value now and the value wanted, and the caller takes
  // the target as met once the first is not below the second.
  auto self = const_cast<MapBuilding*>(this);
  const auto around = [&](const std::function<void(const MapBuilding&)>& visit) {
    // A building without a position visits nobody, so the counts below stay 0 and the neighbour is
    // not found.
    if (pos_) map.ForEachAroundBuilding(*pos_, GetSize(), target.range_, visit);
  };
  switch (target.GetType()) {
    case T::BUILDING_LEVEL: {
      auto m = self->GetChipModel();
      return {m ? m->GetLevel() : 0, target.level_};
    }
    case T::LAND_PRICE:
      return {self->GetBonus(ChipModel::BONUS::LAND_PRICE), target.landPrice_};
    case T::POPULAR:
      return {self->GetBonus(ChipModel::BONUS::POPULAR), target.popular_};
    case T::NATURE_NUM: {
      int32_t n = 0;
      around([&](const MapBuilding& b) { n += b.IsNature() ? 1 : 0; });
      return {n, target.natureNum_};
    }
    case T::DECORATION_NUM: {
      int32_t n = 0;
      around([&](const MapBuilding& b) {
        n += b.modelData_ && b.modelData_->isModelType(ChipModelData::TYPE::DECORATION) ? 1 : 0;
      });
      return {n, target.decorationNum_};
    }
    case T::NEIGHBOR_MODEL: {
      bool found = false;
      around([&](const MapBuilding& b) {
        found = found || (b.modelData_ && b.modelData_->id_ == target.neighborModelId_);
      });
      // A yes-or-no target is put as 1 or 0 out of 1, so it goes through the same comparison as
      // the counted ones.
      return {found ? 1 : 0, 1};
    }
    case T::FLOOR_MODEL: {
      bool found = false;
      if (pos_) {
        const int32_t s = GetSize();
        // The footprint runs from base minus size up to the base, as in BuildingGrid::Meeting, cut
        // at the map's edges: base (0, 3) with size 1 reads x 0 and y 2 to 3. One cell with the
        // wanted floor is enough.
        for (int32_t y = std::max(pos_->Y - s, 0); y <= pos_->Y && y < map.GetHeightNum(); ++y) {
          for (int32_t x = std::max(pos_->X - s, 0); x <= pos_->X && x < map.GetWidthNum(); ++x) {
            found = found || map.GetChip(x, y).modelID_ == target.floorModelId_;
          }
        }
      }
      return {found ? 1 : 0, 1};
    }
    default:
      return {0, 0};
  }
}

std::vector<MapBuilding::TargetResult> MapBuilding::GetReceivableTargetList(const Map& map) const {
  std::vector<TargetResult> out;
  FindReceivableTargets(map, &out);
  return out;
}

bool MapBuilding::FindReceivableTargets(const Map& map, std::vector<TargetResult>* out) const {
  if (!modelData_ || !modelData_->HasBuildingTarget()) return false;
  auto m = const_cast<MapBuilding*>(this)->GetChipModel();
  if (!m) return false;
  const auto& targets = modelData_->buildingTargetList_;
  const auto& results = modelData_->buildingTargetResultList_;
  bool any = false;
  // Stops at 32 because ExecuteReceiveTarget keeps the done targets as bits of one 32-bit value.
  for (int32_t i = 0; i < targets.Length() && i < 32; ++i) {
    if (m->IsTargetDone(i)) continue;
    const BuildingTargetData* t = Data::GetInstance().buildingTargetData().TryAt(targets[i]);
    if (!t) continue;
    const auto v = GetTargetValueList(map, *t);
    if (v[0] < v[1]) continue;
    any = true;
    // Without a list to fill, the first met target settles the answer and spares the remaining,
    // possibly costly, looks around the building.
    if (!out) return true;
    // Results stand at the same index as their targets. A missing result does not hold the target
    // back: it is listed with a null result, which later is passed on as id -1.
    const BuildingTargetResultData* r = results.IsNull() || i >= results.Length()
                                            ? nullptr
                                            : Data::GetInstance().buildingTargetResultData().TryAt(results[i]);
    out->push_back({i, t, r});
  }
  return any;
}

bool MapBuilding::ExecuteReceiveTarget(const Map& map) {
  auto m = GetChipModel();
  if (!m || !modelData_) return false;
  auto& services = *Service<MapServices>::Get();
  bool received = false;
  // The list is complete before the first bit is set, so marking one target does not change which
  // others are received in this call.
  for (const TargetResult& t : GetReceivableTargetList(map)) {
    // Index 1 turns a value of 5 into 7. The shift is done unsigned so that index 31, the sign
    // bit, can be used too.
    m->targetIndex_ = static_cast<int32_t>(static_cast<uint32_t>(m->targetIndex_) | (1u << t.index));
    services.PushTargetComplete(m, t.target->id_, t.result ? t.result->id_ : -1);
    received = true;
  }
  if (received) {
    isPossibleReceiveTargetReward_ = false;
    // The done bits sit on the chip model and not on the building, so the reward mark is taken off
    // every building of this model on all maps.
    for (const auto& each : Map::MapList()) {
      for (const auto& b : each->buildingList_) {
        if (b->modelData_ && b->modelData_->id_ == modelData_->id_) b->isPossibleReceiveTargetReward_ = false;
      }
    }
  }
  // Checked even when nothing was received in this call. The flag is set before the messages go
  // out and makes the final reward a one-time matter for the model.
  if (modelData_->HasBuildingTarget() && !m->isReceivedTargetReward_) {
    const int32_t n = std::min(modelData_->buildingTargetList_.Length(), 32);
    bool all = true;
    for (int32_t i = 0; i < n; ++i) all = all && m->IsTargetDone(i);
    if (all) {
      m->isReceivedTargetReward_ = true;
      services.PushAllTargetComplete(m);
      // A model without rank data still gets its completion message, with a reward of 0.
      services.PushMoneyReward(m->rankData_ ? m->rankData_->buildingTargetReward_ : 0);
    }
  }
  return received;
}

}  // namespace ardel::game
