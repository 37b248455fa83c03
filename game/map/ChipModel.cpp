// The building type records: binding, stock, build cost and type, rank,
// bonuses, visit price, level and experience, targets and sales.
#include "game/map/ChipModel.h"

#include <algorithm>
#include <cmath>

#include "game/map/Map.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// Scans the slots in order, skipping empty ones, and returns the first record whose id_ matches,
// or null. The id is compared with the field and not used as a slot index, so callers must handle
// a null result.
template <class R>
std::shared_ptr<R> FindRecord(const MasterTable<R>& table, int32_t id) {
  for (const auto& p : table.Slots()) {
    if (p && p->id_ == id) return p;
  }
  return nullptr;
}

// A null array or an index outside it reads as 0, so a short or absent data list means "no value"
// to the callers below.
inline int32_t At(const Array<int32_t>& a, int32_t i) {
  return !a.IsNull() && i >= 0 && i < a.Length() ? a.data()[i] : 0;
}

}  // namespace

std::shared_ptr<ChipModel> ChipModel::GetInstance(int32_t id) {
  for (const auto& m : apdat_().chipModelList_) {
    if (m && m->data_ && m->data_->id_ == id) return m;
  }
  return nullptr;
}

// data_ must be set first, because the rank lookup, AddHaveNum and the bonus copy all read it. A
// null record still gives a usable object with no bonuses and no stock.
void ChipModel::Init(std::shared_ptr<ChipModelData> data) {
  data_ = std::move(data);
  if (data_ && data_->buildingRankDataId_ != -1) {
    rankData_ = FindRecord(Data::GetInstance().buildingRankData(), data_->buildingRankDataId_);
    rankExp_ = 0;
  }
  for (int32_t k = 0; k < BONUS::MAX; ++k) areaBonus_[k] = data_ ? At(data_->bootAreaBonus_, k) : 0;
  isFind_ = false;
  isNew_ = true;
  haveNum_ = 0;
  // A negative boot count leaves the type unfound. A count of 0 marks it found with an empty
  // stock, which AddHaveNum(0) alone would not do.
  if (data_ && data_->bootHaveNum_ >= 0) {
    isFind_ = true;
    isNew_ = false;
    AddHaveNum(data_->bootHaveNum_);
  }
  isPossibleBuildCost_ = data_ && data_->isPossibleBuildCost_;
  InitLevel();
}

int32_t ChipModel::GetAllHaveNum() const {
  int64_t n = haveNum_;
  if (data_) {
    for (const auto& b : Map::GetAllBuildingList(false)) {
      if (b->modelData_ && b->modelData_->id_ == data_->id_) ++n;
    }
  }
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, HAVE_NUM_MAX));
}

int32_t ChipModel::GetTotalBuildCount() {
  int32_t total = 0;
  for (const auto& m : apdat_().chipModelList_) {
    if (m) total += m->buildCount_;
  }
  return total;
}

int32_t ChipModel::GetTotalBuildingTargetCompleteNum() {
  int32_t total = 0;
  for (const auto& m : apdat_().chipModelList_) {
    if (m) total += m->GetBuildingTargetCompleteNum();
  }
  return total;
}

// ---- Stock and building ----

void ChipModel::AddHaveNum(int32_t num) {
  // Gaining a copy marks any type as found, but only stocked types keep a count. A negative num
  // takes from the stock, which stops at 0.
  if (num > 0) isFind_ = true;
  if (data_ && data_->isStocked_) {
    haveNum_ = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(haveNum_) + num, 0, HAVE_NUM_MAX));
  }
}

void ChipModel::SetHaveNum(int32_t num) {
  isFind_ = true;
  if (data_ && data_->isStocked_) haveNum_ = std::clamp(num, 0, HAVE_NUM_MAX);
}

// The cost list holds the base at 0, the ceiling at 1 and the raise per build at 2. With {100,
// 500, 50}, 3 builds give 250, while 10 builds give 600, held to 500.
int32_t ChipModel::GetBuildCost() const {
  if (!data_) return 0;
  const Array<int32_t>& c = data_->buildCost_;
  const int64_t cost = static_cast<int64_t>(At(c, 0)) + static_cast<int64_t>(buildCount_) * At(c, 2);
  return static_cast<int32_t>(std::min<int64_t>(cost, At(c, 1)));
}

bool ChipModel::IsPossibleBuildCost() const {
  return isPossibleBuildCost_ || IsReceivedTargetReward(TARGET_REWARD::UNLOCK_BUILD_PRICE);
}

// The order of the checks matters: stock in hand is used before money. A stocked type that has run
// out can be bought only if its cost is at least 1 and buying is unlocked, whereas an unstocked
// type answers BUILD_COST without either check.
int32_t ChipModel::GetBuildType() const {
  if (!data_) return BUILD_TYPE::NONE;
  if (data_->isUnlimited_) return BUILD_TYPE::UNLIMITED;
  if (!data_->isStocked_) return BUILD_TYPE::BUILD_COST;
  if (haveNum_ > 0) return BUILD_TYPE::STOCK;
  if (GetBuildCost() < 1 || !IsPossibleBuildCost()) return BUILD_TYPE::NONE;
  return BUILD_TYPE::BUILD_COST;
}

// ---- Rank ----

int32_t ChipModel::GetRankMax() { return Data::GetInstance().buildingRankData().Length() - 1; }

bool ChipModel::IsRankMax() const { return !rankData_ || rankData_->id_ >= GetRankMax(); }

void ChipModel::RankUp() {
  if (!rankData_ || rankData_->id_ >= GetRankMax()) return;
  if (auto next = FindRecord(Data::GetInstance().buildingRankData(), rankData_->id_ + 1)) rankData_ = next;
}

int32_t ChipModel::GetCondParamValueToGetExp() const {
  const int32_t base = data_ ? data_->expCondParamValue_ : 0;
  return base + (rankData_ ? rankData_->addExpCondParamValue_ : 0);
}

// ---- Bonus ----

int32_t ChipModel::GetBonusMax(int32_t k) const { return rankData_ ? At(rankData_->value_, k) : 0; }

// The stored raise and the rank's addition are summed, then capped by the rank's limit: 5 + 3
// under a limit of 7 gives 7. A type without a rank has a limit of 0, so its bonus never exceeds
// 0.
int32_t ChipModel::GetBonus(int32_t k) const {
  if (!HasBonus(k)) return 0;
  int64_t v = At(areaBonus_, k);
  if (rankData_) v += At(rankData_->addBonusList_, k);
  if (k == BONUS::COMFORTABLE_LIVING) v += apdat_().SaveI(AppData::SAVEI_COMFORTABLE_LIVING);
  return static_cast<int32_t>(std::min<int64_t>(v, GetBonusMax(k)));
}

void ChipModel::AddBonus(int32_t k, int32_t value) {
  if (areaBonus_.IsNull() || k < 0 || k >= areaBonus_.Length()) return;
  const int64_t v = static_cast<int64_t>(areaBonus_[k]) + value;
  // Only the raise itself is stored; GetBonus adds the rank's part on each read. The inner max
  // keeps the upper bound from falling below 0, which std::clamp requires.
  areaBonus_[k] = static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::max(0, GetBonusMax(k))));
}

// ---- Visit price ----

int32_t ChipModel::GetVisitPriceMax() const { return data_ ? At(data_->visitPrice_, 2) : 0; }

void ChipModel::AddVisitPrice(int32_t value) {
  const int64_t v = static_cast<int64_t>(visitPrice_) + value;
  visitPrice_ = static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::max(0, GetVisitPriceMax())));
}

ChipModel::VisitPriceDetail ChipModel::GetVisitPriceDetail() const {
  VisitPriceDetail d;
  // A low price of 0 means the type charges nothing, so every part stays 0, even when items have
  // raised visitPrice_.
  if (!data_ || At(data_->visitPrice_, 0) == 0) return d;
  const int32_t low = At(data_->visitPrice_, 0);
  const int32_t high = At(data_->visitPrice_, 1);
  // (A single level answers the highest level's price.)
  d.BasePrice = ChipModelData::GetLevelValue(low, high, GetLevel(), BuildingLevelData::GetLevelMax());
  d.ItemBonus = visitPrice_;
  d.BuildingRankBonus = rankData_ ? rankData_->addVisitPrice_ : 0;
  d.ActualPrice = d.ItemBonus + d.BasePrice + d.BuildingRankBonus;
  return d;
}

// ---- Level and experience ----

void ChipModel::InitLevel() { levelData_ = FindRecord(Data::GetInstance().buildingLevelData(), LEVEL_MIN); }

bool ChipModel::IsLevelMax() const { return GetLevel() >= BuildingLevelData::GetLevelMax(); }

void ChipModel::LevelUp() {
  if (IsLevelMax()) return;
  // The rank's level limit caps the step: with a limit of 5, level 4 goes to 5 and level 5 stays
  // there.
  const int32_t next = std::min(GetLevel() + 1, GetLevelLimited());
  if (auto record = FindRecord(Data::GetInstance().buildingLevelData(), next)) levelData_ = record;
}

void ChipModel::AddExp(int32_t exp) {
  if (IsLevelMax()) return;
  // Each pass fills one level and carries the rest on. With 40 of 100 held, gaining 90 spends 60
  // to level up and leaves 30 for the next. On reaching the top level, exp_ keeps its full value
  // and the remainder is dropped.
  while (exp > 0) {
    const int32_t r = GetRemainExp();
    if (exp < r) {
      exp_ += exp;
      return;
    }
    exp_ += r;
    const int32_t before = GetLevel();
    LevelUp();
    if (IsLevelMax()) return;
    exp_ = 0;
    // A requirement of 0 at the level cap can take nothing more.
    if (r <= 0 && GetLevel() == before) return;
    exp -= r;
  }
}

// ---- Targets and products ----

int32_t ChipModel::TargetCount() const {
  if (!data_ || data_->buildingTargetList_.IsNull()) return 0;
  return data_->buildingTargetList_.Length();
}

int32_t ChipModel::GetRemainTargetNum() const {
  int32_t n = 0;
  for (int32_t i = 0; i < TargetCount(); ++i) {
    if (!IsTargetDone(i)) ++n;
  }
  return n;
}

// Counts set bits of targetIndex_ among the type's targets: a mask of 5 means targets 0 and 2 are
// done, so of four targets two are complete and two remain.
int32_t ChipModel::GetBuildingTargetCompleteNum() const {
  int32_t n = 0;
  for (int32_t i = 0; i < TargetCount(); ++i) {
    if (IsTargetDone(i)) ++n;
  }
  return n;
}

bool ChipModel::IsReceivedTargetReward(int32_t id) const {
  if (!data_) return false;
  const Array<int32_t>& results = data_->buildingTargetResultList_;
  // Target i pays result i, so the shorter of the two lists bounds the scan.
  const int32_t n = std::min(TargetCount(), results.IsNull() ? 0 : results.Length());
  for (int32_t i = 0; i < n; ++i) {
    if (IsTargetDone(i) && results[i] == id) return true;
  }
  return false;
}

std::vector<ProductData*> ChipModel::GetUnlockProductList() const {
  std::vector<ProductData*> out;
  GetUnlockProductList(out);
  return out;
}

void ChipModel::GetUnlockProductList(std::vector<ProductData*>& out) const {
  out.clear();
  if (!data_) return;
  const Array<int32_t>& results = data_->buildingTargetResultList_;
  const int32_t len = std::min(TargetCount(), results.IsNull() ? 0 : results.Length());
  int32_t n = 0;
  for (int32_t i = 0; i < len; ++i) {
    if (IsTargetDone(i) && results[i] == TARGET_REWARD::ADD_PRODUCT) ++n;
  }
  // The first n of the type's product ids (its list without the -1 gaps).
  const Array<int32_t>& ids = data_->productDataIdList_;
  if (ids.IsNull()) return;
  int32_t taken = 0;
  for (int32_t i = 0; i < ids.Length() && taken < n; ++i) {
    if (ids[i] == -1) continue;
    // Counted before the lookup, so an id with no product record still uses up one unlock. With
    // ids {-1, 7, 9, 12} and two unlocks, 7 and 9 are looked up.
    ++taken;
    if (ProductData* p = Data::GetInstance().productData().Find(ids[i])) out.push_back(p);
  }
}

void ChipModel::AddSales(int32_t value) {
  // The sum is taken in 64 bits so that it cannot overflow before the cap applies.
  totalSales_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(totalSales_) + value, SALES_MAX));
}

}  // namespace ardel::game
