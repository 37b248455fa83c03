// The town rank, its condition list and the periodic completion check.
#include "game/state/TownRank.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

// Keeps the town rank as a saved number in AppData and decides when it may rise. InitCondList
// builds the condition list for a rank, Update marks entries complete from live statistics, and
// IsPossibleRankUp compares the marked entries with the list size. TownRankUp raises the number
// and leaves the list empty, so InitCondList has to run for the new rank before another rise is
// possible.
int32_t TownRank::GetTownRank() { return apdat_().SaveI(AppData::SAVEI_TOWN_RANK); }

// Ranks index the table from 0, so five records give a maximum of 4; an empty table gives -1, and
// rank 0 then already counts as the maximum.
int32_t TownRank::GetTownRankMax() { return Data::GetInstance().townRankData().Length() - 1; }

const TownRankData* TownRank::GetTownRankData() { return Data::GetInstance().townRankData().TryAt(GetTownRank()); }

void TownRank::InitCondList(int32_t rank) {
  condList_.clear();
  if (rank >= GetTownRankMax()) return;
  const TownRankData* data = Data::GetInstance().townRankData().TryAt(rank);
  if (!data || data->condList_.IsNull()) return;
  const auto& conds = Data::GetInstance().townRankCondData();
  for (int32_t id : data->condList_) {
    for (const auto& rec : conds) {
      // An id without a matching record adds no condition, so the rank-up does not wait for it.
      if (!rec || rec->id_ != id) continue;
      auto c = std::make_shared<Cond>();
      c->data_ = rec;
      condList_.push_back(std::move(c));
      break;
    }
  }
}

void TownRank::Update() {
  // After a check the counter is 10; ten calls bring it down to 0 and the next one checks again.
  if (checkFrame_ != 0) {
    checkFrame_ = std::max(checkFrame_ - 1, 0);
    return;
  }
  for (const auto& c : condList_) {
    // Completed entries are not evaluated again, so money spent after its target was met does not
    // undo the condition.
    if (c && c->data_ && !c->isComplete_ && IsRankUpCondOK(*c->data_)) c->isComplete_ = true;
  }
  checkFrame_ = CHECK_INTERVAL;
}

int64_t TownRank::GetRankUpCondValue(const TownRankCondData& cond) {
  using TYPE = TownRankCondData::TYPE;
  AppData& app = apdat_();
  auto town = TownServices::Get();
  switch (cond.type_) {
    case TYPE::CITIZEN_NUM:
      return town->CitizenCount();
    case TYPE::BUILD_COUNT:
      return town->TotalBuildCount();
    case TYPE::LAND_PRICE:
      return town->AreaBonusTotal(0);
    case TYPE::POPULAR:
      return town->AreaBonusTotal(1);
    case TYPE::COMFORTABLE_LIVING:
      return town->AreaBonusTotal(2);
    case TYPE::TOWN_REVITALIZATION_COUNT:
      return app.SaveI(AppData::SAVEI_TOWN_REVITALIZATION_COUNT);
    case TYPE::PROPOSE_SUCCESS_NUM:
      return app.SaveI(AppData::SAVEI_PROPOSE_SUCCESS_NUM);
    case TYPE::WEDDING_NUM:
      return app.SaveI(AppData::SAVEI_WEDDING_NUM);
    case TYPE::CONTEST_WIN_COUNT:
      return app.SaveI(AppData::SAVEI_CONTEST_WIN_COUNT);
    case TYPE::MEDAL_COMPLETE_RATE:
      return Medal::GetCompleteRate();
    case TYPE::MONEY:
      return app.GetMoney();
    case TYPE::STOCK_PRICE_PURCHASE_NUM:
      return app.SaveI(AppData::SAVEI_STOCK_PRICE_PURCHASE_NUM);
    case TYPE::TOWN_MEETING_SUCCESS_NUM:
      return app.SaveI(AppData::SAVEI_TOWN_MEETING_SUCCESS_NUM);
    default:
      // An unlisted type counts as 0, so it completes only when its target is 0 or less.
      return 0;
  }
}

int32_t TownRank::GetCondCompleteNum() const {
  int32_t n = 0;
  for (const auto& c : condList_) n += c && c->isComplete_ ? 1 : 0;
  return n;
}

bool TownRank::IsPossibleRankUp() const {
  // The empty check matters because 0 completed of 0 conditions would otherwise pass.
  return !IsTownRankMax() && !condList_.empty() && GetCondCompleteNum() == static_cast<int32_t>(condList_.size());
}

void TownRank::TownRankUp() {
  if (IsTownRankMax()) return;
  AppData& app = apdat_();
  app.SetSaveI(AppData::SAVEI_TOWN_RANK, std::min(GetTownRank() + 1, GetTownRankMax()));
  condList_.clear();
}

}  // namespace ardel::game
