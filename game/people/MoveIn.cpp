// The move-in of an applicant group.
#include "game/people/MoveIn.h"

#include <algorithm>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

namespace {

constexpr int32_t kMoveInCountMax = 999;

const Array<std::shared_ptr<Citizen>>* MoveInGroup(const MapBuilding& house, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(house.preCitizenList_.size())) return nullptr;
  const auto& g = house.preCitizenList_[static_cast<size_t>(index)];
  if (g.IsNull() || g.Length() == 0 || !g[0]) return nullptr;
  return &g;
}

std::shared_ptr<PreCitizen> MoveInRecordOf(const Citizen& c) {
  return c.data_ ? PreCitizen::Get(c.data_->id_) : nullptr;
}

// The group's lead walker: the first walker of the member's id.
std::shared_ptr<Psnger> MoveInLeadWalker(const Map& map, const String& id) {
  for (const auto& w : map.psnger_) {
    if (w && w->citizenId_ == id) return w;
  }
  return nullptr;
}

int32_t MoveInLevelPts(const Citizen& c) { return c.levelData_ ? c.levelData_->livingBonusPts_ : 0; }

void MoveInRaiseCount(int32_t index) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(index, std::min(app.SaveI(index) + 1, kMoveInCountMax));
}

// The announcement of one newcomer has closed: its notice and first words,
// and its walker becomes a resident walker going home.
void MoveInArrived(Map& map, const std::shared_ptr<Citizen>& member, const std::shared_ptr<Psnger>& walker) {
  const String name = Resident::GetName(*member);
  PopUp::Add(PopUpData::ID::LIVING_CITIZEN, name, {PopUp::CitizenRef{member->data_, member->age_, nullptr}}, false,
             false);
  String text;
  if (member->data_ && !member->data_->newCitizenTalk_.IsNull()) {
    const int32_t line = member->IsFirstGeneration() ? 0 : 1;
    if (line < member->data_->newCitizenTalk_.Length()) text = member->data_->newCitizenTalk_[line];
  }
  PeopleScreenServices::Get()->PushTalk(member->data_, member->age_, name, text, false,
                                        CitizenData::FigureTint(member->id_, member->age_));
  if (walker) {
    walker->type_ = CitizenData::TYPE::CITIZEN;
    walker->category_ = CitizenData::CATEGORY::NONE;
    walker->citizen_ = member;
    walker->AddScript(Walker::ID::ARRIVE_HOUSE, 0);
    const bool listed = std::any_of(map.psnger_.begin(), map.psnger_.end(), [&](const std::shared_ptr<Psnger>& w) {
      return w && w->citizenId_ == member->id_;
    });
    if (!listed) map.psnger_.push_back(walker);
    walker->basePsnger_ = nullptr;
    walker->buddyPsnger_ = nullptr;
  }
  if (auto record = MoveInRecordOf(*member)) record->isLiving_ = true;
  if (!member->IsFirstGeneration()) MoveInRaiseCount(AppData::SAVEI_RETURN_CHILD_NUM);
  std::erase_if(map.nextPreCitizenList_, [&](const std::shared_ptr<Citizen>& c) { return c && c->id_ == member->id_; });
}

}  // namespace

MoveIn::LivingBonus MoveIn::GetLivingBonus(MapBuilding& house, int32_t index) {
  LivingBonus bonus;
  const auto* group = MoveInGroup(house, index);
  if (!group) return bonus;
  const Citizen& lead = *(*group)[0];
  auto record = MoveInRecordOf(lead);
  const bool points = AppData::GetInstance().SaveI(AppData::SAVEI_GAME_LOOP_NUM) > 0 || (record && record->isLiving_) ||
                      lead.generationCount_ >= 2;
  bonus.type_ = points ? LIVING_BONUS_TYPE::PTS : LIVING_BONUS_TYPE::MONEY;
  for (int32_t i = 0; i < group->Length(); ++i) {
    const auto& m = (*group)[i];
    if (!m) continue;
    if (points) {
      bonus.value_ += MoveInLevelPts(*m);
    } else {
      const int32_t full = house.GetLivingBonus(*m);
      bonus.value_ += i == 0 ? full : AppData::GetRateValue(50, full);
    }
  }
  return bonus;
}

bool MoveIn::Accept(Map& map, MapBuilding& house, int32_t index) {
  return AcceptWith(map, nullptr, house, index, nullptr);
}

bool MoveIn::Accept(const std::shared_ptr<Map>& map, MapBuilding& house, int32_t index, const Screens& screens) {
  return map && AcceptWith(*map, map, house, index, &screens);
}

bool MoveIn::AcceptWith(Map& map, const std::shared_ptr<Map>& held, MapBuilding& house, int32_t index,
                        const Screens* screens) {
  const auto* found = MoveInGroup(house, index);
  if (!found || !house.pos_ || !house.modelData_ || !map.CheckLot(house.pos_->X, house.pos_->Y)) return false;
  const Array<std::shared_ptr<Citizen>> group = *found;
  const LivingBonus bonus = GetLivingBonus(house, index);
  // The members' walkers: the lead walker and the companion it carries. A
  // group the player chose whose lead has left the map is refused.
  std::vector<std::shared_ptr<Psnger>> walkers;
  auto lead = MoveInLeadWalker(map, group[0]->id_);
  if (screens && !lead) return false;
  walkers.push_back(lead);
  if (group.Length() > 1) walkers.push_back(lead ? lead->buddyPsnger_ : nullptr);
  // The house takes the model the lead lived in before, else the lived-in
  // model of the empty house, and starts building it.
  const POS pos(house.pos_->X, house.pos_->Y);
  const MapChip& cell = map.GetChip(pos);
  int32_t modelId = group[0]->houseModelDataIdWhenLeft_;
  if (modelId == -1) {
    const ChipModelData* top = cell.GetTopModel();
    modelId = top ? top->rebuildingModelId_ : -1;
  }
  // A recorded id that names no house (damaged data) leaves the house as it
  // stands rather than turning it into something else.
  const ChipModelData* model = modelId == -1 ? nullptr : ChipModelData::FindData(modelId);
  if (model && model->isHouse()) {
    map.Replace(pos, model->size_, model->id_, cell.flip_, cell.turn_, pos, house.modelData_->size_, true);
  }
  house._initHouse();
  for (int32_t i = 0; i < group.Length(); ++i) {
    if (!group[i]) continue;
    if (screens && screens->announce) {
      const std::shared_ptr<Citizen> member = group[i];
      const std::shared_ptr<Psnger> walker =
          i < static_cast<int32_t>(walkers.size()) ? walkers[static_cast<size_t>(i)] : nullptr;
      screens->announce(member, [held, member, walker] { MoveInArrived(*held, member, walker); });
      map.AddNewCitizen(house, group[i]);
    } else {
      // The announcement by name finds the newcomer by its id, so it is
      // registered first.
      map.AddNewCitizen(house, group[i]);
      ScriptScreenServices::Get()->Push(NewResidentScreen(group[i]->id_));
    }
  }
  if (group.Length() == 2 && group[0] && group[1]) {
    Citizen& a = *group[0];
    Citizen& b = *group[1];
    Friendship::PairAsCouple(a, b);
    Friendship::Married(a, b);
    Friendship::Married(b, a);
  }
  const int32_t rewardType =
      bonus.type_ == LIVING_BONUS_TYPE::PTS ? AppData::PROPERTY_TYPE::PTS4 : AppData::PROPERTY_TYPE::MONEY;
  if (screens && screens->reward) {
    screens->reward(rewardType, bonus.value_);
  } else {
    ScriptScreenServices::Get()->PushPropertyReward(rewardType, bonus.value_);
  }
  MoveInRaiseCount(AppData::SAVEI_LIVING_COUNT);
  // The other groups are sent away; their walkers go with their companions.
  for (int32_t j = 0; j < static_cast<int32_t>(house.preCitizenList_.size()); ++j) {
    if (j == index) continue;
    const auto& other = house.preCitizenList_[static_cast<size_t>(j)];
    if (other.IsNull() || other.Length() == 0 || !other[0]) continue;
    if (auto w = MoveInLeadWalker(map, other[0]->id_)) Walker::Delete(*w);
  }
  house.preCitizenList_.clear();
  // Off the device each announcement closes as soon as it is shown.
  if (screens && screens->announce) return true;
  for (int32_t i = 0; i < group.Length(); ++i) {
    if (group[i])
      MoveInArrived(map, group[i],
                    i < static_cast<int32_t>(walkers.size()) ? walkers[static_cast<size_t>(i)] : nullptr);
  }
  return true;
}

}  // namespace ardel::game
