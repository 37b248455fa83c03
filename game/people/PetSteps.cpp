// The pets' and ships' step queues.
#include "game/people/PetSteps.h"

#include <type_traits>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/map/MapChip.h"
#include "game/people/Mover.h"
#include "game/people/Walker.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"

namespace ardel::game {

namespace {

// Works through the step queues of pets and ships, one step at most in each update. Update first
// runs the shared mover and then, unless a wait is left, carries out the step at the head of
// script_. A finished step moves into bkScript_, a history of limited length, while an unfinished
// one stays at the head and runs again next time. The time of day is read again as steps run, so
// nightfall changes motion, speed and visibility without a new step.
bool IsNight() { return AppData::GetInstance().IsTimeZone(AppData::TIME_ZONE::NIGHT); }

// The extra walking sub-steps of the night.
constexpr int32_t kNightWalkSpeed = 3;

int32_t MotionSeb(int32_t motion) {
  switch (motion) {
    case Pet::MOTION::WALK:
      return Pet::MT_PET_WALK_FRONT;
    case Pet::MOTION::SLEEP:
      return Pet::MT_PET_SLEEP;
    default:
      // A motion without a case of its own shows the waiting animation.
      return Pet::MT_PET_WAIT_FRONT;
  }
}

// Moves the finished head step into the kept history.
template <class M>
void FinishHead(M& mover) {
  // Must come before the erase, which removes the queue's own hold on the step; the queue must not
  // be empty here.
  mover.bkScript_.push_back(mover.script_.front());
  mover.script_.erase(mover.script_.begin());
  while (static_cast<int32_t>(mover.bkScript_.size()) > M::BACK_UP_MAX) {
    // A pet's dropped step is made over into its next one.
    if constexpr (std::is_same_v<M, Pet>) Pet::KeepSpareScript(std::move(mover.bkScript_.front()));
    mover.bkScript_.erase(mover.bkScript_.begin());
  }
}

// Adds to the caller's count of sub-steps. A missing model, or one whose road effect is of another
// type, leaves it as it is.
void AddSpeedEffect(const ChipModelData* model, int32_t& n) {
  if (model && model->roadEffectType_ == ChipModelData::ROAD_EFFECT_TYPE::CITIZEN_SPEED) n += model->roadEffectValue_;
}

}  // namespace

void PetSteps::InitAtHome(Pet& pet, int32_t productId) {
  pet.id_ = productId;
  pet.Hide(true);
  StartMotion(pet, GetDefaultMotion(), 0);
  pet.AddScript(Pet::SCRIPT_ID::STAY_HOME, 0);
}

void PetSteps::InitWalking(Pet& pet, int32_t productId, Psnger& owner) {
  pet.id_ = productId;
  pet.wait_ = 0;
  // Only the address is kept, so the owner has to outlive the pet's use of it, as in Draw.
  pet.psnger_ = &owner;
  StartMotion(pet, Pet::MOTION::WALK, 0);
  pet.map_ = owner.map_;
  pet.Hide(true);
  pet.crntX_ = owner.crntX_;
}

int32_t PetSteps::GetDefaultMotion() { return IsNight() ? Pet::MOTION::SLEEP : Pet::MOTION::WAIT; }

void PetSteps::StartMotion(Pet& pet, int32_t motion, int32_t wait) {
  pet.motion_ = motion;
  pet.wait_ = wait;
  // The animation follows from the motion, so a motion is changed through here to keep the two in
  // step.
  pet.sebId_ = MotionSeb(motion);
}

void PetSteps::Update(Pet& pet) {
  Mover::Update(pet);
  if (pet.wait_ <= 0) ExecuteScript(pet);
}

void PetSteps::ExecuteScript(Pet& pet) {
  if (pet.script_.empty()) return;
  // A share of the step is held, so it stays valid even if the queue changes while the step runs.
  const std::shared_ptr<PetScript> step = pet.script_.front();
  using ID = Pet::SCRIPT_ID;
  bool finished = true;
  switch (step->id_) {
    case ID::WAIT:
      // The step itself ends at once; it is wait_ that holds back the next one, through the test
      // in Update.
      pet.wait_ = step->Value(0);
      break;
    case ID::WALK:
      finished = Walk(pet, step->Value(0));
      break;
    case ID::HIDE:
      pet.Hide(false);
      // With value 1 the step stays at the head until the pet is out of sight; with another value
      // the queue goes on straight away.
      finished = step->Value(0) != 1 || !pet.isView();
      break;
    case ID::VIEW:
      pet.View(false);
      finished = step->Value(0) != 1 || pet.isView();
      break;
    case ID::DISAPPEAR:
      pet.delete_ = true;
      break;
    case ID::SET_POS:
      Mover::SetPos(pet, POS(step->Value(0), step->Value(1)));
      break;
    case ID::SET_GOAL:
      Mover::SetGoal(pet, step->Value(0), step->Value(1), step->Value(2) == 0);
      break;
    case ID::SET_DIR:
      pet.dir_ = step->Value(0);
      break;
    case ID::STAY_HOME:
      // Chosen again on each run, so a pet at home falls asleep when night comes and wakes after
      // it.
      StartMotion(pet, GetDefaultMotion(), 0);
      finished = false;
      break;
    case ID::MOTION_WAIT:
      StartMotion(pet, Pet::MOTION::WAIT, 0);
      break;
    default:
      // An unknown step counts as finished, so it cannot block the queue.
      break;
  }
  // The history takes only the step that was just run: if the queue was emptied or has a new head
  // by now, nothing is moved.
  if (finished && !pet.script_.empty() && pet.script_.front() == step) FinishHead(pet);
}

bool PetSteps::Walk(Pet& pet, int32_t value) {
  // The number of sub-steps in this update: 1 by day, 4 at night.
  int32_t n = 1 + (IsNight() ? kNightWalkSpeed : 0);
  // Only walks of value 1 or 2 feel the road, and CheckLot has to pass before the chip there is
  // read.
  if ((value == 1 || value == 2) && pet.map_) {
    const POS at = pet.GetCrntPos();
    if (pet.map_->CheckLot(at.X, at.Y)) {
      const MapChip& chip = pet.map_->GetChip(at);
      AddSpeedEffect(chip.GetModel(), n);
      const ChipModelData* top = chip.GetTopModel();
      // Ground and top add up: by day, a ground effect of 1 and a walkable top's 2 give 1 + 1 + 2
      // = 4 sub-steps.
      if (top && top->isWalkable_) AddSpeedEffect(top, n);
    }
  }
  // Road effects may bring the count down to 0 or less; the pet then stands still and the step
  // stays queued.
  if (n <= 0) return false;
  for (int32_t i = 0; i < n; ++i) {
    if (pet.move_.empty()) return true;
    // The current wait is passed back in, because StartMotion would otherwise overwrite it.
    StartMotion(pet, Pet::MOTION::WALK, pet.wait_);
    Mover::Walk(pet, Walker::STEP);
    // Tested again after the move, so arriving ends the step in this same update and spares the
    // remaining sub-steps.
    if (pet.move_.empty()) return true;
  }
  return false;
}

void PetSteps::Give(Psnger& owner, int32_t id, std::initializer_list<int32_t> values) {
  if (owner.pet_) owner.pet_->AddScript(id, values);
}

int32_t PetSteps::FollowStep(const Pet& pet) {
  const ProductData* product = GetData(pet);
  // dataId_ is taken as a pet row only for a product of type PET; anything else gives no row and
  // so 0.
  const PetData* row = product && product->IsType(ProductData::TYPE::PET)
                           ? Data::GetInstance().petData().TryAt(product->dataId_)
                           : nullptr;
  return row ? row->followStep_ : 0;
}

const ProductData* PetSteps::GetData(const Pet& pet) { return ProductData::FindData(pet.id_); }

namespace {

// Frame `frame` of animation `sebId` of the human pack with picture `imgId`.
void DrawAnimation(stage::ui::Graphics& g, int32_t sebId, int32_t imgId, int32_t frame, int32_t x, int32_t y) {
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::HUMAN);
  stage::ui::Seb* seb = AppDraw::SebOf(pack, sebId);
  if (seb == nullptr || !pack) return;
  const int32_t count = seb->GetMaxFrame();
  // A count of -1 always shows frame 0 and a count of 0 passes the frame on as it is, which also
  // avoids dividing by zero. Otherwise the animation loops: frame 19 of 8 shows 3.
  const int32_t shown = count == -1 ? 0 : (count == 0 ? frame : frame % count);
  AppDraw::DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, pack->GetImage(imgId), shown, 0);
}

}  // namespace

void PetSteps::Draw(stage::ui::Graphics& g, const Pet& pet, int32_t x, int32_t y) {
  if (pet.psnger_ != nullptr && pet.psnger_->isUseVehicle()) return;
  const ProductData* product = GetData(pet);
  if (product == nullptr) return;
  DrawAnimation(g, pet.sebId_, product->imgId_, pet.frame_, x, y);
}

// ---- Ships ----

void ShipSteps::Init(Ship& ship, Map& map, const POS& pos, int32_t dir) {
  ship.map_ = &map;
  ship.dir_ = dir;
  ship.width_ = Ship::WIDTH;
  ship.height_ = Ship::HEIGHT;
  ship.Hide(true);
  // crntPos_ is a pointer, so the ship is given a position of its own here.
  ship.crntPos_ = std::make_shared<POS>(pos.X, pos.Y);
  Mover::SetCrntPos(ship, pos);
  ship.AddScript(Ship::SCRIPT_ID::MOORING, -1);
}

void ShipSteps::Update(Ship& ship) {
  Mover::Update(ship);
  if (ship.wait_ <= 0) ExecuteScript(ship);
}

void ShipSteps::ExecuteScript(Ship& ship) {
  if (ship.script_.empty()) return;
  const std::shared_ptr<ShipScript> step = ship.script_.front();
  using ID = Ship::SCRIPT_ID;
  bool finished = true;
  switch (step->id_) {
    case ID::WAIT:
      ship.wait_ = step->value_;
      break;
    case ID::WALK:
      // Tested before the move, so the step ends one update after the last waypoint is reached,
      // whereas a pet's walk ends in the same one.
      finished = ship.move_.empty();
      if (!finished) Move(ship);
      break;
    case ID::HIDE:
      ship.Hide(false);
      finished = step->value_ != 1 || !ship.isView();
      break;
    case ID::VIEW:
      ship.View(false);
      finished = step->value_ != 1 || ship.isView();
      break;
    case ID::DISAPPEAR:
      ship.delete_ = true;
      break;
    case ID::MOORING:
      // Runs again in each update and never finishes, so the ship goes out of sight at night and
      // returns by day, and steps queued behind this one are not reached.
      if (IsNight()) {
        ship.Hide(false);
      } else {
        ship.View(false);
      }
      finished = false;
      break;
    default:
      break;
  }
  if (finished) FinishHead(ship);
}

void ShipSteps::Move(Ship& ship) {
  if (!ship.move_.empty()) Mover::Walk(ship, Walker::STEP);
}

void ShipSteps::Draw(stage::ui::Graphics& g, const Ship& ship, int32_t x, int32_t y) {
  // The facing is added to the front animation's id, so the ship animations must lie in the order
  // of the directions.
  DrawAnimation(g, Ship::MT_VH_SHIP_FRONT + ship.dir_, Ship::VEHICLE_SHIP_00, ship.frame_, x, y);
}

}  // namespace ardel::game
