// The small progress records' own operations.
#include "game/state/Records.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/state/AppData.h"
#include "game/state/Spares.h"
#include "game/state/TownRank.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

const TrophyData* Contest::GetTrophyData() const {
  return data_ ? Data::GetInstance().trophyData().Find(data_->trophyDataId_) : nullptr;
}

// Reads the figure live from the town at each call; a score without a record, or with an id not
// listed here, counts as 0.
int64_t YearlyScore::GetValue() const {
  using ID = YearlyScoreData::ID;
  if (!data_) return 0;
  auto town = TownServices::Get();
  switch (data_->id_) {
    case ID::SALES:
      return town->YearlySales();
    case ID::TORIST_NUM:
      return town->YearlyTouristNum();
    case ID::LAND_PRICE:
      return town->AreaBonusTotal(0);
    case ID::CITIZEN_MONEY:
      return town->CitizenYearlyMoney();
    case ID::CITIZEN_NUM:
      return town->CitizenCount();
    case ID::TOWN_RANK:
      return TownRank::GetTownRank();
    default:
      return 0;
  }
}

int64_t YearlyScore::GetPts() const {
  return data_ ? std::max<int64_t>(AppData::GetRateValue(data_->rate_, GetValue()), 0) : 0;
}

void YearlyScore::SetLastYearValue() {
  if (!data_) return;
  // Points are 64-bit but the saved field is 32-bit, so they are capped before narrowing; GetPts
  // is never negative, so no lower bound is needed.
  lastYearPts_ = static_cast<int32_t>(std::min<int64_t>(GetPts(), INT32_MAX));
}

int64_t YearlyScore::GetTotalPts() {
  int64_t total = 0;
  for (const auto& y : apdat_().yearlyScoreList_) {
    if (y) total += y->GetPts();
  }
  return total;
}

// Overwrites the earlier lastYearPts_ from the town's current figures, so call it while those
// still describe the year being closed.
void YearlyScore::BackUpScore() {
  for (const auto& y : apdat_().yearlyScoreList_) {
    if (y) y->SetLastYearValue();
  }
}

// Compares an id with a table position, so it relies on ids following table order: with 5 slots,
// id 4 is the top tier.
bool Ranking::IsMax() const { return data_ && data_->id_ >= Data::GetInstance().rankingData().Length() - 1; }

void Report::Add(int32_t value, int32_t month, std::shared_ptr<WeatherData> weatherData) {
  auto& list = apdat_().reportList_;
  // With the list full, the oldest report (dropped for the new one) is made
  // over into it when no one else holds it (its emptied place goes with the
  // others dropped below).
  std::shared_ptr<Report> r =
      RenewedOrNew(list.size() >= static_cast<size_t>(LIST_MAX) ? TakeIfFree(list.front()) : nullptr);
  r->Init(value, month, std::move(weatherData));
  // Appending comes first, so a full list briefly holds nine before its front is erased.
  list.push_back(std::move(r));
  while (list.size() > static_cast<size_t>(LIST_MAX)) list.erase(list.begin());
}

// A negative value takes trophies away. The 64-bit sum cannot overflow before the clamp: 990 + 20
// gives 999, 5 - 8 gives 0.
void Trophy::AddHaveNum(int32_t value) {
  haveNum_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(haveNum_) + value, 0, HAVE_NUM_MAX));
}

}  // namespace ardel::game
