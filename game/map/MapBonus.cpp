// Area bonuses: the givers around a footprint, the area rate from givers,
// combinations, sea and ground, a building's bonus values and their notices,
// the matchings a finished building completes, and the cached town totals.
#include <algorithm>
#include <array>

#include "game/data/Define.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// An index outside the array, or a null array, counts as a bonus of 0, so models with short or
// absent value lists need no test at the callers.
inline int32_t BonusAt(const Array<int32_t>& a, int32_t i) {
  return !a.IsNull() && i >= 0 && i < a.Length() ? a.data()[i] : 0;
}
inline int32_t BonusAt(const BonusValues& a, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(a.size()) ? a[static_cast<size_t>(i)] : 0;
}

// The town totals, cached only inside ProcessWithTotalBonusCaches (or, on
// demand, from the first question inside its on-demand form).
struct TotalBonusCache {
  // A value counts when its cached_ flag is set, since 0 is a legitimate total. While onDemand_ is
  // set the totals are still to be taken, at the next question.
  std::array<int32_t, 3> value_{};
  std::array<bool, 3> cached_{};
  bool onDemand_ = false;
  void Dispose() {
    value_ = {};
    cached_ = {};
    onDemand_ = false;
  }
};

// One cache serves every map, which fits totals that are summed over all of MapList(). It takes no
// lock.
TotalBonusCache& totalBonusCache_() {
  static TotalBonusCache cache;
  return cache;
}

}  // namespace

// A true answer also proves that data_ and its id list are there; CompleteMatchings relies on this
// when it dereferences data_.
bool Matching::HasModel(int32_t modelId) const {
  if (!data_ || data_->modelIdList_.IsNull()) return false;
  return std::find(data_->modelIdList_.begin(), data_->modelIdList_.end(), modelId) != data_->modelIdList_.end();
}

int32_t Matching::GetMatchingNum(const ChipModelData& model) {
  int32_t n = 0;
  for (const auto& m : apdat_().matchingList_) {
    if (m && m->isComplete_ && m->HasModel(model.id_)) ++n;
  }
  return n;
}

int32_t MapBuildingBase::GetBonusMax(int32_t k) {
  const ChipModel* m = ChipModelOf();
  return m ? m->GetBonusMax(k) : 0;
}

// The type's own bonus, the value stored by Map::UpdateBuildingBonus and the added value are
// summed in 64 bits, then capped at the type's maximum: 40 + 30 + 50 with a maximum of 100 gives
// 100. Without a chip model the cap is 0. Nothing limits the sum from below.
int32_t MapBuildingBase::GetBonus(int32_t k) {
  if (!HasBonus(k)) return 0;
  const ChipModel* m = ChipModelOf();
  const int64_t typeBonus = m ? m->GetBonus(k) : 0;
  const int64_t v = typeBonus + BonusAt(bonusValue_, k) + BonusAt(addBonusValue_, k);
  return static_cast<int32_t>(std::min<int64_t>(v, m ? m->GetBonusMax(k) : 0));
}

// Tells whether this building's bonus area touches the footprint ending at (x, y). Positions name
// a footprint's highest cell and sizes count the cells before it, so size 0 is a single cell. With
// pos_->X 10, size 1 and range 2 the area spans columns 7 to 12; a footprint over 12 and 13 shares
// column 12, one over 13 and 14 gives 13 > 12 and ends early.
bool MapBuildingBase::CheckLotBonus(const Map& map, int32_t x, int32_t y, int32_t modelSize) const {
  if (!modelData_ || !pos_) return false;
  const int32_t range = modelData_->GetBonusRange();
  if (range <= 0) return false;
  const int32_t s = modelData_->size_;
  // The bonus area's rectangle met with the footprint (most buildings are
  // far away and end here), then clipped to the grid.
  int32_t ax0 = std::max(pos_->X - s - range, x - modelSize);
  int32_t ax1 = std::min(pos_->X + range, x);
  int32_t ay0 = std::max(pos_->Y - s - range, y - modelSize);
  int32_t ay1 = std::min(pos_->Y + range, y);
  if (ax0 > ax1 || ay0 > ay1) return false;
  ax0 = std::max(ax0, 0);
  ay0 = std::max(ay0, 0);
  ax1 = std::min(ax1, map.GetWidthNum() - 1);
  ay1 = std::min(ay1, map.GetHeightNum() - 1);
  for (int32_t cy = ay0; cy <= ay1; ++cy) {
    for (int32_t cx = ax0; cx <= ax1; ++cx) {
      // The giver's own footprint is not part of its bonus area.
      if (cx >= pos_->X - s && cx <= pos_->X && cy >= pos_->Y - s && cy <= pos_->Y) continue;
      // One shared cell with location_ -1 is enough; cells with another location_ do not carry the
      // bonus.
      if (map.GetChip(cx, cy).location_ == -1) return true;
    }
  }
  return false;
}

// Collects the givers whose area reaches the footprint, in the order of buildingList_. With
// `exclude`, buildings standing on any cell of the footprint are left out; `excludePos` leaves out
// the one at that position.
std::vector<std::shared_ptr<Map::Building>> Map::GetBonusBuildingList(const POS& pos, const ChipModelData& model,
                                                                      int32_t k, bool exclude,
                                                                      const POS* excludePos) const {
  (void)k;
  const int32_t s = model.size_;
  std::vector<std::shared_ptr<Building>> out;
  for (const auto& b : buildingList_) {
    if (!b->modelData_ || b->modelData_->GetBonusRange() <= 0) continue;
    if (exclude) {
      bool covers = false;
      for (int32_t i = 0; i <= s && !covers; ++i) {
        for (int32_t j = 0; j <= s && !covers; ++j) covers = b->CheckLot(pos.X - i, pos.Y - j);
      }
      if (covers) continue;
    }
    if (excludePos && b->pos_ && b->pos_->Equals(*excludePos)) continue;
    if (!b->CheckLotBonus(*this, pos.X, pos.Y, s)) continue;
    if (std::find(out.begin(), out.end(), b) != out.end()) continue;
    // A type that does not overlap gives once, through its first building in the list. This test
    // comes after the range test, so a building out of reach cannot take the place of one that
    // does reach.
    if (!b->modelData_->isAreaBonusOverlap_) {
      const bool sameType = std::any_of(out.begin(), out.end(), [&](const std::shared_ptr<Building>& o) {
        return o->modelData_->id_ == b->modelData_->id_;
      });
      if (sameType) continue;
    }
    out.push_back(b);
  }
  return out;
}

// Adds up percentages for bonus kind k, which GetBonus then applies to the type's bonus. Each
// nonzero part is also written to `details` when given, so the parts listed there add up to the
// rate returned.
int32_t Map::GetBonusRate(const POS& pos, const ChipModelData& model, int32_t k, bool exclude, const POS* excludePos,
                          bool calcPostBuildBonuses, std::vector<AreaBonusDetail>* details) const {
  if (!model.IsReceiveBonus()) return 0;
  int32_t rate = 0;
  auto add = [&](int32_t value, const ChipModelData* record, int32_t x, int32_t y) {
    rate += value;
    if (details && value != 0) details->push_back({value, {record, x, y}});
  };
  const auto& combinations = Data::GetInstance().combinationData();
  for (const auto& b : GetBonusBuildingList(pos, model, k, exclude, excludePos)) {
    const ChipModelData& g = *b->modelData_;
    add(BonusAt(g.areaBonusRate_, k), &g, b->pos_->X, b->pos_->Y);
    if (g.combinationList_.IsNull()) continue;
    for (int32_t id : g.combinationList_) {
      // Every slot with this id and the receiver's group adds its value, on top of the giver's
      // plain area rate.
      for (const auto& c : combinations.Slots()) {
        if (c && c->id_ == id && c->group_ == model.group_) add(BonusAt(c->values_, k), &g, b->pos_->X, b->pos_->Y);
      }
    }
  }
  const int32_t s = model.size_;
  const std::vector<MapChip*> around = GetAroundChipList(pos, s, 1, exclude);
  for (MapChip* c : around) {
    const ChipModelData* ground = c->GetModel();
    if (ground && ground->IsModelCategory(ChipModelData::CATEGORY::SEA)) {
      // Sea counts once, however many neighbouring cells hold it, hence the break. The table is
      // indexed without a bounds check, unlike the reads through BonusAt, so k must be one of its
      // kinds.
      add(Define::BUILDING_AROUND_SEA_UP_RATE[static_cast<size_t>(k)], ground, c->xi_, c->yi_);
      break;
    }
  }
  for (MapChip* c : GetChipList(pos, s)) {
    // With calcPostBuildBonuses, a model that brings its own floor is rated on that floor instead
    // of the ground now lying there. A floor model of -1 leaves the present ground in place.
    const ChipModelData* ground =
        calcPostBuildBonuses && model.floorModel_ != -1 ? ChipModelData::FindData(model.floorModel_) : c->GetModel();
    if (ground) add(BonusAt(ground->areaBonusRate_, k), ground, c->xi_, c->yi_);
  }
  for (MapChip* c : around) {
    // Ground hidden under something that cannot be walked on gives nothing to its neighbours; an
    // empty cell or a walkable top lets the ground count.
    if (c->basePos_ && CheckLot(c->basePos_->X, c->basePos_->Y)) {
      const ChipModelData* t = GetChip(*c->basePos_).GetTopModel();
      if (t && !t->isWalkable_) continue;
    }
    const ChipModelData* ground = c->GetModel();
    if (ground) add(BonusAt(ground->areaBonusRate_, k), ground, c->xi_, c->yi_);
  }
  return rate;
}

// Returns the extra earned from the surroundings, not the whole bonus: MapBuildingBase::GetBonus
// adds the type's own share itself. A type bonus of 40 at a rate of 35 gives 1400 / 100 = 14;
// fractions are cut off, so 15 at 30 gives 4.
int32_t Map::GetBonus(const POS& pos, const ChipModelData& model, int32_t k, bool exclude, const POS* excludePos,
                      bool calcPostBuildBonuses) {
  if (!model.IsReceiveBonus()) return 0;
  auto m = ChipModel::GetInstance(model.id_);
  const int32_t typeBonus = m ? m->GetBonus(k) : 0;
  return typeBonus * GetBonusRate(pos, model, k, exclude, excludePos, calcPostBuildBonuses, nullptr) / 100;
}

// Marks the receivers around a giver without computing anything; the new values come when
// UpdateBuildingBonus next runs on them. A building is marked if it has at least one of the kinds
// the giver's rate list covers, so a giver without that list marks none.
void Map::SetBuildingBonusUpdate(const POS& pos, const ChipModelData& model, const POS* excludePos) {
  const int32_t kinds = model.areaBonusRate_.IsNull() ? 0 : model.areaBonusRate_.Length();
  const auto& combinations = Data::GetInstance().combinationData();
  const std::vector<std::shared_ptr<Building>> around = GetAroundBuildingList(pos, model.size_, model.GetBonusRange());
  for (int32_t k = 0; k < kinds; ++k) {
    for (const auto& b : around) {
      if (!b->IsReceiveBonus() || !b->HasBonus(k)) continue;
      if (excludePos && b->pos_ && b->pos_->Equals(*excludePos)) continue;
      if (!model.combinationList_.IsNull()) {
        bool decided = false;
        for (int32_t id : model.combinationList_) {
          for (const auto& c : combinations.Slots()) {
            if (!c || c->id_ != id || c->group_ != b->modelData_->group_) continue;
            if (!c->values_.IsNull() &&
                std::any_of(c->values_.begin(), c->values_.end(), [](int32_t v) { return v > 0; })) {
              b->hasCombination_ = true;
            }
            // The first combination that fits the receiver's group ends the search, even when none
            // of its values is positive and hasCombination_ stays as it was.
            decided = true;
            break;
          }
          if (decided) break;
        }
      }
      b->isBonusUpdate_ = true;
    }
  }
}

// Does nothing unless the building was marked beforehand, so callers set isBonusUpdate_ first.
// Both marks are cleared at the end, also for a building that receives no bonus.
void Map::UpdateBuildingBonus(Building& building, bool popUp) {
  if (!building.isBonusUpdate_) return;
  if (building.IsReceiveBonus() && building.pos_) {
    // A preview is rated as if already built: buildings under its footprint do not give, and its
    // own floor replaces the ground.
    const bool exclude = building.ForPreview;
    for (int32_t k = 0; k < ChipModel::BONUS::MAX; ++k) {
      if (!building.HasBonus(k)) continue;
      const int32_t old = building.bonusValue_[k];
      const int32_t now = GetBonus(*building.pos_, *building.modelData_, k, exclude, nullptr, exclude);
      building.bonusValue_[k] = now;
      // The notice carries the change, not the new value: from 12 to 20 it shows 8.
      if (popUp && now != old) building.AddQueueBonus(k, now - old, building.hasCombination_);
    }
    // The new values may reach a growth target, or fall below one.
    building.OnChangeReceiveTarget(*this);
  }
  building.isBonusUpdate_ = false;
  building.hasCombination_ = false;
}

void Map::UpdateBuildingBonuses(const ChipModel& chipModel) {
  for (const auto& b : buildingList_) {
    if (!b->modelData_ || !chipModel.data_ || b->modelData_->id_ != chipModel.data_->id_) continue;
    // Marked here because UpdateBuildingBonus skips unmarked buildings.
    b->isBonusUpdate_ = true;
    UpdateBuildingBonus(*b, true);
  }
}

// Works through the buildings marked so far and leaves the rest as they are; no notices are
// queued.
void Map::RecomputeAllBonuses() {
  for (const auto& b : buildingList_) UpdateBuildingBonus(*b, false);
}

// Sums over all maps, leaving out buildings off the grid, on a cell whose location_ is not -1, or
// under construction. Kinds outside 0 to 2 are never cached and are summed at each call.
int32_t Map::GetTotalBonus(int32_t k) {
  TotalBonusCache& cache = totalBonusCache_();
  if (k >= 0 && k < 3) {
    if (cache.onDemand_) KeepTotalBonuses();
    if (cache.cached_[static_cast<size_t>(k)]) return cache.value_[static_cast<size_t>(k)];
  }
  int64_t total = 0;
  for (const auto& m : MapList()) {
    if (!m) continue;
    // IsInOpenArea and IsConstructing with one look at the cell.
    const int32_t w = m->GetWidthNum(), h = m->GetHeightNum();
    for (const auto& b : m->buildingList_) {
      if (!b->pos_ || !CheckLot(b->pos_->X, b->pos_->Y, w, h)) continue;
      const MapChip& chip = m->GetChip(b->pos_->X, b->pos_->Y);
      if (chip.location_ != -1 || chip.isConstructing()) continue;
      // The cap is applied after each addition, so the running total never passes TOTAL_BONUS_MAX.
      total = std::min<int64_t>(total + b->GetBonus(k), TOTAL_BONUS_MAX);
    }
  }
  return static_cast<int32_t>(total);
}

void Map::KeepTotalBonuses() {
  TotalBonusCache& cache = totalBonusCache_();
  if (!cache.onDemand_) return;
  // Must be cleared before the loop: GetTotalBonus calls back into this method while it is set,
  // and the two would recurse without end.
  cache.onDemand_ = false;
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t v = GetTotalBonus(k);
    cache.value_[static_cast<size_t>(k)] = v;
    cache.cached_[static_cast<size_t>(k)] = true;
  }
}

// Takes all three totals before the action starts, so changes the action makes do not show in
// them. The on-demand form fixes them at the first question instead, and costs nothing if none is
// asked.
void Map::ProcessWithTotalBonusCaches(const std::function<void()>& action) {
  ProcessWithTotalBonusCachesOnDemand([&] {
    KeepTotalBonuses();
    action();
  });
}

void Map::ProcessWithTotalBonusCachesOnDemand(const std::function<void()>& action) {
  TotalBonusCache& cache = totalBonusCache_();
  // A section inside another keeps the totals the outer one holds.
  cache.onDemand_ = true;
  // A destructor does the clearing so that the totals are dropped even when the action throws;
  // otherwise stale values would answer later questions.
  struct Clear {
    TotalBonusCache& c;
    ~Clear() { c.Dispose(); }
  } clear{cache};
  action();
}

void Map::UpdateBestLandPrice(int32_t landPrice) {
  AppData& app = apdat_();
  if (landPrice > app.SaveI(AppData::SAVEI_BEST_LAND_PRICE)) app.SetSaveI(AppData::SAVEI_BEST_LAND_PRICE, landPrice);
}

// Completes each open matching that names this building's type and finds a building of the other
// type within the matching's range. One call can complete several, and each completes once.
void Map::CompleteMatchings(Building& a) {
  if (!a.modelData_ || !a.pos_) return;
  const int32_t typeA = a.modelData_->id_;
  for (const auto& matching : apdat_().matchingList_) {
    if (!matching || matching->isComplete_ || !matching->HasModel(typeA)) continue;
    const MatchingData& md = *matching->data_;
    int32_t typeB = -1;
    for (int32_t id : md.modelIdList_) {
      if (id != typeA) {
        typeB = id;
        break;
      }
    }
    std::shared_ptr<Building> partner;
    for (const auto& b : GetAroundBuildingList(*a.pos_, a.GetSize(), md.range_)) {
      if (b->modelData_ && b->modelData_->id_ == typeB && b.get() != &a) {
        partner = b;
        break;
      }
    }
    if (!partner) continue;
    auto ma = a.GetChipModel();
    auto mb = partner->GetChipModel();
    const std::array<int32_t, 2> kinds = {ChipModel::BONUS::LAND_PRICE, ChipModel::BONUS::POPULAR};
    const std::array<int32_t, 2> adds = {md.addLandPrice_, md.addPopular_};
    // The bonuses are noted before either model is raised, so the notices below show the change
    // that really took place; a kind that did not change gets none.
    std::array<std::array<int32_t, 2>, 2> before{};
    for (size_t i = 0; i < 2; ++i) {
      before[0][i] = ma ? ma->GetBonus(kinds[i]) : 0;
      before[1][i] = mb ? mb->GetBonus(kinds[i]) : 0;
    }
    for (size_t i = 0; i < 2; ++i) {
      if (ma) ma->AddBonus(kinds[i], adds[i]);
      // Two buildings sharing one model must not raise it twice.
      if (mb && mb != ma) mb->AddBonus(kinds[i], adds[i]);
    }
    a.viewMatchingEffect_ = true;
    a.matchingEffectFrame_ = 0;
    partner->viewMatchingEffect_ = true;
    partner->matchingEffectFrame_ = 0;
    for (size_t i = 0; i < 2; ++i) {
      const int32_t da = ma ? ma->GetBonus(kinds[i]) - before[0][i] : 0;
      const int32_t db = mb ? mb->GetBonus(kinds[i]) - before[1][i] : 0;
      if (da != 0) a.AddQueueBonus(kinds[i], da, false);
      if (db != 0) partner->AddQueueBonus(kinds[i], db, false);
    }
    // The script runs before isComplete_ is set, so GetMatchingNum does not count this matching
    // yet while it runs.
    if (!md.execScript_.IsNull()) Service<MapServices>::Get()->ExecuteScript(md.execScript_);
    matching->isComplete_ = true;
    // Area bonuses are a percentage of the type's bonus, so raising it changes every building of
    // both types: at a rate of 50, going from 100 to 110 lifts the stored value from 50 to 55.
    if (ma) UpdateBuildingBonuses(*ma);
    if (mb) UpdateBuildingBonuses(*mb);
  }
}

}  // namespace ardel::game
