// The map's calendar: hourly crops, schools, proposals and arrivals;
// time-zone births; daily resets, vacant plots, trees, park dates and
// returning children; monthly weather and upkeep; yearly tallies.
#include <algorithm>
#include <string>

#include "framework/io/runtime/Log.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/data/OwnerTables.h"
#include "game/data/TownData.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "game/state/PopUp.h"
#include "game/state/Spares.h"
#include "game/state/TownRank.h"

namespace ardel::game {

// The public events fan out to each map in list order; the underscored methods do the work for one
// map.
void Map::ExecuteHourlyEvent() {
  for (const auto& m : MapList()) m->_executeHourlyEvent();
}
void Map::ExecuteTimeZoneEvent() {
  for (const auto& m : MapList()) m->_executeTimeZoneEvent();
}
void Map::ExecuteDailyEvent() {
  for (const auto& m : MapList()) m->_executeDailyEvent();
}
void Map::ExecuteMonthlyEvent() {
  // The owners' dividends of the season just ended come first.
  Owner::AddDividend();
  for (const auto& m : MapList()) m->_executeMonthlyEvent();
}
void Map::ExecuteYearlyEvent() {
  for (const auto& m : MapList()) m->_executeYearlyEvent();
}

void Map::_executeHourlyEvent() {
  // The branches exclude each other, so a building gets one kind of hourly work. A plant zone
  // advances by 1 only while planting, a school only while it has an item in development.
  ForEachAsFound(buildingList_, eventBuildings_, [&](Building& b) {
    if (b.IsHouse()) {
      b.ExecuteHouseHourlyEvent(*this);
    } else if (b.IsPTransport()) {
      b.InitTourist();
    } else if (b.IsFacility()) {
      if (b.modelData_->IsModelCategory(ChipModelData::CATEGORY::PLANT_ZONE) && b.IsPlanting()) {
        b.AddPlantProgress(1);
      } else if (b.modelData_->IsModelCategory(ChipModelData::CATEGORY::SCHOOL) && b.itemDevelop_) {
        b.itemDevelop_->AddProgress(1);
      }
    }
  });
}

void Map::_executeTimeZoneEvent() {
  const AppData& app = AppData::GetInstance();
  ForEachAsFound(buildingList_, eventBuildings_, [&](Building& b) {
    // Buildings outside the open area get neither the sales pop-up nor the house event.
    if (!IsInOpenArea(b)) return;
    if (app.IsTimeZone(AppData::TIME_ZONE::NIGHT) && app.isHoliday()) b.salesPopUpFrame_ = 120;
    if (b.IsHouse()) b.ExecuteHouseTimeZoneEvent(*this);
  });
}

void Map::_executeDailyEvent() {
  auto& services = *Service<MapServices>::Get();
  // True from 50 citizens up, counted on the first map and applied to the passengers of whichever
  // map is running.
  const bool many = !MapList().empty() && MapList().front()->CountCitizens() > 49;
  // The loop goes by index and holds its own reference, so it stays valid if a passenger's event
  // changes psnger_.
  for (size_t i = 0; i < psnger_.size(); ++i) {
    std::shared_ptr<Psnger> w = psnger_[i];
    services.PsngerDailyEvent(*w, many);
  }
  std::erase_if(phoneList_, [&](const std::shared_ptr<Phone>& p) { return services.IsPhoneOver(*p); });

  // The list is written into the events' kept storage (a nested event
  // finds it taken and makes its own).
  std::vector<std::shared_ptr<Building>> list = std::move(eventBuildings_);
  // The day runs over a separate list because UpdateVacant can call Replace, which erases from
  // buildingList_.
  GetBuildingList(true, list);
  bool sick = false;
  for (const auto& b : list) {
    b->period_ = std::min(b->period_ + 1, b->periodMax_);
    b->informRebuildMarkFrame_ = 240;
    b->viewCloseFrame_ = 60;
    if (b->IsHouse()) {
      // Sick houses only set a flag, so the map raises at most one health pop-up a day.
      if (b->ExecuteHouseDailyEvent()) sick = true;
    } else if (b->IsNature()) {
      b->hasTreeAgeEffect_ = false;
      const int32_t period = b->modelData_->harvestPeriod_;
      // With a harvest period of 30 the counter reaches 30 on the thirtieth day, restarts at 0 and
      // earns one roll, won or lost. A period of 0 rolls daily.
      b->harvestPeriod_ = std::min(b->harvestPeriod_ + 1, period);
      if (b->harvestPeriod_ >= period) {
        b->harvestPeriod_ = 0;
        // Random(100) gives 0 to 99, so 0 to 11 win: a 12 in 100 chance.
        if (LibRandom::Random(100) <= 11) {
          Treasure::Add(b->modelData_->harvestItem_, 1, b->modelData_);
          b->hasTreeAgeEffect_ = true;
          b->harvestFrame_ = 90;
        }
      }
    } else if (b->IsFacility()) {
      b->DailyReset();
      if (b->IsVacantBase()) UpdateVacant(*b);
    }
  }
  if (sick) PopUp::Add(PopUpData::ID::CONDITION_BAD_HEALTH, String(), {}, false, false);
  ArrangeParkDates(list);
  // Clearing releases the buildings but keeps the vector's capacity, which the next event takes
  // over.
  list.clear();
  eventBuildings_ = std::move(list);

  int32_t allowed = 0;
  // Entries already allowed to return don't use up the daily quota.
  for (const auto& c : nextPreCitizenList_) {
    if (allowed >= RETURN_PER_DAY) break;
    if (!c->isPossibleReturn_) {
      c->isPossibleReturn_ = true;
      ++allowed;
    }
  }
}

// Each park with a way makes at most one couple a day: collect eligible neighbours, draw one, then
// draw a partner for that one.
void Map::ArrangeParkDates(const std::vector<std::shared_ptr<Building>>& buildings) {
  auto& services = *Service<MapServices>::Get();
  std::vector<String> dated;
  for (const auto& park : buildings) {
    if (!park->IsPark() || !HasWay(*park)) continue;
    // A use rate of 30 passes on rolls 0 to 29, so it is a percentage; a rate of 0 never passes.
    if (LibRandom::Random(100) >= park->GetParkUseRate()) continue;
    const std::vector<MapChip*> around = GetAroundChipList(*park->pos_, park->GetSize(), 10, true);
    std::vector<std::shared_ptr<Citizen>> candidates;
    for (const auto& c : GetAllCitizenList()) {
      if (!services.IsPossibleMakeFriend(*c) || services.IsCitizenSick(*c)) continue;
      // Nobody is booked twice in a day, even when several parks lie near the same house.
      if (std::find(dated.begin(), dated.end(), c->id_) != dated.end()) continue;
      std::shared_ptr<Building> house = GetHouse(c->id_);
      if (!house) continue;
      // A house is near when its lot covers at least one of the cells around the park.
      const bool near = std::any_of(around.begin(), around.end(),
                                    [&](const MapChip* chip) { return house->CheckLot(chip->xi_, chip->yi_); });
      if (!near || !house->pos_) continue;
      // The way from the house's door to the park.
      const StructPos door = GetFrontPos(house->pos_->X, house->pos_->Y, true);
      if (door.X < 0 || door.Y < 0) continue;
      if (!services.HasCitizenRoute(*this, *c, door.X, door.Y, park->pos_->X, park->pos_->Y)) continue;
      candidates.push_back(c);
    }
    if (candidates.size() < 2) continue;
    std::shared_ptr<Citizen> a = LibRandom::RandomOf(candidates);
    std::vector<std::shared_ptr<Citizen>> partners;
    for (const auto& c : candidates) {
      // A partner must be someone else, of a different gender and not family. If nobody fits, the
      // park goes without a date today, as the first draw isn't repeated.
      if (c == a || c->GetGender() == a->GetGender() || services.IsFamily(*a, *c)) continue;
      partners.push_back(c);
    }
    if (partners.empty()) continue;
    std::shared_ptr<Citizen> b = LibRandom::RandomOf(partners);
    park->AddReserveQueue(a->id_, CitizenData::TYPE::CITIZEN);
    park->AddReserveQueue(b->id_, CitizenData::TYPE::CITIZEN);
    dated.push_back(a->id_);
    dated.push_back(b->id_);
  }
}

// Alternates a plot between its base model and a random temporary one. If the drawn record has
// periodMax_ 30, the plot shows it for 30 daily calls, returns to the base model, and draws again
// after 99 more.
void Map::UpdateVacant(Building& b) {
  const bool vacant = b.modelData_ && b.baseModelData_ && b.modelData_->id_ == b.baseModelData_->id_;
  std::shared_ptr<ChipModelData> chosen;
  int32_t period = 0;
  // The counter is capped at its maximum, so a vacant plot reaches the 99 tested below only if
  // that maximum is at least 99; the return to the base model sets exactly that.
  b.vacantPeriod_ = std::min(b.vacantPeriod_ + 1, b.vacantPeriodMax_);
  if (vacant) {
    if (b.vacantPeriod_ >= 99) {
      const auto& table = Data::GetInstance().vacantData().Slots();
      std::vector<const VacantData*> records;
      // Empty slots are left out first, so each real record has the same chance.
      for (const auto& v : table) {
        if (v) records.push_back(v.get());
      }
      if (records.empty()) {
        stage::util::Log::Info(String::FromUtf8("map: the vacant table is empty; the plot stays vacant"));
      } else {
        const VacantData* v = records[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(records.size())))];
        for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
          if (d && d->id_ == v->chipModelId_) chosen = d;
        }
        period = v->periodMax_;
      }
    }
  } else if (b.vacantPeriod_ >= b.vacantPeriodMax_) {
    chosen = b.baseModelData_;
    period = 99;
  }
  // When no model was found the counter stays at its cap, so the next daily call tries again.
  if (!chosen || !b.pos_) return;
  // Position and base model are copied because Replace reworks the building behind b.
  const POS pos = *b.pos_;
  const std::shared_ptr<ChipModelData> base = b.baseModelData_;
  const MapChip& chip = GetChip(pos);
  // Flip and turn go by value, which matters: the first step of Replace writes 0 to both on this
  // same cell.
  Replace(pos, chosen->size_, chosen->id_, chip.flip_, chip.turn_, pos, chosen->size_, false);
  if (std::shared_ptr<Building> now = FindBuilding(pos.X, pos.Y)) {
    // The base model is put back after the swap, as the next call needs it to tell a vacant plot
    // from an occupied one.
    now->baseModelData_ = base;
    now->vacantPeriod_ = 0;
    now->vacantPeriodMax_ = period;
  }
}

void Map::_executeMonthlyEvent() {
  InitWeather();
  for (const auto& b : buildingList_) {
    // The month opens in debit by the upkeep: a cost of 300 starts it at -300.
    b->monthlySales_ = -b->GetCost();
    if (b->IsHouse()) {
      b->ExecuteHouseMonthlyEvent();
    } else if (b->IsFacility()) {
      // The subtraction is done in 64 bits and floored at -999999999, so it can't overflow the
      // 32-bit field.
      b->yearlySales_ =
          static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(b->yearlySales_) - b->GetCost(), -999999999));
    }
  }
  // Money is taken once for the whole map, and a total of 0 brings neither a charge nor a pop-up.
  const int32_t total = GetTotalCost();
  if (total > 0) {
    AppData::GetInstance().AddMoney(-static_cast<int64_t>(total), false);
    PopUp::Add(PopUpData::ID::PAY_BUILDING_COST, String::FromUtf8(std::to_string(total)), {}, false, false);
  }
}

void Map::_executeYearlyEvent() {
  yearlyTouristNum_ = 0;
  for (const auto& b : buildingList_) {
    if (b->IsFacility()) {
      b->yearlySales_ = 0;
      b->yearlyVisit_ = 0;
    } else if (b->IsHouse()) {
      b->ExecuteHouseYearlyEvent();
    }
  }
}

// Draws the month's weather from the season's rates, limited to what the town rank allows. Without
// a season or a rank nothing qualifies and the current weather is kept.
void Map::InitWeather() {
  const AppData& app = AppData::GetInstance();
  const SeasonData* season = Data::GetInstance().seasonData().TryAt(app.GetMonth());
  const TownRankData* rank = TownRank::GetTownRankData();
  const auto& weathers = Data::GetInstance().weatherData().Slots();
  std::vector<int32_t>& weights = weatherWeights_;
  std::vector<int32_t>& ids = weatherIds_;
  weights.clear();
  ids.clear();
  if (season && !season->weatherRate_.IsNull()) {
    for (int32_t i = 0; i < season->weatherRate_.Length(); ++i) {
      // A rank list shorter than the season's rates disallows the weathers beyond its end.
      const bool allowed =
          rank && !rank->weatherList_.IsNull() && i < rank->weatherList_.Length() && rank->weatherList_[i];
      if (!allowed) continue;
      weights.push_back(season->weatherRate_[i]);
      // The two lists run in parallel, so a pick maps back to a weather index. Rates 50, 30, 20
      // with the middle one disallowed give weights 50, 20 and ids 0, 2; pick 1 then means weather
      // 2.
      ids.push_back(i);
    }
  }
  const int32_t pick = AppData::GetRandIndex(weights);
  const WeatherData* w = pick < 0 ? nullptr : Data::GetInstance().weatherData().TryAt(ids[static_cast<size_t>(pick)]);
  if (!w) {
    // No weather is allowed this month at this rank: the weather stays.
    stage::util::Log::Info(String::FromUtf8("map: no weather is allowed for month " + std::to_string(app.GetMonth()) +
                                            "; the weather stays"));
    // The first weather record is used only when none has been set yet, so that weatherData_ isn't
    // left null.
    if (!weatherData_) ResetWeather();
    return;
  }
  for (const auto& p : weathers) {
    // The table's own shared pointer is stored, so ownership is shared with the table instead of
    // resting on the raw pointer.
    if (p.get() == w) weatherData_ = p;
  }
}

// Takes the first filled slot; if the table has none, weatherData_ is left as it was.
void Map::ResetWeather() {
  for (const auto& w : Data::GetInstance().weatherData().Slots()) {
    if (w) {
      weatherData_ = w;
      return;
    }
  }
}

}  // namespace ardel::game
