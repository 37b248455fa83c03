// The default answers for the people on the map, and the walkers' two save
// passes.
#include "game/map/services/People.h"

#include "framework/base/StringUtil.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/text/Language.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/Spares.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/forms/services/GameDataServices.h"
#include "game/map/ChipModel.h"
#include "game/state/AppData.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// Puts familyName_ first for language 0 and 2 to 4, and lastName_ first for the others: language 3
// gives family then last, language 1 last then family. Both names go to Replace as one
// tab-separated text, in the order of the places <0> and <1>.
String Citizen::FullName(int32_t language) const {
  const bool familyFirst = language == 0 || (language >= 2 && language <= 4);
  const String& first = familyFirst ? familyName_ : lastName_;
  const String& second = familyFirst ? lastName_ : familyName_;
  static const String pattern = u"<0> <1>";
  return stage::util::StringUtil::Replace(pattern, first + String(u"\t") + second);
}

// Japanese joins the two names with no space, which FullName's pattern would put in; the other
// languages use FullName.
String Citizen::NoticeName() const {
  const auto language = static_cast<int32_t>(stage::util::Language::GetLanguage());
  if (language == stage::util::LanguageIds::JAPANESE) return familyName_ + lastName_;
  return FullName(language);
}

namespace {

// The walker of the default answers: it also remembers the resident type it
// was made as.
class LeastPsnger : public Psnger {
 public:
  // Stays -1 until NewPsnger sets it, the same answer PsngerDataId gives for a walker of another
  // class.
  int32_t dataId = -1;
};

// Null when the walker is of another class, so the result must be tested before use. The pointer
// is only borrowed from the walker.
const LeastPsnger* Least(const Psnger& walker) { return dynamic_cast<const LeastPsnger*>(&walker); }

}  // namespace

// Keeps the address of `map`, so the map must outlive the walker. The cell is not kept, and adding
// the walker to the map's list is left to the caller.
std::shared_ptr<Psnger> MapServices::NewPsnger(Map& map, int32_t type, int32_t category, int32_t citizenDataId,
                                               const String& citizenId, int32_t age, const POS& pos,
                                               std::shared_ptr<Citizen> citizen) {
  (void)pos;
  auto w = std::make_shared<LeastPsnger>();
  w->map_ = &map;
  w->citizenId_ = citizenId;
  w->isHide_ = true;
  w->type_ = type;
  w->category_ = category;
  w->dataId = citizenDataId;
  w->age_ = age;
  w->tmpCitizen_ = std::move(citizen);
  return w;
}

int32_t MapServices::PsngerType(const Psnger& walker) { return walker.type_; }
int32_t MapServices::PsngerCategory(const Psnger& walker) { return walker.category_; }
// Only a LeastPsnger carries the record id, unlike the kind, category and age, which are read from
// the Psnger itself.
int32_t MapServices::PsngerDataId(const Psnger& walker) {
  const auto* w = Least(walker);
  return w ? w->dataId : -1;
}
int32_t MapServices::PsngerAge(const Psnger& walker) { return walker.age_; }
std::shared_ptr<Citizen> MapServices::PsngerCitizen(const Psnger& walker) { return walker.tmpCitizen_; }

int32_t MapServices::GetConstructCharaFrameCount() { return MapChipConstruct::GetFrameCount(); }

void MapServices::ResetOffscreen() { TownScreenServices::Get()->ResetOffscreen(); }

// The screens a finished building or a reached target opens go by class
// name to the screens registered for them, above the form being run.
void MapServices::PushNewBuilding(const std::shared_ptr<ChipModel>& model) {
  // A model without its data has no id to hand to the screen, so nothing is pushed.
  if (!model || !model->data_) return;
  ScriptScreenServices::Get()->Push(NewBuildingScreen(model->data_->id_));
}

void MapServices::PushTouristInfo(const std::shared_ptr<ChipModel>& model) {
  if (!model || !model->data_) return;
  ScriptScreenServices::Get()->Push(TouristInfoScreen(model->data_->id_));
}

// Missing residents are left out. The screen is pushed even when no id remains, unlike
// PushNewFriends.
void MapServices::PushNewBaby(const ArenaList<std::shared_ptr<Citizen>>& citizens) {
  std::vector<String> ids;
  for (const auto& c : citizens)
    if (c) ids.push_back(c->id_);
  ScriptScreenServices::Get()->Push(NewBabyScreen(ResidentIdText(ids)));
}

void MapServices::PushNewFriends(
    const std::vector<std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>>>& pairs) {
  std::vector<String> ids;
  for (const auto& [first, second] : pairs) {
    // A pair lacking either side is dropped whole, so the flat list keeps partners next to each
    // other: (A, B), (none, C), (D, E) gives A, B, D, E.
    if (!first || !second) continue;
    ids.push_back(first->id_);
    ids.push_back(second->id_);
  }
  if (ids.empty()) return;
  ScriptScreenServices::Get()->Push(NewFriendListScreen(ResidentIdText(ids)));
}

// Only the model is checked; the two record ids are passed on as given.
void MapServices::PushTargetComplete(const std::shared_ptr<ChipModel>& model, int32_t targetId, int32_t resultId) {
  if (!model || !model->data_) return;
  ScriptScreenServices::Get()->Push(BuildingTargetCompleteScreen(model->data_->id_, targetId, resultId));
}

void MapServices::PushAllTargetComplete(const std::shared_ptr<ChipModel>& model) {
  if (!model || !model->data_) return;
  ScriptScreenServices::Get()->Push(BuildingTargetAllCompleteScreen(model->data_->id_));
}

void MapServices::PushMoneyReward(int32_t amount) {
  ScriptScreenServices::Get()->PushPropertyReward(AppData::PROPERTY_TYPE::MONEY, amount);
}

// A completion or matching script runs in the event engine with no text
// and no target.
void MapServices::ExecuteScript(const Array<Array<int32_t>>& script) { AppData::GetInstance().ExecuteScript(script); }

// Takes over the caller's hold on `spare`. Of the bird's fields only the map is set here, again by
// address.
std::shared_ptr<Bird> MapServices::NewBird(Map& map, std::shared_ptr<Bird> spare) {
  std::shared_ptr<Bird> b = RenewedOrNew(std::move(spare));
  b->map_ = &map;
  return b;
}

std::shared_ptr<Ship> MapServices::NewShip(Map& map, const POS& pos, int32_t direct) {
  (void)pos;
  auto s = std::make_shared<Ship>();
  s->map_ = &map;
  s->dir_ = direct;
  return s;
}

std::shared_ptr<Phone> MapServices::NewPhone(const Citizen& caller, const Citizen& callee) {
  auto p = std::make_shared<Phone>();
  // The order matters: Phone::IsReceiver takes entry 1 as the receiver, so the caller must be
  // added first.
  for (const Citizen* c : {&caller, &callee}) {
    auto side = std::make_shared<PhoneCaller>();
    side->data_ = c->data_;
    side->citizenId_ = c->id_;
    side->age_ = c->age_;
    p->callerList_.push_back(std::move(side));
  }
  return p;
}

std::shared_ptr<Citizen> MapServices::NewCitizen(int32_t citizenDataId, int32_t age, const String& citizenId,
                                                 const String& familyName) {
  auto c = std::make_shared<Citizen>();
  c->id_ = citizenId;
  c->age_ = age;
  c->familyName_ = familyName;
  // The record is looked up by its id, not by its slot, and empty slots are skipped. With no match
  // data_ is left unset, a case IsCitizenLifeMax tests for.
  for (const auto& d : Data::GetInstance().citizenData().Slots()) {
    if (d && d->id_ == citizenDataId) c->data_ = d;
  }
  return c;
}

// Looks in a's list only, so the answer can differ when the arguments are swapped.
bool MapServices::IsFriend(const Citizen& a, const Citizen& b) {
  return std::any_of(a.friendList_.begin(), a.friendList_.end(),
                     [&](const auto& f) { return f && f->citizenId_ == b.id_; });
}

bool MapServices::HasCitizenRoute(Map& map, const Citizen& citizen, int32_t fromX, int32_t fromY, int32_t goalX,
                                  int32_t goalY) {
  (void)citizen;
  // Both ends are checked with CheckLot before GetChip is asked for their chips.
  if (!map.CheckLot(fromX, fromY)) return false;
  const StructPos front = map.GetFrontPos(goalX, goalY, true);
  if (!map.CheckLot(front.X, front.Y)) return false;
  // Already at the entrance counts as reachable. This must come before the search, since the last
  // test accepts only a distance above 0.
  if (front.X == fromX && front.Y == fromY) return true;
  const MapChip& start = map.GetChip(fromX, fromY);
  const MapBase::ROUTE route =
      map.GetRoute(MapBase::ROUTE_TYPE::ONLY_DISTANCE, map.GetChip(front.X, front.Y), start.GetCenterX(),
                   start.GetCenterY() + start.GetDrawZ(), nullptr, &map.directWalkableList_);
  return route.distance_ > 0;
}

void MapServices::MakeFriends(Citizen& a, Citizen& b) {
  auto befriend = [](Citizen& self, const Citizen& other) {
    auto f = std::make_shared<CitizenFriend>();
    f->citizenId_ = other.id_;
    f->data_ = other.data_;
    self.friendList_.push_back(std::move(f));
  };
  // Each direction is tested by itself, so a repeated call adds no second entry and a one-sided
  // friendship is completed.
  if (!IsFriend(a, b)) befriend(a, b);
  if (!IsFriend(b, a)) befriend(b, a);
}

std::vector<String> MapServices::GetFriendIdsInTown(const Citizen& citizen) {
  std::vector<String> ids;
  for (const auto& f : citizen.friendList_)
    if (f) ids.push_back(f->citizenId_);
  return ids;
}

// Kind and family name come from p0 alone, so the order of the parents matters. Neither parent is
// changed.
std::shared_ptr<Citizen> MapServices::NewBaby(Citizen& p0, Citizen& p1, const String& citizenId) {
  (void)p1;
  auto c = std::make_shared<Citizen>();
  c->id_ = citizenId;
  c->data_ = p0.data_;
  c->familyName_ = p0.familyName_;
  c->age_ = CitizenData::AGE::BABY;
  return c;
}

void MapServices::ResetPsnger(Psnger& walker) { walker.goal_ = nullptr; }

// Only marks the walker; the object itself stays. The buddy is marked too, but keeps its goal.
void MapServices::DeletePsnger(Psnger& walker) {
  walker.delete_ = true;
  walker.goal_ = nullptr;
  if (walker.buddyPsnger_) walker.buddyPsnger_->delete_ = true;
}

void MapServices::HidePsnger(Psnger& walker) {
  // Called through the virtual method, so a service that overrides ResetPsnger has its own reset
  // run here too.
  ResetPsnger(walker);
  walker.Hide(true);
}

void Psnger::Serialize(java::io::OutputStream& os) const { OutputStream(os, *this); }

void Psnger::Deserialize(java::io::InputStream& stream) {
  InputStream(stream, *this);
  ReserveLists();
  ReserveStepInts();
  ReadyOwnSteps();
  // The buddy and the pet point back to this walker by plain pointers, which are set again once
  // both have been read.
  if (buddyPsnger_) buddyPsnger_->basePsnger_ = this;
  if (pet_) pet_->psnger_ = this;
}

// Writes only as much as applies: no goal gives false; a goal without a building gives true,
// false; one at list place 5 gives true, true, 5. FinalDeserialize must read in the same order.
void Psnger::FinalSerialize(java::io::OutputStream& os) const {
  using stage::util::StreamUtil;
  StreamUtil::WriteBoolean(os, goal_ != nullptr);
  if (!goal_) return;
  auto building = goal_->GetBuilding();
  StreamUtil::WriteBoolean(os, building != nullptr);
  if (!building) return;
  // Stays -1 when there is no map or the building is not in its list; the reader then treats the
  // building as gone.
  int32_t index = -1;
  if (map_) {
    const auto& list = map_->buildingList_;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == building) index = static_cast<int32_t>(i);
    }
  }
  StreamUtil::WriteInt(os, index);
}

// The map's building list must already be filled, in the order it had when saved, because the
// goal's building is found by its place there.
void Psnger::FinalDeserialize(java::io::InputStream& stream,
                              const std::unordered_map<String, std::shared_ptr<MapBuilding>>* houses) {
  using stage::util::StreamUtil;
  const bool hasGoal = StreamUtil::ReadBoolean(stream);
  if (!hasGoal) return;
  const bool hasBuilding = StreamUtil::ReadBoolean(stream);
  if (hasBuilding) {
    const int32_t index = StreamUtil::ReadInt(stream);
    // Without a map the count is 0, so no index is valid. With 5 buildings, 0 to 4 are valid,
    // while 5 and the saved -1 are taken as gone.
    const int32_t count = map_ ? static_cast<int32_t>(map_->buildingList_.size()) : 0;
    if (index < 0 || index >= count) {
      // A building that is gone: the goal is dropped (it has no building
      // whose bookkeeping it could leave) and the walker goes on with its
      // queue.
      if (goal_) {
        goalHistoryList_.push_back(std::move(goal_));
        goal_ = nullptr;
      }
    } else if (goal_) {
      goal_->goalBuilding_ = map_->buildingList_[static_cast<size_t>(index)];
    }
  }
  // Only a resident with an id gets a house. When `houses` is given it alone decides, and an id
  // not in it means no house; otherwise the map is asked.
  if (type_ == CitizenData::TYPE::CITIZEN && !citizenId_.IsNullOrEmpty()) {
    if (houses) {
      const auto house = houses->find(citizenId_);
      myHouse_ = house == houses->end() ? nullptr : house->second;
    } else {
      myHouse_ = Map::GetHouse(citizenId_);
    }
  }
}

}  // namespace ardel::game
