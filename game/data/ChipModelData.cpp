// The building-type table's lookups and derived rules.
#include "game/data/ChipModelData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/base/Arith.h"
#include "framework/base/Service.h"
#include "game/data/Data.h"
#include "game/data/services/MasterDataServices.h"

namespace ardel::game {

// Finds building types by id or by category and derives pictures, hiring requirements and
// level-dependent values from their fields. Lookups by id or type go through the per-type index
// that Data holds, where an id splits into a list and an entry. Pictures depend on the season,
// which comes from a service unless the caller passes it. Work conditions and level values also
// read the rank and level tables, so those must be loaded first.
const ChipModelData::TypeLists& ChipModelData::typeDataList_() { return Data::GetInstance().chipModelTypes(); }

// Id 3012 is looked up as entry 12 of list 3. The negative check comes first because division and
// remainder of a negative id would give unusable indexes.
ChipModelData* ChipModelData::FindData(int32_t id) {
  if (id < 0) return nullptr;
  const TypeLists& lists = typeDataList_();
  const int32_t type = id / ID_STEP;
  const int32_t index = id % ID_STEP;
  if (type >= TYPE::MAX) return nullptr;
  const auto& list = lists[static_cast<size_t>(type)];
  if (index >= static_cast<int32_t>(list.size())) return nullptr;
  // With a gap in a type's ids the entry holds another id: no such record.
  auto* record = list[static_cast<size_t>(index)].get();
  return record->id_ == id ? record : nullptr;
}

ChipModelData& ChipModelData::GetData(int32_t id) {
  if (ChipModelData* p = FindData(id)) return *p;
  throw MasterDataException("ChipModel.txt: no building type " + std::to_string(id));
}

ChipModelData* ChipModelData::GetData(int32_t type, int32_t category) {
  if (type < 0 || type >= TYPE::MAX) return nullptr;
  for (const auto& r : typeDataList_()[static_cast<size_t>(type)]) {
    if (r->category_ == category) return r.get();
  }
  return nullptr;
}

ChipModelData* ChipModelData::GetEmptyHouseModel() {
  const auto& houses = typeDataList_()[TYPE::HOUSE];
  return houses.empty() ? nullptr : houses.front().get();
}

// The list names the exceptions, so a type missing from it, such as HOUSE, needs a road.
bool ChipModelData::NeedWay() const {
  return std::find(DISUSE_WAY_TYPE_LIST.begin(), DISUSE_WAY_TYPE_LIST.end(), type_) == DISUSE_WAY_TYPE_LIST.end();
}

ChipModelData* ChipModelData::GetGroundInPreview() const {
  if (type_ == TYPE::ROAD || type_ == TYPE::SLOPE) return nullptr;
  // Ground records are the first of the compacted table: their index is
  // their id.
  const int32_t ground = floorModel_ < 0 ? 8 : floorModel_;
  return &Data::GetInstance().chipModelData()[ground];
}

namespace {

// With pictures {40, -1, 42, -1}, season 1 falls back to 40 and season 2 gives 42.
int32_t SeasonPicture(const Array<int32_t>& pictures, int32_t season) {
  const int32_t v = pictures[season];
  return v == -1 ? pictures[0] : v;
}

}  // namespace

int32_t ChipModelData::GetImageId() const { return GetImageId(Service<MasterDataServices>::Get()->GetSeason()); }

int32_t ChipModelData::GetImageId(int32_t season) const { return SeasonPicture(img_, season); }

int32_t ChipModelData::GetRotateImgId() const {
  return GetRotateImgId(Service<MasterDataServices>::Get()->GetSeason());
}

int32_t ChipModelData::GetRotateImgId(int32_t season) const {
  // Without a rotated form rotateImg_ is not read, so such a record need not fill it.
  if (rotateSeb_ == -1) return -1;
  return SeasonPicture(rotateImg_, season);
}

bool ChipModelData::HasBonusEffect(int32_t kind) const {
  return areaBonusRate_ != nullptr && areaBonusRate_.Length() > 0 && areaBonusRate_[kind] != 0;
}

bool ChipModelData::HasVisitPrice() const { return visitPrice_[0] > 0; }

Array<int32_t> ChipModelData::GetWorkHumanDirectList() const {
  return Array<int32_t>{workHumanDir1_, workHumanDir2_, workHumanDir3_, workHumanDir4_};
}

Array<int32_t> ChipModelData::GetVisitHumanDirectList() const {
  return Array<int32_t>{visitHumanDir1_, visitHumanDir2_, visitHumanDir3_, visitHumanDir4_};
}

// Dropping entries shifts the later ones: {5, -1, 7} gives {5, 7}, so a position in the result is
// not a position in productDataIdList_.
Array<int32_t> ChipModelData::GetProductIdList() const {
  std::vector<int32_t> out;
  if (productDataIdList_ != nullptr) {
    for (int32_t id : productDataIdList_) {
      if (id != -1) out.push_back(id);
    }
  }
  return Array<int32_t>::FromVector(out);
}

int32_t ChipModelData::GetWorkCond(int32_t param) const {
  const int32_t weight = std::max(weightParamList_[param], 1);
  // The product is formed in 64 bits so that it cannot overflow before the division, which drops
  // the fraction. Weight 150 with work condition 30 gives 45; weight 1 gives 0, which the clamp
  // raises to 1.
  const int64_t cond = static_cast<int64_t>(weight) * BuildingRankData::GetData(buildingRankDataId_).workCond_ / 100;
  return static_cast<int32_t>(std::clamp<int64_t>(cond, 1, 999));
}

int32_t ChipModelData::GetRecruitSuccessRate(const std::array<int32_t, 4>& paramValues,
                                             const std::array<int32_t, 4>& recruitAddSuccessRates) const {
  int32_t rate = 0;
  for (int32_t p = 0; p < 4; ++p) {
    // Reaching the requirement exactly is enough, and parameters count independently: with bonuses
    // {10, 20, 30, 40} and only parameters 0 and 2 reached, the rate is 40.
    if (paramValues[p] >= GetWorkCond(p)) rate += recruitAddSuccessRates[p];
  }
  return rate;
}

int32_t ChipModelData::GetLevelValue(int32_t low, int32_t high, int32_t level, int32_t levelMax) {
  // Tested before the single-level case, so a pair of 0 and 50 gives 0 there too.
  if (low == 0) return 0;
  // One level: nothing to interpolate between; that level is the top one,
  // whose value the pair's second entry is.
  if (levelMax <= 1) return high;
  // For 10 to 20 over 4 levels the step is about 3.33; level 2 lies two steps below the top, so
  // 6.67 is floored to 6 and the result is 14.
  const float step = static_cast<float>(high - low) / static_cast<float>(levelMax - 1);
  const float down = step * static_cast<float>(levelMax - level);
  // Counting down from the top makes the highest level give exactly high. Flooring the deduction
  // rounds the value up, for falling pairs as well: 20 to 10 at level 2 of 4 gives 10 + 7 = 17.
  return high - FloatTo<int32_t>(std::floor(down));
}

int32_t ChipModelData::GetLevelValue(const Array<int32_t>& pair, int32_t level) {
  return GetLevelValue(pair[0], pair[1], level, BuildingLevelData::GetLevelMax());
}

}  // namespace ardel::game
