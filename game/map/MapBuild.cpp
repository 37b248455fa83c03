// Placing, moving and removing buildings on the grid, the removal pass, the
// harbour's sea cells, ground painting, the build-count high-water marks, and
// the construction timer with the completion of a building.
#include <algorithm>
#include <string>

#include "game/data/DataErrors.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// Harbour footprint cells k = (X, Y), (X, Y - 1), (X - 1, Y), (X - 1, Y - 1):
// which are sea, by direction.
// clang-format off
constexpr bool kHarborSea[4][4] = {
    {false, true, false, true},  // BACK_RIGHT
    {true, true, false, false},  // FRONT_RIGHT
    {true, false, true, false},  // FRONT_LEFT
    {false, false, true, true},  // BACK_LEFT
};
// clang-format on

std::shared_ptr<ChipModelData> ModelRecord(int32_t id) {
  // An id of -1 stands for no building. The null returned here makes SetTopModelId clear the
  // footprint and stop, which is how Destroy and the first half of Replace work.
  if (id == -1) return nullptr;
  for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
    if (p && p->id_ == id) return p;
  }
  // An id without a record throws, and since SetTopModelId looks the record up first, no cell has
  // been touched by then.
  throw MasterDataException(String::FromUtf8("no building type " + std::to_string(id)));
}

}  // namespace

void Map::Build(const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip, int32_t turn,
                bool addHaveNum, bool isFinalize) {
  Build(pos, size, modelId, isEffect, flip, turn, addHaveNum, isFinalize, true);
}

// SetTopModelId only marks the buildings it displaces. With isFinalize false they stay in
// buildingList_ until some later removal pass; with walkGrid false they are removed but the
// walkable map isn't rebuilt.
void Map::Build(const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip, int32_t turn,
                bool addHaveNum, bool isFinalize, bool walkGrid) {
  SetTopModelId(MODE::BUILD, pos, size, modelId, isEffect, flip, turn, nullptr);
  if (isFinalize && walkGrid) FinalSetTopModelId(addHaveNum);
  if (isFinalize && !walkGrid) RemoveClearedBuildings(addHaveNum);
  const ChipModelData* m = modelId == -1 ? nullptr : ChipModelData::FindData(modelId);
  // The harbour's cells are painted last, over whatever floor the placement above has just
  // written.
  if (m && m->IsModelCategory(ChipModelData::CATEGORY::HARBOR)) BuildHarbor(pos, size, flip, turn);
  UpdateBuildNum();
}

// The -1 passed on as number asks for a number derived from CountModel.
void Map::SetTopModelId(int32_t mode, const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip,
                        int32_t turn, const POS* oldPos) {
  SetTopModelId(mode, pos, size, modelId, isEffect, flip, turn, oldPos, -1);
}

// pos is the corner with the highest X and Y, and size is the extent minus one. With pos (5, 7)
// and size 1 the footprint is (5, 7), (4, 7), (5, 6) and (4, 6). Old buildings are cleaned cell by
// cell, then the base cell gets the new model, and last a Building is moved or created.
void Map::SetTopModelId(int32_t mode, const POS& pos, int32_t size, int32_t modelId, bool isEffect, int32_t flip,
                        int32_t turn, const POS* oldPos, int32_t number) {
  (void)mode;
  std::shared_ptr<ChipModelData> model = ModelRecord(modelId);
  if (size < 0) return;
  // A footprint partly outside the grid is refused before anything changes.
  if (!CheckLot(pos.X, pos.Y) || !CheckLot(pos.X - size, pos.Y - size)) {
    throw ArgumentOutOfRangeException(u"the footprint leaves the town grid");
  }
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      MapChip& c = GetChip(pos.X - j, pos.Y - i);
      if (c.basePos_) {
        // The base position is copied because the loop below cleans this very cell while b is
        // still in use.
        const POS b = *c.basePos_;
        // Model, size and floor rule are read from the old building's base cell before cleaning
        // starts. One overlapped cell clears the whole old building: a new 1x1 at (5, 7) on an old
        // size 1 building based at (6, 7) cleans all four of its cells.
        const ChipModelData* t = CheckLot(b.X, b.Y) ? GetChip(b).GetTopModel() : nullptr;
        const int32_t ts = t ? t->size_ : 0;
        const bool resetFloor = t && (t->floorModel_ != -1 || t->IsModelCategory(ChipModelData::CATEGORY::HARBOR));
        for (int32_t bi = 0; bi <= ts; ++bi) {
          for (int32_t bj = 0; bj <= ts; ++bj) {
            if (CheckLot(b.X - bj, b.Y - bi)) CleanChip(b.X - bj, b.Y - bi, resetFloor);
          }
        }
      }
      if (model) {
        c.basePos_ = std::make_shared<POS>(pos);
        if (model->floorModel_ != -1) c.SetModelId(model->floorModel_);
        // The bonus is updated once per placement, at the base cell. A non-null oldPos tells the
        // callee that this is a move.
        if (i == 0 && j == 0 && isEffect && model->HasBonusEffect()) SetBuildingBonusUpdate(pos, *model, oldPos);
      }
    }
  }
  MapChip& base = GetChip(pos);
  base.SetTopModelId(modelId);
  base.flip_ = flip;
  base.turn_ = turn;
  if (!model) return;
  // A move keeps the existing Building object, so whatever it holds carries over to the new
  // position; only a fresh placement makes a new one.
  if (oldPos) {
    std::shared_ptr<Building> moved = FindBuilding(oldPos->X, oldPos->Y);
    if (moved) {
      moved->modelData_ = model;
      if (moved->IsHouse()) {
        for (const auto& p : psnger_) {
          if (p->GetMyHouse() != moved) continue;
          // Its balloon is cleared (its goal stays); it is hidden when it
          // stands idle on the house's old base cell.
          p->Human::Reset();
          p->myHouse_ = moved;
          if (p->crntPos_ && p->crntPos_->Equals(*oldPos) && p->script_.empty()) {
            Service<MapServices>::Get()->HidePsnger(*p);
          }
          break;
        }
      }
      // Replace cleared the old footprint first, which marks this building as deleted. The mark
      // must be off before RemoveClearedBuildings runs, or the moved building would be erased with
      // the rest.
      moved->Reset(std::make_shared<POS>(pos));
    }
  } else {
    auto b = std::make_shared<Building>();
    // CountModel is asked before the new building joins the list, so a count of 2 gives it number
    // 3.
    b->Init(std::make_shared<POS>(pos), model, this, number >= 0 ? number : CountModel(modelId) + 1);
    buildingList_.push_back(std::move(b));
  }
  if (isEffect) {
    // An interval below 1 completes at once; otherwise a timer starts on the base cell and
    // UpdateChips completes the building later. Both need the building registered first, since
    // FinishConstruct looks it up by position.
    if (model->constructTimeInterval_ < 1) {
      FinishConstruct(pos.X, pos.Y);
    } else {
      base.StartConstruct(model->constructTimeInterval_);
    }
  }
}

// Clears one cell. Passengers heading for it are reset, and its top model is read before Reset,
// because the building lookup and the bonus update depend on it.
void Map::CleanChip(int32_t xi, int32_t yi, bool resetFloor) {
  for (const auto& p : psnger_) {
    if (p->GetGoalPos() && p->GetGoalPos()->Equals(xi, yi)) Service<MapServices>::Get()->ResetPsnger(*p);
  }
  MapChip& c = GetChip(xi, yi);
  if (const ChipModelData* t = c.GetTopModel()) {
    if (auto b = FindBuilding(xi, yi)) {
      // The building is only marked here. It must outlive the cleaning so that a move can pick it
      // up again; RemoveClearedBuildings does the erasing.
      b->delete_ = true;
      if (b->IsHouse()) {
        for (const auto& p : psnger_) {
          if (b->IsStaying(p->citizenId_)) Service<MapServices>::Get()->HidePsnger(*p);
        }
      }
    }
    if (t->HasBonusEffect()) SetBuildingBonusUpdate(POS(xi, yi), *t, nullptr);
  }
  if (resetFloor) c.SetModelId(PLAIN_GROUND_ID);
  c.Reset();
  c.StartEffect(MapChip::EFFECT::B_0);
}

// Cells off the grid are skipped here, whereas SetTopModelId throws for them.
void Map::CleanAroundChip(int32_t xi, int32_t yi, int32_t size, bool resetFloor) {
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      if (CheckLot(xi - j, yi - i)) CleanChip(xi - j, yi - i, resetFloor);
    }
  }
}

void Map::FinalSetTopModelId(bool addHaveNum) {
  RemoveClearedBuildings(addHaveNum);
  InitDirectWalkableMap();
}

// Carries out the removals that CleanChip marked. Residents and workers are detached while the
// building still exists, and erasing waits until the loops over both lists have ended, as erasing
// inside them would invalidate their iterators.
void Map::RemoveClearedBuildings(bool addHaveNum) {
  auto& services = *Service<MapServices>::Get();
  for (const auto& b : buildingList_) {
    if (!b->delete_) continue;
    if (!b->citizenList_.empty()) {
      for (const auto& c : b->citizenList_) {
        if (!c) continue;
        c->townMeetingData_ = nullptr;
        services.LeaveCitizen(*this, *c);
        for (const auto& p : psnger_) {
          if (p->citizenId_ == c->id_) services.DeletePsnger(*p);
        }
      }
      // A removed house with residents leaves a backup of its model and residents. The newest goes
      // to the back, so going over BACKUP_HOUSE_MAX drops the oldest from the front.
      auto backup = std::make_shared<BackupHouse>();
      backup->modelData_ = b->modelData_;
      backup->citizenList_ = b->citizenList_;
      backupHouseList_.push_back(std::move(backup));
      if (static_cast<int32_t>(backupHouseList_.size()) > BACKUP_HOUSE_MAX)
        backupHouseList_.erase(backupHouseList_.begin());
    }
    for (const String& id : b->workerList_) {
      if (auto c = GetCitizen(id)) c->workBuilding_.reset();
    }
    if (addHaveNum) {
      if (auto m = b->GetChipModel()) m->AddHaveNum(1);
    }
  }
  // The counter rises by one per pass that erased something, however many buildings went, and
  // stays put when nothing was marked.
  if (std::erase_if(buildingList_, [](const std::shared_ptr<Building>& b) { return b->delete_; }) > 0) {
    ++Building::placements_;
  }
  std::erase_if(psnger_, [](const std::shared_ptr<Psnger>& p) { return p->delete_; });
}

// Clears the old footprint, then places with oldPos so the same Building is carried over. The
// removal pass comes after both, since between them the moved building is marked deleted. The new
// position and model must be valid beforehand: they are checked only once the old footprint is
// gone.
void Map::Replace(const POS& newPos, int32_t newSize, int32_t newModelId, int32_t flip, int32_t turn, const POS& oldPos,
                  int32_t oldSize, bool resetPeriod) {
  SetTopModelId(MODE::REPLACE, oldPos, oldSize, -1, true, 0, 0, nullptr);
  SetTopModelId(MODE::REPLACE, newPos, newSize, newModelId, true, flip, turn, &oldPos);
  if (resetPeriod) {
    if (auto b = FindBuilding(oldPos.X, oldPos.Y)) b->ResetPeriod();
  }
  FinalSetTopModelId(true);
  const ChipModelData* m = ChipModelData::FindData(newModelId);
  if (m && m->IsModelCategory(ChipModelData::CATEGORY::HARBOR)) BuildHarbor(newPos, newSize, flip, turn);
}

// With isFinalize false the buildings stay marked, so several calls can share one later removal
// pass.
void Map::Destroy(const POS& pos, int32_t size, bool isFinalize) {
  SetTopModelId(MODE::DESTROY, pos, size, -1, true, 0, 0, nullptr);
  if (isFinalize) FinalSetTopModelId(true);
}

void Map::BuildHarbor(const POS& pos, int32_t size, int32_t flip, int32_t turn) {
  (void)size;
  // The direction picks the row of kHarborSea and must lie in 0 to 3. For FRONT_RIGHT, row 1, and
  // pos (5, 7), cells (5, 7) and (5, 6) become sea while (4, 7) and (4, 6) get model 0.
  const int32_t d = MapChipBase::GetDirect(flip, turn);
  const ChipModelData* sea = ChipModelData::GetSeaModel();
  const std::array<std::array<int32_t, 2>, 4> cells = {
      {{pos.X, pos.Y}, {pos.X, pos.Y - 1}, {pos.X - 1, pos.Y}, {pos.X - 1, pos.Y - 1}}};
  for (size_t k = 0; k < cells.size(); ++k) {
    if (!CheckLot(cells[k][0], cells[k][1])) continue;
    // Without a sea model all the cells get 0.
    const bool isSea = kHarborSea[d][k] && sea;
    GetChip(cells[k][0], cells[k][1]).SetModelId(isSea ? sea->id_ : 0);
  }
}

void Map::SetModelId(MapChip& chip, const ChipModelData& modelData) {
  // The lock is looked up through the base cell, where placement stores the top model. Painting is
  // refused only if that building has a floor model and locks it.
  if (chip.basePos_ && CheckLot(chip.basePos_->X, chip.basePos_->Y)) {
    const ChipModelData* t = GetChip(*chip.basePos_).GetTopModel();
    if (t && t->floorModel_ != -1 && t->isFloorLock_) return;
  }
  chip.SetModelId(modelData.id_);
  chip.StartEffect(MapChip::EFFECT::A_00_SECCHI);
}

void Map::UpdateBuildNum() {
  int32_t nature = 0, decoration = 0;
  for (const auto& b : GetAllBuildingList(false)) {
    if (b->IsNature()) ++nature;
    if (b->modelData_ && b->modelData_->isModelType(ChipModelData::TYPE::DECORATION)) ++decoration;
  }
  AppData& app = apdat_();
  // The larger value is kept, so removing buildings never lowers the mark: with 12 saved, a count
  // of 9 leaves 12 and a count of 13 stores 13.
  app.SetSaveI(AppData::SAVEI_NATURE_NUM, std::max(app.SaveI(AppData::SAVEI_NATURE_NUM), nature));
  app.SetSaveI(AppData::SAVEI_DECOLATION_NUM, std::max(app.SaveI(AppData::SAVEI_DECOLATION_NUM), decoration));
}

void Map::FindNewBuildingsInOpenArea() {
  for (const auto& b : buildingList_) {
    auto m = b->GetChipModel();
    // Discovery is tracked per model, so a building whose model is already found is passed over.
    if (!m || m->isFind_ || !IsInOpenArea(*b)) continue;
    m->isNew_ = false;
    m->isNewBuilding_ = false;
    m->Find();
  }
  UpdateBuildNum();
}

void Map::UpdateChips() {
  // The frame count is read once, so each running timer advances by the same amount in this pass.
  const int32_t frames = Service<MapServices>::Get()->GetConstructCharaFrameCount();
  ForEachChip([&](MapChip& c, int32_t x, int32_t y) {
    c.Update();
    if (!c.construct_) return;
    c.construct_->Update(frames);
    if (c.construct_->isFinished()) {
      // The timer is stopped before completion, so this cell's finished timer can't trigger a
      // second one on the next update.
      c.StopConstruct();
      FinishConstruct(x, y);
      Service<MapServices>::Get()->ResetOffscreen();
    }
  });
}

void Map::FinishConstruct(int32_t xi, int32_t yi) {
  std::shared_ptr<Building> b = FindBuilding(xi, yi);
  if (!b) return;
  for (MapChip* c : GetChipList(*b)) c->StartEffect(MapChip::EFFECT::A_00_KANSEI);
  std::shared_ptr<ChipModel> m = b->GetChipModel();
  if (!m) return;
  AppData::PlaySe(AppData::SeFinishConstruct);
  auto& services = *Service<MapServices>::Get();
  // The rewards below belong to the first completion of a model. The flag is dropped before they
  // run, so later buildings of that model get just the effect, the sound and the matchings.
  if (m->isNewBuilding_) {
    m->isNewBuilding_ = false;
    const ChipModelData& d = *m->data_;
    if (d.newBuildingParamId_ != -1) {
      services.PushNewBuilding(m);
      for (const auto& c : GetAllCitizenList()) {
        if (c) services.AddCitizenParamValue(*c, d.newBuildingParamId_, d.newBuildingParamValue_);
      }
    }
    if (!d.newBuildingExecScript_.IsNull()) services.ExecuteScript(d.newBuildingExecScript_);
    for (const auto& t : Data::GetInstance().touristData().Slots()) {
      if (t && !t->modelIdList_.IsNull()) {
        // Each tourist record listing this model gains a level, so one building can raise several.
        const bool listed = std::find(t->modelIdList_.begin(), t->modelIdList_.end(), d.id_) != t->modelIdList_.end();
        if (listed) {
          services.AddTouristLevel(t->id_);
          services.PushTouristInfo(m);
        }
      }
    }
  }
  CompleteMatchings(*b);
}

}  // namespace ardel::game
