// Rebuilding: the recipes offered for a building, their conditions (age,
// residents, level, money, bonuses, the ground and buildings around) and
// the rebuild itself; the recipe records and the treasures waiting for the
// player.
#include <algorithm>

#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/state/AppData.h"

namespace ardel::game {

// ---- Recipe records and treasures ----

bool Rebuilding::IsPossiblePurchaseHint() const {
  // A record made for an empty table position has no data_, and a hintTownRank_ of -1 turns the
  // hint off; both give false. The bound is inclusive: with hintTownRank_ 3, a saved town rank of
  // 3 is already enough.
  return data_ && data_->hintTownRank_ != -1 &&
         AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK) >= data_->hintTownRank_;
}

// Adds the 32-bit costs in 64 bits so that the sum cannot overflow. A record without a recipe or
// without costs gives 0, and the building tick takes a possible recipe with total 0 as free and
// carries it out by itself.
int64_t Rebuilding::GetTotalCost() const {
  int64_t sum = 0;
  if (data_ && !data_->cost_.IsNull()) {
    for (int32_t c : data_->cost_) sum += c;
  }
  return sum;
}

std::vector<std::shared_ptr<Rebuilding>> Rebuilding::GetRebuildingList(const ChipModelData& model) {
  std::vector<std::shared_ptr<Rebuilding>> out;
  for (const auto& r : AppData::GetInstance().rebuildingList_) {
    if (r && r->IsFrom(model)) out.push_back(r);
  }
  return out;
}

// Replaces every record, so the rebuild counts and view flags of the old ones are dropped with
// them.
void Rebuilding::InitList() {
  auto& list = AppData::GetInstance().rebuildingList_;
  list.clear();
  // One per table position: an empty position gives one without a recipe.
  for (const auto& d : Data::GetInstance().rebuildingData().Slots()) {
    auto r = std::make_shared<Rebuilding>();
    r->Init(d);
    list.push_back(std::move(r));
  }
}

void Treasure::Add(int32_t itemId, int32_t num, std::shared_ptr<ChipModelData> modelData) {
  std::shared_ptr<ItemData> item;
  for (const auto& d : Data::GetInstance().itemData().Slots()) {
    // The walk goes on after a match, so with a repeated id the last record would win.
    if (d && d->id_ == itemId) item = d;
  }
  // An unknown item id adds no treasure, and the caller is not told.
  if (!item) return;
  auto t = std::make_shared<Treasure>();
  t->Init(std::move(item), num, std::move(modelData));
  AppData::GetInstance().treasureList_.push_back(std::move(t));
}

// ---- The map's checks and the rebuild ----

void Map::ForEachAroundBuilding(const POS& pos, int32_t size, int32_t range,
                                const std::function<void(const Building&)>& visit) const {
  // A walk started from inside a visit gathers into a list of its own: the
  // kept list still holds the buildings the outer walk has yet to visit.
  std::vector<const Building*> nested;
  std::vector<const Building*>& found = aroundWalking_ ? nested : aroundScratch_;
  found.clear();
  // Each building is taken at the first of its cells met, in the order of
  // the cells; a mark of this walk on the building tells it was met already
  // (a dense town has many buildings around, and searching the list for
  // each cell grew with their square).
  const uint64_t mark = ++aroundWalks_;
  const int32_t w = GetWidthNum();
  // The cell index is used only while its size matches the map; otherwise each cell is looked up
  // with GetBuildingAt.
  const bool indexed = cellToBuildings_.size() == static_cast<size_t>(w) * static_cast<size_t>(GetHeightNum());
  // The base is the highest corner of the footprint, which covers pos - size to pos on both axes.
  // With pos 10, size 1 and range 2 the walk covers 7 to 12, cut to the map, and the skip below
  // leaves out the building's own cells 9 and 10.
  const int32_t y0 = std::max(pos.Y - size - range, 0), y1 = std::min(pos.Y + range, GetHeightNum() - 1);
  const int32_t x0 = std::max(pos.X - size - range, 0), x1 = std::min(pos.X + range, GetWidthNum() - 1);
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      if (x >= pos.X - size && x <= pos.X && y >= pos.Y - size && y <= pos.Y) continue;
      if (GetChip(x, y).location_ != -1) continue;
      const Building* b = indexed ? cellToBuildings_[static_cast<size_t>(y * w + x)].get() : GetBuildingAt(x, y).get();
      if (!b || b->aroundMark_ == mark) continue;
      b->aroundMark_ = mark;
      found.push_back(b);
    }
  }
  const bool outermost = !aroundWalking_;
  // Visits start only once the list is complete, so a nested walk may put its own marks on the
  // buildings without harm. Only the outermost walk lowers the flag, also when a visit throws; a
  // flag left up would send all later walks to a temporary list.
  aroundWalking_ = true;
  try {
    for (const Building* b : found) visit(*b);
  } catch (...) {
    if (outermost) aroundWalking_ = false;
    throw;
  }
  if (outermost) aroundWalking_ = false;
}

namespace {

const ChipModelData* ModelOf(int32_t id) {
  for (const auto& d : Data::GetInstance().chipModelData().Slots()) {
    if (d && d->id_ == id) return d.get();
  }
  return nullptr;
}

// A condition beyond the end of a short array counts as 0, which means there is no such condition.
int32_t Cond(const RebuildingData& r, int32_t id) {
  return r.cond_.IsNull() || id >= r.cond_.Length() ? 0 : r.cond_[id];
}

}  // namespace

// Reports each required type in list_ and the joint answer in result_. For example, with
// condModelId_ 12 present and a list of 20 and 21 where only 20 is present, list_ holds true, true
// and false, and result_ is false.
Map::RebuildingCondResult Map::CheckRebuildingAround(const Building& building, const RebuildingData& data) const {
  RebuildingCondResult out;
  if (!building.pos_) return out;
  std::vector<MapChip*> cells;
  // With a range below 1 no cells are gathered, so any id in condModelIdList_ fails, while
  // condModelId_ is not checked at all.
  if (data.range_ >= 1) {
    for (MapChip* c : GetAroundChipList(*building.pos_, building.GetSize(), data.range_, true)) {
      if (IsArea(c->xi_, c->yi_)) cells.push_back(c);
    }
  }
  if (data.condModelId_ != -1 && data.range_ >= 1) {
    // This compares the model id of the cell itself; the list further down compares the type of
    // the building on the cell.
    const bool found =
        std::any_of(cells.begin(), cells.end(), [&](const MapChip* c) { return c->modelID_ == data.condModelId_; });
    out.result_ = found;
    out.list_[data.condModelId_] = found;
  }
  if (!data.condModelIdList_.IsNull() && data.condModelIdList_.Length() > 0) {
    for (int32_t id : data.condModelIdList_) {
      const bool found = std::any_of(cells.begin(), cells.end(), [&](const MapChip* c) {
        // The building standing on the cell, wherever its base is.
        const auto b = GetBuildingAt(c->xi_, c->yi_);
        return b && b->modelData_ && b->modelData_->id_ == id;
      });
      out.list_[id] = found;
      // No early exit on a failure: the caller gets an entry for every id.
      out.result_ = out.result_ && found;
    }
  }
  return out;
}

// All conditions must hold. The plain comparisons come first and the search of the ground around
// comes last, so most of the work is spared when a simple condition fails.
bool Map::IsPossibleRebuilding(const Building& building, const RebuildingData& data) const {
  if (building.period_ < data.period_) return false;
  if (building.IsHouse() && static_cast<int32_t>(building.citizenList_.size()) < data.ppl_) return false;
  auto& b = const_cast<Building&>(building);
  for (int32_t id = 0; id < RebuildingData::COND_ID::MAX; ++id) {
    const int32_t need = Cond(data, id);
    if (need == 0) continue;
    // An id without a case below keeps the value 0, so a positive need for it can never be met.
    int64_t value = 0;
    switch (id) {
      case RebuildingData::COND_ID::BUILDING_LV: {
        auto m = b.GetChipModel();
        value = m ? m->GetLevel() : 0;
        break;
      }
      case RebuildingData::COND_ID::CITIZEN_MONEY:
        value = b.citizenMoney_;
        break;
      case RebuildingData::COND_ID::COMFORTABLE_LIVING:
        value = b.GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING);
        break;
      case RebuildingData::COND_ID::POPULAR:
        value = b.GetBonus(ChipModel::BONUS::POPULAR);
        break;
      case RebuildingData::COND_ID::LAND_PRICE:
        value = b.GetBonus(ChipModel::BONUS::LAND_PRICE);
        break;
      default:
        break;
    }
    if (value < need) return false;
  }
  return CheckRebuildingAround(building, data).result_;
}

std::vector<std::pair<std::shared_ptr<game::Rebuilding>, bool>> Map::GetRebuildingList(const Building* building,
                                                                                       const ChipModelData& modelData,
                                                                                       bool includeHint) const {
  std::vector<std::pair<std::shared_ptr<game::Rebuilding>, bool>> out;
  GetRebuildingList(building, modelData, includeHint, out);
  return out;
}

// Fills a list the caller can reuse, as the building tick does. The flag of each pair is true for
// a recipe that can be used now and false for one shown only as a hint. Without a building, only
// recipes from vacant ground and hints can appear.
void Map::GetRebuildingList(const Building* building, const ChipModelData& modelData, bool includeHint,
                            std::vector<std::pair<std::shared_ptr<game::Rebuilding>, bool>>& out) const {
  out.clear();
  for (const auto& x : AppData::GetInstance().rebuildingList_) {
    if (!x || !x->IsFrom(modelData)) continue;
    const RebuildingData& r = *x->data_;
    const ChipModelData* before = ModelOf(r.beforeModelId_);
    const bool vacant = before && before->IsModelCategory(ChipModelData::CATEGORY::VACANT);
    // A one-time recipe that was already used is never a hint. It comes back for a house when its
    // result neither stands in town nor is the former house type of someone waiting, or for vacant
    // ground while the resulting type is still not found.
    if (r.once_ && x->rebuildCount_ > 0) {
      bool possible = false;
      if (building && building->IsHouse()) {
        const bool waiting = std::any_of(nextPreCitizenList_.begin(), nextPreCitizenList_.end(), [&](const auto& c) {
          return c->houseModelDataIdWhenLeft_ == r.afterModelId_;
        });
        const bool standing = std::any_of(buildingList_.begin(), buildingList_.end(), [&](const auto& b) {
          return b->modelData_ && b->modelData_->id_ == r.afterModelId_;
        });
        possible = !waiting && !standing && IsPossibleRebuilding(*building, r);
      }
      auto after = ChipModel::GetInstance(r.afterModelId_);
      if (vacant && x->isPossibleViewCond_ && after && !after->isFind_) {
        out.emplace_back(x, true);
      } else if (possible) {
        out.emplace_back(x, true);
      }
      continue;
    }
    if ((vacant && x->isPossibleViewCond_) || (building && IsPossibleRebuilding(*building, r))) {
      out.emplace_back(x, true);
    } else if (includeHint && x->IsPossiblePurchaseHint()) {
      out.emplace_back(x, false);
    }
  }
}

// Replace must run before the loop over the buildings, which looks for the new building at newPos
// to start its 120-frame effect. The recipe's own count is raised by id, and that count is what
// later limits a one-time recipe in GetRebuildingList.
void Map::Rebuilding(const RebuildingData& data, const POS& newPos, int32_t newSize, int32_t newModelId, int32_t flip,
                     int32_t turn, const POS& oldPos, int32_t oldSize) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_REBUILDING_NUM,
               std::min(app.SaveI(AppData::SAVEI_REBUILDING_NUM) + 1, REBUILDING_NUM_MAX));
  Replace(newPos, newSize, newModelId, flip, turn, oldPos, oldSize, true);
  for (const auto& b : GetBuildingList(false)) {
    if (b->pos_ && b->pos_->Equals(newPos)) b->rebuildingFrame_ = 120;
  }
  if (auto m = ChipModel::GetInstance(newModelId)) {
    m->isNew_ = false;
    m->Find();
    m->AddBuildCount();
  }
  for (const auto& r : app.rebuildingList_) {
    if (r->data_ && r->data_->id_ == data.id_) r->AddRebuildCount();
  }
  UpdateBuildNum();
}

}  // namespace ardel::game
