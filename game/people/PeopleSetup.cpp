// The people's services: save passes, town answers and map answers.
#include "game/people/PeopleSetup.h"

#include <algorithm>
#include <memory>

#include "framework/base/Service.h"
#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/map/MapTownServices.h"
#include "game/people/Friendship.h"
#include "game/people/HumanDraw.h"
#include "game/people/MeetingCitizens.h"
#include "game/people/PeopleLoop.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/StateServices.h"

namespace ardel::game {

namespace {

// Puts the people's lists and answers behind the service interfaces that the rest of the game
// calls. InstallPeopleServices wraps the save service already in place, so each map pass is handed
// on to it, while prospective residents, hobbies, tourists and recruits are handled here. The
// passes and the town answers share the lists in AppData: a pass fills or replaces them, and the
// answers read them afresh on each call. A pass acts on the type it is given (new game, load or
// save) and does nothing for another value.
constexpr int32_t NEW = 0, LOAD = 1, SAVE = 2;

// Loads a list blob, then appends a record for each kind of the master
// table none of them holds (a newer data set), in table order.
template <class T, class R, class Make>
void LoadMerged(int32_t blob, std::vector<std::shared_ptr<T>>& to, const MasterTable<R>& table, Make make) {
  AppData& app = AppData::GetInstance();
  std::vector<std::shared_ptr<T>> list;
  // The saved list is built up in a local and only moved into `to` at the end, so the game's list
  // is never seen half merged.
  app.Deserialize(blob, list);
  // Entries without a data row must go first, since the id comparison below reads data_ without a
  // test.
  std::erase_if(list, [](const auto& o) { return !o || !o->data_; });
  for (const auto& rec : table.Slots()) {
    if (!rec) continue;
    // With table ids 1, 2, 3 and a save holding 3 and 1, only 2 is missing, and the result is 3,
    // 1, 2: saved records keep their order and new ones follow.
    const bool held = std::any_of(list.begin(), list.end(), [&](const auto& o) { return o->data_->id_ == rec->id_; });
    if (!held) {
      // The maker may refuse a row by returning null, as NewPreCitizen does, and then nothing is
      // added.
      if (auto o = make(rec)) list.push_back(std::move(o));
    }
  }
  to = std::move(list);
}

std::shared_ptr<PreCitizen> NewPreCitizen(const std::shared_ptr<CitizenData>& d) {
  // Null means that the row is no prospective resident; both the new game pass and LoadMerged skip
  // it then.
  if (!d->IsType(CitizenData::TYPE::CITIZEN) && !d->IsType(CitizenData::TYPE::TOURIST)) return nullptr;
  auto p = std::make_shared<PreCitizen>();
  p->Init(d);
  return p;
}

std::shared_ptr<Hobby> NewHobby(const std::shared_ptr<HobbyData>& d) {
  auto h = std::make_shared<Hobby>();
  h->Init(d);
  return h;
}

// A snapshot of the lists for TakeLists and PutBackLists. The vectors are copies but their records
// are shared, so membership and order are kept, not the field values of a record that is changed
// meanwhile.
struct PeopleLists {
  // The wrapped service's own snapshot, handed back to it unread because only that service knows
  // its type.
  std::shared_ptr<void> inner;
  std::vector<std::shared_ptr<PreCitizen>> preCitizens;
  std::vector<std::shared_ptr<Hobby>> hobbies;
  std::vector<std::shared_ptr<Tourist>> tourists;
  std::vector<std::shared_ptr<Recruit>> recruits;
};

// The map's save passes with the people's lists around them.
class PeopleSavePasses final : public SavePassServices {
 public:
  // The wrapped service must exist, as the passes below call it without a test.
  explicit PeopleSavePasses(std::shared_ptr<SavePassServices> inner) : inner_(std::move(inner)) {}

  void SaveProc_ChipModel(int32_t type) override { inner_->SaveProc_ChipModel(type); }
  void SaveProc_Map(int32_t type) override { inner_->SaveProc_Map(type); }
  void SaveProc_RetireCitizen(int32_t type) override { inner_->SaveProc_RetireCitizen(type); }
  void SaveProc_Treasure(int32_t type) override { inner_->SaveProc_Treasure(type); }
  void SaveProc_Matching(int32_t type) override { inner_->SaveProc_Matching(type); }
  void SaveProc_Rebuilding(int32_t type) override { inner_->SaveProc_Rebuilding(type); }
  std::unique_ptr<LoopLists> NewLoopLists() override {
    // The wrapped service's lists go inside the people's, so one object carries both through
    // SaveLoop and RestoreLoop.
    return std::make_unique<PeopleLoopLists>(inner_->NewLoopLists());
  }
  void SaveLoop(LoopLists& lists, const LoopLists& previous) override {
    // The cast is unchecked: `lists` has to come from NewLoopLists of this class.
    auto& to = static_cast<PeopleLoopLists&>(lists);
    // The previous lists may be of another type, so this cast is checked; when it fails, the
    // wrapped service gets `previous` itself instead of an inner part.
    const auto* before = dynamic_cast<const PeopleLoopLists*>(&previous);
    inner_->SaveLoop(to.inner(), before ? before->inner() : previous);
    people_loop::Save(to, previous);
  }
  void RestoreLoop(const LoopLists& lists) override {
    // Lists that are not the people's own type go to the wrapped service as they are, and
    // people_loop::Restore gets the outer object in both cases.
    const auto* from = dynamic_cast<const PeopleLoopLists*>(&lists);
    inner_->RestoreLoop(from ? from->inner() : lists);
    people_loop::Restore(lists);
  }

  void SaveProc_PreCitizen(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW) {
      // Clearing first keeps a second new game from adding the same kinds again.
      app.preCitizenList_.clear();
      for (const auto& d : Data::GetInstance().citizenData().Slots()) {
        if (!d) continue;
        if (auto p = NewPreCitizen(d)) app.preCitizenList_.push_back(std::move(p));
      }
    } else if (type == LOAD) {
      // Rows added to the master table since the save get a fresh record here, by the same rule as
      // in a new game.
      LoadMerged(AppData::SAVEB_PRE_CITIZEN, app.preCitizenList_, Data::GetInstance().citizenData(), NewPreCitizen);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_PRE_CITIZEN, app.preCitizenList_);
    }
  }

  void SaveProc_Hobby(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW) {
      app.hobbyList_.clear();
      for (const auto& d : Data::GetInstance().hobbyData().Slots()) {
        if (d) app.hobbyList_.push_back(NewHobby(d));
      }
    } else if (type == LOAD) {
      LoadMerged(AppData::SAVEB_HOBBY, app.hobbyList_, Data::GetInstance().hobbyData(), NewHobby);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_HOBBY, app.hobbyList_);
    }
  }

  void SaveProc_Tourist(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW || type == LOAD) {
      // For a new game this list stays empty, so it runs through the same steps as a load and ends
      // in the fresh record made below.
      std::vector<std::shared_ptr<Tourist>> list;
      if (type == LOAD) app.Deserialize(AppData::SAVEB_TOURIST, list);
      // A record is kept only with a level list of exactly 4 entries; one of 3 or 5 is dropped and
      // its levels start over.
      std::erase_if(list, [](const auto& t) { return !t || t->levelList_.IsNull() || t->levelList_.Length() != 4; });
      // The list ends with exactly one record: of three good ones the first stays, and with none
      // the size remains 0 and a new one is made.
      list.resize(std::min<size_t>(list.size(), 1));
      if (list.empty()) {
        auto t = std::make_shared<Tourist>();
        t->Init();
        list.push_back(std::move(t));
      }
      app.touristList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_TOURIST, app.touristList_);
    }
  }

  void SaveProc_Recruit(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW) {
      app.recruitList_.clear();
    } else if (type == LOAD) {
      std::vector<std::shared_ptr<Recruit>> list;
      app.Deserialize(AppData::SAVEB_RECRUIT, list);
      // The saved recruits replace the current ones outright; unlike hobbies, no table rows are
      // merged in.
      app.recruitList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_RECRUIT, app.recruitList_);
    }
  }

  std::shared_ptr<void> TakeLists() override {
    AppData& app = AppData::GetInstance();
    auto lists = std::make_shared<PeopleLists>();
    lists->inner = inner_->TakeLists();
    // Copying the vectors is enough to survive a new game or load pass, because those passes put
    // other records into the lists instead of rewriting the old ones.
    lists->preCitizens = app.preCitizenList_;
    lists->hobbies = app.hobbyList_;
    lists->tourists = app.touristList_;
    lists->recruits = app.recruitList_;
    return lists;
  }
  void PutBackLists(std::shared_ptr<void> lists) override {
    if (!lists) return;
    // The handle carries no type, so it must be one that TakeLists of this class returned.
    auto people = std::static_pointer_cast<PeopleLists>(lists);
    AppData& app = AppData::GetInstance();
    app.preCitizenList_ = people->preCitizens;
    app.hobbyList_ = people->hobbies;
    app.touristList_ = people->tourists;
    app.recruitList_ = people->recruits;
    inner_->PutBackLists(people->inner);
  }

 private:
  std::shared_ptr<SavePassServices> inner_;
};

// The map's town answers, with those about prospective residents.
class PeopleTownServices final : public MapTownServices {
 public:
  void UpdatePeople() override { PreCitizen::Update(); }

  // ---- The residents of all maps ----
  int32_t LonelyCitizenCount(int32_t gender) override {
    int32_t n = 0;
    Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) {
      // The whole chain of && is the condition of the ?:, so a null resident counts 0 and is not
      // dereferenced.
      n += c && c->GetGender() == gender && Friendship::IsSingle(*c) ? 1 : 0;
    });
    return n;
  }
  void AddAllCitizenMoney(int32_t amount) override {
    for (const auto& c : Map::GetAllCitizenList()) {
      if (c) Resident::AddMoney(*c, amount);
    }
  }
  // Each toward every friend of its list (the friendship's own rules decide
  // which entries may change).
  void AddAllCitizenFriendship(int32_t amount) override {
    for (const auto& c : Map::GetAllCitizenList()) {
      if (!c) continue;
      // The ids are gathered before any friendship changes, so the walk over friendList_ is over
      // by the time AddFriendship gets to work on the same resident.
      std::vector<String> friends;
      for (const auto& f : c->friendList_) {
        if (f) friends.push_back(f->citizenId_);
      }
      for (const auto& id : friends) Friendship::AddFriendship(*c, id, amount);
    }
  }
  void AddAllCitizenHappiness(int32_t amount) override {
    for (const auto& c : Map::GetAllCitizenList()) {
      if (c) Resident::AddHappiness(*c, amount);
    }
  }
  void AddAllCitizenParam(int32_t param, int32_t amount) override {
    for (const auto& c : Map::GetAllCitizenList()) {
      if (!c) continue;
      // A parameter of 0 or more names one value; a negative one stands for all of them, so -1
      // with 5 parameters raises ids 0 to 4.
      if (param >= 0) {
        Resident::AddParamValue(*c, param, amount, false, 1);
        continue;
      }
      for (int32_t id = 0; id < c->param_.Length(); ++id) Resident::AddParamValue(*c, id, amount, false, 1);
    }
  }

  const std::vector<TownMeetingCitizen*>& GetMeetingCitizens() override { return meetingCitizens_.Refresh(); }
  bool HasPreCitizen(int32_t citizenId) override { return PreCitizen::Get(citizenId) != nullptr; }
  bool IsPreCitizenFound(int32_t citizenId) override {
    auto p = PreCitizen::Get(citizenId);
    // An unknown id gives the same false as a kind not yet found; HasPreCitizen tells the two
    // apart.
    return p && p->isFind_;
  }
  void FindPreCitizen(int32_t citizenId) override {
    if (auto p = PreCitizen::Get(citizenId)) {
      p->Find();
      // A kind found comes out soon: its figure is read now, with the
      // find's notice, not in the frame its first walker comes into sight.
      WalkerDraw::ReadyFigurePictures(*p);
    }
  }
  bool IsPreCitizenLiving(int32_t citizenId) override {
    auto p = PreCitizen::Get(citizenId);
    return p && p->isLiving_;
  }
  void FillPreCitizenSatisfaction(int32_t citizenId) override {
    if (auto p = PreCitizen::Get(citizenId)) {
      // The amount added is a full gauge, whatever has been gathered so far, and the flag is then
      // set directly.
      p->AddSatisfaction(p->GetSatisfactionMax());
      p->isSatisfactionMax_ = true;
    }
  }
  bool AllPreCitizenLiving(bool spawnOnly) override {
    return All(spawnOnly, [](const PreCitizen& p) { return p.isLiving_; });
  }
  bool AllPreCitizenHappinessMax(bool spawnOnly) override {
    return All(spawnOnly, [](const PreCitizen& p) { return p.isHappinessMax_; });
  }
  int32_t AppearPreCitizenWalkerCount() override {
    int32_t n = 0;
    for (const auto& map : Map::MapList()) {
      if (!map) continue;
      for (const auto& w : map->psnger_) {
        // Counts walkers that are not marked for deletion, belong to a prospective resident and
        // have their satisfaction gauge showing.
        if (w && !w->delete_ && w->category_ == CitizenData::CATEGORY::PRE_CITIZEN && w->viewSatisfactionGauge_) ++n;
      }
      // Only the first map that exists is counted; the loop serves to skip empty slots before it.
      break;
    }
    return n;
  }
  std::array<int64_t, 2> PreCitizenLivingCounts() override {
    int64_t living = 0, all = 0;
    for (const auto& p : AppData::GetInstance().preCitizenList_) {
      // The list also holds tourist kinds, which NewPreCitizen lets in, so they are left out of
      // both counts.
      if (!p || !p->data_ || !p->data_->IsType(CitizenData::TYPE::CITIZEN)) continue;
      // Kinds that cannot appear count on neither side: of 10 citizen kinds with 3 such and 4 of
      // the others living, the answer is {4, 7}.
      if (p->IsPossibleSpawn() == PreCitizen::SPAWN::NONE) continue;
      ++all;
      living += p->isLiving_ ? 1 : 0;
    }
    return {living, all};
  }

 private:
  template <class F>
  static bool All(bool spawnOnly, F&& test) {
    // Stops at the first kind that fails the test. When no kind passes the filters the answer is
    // true, so an empty list counts as complete.
    for (const auto& p : AppData::GetInstance().preCitizenList_) {
      if (!p || !p->data_ || !p->data_->IsType(CitizenData::TYPE::CITIZEN)) continue;
      if (spawnOnly && p->IsPossibleSpawn() == PreCitizen::SPAWN::NONE) continue;
      if (!test(*p)) return false;
    }
    return true;
  }

  MeetingCitizens meetingCitizens_;
};

}  // namespace

namespace {

// The game state's drawing of residents: the heads on its pop-up notices.
class PeopleStateServices : public StateServices {
 public:
  void DrawPopUpHead(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age) override {
    HumanDraw::DrawHead(g, x, y, citizenDataId, age);
  }
  void DrawPopUpHeadImage(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t headImgId) override {
    HumanDraw::DrawHeadImage(g, x, y, headImgId);
  }
  // Every resident of the town as the items see it; valid until the next
  // call, which makes the same lists and views over for the residents then.
  const std::vector<ItemCitizenTarget*>& GetAllCitizens() override {
    // Only the residents and views are emptied; targets_ keeps its objects, so a repeated call
    // allocates views only when the town has grown.
    residents_.clear();
    views_.clear();
    Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) {
      if (!c) return;
      // Holding a share of the resident keeps it alive for as long as the returned views may be
      // used.
      residents_.push_back(c);
      // An empty slot is added only when residents outnumber slots: after a call with 3 residents,
      // a fourth gets the new slot at index 3.
      if (targets_.size() < residents_.size()) targets_.emplace_back();
      auto& target = targets_[residents_.size() - 1];
      Requests::PointItemTarget(target, *c);
      // The view is a heap object owned by its slot, so this pointer stays good when targets_
      // grows and moves its slots.
      views_.push_back(target.get());
    });
    return views_;
  }

 private:
  std::vector<std::shared_ptr<Citizen>> residents_;
  // One view a resident; those past the residents' count wait for more.
  std::vector<std::unique_ptr<ItemCitizenTarget>> targets_;
  std::vector<ItemCitizenTarget*> views_;
};

}  // namespace

void InstallPeopleServices() {
  // The current service is fetched before the new one takes its place, so the wrapper holds the
  // map's passes. A second call would wrap the wrapper.
  Service<SavePassServices>::Install(std::make_shared<PeopleSavePasses>(SavePassServices::Get()));
  Service<TownServices>::Install(std::make_shared<PeopleTownServices>());
  Service<MapServices>::Install(std::make_shared<PeopleMapServices>());
  Service<StateServices>::Install(std::make_shared<PeopleStateServices>());
}

}  // namespace ardel::game
