// The walker's action choice, candidates, routes, vehicles and goals.
#include "game/people/Action.h"

#include <algorithm>

#include "game/data/CitizenTables.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/data/TownData.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Home.h"
#include "game/people/Mover.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/state/AppData.h"
#include "game/state/Spares.h"

namespace ardel::game {

namespace {

// GetFukidashiRate indexes both tables with its argument, so each has to keep six entries to match
// the 0 to 5 range it lets through.
constexpr int32_t kFukidashiRate[] = {90, 90, 80, 50, 100, 15};
constexpr int32_t kFukidashiRate2[] = {5, 5, 5, 5, 5, 5};
constexpr int32_t kFukidashiCitizenNum = 40;
// A road route of this length or less is walked: GetProductVehicleData offers no vehicle at
// distance 5 and starts to consider them at 6.
constexpr int32_t kRoadVehicleMinDistance = 5;

// Gives null for a visitor, and possibly for a resident whose record can't be found, so callers
// test the result. The walker's own weak link is tried first, and the lookup by id serves when
// that link has expired or was not set.
std::shared_ptr<Citizen> CitizenOf(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

bool Contains(const ArenaList<String>& list, const String& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool IsSick(const Citizen& c) {
  return c.condition_ && Resident::GetConditionId(*c.condition_) == CitizenCondition::ID::SICK;
}

// Visits of this building today by this resident's kind of chemistry.
int32_t Chemistry(const ChipModelData& t, const Psnger& p, const Citizen& c) {
  // The table is read by age, then by gender, and both indices are checked because rows may differ
  // in length. Any index out of range gives 0, which GetBuildingList takes as a reason to pass the
  // building over. A resident without data is read as gender 0.
  const Array<Array<int32_t>>& list = t.visitChemistryList_;
  const int32_t gender = c.data_ ? c.data_->GetGender() : 0;
  if (list.IsNull() || p.age_ < 0 || p.age_ >= list.Length()) return 0;
  const Array<int32_t>& row = list[p.age_];
  return gender >= 0 && gender < row.Length() ? row[gender] : 0;
}

// The type's growth target for recruiting has paid out its reward.
bool IsPossibleRecruit(MapBuilding& b) {
  const auto type = b.GetChipModel();
  return type && type->IsReceivedTargetReward(ChipModel::TARGET_REWARD::UNLOCK_RECRUIT);
}

// The resident's workplace when it has not yet worked there today.
std::shared_ptr<MapBuilding> WorkplaceToGo(const Citizen& c) {
  // Null has two meanings here, no workplace or one already worked at today; ChooseCitizenAction
  // tells them apart by testing workBuilding_ itself first.
  auto work = c.workBuilding_.lock();
  if (!work || Contains(work->workHistory_, c.id_)) return nullptr;
  return work;
}

// A friend to write to: the partner while there is one, else a single
// friend of the other sex from another house; none without one that has
// no letter on the way.
CitizenFriend* LetterFriend(const Citizen& c, const MapBuilding* ownHouse) {
  // A partner settles the matter: while a letter to the partner is under way the answer is none,
  // and the other friends are not looked at.
  if (CitizenFriend* partner = Friendship::GetPartner(c)) {
    return partner->letter_ == CitizenFriend::LETTER::NONE ? partner : nullptr;
  }
  const int32_t gender = c.GetGender();
  auto fits = [&](const CitizenFriend& f) {
    if (f.letter_ != CitizenFriend::LETTER::NONE) return false;
    auto other = Map::GetCitizen(f.citizenId_);
    if (!other || other->GetGender() == gender || !Friendship::IsSingle(*other)) return false;
    // Without a house of its own the resident has nothing to compare with, so the test for another
    // house passes.
    return !ownHouse || Map::GetHouse(f.citizenId_).get() != ownHouse;
  };
  int32_t count = 0;
  for (const auto& f : c.friendList_) count += f && fits(*f) ? 1 : 0;
  if (count == 0) return nullptr;
  // The draw is made over the fitting friends alone, and the second pass counts down through the
  // same ones in the same order. With three that fit and a pick of 1, the first lowers pick to 0
  // and the second is returned. The count goes down only after fits holds, so friends that don't
  // fit use up no place.
  int32_t pick = LibRandom::Random(count);
  for (const auto& f : c.friendList_) {
    if (f && fits(*f) && pick-- == 0) return f.get();
  }
  return nullptr;
}

// The lists the action choice fills on every walker's every choice are kept
// between choices (KeptLists); walkers choose one at a time, so one set
// serves them all.
using BuildingList = std::vector<std::shared_ptr<MapBuilding>>;

struct CandidateLists {
  BuildingList candidates;
  void Clear() { candidates.clear(); }
  void Reserve(size_t n) { candidates.reserve(n); }
};

struct JobLists {
  BuildingList recruit, out;
  void Clear() {
    recruit.clear();
    out.clear();
  }
  void Reserve(size_t n) {
    recruit.reserve(n);
    out.reserve(n);
  }
};

// The order the candidates are tried in, as indices into their list.
struct OrderLists {
  std::vector<int32_t> order, shuffled;
  // Nothing needs emptying: GetRouteList sizes and writes order before reading it, and hands
  // shuffled to GetRandTable before it reads that.
  void Clear() {}
  void Reserve(size_t n) {
    order.reserve(n);
    shuffled.reserve(n);
  }
};

// The buildings in reach are tested one after another, and in a large town
// most of their records are out of the cache, so the loads of each wait in
// turn. While one is tested, the parts of a building's record the tests read
// are asked for some places ahead, and its base (a record of its own) a few
// places ahead, once the record holding where the base lies has come in.
// Only loads are asked for early: what is chosen does not change.
constexpr size_t kRecordAhead = 6, kBaseAhead = 3;
void PrefetchRecord(const MapBuilding* b) {
  // Below this test only addresses inside the record are formed and nothing is read from it, so
  // the call itself doesn't wait for the record to load.
  if (!b) return;
  __builtin_prefetch(&b->pos_);
  __builtin_prefetch(&b->modelData_);
  __builtin_prefetch(&b->bonusValue_);
  __builtin_prefetch(&b->chipModel_);
  __builtin_prefetch(&b->workerList_);
  __builtin_prefetch(&b->visitHistory_);
}

bool OwnsLetter(const Citizen& c) {
  return std::any_of(c.productList_.begin(), c.productList_.end(), [](const auto& held) {
    return held && held->data_ && held->data_->id_ == ProductData::ID::LETTER;
  });
}

}  // namespace

// The resident count of the first map picks the table: index 3 gives 50 with 39 residents and 5
// with 40. Without a map the count is 0, which picks the first table; an index outside 0 to 5
// gives 0.
int32_t Action::GetFukidashiRate(int32_t index) {
  if (index < 0 || index >= 6) return 0;
  const auto& maps = AppData::GetInstance().mapList_;
  const size_t residents = maps.empty() || !maps[0] ? 0 : maps[0]->dictionaryCitizenList_.size();
  return static_cast<int32_t>(residents) >= kFukidashiCitizenNum ? kFukidashiRate2[index] : kFukidashiRate[index];
}

// A percentage that InitAction sets against a draw from 0 to 99, the walker staying in when the
// draw is not below it. Without a map or weather the rate is 100, so no draw can keep the walker
// in.
int32_t Action::GetGoOutRate(const Psnger& p) {
  const WeatherData* w = p.map_ ? p.map_->weatherData_.get() : nullptr;
  if (!w) return 100;
  return p.type_ == CitizenData::TYPE::CITIZEN ? w->goOutRate_ : w->touristGoOutRate_;
}

// A candidate list holds a building at most once, so room for `buildings` entries is enough for
// each list while the town has no more buildings than that.
void Action::ReadyLists(size_t buildings) {
  KeptLists<CandidateLists>::Shared().Reserve(buildings);
  KeptLists<JobLists>::Shared().Reserve(buildings);
  KeptLists<OrderLists>::Shared().Reserve(buildings);
}

void Action::InitGoal(Psnger& p, std::shared_ptr<MapBuilding> building, int32_t x, int32_t y, int32_t action,
                      int32_t stayTime) {
  // The walker's last goal is written over when nothing else holds it (a
  // goal reached stays in the day's history and is left as it is), else a
  // goal kept from the last day's history.
  std::shared_ptr<Psnger::Goal> g = p.goal_;
  // The local copy and p.goal_ make two holders, so a count of exactly 2 means that nothing else
  // has the goal. One that also stands in goalHistoryList_ counts 3 and is left alone. Taking the
  // copy by reference, or adding another holder, would change the number to test for.
  if (!g || g.use_count() != 2) g = p.TakeSpareGoal();
  if (!g) g = std::make_shared<Psnger::Goal>();
  // The goal holds its building weakly and doesn't keep it alive, so later readers must expect
  // GetBuilding to give null.
  g->goalBuilding_ = building;
  // The cell is shared in its own right: it is overwritten only when this goal is its one holder,
  // since anyone else holding it would see its position change.
  if (g->pos_ && g->pos_.use_count() == 1) {
    g->pos_->X = x;
    g->pos_->Y = y;
  } else {
    g->pos_ = std::make_shared<POS>(x, y);
  }
  // The goal may be a used one, so each field PsngerGoal declares is set again here. A field added
  // there needs its line here too, or it would carry over from an earlier goal.
  g->buildingAction_ = action;
  g->buildingStayTimeMax_ = stayTime;
  g->buildingStayTime_ = stayTime;
  g->isSuccess_ = false;
  p.goal_ = std::move(g);
}

void Action::ExecuteDailyEvent(Psnger& p, bool isNeedDelay) {
  if (p.type_ == CitizenData::TYPE::CITIZEN && isNeedDelay) p.delay_ = LibRandom::GetRand(20, 60);
  p.viewNotice_ = false;
  // This also lifts the bar on returning to the last building, which Script_GetAction reads from
  // the end of the history. A goal the walker still holds as goal_ is dropped from the history but
  // not put among the spares; InitGoal can then write it over in place.
  p.ClearGoalHistory();
}

int32_t Action::InitAction(Psnger& p, int32_t x, int32_t y, const MapBuilding* exclude) {
  AppData& app = AppData::GetInstance();
  // Tests that can keep the walker in come first, and the goal is replaced only on success, so any
  // other result leaves p.goal_ as it was. A resident with a reservation skips the tiredness,
  // workplace and weather tests and goes straight to the choice.
  if (!app.IsActivityTime()) return INIT_ACTION_RESULT::TIME_OUT;
  auto citizen = CitizenOf(p);
  if (p.type_ != CitizenData::TYPE::CITIZEN) {
    if (LibRandom::Random(100) >= GetGoOutRate(p)) return INIT_ACTION_RESULT::WEATHER;
  } else if (citizen && !Home::GetReserveBuilding(p)) {
    const bool sick = IsSick(*citizen);
    if (!sick && citizen->condition_ && Resident::IsTired(*citizen->condition_) && citizen->citizenPersonalityData_ &&
        LibRandom::Random(100) < citizen->citizenPersonalityData_->tiredStayHomeRate_) {
      return INIT_ACTION_RESULT::TIRED;
    }
    if (!app.isHoliday() && p.map_) {
      // The route is sought here only to learn whether the workplace can be reached, and is then
      // dropped; GetAction searches again for the action it settles on. A workplace under
      // construction gives FAILED, one without a route WORK_FAILED.
      if (auto work = WorkplaceToGo(*citizen)) {
        if (p.map_->IsConstructing(*work)) return INIT_ACTION_RESULT::FAILED;
        if (!work->pos_ ||
            !GetRoute(*p.map_, x, y, work->pos_->X, work->pos_->Y, Resident::IsPossibleSky(*citizen), true)) {
          return INIT_ACTION_RESULT::WORK_FAILED;
        }
      }
    }
    // A sick resident is not held back by the weather.
    if (!sick && LibRandom::Random(100) >= GetGoOutRate(p)) return INIT_ACTION_RESULT::WEATHER;
  }
  auto chosen = GetAction(p, x, y, exclude);
  if (!chosen) return INIT_ACTION_RESULT::FAILED;
  const auto& [action, route] = *chosen;
  const ChipModelData* t = route.goalBuilding_ ? route.goalBuilding_->modelData_.get() : nullptr;
  // The stay starts from the building type's visit time, and the lines below replace it for the
  // actions that differ. A goal building without model data gives 0, except for OUT, whose time is
  // a constant.
  int32_t stay = t ? t->visitTime_ : 0;
  using A = ChipModelData::ACTION;
  if (action == A::WORK) stay = t ? t->workTime_ : 0;
  if (action == A::PARK) stay = 0;
  if (action == A::OUT) stay = OUT_STAY_TIME;
  // Set only once a route to the friend's house is known, while the friend's own letter_ mark was
  // already made in ChooseCitizenAction.
  if (action == A::POST_LETTER) p.hasLetter_ = true;
  InitGoal(p, route.goalBuilding_, route.posX, route.posY, action, stay);
  return INIT_ACTION_RESULT::SUCCESS;
}

bool Action::ChooseCitizenAction(Psnger& p, Citizen& c, const MapBuilding* exclude, int32_t& action,
                                 std::vector<std::shared_ptr<MapBuilding>>& candidates) {
  using A = ChipModelData::ACTION;
  // The order of the branches is the order of priority: a reservation, a letter, a job or work,
  // then an ordinary visit. The first that applies fills action and candidates and returns true;
  // false comes only from a visit with no building to go to.
  const int32_t d = Resident::GetDistance(c);
  const bool sick = IsSick(c);
  AppData& app = AppData::GetInstance();
  // A date or a wedding goes ahead once both partners have reserved; with
  // one of them missing this resident gives it up.
  bool reserved = false;
  if (auto b = Home::GetReserveBuilding(p)) {
    // Stays true even if the resident leaves the queue below, so no letter is posted in the same
    // choice; work and visits remain open.
    reserved = true;
    if (b->IsPark() || b->IsWeddingHall()) {
      if (b->reserveQueueList_.size() == 2) {
        action = b->IsPark() ? A::PARK : A::WEDDING;
        candidates.assign(1, b);
        return true;
      }
      b->LeaveQueue(b->reserveQueueList_, p.citizenId_);
    }
  }
  // The draw stands last in the chain of conditions, so a random number is used up only when the
  // rest hold. Draws 0 to 29 pass, 30 in 100.
  if (!reserved && p.chainNum_ != 0 && !sick && p.productDataList_.empty() && !Friendship::IsMarried(c) &&
      OwnsLetter(c) && LibRandom::Random(100) <= 29) {
    const auto ownHouse = Map::GetHouse(p.citizenId_);
    if (CitizenFriend* to = LetterFriend(c, ownHouse.get())) {
      if (auto house = Map::GetHouse(to->citizenId_)) {
        // LetterFriend takes only friends whose letter_ is NONE, so from here on this friend is
        // passed over until the mark is set back.
        to->letter_ = CitizenFriend::LETTER::POST;
        action = A::POST_LETTER;
        candidates.assign(1, house);
        return true;
      }
    }
  }
  // With chainNum_ at 0 this branch and the letter are both skipped, which leaves a visit, and
  // GetBuildingList then lets through only buildings classed as REST.
  if (p.chainNum_ != 0 && !sick && !app.isHoliday() && c.IsPossibleWork() && !c.IsMoneyMax()) {
    if (!c.workBuilding_.lock()) {
      // Job interviews and work outside the town, each once a day, one of
      // those on offer at even odds.
      KeptLists<JobLists> jobs;
      BuildingList& recruit = jobs->recruit;
      BuildingList& out = jobs->out;
      if (app.SaveI(AppData::SAVEI_UNLOCK_RECRUIT) == 1 && c.recruitNum_ == 0) {
        GetBuildingList(p, A::RECRUIT, d, exclude, true, recruit);
        std::erase_if(recruit, [&](const auto& b) { return Contains(b->recuruitHistory_, c.id_); });
      }
      if (app.SaveI(AppData::SAVEI_UNLOCK_WORK_OUT) == 1 && c.workOutNum_ == 0) {
        GetBuildingList(p, A::OUT, d, exclude, true, out);
      }
      // The odds are between the two kinds of offer, not between buildings: with three recruiting
      // buildings and one for work outside, each kind still gets half. With one kind on offer
      // Random(1) gives 0, and the tests for empty lists lead to the kind that has entries.
      const int32_t kinds = (recruit.empty() ? 0 : 1) + (out.empty() ? 0 : 1);
      if (kinds > 0) {
        const bool first = LibRandom::Random(kinds) == 0;
        const bool takeRecruit = !recruit.empty() && (first || out.empty());
        action = takeRecruit ? A::RECRUIT : A::OUT;
        const BuildingList& taken = takeRecruit ? recruit : out;
        // The entries are copied because the job lists are on loan for this block only, while
        // candidates belongs to the caller and lives on.
        candidates.assign(taken.begin(), taken.end());
        return true;
      }
    } else if (auto work = WorkplaceToGo(c)) {
      action = A::WORK;
      candidates.assign(1, work);
      return true;
    }
  }
  action = A::VISIT;
  GetBuildingList(p, A::VISIT, d, exclude, true, candidates);
  return !candidates.empty();
}

std::optional<std::pair<int32_t, Action::ROUTE>> Action::GetAction(Psnger& p, int32_t x, int32_t y,
                                                                   const MapBuilding* exclude) {
  // A coordinate of -1 stands for no cell. No result also comes back for a resident without a
  // record, for an empty candidate list, and when none of the candidates tried has a route.
  if (x == -1 || y == -1) return std::nullopt;
  using A = ChipModelData::ACTION;
  int32_t action = A::VISIT;
  bool sky = false;
  const HobbyData* hobby = nullptr;
  int32_t sort = ROUTE_SORT::RANDOM;
  // Held until the method returns, since GetRouteList reads candidates. The methods called
  // meanwhile borrow lists of other types, JobLists and OrderLists; borrowing CandidateLists again
  // in one of them would reach for the set in use here.
  KeptLists<CandidateLists> kept;
  BuildingList& candidates = kept->candidates;
  if (p.type_ == CitizenData::TYPE::TOURIST) {
    const int32_t range = Map::GetTouristValue(TouristData::ID::DISTANCE);
    auto pre = PreCitizen::Get(p.id_);
    const bool preCitizen = p.category_ == CitizenData::CATEGORY::PRE_CITIZEN;
    // A visitor of the PRE_CITIZEN category turns to empty houses once its satisfaction, saved and
    // of this visit together, reaches the maximum: 70 and 30 against 100 is no longer below it.
    // Without a PreCitizen record it goes on sightseeing.
    if (!preCitizen || !pre || pre->satisfaction_ + p.tmpSatisfaction_ < pre->GetSatisfactionMax()) {
      if (p.category_ == CitizenData::CATEGORY::INVITE) {
        const CitizenData* data = CitizenData::FindData(p.id_);
        GetBuildingList(p, A::VISIT, data ? data->inviteRange_ : range, exclude, true, candidates);
        sky = true;
      } else {
        // From hour 8 on, draws 0 to 79 look for a hotel first, 80 in 100. If none is found the
        // list is still empty, and the line below falls back to sightseeing.
        if (AppData::GetInstance().GetHour() >= 8 && LibRandom::Random(100) <= 79) {
          GetBuildingList(p, A::HOTEL, range, exclude, true, candidates);
        }
        if (candidates.empty()) GetBuildingList(p, A::VISIT, range, exclude, true, candidates);
      }
    } else {
      GetBuildingList(p, A::PREVIEW, range, exclude, true, candidates);
      std::erase_if(candidates, [&](const std::shared_ptr<MapBuilding>& b) {
        return Contains(b->preCitizenHistoryList_, p.citizenId_);
      });
      action = A::PREVIEW;
    }
  } else if (p.type_ == CitizenData::TYPE::CITIZEN) {
    auto citizen = CitizenOf(p);
    if (!citizen) return std::nullopt;
    if (!ChooseCitizenAction(p, *citizen, exclude, action, candidates)) return std::nullopt;
    // In half of the choices the hobby counts, and GetRouteList then puts the buildings that match
    // it at the front.
    if (citizen->HasHobby() && LibRandom::Random(100) < 50) hobby = citizen->hobbyData_.get();
    sky = Resident::IsPossibleSky(*citizen);
    if (action == A::OUT) sort = ROUTE_SORT::DISTANCE;
  } else {
    return std::nullopt;
  }
  if (candidates.empty()) return std::nullopt;
  auto route = GetRouteList(p, sort, candidates, x, y, sky, hobby);
  if (!route) return std::nullopt;
  // The action is corrected by the building reached, because the hotel search above leaves it at
  // VISIT and a sightseeing list may contain hotels as well.
  if (p.type_ == CitizenData::TYPE::TOURIST && route->goalBuilding_ && route->goalBuilding_->modelData_ &&
      route->goalBuilding_->modelData_->IsModelCategory(ChipModelData::CATEGORY::HOTEL)) {
    action = A::HOTEL;
  }
  return std::make_pair(action, *route);
}

std::vector<std::shared_ptr<MapBuilding>> Action::GetBuildingList(Psnger& p, int32_t action, int32_t distance,
                                                                  const MapBuilding* exclude, bool check) {
  std::vector<std::shared_ptr<MapBuilding>> list;
  GetBuildingList(p, action, distance, exclude, check, list);
  return list;
}

void Action::GetBuildingList(Psnger& p, int32_t action, int32_t distance, const MapBuilding* exclude, bool check,
                             std::vector<std::shared_ptr<MapBuilding>>& list) {
  // Cleared before anything can return, so the caller never sees entries from an earlier use, even
  // without a map.
  list.clear();
  Map* map = p.map_;
  if (!map) return;
  using A = ChipModelData::ACTION;
  auto citizen = CitizenOf(p);
  const bool sick = citizen && IsSick(*citizen);
  // The centre of the reach: a visitor's start, a resident's house.
  std::optional<POS> centre;
  int32_t margin = 0;
  // A visitor without a start, or a resident whose house or its cell is absent, gets no centre,
  // and the choice is then not bounded by distance.
  if (p.type_ == CitizenData::TYPE::TOURIST && p.startPos_) {
    centre = *p.startPos_;
  } else if (p.type_ == CitizenData::TYPE::CITIZEN) {
    if (auto house = Map::GetHouse(p.citizenId_)) {
      if (house->pos_) centre = POS(house->pos_->X, house->pos_->Y);
      // A building's cell is its far corner and it stretches `size_` cells back towards 0, so the
      // reach is widened by the house's size on the left and top only.
      margin = house->modelData_ ? house->modelData_->size_ : 0;
    }
  }
  // Whether the reach bounds the choice depends on the walker and the action
  // alone (work, a sick resident's visit and those neither resident nor
  // visitor go anywhere), so it is tested first: most buildings of a large
  // town are out of reach, and every test here only filters.
  bool limited = distance != -1 && centre.has_value();
  if (p.type_ == CitizenData::TYPE::CITIZEN) {
    if (action == A::WORK || (action == A::VISIT && sick)) limited = false;
  } else if (p.type_ != CitizenData::TYPE::TOURIST) {
    limited = false;
  }
  const int32_t w = map->GetWidthNum(), h = map->GetHeightNum();
  // This has to come before the clamps: std::clamp needs a low bound no greater than the high one,
  // and a width of 0 would give it 0 and -1.
  if (limited && (w <= 0 || h <= 0)) return;  // no cell is in reach
  // With a house of size 1 at X 20 and a distance of 5, left is 14 and right is 25, given a map
  // wide enough. Touching the reach is enough: a building of size 1 at X 26 covers 25 and 26 and
  // is in, one at 27 is out.
  const int32_t left = limited ? std::clamp(centre->X - distance - margin, 0, w - 1) : 0;
  const int32_t top = limited ? std::clamp(centre->Y - distance - margin, 0, h - 1) : 0;
  const int32_t right = limited ? std::clamp(centre->X + distance, 0, w - 1) : 0;
  const int32_t bottom = limited ? std::clamp(centre->Y + distance, 0, h - 1) : 0;
  // Whether building b is among the choices.
  const auto chosen = [&](const std::shared_ptr<MapBuilding>& b) {
    if (!b || b.get() == exclude || !b->modelData_ || !b->pos_) return false;
    const ChipModelData& t = *b->modelData_;
    if (limited) {
      const int32_t bx = b->pos_->X, by = b->pos_->Y, size = t.size_;
      // Leaves out the building that stands on the centre itself, such as the resident's own
      // house.
      const bool covers = centre->X <= bx && centre->X >= bx - size && centre->Y <= by && centre->Y >= by - size;
      if (covers) return false;
      if (bx < left || by < top || bx - size > right || by - size > bottom) return false;
    }
    if (p.type_ == CitizenData::TYPE::TOURIST) {
      if (action == A::PREVIEW) {
        if (!t.IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE) || !b->IsEmpty() || b->IsPreCitizenOver()) {
          return false;
        }
      } else if (action == A::HOTEL) {
        if (p.isReserved_ || !t.IsModelCategory(ChipModelData::CATEGORY::HOTEL) || b->IsVisitQueueFull()) return false;
      } else if (action == A::VISIT) {
        if (!t.isPossibleSightseeing_ || !b->IsBuilding() || Contains(b->visitHistory_, p.citizenId_) ||
            b->IsWeddingHall()) {
          return false;
        }
        // Hotels are open to a sightseer by the hour, its booking and the queue, whatever
        // chainNum_ is; the other buildings need a chainNum_ of at least 1 and must not be classed
        // as REST.
        if (t.IsModelCategory(ChipModelData::CATEGORY::HOTEL)) {
          if (AppData::GetInstance().GetHour() < 8 || p.isReserved_ || b->IsVisitQueueFull()) return false;
        } else if (p.chainNum_ < 1 || t.IsModelClassification(ChipModelData::CLASSIFICATION::REST)) {
          return false;
        }
      }
    } else if (p.type_ == CitizenData::TYPE::CITIZEN) {
      if (action == A::WORK) {
        if (!b->IsWorker(p.citizenId_) || Contains(b->workHistory_, p.citizenId_)) return false;
      } else if (action == A::VISIT) {
        if (!b->IsBuilding() || !t.IsPossibleVisit() || !citizen || Chemistry(t, p, *citizen) == 0 ||
            b->IsWeddingHall()) {
          return false;
        }
        // A park with anyone in its reservation queue is closed to ordinary visits; those who
        // reserved it get there through ChooseCitizenAction.
        if (b->IsPark() && !b->reserveQueueList_.empty()) return false;
        if (t.IsModelCategory(ChipModelData::CATEGORY::PLANT_ZONE) && (!b->IsPlanting() || b->IsPlantProgressMax())) {
          return false;
        }
        // A resident without money passes every priced building here, before
        // its visitors of the day are looked through.
        if (!citizen->HasMoney() && b->GetVisitPrice() > 0) return false;
        if (Contains(b->visitHistory_, p.citizenId_)) return false;
        if (p.chainNum_ == 0 && !t.IsModelClassification(ChipModelData::CLASSIFICATION::REST)) return false;
        const bool pharmacy = t.IsModelCategory(ChipModelData::CATEGORY::PHARMACY);
        // One comparison covers both cases: a sick resident goes only to a pharmacy, and a healthy
        // one goes to anything else.
        if (sick != pharmacy) return false;
      } else if (action == A::OUT) {
        if (!b->IsPTransport()) return false;
      } else if (action == A::RECRUIT) {
        if (!t.IsPossibleWork() || !IsPossibleRecruit(*b) || b->IsWorkerFull() || !citizen ||
            Chemistry(t, p, *citizen) == 0) {
          return false;
        }
        if (check && Requests::GetRecruitSuccessRate(*citizen, Citizen::RECRUIT_TYPE::AUTO, *b) == 0) return false;
      }
    }
    // Whether a building in reach stands in the open area is asked last of
    // the tests, which only filter: its cell lies apart from the building's
    // record, and most buildings of a large town are passed before.
    if (limited && map->GetChip(b->pos_->X, b->pos_->Y).location_ != -1) return false;
    return !(check && map->IsClose(*b));
  };
  // In the town tick's walkers' pass the buildings' grid names those near
  // the reach, in list order; elsewhere the whole list is asked.
  const BuildingGrid& grid = map->Buildings();
  // The grid only narrows down which buildings are asked, and each one it names still goes through
  // all of `chosen`. List order matters as well, since later picks work by index and would fall on
  // other buildings if it changed.
  if (limited && grid.Answers(map->buildingList_)) {
    const std::vector<int32_t>& near = grid.Meeting(left, top, right, bottom);
    const size_t n = near.size();
    for (size_t k = 0; k < n; ++k) {
      if (k + kRecordAhead < n) PrefetchRecord(map->buildingList_[static_cast<size_t>(near[k + kRecordAhead])].get());
      if (k + kBaseAhead < n) PrefetchBase(map->buildingList_[static_cast<size_t>(near[k + kBaseAhead])].get());
      const auto& b = map->buildingList_[static_cast<size_t>(near[k])];
      if (chosen(b)) list.push_back(b);
    }
    return;
  }
  for (const auto& b : map->buildingList_) {
    if (chosen(b)) list.push_back(b);
  }
}

std::optional<Action::ROUTE> Action::GetRouteList(Psnger& p, int32_t routeSort,
                                                  const std::vector<std::shared_ptr<MapBuilding>>& buildings, int32_t x,
                                                  int32_t y, bool isPossibleSky, const HobbyData* hobby) {
  if (!p.map_ || buildings.empty()) return std::nullopt;
  const int32_t n = static_cast<int32_t>(buildings.size());
  KeptLists<OrderLists> kept;
  std::vector<int32_t>& order = kept->order;
  std::vector<int32_t>& shuffled = kept->shuffled;
  const auto at = [&](int32_t k) -> const MapBuilding& { return *buildings[static_cast<size_t>(k)]; };
  // A new shuffle, the buildings of the hobby first (each part in the
  // shuffled order).
  auto randomOrder = [&]() {
    LibRandom::GetRandTable(0, n, shuffled);
    order.clear();
    // Reads hobby without testing it, so it may be called only inside the branch below that has
    // checked for one.
    const auto isHobby = [&](int32_t k) { return at(k).modelData_ && at(k).modelData_->IsHobby(hobby->id_); };
    if (hobby) {
      // Two passes keep the shuffled order within each part: from 2, 0, 1 with the hobby matching
      // 0 and 1, the order becomes 0, 1, 2.
      for (int32_t k : shuffled) {
        if (isHobby(k)) order.push_back(k);
      }
      for (int32_t k : shuffled) {
        if (!isHobby(k)) order.push_back(k);
      }
    } else {
      order.assign(shuffled.begin(), shuffled.end());
    }
  };
  order.resize(static_cast<size_t>(n));
  for (int32_t k = 0; k < n; ++k) order[static_cast<size_t>(k)] = k;
  if (routeSort == ROUTE_SORT::DISTANCE) {
    // Nearest first; equal distances keep the list's order.
    const POS from = p.GetCrntPos();
    const auto distance = [&](int32_t k) { return MapBase::GetDistance(from.X, from.Y, at(k).pos_->X, at(k).pos_->Y); };
    // An insertion sort in place. The strict comparison stops at an equal distance, which is what
    // keeps ties in list order: distances 5, 3, 5 give the order 1, 0, 2.
    for (size_t i = 1; i < order.size(); ++i) {
      const int32_t k = order[i];
      size_t j = i;
      for (; j > 0 && distance(k) < distance(order[j - 1]); --j) order[j] = order[j - 1];
      order[j] = k;
    }
  }
  for (int32_t i = 0; i < n; ++i) {
    if (routeSort == ROUTE_SORT::RANDOM) randomOrder();
    const auto& b = buildings[static_cast<size_t>(order[static_cast<size_t>(i)])];
    auto route = GetRoute(*p.map_, x, y, b->pos_->X, b->pos_->Y, isPossibleSky, true);
    if (route) {
      // GetRoute works on cells and knows no building, so the goal is filled in here, where the
      // index still leads to it.
      route->goalBuilding_ = b;
      return route;
    }
  }
  return std::nullopt;
}

std::optional<Action::ROUTE> Action::GetRoute(Map& map, int32_t fromX, int32_t fromY, int32_t goalX, int32_t goalY,
                                              bool isPossibleSky, bool checkConstruct) {
  // The road is preferred whatever its length; the sky is tried only when no road leads there. The
  // vehicleCategory_ of the result tells which of the two it was.
  if (auto road = _getRoute(map, fromX, fromY, goalX, goalY, VehicleData::CATEGORY::ROAD, checkConstruct)) return road;
  if (isPossibleSky) return _getRoute(map, fromX, fromY, goalX, goalY, VehicleData::CATEGORY::SKY, checkConstruct);
  return std::nullopt;
}

std::optional<Action::ROUTE> Action::_getRoute(Map& map, int32_t fromX, int32_t fromY, int32_t goalX, int32_t goalY,
                                               int32_t vehicleCategory, bool checkConstruct) {
  if (fromX == -1 || fromY == -1) return std::nullopt;
  // The route ends at the cell in front of the goal, while posX and posY keep the goal's own cell.
  // A negative coordinate means there is no such cell, which rules out the sky as well.
  const StructPos front = map.GetFrontPos(goalX, goalY, checkConstruct);
  if (front.X < 0 || front.Y < 0) return std::nullopt;
  ROUTE r;
  r.posX = goalX;
  r.posY = goalY;
  r.vehicleCategory_ = vehicleCategory;
  if (vehicleCategory == VehicleData::CATEGORY::SKY) {
    // Flying needs no path, so the distance between the cells is enough and no search is made.
    r.distance_ = MapBase::GetDistance(fromX, fromY, front.X, front.Y);
    return r;
  }
  const MapBase::ROUTE found =
      Mover::GetMapRoute(MapBase::ROUTE_TYPE::ONLY_DISTANCE, map, fromX, fromY, front.X, front.Y, true);
  // The search reports 0 both for no path and for no way to go, so the cells decide: from (4, 7)
  // to a front cell (4, 7) is a valid route of length 0, while 0 towards (4, 9) means unreachable.
  if (found.distance_ == 0 && !(fromX == front.X && fromY == front.Y)) return std::nullopt;
  r.distance_ = found.distance_;
  return r;
}

std::shared_ptr<ProductData> Action::GetProductVehicleData(const Psnger& p, const Citizen* citizen, int32_t distance,
                                                           int32_t vehicleCategory) {
  if (p.type_ != CitizenData::TYPE::CITIZEN || !citizen) return nullptr;
  if (vehicleCategory == VehicleData::CATEGORY::ROAD && distance <= kRoadVehicleMinDistance) return nullptr;
  std::vector<std::shared_ptr<ProductData>> fit;
  const int32_t base = Resident::GetBaseDistance(*citizen);
  for (CitizenProduct* owned : Resident::GetProductList(*citizen, ProductData::TYPE::VEHICLE)) {
    const VehicleData* v = owned->data_->GetTypeData<VehicleData>();
    if (!v) continue;
    // The category is tested for the sky only; on a road route any owned vehicle that reaches far
    // enough may be picked.
    if (vehicleCategory == VehicleData::CATEGORY::SKY && !v->isVehicleCategory(VehicleData::CATEGORY::SKY)) continue;
    // The vehicle adds to the resident's own range: with a base of 10 and 15 added, a distance of
    // 25 fits and 26 does not.
    if (v->isUnlimitedDistance() || base + v->addDeistance_ >= distance) fit.push_back(owned->data_);
  }
  if (fit.empty()) return nullptr;
  return fit[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(fit.size())))];
}

std::optional<POS> Action::GetBuildingPos(const Map& map, const POS* pos, int32_t x, int32_t y, bool checkConstruct) {
  // Both cells are checked against the map before either is read, since GetChip is called on them
  // below.
  if (!pos || x == -1 || y == -1 || !map.CheckLot(pos->X, pos->Y) || !map.CheckLot(x, y)) return std::nullopt;
  const MapChip& cell = map.GetChip(*pos);
  int32_t dir = cell.GetDirect();
  if (const ChipModelData* top = cell.GetTopModel()) {
    if (checkConstruct && cell.isConstructing()) return std::nullopt;
    // A harbour is entered from the side opposite to the one its cell faces.
    if (top->IsModelCategory(ChipModelData::CATEGORY::HARBOR)) dir = MapChipBase::GetReverseDirect(dir);
  }
  static constexpr int32_t kMove[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  int32_t dx = 0, dy = 0;
  // A direction outside 0 to 3 leaves the step at zero, so the door is then the cell x, y itself.
  if (dir >= 0 && dir < 4) {
    dx = kMove[dir][0];
    dy = kMove[dir][1];
  }
  // The direction comes from the cell at pos, but the step is taken from x, y: direction 1 from
  // (5, 8) leads to (4, 8).
  const int32_t doorX = x + dx, doorY = y + dy;
  if (!map.CheckLot(doorX, doorY)) return std::nullopt;
  const MapChip& from = map.GetChip(x, y);
  const int32_t rise = map.GetChip(doorX, doorY).layer_ - from.layer_;
  const ChipModelData* fromTop = from.GetTopModel();
  const bool slope = fromTop && fromTop->isModelType(ChipModelData::TYPE::SLOPE);
  // The door must lie level with the starting cell, or one layer higher when that cell is a slope.
  // A drop is refused even from a slope, as is a rise of 2.
  if (rise == 0 || (slope && rise == 1)) return POS(doorX, doorY);
  return std::nullopt;
}

void Action::Script_GetAction(Psnger& p) {
  // A walker carrying a salary heads home before any new choice is made.
  if (p.salary_ >= 1) {
    p.AddScript(Walker::ID::GO_TO_HOME, 0);
    return;
  }
  // Holds the last goal's building for the whole call, so the bare pointer given to InitAction
  // stays valid. Without a history, or with that building gone, nothing is excluded.
  std::shared_ptr<MapBuilding> exclude;
  if (!p.goalHistoryList_.empty() && p.goalHistoryList_.back()) exclude = p.goalHistoryList_.back()->GetBuilding();
  const POS at = p.GetCrntPos();
  const int32_t result = InitAction(p, at.X, at.Y, exclude.get());
  // Exactly one step is queued whatever the outcome, so the walker is not left without a next one:
  // any result but SUCCESS sends it home.
  p.AddScript(result == INIT_ACTION_RESULT::SUCCESS ? Walker::ID::GO_TO_BUILDING : Walker::ID::GO_TO_HOME, 0);
}

}  // namespace ardel::game
