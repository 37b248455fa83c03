// The player's records of resident and tourist kinds, tourist levels,
// hobbies and interview notices.
#include "game/people/PeopleRecords.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Resident.h"
#include "game/state/AppData.h"
#include "game/state/Loop.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

namespace {

// Compares ids instead of using the id as an index, since a slot may be empty. The first match is
// returned, and null when no row has the id.
template <class R>
std::shared_ptr<R> RecordWithId(const MasterTable<R>& table, int32_t id) {
  for (const auto& p : table.Slots()) {
    if (p && p->id_ == id) return p;
  }
  return nullptr;
}

}  // namespace

// ---- PreCitizen ----

PreCitizen::PreCitizen() { levelData_ = RecordWithId(Data::GetInstance().citizenLevelData(), 0); }

// A tourist kind keeps the level row 0 given by the constructor; a resident kind takes the default
// level of its data. With null data the record is left with its flags cleared.
void PreCitizen::Init(std::shared_ptr<CitizenData> data) {
  data_ = std::move(data);
  satisfaction_ = 0;
  isUnlock_ = isFind_ = isReady_ = isAppear_ = isLiving_ = false;
  if (!data_) return;
  if (data_->IsType(CitizenData::TYPE::TOURIST)) {
    // Has to follow the clearing of the flags above, which would otherwise undo it. For a tourist
    // it sets isFind_ and isUnlock_ but not isReady_.
    if (data_->isFind_) Find();
  } else {
    levelData_ = RecordWithId(Data::GetInstance().citizenLevelData(), data_->GetDefalutLevelData().id_);
  }
}

// Finding a kind also unlocks it, and UpdateUnlock passes over unlocked records. A kind found
// before its unlock condition was met will therefore not run its unlock script.
void PreCitizen::Find() {
  isFind_ = true;
  if (data_ && data_->IsType(CitizenData::TYPE::CITIZEN)) isReady_ = true;
  isUnlock_ = true;
}

// The loop's list is checked first and wins over the map. With mapId_ 2 on map 3, a kind in that
// list gives SECOND and one outside it gives NONE; a mapId_ of -1 fits every map. The result also
// selects the script in UpdateUnlock.
int32_t PreCitizen::IsPossibleSpawn() const {
  if (!data_) return SPAWN::NONE;
  const auto& loop = AppData::GetInstance().loop_;
  if (loop) {
    for (const auto& d : loop->citizenDataList_) {
      if (d && d->id_ == data_->id_) return SPAWN::SECOND;
    }
  }
  if (data_->mapId_ == -1 || data_->mapId_ == TownServices::Get()->CurrentMapId()) return SPAWN::FIRST;
  return SPAWN::NONE;
}

void PreCitizen::Update() {
  // The checks only read the town: its totals are added up when a check
  // first asks for them, or before the first script changes the town.
  Map::ProcessWithTotalBonusCachesOnDemand([] {
    // A script may add records; walk by index.
    auto& list = AppData::GetInstance().preCitizenList_;
    for (size_t i = 0; i < list.size(); ++i) {
      // The shared_ptr is copied, not referenced, so the record stays alive even if its own script
      // clears or rebuilds the list during the call.
      if (auto p = list[i]) p->UpdateUnlock();
    }
  });
}

// The plain checks come first, so the condition script is evaluated only for kinds that are still
// locked and may appear here.
void PreCitizen::UpdateUnlock() {
  if (isUnlock_ || !data_) return;
  const int32_t spawn = IsPossibleSpawn();
  if (spawn == SPAWN::NONE) return;
  AppData& app = AppData::GetInstance();
  if (!app.CheckTerm(data_->termScript_, true)) return;
  // Set before the script runs, so that a script leading back to this check cannot start the same
  // unlock again.
  isUnlock_ = true;
  // Hold the kind: the script may rebuild the list.
  const auto data = data_;
  // Must come before the script, which may change the town: the records after this one are then
  // still checked against the totals of this pass.
  Map::KeepTotalBonuses();
  app.ExecuteScript(spawn == SPAWN::FIRST ? data->execScript_ : data->execScript2_);
}

// The picture is always that of the adult, whatever the ages of the residents of this kind; -1
// without data.
int32_t PreCitizen::GetImgId(int32_t parts) const {
  return data_ ? data_->GetImgId(parts, CitizenData::AGE::ADULT) : -1;
}

// Keeps the value between 0 and the kind's maximum: with a maximum of 100, 95 plus 10 gives 100,
// and 5 minus 20 gives 0. The inner max keeps the upper bound from falling below 0, as std::clamp
// requires. The saved flag isSatisfactionMax_ is not changed here.
void PreCitizen::AddSatisfaction(int32_t value) {
  satisfaction_ = std::clamp(satisfaction_ + value, 0, std::max(GetSatisfactionMax(), 0));
}

// Entries are matched by model id, not by pointer, so there is one entry per building type. Its
// count stops at COUNT_MAX: 998 becomes 999 and then stays there.
void PreCitizen::AddVisitHistory(std::shared_ptr<ChipModelData> modelData) {
  if (!modelData) return;
  for (const auto& h : visitHistoryList_) {
    if (h && h->modelData_ && h->modelData_->id_ == modelData->id_) {
      h->count_ = std::min(h->count_ + 1, VisitHistory::COUNT_MAX);
      return;
    }
  }
  auto h = std::make_shared<VisitHistory>();
  h->modelData_ = std::move(modelData);
  h->count_ = 1;
  visitHistoryList_.push_back(std::move(h));
}

int32_t PreCitizen::GetVisitCount(int32_t modelId) const {
  for (const auto& h : visitHistoryList_) {
    if (h && h->modelData_ && h->modelData_->id_ == modelId) return h->count_;
  }
  return 0;
}

// The position in jdgValue_ is the bonus id and the number there the least value needed. With {0,
// 30}, bonus 0 is not looked at and bonus 1 must exist and reach 30; 29 fails. A kind with no
// demands accepts every building.
bool PreCitizen::IsInviteCondOK(MapBuildingBase& building) const {
  if (!data_) return false;
  const Array<int32_t>& need = data_->jdgValue_;
  for (int32_t i = 0; !need.IsNull() && i < need.Length(); ++i) {
    if (need[i] == 0) continue;
    if (!building.HasBonus(i) || building.GetBonus(i) < need[i]) return false;
  }
  // -1 means that the kind asks for no particular classification. Otherwise a building without
  // model data is turned down.
  if (data_->jdgModelClassfication_ != -1) {
    if (!building.modelData_ || !building.modelData_->IsModelClassification(data_->jdgModelClassfication_)) {
      return false;
    }
  }
  return true;
}

std::shared_ptr<PreCitizen> PreCitizen::Get(int32_t citizenDataId) {
  for (const auto& p : AppData::GetInstance().preCitizenList_) {
    if (p && p->data_ && p->data_->id_ == citizenDataId) return p;
  }
  return nullptr;
}

// ---- Tourist ----

int32_t Tourist::GetLevel(int32_t id) const {
  return !levelList_.IsNull() && id >= 0 && id < levelList_.Length() ? levelList_[id] : 0;
}

void Tourist::AddLevel(int32_t id) {
  if (levelList_.IsNull() || id < 0 || id >= levelList_.Length()) return;
  ++levelList_[id];
}

// The id picks both the table row and the level. A level beyond the table uses the last entry:
// with three entries, level 5 reads index 2. The early return for an empty table keeps the clamp's
// upper bound from becoming -1.
int32_t Tourist::GetValue(int32_t id) const {
  const auto row = RecordWithId(Data::GetInstance().touristData(), id);
  if (!row || row->value_.IsNull() || row->value_.Length() == 0) return 0;
  const int32_t level = std::clamp(GetLevel(id), 0, row->value_.Length() - 1);
  const Array<int32_t>& pair = row->value_[level];
  // Each level holds a pair, with the ordinary day at index 0 and the holiday at index 1. A pair
  // too short for the day gives 0.
  const int32_t h = AppData::GetInstance().isHoliday() ? 1 : 0;
  return !pair.IsNull() && h < pair.Length() ? pair[h] : 0;
}

// ---- Hobby ----

int32_t Hobby::GetFindRate() const {
  return data_ ? data_->GetFindRate(PeopleRecords::CountHobbyHolders(data_->id_)) : 0;
}

std::shared_ptr<Hobby> Hobby::Get(int32_t hobbyDataId) {
  for (const auto& h : AppData::GetInstance().hobbyList_) {
    if (h && h->data_ && h->data_->id_ == hobbyDataId) return h;
  }
  return nullptr;
}

// ---- Recruit ----

void Recruit::Init(std::shared_ptr<CitizenData> citizenData, int32_t citizenAge, const String& citizenName,
                   std::shared_ptr<ChipModelData> buildingModel, const String& buildingName, bool isSuccess) {
  frame_ = FRAME_MAX;
  citizenData_ = std::move(citizenData);
  citizenAge_ = citizenAge;
  citizenName_ = citizenName;
  buildingModel_ = std::move(buildingModel);
  buildingName_ = buildingName;
  isSuccess_ = isSuccess;
}

// ---- The lists ----

void PeopleRecords::NewGame() {
  // The lists are emptied before they are filled, so starting again does not leave records of the
  // earlier game or double them.
  AppData& app = AppData::GetInstance();
  app.preCitizenList_.clear();
  for (const auto& d : Data::GetInstance().citizenData().Slots()) {
    // Kinds of other types get no record, so PreCitizen::Get returns null for them.
    if (!d || !(d->IsType(CitizenData::TYPE::CITIZEN) || d->IsType(CitizenData::TYPE::TOURIST))) continue;
    auto p = std::make_shared<PreCitizen>();
    p->Init(d);
    app.preCitizenList_.push_back(std::move(p));
  }
  app.hobbyList_.clear();
  for (const auto& d : Data::GetInstance().hobbyData().Slots()) {
    if (!d) continue;
    auto h = std::make_shared<Hobby>();
    h->Init(d);
    app.hobbyList_.push_back(std::move(h));
  }
  app.touristList_.clear();
  auto t = std::make_shared<Tourist>();
  t->Init();
  // Exactly one entry is added, and the town map's level methods read the front of this list.
  app.touristList_.push_back(std::move(t));
  app.recruitList_.clear();
}

void PeopleRecords::AddRecruitNotice(const Citizen& c, const MapBuilding& building, bool isSuccess) {
  // The name is looked up now and stored as text along with the resident's name and age, so the
  // notice shows them as they were at the interview. A building without a model gets an empty
  // name.
  auto model = building.modelData_ ? ChipModel::GetInstance(building.modelData_->id_) : nullptr;
  auto r = std::make_shared<Recruit>();
  r->Init(c.data_, c.age_, Resident::GetName(c), building.modelData_, model ? model->GetName() : String(), isSuccess);
  AppData::GetInstance().recruitList_.push_back(std::move(r));
}

// Goes through all residents and compares hobbies by id. Residents without a hobby are passed
// over.
int32_t PeopleRecords::CountHobbyHolders(int32_t hobbyDataId) {
  int32_t n = 0;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (c && c->hobbyData_ && c->hobbyData_->id_ == hobbyDataId) ++n;
  }
  return n;
}

}  // namespace ardel::game
