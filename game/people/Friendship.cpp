// A resident's friends, proposals, partner and family.
#include "game/people/Friendship.h"

#include <algorithm>
#include <cmath>

#include "game/data/CitizenTables.h"
#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/forms/layout/Res.h"
#include "game/map/Map.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

namespace {

using GEN = CitizenGeneration::TYPE;

// Keeps the social state of residents in two lists: friendList_ holds friendship and engagement,
// generationList_ holds marriage and family. Friendship grows through AddFriendship, which opens
// the way to a proposal; ApplyProposeResult then turns a success into partner marks on both sides,
// and Married later adds the family entry. Entries name the other resident by id and the map is
// asked for it each time, so a friend who cannot be found is handled as a normal case. Most
// relations are stored once per side, so callers have to update both residents.
String NameOf(const Citizen& c) { return Resident::GetName(c); }

const String& ProposeTalk(const Citizen& c, int32_t i) {
  static const String none;
  if (!c.data_ || c.data_->proposeTalk_.IsNull() || i >= c.data_->proposeTalk_.Length()) return none;
  return c.data_->proposeTalk_[i];
}

PopUp::CitizenRef RefOf(const Citizen& c) { return PopUp::CitizenRef{c.data_, c.age_, c.hobbyData_}; }

// The pointer belongs to the resident's generationList_ and must not outlive the entry.
const CitizenGeneration* FatherOf(const Citizen& c) {
  for (const auto& g : c.generationList_) {
    if (g && g->type_ == GEN::FATHER) return g.get();
  }
  return nullptr;
}

}  // namespace

// ---- Friends ----

bool Friendship::IsSingle(const Citizen& c) {
  for (const auto& f : c.friendList_) {
    // An engaged resident is no longer single, even before any marriage entry exists.
    if (f && f->isPartner_) return false;
  }
  return !IsMarried(c);
}

bool Friendship::IsPossibleMakeFriend(const Citizen& c) {
  return (c.IsAge(CitizenData::AGE::ADULT) || c.IsAge(CitizenData::AGE::AGED)) && IsSingle(c);
}

// The result points into an entry owned by friendList_, so it is good only as long as that entry
// stays in the list.
CitizenFriend* Friendship::GetFriend(const Citizen& c, const String& citizenId) {
  for (const auto& f : c.friendList_) {
    if (f && f->citizenId_ == citizenId) return f.get();
  }
  return nullptr;
}

std::shared_ptr<Citizen> Friendship::FriendCitizen(const CitizenFriend& f) { return Map::GetCitizen(f.citizenId_); }

std::vector<CitizenFriend*> Friendship::GetSingleFriendList(const Citizen& c) {
  std::vector<CitizenFriend*> list;
  for (const auto& f : c.friendList_) {
    if (!f) continue;
    auto other = FriendCitizen(*f);
    if (other && IsSingle(*other)) list.push_back(f.get());
  }
  return list;
}

void Friendship::AddFriend(Citizen& c, std::shared_ptr<CitizenData> data, const String& citizenId) {
  // A repeated call keeps the existing entry with its friendship and marks.
  if (IsFriend(c, citizenId)) return;
  auto f = std::make_shared<CitizenFriend>();
  f->data_ = std::move(data);
  f->citizenId_ = citizenId;
  f->friendship_ = 0;
  f->letter_ = CitizenFriend::LETTER::NONE;
  c.friendList_.push_back(std::move(f));
}

bool Friendship::IsFriendshipMax(const Citizen& c, const String& citizenId) {
  const CitizenFriend* f = GetFriend(c, citizenId);
  return f && IsFriendshipMax(*f);
}

int32_t Friendship::GetAddFriendship(const Citizen& other) {
  const CitizenParam* p = other.GetParam(2);
  const int32_t base = other.citizenPersonalityData_ ? other.citizenPersonalityData_->friendshipBaseAddValue_ : 0;
  return GetAddFriendship(p ? p->value_ : 0, base);
}

int32_t Friendship::GetAddFriendship(int32_t param, int32_t baseAddValue) {
  // Rises in a straight line from baseAddValue at param 0 toward 50 near param 999. With base 10
  // and param 500, 40 / 999 * 500 is 20.02, floored to 20, so the gain is 30.
  const float gain = static_cast<float>(50 - baseAddValue) / 999.0f * static_cast<float>(param);
  return static_cast<int32_t>(std::floor(gain)) + baseAddValue;
}

void Friendship::AddFriendship(Citizen& c, const String& citizenId, int32_t value) {
  // Friendship stands still once either side is engaged or married, so any change has to be made
  // before SetPartner.
  if (!IsSingle(c)) return;
  CitizenFriend* f = GetFriend(c, citizenId);
  if (!f) return;
  auto other = FriendCitizen(*f);
  if (!other || !IsSingle(*other)) return;
  // The park value scales gains only; a loss goes through unchanged.
  if (value > 0) {
    const int32_t r = TownRevitalization::GetTownRevitalizationValue(EnumData::TownRevitalizationGroup::Park);
    if (r != 0) value = AppData::GetRateValue(r, value);
  }
  AddFriendship(*f, value);
  if (!f->isExecuteProposePopup_ && f->friendship_ >= PROPOSE_POPUP_FRIENDSHIP) {
    if (c.IsAge(CitizenData::AGE::ADULT) && IsPossiblePropose(c, *f, false)) {
      PopUp::Add(PopUpData::ID::NEW_PROPOSE, NameOf(c), {RefOf(c)}, false, false);
    }
    // Set whether or not the notice went out, so the test is made on the first change that leaves
    // the friendship at 20 or more and not again.
    f->isExecuteProposePopup_ = true;
  }
}

void Friendship::AddFriendship(CitizenFriend& f, int32_t value) {
  // Both ends hold: 5 with a change of -10 becomes 0, not -5.
  f.friendship_ = std::clamp(f.friendship_ + value, 0, CitizenFriend::FRIENDSHIP_MAX);
}

int32_t Friendship::GetPopUpFrames() {
  // A negative frame count becomes 0, so callers can use the result as a duration.
  return std::max(Service<PeopleServices>::Get()->GetGameSebMaxFrame(Res::RESGAME_SEB::FRIENDSHIP), 0);
}

int32_t Friendship::GetHeartGaugeImgId(const CitizenFriend& f, const Citizen& owner) {
  if (f.isPartner_) return HEART_PARTNER;
  auto other = FriendCitizen(f);
  // The entry's own data is asked first, so the gender is known even when the friend is not found
  // on the map.
  const int32_t gender = f.data_ ? f.data_->GetGender() : (other ? other->GetGender() : -1);
  if ((other && IsFamily(owner, *other)) || gender == owner.GetGender()) return HEART_FAMILY;
  return HEART_ROMANCE;
}

// ---- Proposals ----

bool Friendship::IsPossiblePropose(const Citizen& c, const CitizenFriend& f, bool isAuto) {
  if (!IsOverProposeThreshold(f, isAuto)) return false;
  if (f.isProposeNG_ || f.proposeWait_ != 0) return false;
  auto other = FriendCitizen(f);
  if (!other) return false;
  // The friend must hold an entry for this resident too, as the two friendships are compared
  // below.
  const CitizenFriend* back = GetFriend(*other, c.id_);
  if (!back) return false;
  if (!other->IsAge(CitizenData::AGE::ADULT) || !IsSingle(*other)) return false;
  if (other->GetGender() == c.GetGender() || IsFamily(c, *other)) return false;
  // Only the side with the higher friendship may propose, and on a tie only the man. With 45
  // against 40 the first proposes; with 40 against 40 the man does. The two can therefore not both
  // be able to propose to each other.
  if (f.friendship_ < back->friendship_) return false;
  if (f.friendship_ == back->friendship_ && c.GetGender() != CitizenData::GENDER::MAN) return false;
  return true;
}

std::vector<CitizenFriend*> Friendship::GetProposeList(const Citizen& c, bool isAuto) {
  std::vector<CitizenFriend*> list;
  // IsPossiblePropose checks age and single state of the friend only. The proposer's are checked
  // here, as AddFriendship does before its own call.
  if (!c.IsAge(CitizenData::AGE::ADULT) || !IsSingle(c)) return list;
  for (const auto& f : c.friendList_) {
    if (f && IsPossiblePropose(c, *f, isAuto)) list.push_back(f.get());
  }
  return list;
}

int32_t Friendship::GetProposeSuccessRate(const CitizenFriend& f) { return std::clamp(f.friendship_ / 2, 0, 100); }

int32_t Friendship::GetProposeRate() { return std::clamp(Define::CITIZEN_PROPOSE_RATE, 0, 100); }

// Averages the halved friendships of both sides: 80 and 60 give 40 and 30, so 35. A friend without
// an entry for `c` counts as 0.
int32_t Friendship::GetProposeSuccessRate(const Citizen& c, const CitizenFriend& myFriend) {
  auto other = FriendCitizen(myFriend);
  const CitizenFriend* back = other ? GetFriend(*other, c.id_) : nullptr;
  const int32_t theirs = back ? GetProposeSuccessRate(*back) : 0;
  return (theirs + GetProposeSuccessRate(myFriend)) / 2;
}

void Friendship::ExecutePropose(stage::form::FormBase* form, Citizen& c, const String& friendId,
                                std::function<void()> callback) {
  CitizenFriend* mine = GetFriend(c, friendId);
  auto partner = Map::GetCitizen(friendId);
  if (!mine || !partner) return;
  const int32_t rate = GetProposeSuccessRate(c, *mine);
  // The answer may come later, so the callback keeps ids rather than references and looks both
  // residents up again; if either is gone, nothing is applied.
  const String selfId = c.id_;
  PeopleScreenServices::Get()->PushProposeTop(form, c, *partner, rate,
                                              [selfId, friendId, callback = std::move(callback)](int32_t result) {
                                                if (result == RESULT::NONE) return;
                                                if (callback) callback();
                                                auto self = Map::GetCitizen(selfId);
                                                auto other = Map::GetCitizen(friendId);
                                                if (self && other) ApplyProposeResult(*self, *other, result);
                                              });
}

void Friendship::ApplyProposeResult(Citizen& c, Citizen& partner, int32_t result) {
  auto screens = PeopleScreenServices::Get();
  if (result == RESULT::FAILED) {
    // Only the proposer's friendship changes, while the wait below goes to both entries. Both are
    // still single here, which AddFriendship requires.
    AddFriendship(c, partner.id_, Define::CITIZEN_PROPOSE_FAILED_DOWN_FRIENDSHIP);
    for (CitizenFriend* f : {GetFriend(c, partner.id_), GetFriend(partner, c.id_)}) {
      if (!f) continue;
      // IsPossiblePropose refuses as long as this is not 0; the other bar is lifted, so the wait
      // alone decides.
      f->proposeWait_ = Define::CITIZEN_PROPOSE_WAIT_PERIOD;
      f->isProposeNG_ = false;
    }
    screens->PushTalk(c.data_, c.age_, NameOf(c), ProposeTalk(c, 2), false, CitizenData::FigureTint(c.id_, c.age_));
    return;
  }
  if (result != RESULT::SUCCESS) return;
  // Both sides need the mark, since IsSingle and GetPartner read only the resident's own list.
  SetPartner(c, partner.id_);
  SetPartner(partner, c.id_);
  // The couple shares the smaller life value: 300 and 420 become 300 for both.
  const int32_t life = std::min(c.life_, partner.life_);
  c.life_ = life;
  partner.life_ = life;
  const int32_t gain = Define::CITIZEN_HAPPINESS[1];
  Resident::AddTmpHappiness(c, gain);
  Resident::AddTmpHappiness(partner, gain);
  Resident::AddDiary(c, CitizenDiaryData::ID::PROPOSE, gain, partner.data_, partner.age_, NameOf(partner));
  Resident::AddDiary(partner, CitizenDiaryData::ID::PROPOSED, gain, c.data_, c.age_, NameOf(c));
  screens->PushTalk(c.data_, c.age_, NameOf(c), ProposeTalk(c, 1), false, CitizenData::FigureTint(c.id_, c.age_));
  // The couple's names, as the notice names both.
  PopUp::Add(PopUpData::ID::PROPOSE_SUCCESS, NameOf(c) + u"\t" + NameOf(partner), {RefOf(c), RefOf(partner)}, false,
             false);
  Requests::OnRequestChange(c);
  Requests::OnRequestChange(partner);
}

bool Friendship::AutoPropose(stage::form::FormBase* form, Citizen& c) {
  CitizenFriend* chosen = PickAutoPropose(c);
  if (!chosen) return false;
  ExecuteAutoPropose(form, c, chosen->citizenId_);
  return true;
}

CitizenFriend* Friendship::PickAutoPropose(const Citizen& c) {
  if (!IsSingle(c)) return nullptr;
  std::vector<CitizenFriend*> list;
  for (CitizenFriend* f : GetProposeList(c, true)) {
    // Friends the house has already proposed to are left out, so it does not pick the same one
    // again.
    if (!f->isExecuteProposeEvent_) list.push_back(f);
  }
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(list.size())))];
}

void Friendship::ExecuteAutoPropose(stage::form::FormBase* form, Citizen& c, const String& friendId) {
  PeopleScreenServices::Get()->PushTalk(c.data_, c.age_, NameOf(c), ProposeTalk(c, 0), false,
                                        CitizenData::FigureTint(c.id_, c.age_));
  ExecutePropose(form, c, friendId, nullptr);
  // The screen may already have answered: find the entries again.
  if (CitizenFriend* mine = GetFriend(c, friendId)) mine->isExecuteProposeEvent_ = true;
  if (auto partner = Map::GetCitizen(friendId)) {
    // The chosen friend may not propose back while this mark stands; IsPossiblePropose tests it.
    if (CitizenFriend* back = GetFriend(*partner, c.id_)) back->isProposeNG_ = true;
  }
}

// ---- Partners and marriage ----

CitizenFriend* Friendship::GetPartner(const Citizen& c) {
  for (const auto& f : c.friendList_) {
    if (f && f->isPartner_) return f.get();
  }
  return nullptr;
}

bool Friendship::IsPartner(const Citizen& c, const String& citizenId) {
  const CitizenFriend* p = GetPartner(c);
  return p && p->citizenId_ == citizenId;
}

void Friendship::SetPartner(Citizen& c, const String& partnerCitizenId) {
  CitizenFriend* f = GetFriend(c, partnerCitizenId);
  // Without a friend entry nothing happens, so the entry has to be added first.
  if (!f) return;
  f->isPartner_ = true;
  // The engagement counts from 0; IsPossibleMarried compares it with the period needed for
  // marriage.
  f->partnerPeriod_ = 0;
}

void Friendship::PairAsCouple(Citizen& a, Citizen& b) {
  AddFriend(a, b.data_, b.id_);
  AddFriend(b, a.data_, a.id_);
  // The order matters: entries first, then friendship, then partner marks. After the first
  // SetPartner that resident is not single and AddFriendship would change nothing.
  AddFriendship(a, b.id_, 100);
  AddFriendship(b, a.id_, 100);
  SetPartner(a, b.id_);
  SetPartner(b, a.id_);
}

CitizenGeneration* Friendship::GetMarriedPartner(const Citizen& c) {
  for (const auto& g : c.generationList_) {
    if (g && g->type_ == GEN::PARTNER) return g.get();
  }
  return nullptr;
}

bool Friendship::IsPossibleMarried(const Citizen& c) {
  const CitizenFriend* p = GetPartner(c);
  if (!p || IsMarried(c)) return false;
  if (p->partnerPeriod_ < Define::CITIZEN_PARTNER_PERIOD_MARRIED) return false;
  // The partner must still be found on the map for a wedding.
  return IsLiving(*p);
}

bool Friendship::IsHouseFull(const Citizen& c) {
  auto house = Map::GetHouse(c.id_);
  // A resident without a house counts as having no room, so callers need no separate test.
  return !house || house->IsCitizenFull();
}

// Writes to the list of `c` only; the partner's side takes a call of its own.
void Friendship::Married(Citizen& c, const Citizen& partner) { AddGeneration(c, partner, GEN::PARTNER); }

// ---- Family ----

void Friendship::AddGeneration(Citizen& c, const Citizen& relative, int32_t generationType) {
  AddGeneration(c, relative.lastName_, relative.data_, generationType, relative.id_);
}

void Friendship::AddGeneration(Citizen& c, const String& name, std::shared_ptr<CitizenData> data,
                               int32_t generationType, const String& citizenId) {
  auto g = std::make_shared<CitizenGeneration>();
  g->name_ = name;
  g->data_ = std::move(data);
  g->type_ = generationType;
  g->citizenId_ = citizenId;
  c.generationList_.push_back(std::move(g));
}

// Entries hold a copy of the family name, so this has to run after a name changes. It reads each
// relative's present name and writes this resident's name into the relative's matching entries.
// Relatives not found on the map keep the name last stored.
void Friendship::UpdateGeneration(Citizen& c) {
  for (const auto& g : c.generationList_) {
    if (!g) continue;
    auto relative = Map::GetCitizen(g->citizenId_);
    if (!relative) continue;
    g->name_ = relative->lastName_;
    for (const auto& back : relative->generationList_) {
      if (back && back->citizenId_ == c.id_) back->name_ = c.lastName_;
    }
  }
}

bool Friendship::IsFamily(const Citizen& c, const Citizen& other) {
  for (const auto& g : c.generationList_) {
    if (g && g->citizenId_ == other.id_) return true;
  }
  // Beyond listed relatives, siblings are found through a shared father; a first generation
  // resident is left out of that comparison.
  if (c.IsFirstGeneration() || other.IsFirstGeneration()) return false;
  const CitizenGeneration* a = FatherOf(c);
  const CitizenGeneration* b = FatherOf(other);
  return a && b && a->citizenId_ == b->citizenId_;
}

}  // namespace ardel::game
