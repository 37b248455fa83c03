// The rent of the occupied houses, grouped by type, and the houses of a map
// as the rent report reads them.
#include "game/screens/rewards/RentIncome.h"

#include <algorithm>
#include <cmath>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Turns the town's occupied houses into rent rows, one per house type. OfTown reads each map
// through OccupiedHouses, which copies what the report needs into plain records, and hands the
// lists to Group; Group sorts, merges and totals them and calls Rent once per row. Group and Rent
// read no game state, so their results depend on their arguments alone.
int32_t RentIncome::Rent(int32_t rate, int64_t bonusSum) {
  // Single precision on purpose: a rate of 13 on a sum of 900 pays 116.
  volatile float r = static_cast<float>(rate) / 100.0f;
  // Volatile forces the product to be rounded to float before the floor; kept wider, a result near
  // a whole number could change.
  volatile float v = r * static_cast<float>(bonusSum);
  const float f = std::floor(static_cast<float>(v));
  // Converting a float outside the int32 range is undefined, so both ends saturate before the
  // cast.
  if (!(f > -2147483648.0f)) return INT32_MIN;
  if (!(f < 2147483648.0f)) return INT32_MAX;
  return static_cast<int32_t>(f);
}

RentReport RentIncome::Group(const std::vector<std::vector<RentHouse>>& maps) {
  // Groups in order of first appearance: each map's types ascending.
  std::vector<std::vector<const RentHouse*>> groups;
  for (const auto& houses : maps) {
    std::vector<const RentHouse*> sorted;
    for (const auto& h : houses) sorted.push_back(&h);
    // Stability keeps houses of one type in map order, which decides whose heads show. Maps with
    // types 5, 2 and then 3, 2 give the groups 2, 5, 3.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RentHouse* a, const RentHouse* b) { return a->typeId < b->typeId; });
    for (const RentHouse* h : sorted) {
      auto g = std::find_if(groups.begin(), groups.end(),
                            [h](const auto& group) { return group.front()->typeId == h->typeId; });
      if (g == groups.end()) {
        groups.push_back({h});
      } else {
        g->push_back(h);
      }
    }
  }
  RentReport report;
  int64_t total = 0;
  for (const auto& group : groups) {
    RentRow row;
    row.houses = static_cast<int32_t>(group.size());
    int64_t bonusSum = 0;
    for (size_t i = 0; i < group.size(); ++i) {
      const RentHouse& h = *group[i];
      row.name = h.name;
      row.rate = h.rate;
      // Bonuses are summed before the rate applies, so the floor acts once per type: three houses
      // of 15 at 10 percent pay 4, not three times 1.
      bonusSum += h.bonus;
      row.residents += h.residents;
      report.citizenNum += h.residents;
      row.others += h.residents;
      if (i < static_cast<size_t>(HEAD_MAX)) {
        row.heads.push_back(h.headImgId);
        row.tints.push_back(h.headTint);
        // One head stands for one resident: seven houses of two residents give 14 - 5 = 9 others.
        row.others -= 1;
      }
    }
    row.rent = Rent(row.rate, bonusSum);
    row.sebId = group.front()->sebId;
    row.imgId = group.front()->imgId;
    total += row.rent;
    report.rows.push_back(std::move(row));
  }
  report.total = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
  return report;
}

std::vector<RentHouse> RentIncome::OccupiedHouses(Map& map, int32_t season) {
  std::vector<RentHouse> out;
  for (const auto& b : map.buildingList_) {
    // front() below needs a resident, so empty houses must be dropped here.
    if (!b || !b->IsHouse() || b->IsEmpty()) continue;
    RentHouse h;
    h.typeId = b->modelData_->id_;
    h.name = b->GetBaseName();
    auto model = b->GetChipModel();
    h.rate = model && model->rankData_ ? model->rankData_->rentPriceRate_ : 0;
    h.bonus = b->GetBonus(ChipModel::BONUS::LAND_PRICE);
    h.residents = static_cast<int32_t>(b->citizenList_.size());
    const auto& first = b->citizenList_.front();
    // Without data the head stays -1, yet Group still adds the entry, which keeps heads and tints
    // paired.
    if (first && first->data_) {
      h.headImgId = first->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, first->age_);
      h.headTint = CitizenData::FigureTint(first->id_, first->age_);
    }
    h.sebId = b->modelData_->GetPrevSebId();
    h.imgId = b->modelData_->GetImageId(season);
    out.push_back(std::move(h));
  }
  return out;
}

RentReport RentIncome::OfTown() {
  AppData& app = AppData::GetInstance();
  std::vector<std::vector<RentHouse>> maps;
  for (const auto& m : app.mapList_) {
    if (m) maps.push_back(OccupiedHouses(*m, app.GetMonth()));
  }
  return Group(maps);
}

}  // namespace ardel::game
