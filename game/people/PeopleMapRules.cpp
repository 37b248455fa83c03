// The people's answers to the town map about friends, partners, families,
// requests, prospective residents and the tourist levels.
#include <algorithm>

#include "game/map/Map.h"
#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// Reads the first entry of touristList_, which PeopleRecords::NewGame fills with a single Tourist.
// Null while the list is empty, so callers have to test the result before using it.
Tourist* TownTourist() {
  auto& list = AppData::GetInstance().touristList_;
  return list.empty() ? nullptr : list.front().get();
}

}  // namespace

bool PeopleMapServices::IsPossibleMakeFriend(const Citizen& citizen) {
  return Friendship::IsPossibleMakeFriend(citizen);
}

bool PeopleMapServices::IsFamily(const Citizen& a, const Citizen& b) { return Friendship::IsFamily(a, b); }

// Only the existence of a route counts here; the route itself is thrown away. IsPossibleSky is
// asked anew at each call, so the answer follows what the resident is able to do at that moment.
bool PeopleMapServices::HasCitizenRoute(Map& map, const Citizen& citizen, int32_t fromX, int32_t fromY, int32_t goalX,
                                        int32_t goalY) {
  return Action::GetRoute(map, fromX, fromY, goalX, goalY, Resident::IsPossibleSky(citizen), true).has_value();
}

// Each side keeps its own entry with the other's data and id, so both calls are needed: with one
// alone, a lookup from the other resident would not find the friendship.
void PeopleMapServices::MakeFriends(Citizen& a, Citizen& b) {
  Friendship::AddFriend(a, b.data_, b.id_);
  Friendship::AddFriend(b, a.data_, a.id_);
}

bool PeopleMapServices::IsPossibleMarried(const Citizen& citizen) { return Friendship::IsPossibleMarried(citizen); }

// Null without a partner, and also once StartMarryEvent has flagged this resident's entry, so that
// a couple whose event has begun is not offered again.
std::shared_ptr<Citizen> PeopleMapServices::GetMarryPartner(const Citizen& citizen) {
  const CitizenFriend* p = Friendship::GetPartner(citizen);
  if (!p || p->isExecuteMarryEvent_) return nullptr;
  return Map::GetCitizen(p->citizenId_);
}

// Both entries are flagged because GetMarryPartner looks only at the entry of the resident it is
// asked about. With one flag set, the other half of the couple would still be given a partner.
void PeopleMapServices::StartMarryEvent(Citizen& a, Citizen& b) {
  if (CitizenFriend* f = Friendship::GetPartner(a)) f->isExecuteMarryEvent_ = true;
  if (CitizenFriend* f = Friendship::GetPartner(b)) f->isExecuteMarryEvent_ = true;
}

bool PeopleMapServices::IsMarried(const Citizen& citizen) { return Friendship::IsMarried(citizen); }

bool PeopleMapServices::IsSingle(const Citizen& citizen) { return Friendship::IsSingle(citizen); }

// The spouse is read from a family entry (CitizenGeneration), while GetPartnerId below reads a
// friend entry (CitizenFriend). Both give an empty String when there is no such entry.
String PeopleMapServices::GetMarriedPartnerId(const Citizen& citizen) {
  const CitizenGeneration* g = Friendship::GetMarriedPartner(citizen);
  return g ? g->citizenId_ : String();
}

String PeopleMapServices::GetPartnerId(const Citizen& citizen) {
  const CitizenFriend* f = Friendship::GetPartner(citizen);
  return f ? f->citizenId_ : String();
}

// The caller hands the same list on from one resident to the next. If A picks B, both ids go into
// it; when B's turn comes and B picks A, A is found there and the couple does not propose twice.
// True means that a proposal was carried out.
bool PeopleMapServices::ProposeInHouse(MapBuilding& house, Citizen& citizen, std::vector<String>& handled) {
  (void)house;
  CitizenFriend* chosen = Friendship::PickAutoPropose(citizen);
  if (!chosen) return false;
  // The id is copied out of the friend entry, so the steps below do not depend on that entry while
  // the proposal changes the residents' records.
  const String friendId = chosen->citizenId_;
  if (std::find(handled.begin(), handled.end(), friendId) != handled.end()) return false;
  handled.push_back(citizen.id_);
  handled.push_back(friendId);
  Friendship::ExecuteAutoPropose(nullptr, citizen, friendId);
  return true;
}

bool PeopleMapServices::HasCitizenRequest(const Citizen& citizen) { return citizen.hasRequest_; }

void PeopleMapServices::UpdateCitizenRequest(Citizen& citizen) { Requests::OnRequestChange(citizen); }

std::vector<MapServices::PreCitizenEntry> PeopleMapServices::GetPreCitizens() {
  std::vector<PreCitizenEntry> list;
  ReadPreCitizens(list);
  return list;
}

// Clearing first lets a caller pass the same vector again and keep its memory. Records without
// data are skipped, so an index in the result need not match one in preCitizenList_.
void PeopleMapServices::ReadPreCitizens(std::vector<PreCitizenEntry>& list) {
  list.clear();
  // One allocation for the list, not one for each time it would grow.
  list.reserve(AppData::GetInstance().preCitizenList_.size());
  for (const auto& p : AppData::GetInstance().preCitizenList_) {
    if (!p || !p->data_) continue;
    PreCitizenEntry e;
    e.citizenDataId = p->data_->id_;
    e.type = p->data_->type_;
    e.gender = p->data_->gender_;
    e.isFind = p->isFind_;
    e.isLiving = p->isLiving_;
    e.isUnique = p->data_->isUnique_;
    e.isSatisfactionMax = p->isSatisfactionMax_;
    list.push_back(e);
  }
}

// Counts straight from the records without building a list. A resident kind with
// isSatisfactionMax_ set that is not living in town adds 1; the same kind once living adds 0, and
// so does a tourist kind.
int32_t PeopleMapServices::CountWaitingPreCitizens() {
  int32_t n = 0;
  for (const auto& p : AppData::GetInstance().preCitizenList_) {
    if (!p || !p->data_) continue;
    n += p->data_->type_ == CitizenData::TYPE::CITIZEN && p->isSatisfactionMax_ && !p->isLiving_ ? 1 : 0;
  }
  return n;
}

// The base class answers only when there is no Tourist at all. With one, an index outside its
// levels gives 0.
int32_t PeopleMapServices::GetTouristLevel(int32_t i) {
  const Tourist* t = TownTourist();
  return t ? t->GetLevel(i) : MapServices::GetTouristLevel(i);
}

// Makes the same choice as GetTouristLevel, so that a level is raised in the place it is later
// read from.
void PeopleMapServices::AddTouristLevel(int32_t i) {
  if (Tourist* t = TownTourist()) {
    t->AddLevel(i);
  } else {
    MapServices::AddTouristLevel(i);
  }
}

}  // namespace ardel::game
