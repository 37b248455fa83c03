// Items: stock, useful counts on residents and building types, use, and the
// development progress.
#include "game/state/Item.h"

#include <algorithm>
#include <cmath>

#include "game/data/BuildingData.h"
#include "game/data/Define.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
using CAT = ItemData::CATEGORY;
}

void Item::Init(std::shared_ptr<ItemData> data) {
  data_ = std::move(data);
  // Without data the item starts with no stock and as not found; otherwise any starting stock
  // marks it as found.
  haveNum_ = data_ ? data_->haveNum_ : 0;
  isFind_ = haveNum_ > 0;
}

void Item::AddHaveNum(int32_t num) {
  // Only a gain sets the flag and nothing here clears it, so an item stays found after its stock
  // falls to 0.
  if (num > 0) isFind_ = true;
  // The sum is taken in 64 bits so that it cannot overflow before the clamp. With 95 in stock,
  // adding 10 gives 99; with 3 in stock, adding -5 gives 0.
  haveNum_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(haveNum_) + num, 0, HAVE_NUM_MAX));
}

void Item::SetHaveNum(int32_t num) {
  // Unlike AddHaveNum, this marks the item as found even when the new stock is 0.
  isFind_ = true;
  haveNum_ = std::clamp(num, 0, HAVE_NUM_MAX);
}

// Kinds 0 and 1 are the same indexes that the building type overload of GetPossibleUseItemNum
// passes to the bonus getters, and 2 matches the comfort slot read in TownComfortMissing. Keep
// them in step.
int32_t Item::GetBonusType() const {
  if (!data_) return -1;
  switch (data_->category_) {
    case CAT::BUILDING_LAND_PRICE:
      return 0;
    case CAT::BUILDING_POPULAR:
      return 1;
    case CAT::BUILDING_COMFORTABLE_LIVING:
      return 2;
    default:
      return -1;
  }
}

int32_t Item::UsefulCount(int64_t missing) const {
  if (missing <= 0 || !data_ || data_->value_ <= 0) return 0;
  const int64_t value = data_->value_;
  // Adding value - 1 rounds the division up, so a last item that is only partly needed still
  // counts. Missing 25 with value 10 gives 34 / 10 = 3; a stock of 2 then lowers the result to 2.
  const int64_t n = (missing + value - 1) / value;
  return static_cast<int32_t>(std::min<int64_t>(n, haveNum_));
}

int64_t Item::TownComfortMissing() const {
  const auto& ranks = Data::GetInstance().buildingRankData();
  // The empty test has to come first, since Length() - 1 would be -1 on an empty table. The last
  // slot may also be unset, and either case reports nothing missing.
  if (ranks.Empty() || !ranks.Slot(ranks.Length() - 1)) return 0;
  const Array<int32_t>& caps = ranks.Last().value_;
  if (caps.IsNull() || caps.Length() < 3) return 0;
  // The cap comes from the last building rank, whatever rank a building has now. The result is
  // negative once the town is above it, which UsefulCount turns into 0.
  return static_cast<int64_t>(caps[2]) - apdat_().SaveI(AppData::SAVEI_COMFORTABLE_LIVING);
}

int32_t Item::GetPossibleUseItemNum(const ItemCitizenTarget& citizen) const {
  if (!data_) return 0;
  const int32_t c = data_->category_;
  int64_t missing = 0;
  if (c == CAT::BUILDING_COMFORTABLE_LIVING) {
    missing = TownComfortMissing();
  } else if (c >= CAT::CITIZEN_PARAM_1 && c <= CAT::CITIZEN_PARAM_4) {
    const int32_t p = c - CAT::CITIZEN_PARAM_1;
    missing = static_cast<int64_t>(citizen.GetParamMax(p)) - citizen.GetParamValue(p);
  } else if (c == CAT::CITIZEN_CURE) {
    // A yes-or-no need is written as a shortage of 1, which rounds up to one item for any positive
    // effect value. The workplace case below works the same way.
    missing = citizen.NeedsCure() ? 1 : 0;
  } else if (c == CAT::CITIZEN_FRIENDSHIP) {
    missing = citizen.GetFriendshipShortfall();
  } else if (c == CAT::CITIZEN_MONEY) {
    missing = citizen.GetMoneyMax() - citizen.GetMoney();
  } else if (c == CAT::CITIZEN_FIRED) {
    missing = citizen.HasWorkplace() ? 1 : 0;
  } else if (c == CAT::RENAME) {
    // One tag a rename, whatever its effect value (the name tag has none,
    // which the count rule would read as of no use).
    return haveNum_ > 0 ? 1 : 0;
  } else if (c >= CAT::ALL_CITIZEN_PARAM_1 && c <= CAT::ALL_CITIZEN_PARAM_4) {
    const int32_t p = c - CAT::ALL_CITIZEN_PARAM_1;
    for (const ItemCitizenTarget* other : StateServices::Get()->GetAllCitizens()) {
      if (!other || !other->IsPossibleUseItem()) continue;
      // Takes the largest shortage among the residents who can use items, not the sum, because the
      // count is meant to cover the neediest one. Shortages of 30 and 12 with value 10 give 3
      // items. The citizen argument plays no part in this branch.
      missing = std::max<int64_t>(missing, static_cast<int64_t>(other->GetParamMax(p)) - other->GetParamValue(p));
    }
  }
  return UsefulCount(missing);
}

int32_t Item::GetPossibleUseItemNum(const ItemChipModelTarget& chipModel) const {
  if (!data_) return 0;
  const int32_t c = data_->category_;
  int64_t missing = 0;
  if (c == CAT::BUILDING_LAND_PRICE || c == CAT::BUILDING_POPULAR) {
    const int32_t k = c == CAT::BUILDING_LAND_PRICE ? 0 : 1;
    // A type without this bonus kind, or already at its limit, leaves missing at 0 and so yields a
    // count of 0.
    if (chipModel.HasBonusKind(k) && chipModel.GetBonusValue(k) < chipModel.GetBonusLimit(k)) {
      missing = static_cast<int64_t>(chipModel.GetBonusLimit(k)) - chipModel.GetBonusValue(k);
    }
  } else if (c == CAT::BUILDING_COMFORTABLE_LIVING) {
    missing = TownComfortMissing();
  } else if (c == CAT::BUILDING_VISIT_PRICE) {
    if (chipModel.TakesVisitPrice() && chipModel.GetItemVisitPrice() < chipModel.GetItemVisitPriceMax()) {
      missing = static_cast<int64_t>(chipModel.GetItemVisitPriceMax()) - chipModel.GetItemVisitPrice();
    }
  } else if (c == CAT::BUILDING_RANK_UP) {
    const int32_t rank = chipModel.GetRankId();
    const int32_t top = Data::GetInstance().buildingRankData().Length() - 1;
    // The shortage is the number of ranks left to the top one. With five ranks, a type at rank 1
    // lacks 3, so an item of value 1 is useful three times. A negative rank id counts as nothing
    // to raise.
    if (rank >= 0 && rank < top) missing = top - rank;
  } else if (c == CAT::RENAME) {
    return 1;
  }
  return UsefulCount(missing);
}

// Applies the whole batch in one call: 3 items of value 10 add 30. itemNum is taken as given, and
// GetPossibleUseItemNum tells how many would still do some good. Curing and leaving the workplace
// ignore the amount. A category without a branch here changes nothing on the resident, but the
// items are still taken from the stock.
bool Item::Use(ItemCitizenTarget& citizen, int32_t itemNum) {
  const int32_t amount = data_ ? itemNum * data_->value_ : 0;
  const int32_t c = data_ ? data_->category_ : CAT::OTHER;
  if (c >= CAT::CITIZEN_PARAM_1 && c <= CAT::CITIZEN_PARAM_4) {
    citizen.AddParamValue(c - CAT::CITIZEN_PARAM_1, amount, itemNum);
  } else if (c == CAT::CITIZEN_CURE) {
    citizen.Cure();
  } else if (c == CAT::CITIZEN_FRIENDSHIP) {
    citizen.AddFriendshipWithSingleFriends(amount);
  } else if (c == CAT::CITIZEN_MONEY) {
    citizen.AddMoney(amount);
  } else if (c == CAT::CITIZEN_FIRED) {
    citizen.LeaveWorkplace();
  }
  // The negative count leaves isFind_ alone, so using up the last item does not make it unknown
  // again.
  AddHaveNum(-itemNum);
  return true;
}

void Item::Develop::Init(std::shared_ptr<ItemData> data, int32_t progressMax) {
  data_ = std::move(data);
  progress_ = 0;
  progressMax_ = progressMax;
}

int32_t Item::Develop::GetAddProgress(const std::vector<int32_t>& params) {
  int32_t s = 0;
  for (int32_t v : params) s += v;
  const float low = static_cast<float>(Define::ITEM_DEVELOP_PROGRESS[0]);
  const float high = static_cast<float>(Define::ITEM_DEVELOP_PROGRESS[1]);
  // The divisor just under 400 keeps the floor from losing a point at the top: a sum of 400 gives
  // about 75.08, floored to 75, for a progress of 100. A sum of 200 gives about 37.5, so 25 + 37 =
  // 62.
  const float step = (high - low) / 399.6f * static_cast<float>(s);
  return Define::ITEM_DEVELOP_PROGRESS[0] + static_cast<int32_t>(std::floor(step));
}

// GetAddProgress sets no upper limit of its own, so the cap is here. With a maximum of 100, two
// steps of 62 end at 100, and IsProgressMax then holds.
void Item::Develop::AddProgress(int32_t progress) { progress_ = std::min(progress_ + progress, progressMax_); }

}  // namespace ardel::game
