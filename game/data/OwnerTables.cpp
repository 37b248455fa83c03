// The rules of the owner, rank, meeting, campaign, contest, league and yearly
// score tables.
#include "game/data/OwnerTables.h"

#include <cmath>
#include <string>

#include "framework/base/graph/Graph.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"

namespace ardel::game {

// Looks up rows of the master tables and computes the figures that depend on them. The static
// getters return a non-const reference into the single Data instance, so a write through one is
// seen by every other user of that row. The remaining methods are const and work from the row's
// own columns plus their arguments; only the rival land prices also draw random numbers, so they
// differ between calls.
OwnerData& OwnerData::GetData(int32_t id) { return Data::GetInstance().ownerData()[id]; }

// Row 0 must hold at least two prices. They are added in 64 bits so that two large ones cannot
// overflow, and the half is cut off: 100 and 205 give 152.
int32_t OwnerData::GetInitialBaseStockPrice() const {
  const Array<int32_t>& row = baseStockPrice_[0];
  return static_cast<int32_t>((static_cast<int64_t>(row[0]) + row[1]) / 2);
}

OwnerPartnershipData& OwnerPartnershipData::GetData(int32_t level) {
  return Data::GetInstance().ownerPartnershipData()[level];
}

TownRankData& TownRankData::GetData(int32_t rank) { return Data::GetInstance().townRankData()[rank]; }

bool TownRankData::IsWeather(int32_t weatherId) const {
  // An absent list compares equal to nullptr and must be ruled out before its length is asked for.
  if (weatherList_ == nullptr || weatherId < 0 || weatherId >= weatherList_.Length()) return false;
  return weatherList_[weatherId];
}

TownRankCondData& TownRankCondData::GetData(int32_t id) { return Data::GetInstance().townRankCondData()[id]; }

int32_t TownMeetingData::GetCarryMomentum(int32_t votesInFavour) const {
  // Keeps the divisions below from dividing by zero.
  if (needAgreeNum_ <= 0) return 0;
  const int64_t num = static_cast<int64_t>(votesInFavour) * carryRate_;
  // Ceiling of a non-negative quotient.
  if (num <= 0) return static_cast<int32_t>(num / needAgreeNum_);
  // Adding the divisor less one rounds up: 3 votes at rate 50 with 20 needed give (150 + 19) / 20
  // = 8, where 7.5 was exact. The early return handles negatives, which truncation already rounds
  // up.
  return static_cast<int32_t>((num + needAgreeNum_ - 1) / needAgreeNum_);
}

TownRevitalizationData& TownRevitalizationData::GetData(int32_t id) {
  return Data::GetInstance().townRevitalizationData()[id];
}

int32_t TownRevitalizationData::GetPeriodHours() const { return period_ * Define::TIME_HOUR_MAX; }

// The age is used directly as the list index, so each list needs an entry for every age passed in.
int32_t TownRevitalizationData::GetImgId(int32_t parts, int32_t gender, int32_t age) const {
  const bool woman = gender == CitizenData::GENDER::WOMAN;
  switch (parts) {
    case CitizenData::IMG_ID_PARTS::HEAD:
      return (woman ? wHeadImgIdList_ : headImgIdList_)[age];
    case CitizenData::IMG_ID_PARTS::BODY:
      return (woman ? wBodyImgIdList_ : bodyImgIdList_)[age];
    case CitizenData::IMG_ID_PARTS::ARM:
      return (woman ? wArmImgIdList_ : armImgIdList_)[age];
    default:
      return -1;
  }
}

ContestData& ContestData::GetData(int32_t id) { return Data::GetInstance().contestData()[id]; }

RankingData& RankingData::GetData(int32_t league) { return Data::GetInstance().rankingData()[league]; }

std::vector<int32_t> RankingData::GetRivalLandPrices() const {
  std::vector<int32_t> prices;
  const int32_t high = landPrice_[0];
  const int32_t low = landPrice_[1];
  for (int32_t i = 0; i < num_; ++i) {
    // Tested before the last place, so a league of one city gets only the high price; num_ of 0 or
    // less gives an empty list.
    if (i == 0) {
      prices.push_back(high);
    } else if (i == num_ - 1) {
      prices.push_back(low);
    } else {
      // With prices 1000 and 400 the draw runs from 401 to 999. The draws are not sorted.
      prices.push_back(LibRandom::GetRand(low + 1, high - 1));
    }
  }
  return prices;
}

int32_t RankingData::GetReward(int32_t place, int32_t entries) const {
  // A straight line from the first place's amount to the last's; a table of
  // one entry gives the last place's amount.
  return stage::graph::Graph::Easing(rewardValue_[0], rewardValue_[1], entries - 1, place, 0);
}

YearlyScoreData& YearlyScoreData::GetData(int32_t id) { return Data::GetInstance().yearlyScoreData()[id]; }

int64_t YearlyScoreData::GetPoints(int64_t value) const {
  // Working in double avoids integer overflow, but values beyond 2^53 lose exactness. 250 at rate
  // 15 is 37.5, which becomes 38.
  const double p = std::round(static_cast<double>(value) * rate_ / 100.0);
  return p < 0 ? 0 : static_cast<int64_t>(p);
}

YearlyScoreRankData& YearlyScoreRankData::GetRankData(int64_t pts) {
  const auto& table = Data::GetInstance().yearlyScoreRankData();
  if (table.Empty()) throw MasterDataException("YearlyScoreRank.txt: the table is empty");
  // Going down from the top makes the first match the highest tier reached: with tiers 0, 100 and
  // 300, a score of 150 stops at 100. This needs pts_ to ascend; null rows are skipped.
  for (int32_t i = table.Length() - 1; i >= 0; --i) {
    YearlyScoreRankData* r = table.TryAt(i);
    if (r && pts >= r->pts_) return *r;
  }
  return table[0];
}

bool RivalData::CanJoin(int32_t hobbyId) const {
  // Only the list decides; hobbyId_ is not consulted, and an absent list admits nobody.
  if (hobbyIdList_ == nullptr) return false;
  for (int32_t h : hobbyIdList_) {
    if (h == hobbyId) return true;
  }
  return false;
}

}  // namespace ardel::game
