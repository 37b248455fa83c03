// A resident's interviews, requests, meeting opinion, aura, items, the
// wedding cost and the status icons.
#include "game/people/Requests.h"

#include <algorithm>

#include "framework/text/Language.h"
#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/EventTables.h"
#include "game/data/LibRandom.h"
#include "game/data/OwnerTables.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Records.h"
#include "game/state/Toast.h"
#include "game/state/TownMeeting.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

namespace {

using RT = CitizenRequest::TYPE;
// Works out what a resident can ask for and carries out the answers. Enumerate decides which
// requests exist and in what order; the request list, the yes/no test and the refresh of
// hasRequest_ all run through it, so OnRequestChange has to be called when a cause of a request
// changes. Actions read AppData and Map and then hand over to screens whose callbacks may run
// later; callbacks that need the resident again keep its id and look it up. MeetingView and
// ItemView let the meeting and item rules read a resident through their own interfaces.
constexpr int32_t kAuraCountMax = 999999999;

// The link is a weak pointer, so a resident whose building no longer exists counts as jobless
// without any clean-up.
bool WorksSomewhere(const Citizen& c) { return c.workBuilding_.lock() != nullptr; }

bool IsSickNow(const Citizen& c) { return c.condition_ && c.condition_->sickPeriod_ > 0; }

// A missing parameter record reads as 0, so the sums built on it simply gain nothing from it.
int32_t ParamOf(const Citizen& c, int32_t i) {
  const CitizenParam* p = c.GetParam(i);
  return p ? p->value_ : 0;
}

// A resident as a voter of a town meeting.
class MeetingView final : public TownMeetingCitizen {
 public:
  // Keeps a reference, so the view must not outlive the resident.
  explicit MeetingView(const Citizen& c) : c_(c) {}
  bool IsPossibleJoinTownMeeting() const override { return Requests::IsPossibleJoinTownMeeting(c_); }
  bool IsPossibleHaveTownMeeting(int32_t days) const override {
    // The same three conditions as Requests::IsPossibleHaveTownMeeting, with the needed period
    // passed in instead of read from the meeting's data.
    return !c_.townMeetingData_ && c_.IsPossibleWork() && c_.period_ >= days;
  }
  const TownMeetingData* GetTownMeetingData() const override { return c_.townMeetingData_.get(); }
  void SetTownMeetingData(std::shared_ptr<TownMeetingData> data) override { (void)data; }
  int32_t GetTownMeetingAgreeRate(const TownMeetingData& data) const override {
    return Requests::GetTownMeetingAgreeRate(c_, data);
  }
  bool HasAura() const override { return c_.HasAura(); }
  void PushTalk(const String& text) override { (void)text; }

 private:
  const Citizen& c_;
};

// A resident as the items see it.
class ItemView final : public ItemCitizenTarget {
 public:
  explicit ItemView(Citizen& c) : c_(&c) {}
  // Pointed at another resident (a kept view made over).
  void PointAt(Citizen& c) { c_ = &c; }
  int32_t GetParamValue(int32_t param) const override { return ParamOf(*c_, param); }
  int32_t GetParamMax(int32_t param) const override { return Resident::GetParamValueMax(*c_, param); }
  bool NeedsCure() const override {
    // Being tired is enough, sickness isn't required. Without a condition record there is nothing
    // to cure.
    return c_->condition_ && (c_->condition_->sickPeriod_ > 0 || Resident::IsTired(*c_->condition_));
  }
  // Adds up what each single friend still lacks to FRIENDSHIP_MAX, so 0 means there is no such
  // friend or all of them are full.
  int32_t GetFriendshipShortfall() const override {
    int32_t missing = 0;
    for (CitizenFriend* f : Friendship::GetSingleFriendList(*c_))
      missing += CitizenFriend::FRIENDSHIP_MAX - f->friendship_;
    return missing;
  }
  int64_t GetMoneyMax() const override { return c_->GetMoneyMax(); }
  int64_t GetMoney() const override { return c_->money_; }
  bool HasWorkplace() const override { return WorksSomewhere(*c_); }
  bool IsPossibleUseItem() const override { return CitizenData::IsPossibleUseItem(c_->age_); }
  void AddParamValue(int32_t param, int32_t amount, int32_t itemNum) override {
    // The amount is taken as the total for all the items, while the personality's bonus is
    // multiplied by itemNum inside AddParamValue.
    Resident::AddParamValue(*c_, param, amount, true, itemNum);
  }
  void Cure() override {
    if (c_->condition_) Resident::ResetBadCondition(*c_->condition_);
  }
  void AddFriendshipWithSingleFriends(int32_t amount) override {
    // The ids are copied out first, so the loop that changes friendships doesn't rely on the raw
    // friend pointers staying valid.
    std::vector<String> ids;
    for (CitizenFriend* f : Friendship::GetSingleFriendList(*c_)) ids.push_back(f->citizenId_);
    for (const String& id : ids) Friendship::AddFriendship(*c_, id, amount);
  }
  void AddMoney(int64_t amount) override { Resident::AddMoney(*c_, static_cast<int32_t>(amount)); }
  void LeaveWorkplace() override {
    // The link has two ends: the building lists the resident by id and the resident points back.
    // Undoing just one would leave them disagreeing.
    if (auto b = c_->workBuilding_.lock()) b->RemoveCitizen(c_->id_);
    c_->workBuilding_.reset();
  }

 private:
  // A pointer rather than a reference, because PointAt has to redirect an existing view.
  Citizen* c_;
};

// Finds the live meeting for a resident's proposal by comparing ids. Null when the resident
// proposes nothing or no meeting carries that id.
std::shared_ptr<TownMeeting> MeetingOf(const TownMeetingData* data) {
  if (!data) return nullptr;
  for (const auto& m : AppData::GetInstance().townMeetingList_) {
    if (m && m->data_ && m->data_->id_ == data->id_) return m;
  }
  return nullptr;
}

// A contest fits when both its hobby and its level match the resident; the first match wins.
std::shared_ptr<Contest> ContestFor(const Citizen& c) {
  if (!c.hobbyData_ || !c.levelData_) return nullptr;
  for (const auto& k : AppData::GetInstance().contestList_) {
    if (k && k->data_ && k->data_->hobbyId_ == c.hobbyData_->id_ && k->data_->citizenLevelId_ == c.GetLevel()) return k;
  }
  return nullptr;
}

// Calls `emit` for each request in order until it answers false.
template <class F>
void Enumerate(const Citizen& c, F&& emit) {
  // Each kind is emitted at most once, and returning as soon as emit answers false spares the
  // later searches. A proposal needs a resident without a partner and someone on its propose list.
  if (!Friendship::HasPartner(c) && !Friendship::GetProposeList(c, false).empty()) {
    CitizenRequest r;
    r.type_ = RT::PROPOSE;
    if (!emit(std::move(r))) return;
  }
  AppData& app = AppData::GetInstance();
  // The cheap tests come first, so the building search runs just for a jobless resident able to
  // work once recruiting is unlocked.
  if (c.IsPossibleWork() && !WorksSomewhere(c) && app.SaveI(AppData::SAVEI_UNLOCK_RECRUIT) == 1) {
    auto list = Requests::GetRecruitList(c);
    // ExecuteRecruit writes the resident's id into the building's history, so an id found there
    // means the interview has been held. One untried building keeps the request open, yet the list
    // passed on still holds the tried ones too.
    const bool open = std::any_of(list.begin(), list.end(), [&](const auto& b) {
      return std::find(b->recuruitHistory_.begin(), b->recuruitHistory_.end(), c.id_) == b->recuruitHistory_.end();
    });
    if (!list.empty() && open) {
      CitizenRequest r;
      r.type_ = RT::RECRUIT;
      r.buildingList_ = std::move(list);
      if (!emit(std::move(r))) return;
    }
  }
  // The request lasts until the meeting is executed, even though the resident keeps its
  // townMeetingData_.
  if (auto meeting = MeetingOf(c.townMeetingData_.get()); meeting && !meeting->isExecuted_) {
    CitizenRequest r;
    r.type_ = RT::TOWN_MEETING;
    r.townMeeting_ = meeting;
    if (!emit(std::move(r))) return;
  }
  // A contest is offered when the hobby experience is full at a level below the top one.
  if (!Resident::IsLevelMax(c) && c.IsPossibleWork() && c.HasHobby() && Resident::IsHobbyExpMax(c)) {
    if (auto contest = ContestFor(c)) {
      CitizenRequest r;
      r.type_ = RT::CONTEST;
      r.contest_ = contest;
      // The last kind, so the answer of emit no longer matters.
      emit(std::move(r));
    }
  }
}

}  // namespace

String CitizenRequest::GetText() const {
  switch (type_) {
    case TYPE::TOWN_MEETING:
      return townMeeting_ ? townMeeting_->GetName() : String();
    case TYPE::CONTEST:
      // The contest's name is set into the text; without contest data an empty name takes its
      // place.
      return stage::util::Language::LT(String(Define::CITIZEN_REQUEST_TEXT[TYPE::CONTEST]),
                                       contest_ && contest_->data_ ? contest_->data_->name_ : String());
    default:
      // The clamp keeps the index between 0 and 3 for an unexpected type: 7 reads entry 3, -1
      // reads entry 0.
      return String(Define::CITIZEN_REQUEST_TEXT[static_cast<size_t>(std::clamp(type_, 0, 3))]);
  }
}

// ---- Jobs ----

std::vector<std::shared_ptr<MapBuilding>> Requests::GetRecruitList(const Citizen& c) {
  // The search starts from the resident's walker, so a resident without one gets an empty list and
  // no job request. The distance may be -1, which is GetDistance's answer for an unlimited reach.
  auto walker = Map::GetPsnger(c.id_);
  if (!walker) return {};
  return Action::GetBuildingList(*walker, ACTION_RECRUIT, Resident::GetDistance(c), nullptr, true);
}

// The building turns the resident's first four parameters and the personality's additions into a
// base rate. A manual application and aura _1 each add their own bonus, and the cap comes last: a
// base of 90 with bonuses of 15 gives 100, not 105. A building without model data starts from 0.
int32_t Requests::GetRecruitSuccessRate(const Citizen& c, int32_t recruitType, const MapBuilding& building) {
  int32_t rate = 0;
  if (building.modelData_) {
    std::array<int32_t, 4> values{};
    std::array<int32_t, 4> adds{};
    const auto* pers = c.citizenPersonalityData_.get();
    for (int32_t i = 0; i < 4; ++i) {
      values[static_cast<size_t>(i)] = ParamOf(c, i);
      if (pers && !pers->recruitAddSuccessRateList_.IsNull() && i < pers->recruitAddSuccessRateList_.Length()) {
        adds[static_cast<size_t>(i)] = pers->recruitAddSuccessRateList_[i];
      }
    }
    rate = building.modelData_->GetRecruitSuccessRate(values, adds);
  }
  if (recruitType == Citizen::RECRUIT_TYPE::MANUAL) rate += Define::RECRUIT_ADD_SUCCESS_RATE[0];
  if (c.HasAura(Citizen::AURA::_1)) rate += Define::RECRUIT_ADD_SUCCESS_RATE[1];
  return std::min(rate, 100);
}

void Requests::StartRecruit(Form* form, Citizen& c, int32_t recruitType, const std::shared_ptr<MapBuilding>& building,
                            bool isSimple, std::function<void(bool)> callback) {
  if (!building) return;
  const int32_t rate = GetRecruitSuccessRate(c, recruitType, *building);
  // The result is drawn once, before any screen opens. The notice or screen, the record and the
  // callback all get this same value, so what is shown and what is stored agree.
  const bool success = LibRandom::Random(100) < rate;
  AppData& app = AppData::GetInstance();
  // The short path: no screen, the result is recorded at once and the callback runs before this
  // method returns.
  if (isSimple && app.SaveI(AppData::SAVEI_RECRUIT_FORM) != 1) {
    PeopleRecords::AddRecruitNotice(c, *building, success);
    ExecuteRecruit(c, building, success);
    if (callback) callback(success);
    return;
  }
  // The saved value grants the screen once; with it back at 0, the next simple recruit takes the
  // short path.
  if (isSimple) app.SetSaveI(AppData::SAVEI_RECRUIT_FORM, 0);
  auto model = building->modelData_ ? ChipModel::GetInstance(building->modelData_->id_) : nullptr;
  const String id = c.id_;
  // The screen may stay open longer than the resident or building exists, so the callback holds an
  // id and a weak pointer. If either is gone nothing is recorded, but the caller's callback still
  // gets the drawn result.
  std::weak_ptr<MapBuilding> weak = building;
  PeopleScreenServices::Get()->PushCitizenRecruit(form, success ? 0 : 1, model, c, rate,
                                                  [id, weak, success, callback = std::move(callback)] {
                                                    auto self = Map::GetCitizen(id);
                                                    auto b = weak.lock();
                                                    if (self && b) ExecuteRecruit(*self, b, success);
                                                    if (callback) callback(success);
                                                  });
}

void Requests::ExecuteRecruit(Citizen& c, const std::shared_ptr<MapBuilding>& building, bool isSuccess) {
  // Written for a refusal as well, which is what makes Enumerate treat this building as tried.
  building->AddRecruitHistory(c.id_);
  c.recruitNum_ = std::min(c.recruitNum_ + 1, Citizen::RECRUIT_MAX);
  int32_t gain = 0;
  if (isSuccess) {
    building->AddWorkerList(c.id_);
    OnRequestChange(c);
    gain = Define::CITIZEN_HAPPINESS[8];
    c.workBuilding_ = building;
  }
  Resident::AddTmpHappiness(c, gain);
  // The value 1 stands for a refusal; Resident::GetDiaryEffectText picks its wording from it. A
  // refusal still gets its entry, with a gain of 0.
  Resident::AddDiary(c, CitizenDiaryData::ID::RECRUIT, gain, building->modelData_, isSuccess ? 0 : 1);
}

// ---- Requests ----

std::vector<CitizenRequest> Requests::GetRequestList(const Citizen& c) {
  std::vector<CitizenRequest> list;
  Enumerate(c, [&](CitizenRequest r) {
    list.push_back(std::move(r));
    return true;
  });
  return list;
}

bool Requests::HasAnyRequest(const Citizen& c) {
  bool any = false;
  Enumerate(c, [&](CitizenRequest) {
    any = true;
    // False ends the enumeration at the first request found.
    return false;
  });
  return any;
}

// Refreshes the cached flag. The menu event is sent on each call that finds a request, not just
// when the flag turns from false to true.
bool Requests::OnRequestChange(Citizen& c) {
  c.hasRequest_ = HasAnyRequest(c);
  if (c.hasRequest_) AppData::GetInstance().ExecEvent(EventData::ID::OPEN_REQUEST_MENU, String());
  return c.hasRequest_;
}

// Reads the cached flags instead of enumerating, so it is cheap, but it sees a change only after
// OnRequestChange has run for that resident.
bool Requests::HasCitizenRequest() {
  for (const auto& c : Map::GetAllCitizenList()) {
    if (c && c->hasRequest_) return true;
  }
  return false;
}

std::vector<std::pair<std::shared_ptr<Citizen>, CitizenRequest>> Requests::GetAllRequestList() {
  std::vector<std::pair<std::shared_ptr<Citizen>, CitizenRequest>> all;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c) continue;
    // Built from the conditions themselves, not from hasRequest_, so it can show a request whose
    // flag hasn't been refreshed yet.
    for (auto& r : GetRequestList(*c)) all.emplace_back(c, std::move(r));
  }
  return all;
}

void Requests::ExecuteRequest(Citizen& c, const CitizenRequest& request, Form* form, std::function<void()> callback) {
  auto screens = PeopleScreenServices::Get();
  const String id = c.id_;
  // Success can use the request up, so the flag is worked out again on the resident found by id.
  // The callback follows in either case.
  auto afterSuccess = [id, callback](bool success) {
    if (success) {
      if (auto self = Map::GetCitizen(id)) OnRequestChange(*self);
    }
    if (callback) callback();
  };
  switch (request.type_) {
    case RT::PROPOSE:
      screens->PushFriendList(form, c, callback);
      break;
    case RT::RECRUIT:
      screens->PushRecruitList(form, c, request.buildingList_, callback);
      break;
    case RT::TOWN_MEETING: {
      // The screen gets more than the chosen meeting: every unexecuted meeting that some resident
      // proposes, and every resident who is able to attend.
      std::vector<std::shared_ptr<TownMeeting>> meetings;
      std::vector<std::shared_ptr<Citizen>> citizens;
      const auto all = Map::GetAllCitizenList();
      for (const auto& m : AppData::GetInstance().townMeetingList_) {
        if (!m || !m->data_ || m->isExecuted_) continue;
        const bool proposed = std::any_of(all.begin(), all.end(), [&](const auto& r) {
          return r && r->townMeetingData_ && r->townMeetingData_->id_ == m->data_->id_;
        });
        if (proposed) meetings.push_back(m);
      }
      for (const auto& r : all) {
        if (r && IsPossibleJoinTownMeeting(*r)) citizens.push_back(r);
      }
      screens->PushTownMeetingInfo(form, request.townMeeting_, meetings, citizens, afterSuccess);
      break;
    }
    case RT::CONTEST:
      // A sick resident can't compete: the player gets a warning sound and an event, no screen
      // opens and the callback isn't called.
      if (IsSickNow(c)) {
        AppData::PlaySe(AppData::SeWarn);
        AppData::GetInstance().ExecEvent(EventData::ID::CONTEST_SICK, String());
        return;
      }
      screens->PushContestTop(form, c, afterSuccess);
      break;
    default:
      break;
  }
}

// ---- Town meeting and aura ----

bool Requests::IsPossibleHaveTownMeeting(const Citizen& c, const TownMeetingData& data) {
  return !c.townMeetingData_ && c.IsPossibleWork() && c.period_ >= data.citizenPeriod_;
}

// Tiredness doesn't keep a resident away, only infancy and sickness do.
bool Requests::IsPossibleJoinTownMeeting(const Citizen& c) { return !c.IsAge(CitizenData::AGE::BABY) && !IsSickNow(c); }

bool Requests::IsRequestTownMeeting(const Citizen& c, const TownMeeting& meeting) {
  return c.townMeetingData_ && meeting.data_ && c.townMeetingData_->id_ == meeting.data_->id_;
}

// The proposer answers 200, twice what meeting every need gives. For others each parameter counts
// up to its own need, so a surplus in one can't make up for another: needs of 100 and 50 against
// values of 300 and 20 give 100 + 20 = 120 of 150, which is 80.
int32_t Requests::GetTownMeetingAgreeRate(const Citizen& c, const TownMeetingData& data) {
  if (c.townMeetingData_ && c.townMeetingData_->id_ == data.id_) return 200;
  int64_t need = 0, have = 0;
  const Array<int32_t>& req = data.paramList_;
  for (int32_t i = 0; !req.IsNull() && i < req.Length(); ++i) {
    if (req[i] == 0) continue;
    need += req[i];
    have += std::min(ParamOf(c, i), req[i]);
  }
  // A meeting without needs suits everyone, and leaving here also avoids dividing by zero.
  if (need == 0 || have >= need) return 100;
  return static_cast<int32_t>(have * 100 / need);
}

bool Requests::IsTownMeetingAgree(const Citizen& c, const TownMeeting& meeting) {
  return meeting.data_ && GetTownMeetingAgreeRate(c, *meeting.data_) >= 100;
}

int32_t Requests::GetTownMeetingAgreeRatio(const Citizen& c, const TownMeeting& meeting) {
  return meeting.GetAgreeRatio(MeetingView(c));
}

int32_t Requests::GetAuraRate(const Citizen& c) {
  if (TownRevitalization::IsWorking(EnumData::TownRevitalizationGroup::Aura)) return 100;
  // Integer arithmetic, rounded down: a value of 111 gives 10, 500 gives 45 and 999 gives 90. A
  // running aura revitalization replaces this with a flat 100.
  return ParamOf(c, 3) * 10 / 111;
}

void Requests::SetAura(Citizen& c, int32_t aura) {
  AppData& app = AppData::GetInstance();
  // Each call counts, whichever aura is set, until the cap.
  app.SetSaveI(AppData::SAVEI_AURA_COUNT, std::min(app.SaveI(AppData::SAVEI_AURA_COUNT) + 1, kAuraCountMax));
  c.aura_ = aura;
  // The sound needs a place on the map, so a resident without a walker gets its aura silently.
  if (auto walker = Map::GetPsnger(c.id_)) {
    Service<PeopleServices>::Get()->PlaySeInScreen(walker->crntX_, walker->crntY_, AppData::SeEffectAura,
                                                   SE_DEATH_VOLUME, 0);
  }
}

// ---- Items ----

int32_t Requests::GetPossibleUseItemNum(const Item& item, Citizen& c) {
  return item.GetPossibleUseItemNum(ItemView(c));
}

std::unique_ptr<ItemCitizenTarget> Requests::ItemTarget(Citizen& c) { return std::make_unique<ItemView>(c); }

void Requests::PointItemTarget(std::unique_ptr<ItemCitizenTarget>& target, Citizen& c) {
  // The cast of an empty pointer yields null, so a missing target and a foreign one both end up
  // replaced.
  if (auto* view = dynamic_cast<ItemView*>(target.get())) {
    view->PointAt(c);
  } else {
    target = ItemTarget(c);
  }
}

void Requests::UseItem(Form* form, Citizen& c, const std::shared_ptr<Item>& item, std::function<void()> callback) {
  if (!item || !item->data_) return;
  const int32_t category = item->data_->category_;
  using CAT = ItemData::CATEGORY;
  auto screens = PeopleScreenServices::Get();
  const String id = c.id_;
  // Renaming leaves before the click sound and the count question. One item is spent, and the
  // callback called, only after the name has really changed; a cancelled rename costs nothing.
  if (category == CAT::RENAME) {
    screens->PushRename(form, c, [id, item, callback](bool changed) {
      if (!changed) return;
      item->AddHaveNum(-1);
      if (auto self = Map::GetCitizen(id)) Friendship::UpdateGeneration(*self);
      Toast::Add(TOAST_RENAMED, nullptr);
      if (callback) callback();
    });
    return;
  }
  AppData::PlaySe(AppData::SeClickAndOpen);
  const int32_t n = GetPossibleUseItemNum(*item, c);
  if (n < 1) return;
  const bool friendship = category == CAT::CITIZEN_FRIENDSHIP;
  const bool all = item->data_->IsAllCitizenItem();
  // The count screen may call this later, so it keeps the id and a share of the item, then looks
  // the resident up and rebuilds its friend list at that moment.
  auto use = [form, id, item, friendship, all, callback](int32_t count) {
    if (all) {
      UsePublicItem(form, item, count, callback);
      return;
    }
    auto self = Map::GetCitizen(id);
    if (!self) return;
    if (friendship) {
      const auto friends = Friendship::GetSingleFriendList(*self);
      ExecuteUseItem(form, *self, item, count, &friends, callback);
    } else {
      ExecuteUseItem(form, *self, item, count, nullptr, callback);
    }
  };
  // With a single usable item there is no count to ask for.
  if (n == 1) {
    use(1);
  } else {
    screens->PushItemCount(form, item, 1, n, use);
  }
}

void Requests::ExecuteUseItem(Form* form, Citizen& c, const std::shared_ptr<Item>& item, int32_t itemNum,
                              const std::vector<CitizenFriend*>* friendList, std::function<void()> callback) {
  PeopleScreenServices::Get()->PushUseItem(form, item, c, itemNum, friendList, std::move(callback));
}

void Requests::UsePublicItem(Form* form, const std::shared_ptr<Item>& item, int32_t itemNum,
                             std::function<void()> callback) {
  if (!item || !item->data_ || !item->data_->IsAllCitizenItem()) return;
  std::vector<std::shared_ptr<Citizen>> citizens;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (c && CitizenData::IsPossibleUseItem(c->age_)) citizens.push_back(c);
  }
  // Nothing is consumed when no resident is of an age to use items.
  if (citizens.empty()) {
    AppData::PlaySe(AppData::SeWarn);
    Toast::Add(TOAST_NO_ITEM_TARGET, nullptr);
    return;
  }
  // The all-resident categories follow the parameter order, so the distance from the first one is
  // the parameter id: two categories further on raises parameter 2.
  const int32_t param = item->data_->category_ - ItemData::CATEGORY::ALL_CITIZEN_PARAM_1;
  // The plain overload, so no personality bonus applies. Three items with a value of 5 give each
  // resident 15, up to its maximum.
  for (const auto& c : citizens) Resident::AddParamValue(*c, param, itemNum * item->data_->value_);
  // Gains and stock are settled before the screen is pushed.
  item->AddHaveNum(-itemNum);
  PeopleScreenServices::Get()->PushUseItemAll(form, item, citizens, itemNum, std::move(callback));
}

// ---- Weddings ----

int32_t Requests::GetMarriedCost() {
  const int64_t n = AppData::GetInstance().SaveI(AppData::SAVEI_WEDDING_NUM);
  // The first price plus a step for each wedding counted, limited by the third entry. If the
  // entries were 100, 50 and 300, two weddings would give 200 and six would give 300. The count is
  // 64-bit so the product can't overflow before the limit applies.
  const int64_t cost = Define::CITIZEN_WEDDING_COST[0] + Define::CITIZEN_WEDDING_COST[1] * n;
  return static_cast<int32_t>(std::min<int64_t>(cost, Define::CITIZEN_WEDDING_COST[2]));
}

// ---- Status icons ----

int32_t Requests::GetIconList(const Citizen& c, std::array<int32_t, ICON_KINDS>& icons) {
  using ICON = Human::ICON;
  int32_t n = 0;
  // Bored when every facility of the open town has been visited today;
  // the buildings are walked in place, as this is asked at every stay.
  bool boring = true;
  for (const auto& m : Map::MapList()) {
    if (!m || !boring) continue;
    for (const auto& b : m->buildingList_) {
      if (!b || !m->IsInOpenArea(*b) || !b->IsFacility()) continue;
      if (std::find(b->visitHistory_.begin(), b->visitHistory_.end(), c.id_) == b->visitHistory_.end()) {
        // One unvisited facility settles it. A town without an open facility leaves the flag true,
        // so the icon shows.
        boring = false;
        break;
      }
    }
  }
  if (boring) icons[n++] = ICON::BORING;
  if (c.money_ < 1) icons[n++] = ICON::NO_MONEY;
  if (c.IsAge(CitizenData::AGE::ADULT) && Friendship::IsSingle(c) &&
      std::any_of(c.friendList_.begin(), c.friendList_.end(),
                  [&](const auto& f) { return f && Friendship::IsPossiblePropose(c, *f, false); })) {
    icons[n++] = ICON::PROPOSE;
  }
  // A resident with a full purse isn't marked as jobless, even without a workplace.
  if (AppData::GetInstance().SaveI(AppData::SAVEI_UNLOCK_RECRUIT) == 1 && c.money_ < c.GetMoneyMax() &&
      !WorksSomewhere(c) && c.IsPossibleWork()) {
    icons[n++] = ICON::NO_JOB;
  }
  // Sick and tired share one place, sickness first. That keeps the icons to five at most, which is
  // what ICON_KINDS allows; a further icon needs a larger array.
  if (IsSickNow(c)) {
    icons[n++] = ICON::BAD_CONDITION;
  } else if (c.condition_ && Resident::IsTired(*c.condition_)) {
    icons[n++] = ICON::TIRED;
  }
  return n;
}

std::vector<int32_t> Requests::GetIconList(const Citizen& c) {
  std::array<int32_t, ICON_KINDS> icons{};
  const int32_t n = GetIconList(c, icons);
  // Only the first n entries were written, the rest are filler zeros.
  return std::vector<int32_t>(icons.begin(), icons.begin() + n);
}

}  // namespace ardel::game
