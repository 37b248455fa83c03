// Building records: making, moving, the type record link, the per-tick
// counters, and the effect pop-ups with their queued bonus notices.
#include "game/map/Building.h"

#include <algorithm>
#include <string>

#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"

namespace ardel::game {

// Sets up and moves building records, and on each tick advances their counters and effect pop-ups.
// The type record drives everything: the cached ChipModel is looked up from its id, and name, cost
// and level are read through it. Bonus changes gather by kind in queueBonus_, while pop-ups wait
// in effectPopUpList_ until UpdateEffectPopup starts, ages and drops them. Setting up, moving or
// loading a building must raise placements_, because anything filed under that count is taken as
// current while it stands still.
void MapBuildingBase::Init(std::shared_ptr<POS> pos, std::shared_ptr<ChipModelData> modelData, Map* map,
                           int32_t index) {
  (void)map;
  ++placements_;
  pos_ = std::move(pos);
  baseModelData_ = modelData;
  modelData_ = std::move(modelData);
  name_ = LT(u"#<0>", String::FromUtf8(std::to_string(index)));
  frame_ = LibRandom::Random(10);
}

// The type, name and queued bonuses survive a move; pop-ups do not, and the frame count restarts
// at 0.
void MapBuildingBase::Reset(std::shared_ptr<POS> pos) {
  ++placements_;
  delete_ = false;
  pos_ = std::move(pos);
  isBonusUpdate_ = true;
  effectPopUpList_.clear();
  frame_ = 0;
}

std::shared_ptr<ChipModel> MapBuildingBase::GetChipModel() {
  const int32_t id = modelData_ ? modelData_->id_ : -1;
  // The cache is keyed by type id, so a changed modelData_ is noticed on the next call. A null
  // result is not remembered and is looked up again.
  if (chipModel_ && chipModel_->data_ && chipModel_->data_->id_ == id) return chipModel_;
  chipModel_ = ChipModel::GetInstance(id);
  return chipModel_;
}

// The pointer is borrowed from chipModel_: do not hold it across a type change, as the next lookup
// may replace the record behind it.
ChipModel* MapBuildingBase::ChipModelOf() {
  const int32_t id = modelData_ ? modelData_->id_ : -1;
  if (!(chipModel_ && chipModel_->data_ && chipModel_->data_->id_ == id)) chipModel_ = ChipModel::GetInstance(id);
  return chipModel_.get();
}

String MapBuildingBase::GetBaseName() {
  auto m = GetChipModel();
  return m ? m->GetName() : String::Empty();
}

int32_t MapBuildingBase::GetCost() {
  auto m = GetChipModel();
  if (!modelData_ || !modelData_->hasCost_ || !m || !m->rankData_) return 0;
  return m->rankData_->cost_;
}

bool MapBuildingBase::CheckLot(int32_t xi, int32_t yi) const {
  if (!pos_) return false;
  const int32_t s = GetSize();
  // pos_ is the highest corner and both bounds are inclusive: size 1 at (5, 5) covers 4..5 on each
  // axis, four cells, and size 0 covers just one.
  return pos_->X - s <= xi && xi <= pos_->X && pos_->Y - s <= yi && yi <= pos_->Y;
}

void MapBuildingBase::Update() {
  // Wraps one short of the int32_t maximum, so the increment cannot overflow.
  frame_ = frame_ == 2147483646 ? 0 : frame_ + 1;
  rebuildingFrame_ = std::max(rebuildingFrame_ - 1, 0);
  informRebuildMarkFrame_ = std::max(informRebuildMarkFrame_ - 1, 0);
}

void MapBuildingBase::Update2() {
  if (viewMatchingEffect_) {
    if (matchingEffectFrame_ >= MATCHING_FRAME_MAX) {
      viewMatchingEffect_ = false;
      matchingEffectFrame_ = 0;
    } else {
      ++matchingEffectFrame_;
    }
  }
  salesPopUpFrame_ = std::max(salesPopUpFrame_ - 1, 0);
}

void MapBuilding::Init(std::shared_ptr<POS> pos, std::shared_ptr<ChipModelData> modelData, Map* map, int32_t index) {
  MapBuildingBase::Init(std::move(pos), std::move(modelData), map, index);
  // Needs the base Init first, since GetCost reads modelData_. The month opens in debt by the
  // building cost: a cost of 300 gives -300.
  monthlySales_ = -GetCost();
  citizenList_.clear();
  babyPeriod_ = 0;
  pet_ = nullptr;
  letterList_.clear();
  stayCitizenIdList_.clear();
  // Arrivals at transport buildings are timed by the population rules.
  touristAddTime_ = 0;
}

void MapBuilding::Reset(std::shared_ptr<POS> pos) {
  MapBuildingBase::Reset(std::move(pos));
  visitQueueList_.clear();
  workQueueList_.clear();
  recruitQueueList_.clear();
  // A wedding hall keeps its reservations through a move.
  if (!IsWeddingHall()) reserveQueueList_.clear();
  ClearWaiting();
  touristAddTime_ = 0;
  ship_ = nullptr;
}

// Loaded bases, reservations and residents bypass the calls that normally count them, so all three
// counters rise here.
void MapBuilding::FinalDeserialize() {
  ++placements_;
  ++reservations_;
  ++households_;
  chipModel_ = ChipModel::GetInstance(modelData_ ? modelData_->id_ : -1);
  ReadyEventResidents();
}

bool MapBuilding::IsLiving(const String& citizenId) const {
  if (!IsHouse() || delete_) return false;
  return std::any_of(citizenList_.begin(), citizenList_.end(),
                     [&](const std::shared_ptr<Citizen>& c) { return c && c->id_ == citizenId; });
}

bool MapBuilding::IsWorker(const String& citizenId) const {
  return std::find(workerList_.begin(), workerList_.end(), citizenId) != workerList_.end();
}

void MapBuilding::AddViewEffPopup(int32_t type, const String& text, std::vector<int32_t> value, int32_t addWait,
                                  bool isMax, int32_t effect) {
  auto p = std::make_shared<EffectPopUp>();
  p->type_ = type;
  p->text_ = text;
  p->value_.assign(value.begin(), value.end());
  p->isMax_ = isMax;
  p->effect_ = effect;
  p->frameMax_ = EffectPopUp::FRAME_MAX;
  // Pop-ups are staggered by list length: with two already listed and addWait 0, the new one waits
  // 100 ticks.
  p->wait_ = addWait + EffectPopUp::WAIT_STEP * static_cast<int32_t>(effectPopUpList_.size());
  effectPopUpList_.push_back(std::move(p));
}

void MapBuilding::AddQueueBonus(int32_t bonusType, int32_t addValue, bool hasGoodCombination) {
  if (!modelData_ || !modelData_->IsReceiveBonus() || !modelData_->HasBonus(bonusType)) return;
  // One entry per kind: +3 then +2 is shown as 5, and a good combination, once noted, sticks.
  for (auto& q : queueBonus_) {
    if (q->type_ == bonusType) {
      q->value_ += addValue;
      if (hasGoodCombination) q->hasGoodCombination_ = true;
      return;
    }
  }
  // value_[0] holds the bonus kind, so a new entry replaces older pop-ups of its kind.
  std::erase_if(effectPopUpList_, [&](const std::shared_ptr<EffectPopUp>& p) {
    return p->type_ == EffectPopUp::TYPE::BONUS && !p->value_.empty() && p->value_[0] == bonusType;
  });
  auto q = std::make_shared<MapQueueBonus>();
  q->type_ = bonusType;
  q->value_ = addValue;
  q->hasGoodCombination_ = hasGoodCombination;
  queueBonus_.push_back(std::move(q));
}

void MapBuilding::UpdateEffectPopup(Map& map) {
  for (auto& p : effectPopUpList_) {
    if (p->wait_ > 0) {
      --p->wait_;
    } else if (p->frame_ >= p->frameMax_) {
      p->delete_ = true;
    } else {
      ++p->frame_;
    }
    // Runs on the very tick the wait reaches 0. The flag is set before the lot check, so a
    // building off the map loses its effect, level-up notice included, rather than retrying.
    if (p->wait_ == 0 && !p->isEffect_) {
      p->isEffect_ = true;
      if (!pos_ || !map.CheckLot(pos_->X, pos_->Y)) continue;
      if (p->type_ == EffectPopUp::TYPE::LEVEL_UP) {
        map.GetChip(*pos_).StartEffect(p->effect_);
        StartLevelUp();
      } else {
        for (MapChip* c : map.GetChipList(*this)) c->StartEffect(p->effect_);
      }
    }
  }
  // Erased after the loop, as removing inside it would invalidate the iteration.
  std::erase_if(effectPopUpList_, [](const std::shared_ptr<EffectPopUp>& p) { return p->delete_; });
}

void MapBuilding::StartLevelUp() {
  auto m = GetChipModel();
  if (!m || !modelData_) return;
  const int32_t level = m->GetLevel();
  PopUp::Add(PopUpData::ID::BUILDING_LEVEL_UP, m->GetName() + u"\t" + String::FromUtf8(std::to_string(level)), {},
             false, m->IsLevelLimited());
  // Level 10 passes and 12 does not; -1 means the type gives no item.
  if (level % 5 != 0 || modelData_->lvUpBonus_ == -1) return;
  // The item is counted now, and its treasure gives one more when received.
  for (const auto& item : AppData::GetInstance().itemList_) {
    if (item && item->data_ && item->data_->id_ == modelData_->lvUpBonus_) item->AddHaveNum(1);
  }
  Treasure::Add(modelData_->lvUpBonus_, 1, modelData_);
}

}  // namespace ardel::game
