// The walker's step machine and its primitive steps.
#include "game/people/Walker.h"

#include <algorithm>

#include "framework/base/Service.h"
#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/Home.h"
#include "game/people/HomeMotion.h"
#include "game/people/HousePreview.h"
#include "game/people/Invite.h"
#include "game/people/Mover.h"
#include "game/people/PetSteps.h"
#include "game/people/PreCitizenSteps.h"
#include "game/people/Resident.h"
#include "game/people/Talk.h"
#include "game/people/Visit.h"
#include "game/people/VisitOutcome.h"
#include "game/people/WalkerDraw.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

// Leaves room for the +1 made before the cap is applied, since the value is well below the int32_t
// limit.
constexpr int32_t kSaveCountMax = 999999999;
constexpr int32_t kJingleInvite = 57;
// How far apart two walkers may talk, and how near is too near (CheckLot's
// distances).
constexpr int32_t kTalkFar = 20, kTalkNear = 10;

// Hands out the shared pointer that walkers store as their vehicle, or null for an unknown id.
std::shared_ptr<ProductData> ProductRecord(int32_t id) {
  for (const auto& p : Data::GetInstance().productData().Slots()) {
    if (p && p->id_ == id) return p;
  }
  return nullptr;
}

bool IsNight() { return AppData::GetInstance().IsTimeZone(AppData::TIME_ZONE::NIGHT); }

// The road effect of a cell's model: money and condition are picked up by a
// resident, speed adds sub-steps.
void TakeRoadEffect(Psnger& p, const ChipModelData* model, int32_t& n) {
  // Called separately for the cell's model and for a walkable one on top, so the speed values of
  // both add up in n.
  if (!model) return;
  using T = ChipModelData::ROAD_EFFECT_TYPE;
  if (model->roadEffectType_ == T::CITIZEN_MONEY || model->roadEffectType_ == T::CITIZEN_CONDITION) {
    if (p.type_ == CitizenData::TYPE::CITIZEN) Walker::AddRoadEffect(p, *model, p.GetCrntPos());
  } else if (model->roadEffectType_ == T::CITIZEN_SPEED) {
    // A value negative enough to bring n to 0 or less makes Script_Walk stand still for that
    // frame.
    n += model->roadEffectValue_;
  }
}

// The walker's resident is married.
bool IsMarried(const Psnger& p) {
  const std::shared_ptr<Citizen> c = Map::GetCitizen(p.citizenId_);
  return c && Friendship::IsMarried(*c);
}

// What a picked-up road effect gives the resident: condition or money.
void ApplyRoadEffect(Psnger& p, int32_t type, int32_t value) {
  // The weak link can have expired, in which case the resident is looked up by id; if that fails
  // too, the effect is lost.
  std::shared_ptr<Citizen> c = p.citizen_.lock();
  if (!c) c = Map::GetCitizen(p.citizenId_);
  if (!c) return;
  using T = ChipModelData::ROAD_EFFECT_TYPE;
  if (type == T::CITIZEN_CONDITION) {
    if (c->condition_) Resident::ConditionAddValue(*c->condition_, value);
  } else if (type == T::CITIZEN_MONEY) {
    Resident::AddMoney(*c, value);
  }
}

}  // namespace

// ---- Creation ----

void Walker::Init(Psnger& p, int32_t type, int32_t category, Map* map, int32_t dataId, const String& citizenId,
                  int32_t age, const POS& pos) {
  Mover::Init(p, dataId, type, category, age);
  p.map_ = map;
  // The lists' room first: the id is copied into the text a gone walker
  // kept with them.
  p.ReserveLists();
  p.citizenId_ = citizenId;
  // A new walker is out of sight until InitScript or one of its first steps shows it.
  p.Hide(true);
  p.startPos_ = NewPos(pos.X, pos.Y);
  Mover::SetPos(p, pos);
  p.hasOffscreen_ = true;
  p.ReadyOwnSteps();
  // Makes room for a whole route up front, so the path need not grow while walking.
  if (map != nullptr) p.move_.reserve(map->RouteRoom());
}

void Walker::InitScript(Psnger& p) {
  using TYPE = CitizenData::TYPE;
  // Picks the entrance by kind of walker: an invited guest flies in, a tourist steps out of a
  // building, a baby is born at home and other residents begin in their house.
  if (p.type_ == TYPE::TOURIST && p.category_ == CitizenData::CATEGORY::INVITE) {
    p.isNotFound_ = true;
    p.View(false);
    p.productVehicleData_ = ProductRecord(ProductData::ID::HELI);
    // Boards directly, without the boarding animation or the usage count of Script_GetOn, and
    // starts at full height as if already in flight.
    p.GetOn();
    p.highY_ = Psnger::HIGH_Y_MAX;
    const POS* cell = p.map_ && p.map_->invite_ ? p.map_->invite_->pos_.get() : nullptr;
    if (cell) SetSkyGoal(p, cell->X, cell->Y);
    p.AddScript(ID::FLY, 0);
    p.AddScript(ID::JINGLE, kJingleInvite);
    // If a building stands on the cell, the guest neither lands nor gets off before INVITE_START.
    const bool covered = cell && p.map_->FindBuilding(cell->X, cell->Y) != nullptr;
    if (!covered) {
      p.AddScript(ID::LANDING, 0);
      p.AddScript(ID::GET_OFF, 0);
    }
    p.AddScript(ID::INVITE_START, 0);
  } else if (p.type_ == TYPE::TOURIST) {
    // A visitor starts from the front of the building it came out of.
    const POS at = p.GetCrntPos();
    const bool inMap = p.map_ && p.map_->CheckLot(at.X, at.Y);
    const MapChip* chip = inMap ? &p.map_->GetChip(at) : nullptr;
    const StructPos front =
        chip && chip->basePos_ ? p.map_->GetFrontPos(chip->basePos_->X, chip->basePos_->Y, true) : StructPos{};
    // One with nowhere to go from there is gone before its first frame.
    if (front.X < 0 || Action::InitAction(p, front.X, front.Y, nullptr) != Action::INIT_ACTION_RESULT::SUCCESS) {
      Delete(p);
      return;
    }
    // Counted only after a way has been found, so a tourist deleted above is not counted;
    // prospective residents are left out as well.
    if (p.category_ != CitizenData::CATEGORY::PRE_CITIZEN) p.map_->AddTouristNum();
    PreCitizenSteps::OnAppear(p);
    p.AddScript(ID::GO_OUT_HOUSE, 0);
  } else if (p.type_ == TYPE::CITIZEN && p.age_ == CitizenData::AGE::BABY) {
    p.View(true);
    Mover::StartMotion(p, MotionData::ID::BORN, MotionData::GetMaxFrame(MotionData::ID::BORN, CitizenData::AGE::BABY));
    if (auto house = Map::GetHouse(p.citizenId_)) HomeMotion::InitCitizenHousePos(p, *house);
    p.AddScript(ID::ARRIVE_HOUSE, 0);
    // Returns before ExecuteScript, so the step into the house is left to UpdateSelf instead of
    // running in this same call.
    return;
  } else if (p.type_ == TYPE::CITIZEN) {
    p.AddScript(ID::ARRIVE_HOUSE, 0);
  }
  // Runs the first step now, not on the next frame.
  ExecuteScript(p);
}

// ---- Each logic frame ----

void Walker::UpdateSelf(Psnger& p) {
  Mover::Update(p);
  // A walker tied to another one copies its direction, frame and motion. This follows
  // Mover::Update so that the copy wins over the walker's own animation.
  if (const Psnger* base = p.basePsnger_) {
    p.dir_ = base->dir_;
    p.frame_ = base->frame_;
    p.motionData_ = base->motionData_;
  }
  if (p.viewKiraKira_) {
    const int32_t count = Service<PeopleServices>::Get()->GetSparkleFrameCount();
    // The last picture is count - 1: with 12 pictures the frame runs up to 11, and the next update
    // switches the sparkle off.
    if (p.kirakiraFrame_ + 1 == count) {
      p.viewKiraKira_ = false;
    } else {
      p.kirakiraFrame_ = std::min(p.kirakiraFrame_ + 1, count - 1);
    }
  }
  // Applied on every frame, so a change of the setting also reaches walkers who are already
  // inside. A walker marked with isHide_ is left alone.
  if (p.isInside_ && !p.isHide_) {
    if (AppData::GetInstance().SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1) {
      p.View(false);
    } else {
      p.Hide(false);
    }
  }
  WalkerPopUp::UpdateList(p);
  // At most one step is run per frame, and none while a wait is pending; the WAIT step holds the
  // queue back through this test.
  if (p.wait_ < 1) ExecuteScript(p);
}

void Walker::Update(Psnger& p) {
  UpdateSelf(p);
  if (p.pet_) {
    // The pet's link to its owner is a bare pointer, so it is renewed before each update that may
    // use it.
    p.pet_->psnger_ = &p;
    PetSteps::Update(*p.pet_);
    if (p.pet_->delete_) p.pet_ = nullptr;
  }
  // A companion gets only the basic update; the pet, idle check and road effects below are handled
  // for the main walker alone.
  if (p.buddyPsnger_) UpdateSelf(*p.buddyPsnger_);
  // A walker whose queue stays empty has nothing left to drive it. Once the count reaches
  // STACK_FRAME_MAX it shows a bubble, waits, plays its farewell motion and is removed. Debug
  // walkers are exempt.
  if (p.category_ != CitizenData::CATEGORY::DEBUG && !p.delete_ && p.script_.empty()) {
    p.stackFrame_ = std::min(p.stackFrame_ + 1, Psnger::STACK_FRAME_MAX);
    if (p.stackFrame_ == Psnger::STACK_FRAME_MAX) {
      Mover::StartMotionWait(p);
      Mover::SetFukidashi(p, FukidashiData::ID::NoneWay, 100, 20, Creature::FUKI_BLUE);
      p.AddScript(ID::WAIT, 30);
      p.AddScript(ID::START_MOTION, {MotionData::ID::DISAPPEAR, 1});
      p.AddScript(ID::DISAPPEAR, 0);
    }
  }
  if (p.type_ == CitizenData::TYPE::CITIZEN) UpdateRoadEffects(p);
  WalkerDraw::UpdatePicture(p);
}

void Walker::UpdateRoadEffects(Psnger& p) {
  // Effects play one at a time in the order they were picked up: the break after advancing a frame
  // holds back those behind. An entry of value 0 is a failed draw and is closed without being
  // shown.
  for (const auto& e : p.roadEffectList_) {
    if (e->delete_) continue;
    if (e->value_ == 0) {
      e->delete_ = true;
      continue;
    }
    const int32_t seb = WalkerDraw::RoadEffectSeb(e->type_);
    // An effect without an animation gets 0 as its last frame and is applied on the spot.
    const int32_t last = seb < 0 ? 0 : Service<PeopleServices>::Get()->GetGameSebMaxFrame(seb) - 1;
    if (e->frame_ < last) {
      ++e->frame_;
      break;
    }
    ApplyRoadEffect(p, e->type_, e->value_);
    e->delete_ = true;
  }
  // Finished entries stay in the list until the path is used up, because AddRoadEffect uses them
  // to see that a cell has already had its draw on this walk.
  if (p.move_.empty()) {
    std::erase_if(p.roadEffectList_, [](const std::shared_ptr<Psnger::RoadEffect>& e) { return e->delete_; });
  }
}

void Walker::ExecuteScript(Psnger& p) {
  if (p.script_.empty()) return;
  // Holds the step by a shared pointer, since its handler may clear the queue while its values are
  // still being read.
  std::shared_ptr<Psnger::Script> head = p.script_.front();
  if (Run(p, *head)) {
    // A handler that replaced the queue and asks for a repeat has let go of
    // its own step: it is kept for the next ones.
    if (p.script_.empty() || p.script_.front() != head) p.KeepStep(std::move(head));
    return;
  }
  // Finished steps are kept as a short history. When that exceeds BACK_UP_MAX the oldest one is
  // handed back for reuse.
  p.bkScript_.push_back(head);
  if (static_cast<int32_t>(p.bkScript_.size()) > Psnger::Script::BACK_UP_MAX) {
    p.KeepStep(std::move(p.bkScript_.front()));
    p.bkScript_.erase(p.bkScript_.begin());
  }
  // A handler that replaced the queue has already let go of its own step.
  if (!p.script_.empty() && p.script_.front() == head) p.script_.erase(p.script_.begin());
}

// True means run the same step again on the next frame, false that it is done and can leave the
// queue.
bool Walker::Run(Psnger& p, const Psnger::Script& s) {
  switch (s.id_) {
    case ID::WAIT:
      // The step itself ends at once; it is wait_ that keeps UpdateSelf from starting the next
      // one.
      p.Wait(s.Value(0));
      return false;
    case ID::WALK:
      return Script_Walk(p, s.Value(0));
    case ID::FLY:
      return Script_Fly(p);
    case ID::MOVE:
      return Script_Move(p);
    case ID::HIDE:
      p.Hide(false);
      // With the value 1 the step repeats until the walker can't be seen any more; otherwise the
      // queue moves on while it is still fading. VIEW works the same way up to a render_ of 255.
      if (s.Value(0) == 1 && p.isView()) return true;
      p.isHide_ = true;
      return false;
    case ID::VIEW:
      p.View(false);
      if (s.Value(0) == 1 && p.render_ == 255) return true;
      p.isHide_ = false;
      return false;
    case ID::DISAPPEAR:
      return Script_Disappear(p, s.Value(0));
    case ID::SET_POS:
      Mover::SetPos(p, POS(s.Value(0), s.Value(1)));
      return false;
    case ID::SET_CRNT_POS:
      // Values 0 and 1 are screen coordinates, values 2 and 3 the cell that supplies the drawing
      // depth.
      p.crntX_ = s.Value(0);
      p.crntY_ = s.Value(1);
      if (p.map_ && p.map_->CheckLot(s.Value(2), s.Value(3))) {
        p.depth_ = p.map_->GetDepth(p.map_->GetChip(s.Value(2), s.Value(3))) + 1;
      }
      return false;
    case ID::SET_GOAL:
      Mover::SetGoal(p, s.Value(0), s.Value(1), s.Value(2) == 0);
      return false;
    case ID::SET_SKY_GOAL:
      SetSkyGoal(p, s.Value(0), s.Value(1));
      return false;
    case ID::SET_MOVE:
      // The offset is relative to the present place. The waypoint names no cell, hence -1, -1.
      p.move_.push_back(Waypoint{p.crntX_ + s.Value(0), p.crntY_ + s.Value(1), -1, -1});
      return false;
    case ID::START_MOTION:
      return Script_StartMotion(p, s.Value(0), s.Value(1));
    case ID::VIEW_POP_UP: {
      WalkerPopUp::StartViewPopUp(p, s.Value(0), s.Value(1), s.Value(2), s.Value(3), s.Value(4), s.Value(5), s.Value(6),
                                  s.Value(7));
      return false;
    }
    case ID::BRING_MONEY:
      return false;
    case ID::TAKE_OFF:
      // Rises by TAKE_OFF_SPEED per frame and is cut off at HIGH_Y_MAX; the step ends on the frame
      // after the top is reached. LANDING mirrors it down to 0.
      if (p.highY_ <= Psnger::HIGH_Y_MAX - 1) {
        p.highY_ = std::min(p.highY_ + Psnger::TAKE_OFF_SPEED, Psnger::HIGH_Y_MAX);
        return true;
      }
      return false;
    case ID::LANDING:
      if (p.highY_ > 0) {
        p.highY_ = std::max(p.highY_ - Psnger::TAKE_OFF_SPEED, 0);
        return true;
      }
      return false;
    case ID::GET_ON:
      return Script_GetOn(p);
    case ID::GET_OFF:
      return Script_GetOff(p);
    case ID::FUKIDASHI:
      Mover::SetFukidashi(p, s.Value(0), s.Value(1), s.Value(2), Creature::FUKI_BLUE);
      return false;
    case ID::SET_DIR:
      p.dir_ = s.Value(0);
      return false;
    case ID::GET_ACTION:
      Action::Script_GetAction(p);
      return false;
    case ID::ADD_BUILDING_EXP:
      VisitOutcome::Script_AddBuildingExp(p);
      return false;
    case ID::INSIDE_VIEW:
      // For a walker who is inside, UpdateSelf decides between showing and hiding by the player's
      // setting, so this only lifts the hide mark.
      if (!p.isInside_) p.View(false);
      p.isHide_ = false;
      return false;
    case ID::ENTER_BUILDING:
      // Reset reads this flag to know that the walker has to be brought out of a building.
      p.isStayingBuilding_ = true;
      return false;
    case ID::GO_BUILDING_IN_DOORS:
      // These two flags together switch on the inside handling in UpdateSelf.
      p.isInside_ = true;
      p.isHide_ = false;
      return false;
    case ID::GO_BUILDING_OUT_DOORS:
      p.isInside_ = false;
      return false;
    default: {
      // Each module returns true if it knows the id and leaves in repeat whether to run the step
      // again. The first that knows it wins, so an id must not be handled in two of them.
      bool repeat = false;
      if (Home::Run(p, s.id_, repeat)) return repeat;
      if (Talk::Run(p, s.id_, s.Value(0), repeat)) return repeat;
      if (Visit::Run(p, s.id_, s, repeat)) return repeat;
      if (PreCitizenSteps::Run(p, s.id_, s, repeat)) return repeat;
      if (HousePreview::Run(p, s.id_, repeat)) return repeat;
      if (Invite::Run(p, s.id_, s, repeat)) return repeat;
      // A step id nobody knows does nothing and finishes; so do the
      // behaviour steps not handled here yet, so that queues keep moving.
      stage::util::Log::Println(String::FromUtf8("[WALKER] step finished unhandled: " + std::to_string(s.id_)));
      return false;
    }
  }
}

// ---- Primitive steps ----

bool Walker::Script_Walk(Psnger& p, int32_t mode) {
  // Modes 1 and 2 check the goal and the way ahead on each frame; mode 1 also breaks off when the
  // activity hours end. Other modes follow their path unchecked. The step repeats until the path
  // is empty.
  const bool guarded = mode == 1 || mode == 2;
  if (p.type_ == CitizenData::TYPE::CITIZEN) {
    // Set anew on each frame: a resident is open to a talk only on a checked walk with more than
    // three waypoints left.
    p.talk_ = Psnger::TALK::IMPOSSIBLE;
    if (guarded && p.move_.size() > 3) {
      p.talk_ = Psnger::TALK::POSSIBLE;
      if (!p.isSpeaking() && AppData::GetInstance().IsActivityTime() && !IsMarried(p)) {
        FindTalkPartner(p);
        // FindTalkPartner reports success by setting talk_ back. By then it has replaced the queue
        // and emptied the path, so nothing below may run.
        if (p.talk_ == Psnger::TALK::IMPOSSIBLE) return true;
      }
    }
  }
  if (guarded) {
    bool lost = p.goal_ == nullptr;
    if (!lost && !p.move_.empty()) {
      const Waypoint& next = p.move_.front();
      // Elements 2 and 3 of a waypoint are its cell. This catches a route that has been built over
      // since it was planned.
      lost = !p.map_ || !p.map_->IsWalkable(next[2], next[3]);
    }
    const bool hotel = p.goal_ && p.goal_->buildingAction_ == ChipModelData::ACTION::HOTEL;
    // A walk keeps the clock's hours (a resident's own hours are for home).
    const bool hoursOver = !AppData::GetInstance().IsActivityTime();
    // Someone on the way to a hotel may keep walking after hours.
    if (mode == 1 && !hotel && hoursOver) lost = true;
    if (lost) {
      p.ClearScript();
      p.move_.clear();
      // Only mode 1 after hours leads home; otherwise the walker looks for something new to do.
      // The old queue and path are cleared first, so that this becomes the next step.
      p.AddScript(mode == 1 && hoursOver ? ID::GO_TO_HOME : ID::GET_ACTION, 0);
      // The pet stops where it is and follows again after its while.
      if (p.pet_) {
        p.pet_->script_.clear();
        p.pet_->wait_ = PetSteps::FollowStep(*p.pet_);
      }
      return true;
    }
  }
  if (const Psnger* base = p.basePsnger_) {
    // A walker tied to another stops short of its last waypoint once it is close to the other one,
    // so the two don't end up on the same spot.
    if (p.move_.size() == 1 && p.CheckLot(base->crntX_, base->crntY_, 5)) {
      Mover::StartMotionWait(p);
      return false;
    }
  }
  // Night adds three sub-steps to a walk, so a speed of 1 becomes 4, whereas Script_Fly multiplies
  // by three.
  int32_t n = GetSpeed(p) + (IsNight() ? 3 : 0);
  const POS start = p.GetCrntPos();
  const bool startInMap = p.map_ && p.map_->CheckLot(start.X, start.Y);
  // The effects are taken from the cell where the frame begins and hold for all its sub-steps,
  // even if the walker crosses into another cell.
  if (guarded && startInMap) {
    const MapChip& chip = p.map_->GetChip(start);
    TakeRoadEffect(p, chip.GetModel(), n);
    const ChipModelData* top = chip.GetTopModel();
    if (top && top->isWalkable_) TakeRoadEffect(p, top, n);
  }
  if (n <= 0) return true;
  VehicleData* vehicle = p.isUseVehicle() ? GetVehicleData(p) : nullptr;
  for (int32_t i = 0; i < n; ++i) {
    if (p.move_.empty()) return false;
    Mover::StartMotionWalk(p);
    // A road vehicle slows down when fewer than five waypoints remain. This is tested per
    // sub-step, so braking can begin in the middle of a frame.
    const bool slow = vehicle && vehicle->isVehicleCategory(VehicleData::CATEGORY::ROAD) && p.move_.size() < 5;
    Mover::Walk(p, slow ? STEP_SLOW : STEP);
    if (vehicle && startInMap) Mover::SetDepth(p, p.map_->GetChip(start), vehicle->addDepth_);
    // A sub-step may use up the last waypoint. Testing here ends the step in the same frame
    // instead of the next.
    if (p.move_.empty()) return false;
  }
  return true;
}

// Finds one partner and switches both walkers from walking to talking. If nobody fits, neither is
// changed.
void Walker::FindTalkPartner(Psnger& p) {
  if (!p.map_) return;
  Map& map = *p.map_;
  const POS at = p.GetCrntPos();
  if (!map.CheckLot(at.X, at.Y)) return;
  const int32_t layer = map.GetChip(at).layer_;
  // The first walker of the list, in its order, standing near enough and not
  // too near, on the same level, who may talk with this one.
  const auto partner = [&](Psnger* q) {
    if (!q || q == &p || q->talk_ != Psnger::TALK::POSSIBLE || q->isSpeaking()) return false;
    // The two tests leave a ring: within the far distance but outside the near one.
    if (!q->CheckLot(p.crntX_, p.crntY_, kTalkFar) || q->CheckLot(p.crntX_, p.crntY_, kTalkNear)) return false;
    const POS qa = q->GetCrntPos();
    if (!map.CheckLot(qa.X, qa.Y) || map.GetChip(qa).layer_ != layer) return false;
    return Talk::IsPossibleTalk(p, *q);
  };
  Psnger* found = nullptr;
  // The grid is a shortcut, used only when it answers for the present list. Otherwise the whole
  // list is scanned with the same test.
  if (const WalkerGrid& grid = map.Walkers(); grid.Answers(map.psnger_)) {
    // CheckLot's circle of kTalkFar reaches 1.414 * kTalkFar along each axis.
    for (const int32_t i : grid.Near(map.psnger_, p.crntX_, p.crntY_, kTalkFar * 1415 / 1000 + 1)) {
      Psnger* q = map.psnger_[static_cast<size_t>(i)].get();
      if (partner(q)) {
        found = q;
        break;
      }
    }
  } else {
    for (const auto& q : map.psnger_) {
      if (partner(q.get())) {
        found = q.get();
        break;
      }
    }
  }
  if (!found) return;
  // Sets up one side of the talk. Marking it IMPOSSIBLE keeps a third walker from picking the same
  // person, and the queue is cleared before START_TALK is added so that no remaining walk comes
  // first.
  auto start = [](Psnger& self, Psnger& other, int32_t role) {
    self.talkCitizenId_ = other.citizenId_;
    self.talk_ = Psnger::TALK::IMPOSSIBLE;
    self.ClearScript();
    self.move_.clear();
    self.viewNotice_ = true;
    Mover::SetDir(self, other.crntX_, other.crntY_);
    self.AddScript(ID::START_TALK, role);
  };
  // The walker who was found takes role 1, the one who searched role 0.
  start(*found, p, 1);
  start(p, *found, 0);
}

bool Walker::Script_Fly(Psnger& p) {
  // Night triples the flying speed. A result of 0 or less keeps the walker in the air and repeats
  // the step.
  int32_t n = GetSpeed(p) * (IsNight() ? 3 : 1);
  if (n <= 0) return true;
  VehicleData* vehicle = p.hasVehicle() ? GetVehicleData(p) : nullptr;
  const int32_t extra = 5 + (vehicle ? vehicle->addDepth_ : 0);
  for (int32_t i = 0; i < n; ++i) {
    if (p.move_.empty()) return false;
    Mover::Fly(p, STEP);
    if (p.map_) {
      // On the way, the cell below is worked out from the screen position; after the last waypoint
      // the walker's own cell is used. Either may lie off the map, hence the check before GetChip.
      POS under = p.move_.empty() ? p.GetCrntPos() : p.map_->GetCellLocation(p.crntX_, p.crntY_);
      if (p.map_->CheckLot(under.X, under.Y)) Mover::SetDepth(p, p.map_->GetChip(under), extra);
    }
    // The vehicle is moved along after every sub-step so that it doesn't lag behind its passenger.
    p.vehicleX_ = static_cast<float>(p.crntX_);
    p.vehicleY_ = static_cast<float>(p.crntY_);
    if (p.move_.empty()) return false;
  }
  return true;
}

// Handles a single waypoint in a straight line, so a path of several needs as many MOVE steps.
// Until Mover::Move reports arrival, the speed in vx_ and vy_ is added here once per frame.
bool Walker::Script_Move(Psnger& p) {
  if (p.move_.empty()) return false;
  Mover::StartMotionWalk(p);
  const Waypoint w = p.move_.front();
  if (!Mover::Move(p, static_cast<float>(w[0]), static_cast<float>(w[1]), STEP)) {
    Mover::SetDir(p, w[0], w[1]);
    p.crntX_ += p.vx_;
    p.crntY_ += p.vy_;
    return true;
  }
  p.move_.erase(p.move_.begin());
  // Clears the speed so that it doesn't carry over into the next movement.
  p.vx_ = 0;
  p.vy_ = 0;
  return false;
}

bool Walker::Script_Disappear(Psnger& p, int32_t kind) {
  p.delete_ = true;
  // A resident with a house leaves the town: its registers, its house and,
  // unless it is a grown child or an old resident going, with the notice.
  if (p.type_ == CitizenData::TYPE::CITIZEN && p.map_) {
    std::shared_ptr<MapBuilding> house = p.GetMyHouse();
    // The remembered house may no longer list the resident, so the one that does is looked up by
    // id.
    if (!house || !house->GetCitizen(p.citizenId_)) house = Map::GetHouse(p.citizenId_);
    // This shared pointer keeps the record alive after LeaveTown has taken it out of the house,
    // which a grown child below still needs.
    std::shared_ptr<Citizen> citizen = house ? house->GetCitizen(p.citizenId_) : nullptr;
    if (house && citizen) {
      p.map_->LeaveTown(*house, citizen, kind != 1 && kind != 2);
      if (kind == 1) {
        // A grown child may come back one day as a newcomer.
        Resident::Grow(*citizen);
        // The list of future newcomers is bounded; when it is over its limit, the ones waiting
        // longest are dropped.
        auto& next = p.map_->nextPreCitizenList_;
        next.push_back(citizen);
        while (static_cast<int32_t>(next.size()) > Map::NEXT_PRE_CITIZEN_MAX) next.erase(next.begin());
      }
    }
  }
  ResetGoal(p);
  p.hasOffscreen_ = false;
  return false;
}

bool Walker::Script_StartMotion(Psnger& p, int32_t id, int32_t flag) {
  // Flag 1 holds the queue for the full length of the motion at the walker's age; otherwise the
  // next step can start while it plays.
  const int32_t wait = flag == 1 ? MotionData::GetMaxFrame(id, p.age_) : 0;
  if (id == MotionData::ID::FIRST_VISIT)
    Service<PeopleServices>::Get()->PlaySeInScreen(p.crntX_, p.crntY_, AppData::SeExclamation, -1, 9);
  if (id == MotionData::ID::HAPPY)
    Service<PeopleServices>::Get()->PlaySeInScreen(p.crntX_, p.crntY_, AppData::SeEffectHappy, -1, 10);
  // StartMotionWait takes no duration, so the wait is set by hand, and only when there is one, to
  // leave a pending wait untouched.
  if (id == MotionData::ID::WAIT) {
    Mover::StartMotionWait(p);
    if (wait > 0) p.wait_ = wait;
  } else {
    Mover::StartMotion(p, id, wait);
  }
  return false;
}

bool Walker::Script_GetOn(Psnger& p) {
  AppData& ad = AppData::GetInstance();
  ad.SetSaveI(AppData::SAVEI_USE_VEHICLE_COUNT,
              std::min(ad.SaveI(AppData::SAVEI_USE_VEHICLE_COUNT) + 1, kSaveCountMax));
  Mover::StartMotionWalk(p);
  // The walker boards only when the transition has run to its end; until then the step repeats.
  if (executeVehiclePref(p)) {
    p.GetOn();
    return false;
  }
  return true;
}

bool Walker::Script_GetOff(Psnger& p) {
  if (executeVehiclePref(p)) {
    p.GetOff();
    // The pet steps down beside its owner and follows after a while.
    if (p.pet_) {
      Pet& pet = *p.pet_;
      // The pet is moved to its owner's present cell first, since it did not walk the distance
      // covered by the vehicle.
      Mover::SetPos(pet, p.GetCrntPos());
      pet.View(false);
      pet.dir_ = p.dir_;
      pet.wait_ = PetSteps::FollowStep(pet);
    }
    return false;
  }
  return true;
}

// ---- Supporting operations ----

bool Walker::executeVehiclePref(Psnger& p) {
  // A transition kept in the walker between calls: starting from 0, the offsets grow to 5 in five
  // calls and shrink back in five more, and the tenth returns true. The frame is reset there, so
  // that getting off can use the same fields after getting on.
  if (p.vehiclePrefFrame_ < 5) {
    p.vehiclePrefX_ = std::min(p.vehiclePrefX_ + 1, 5);
    p.vehiclePrefY_ = std::min(p.vehiclePrefY_ + 1, 5);
  } else {
    p.vehiclePrefX_ = std::max(p.vehiclePrefX_ - 1, 0);
    p.vehiclePrefY_ = std::max(p.vehiclePrefY_ - 1, 0);
    if (p.vehiclePrefX_ == 0 || p.vehiclePrefY_ == 0) {
      p.vehiclePrefFrame_ = 0;
      return true;
    }
  }
  p.vehiclePrefFrame_ = std::min(p.vehiclePrefFrame_ + 1, Psnger::VEHICLE_PREF_FRAME_MAX);
  return false;
}

// The number of sub-steps per frame: the vehicle's speed while riding, otherwise 1, also for a
// vehicle without data.
int32_t Walker::GetSpeed(const Psnger& p) {
  if (p.isUseVehicle()) {
    if (const VehicleData* v = GetVehicleData(p)) return v->speed_;
  }
  return 1;
}

// The pointer belongs to the product's data, so callers must not free it. It is null without a
// vehicle product, and callers have to check.
VehicleData* Walker::GetVehicleData(const Psnger& p) {
  return p.productVehicleData_ ? p.productVehicleData_->GetTypeData<VehicleData>() : nullptr;
}

bool Walker::isVehicleCategory(const Psnger& p, int32_t category) {
  const VehicleData* v = GetVehicleData(p);
  return v && v->isVehicleCategory(category);
}

void Walker::SetSkyGoal(Psnger& p, int32_t x, int32_t y) {
  // The vehicle starts from the walker's present place, so it doesn't jump from where it was last
  // left.
  p.vehicleX_ = static_cast<float>(p.crntX_);
  p.vehicleY_ = static_cast<float>(p.crntY_);
  if (!p.map_) return;
  const auto c = p.map_->GetCellCenter(x, y);
  // A flight needs no route: one waypoint at the centre of the target cell is enough. It is
  // appended, so waypoints already in the path are flown first.
  p.move_.push_back(Waypoint{c[0], c[1], x, y});
}

void Walker::AddRoadEffect(Psnger& p, const ChipModelData& model, const POS& pos) {
  // One draw per cell and walk. Script_Walk comes by on every frame spent in the cell and would
  // otherwise draw again each time.
  for (const auto& e : p.roadEffectList_) {
    if (e->pos_ && e->pos_->Equals(pos)) return;
  }
  auto e = std::make_shared<Psnger::RoadEffect>();
  e->type_ = model.roadEffectType_;
  e->pos_ = std::make_shared<POS>(pos.X, pos.Y);
  e->frame_ = 0;
  // A failed draw is stored too, with value 0, so that the cell counts as used. With a rate of 20,
  // draws of 20 and above fail.
  e->value_ = LibRandom::Random(100) < model.roadEffectRate_ ? model.roadEffectValue_ : 0;
  p.roadEffectList_.push_back(std::move(e));
}

bool Walker::IsActivityTime(const Psnger& p) {
  // A resident keeps its own hours; a visitor the clock's.
  if (p.type_ == CitizenData::TYPE::CITIZEN) {
    std::shared_ptr<Citizen> c = p.citizen_.lock();
    if (!c) c = Map::GetCitizen(p.citizenId_);
    if (c) return Resident::IsActivityTime(*c);
  }
  // Also the answer for a resident whose record can't be found.
  return AppData::GetInstance().IsActivityTime();
}

// ---- Lifetime ----

void Walker::ResetGoal(Psnger& p) {
  // Makes a second call harmless, so the ways of ending a walker can all call this without
  // checking first.
  if (!p.goal_) return;
  if (auto b = p.goal_->GetBuilding()) {
    // The walker leaves the building's bookkeeping of its action.
    using A = ChipModelData::ACTION;
    const String& id = p.citizenId_;
    // The goal's action tells which list of the building holds the walker's id. Actions not named
    // here leave no entry to take back in this function.
    switch (p.goal_->buildingAction_) {
      case A::PREVIEW:
        b->LeaveViewing(id);
        break;
      case A::WORK:
        b->LeaveQueue(b->workQueueList_, id);
        break;
      case A::WEDDING:
        b->LeaveQueue(b->visitQueueList_, id);
        break;
      case A::RECRUIT:
        b->LeaveQueue(b->recruitQueueList_, id);
        break;
      case A::VISIT:
      case A::PARK:
        // A guest may be at any stage of the visit, with a place reserved, waiting or already in,
        // so all three lists are cleared of the id.
        b->LeaveQueue(b->reserveQueueList_, id);
        b->RemoveWaiting(id);
        b->LeaveQueue(b->visitQueueList_, id);
        // After hours, the last guest to leave triggers a refresh of the offscreen picture.
        if (!AppData::GetInstance().IsActivityTime() && b->visitQueueList_.empty()) {
          Service<MapServices>::Get()->ResetOffscreen();
        }
        break;
      default:
        break;
    }
  }
  // The goal moves to the history even if its building no longer exists.
  p.goalHistoryList_.push_back(p.goal_);
  p.goal_ = nullptr;
}

void Walker::Reset(Psnger& p) {
  // Comes first because leaving the building's lists needs the goal and the walker's id as they
  // still are.
  ResetGoal(p);
  p.Human::Reset();
  if (p.isStayingBuilding_) {
    // Cleared before hiding, or the inside handling in UpdateSelf could show the walker again.
    p.isInside_ = false;
    p.isStayingBuilding_ = false;
    p.Hide(true);
    p.ClearScript();
    // The only step left after the clearing, so the walker comes out before doing anything else.
    p.AddScript(ID::GO_OUT_BUILDING, 0);
  }
}

// Only marks the walker and gives up its goal. Unlike Script_Disappear it doesn't take a resident
// out of house and town.
void Walker::Delete(Psnger& p) {
  p.delete_ = true;
  ResetGoal(p);
  p.hasOffscreen_ = false;
  // A companion depends on this walker for its updates, so it is marked along with it.
  if (p.buddyPsnger_) {
    p.buddyPsnger_->delete_ = true;
    p.buddyPsnger_->hasOffscreen_ = false;
  }
}

}  // namespace ardel::game
