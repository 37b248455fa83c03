// The visit steps.
#include "game/people/Visit.h"

#include <algorithm>

#include "framework/base/Service.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/people/Action.h"
#include "game/people/Behavior.h"
#include "game/people/Friendship.h"
#include "game/people/HousePreview.h"
#include "game/people/Mover.h"
#include "game/people/PeopleRecords.h"
#include "game/people/PetSteps.h"
#include "game/people/Resident.h"
#include "game/people/VisitArrival.h"
#include "game/people/VisitOutcome.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"
#include "game/state/Spares.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

namespace {

using ID = Walker::ID;
using A = ChipModelData::ACTION;
// Takes a walker from the street into its goal building and out again, as a chain of script steps
// that queue their successors. The usual path is go to the front, enter through the door, arrive,
// stay, pay, finish, leave and ask for a new action; a full building can put a waiting line before
// arrival. The goal carries the action and remaining stay, and the building's queues hold the
// walker's place. Steps returning true run again from their top, so their early checks are
// repeated while they wait. When a precondition fails, the walker mostly falls back to GET_ACTION
// or, once inside, to the leaving steps.
constexpr int32_t kSaveTotalMax = 999999999;
constexpr int32_t kPopUpFrames = 40, kBigPopUpFrames = 60;
constexpr int32_t kCoins = 5, kBigCoins = 10;
constexpr int32_t kFirstVisitHappiness = Define::CITIZEN_HAPPINESS[4];

// Null for tourists, so callers use the result to tell whether there is a purse, diary or level to
// update. The weak link is tried first and the lookup by id is the fallback.
std::shared_ptr<Citizen> CitizenOf(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

std::shared_ptr<MapBuilding> GoalBuilding(const Psnger& p) { return p.goal_ ? p.goal_->GetBuilding() : nullptr; }

// The building's queue entry of this walker.
std::shared_ptr<MapQueue> VisitEntry(const MapBuilding& b, const String& id) {
  // A null result has meaning for callers: Script_ArriveBuilding sends the walker out, and
  // Script_Lodging takes it as the end of the night.
  for (const auto& q : b.visitQueueList_) {
    if (q && q->citizenId_ == id) return q;
  }
  return nullptr;
}

// Gives 0 without a model, which Script_Pay takes as nothing to pay while still granting the
// visit's happiness.
int32_t VisitPrice(const MapBuilding& b) {
  auto model = b.modelData_ ? ChipModel::GetInstance(b.modelData_->id_) : nullptr;
  return model ? model->GetVisitPriceDetail().ActualPrice : 0;
}

using PetID = Pet::SCRIPT_ID;

// The pet walking along waits as long as the walker's motion lasts at adult
// age, plus `extra` frames.
void Visit_PetWaitsMotion(Psnger& p, int32_t motionId, int32_t extra = 0) {
  PetSteps::Give(p, PetID::WAIT, {MotionData::GetMaxFrame(motionId, CitizenData::AGE::ADULT) + extra});
}

// The way out for a walker already inside: hidden first, then Script_GoOutBuilding places it at
// the door. It skips payment and FINISH_BUILDING.
void QueueLeaving(Psnger& p) {
  p.AddScript(ID::HIDE, 1);
  p.AddScript(ID::GO_OUT_BUILDING, 0);
}

}  // namespace

// False means the id belongs to another group of steps. Only steps that may have to wait set
// repeat; the others run once.
bool Visit::Run(Psnger& p, int32_t id, const Psnger::Script& s, bool& repeat) {
  repeat = false;
  switch (id) {
    case ID::GO_TO_BUILDING:
      repeat = Script_GoToBuilding(p);
      return true;
    case ID::WAIT_BUILDING:
      repeat = Script_WaitBuilding(p);
      return true;
    case ID::INTO_BUILDING:
      repeat = Script_IntoBuilding(p);
      return true;
    case ID::ARRIVE_BUILDING:
      repeat = Script_ArriveBuilding(p);
      return true;
    case ID::STAY_BUILDING:
      repeat = Script_StayBuilding(p);
      return true;
    case ID::PAY:
      Script_Pay(p, s.Value(0), s.Value(1));
      return true;
    case ID::BOW:
      Script_Bow(p, s.Value(0));
      return true;
    case ID::EXIT_BUILDING:
      Script_ExitBuilding(p);
      return true;
    case ID::GO_OUT_BUILDING:
      Script_GoOutBuilding(p);
      return true;
    case ID::OUT_OF_BUILDING:
      Script_OutOfBuilding(p, s.Value(0));
      return true;
    case ID::LODGING:
      repeat = Script_Lodging(p);
      return true;
    case ID::FINISH_BUILDING:
      repeat = VisitOutcome::Script_FinishBuilding(p);
      return true;
    default:
      return false;
  }
}

bool Visit::Script_GoToBuilding(Psnger& p) {
  auto b = GoalBuilding(p);
  Map* map = p.map_;
  if (!b || !b->pos_ || !map) {
    p.AddScript(ID::GET_ACTION, 0);
    return false;
  }
  const StructPos front = map->GetFrontPos(b->pos_->X, b->pos_->Y, true);
  // A negative X means the building has no usable front cell, so there is nowhere to head for.
  if (front.X < 0) {
    p.AddScript(ID::GET_ACTION, 0);
    return false;
  }
  const bool invited = p.type_ == CitizenData::TYPE::TOURIST && p.category_ == CitizenData::CATEGORY::INVITE;
  const POS at = p.GetCrntPos();
  // Invited tourists are exempt because they can be flown in from a cell where nobody could walk.
  if (!invited && !map->IsWalkable(at.X, at.Y)) {
    p.AddScript(ID::LOST, 0);
    return false;
  }
  // Already at the front: no route is planned, but a vehicle still has to be landed and left
  // before going in.
  if (at.Equals(front.X, front.Y)) {
    if (p.isUseVehicle()) {
      if (p.highY_ > 0) p.AddScript(ID::LANDING, 0);
      p.AddScript(ID::GET_OFF, 0);
    }
    p.AddScript(ID::INTO_BUILDING, 0);
    return false;
  }
  const int32_t d = MapBase::GetDistance(at.X, at.Y, front.X, front.Y);
  auto citizen = CitizenOf(p);
  if (p.type_ == CitizenData::TYPE::CITIZEN) {
    // A road vehicle is chosen by the distance to the front before the route is tried; a flying
    // one is considered below, when no ground route is found.
    p.productVehicleData_ = Action::GetProductVehicleData(p, citizen.get(), d, VehicleData::CATEGORY::ROAD);
  } else if (invited) {
    p.productVehicleData_ = nullptr;
  }
  auto flies = [&]() { return Walker::isVehicleCategory(p, VehicleData::CATEGORY::SKY); };
  // SetGoal both tests and stores the ground route, so on success the walking branches below need
  // no further goal. Someone already with a sky vehicle skips the test.
  if (!flies() && !Mover::SetGoal(p, front.X, front.Y, true)) {
    if (p.type_ == CitizenData::TYPE::CITIZEN) {
      p.productVehicleData_ = Action::GetProductVehicleData(p, citizen.get(), d, VehicleData::CATEGORY::SKY);
    } else if (invited) {
      for (const auto& r : Data::GetInstance().productData().Slots()) {
        if (r && r->id_ == ProductData::ID::HELI) p.productVehicleData_ = r;
      }
    }
    // Neither a ground route nor a vehicle: the building cannot be reached, so another action is
    // asked for.
    if (!p.hasVehicle()) {
      p.AddScript(ID::GET_ACTION, 0);
      return false;
    }
  }
  if (flies()) {
    // The ground route is dropped before the sky goal is set, or leftover waypoints would mix with
    // the flight.
    p.move_.clear();
    Walker::SetSkyGoal(p, front.X, front.Y);
    SetGoingOutFukidashi(p);
    // Someone already aboard must not board and take off again; it goes straight on to FLY.
    if (!p.isUseVehicle()) {
      p.AddScript(ID::GET_ON, 0);
      p.AddScript(ID::TAKE_OFF, 0);
    }
    p.AddScript(ID::FLY, 0);
    p.AddScript(ID::LANDING, 0);
    p.AddScript(ID::GET_OFF, 0);
    // The pet does not ride visibly: it is hidden for the journey, whereas on foot it gets its own
    // route to the front.
    PetSteps::Give(p, PetID::HIDE, {1});
  } else if (p.hasVehicle()) {
    SetGoingOutFukidashi(p);
    p.AddScript(ID::GET_ON, 0);
    p.AddScript(ID::WALK, 1);
    p.AddScript(ID::GET_OFF, 0);
    PetSteps::Give(p, PetID::HIDE, {1});
  } else {
    SetGoingOutFukidashi(p);
    p.AddScript(ID::WALK, 1);
    PetSteps::Give(p, PetID::SET_GOAL, {front.X, front.Y, 0});
    PetSteps::Give(p, PetID::WALK, {1});
  }
  p.AddScript(ID::INTO_BUILDING, 0);
  return false;
}

// Returns true while waiting for a work place, an interview or a preview, and then everything here
// is checked anew on the next run. Places in queues are taken here, before the walk through the
// door, so that others see them occupied meanwhile.
bool Visit::Script_IntoBuilding(Psnger& p) {
  auto b = GoalBuilding(p);
  Map* map = p.map_;
  if (!b || !map) {
    p.AddScript(ID::GET_ACTION, 0);
    return false;
  }
  p.ClearPopUps();
  const POS at = p.GetCrntPos();
  const auto door = Action::GetBuildingPos(*map, b->pos_.get(), at.X, at.Y, true);
  if (!door) {
    p.AddScript(ID::GET_ACTION, 0);
    return false;
  }
  const int32_t action = p.goal_->buildingAction_;
  bool hide = true;
  // Hotels are handled before the closing check, just as Script_ArriveBuilding exempts them from
  // activity hours.
  if (action == A::HOTEL) {
    if (b->IsVisitQueueFull()) {
      p.AddScript(ID::GET_ACTION, 0);
      return false;
    }
    p.isReserved_ = true;
    AddVisitHistory(p, *b);
  } else {
    if (map->IsClose(*b)) {
      p.AddScript(ID::GET_ACTION, 0);
      return false;
    }
    if (action == A::PREVIEW) {
      bool wait = false;
      if (!HousePreview::IntoHouse(p, *b, door->X, door->Y, wait)) p.AddScript(ID::GET_ACTION, 0);
      return wait;
    }
    if (action == A::WORK) {
      // Asked again on arrival at the door, since the job may have been lost on the way.
      if (!b->IsWorker(p.citizenId_)) {
        p.AddScript(ID::GET_ACTION, 0);
        return false;
      }
      // Full for the moment: the worker stands still and tries again, unlike a visitor, who may be
      // turned away.
      if (b->IsWorkQueueFull()) {
        Mover::StartMotionWait(p);
        return true;
      }
      b->AddWorkQueue(p.citizenId_);
      if (p.type_ == CitizenData::TYPE::CITIZEN) b->AddWorkHistory(p.citizenId_);
      Mover::SetFukidashi(p, FukidashiData::ID::StartWork, 100, 15, Creature::FUKI_BLUE);
      p.AddScript(ID::START_MOTION, {MotionData::ID::HANDS_UP, 1});
      Visit_PetWaitsMotion(p, MotionData::ID::HANDS_UP);
    } else if (action == A::VISIT) {
      if (b->IsVisitQueueFull()) {
        const ChipModelData* m = b->modelData_.get();
        const int32_t waitMax = m ? m->visitWaitingMax_ : -1;
        // A limit of -1 means no line at all. With a limit of 3, a walker finding two people joins
        // as the third, and one finding three turns away.
        if (waitMax == -1 || static_cast<int32_t>(b->waitingList_.size()) >= waitMax) {
          // The line is full too: the walker turns away, now and then with a
          // word.
          if (waitMax != -1 && LibRandom::Random(100) < Action::GetFukidashiRate(4)) {
            Mover::StartMotionWait(p);
            if (b->pos_ && map->CheckLot(b->pos_->X, b->pos_->Y)) {
              p.AddScript(ID::SET_DIR, MapChip::GetReverseDirect(map->GetChip(*b->pos_).GetDirect()));
            }
            p.AddScript(ID::FUKIDASHI, {FukidashiData::ID::Rush, 100, 20});
            p.AddScript(ID::WAIT, 20);
          }
          Walker::ResetGoal(p);
          p.AddScript(ID::GET_ACTION, 0);
          return false;
        }
        // A place in the waiting line at the door.
        Mover::SetGoal(p, door->X, door->Y, false);
        PetSteps::Give(p, PetID::SET_GOAL, {door->X, door->Y, 1});
        // No visit entry is made yet: it comes in Script_WaitBuilding at the door, so people in
        // line do not count as visitors.
        b->AddWaiting(p.citizenId_);
        p.AddScript(ID::WAIT_BUILDING, 0);
        return false;
      }
      AddVisitHistory(p, *b);
    } else if (action == A::PARK || action == A::WEDDING) {
      // Dates and weddings need a place reserved beforehand; arriving without one leads to a new
      // action.
      const bool holds = b->HoldsPlace(p.citizenId_);
      bool ok = holds;
      if (holds && action == A::WEDDING) {
        auto citizen = CitizenOf(p);
        // The couple may have parted or married since the reservation. Then the place is given
        // back, so that it does not stay blocked.
        ok = citizen && Friendship::HasPartner(*citizen) && !Friendship::IsMarried(*citizen);
        if (!ok) {
          b->LeaveQueue(b->reserveQueueList_, p.citizenId_);
        }
      }
      if (!ok) {
        p.AddScript(ID::GET_ACTION, 0);
        return false;
      }
      AddVisitHistory(p, *b);
    } else if (action == A::RECRUIT) {
      // Cleared before the interview so that Script_OutOfBuilding cannot show the result of an
      // earlier one.
      p.recruitResult_ = Psnger::RECRUIT_RESULT::NONE;
      if (b->IsWorkerFull() || std::find(b->recuruitHistory_.begin(), b->recuruitHistory_.end(), p.citizenId_) !=
                                   b->recuruitHistory_.end()) {
        p.AddScript(ID::GET_ACTION, 0);
        return false;
      }
      // One applicant at a time: the next waits outside, and on each retry the post may turn out
      // to be filled.
      if (!b->recruitQueueList_.empty()) {
        Mover::StartMotionWait(p);
        return true;
      }
      b->recruitQueueList_.push_back(b->NewQueueEntry(p.citizenId_, p.type_, 0));
    } else if (action == A::POST_LETTER) {
      hide = false;
    }
  }
  // The route to the door is set now, but anything AddVisitHistory queued, such as the first-visit
  // motion, plays before the walk.
  Mover::SetGoal(p, door->X, door->Y, false);
  if (hide) p.AddScript(ID::HIDE, 0);
  p.AddScript(ID::WALK, 0);
  p.AddScript(ID::ARRIVE_BUILDING, 0);
  PetSteps::Give(p, PetID::SET_GOAL, {door->X, door->Y, 1});
  if (hide) PetSteps::Give(p, PetID::HIDE, {0});
  PetSteps::Give(p, PetID::WALK, {0});
  return false;
}

// Runs again while the walker stands in line or moves up. When the route is used up it swaps its
// place in line for a visit entry and goes in.
bool Visit::Script_WaitBuilding(Psnger& p) {
  auto b = GoalBuilding(p);
  Map* map = p.map_;
  // The door, seen from the building's front (the walker itself may already
  // stand on the door's cell).
  std::optional<POS> door;
  if (b && map && b->pos_) {
    const StructPos front = map->GetFrontPos(b->pos_->X, b->pos_->Y, false);
    if (front.X >= 0) door = Action::GetBuildingPos(*map, b->pos_.get(), front.X, front.Y, true);
  }
  if (!b || !map || !door || map->IsClose(*b)) {
    Walker::ResetGoal(p);
    p.AddScript(ID::GET_ACTION, 0);
    return false;
  }
  if (!p.move_.empty()) {
    const auto it = std::find(b->waitingList_.begin(), b->waitingList_.end(), p.citizenId_);
    // The position in line, 0 for the front; someone missing from the list is treated as the front
    // too.
    const int32_t k = it == b->waitingList_.end() ? 0 : static_cast<int32_t>(it - b->waitingList_.begin());
    const auto& next = p.move_.front();
    const float dx = static_cast<float>(next[0] - p.crntX_), dy = static_cast<float>(next[1] - p.crntY_);
    const float room = static_cast<float>(3 * k + 3);
    // The limit is the squared diagonal of a square of side 3k + 3. For k = 2 the side is 9 and
    // the limit 162: at offsets 9 and 8 the sum is 145 and the walker stops, at 9 and 9 it is 162
    // and it takes one more step. The front person stops only while the building is full; those
    // behind keep their gap regardless.
    if ((b->IsVisitQueueFull() || k > 0) && dx * dx + dy * dy < 2 * room * room) {
      Mover::StartMotionWait(p);
      if (p.pet_) PetSteps::StartMotion(*p.pet_, Pet::MOTION::WAIT, p.pet_->wait_);
      return true;
    }
    Mover::Walk(p, Walker::STEP);
    if (p.pet_ && !p.pet_->move_.empty()) Mover::Walk(*p.pet_, Walker::STEP);
    return true;
  }
  // Leaving the line moves everyone behind up by one, which shortens their gap on their next run.
  b->RemoveWaiting(p.citizenId_);
  AddVisitHistory(p, *b);
  p.AddScript(ID::HIDE, 1);
  p.AddScript(ID::ARRIVE_BUILDING, 0);
  PetSteps::Give(p, PetID::HIDE, {0});
  return false;
}

bool Visit::Script_ArriveBuilding(Psnger& p) {
  auto b = GoalBuilding(p);
  if (!p.goal_ || !b || !b->modelData_) {
    QueueLeaving(p);
    return false;
  }
  const int32_t action = p.goal_->buildingAction_;
  const ChipModelData& m = *b->modelData_;
  // Too late in the day: the entry is marked not ready and the walker leaves without paying.
  if (action != A::HOTEL && !AppData::GetInstance().IsActivityTime()) {
    if (auto e = VisitEntry(*b, p.citizenId_)) e->isReady_ = false;
    QueueLeaving(p);
    return false;
  }
  p.hasUmbrella_ = false;
  if (action == A::WORK && !VisitArrival::TakeWorkPlace(p, *b)) {
    QueueLeaving(p);
    return false;
  }
  if (action == A::RECRUIT) {
    VisitArrival::StartInterview(p, b);
    return false;
  }
  if (action == A::OUT) {
    p.AddScript(ID::STAY_BUILDING, 0);
    return false;
  }
  if (action == A::POST_LETTER) {
    Mover::SetFukidashi(p, FukidashiData::ID::Post, 100, 20, Creature::FUKI_BLUE);
    Mover::StartMotion(p, MotionData::ID::WAIT_BRING, 20);
    p.AddScript(ID::STAY_BUILDING, 0);
    return false;
  }
  if (action == A::VISIT || action == A::PARK || action == A::WEDDING || action == A::HOTEL) {
    // The entry was made on the way in; if it has gone since, there is no place to take.
    auto e = VisitEntry(*b, p.citizenId_);
    if (!e) {
      QueueLeaving(p);
      return false;
    }
    // AddVisitHistory starts this at PARK_WAIT; at 0 the wait for the date is over and the walker
    // gives up with a word.
    if (action == A::PARK && e->wait_ == 0) {
      p.AddScript(ID::FUKIDASHI, {FukidashiData::ID::MatchingFailed, 100, 20});
      p.AddScript(ID::WAIT, 20);
      e->isReady_ = false;
      QueueLeaving(p);
      return false;
    }
    // A date or wedding whose partner holds no reservation: nobody comes.
    if ((action == A::PARK || action == A::WEDDING) && b->reserveQueueList_.size() == 1) {
      e->isReady_ = false;
      QueueLeaving(p);
      return false;
    }
    if (m.behaviorScriptDataId_ == -1) VisitArrival::TakeVisitPlace(p, *b, *e, action);
    // Returning true repeats the whole method, so the checks for late hours, a lost entry and an
    // absent partner also apply during the wait, and what stands above must bear being run many
    // times.
    if (action == A::PARK && !VisitArrival::MeetDate(p, *b, *e)) return true;
    if (action == A::WEDDING && !VisitArrival::IsWeddingReady(*b, *e)) return true;
    // A building with its own behaviour script takes over the visit; the entering and staying
    // steps are skipped and only the finish is queued.
    if ((action == A::VISIT || action == A::HOTEL) && Behavior::StartBehavior(p, *b, e->index_)) {
      p.AddScript(ID::FINISH_BUILDING, 0);
      return false;
    }
  }
  p.AddScript(ID::ENTER_BUILDING, 0);
  if (m.hasInside_) {
    p.AddScript(ID::GO_BUILDING_IN_DOORS, 0);
  } else if (!m.isHideHuman_) {
    p.AddScript(ID::VIEW, 0);
  }
  p.AddScript(ID::STAY_BUILDING, 0);
  return false;
}

// The stay is counted down by one on each run, so the step ends itself once the goal's time is
// below 1.
bool Visit::Script_StayBuilding(Psnger& p) {
  auto b = GoalBuilding(p);
  if (!p.goal_) {
    QueueLeaving(p);
    return false;
  }
  const int32_t action = p.goal_->buildingAction_;
  if (p.goal_->buildingStayTime_ < 1) {
    // Payment is queued before the finish because Script_Pay needs the goal and its building still
    // in place.
    if (action == A::VISIT && b) p.AddScript(ID::PAY, {0, VisitPrice(*b)});
    p.AddScript(ID::FINISH_BUILDING, 0);
    return false;
  }
  --p.goal_->buildingStayTime_;
  if (action != A::WORK && action != A::OUT) return true;
  // A worker dismissed during the shift leaves at once instead of serving out the time.
  if (action == A::WORK && (!b || !b->IsWorker(p.citizenId_))) {
    QueueLeaving(p);
    return false;
  }
  // Closing time shortens the shift to its last 20: 500 becomes 499 and then 20, and a shift with
  // 12 left is not lengthened.
  if (!AppData::GetInstance().IsActivityTime()) p.goal_->buildingStayTime_ = std::min(p.goal_->buildingStayTime_, 20);
  // A customer's Script_Bow sets bowTime_, and the workers answer it here. More than 20 must
  // remain, so that the 20-frame bubble ends before the shift does.
  if (b && b->modelData_ && p.goal_->buildingStayTime_ > 20 && b->bowTime_ > 0 && !p.isSpeaking()) {
    Mover::SetFukidashi(p, b->modelData_->workFukidashiId_, b->modelData_->workFukidashiRate_, 20, Creature::FUKI_BLUE);
  }
  return true;
}

int32_t Visit::GetBigPurchaseRate(const MapBuilding& b) {
  if (!b.modelData_ || !b.modelData_->isBigPurchase_) return 0;
  int32_t rate = TownRevitalization::GetTownRevitalizationValue(EnumData::TownRevitalizationGroup::BigPurchase);
  if (auto model = ChipModel::GetInstance(b.modelData_->id_)) {
    if (const auto& level = model->GetLevelData()) rate += level->bigPurchaseRate_;
  }
  // Town value and level bonus add up and are capped: 70 and 45 give 100. Types without big
  // purchases stay at 0 whatever the bonuses.
  return std::min(rate, 100);
}

// Kind 0 is the ordinary visit: it alone applies the chemistry, the chance of a big purchase and
// the happiness. Other kinds simply collect the price.
void Visit::Script_Pay(Psnger& p, int32_t kind, int32_t price) {
  auto b = GoalBuilding(p);
  if (!p.goal_) return;
  auto citizen = CitizenOf(p);
  const ChipModelData* m = b ? b->modelData_.get() : nullptr;
  int32_t paid = 0;
  if (price >= 1) {
    int32_t chance = 0;
    if (kind == 0 && m) {
      const Array<Array<int32_t>>& chem = m->visitChemistryList_;
      const int32_t row = p.age_ - 1;
      const int32_t gender = citizen && citizen->data_ ? citizen->data_->GetGender() : 0;
      // Rows go by age less one and columns by gender, with gender 0 for tourists. Outside the
      // table the price stays as it was.
      if (!chem.IsNull() && row >= 0 && row < chem.Length() && gender >= 0 && gender < chem[row].Length()) {
        price += AppData::GetRateValue(chem[row][gender], price);
      }
      chance = b ? GetBigPurchaseRate(*b) : 0;
    }
    int32_t multiplier = 1;
    bool big = false;
    // The aura makes a big purchase certain only past this test: with a chance of 0 neither it nor
    // the level bonus can bring one about.
    if (chance >= 1) {
      const int32_t bonus = citizen && citizen->levelData_ ? citizen->levelData_->addBigPurchaseRate_ : 0;
      const int32_t c = std::clamp(chance + bonus, 0, 100);
      const int32_t r = LibRandom::Random(100);
      big = citizen ? (r < c || citizen->HasAura()) : r < c;
      if (big) {
        multiplier =
            citizen && citizen->levelData_ ? citizen->levelData_->bigPurchasePriceRate_ : Define::BUILDING_BIG_PURCHASE;
        AppData& ad = AppData::GetInstance();
        ad.SetSaveI(AppData::SAVEI_BIG_PURCHASE_NUM,
                    std::min(ad.SaveI(AppData::SAVEI_BIG_PURCHASE_NUM) + 1, kSaveTotalMax));
      }
    }
    Service<PeopleServices>::Get()->PlaySeInScreen(p.crntX_, p.crntY_, AppData::SeEffectCoin, PAY_SE_VOLUME, 0);
    if (b && b->pos_ && p.map_ && p.map_->CheckLot(b->pos_->X, b->pos_->Y)) {
      // The coins jump off the building's cell.
      MapChip& cell = p.map_->GetChip(*b->pos_);
      cell.AddCoin(big ? kBigCoins : kCoins, cell.GetCenterX(), cell.GetCenterY());
    }
    // Multiplied in 64 bits and then capped: 900,000,000 times 3 is 2,700,000,000, which would
    // overflow 32 bits, and is booked as 999,999,999.
    paid = static_cast<int32_t>(std::min<int64_t>(int64_t{price} * multiplier, kSaveTotalMax));
    AppData::GetInstance().AddMoney(paid, false);
    // Booked on the building: its day's, month's and year's sales, the
    // town's total, its type's and its owner's.
    if (b) b->AddSales(paid);
    const int32_t frames = big ? kBigPopUpFrames : kPopUpFrames;
    // The coins of the payment rise over the walker, one for each time the
    // price was paid.
    WalkerPopUp::StartViewPopUp(p, WalkerPopUp::TYPE::PAY, 0, 0, frames, price, multiplier, 0, 0);
    p.Wait(frames);
    // The town gains what the resident loses; tourists have no purse to charge.
    if (citizen) Resident::AddMoney(*citizen, -paid);
  }
  if (kind == 0 && citizen && m && b) {
    // Only the bonus is divided, in whole numbers, so a bonus smaller than the divisor adds
    // nothing.
    const int32_t happiness =
        m->addHappiness_ + b->GetBonus(ChipModel::BONUS::POPULAR) / Define::CITIZEN_HAPPINESS_POPULAR;
    Resident::AddTmpHappiness(*citizen, happiness);
    Resident::AddDiary(*citizen, 2, happiness, b->modelData_, paid);
  }
}

void Visit::Script_Bow(Psnger& p, int32_t frames) {
  auto b = GoalBuilding(p);
  // Without possible workers there is nobody to bow, so the time is left alone.
  if (!b || !b->modelData_ || !b->modelData_->IsPossibleWork()) return;
  b->bowTime_ = frames;
  b->bowFukidashi_ = FukidashiData::GetRandText(b->modelData_->workFukidashiId_);
}

void Visit::Script_ExitBuilding(Psnger& p) {
  p.isInside_ = false;
  p.isStayingBuilding_ = false;
  auto b = GoalBuilding(p);
  if (!p.goal_) {
    p.AddScript(ID::WAPP_TO_HOUSE, 0);
    return;
  }
  if (!b) return;
  // Hotels keep the chain number here because Script_Lodging raises it. Other buildings cost one,
  // down to 0 at the least, except those classed as places of rest.
  if (p.goal_->buildingAction_ != A::HOTEL) {
    // A wedding over: its places are free again, and the hall is drawn
    // without its couple.
    if (p.goal_->buildingAction_ == A::WEDDING) {
      b->LeaveQueue(b->reserveQueueList_, p.citizenId_);
      Service<MapServices>::Get()->ResetOffscreen();
    }
    if (b->modelData_ && !b->modelData_->IsModelClassification(ChipModelData::CLASSIFICATION::REST)) {
      p.chainNum_ = std::max(p.chainNum_ - 1, 0);
    }
  }
  b->InitWait();
}

void Visit::Script_GoOutBuilding(Psnger& p) {
  p.Human::Reset();
  Mover::StartMotionWait(p);
  auto b = GoalBuilding(p);
  Map* map = p.map_;
  if (p.goal_ && b && b->pos_ && map) {
    const StructPos front = map->GetFrontPos(b->pos_->X, b->pos_->Y, false);
    const auto door =
        front.X >= 0 ? Action::GetBuildingPos(*map, b->pos_.get(), front.X, front.Y, false) : std::nullopt;
    if (door) {
      // Read before ResetGoal, as the result kind below depends on it; the success mark must also
      // be set while the goal still stands.
      const int32_t action = p.goal_->buildingAction_;
      p.hasUmbrella_ = true;
      p.goal_->isSuccess_ = true;
      Walker::ResetGoal(p);
      // Placed at the door while still hidden, then shown and walked to the front, so that the
      // walker seems to step out of the building.
      p.AddScript(ID::SET_POS, {door->X, door->Y});
      p.AddScript(ID::SET_GOAL, {front.X, front.Y, 1});
      p.AddScript(ID::VIEW, 0);
      p.AddScript(ID::WALK, 0);
      p.AddScript(ID::OUT_OF_BUILDING, action == A::RECRUIT ? 1 : (action == A::PREVIEW ? 2 : -1));
      if (p.pet_) {
        // The pet starts after a short wait so that it comes out behind its owner and not on top
        // of it.
        PetSteps::Give(p, PetID::WAIT, {PetSteps::FollowStep(*p.pet_)});
        PetSteps::Give(p, PetID::SET_POS, {door->X, door->Y});
        PetSteps::Give(p, PetID::SET_GOAL, {front.X, front.Y, 0});
        PetSteps::Give(p, PetID::VIEW, {0});
        PetSteps::Give(p, PetID::WALK, {0});
      }
      return;
    }
  }
  // With no goal, door or front to come out by, the walker is sent to its house instead of being
  // left hidden.
  p.AddScript(ID::WAPP_TO_HOUSE, 0);
}

void Visit::Script_OutOfBuilding(Psnger& p, int32_t resultKind) {
  const bool judged = p.type_ == CitizenData::TYPE::TOURIST && (p.category_ == CitizenData::CATEGORY::PRE_CITIZEN ||
                                                                p.category_ == CitizenData::CATEGORY::INVITE);
  // A preview is kind 2 and gets no verdict here.
  if (judged && resultKind != 2) {
    if (p.satisfactionId_ == Psnger::SATISFACTION_ID::GOOD) {
      p.AddScript(ID::START_MOTION, {MotionData::ID::WAIT, 0});
      p.AddScript(ID::FUKIDASHI, {FukidashiData::ID::Tour_Ret_Good, 100, 15});
      p.AddScript(ID::WAIT, 15);
      p.AddScript(ID::VIEW_POP_UP, {6, 0, 0, 15, p.tmpSatisfaction_, -1, -1, -1});
      p.AddScript(ID::WAIT, 15);
      p.AddScript(ID::ADD_SATISFACTION, 0);
      p.AddScript(ID::WAIT, 15);
      auto pre = p.category_ == CitizenData::CATEGORY::PRE_CITIZEN ? PreCitizen::Get(p.id_) : nullptr;
      // ADD_SATISFACTION is only queued at this point, so the gain is added by hand: 80 now and 25
      // to come reach a maximum of 100.
      if (pre && p.viewSatisfactionGauge_ && pre->satisfaction_ + p.tmpSatisfaction_ >= pre->GetSatisfactionMax()) {
        p.AddScript(ID::PRE_CITIZEN_FOUND, 0);
        p.AddScript(ID::START_MOTION, {MotionData::ID::HAPPY, 1});
        p.AddScript(ID::START_MOTION, {MotionData::ID::WAIT, 0});
        p.AddScript(ID::FUKIDASHI, {FukidashiData::ID::SatisfactionMax, 100, 15});
        p.AddScript(ID::WAIT, 15);
        p.AddScript(ID::PUSH_FORM, 1);
      }
    } else if (p.satisfactionId_ == Psnger::SATISFACTION_ID::BAD) {
      p.AddScript(ID::START_MOTION, {MotionData::ID::WAIT, 0});
      p.AddScript(ID::FUKIDASHI, {FukidashiData::ID::Tour_Ret_Bad, 100, 15});
      p.AddScript(ID::WAIT, 15);
    }
  }
  if (p.type_ == CitizenData::TYPE::CITIZEN && resultKind == 1) {
    const int32_t result = p.recruitResult_;
    p.recruitResult_ = Psnger::RECRUIT_RESULT::NONE;
    // No interview took place, for instance after closing time, so there is no joy or sorrow to
    // show.
    if (result == Psnger::RECRUIT_RESULT::NONE) {
      p.AddScript(ID::GET_ACTION, 0);
      return;
    }
    const bool ok = result == Psnger::RECRUIT_RESULT::SUCCESS;
    p.AddScript(ID::START_MOTION, {ok ? MotionData::ID::HAPPY : MotionData::ID::FEELING_DOWN, 1});
    p.AddScript(ID::START_MOTION, {MotionData::ID::WAIT, 0});
    p.AddScript(ID::FUKIDASHI, {ok ? FukidashiData::ID::Recruit_Success : FukidashiData::ID::Recruit_Failed, 100, 15});
    p.AddScript(ID::WAIT, 15);
    Visit_PetWaitsMotion(p, ok ? MotionData::ID::HAPPY : MotionData::ID::FEELING_DOWN, 10);
  }
  p.AddScript(ID::GET_ACTION, 0);
}

bool Visit::Script_Lodging(Psnger& p) {
  auto b = GoalBuilding(p);
  if (!p.goal_ || !b) return false;
  // The night lasts as long as the hotel keeps the entry. The rest value is added once, because
  // the step ends on that same run.
  if (VisitEntry(*b, p.citizenId_)) return true;
  if (b->modelData_) p.chainNum_ += b->modelData_->restValue_;
  return false;
}

// Takes the place in the visit queue as well as noting the visit, so it must be called once per
// entry. Callers run it before queuing the walk or hiding, so that the first-visit motion is seen
// outside.
void Visit::AddVisitHistory(Psnger& p, MapBuilding& b) {
  auto entry = b.AddVisitQueue(p.citizenId_, p.type_);
  if (entry && p.goal_ && p.goal_->buildingAction_ == A::PARK) entry->wait_ = PARK_WAIT;
  b.AddVititHistory(p.citizenId_);
  if (p.type_ == CitizenData::TYPE::TOURIST && p.category_ == CitizenData::CATEGORY::PRE_CITIZEN) {
    // A prospective resident keeps its own history and gets no happiness or diary entry.
    if (auto pre = PreCitizen::Get(p.id_)) pre->AddVisitHistory(b.modelData_);
    return;
  }
  auto citizen = CitizenOf(p);
  if (!citizen || !b.modelData_) return;
  for (const auto& h : citizen->visitHistoryList_) {
    // Visits are counted by building type, not by building: a second shop of the same type is no
    // first visit.
    if (h && h->data_ && h->data_->id_ == b.modelData_->id_) {
      h->AddValue(1);
      return;
    }
  }
  // A record readied ahead is used while there is one; otherwise one is made now.
  std::shared_ptr<CitizenVisitHistory> h = p.map_ ? TakeSpare(p.map_->spareFirstVisits_) : nullptr;
  if (!h) h = std::make_shared<CitizenVisitHistory>();
  h->data_ = b.modelData_;
  h->value_ = 1;
  citizen->visitHistoryList_.push_back(h);
  Resident::AddTmpHappiness(*citizen, kFirstVisitHappiness);
  Resident::AddDiary(*citizen, 13, kFirstVisitHappiness, b.modelData_, -1);
  p.AddScript(ID::START_MOTION, {MotionData::ID::FIRST_VISIT, 1});
  Visit_PetWaitsMotion(p, MotionData::ID::FIRST_VISIT);
}

void Visit::SetGoingOutFukidashi(Psnger& p) {
  // A walker already showing a pop-up keeps it; the word on setting out is dropped, not delayed.
  if (p.type_ != CitizenData::TYPE::CITIZEN || !p.popUpList_.empty() || !p.goal_) return;
  const int32_t action = p.goal_->buildingAction_;
  int32_t id = FukidashiData::ID::GoingOut;
  if (action == A::WORK || action == A::OUT) id = FukidashiData::ID::GoToWork;
  if (action == A::RECRUIT) id = FukidashiData::ID::GoRecruit;
  Mover::SetFukidashi(p, id, Action::GetFukidashiRate(0), 20, Creature::FUKI_BLUE);
}

}  // namespace ardel::game
