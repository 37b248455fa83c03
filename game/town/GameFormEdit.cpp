// The town screen's decides outside the build state: removing buildings over
// a range, picking a building up and putting it down (or rebuilding it into
// another type for points), raising, lowering and levelling land, choosing
// where an invited visitor arrives, and putting a remembered house back with
// its residents.
#include <algorithm>

#include "game/data/CitizenTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using CATEGORY = ChipModelData::CATEGORY;

void EditPlaySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

// A null model counts as not sea, so callers may pass a cell's ground model unchecked.
bool IsSeaGround(const ChipModelData* m) { return m != nullptr && m->IsModelCategory(CATEGORY::SEA); }

// The footprint cells inside the grid of the building whose base cell is `base`.
std::vector<POS> FootprintOf(const Map& map, const POS& base) {
  // The base is the corner with the highest X and Y, and the footprint runs towards lower
  // coordinates. The loops include `size` itself, so base (5,5) with size 1 gives (5,5), (4,5),
  // (5,4) and (4,4), and size 0 gives the base alone. Cells beyond the grid edge are left out, so
  // callers can index the map with each result.
  std::vector<POS> out;
  if (!map.CheckLot(base.X, base.Y)) return out;
  const int32_t size = map.GetChip(base).GetSize();
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      if (map.CheckLot(base.X - j, base.Y - i)) out.push_back(POS{base.X - j, base.Y - i});
    }
  }
  return out;
}

}  // namespace

// ---- Removal ----

void GameForm::TouchEvent_Destroy() {
  if (map_ == nullptr) return;
  Map& map = *map_;
  // With a range started, its cells are removed; without one, only the cell under the cursor is,
  // provided it lies in the grid.
  std::vector<POS> range = buildStartPos_ != nullptr ? GetBuildPosList() : std::vector<POS>{};
  if (buildStartPos_ == nullptr && map.CheckLot(curCelPos_.X, curCelPos_.Y)) range.push_back(curCelPos_);
  for (const POS& p : range) {
    MapChip& chip = map.GetChip(p);
    if (chip.basePos_ != nullptr) {
      EditPlaySe(SeDestroy);
      map.Destroy(p, 0, false);
    } else {
      chip.StartEffect(MapChip::EFFECT::B_0);
    }
  }
  // Called once after the whole range has been handled, and skipped when no cell was touched.
  if (!range.empty()) map.FinalSetTopModelId(true);
  buildStartPos_ = nullptr;
  buildPosList_.clear();
  ResetOffscreen();
}

// ---- Moving and rebuilding ----

void GameForm::StartRebuild(const POS& pos, std::shared_ptr<ChipModel> chipModel,
                            std::shared_ptr<RebuildingData> data) {
  // Setting the start position here makes the next tap in TouchEvent_Replace skip picking up and
  // go straight to putting down. The recipe in rebuildingData_ is what later turns that put into a
  // paid rebuild.
  buildStartPos_ = std::make_shared<POS>(pos);
  rebuildingData_ = std::move(data);
  SetBuildChip(std::move(chipModel), nullptr);
  if (buildChipModel_ != nullptr) matchingNum_ = GetPreMatchingNum(*buildChipModel_);
}

// Works in two taps told apart by buildStartPos_: while it is null the tap picks a building up,
// and once it is set the tap puts the held type down through _replace.
void GameForm::TouchEvent_Replace(const POS& cursorPos, const MapChip& cursorChip) {
  if (map_ == nullptr) return;
  Map& map = *map_;
  if (buildStartPos_ == nullptr) {
    EditPlaySe(SeReplaceTarget);
    POS start = cursorPos;
    const ChipModelData* type = cursorChip.GetTopModel();
    // A tap on any cell of a building is traced to its base cell, so the type, flip and turn come
    // from there and not from the tapped cell.
    if (cursorChip.basePos_ != nullptr && map.CheckLot(cursorChip.basePos_->X, cursorChip.basePos_->Y)) {
      start = *cursorChip.basePos_;
      type = map.GetChip(start).GetTopModel();
    }
    if (type == nullptr) return;
    const MapChip& startChip = map.GetChip(start);
    const int32_t flip = startChip.flip_, turn = startChip.turn_;
    std::shared_ptr<ChipModel> chipModel = ChipModel::GetInstance(type->id_);
    // Captures copies of the position, orientation and model, because the dialog may run it after
    // this method has returned. Flip and turn are written after SetBuildChip, so the put step uses
    // the building's own orientation whatever that call left behind.
    const auto pickUp = [this, start, flip, turn, chipModel] {
      buildStartPos_ = std::make_shared<POS>(start);
      SetBuildChip(chipModel, &start);
      if (buildChipModel_ != nullptr) matchingNum_ = GetPreMatchingNum(*buildChipModel_);
      buildFlip_ = flip;
      buildTurn_ = turn;
      ResetOffscreen();
    };
    const auto building = map.FindBuilding(start.X, start.Y);
    if (building != nullptr && !building->preCitizenList_.empty()) {
      // Picking up a building with applicants needs a yes first, since _replace drops them.
      // Without a confirm_ handler nothing is picked up.
      if (confirm_) {
        confirm_(DIALOG_PICK_UP_APPLICANTS, [pickUp](bool yes) {
          if (yes) pickUp();
        });
      }
      return;
    }
    pickUp();
    return;
  }

  if (buildChipModel_ == nullptr) return;
  // A copy, not a reference: _replace clears buildStartPos_ while still working from the old
  // position, and the dialog may answer later.
  const POS oldPos = *buildStartPos_;
  const ChipModelData* moved = map.CheckLot(oldPos.X, oldPos.Y) ? map.GetChip(oldPos).GetTopModel() : nullptr;
  // In a rebuild the old building's size can differ from the new type's, so it is read from the
  // map. The new type's size stands in only when the old cell has no model or lies outside the
  // grid.
  const int32_t oldSize = moved != nullptr ? moved->size_ : buildChipModel_->size_;
  auto obstacles = map.GetBuildingList(cursorPos, buildChipModel_->size_);
  // The building being moved does not count as its own obstacle, so shifting it by one cell onto
  // part of its old footprint asks nothing.
  std::erase_if(obstacles,
                [&](const auto& b) { return b == nullptr || b->pos_ == nullptr || b->pos_->Equals(oldPos); });
  ChipModelData* type = buildChipModel_;
  const RebuildingData* recipe = rebuildingData_.get();
  const auto put = [this, cursorPos, type, recipe, oldPos, oldSize] {
    _replace(cursorPos, *type, recipe, buildFlip_, buildTurn_, oldPos, oldSize);
  };
  if (obstacles.empty()) {
    // On a no, or with no confirm_ handler, buildStartPos_ stays set: the building is still held
    // and the next tap can try another cell.
    put();
  } else if (confirm_) {
    // The recipe stays held by the screen while the dialog is open.
    confirm_(DIALOG_BUILD_OVER, [put](bool yes) {
      if (yes) put();
    });
  }
}

void GameForm::_replace(const POS& pos, ChipModelData& chipModel, const RebuildingData* rebuildingData, int32_t flip,
                        int32_t turn, const POS& oldPos, int32_t oldSize) {
  if (map_ == nullptr) return;
  Map& map = *map_;
  if (rebuildingData != nullptr) {
    AppData& app = AppData::GetInstance();
    const auto& cost = rebuildingData->cost_;
    const int32_t n = cost.IsNull() ? 0 : cost.Length();
    // Every cost is checked before any is taken. With costs 10 and 5 against 20 and 3 held, the
    // second check fails and the first 20 stay whole. The early return also leaves the building
    // held.
    for (int32_t i = 0; i < n; ++i) {
      const size_t k = static_cast<size_t>(i);
      // A point kind with no entry counts as 0 held, so a positive cost in it refuses the rebuild.
      const int32_t held = k < app.pointList_.size() && app.pointList_[k] != nullptr ? app.pointList_[k]->value_ : 0;
      if (held < cost[i]) {
        Point::ExecuteUsePointError(this);
        return;
      }
    }
    for (int32_t i = 0; i < n; ++i) {
      const size_t k = static_cast<size_t>(i);
      if (k < app.pointList_.size() && app.pointList_[k] != nullptr) app.pointList_[k]->AddValue(-cost[i]);
    }
    EditPlaySe(SeRebuild);
    map.Rebuilding(*rebuildingData, pos, chipModel.size_, chipModel.id_, flip, turn, oldPos, oldSize);
  } else {
    EditPlaySe(SeReplace);
    map.Replace(pos, chipModel.size_, chipModel.id_, flip, turn, oldPos, oldSize, false);
  }
  if (auto b = map.FindBuilding(pos.X, pos.Y); b != nullptr && !b->preCitizenList_.empty()) {
    b->RemoveAllPreCitizens(map);
  }
  buildStartPos_ = nullptr;
  buildPosList_.clear();
  buildingToCombinations_.clear();
  matchingNum_ = 0;
  ResetOffscreen();
  // These two types handle a single building and then return to the main state. Otherwise the
  // state stays and the held model is cleared, so the next tap picks up another building.
  if (replaceType_ == REPLACE_TYPE::DIRECT || replaceType_ == REPLACE_TYPE::REBUILD) {
    ChangeState(STATE_MAIN);
  } else {
    buildModel_ = nullptr;
    buildChipModel_ = nullptr;
  }
}

// ---- Land height ----

int32_t GameForm::GetChangeLayerCost(CHANGE_LAYER_MODE mode) const {
  if (map_ == nullptr) return 0;
  const Map& map = *map_;
  std::vector<POS> cells = buildStartPos_ != nullptr ? GetBuildPosList() : std::vector<POS>{};
  // With no range, a building under the cursor is priced for its whole footprint, matching the
  // cells TouchEvent_ChangeLayer changes.
  if (cells.empty() && map.CheckLot(curCelPos_.X, curCelPos_.Y)) {
    const MapChip& c = map.GetChip(curCelPos_);
    if (c.basePos_ != nullptr && map.CheckLot(c.basePos_->X, c.basePos_->Y)) {
      cells = FootprintOf(map, *c.basePos_);
    } else {
      cells.push_back(curCelPos_);
    }
  }
  int32_t sum = 0;
  for (const POS& p : cells) {
    const MapChip& c = map.GetChip(p);
    const bool sea = IsSeaGround(c.GetModel());
    // Clamped because the layer indexes the cost tables below.
    const size_t layer = static_cast<size_t>(std::clamp(c.layer_, 0, MapChip::LAYER_MAX));
    switch (mode) {
      case CHANGE_LAYER_MODE::UP:
        // Entry 0 prices turning sea into land, so land reads one entry further: land at layer 0
        // pays entry 1 and at layer 3 entry 4. From layer 4 upwards nothing is added.
        if (layer < 4) sum += sea ? CHANGE_LAYER_UP_COSTS[layer] : CHANGE_LAYER_UP_COSTS[layer + 1];
        break;
      case CHANGE_LAYER_MODE::DOWN:
        // Sea cannot go lower and is free; land at layer 0 pays entry 0, the price of becoming
        // sea.
        if (!sea) sum += CHANGE_LAYER_DOWN_COSTS[layer];
        break;
      case CHANGE_LAYER_MODE::FLAT:
        // One flat charge per cell whatever its height; land already at layer 0 is free.
        if (layer > 0 || sea) sum += CHANGE_LAYER_FLAT_COST;
        break;
      case CHANGE_LAYER_MODE::NONE:
        break;
    }
  }
  return sum;
}

void GameForm::TouchEvent_ChangeLayer(const POS& cursorPos, const MapChip& cursorChip) {
  if (map_ == nullptr) return;
  Map& map = *map_;
  std::vector<POS> range = buildStartPos_ != nullptr ? GetBuildPosList() : std::vector<POS>{};
  if (buildStartPos_ == nullptr) {
    if (cursorChip.basePos_ != nullptr && map.CheckLot(cursorChip.basePos_->X, cursorChip.basePos_->Y)) {
      range = FootprintOf(map, *cursorChip.basePos_);
    } else if (map.CheckLot(cursorPos.X, cursorPos.Y)) {
      range.push_back(cursorPos);
    }
  }
  // Must be worked out before the loop changes layers and before buildStartPos_ is cleared, as the
  // price depends on both.
  const int32_t cost = GetChangeLayerCost(changeLayerMode_);
  AppData& app = AppData::GetInstance();
  if (app.GetMoney() < cost) {
    EditPlaySe(SeWarn);
    Toast::Add(TOAST_NO_MONEY, this);
    return;
  }
  // Widened to 64 bits before the sign is turned.
  if (cost != 0) app.AddMoney(-static_cast<int64_t>(cost), false);
  const ChipModelData* seaModel = ChipModelData::GetSeaModel();
  const auto removeAt = [&](const MapChip& c) {
    if (c.basePos_ == nullptr || !map.CheckLot(c.basePos_->X, c.basePos_->Y)) return;
    // Copied first, so the base stays valid whatever Destroy does to the chip's own basePos_.
    const POS base = *c.basePos_;
    EditPlaySe(SeDestroy);
    map.Destroy(base, map.GetChip(base).GetSize(), true);
  };
  const auto topAt = [&](const MapChip& c) -> const ChipModelData* {
    if (c.basePos_ == nullptr || !map.CheckLot(c.basePos_->X, c.basePos_->Y)) return nullptr;
    return map.GetChip(*c.basePos_).GetTopModel();
  };
  for (const POS& p : range) {
    MapChip& c = map.GetChip(p);
    const ChipModelData* ground = c.GetModel();
    const bool sea = IsSeaGround(ground);
    // Only replaceable ground and sea are changed; other cells in the range are passed over.
    if (ground == nullptr || !(ground->isPossibleReplace_ || sea)) continue;
    const int32_t before = c.layer_;
    bool landed = false;
    switch (changeLayerMode_) {
      case CHANGE_LAYER_MODE::UP:
        if (before > 0 || !sea) {
          c.AddLayer(1);
          EditPlaySe(SeBuildLayerUp);
          c.StartEffect(MapChip::EFFECT::A_1);
        } else {
          c.SetModelId(0);
          // Turning sea into land leaves the layer at 0, so this flag is what carries the cell
          // past the zero-delta check to the harbor check.
          landed = true;
          EditPlaySe(SeBuildLandAdd);
          c.StartEffect(MapChip::EFFECT::B_0);
        }
        break;
      case CHANGE_LAYER_MODE::DOWN:
        if (before > 0) {
          c.AddLayer(-1);
          EditPlaySe(SeBuildLayerDown);
          // Already sea at the lowest layer: only the sound and effect play.
          c.StartEffect(MapChip::EFFECT::A_3);
        } else if (sea) {
          EditPlaySe(SeBuildLandRemove);
          c.StartEffect(MapChip::EFFECT::A_2);
        } else {
          EditPlaySe(SeBuildLandRemove);
          if (seaModel != nullptr) c.SetModelId(seaModel->id_);
          c.StartEffect(MapChip::EFFECT::A_2);
          if (c.basePos_ != nullptr && map.CheckLot(c.basePos_->X, c.basePos_->Y)) {
            const POS base = *c.basePos_;
            removeAt(c);
            // The building's base cell becomes sea as well, even when the lowered cell is another
            // part of the footprint.
            if (seaModel != nullptr) map.GetChip(base).SetModelId(seaModel->id_);
          }
        }
        break;
      case CHANGE_LAYER_MODE::FLAT: {
        if (before > 0) c.StartEffect(MapChip::EFFECT::A_3);
        if (before == 0 && sea) {
          c.SetModelId(0);
          landed = true;
        }
        if (before == 0) c.StartEffect(MapChip::EFFECT::B_0);
        const ChipModelData* top = topAt(c);
        // Levelling takes away slopes, while other buildings stay unless the harbor check below
        // removes them.
        if (top != nullptr && top->type_ == ChipModelData::TYPE::SLOPE) removeAt(c);
        c.ResetLayer();
        break;
      }
      case CHANGE_LAYER_MODE::NONE:
        break;
    }
    // The difference is read back from the chip, so it reflects the change actually made:
    // levelling from layer 3 to 0 gives -3, and walkers there move 36 pixels down the screen.
    const int32_t delta = c.layer_ - before;
    if (delta == 0 && !landed) continue;
    // A harbor goes as soon as one of its cells changes height or turns from sea to land.
    if (const ChipModelData* top = topAt(c); top != nullptr && top->IsModelCategory(CATEGORY::HARBOR)) removeAt(c);
    // Walkers on the cell keep standing on its new top: 12 pixels a level.
    const int32_t shift = -delta * MapChip::LAYER_HIGHT;
    for (const auto& w : map.psnger_) {
      if (w != nullptr && w->GetCrntPos().Equals(p)) w->crntY_ += shift;
    }
  }
  // Rebuilt once after all cells have their final ground, not per cell.
  if (!range.empty()) map.InitDirectWalkableMap();
  buildStartPos_ = nullptr;
  buildPosList_.clear();
  ResetOffscreen();
}

// ---- Invitations ----

void GameForm::TouchEvent_Invite(const POS& cursorPos) {
  if (map_ == nullptr) return;
  Map& map = *map_;
  auto invite = std::make_shared<Map::Invite>();
  invite->Init(std::make_shared<POS>(cursorPos));
  // Set before AddPsnger, so the arrival point is already on the map when the walker is added.
  // Without a guest the point is still set and the screen returns to the main state.
  map.invite_ = invite;
  const std::shared_ptr<PreCitizen> guest = invitePreCitizen_;
  if (guest != nullptr && guest->data_ != nullptr) {
    const CitizenData& data = *guest->data_;
    // The guest's talk shows it in the top and hair of the walker it arrives as.
    const String guestId = Map::GetNewCitizenId();
    PeopleScreenServices::Get()->PushTalk(guest->data_, CitizenData::AGE::ADULT, String(u" "), data.inviteTalk_, false,
                                          CitizenData::FigureTint(guestId, CitizenData::AGE::ADULT));
    map.AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::INVITE, data.id_, guestId, CitizenData::AGE::ADULT,
                  POS{0, 0}, nullptr, nullptr);
  }
  invitePreCitizen_ = nullptr;
  ChangeState(STATE_MAIN);
}

// ---- Remembered houses ----

void GameForm::TouchEvent_RestoreHouse(const POS& cursorPos) {
  if (map_ == nullptr || bkHouse_ == nullptr || bkHouse_->modelData_ == nullptr) return;
  Map& map = *map_;
  if (map.isBuildingMax()) {
    EditPlaySe(SeWarn);
    Toast::Add(TOAST_BUILDING_MAX, this);
    return;
  }
  // This shared copy keeps the remembered house alive until the dialog is answered, even if
  // bkHouse_ changes meanwhile.
  const std::shared_ptr<BackupHouse> house = bkHouse_;
  if (map.GetBuildingList(cursorPos, house->modelData_->size_).empty()) {
    _restoreBkHouse(house, cursorPos);
  } else if (confirm_) {
    confirm_(DIALOG_BUILD_OVER, [this, house, cursorPos](bool yes) {
      if (yes) _restoreBkHouse(house, cursorPos);
    });
  }
}

// Taken by value so that this call owns a share: erasing the entry from backupHouseList_ must not
// free the house while its model and residents are still being read.
void GameForm::_restoreBkHouse(std::shared_ptr<BackupHouse> bkHouse, const POS& pos) {
  if (map_ == nullptr || bkHouse == nullptr || bkHouse->modelData_ == nullptr) return;
  Map& map = *map_;
  EditPlaySe(SeBuild);
  std::erase(map.backupHouseList_, bkHouse);
  const ChipModelData& type = *bkHouse->modelData_;
  map.Build(pos, type.size_, type.id_, true, buildFlip_, buildTurn_, true, true);
  if (auto house = map.FindBuilding(pos.X, pos.Y)) {
    house->citizenList_ = bkHouse->citizenList_;
    // Counts one household per restored house, not one per resident.
    ++MapBuilding::households_;
    for (const auto& c : house->citizenList_) {
      if (c == nullptr) continue;
      Resident::Reset(*c);
      // An entry with the same id is dropped before the new one is added, so the resident is
      // listed once and the id leads to this object.
      map.dictionaryCitizenList_.EraseIf([&](const auto& e) { return e.first == c->id_; });
      map.dictionaryCitizenList_.emplace_back(c->id_, c);
      // Each resident also gets a walker starting at the house; -1 is passed when the resident has
      // no data.
      map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, c->data_ ? c->data_->id_ : -1, c->id_,
                    c->age_, pos, c, nullptr);
    }
  }
  ResetOffscreen();
  ChangeState(STATE_MAIN);
}

}  // namespace ardel::game
