// The home life steps.
#include "game/people/Home.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/base/Service.h"
#include "framework/text/Language.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/TownData.h"
#include "game/forms/MyFormBase.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/HomeMotion.h"
#include "game/people/Mover.h"
#include "game/people/PetSteps.h"
#include "game/people/PhoneCall.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/Visit.h"
#include "game/people/Walker.h"
#include "game/people/WalkerDraw.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/state/Records.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

namespace {

// Runs the script steps that bring a walker home, keep a resident there and send them out again.
// Run picks the step for a script id, and steps mostly hand over by queuing the next ones on the
// walker. The usual round is GO_TO_HOME, INTO_HOUSE, ARRIVE_HOUSE, STAY_HOME, EXIT_HOUSE and
// GO_OUT_HOUSE; LOST and WAPP_TO_HOUSE replace the walk when there is no way. Steps share goal_,
// restFrame_, salary_ and motionProduct_ on the walker, and the staying list and exit queue on the
// house, so what one sets another must clear.
bool IsAgeOf(const Psnger& p, int32_t age) { return p.age_ == age; }

using HomeID = Walker::ID;
using HomeAge = CitizenData::AGE;
using HomeTZ = AppData::TIME_ZONE;
// Well below the int32 limit, so a counter at the cap can still take 1 before it is clamped again.
constexpr int32_t kHomeSaveCountMax = 999999999;
constexpr int32_t kHomePetRate = 60;
constexpr int32_t kHomeExitWait = 10;
constexpr int32_t kHomeProductRest = 30;
constexpr int32_t kHomePayRest = 40;
constexpr int32_t kHomeConditionFrames = 40, kHomeParamFrames = 30, kHomeHappinessFrames = 90;
// The walker's pop-up kinds used at home.
constexpr int32_t HOME_POP_ADD_PARAM = 0, HOME_POP_HAPPINESS = 7, HOME_POP_CONDITION = 8;
// The balloon chances by index (going home, at home, asleep).
constexpr int32_t kHomeRateGoingHome = 1, kHomeRateAtHome = 3, kHomeRateAsleep = 5;

// The walker's weak link is tried first and the map's index by id second. Walkers that are not
// citizens give null.
std::shared_ptr<Citizen> Home_CitizenOf(const Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto c = p.citizen_.lock()) return c;
  return Map::GetCitizen(p.citizenId_);
}

// The resident's house, looked up by its id when not known yet.
std::shared_ptr<MapBuilding> Home_HouseOf(Psnger& p) {
  if (p.type_ != CitizenData::TYPE::CITIZEN) return nullptr;
  if (auto h = p.GetMyHouse()) {
    // The remembered house counts only while it still lists this resident; otherwise the map is
    // asked and the new answer, even none, is remembered.
    if (h->GetCitizen(p.citizenId_)) return h;
  }
  std::shared_ptr<MapBuilding> h = Map::GetHouse(p.citizenId_);
  p.myHouse_ = h;
  return h;
}

// Puts the walker on the house's cell when it stands elsewhere.
void Home_PutOnHouse(Psnger& p, const MapBuilding& h) {
  if (!h.pos_) return;
  if (!p.GetCrntPos().Equals(h.pos_->X, h.pos_->Y)) Mover::SetPos(p, *h.pos_);
}

// The walker's spot in the house, on the house's cell.
void Home_InitCitizenHousePos(Psnger& p, const MapBuilding& h) {
  Home_PutOnHouse(p, h);
  HomeMotion::InitCitizenHousePos(p, h);
}

bool Home_IsSick(const Citizen& c) {
  return c.condition_ && Resident::GetConditionId(*c.condition_) == CitizenCondition::ID::SICK;
}

// The balloon a status icon says.
int32_t Home_IconFukidashi(int32_t icon) {
  using I = Human::ICON;
  using F = FukidashiData::ID;
  switch (icon) {
    case I::NO_MONEY:
      return F::NoMoney;
    case I::BORING:
      return F::StayHome;
    case I::NO_JOB:
      return F::NoJob;
    case I::BAD_CONDITION:
      return F::Sick;
    case I::PROPOSE:
      return F::WantPropose;
    case I::TIRED:
      return F::Tired;
    default:
      // An icon without a balloon of its own gives NONE, which Script_StayHome takes as no
      // balloon.
      return F::NONE;
  }
}

int32_t Home_HomeRestFrame() {
  return AppData::GetInstance().IsTimeZone(HomeTZ::NIGHT) ? Define::CITIZEN_NIGHT_HOUSE_REST_FRAME
                                                          : Define::CITIZEN_HOUSE_REST_FRAME;
}

// A pop-up over the walker, with its sound and its own set-up.
void Home_AddPopUp(Psnger& p, int32_t type, int32_t frames, int32_t v1, int32_t v2, int32_t v3 = 0) {
  WalkerPopUp::StartViewPopUp(p, type, 0, 0, frames, v1, v2, v3, 0);
}

// The house's first baby.
std::shared_ptr<Citizen> Home_FirstBaby(const MapBuilding& h) {
  for (const auto& c : h.citizenList_) {
    if (c && c->IsAge(HomeAge::BABY)) return c;
  }
  return nullptr;
}

// The public transport of the map the fewest road steps away from the
// walker's cell, among those with a front cell; none when none is reached.
std::shared_ptr<MapBuilding> Home_GetPublicTransport(const Psnger& p) {
  if (!p.map_) return nullptr;
  Map& map = *p.map_;
  const POS at = p.GetCrntPos();
  std::shared_ptr<MapBuilding> best;
  int32_t bestSteps = 0;
  for (const auto& b : map.buildingList_) {
    if (!b || !b->pos_ || !b->IsPTransport()) continue;
    const StructPos front = map.GetFrontPos(b->pos_->X, b->pos_->Y, false);
    // A negative X means the building has no front cell to walk to.
    if (front.X < 0) continue;
    const MapBase::ROUTE route =
        Mover::GetMapRoute(MapBase::ROUTE_TYPE::ONLY_DISTANCE, map, at.X, at.Y, front.X, front.Y, true);
    // A route length of 0 stands both for being there already and for no route, so it counts only
    // when the walker is on the front cell itself.
    if (route.distance_ == 0 && !at.Equals(front.X, front.Y)) continue;
    // On a tie the earlier building stays: lengths 12, 9 and 9 pick the second.
    if (!best || route.distance_ < bestSteps) best = b, bestSteps = route.distance_;
  }
  return best;
}

// Gives a bare pointer into productDataList_; clearing that list may leave it dangling, so
// Script_ArriveHouse first finds the owning pointer.
const ProductData* Home_FirstPet(const Psnger& p) {
  for (const auto& pr : p.productDataList_) {
    if (pr && pr->type_ == ProductData::TYPE::PET) return pr.get();
  }
  return nullptr;
}

void Home_AddSaveCount(int32_t index) {
  AppData& app = AppData::GetInstance();
  app.SetSaveI(index, std::min(app.SaveI(index) + 1, kHomeSaveCountMax));
}

// The pay balloon's text: its source is translated once, not on every pay day.
NumberedText& PayText() {
  static NumberedText pay(u"給料<0>万GET");
  return pay;
}

}  // namespace

void Home::ReadyTexts() { PayText().Ready(); }

// The return value tells whether the id is a home step at all, and `repeat` whether the same step
// has to run again instead of moving on to the next script.
bool Home::Run(Psnger& p, int32_t id, bool& repeat) {
  repeat = false;
  switch (id) {
    case HomeID::GO_TO_HOME:
      Script_GoToHome(p);
      return true;
    case HomeID::INTO_HOUSE:
      Script_IntoHouse(p);
      return true;
    case HomeID::ARRIVE_HOUSE:
      Script_ArriveHouse(p);
      return true;
    case HomeID::LOST:
      Script_Lost(p);
      return true;
    case HomeID::WAPP_TO_HOUSE:
      Script_WappToHouse(p);
      return true;
    case HomeID::STAY_HOME:
      repeat = Script_StayHome(p);
      return true;
    case HomeID::EXIT_HOUSE:
      Script_ExitHouse(p);
      return true;
    case HomeID::GO_OUT_HOUSE:
      repeat = Script_GoOutHouse(p);
      return true;
    default:
      return false;
  }
}

void Home::SetGoToHomeFukidashi(Psnger& p) {
  // A pop-up already showing keeps its place; the balloon is left out then.
  if (p.type_ != CitizenData::TYPE::CITIZEN || !p.popUpList_.empty()) return;
  Mover::SetFukidashi(p, FukidashiData::ID::GoToHome, Action::GetFukidashiRate(kHomeRateGoingHome), 20,
                      Creature::FUKI_BLUE);
}

void Home::Script_GoToHome(Psnger& p) {
  using TYPE = CitizenData::TYPE;
  std::shared_ptr<MapBuilding> target;
  if (p.type_ == TYPE::CITIZEN) {
    target = Home_HouseOf(p);
  } else if (p.type_ == TYPE::TOURIST && p.category_ == CitizenData::CATEGORY::INVITE) {
    // An invited tourist leaves by a script of its own and needs no target building.
    p.AddScript(HomeID::INVITE_LEAVE, 0);
    return;
  } else if (p.type_ == TYPE::TOURIST) {
    target = Home_GetPublicTransport(p);
  }
  Map* map = p.map_;
  if (!target || !target->pos_ || !map) {
    p.AddScript(HomeID::LOST, 0);
    return;
  }
  const POS at = p.GetCrntPos();
  if (at.Equals(target->pos_->X, target->pos_->Y)) {
    // Standing on the target cell already, the walker skips the trip and the door: a citizen
    // arrives, a tourist disappears.
    if (p.type_ == TYPE::CITIZEN) {
      p.AddScript(HomeID::ARRIVE_HOUSE, 0);
    } else {
      p.AddScript(HomeID::DISAPPEAR, 0);
    }
    return;
  }
  const StructPos front = map->GetFrontPos(target->pos_->X, target->pos_->Y, false);
  if (front.X < 0) {
    p.AddScript(HomeID::LOST, 0);
    return;
  }
  if (at.Equals(front.X, front.Y)) {
    // At the front cell no trip is needed, but a vehicle must be left before going in, and a
    // flying one landed first.
    if (p.isUseVehicle()) {
      if (p.isFlying()) p.AddScript(HomeID::LANDING, 0);
      p.AddScript(HomeID::GET_OFF, 0);
    }
  } else {
    const int32_t d = MapBase::GetDistance(at.X, at.Y, front.X, front.Y);
    auto citizen = Home_CitizenOf(p);
    if (p.type_ == TYPE::CITIZEN) {
      p.productVehicleData_ = Action::GetProductVehicleData(p, citizen.get(), d, VehicleData::CATEGORY::ROAD);
    } else {
      p.productVehicleData_ = nullptr;
    }
    // A function rather than a stored flag, because productVehicleData_ can be replaced between
    // the two tests.
    const auto flies = [&]() { return Walker::isVehicleCategory(p, VehicleData::CATEGORY::SKY); };
    // A walker whose vehicle flies needs no ground route. For the others a failed route leads to a
    // second try with a sky vehicle, and only without that is the walker lost.
    if (!flies() && !Mover::SetGoal(p, front.X, front.Y, true)) {
      p.productVehicleData_ = p.type_ == TYPE::CITIZEN
                                  ? Action::GetProductVehicleData(p, citizen.get(), d, VehicleData::CATEGORY::SKY)
                                  : nullptr;
      if (!p.hasVehicle()) {
        p.AddScript(HomeID::LOST, 0);
        return;
      }
    }
    if (flies()) {
      // Waypoints left from a ground route would mix with the flight, so they go before the sky
      // goal is set.
      p.move_.clear();
      Walker::SetSkyGoal(p, front.X, front.Y);
      SetGoToHomeFukidashi(p);
      // A walker already in its vehicle skips boarding and take-off and goes straight on to FLY.
      if (!p.isUseVehicle()) {
        p.AddScript(HomeID::GET_ON, 0);
        p.AddScript(HomeID::TAKE_OFF, 0);
      }
      p.AddScript(HomeID::FLY, 0);
      p.AddScript(HomeID::LANDING, 0);
      p.AddScript(HomeID::GET_OFF, 0);
      // A pet does not follow a vehicle and is hidden for the trip; on foot, below, it gets the
      // same goal as its owner.
      PetSteps::Give(p, Pet::SCRIPT_ID::HIDE, {1});
    } else if (p.hasVehicle()) {
      SetGoToHomeFukidashi(p);
      p.AddScript(HomeID::GET_ON, 0);
      p.AddScript(HomeID::WALK, 2);
      p.AddScript(HomeID::GET_OFF, 0);
      PetSteps::Give(p, Pet::SCRIPT_ID::HIDE, {1});
    } else {
      SetGoToHomeFukidashi(p);
      p.AddScript(HomeID::WALK, 2);
      PetSteps::Give(p, Pet::SCRIPT_ID::SET_GOAL, {front.X, front.Y, 0});
      PetSteps::Give(p, Pet::SCRIPT_ID::WALK, {2});
    }
  }
  // Script_IntoHouse reads the building back from this goal, so it has to be set before that step
  // runs.
  Action::InitGoal(p, target, target->pos_->X, target->pos_->Y, ChipModelData::ACTION::GO_TO_HOME, 0);
  p.AddScript(HomeID::INTO_HOUSE, 0);
}

void Home::Script_IntoHouse(Psnger& p) {
  p.Human::Reset();
  p.ClearPopUps();
  // The goal's building may be gone by the time the walker gets here; the step then ends in LOST
  // like a missing route.
  auto house = p.goal_ ? p.goal_->GetBuilding() : nullptr;
  if (house && house->pos_ && p.map_) {
    const POS at = p.GetCrntPos();
    // The door is worked out from the cell the walker stands on, so this step belongs after the
    // trip to the front cell.
    if (const auto door = Action::GetBuildingPos(*p.map_, house->pos_.get(), at.X, at.Y, false)) {
      Mover::SetGoal(p, door->X, door->Y, false);
      // HIDE is queued before WALK, so hiding starts before the last steps to the door.
      p.AddScript(HomeID::HIDE, 0);
      p.AddScript(HomeID::WALK, 0);
      p.AddScript(p.type_ == CitizenData::TYPE::CITIZEN ? HomeID::ARRIVE_HOUSE : HomeID::DISAPPEAR, 0);
      PetSteps::Give(p, Pet::SCRIPT_ID::SET_GOAL, {door->X, door->Y, 1});
      PetSteps::Give(p, Pet::SCRIPT_ID::HIDE, {0});
      PetSteps::Give(p, Pet::SCRIPT_ID::WALK, {0});
      return;
    }
  }
  p.AddScript(HomeID::LOST, 0);
}

void Home::Script_ArriveHouse(Psnger& p) {
  p.hasUmbrella_ = false;
  auto house = Home_HouseOf(p);
  auto citizen = Home_CitizenOf(p);
  if (!house || !citizen) {
    p.AddScript(HomeID::DISAPPEAR, 0);
    return;
  }
  Home_PutOnHouse(p, *house);
  // The usual rest; the pay and pet cases below replace it with their own.
  p.restFrame_ = Home_HomeRestFrame();
  if (!IsAgeOf(p, HomeAge::BABY)) {
    if (p.hasBabyCar_) {
      p.hasBabyCar_ = false;
      // Undoes Script_GoOutHouse, which took the baby off the staying list when the resident left
      // with the baby car.
      if (auto baby = Home_FirstBaby(*house)) house->AddStaying(baby->id_);
    }
    p.hasLetter_ = false;
    std::shared_ptr<ProductData> pet;
    if (const ProductData* first = Home_FirstPet(p)) {
      for (const auto& pr : p.productDataList_) {
        // The shared pointer keeps the pet alive past the clear below, and it becomes the motion's
        // product.
        if (pr.get() == first) pet = pr;
      }
    }
    p.productDataList_.clear();
    // salary_ is left standing after the credit: Script_StayHome shows it in the balloon and only
    // then sets it to 0.
    if (p.salary_ >= 1) {
      // The pay is credited now; its balloon shows once the resident rested.
      Resident::AddMoney(*citizen, p.salary_);
      Mover::StartMotionWait(p);
      p.restFrame_ = Define::CITIZEN_NIGHT_HOUSE_REST_FRAME;
    } else if (pet) {
      Mover::StartMotion(p, MotionData::ID::GET_PET, 0);
      p.motionProduct_ = pet;
      // The rest lasts as long as the motion, so it plays to its end before Script_StayHome deals
      // with the pet.
      p.restFrame_ = MotionData::GetMaxFrame(MotionData::ID::GET_PET, HomeAge::ADULT);
    } else {
      Mover::StartMotionWait(p);
    }
  } else {
    Mover::StartMotion(p, MotionData::ID::BABY, 0);
  }
  house->AddStaying(citizen->id_);
  if (p.map_ && !p.map_->IsConstructing(*house) && citizen->condition_) {
    Home_AddPopUp(p, HOME_POP_CONDITION, kHomeConditionFrames, citizen->condition_->value_, citizen->condition_->max_);
  }
  Home_InitCitizenHousePos(p, *house);
  p.AddScript(HomeID::STAY_HOME, 0);
}

// For a walker with no way home: a balloon, a short wait and the disappearing motion, and then
// WAPP_TO_HOUSE puts the walker on the house without a walk. The order keeps the jump itself out
// of view.
void Home::Script_Lost(Psnger& p) {
  Mover::StartMotionWait(p);
  p.AddScript(HomeID::FUKIDASHI, {FukidashiData::ID::NoneWay, 100, 30});
  p.AddScript(HomeID::WAIT, 20);
  p.AddScript(HomeID::START_MOTION, {MotionData::ID::DISAPPEAR, 1});
  p.AddScript(HomeID::WAPP_TO_HOUSE, 0);
}

void Home::Script_WappToHouse(Psnger& p) {
  // Goal, vehicle and flying height all belong to the broken-off trip and must be gone before the
  // walker stands in the house.
  Walker::ResetGoal(p);
  p.Hide(true);
  p.GetOff();
  p.highY_ = 0;
  p.Human::Reset();
  if (p.type_ == CitizenData::TYPE::TOURIST) {
    // A tourist has no house to be put in, so the visit ends here.
    p.AddScript(p.category_ == CitizenData::CATEGORY::INVITE ? HomeID::INVITE_FINISH : HomeID::DISAPPEAR, 0);
    return;
  }
  if (p.type_ != CitizenData::TYPE::CITIZEN) return;
  // The pet walking along is dropped; the house's own pet is on view again,
  // or it would stay hidden and never go out with anyone.
  if (p.pet_) {
    p.pet_ = nullptr;
    if (auto house = Home_HouseOf(p); house && house->pet_) house->pet_->View(false);
  }
  if (auto house = Home_HouseOf(p)) {
    Home_PutOnHouse(p, *house);
    p.AddScript(HomeID::ARRIVE_HOUSE, 0);
  } else {
    p.AddScript(HomeID::DISAPPEAR, 0);
  }
}

// One run of staying at home. The stages are tried in order and most of them return as soon as
// they have done something, so a rest, a product, a letter, the pay and a call follow one another
// instead of overlapping. True asks for another run; false means that scripts for leaving or
// disappearing have been queued. The decision to go out comes only when nothing earlier is left to
// do.
bool Home::Script_StayHome(Psnger& p) {
  AppData& app = AppData::GetInstance();
  auto house = Home_HouseOf(p);
  auto r = Home_CitizenOf(p);
  if (!house || !r) {
    p.AddScript(HomeID::DISAPPEAR, 0);
    return false;
  }
  // 1. A pet that walked along goes back to the house.
  if (p.pet_) {
    // The pet finishes its own scripts first; dropping it earlier would cut its walk to the door
    // short.
    if (!p.pet_->script_.empty()) return true;
    p.pet_ = nullptr;
    if (house->pet_) house->pet_->View(false);
  }
  // 2.
  Home_InitCitizenHousePos(p, *house);
  // 3. A baby brought home waits until the others but one are in.
  if (IsAgeOf(p, HomeAge::BABY) && !house->IsStaying(r->id_)) {
    // In a family of four the baby waits while fewer than three are listed as staying: with two it
    // stays hidden, with three it is shown and joins the list.
    if (static_cast<int32_t>(house->stayCitizenIdList_.size()) < static_cast<int32_t>(house->citizenList_.size()) - 1) {
      p.Hide(false);
      return true;
    }
    p.View(true);
    house->AddStaying(r->id_);
  }
  // 4.
  if (p.map_ && p.map_->IsConstructing(*house)) {
    // Nothing goes on in a house under construction; the resident stays hidden and the step
    // repeats.
    p.Hide(false);
    return true;
  }
  // 5.
  p.isInside_ = true;
  p.isHide_ = false;
  // 6. Age: growing up, or leaving town at the end of a life.
  if (!Resident::IsLifeMax(*r)) {
    p.age_ = r->age_;
  } else if (r->IsAge(HomeAge::CHILD) || r->IsAge(HomeAge::AGED)) {
    if (r->isLeave_) {
      p.Human::Reset();
      // Leaving ends the stay: a balloon, a wait and the disappearing motion are queued, and false
      // lets them run.
      Mover::StartMotionWait(p);
      Mover::SetFukidashi(p, FukidashiData::ID::LeaveTown, 100, 20, Creature::FUKI_BLUE);
      p.AddScript(HomeID::WAIT, 30);
      p.AddScript(HomeID::START_MOTION, {MotionData::ID::DISAPPEAR, 1});
      p.AddScript(HomeID::DISAPPEAR, r->IsAge(HomeAge::CHILD) ? 1 : 2);
      return false;
    }
    p.age_ = r->age_;
  } else {
    // Ages other than child and aged grow up right here, without leaving the house.
    Resident::Grow(*r);
    // A baby that became a child would otherwise go on with the baby motion.
    if (r->IsAge(HomeAge::CHILD)) Mover::StartMotionWait(p);
    p.age_ = r->age_;
  }
  // 7.
  if (IsAgeOf(p, HomeAge::BABY)) return true;
  // 8.
  if (p.restFrame_ >= 1) {
    // A rest of 30 takes up 30 runs; the stages below go on with the 31st.
    --p.restFrame_;
    return true;
  }
  // 9. The product brought home.
  if (const auto product = p.motionProduct_) {
    if (product->type_ == ProductData::TYPE::FOOD) {
      if (const FoodData* food = Data::GetInstance().foodData().TryAt(product->dataId_)) {
        Resident::AddParamValue(*r, food->paramId_, food->paramValue_);
        Home_AddPopUp(p, HOME_POP_ADD_PARAM, kHomeParamFrames, food->paramId_, food->paramValue_);
        if (r->condition_) Resident::ConditionAddValue(*r->condition_, -food->heavy_);
        Resident::AddEatingNum(*r);
        Resident::AddProduct(*r, product, -1);
        // A cure comes after the food's heaviness was taken off, so the reset has the last word on
        // the condition.
        if (food->isCure_ && r->condition_) Resident::ResetBadCondition(*r->condition_);
      }
      Mover::StartMotionWait(p);
      p.restFrame_ = kHomeProductRest;
    } else if (product->type_ == ProductData::TYPE::GOODS) {
      if (const GoodsData* goods = Data::GetInstance().goodsData().TryAt(product->dataId_)) {
        // Goods work by chance: a rate_ of 25 succeeds on draws 0 to 24. The hobby point below
        // does not depend on this draw.
        if (LibRandom::Random(100) < goods->rate_) {
          Resident::AddParamValue(*r, goods->paramId_, goods->paramValue_);
          Home_AddPopUp(p, HOME_POP_ADD_PARAM, kHomeParamFrames, goods->paramId_, goods->paramValue_);
          Mover::StartMotionWait(p);
          p.restFrame_ = kHomeProductRest;
        }
        if (goods->hobbyDataId_ != -1 && r->hobbyData_ && r->hobbyData_->id_ == goods->hobbyDataId_) {
          Resident::AddHobbyExp(*r, 1);
        }
      }
      // One piece is used up whether or not the draw gave anything.
      Resident::AddProduct(*r, product, -1);
    } else if (product->type_ == ProductData::TYPE::PET) {
      // The pet brought home now lives in the house, on view.
      if (!house->HasPet()) {
        house->pet_ = std::make_shared<Pet>();
        PetSteps::InitAtHome(*house->pet_, product->id_);
      }
      house->pet_->View(false);
      // A kind of pet the town has not seen before is marked found and announced.
      for (const auto& record : AppData::GetInstance().productList_) {
        if (record == nullptr || record->data_ == nullptr || record->data_->id_ != product->id_) continue;
        if (!record->isFind_) {
          record->isFind_ = true;
          PeopleScreenServices::Get()->PushGetPet(*r, product);
        }
        break;
      }
      Mover::StartMotionWait(p);
      p.restFrame_ = kHomeProductRest;
      Resident::AddDiary(*r, CitizenDiaryData::ID::GET_PET, Define::CITIZEN_HAPPINESS[9], product->name_);
    }
    // Cleared so that the product takes effect once; the next run moves on to the letter and the
    // pay.
    p.motionProduct_ = nullptr;
    return true;
  }
  // 10. A letter read.
  if (ReadLetter(p, *r, *house)) return true;
  // 12./13. The pay balloon, after the rest and the products.
  if (p.salary_ >= 1) {
    // The pay takes two passes. The first starts the GET_MONEY motion and rests for its length;
    // the next finds that motion, shows the balloon and sets salary_ to 0, which closes this
    // stage.
    if (p.IsMotion(MotionData::ID::GET_MONEY)) {
      p.SetFukidashi(PayText().With(String::FromUtf8(std::to_string(p.salary_))), Creature::FUKI_BLUE);
      p.restFrame_ = kHomePayRest;
      p.salary_ = 0;
      Mover::StartMotionWait(p);
    } else {
      Mover::StartMotion(p, MotionData::ID::GET_MONEY, 0);
      p.restFrame_ = MotionData::GetMaxFrame(MotionData::ID::GET_MONEY, HomeAge::ADULT);
    }
    return true;
  }
  // 11.1/11.2 The phone.
  if (PhoneCall::AtHome(p, *r)) return true;
  // 11.3 The decision.
  p.chainNum_ = p.chainMax_ = Resident::GetChainNum(*r);
  // A delay holds back only the decision; the stages above have already had their turn in this
  // run.
  if (p.delay_ > 0) {
    --p.delay_;
    return true;
  }
  const POS at = p.GetCrntPos();
  const StructPos front = p.map_ ? p.map_->GetFrontPos(at.X, at.Y, false) : StructPos{};
  // The search for something to do starts from the front cell, where the resident will step out,
  // or from the house's own cell when there is no front.
  const int32_t result = Action::InitAction(p, front.X < 0 ? at.X : front.X, front.X < 0 ? at.Y : front.Y, nullptr);
  p.Human::Reset();
  using R = Action::INIT_ACTION_RESULT;
  if (result == R::SUCCESS) {
    // Now and then a resident sets out glowing with an aura.
    if (LibRandom::Random(100) < Requests::GetAuraRate(*r) && !Home_IsSick(*r)) {
      Requests::SetAura(*r, Citizen::AURA::_1);
      p.AddScript(HomeID::START_MOTION, {MotionData::ID::HANDS_UP, 1});
      p.AddScript(HomeID::START_MOTION, {MotionData::ID::WAIT, 0});
      p.AddScript(HomeID::FUKIDASHI, {FukidashiData::ID::Aura, 100, 20});
      p.AddScript(HomeID::WAIT, 20);
    }
    // EXIT_HOUSE joins the house's queue and GO_OUT_HOUSE waits for that entry to go, so they must
    // stay in this order.
    p.AddScript(HomeID::EXIT_HOUSE, 0);
    p.AddScript(HomeID::GO_OUT_HOUSE, 0);
    return false;
  }
  // Without something to do the resident rests before the next decision, so the search is not made
  // on every run.
  p.restFrame_ = Home_HomeRestFrame();
  if (result == R::WORK_FAILED) {
    Mover::StartMotionWait(p);
    p.SetFukidashi(FukidashiData::GetRandText(FukidashiData::ID::Work_Failed), Visit::FUKI_WARN);
    if (app.IsTimeZone(HomeTZ::AFTERNOON)) {
      p.isRouteFailed_ = true;
      app.ExecEvent(25, stage::util::Language::LT(String(u"職場"), String()));
    }
    return true;
  }
  if (result == R::FAILED && ShowReserveFailed(p)) return true;
  // A home motion: a letter waiting is read first; else by day a product,
  // sickness or a house motion, asleep at night.
  HomeMotion::StartRandomMotion(p);
  p.isDirTurn_ = false;
  if (p.IsMotion(MotionData::ID::SLEEP)) {
    r->aura_ = Citizen::AURA::NONE;
    // isChargeHappiness_ keeps the night's happiness from being counted twice, as a sleeping
    // resident comes through here repeatedly.
    if (app.IsTimeZone(HomeTZ::NIGHT) && !r->isChargeHappiness_) {
      // Taken before the gain is added, since the pop-up is given the old value together with the
      // change.
      const int32_t before = r->happiness_;
      const int32_t h0 = r->tmpHappiness_;
      Resident::AddHappiness(*r, h0);
      // Only a gain feeds the fever and the town's saved sum, and the sum is left alone on
      // holidays.
      if (h0 > 0) {
        if (app.fever_) app.fever_->AddValue(h0);
        if (!app.isHoliday()) {
          app.SetSaveI(AppData::SAVEI_TMP_HAPPINESS,
                       std::min(app.SaveI(AppData::SAVEI_TMP_HAPPINESS) + h0, kHomeSaveCountMax));
        }
      }
      Home_AddPopUp(p, HOME_POP_HAPPINESS, kHomeHappinessFrames, before, Resident::GetHappinessMax(*r), h0);
      r->tmpHappiness_ = 0;
      r->isChargeHappiness_ = true;
    }
    // The happiness pop-up should not be covered by the sleep balloon, so the balloon waits for a
    // later run.
    if (!p.popUpList_.empty()) return true;
    Mover::SetFukidashi(p, FukidashiData::ID::Sleep, Action::GetFukidashiRate(kHomeRateAsleep), 20,
                        Creature::FUKI_BLUE);
    return true;
  }
  const int32_t rate = Action::GetFukidashiRate(kHomeRateAtHome);
  // What shows over a resident staying in: a motion of a product used
  // speaks for itself; sick in bed only the icon; a couple whose full house
  // leaves no room for a baby says so; else by day the icon or, on a bad
  // day, the weather, and by night the evening or the icon.
  const bool sick = p.IsMotion(MotionData::ID::SICK);
  int32_t balloon = FukidashiData::ID::NONE;
  bool withIcon = false;
  if (sick) {
    withIcon = true;
  } else if (!p.IsHouseMotion()) {
    if (p.motionData_ && p.motionData_->HasFukidashi()) balloon = p.motionData_->fukidashiId_;
  } else if (Friendship::IsMarried(*r) && house->babyPeriod_ > 3 && house->IsCitizenFull()) {
    balloon = FukidashiData::ID::Born_Baby_Failed;
  } else {
    if (Walker::IsActivityTime(p)) {
      if (result == R::WEATHER && LibRandom::Random(2) == 0) {
        balloon = FukidashiData::ID::Bad_Weather;
      } else {
        withIcon = true;
      }
    } else if (LibRandom::Random(2) == 0) {
      balloon = FukidashiData::ID::Evening;
    } else {
      withIcon = true;
    }
    // About half the time the resident also turns around while idling.
    if (LibRandom::Random(2) == 0) p.isDirTurn_ = true;
  }
  if (withIcon) {
    // A request outranks every other icon and comes without a balloon.
    if (r->hasRequest_) {
      p.icon_ = Human::ICON::INFORM;
    } else if (std::array<int32_t, Requests::ICON_KINDS> icons{}; const int32_t n = Requests::GetIconList(*r, icons)) {
      // One of the n icons found is drawn at random, so several troubles take turns over time.
      const int32_t icon = icons[static_cast<size_t>(LibRandom::Random(n))];
      if (icon != Human::ICON::NONE) {
        p.icon_ = icon;
        if (!sick) balloon = Home_IconFukidashi(icon);
      }
    }
  }
  if (balloon != FukidashiData::ID::NONE) Mover::SetFukidashi(p, balloon, rate, 20, Creature::FUKI_BLUE);
  return true;
}

void Home::Script_ExitHouse(Psnger& p) {
  // Only joins the queue with its wait; Script_GoOutHouse does the leaving.
  if (auto house = Home_HouseOf(p)) house->AddExitQueue(p.citizenId_, kHomeExitWait);
}

bool Home::Script_GoOutHouse(Psnger& p) {
  Map* map = p.map_;
  const POS at = p.GetCrntPos();
  const StructPos front = map ? map->GetFrontPos(at.X, at.Y, false) : StructPos{};
  std::optional<POS> door;
  // The door is the house's cell beside the front, as on the way in.
  if (map && front.X >= 0) door = Action::GetBuildingPos(*map, &at, front.X, front.Y, false);
  auto house = Home_HouseOf(p);
  if (front.X >= 0 && door) {
    p.isInside_ = false;
    if (p.type_ == CitizenData::TYPE::CITIZEN && house) {
      Home_PutOnHouse(p, *house);
      for (const auto& q : house->exitQueueList_) {
        // Still in the queue, so the step repeats. What follows must happen once per outing, such
        // as the count, the baby and the pet, and therefore stands after this test.
        if (q && q->citizenId_ == p.citizenId_) return true;
      }
      if (auto r = Home_CitizenOf(p)) Resident::AddGoOutNum(*r);
      // A baby at home goes along in the baby car and leaves the staying list; Script_ArriveHouse
      // puts it back.
      if (auto baby = Home_FirstBaby(*house); baby && house->IsStaying(baby->id_) && !IsAgeOf(p, HomeAge::BABY)) {
        p.hasBabyCar_ = true;
        house->RemoveStaying(baby->id_);
      }
      if (house->pet_ && !Service<MapServices>::Get()->IsPetHidden(*house->pet_)) {
        // Any pet value of the town other than 0 makes the pet come along each time; otherwise it
        // does so on 60 draws of 100.
        const bool always = TownRevitalization::GetTownRevitalizationValue(EnumData::TownRevitalizationGroup::Pet) != 0;
        if (always || LibRandom::Random(100) < kHomePetRate) {
          // The house's pet fades out while it walks along.
          house->pet_->Hide(false);
          // The walking pet is a separate object with the same id. The house keeps its own, hidden
          // until the walker is home again.
          p.pet_ = std::make_shared<Pet>();
          PetSteps::InitWalking(*p.pet_, house->pet_->id_, p);
          Home_AddSaveCount(AppData::SAVEI_WITH_PET_COUNT);
        }
      }
      house->RemoveStaying(p.citizenId_);
    }
    // The walker is hidden, moved to the door and given the front cell as goal before being shown,
    // so the jump to the door is not seen.
    p.AddScript(HomeID::HIDE, 1);
    p.AddScript(HomeID::SET_POS, {door->X, door->Y});
    p.AddScript(HomeID::SET_GOAL, {front.X, front.Y, 1});
    p.AddScript(HomeID::VIEW, 0);
    p.AddScript(HomeID::WALK, 0);
    p.AddScript(HomeID::GO_TO_BUILDING, 0);
    if (p.pet_) {
      using PetID = Pet::SCRIPT_ID;
      // The pet gets the same way out, but waits first so that it follows behind its owner.
      PetSteps::Give(p, PetID::WAIT, {PetSteps::FollowStep(*p.pet_)});
      PetSteps::Give(p, PetID::SET_POS, {door->X, door->Y});
      PetSteps::Give(p, PetID::SET_GOAL, {front.X, front.Y, 0});
      PetSteps::Give(p, PetID::VIEW, {0});
      PetSteps::Give(p, PetID::WALK, {0});
    }
    return false;
  }
  if (p.type_ != CitizenData::TYPE::CITIZEN) {
    p.AddScript(HomeID::DISAPPEAR, 0);
    return false;
  }
  // Without a way out the queue entry has to go, or it would stay behind in the house's list. The
  // resident then arrives again and goes on living at home.
  if (house) house->RemoveExitQueue(p.citizenId_);
  p.AddScript(HomeID::ARRIVE_HOUSE, 0);
  return false;
}

}  // namespace ardel::game
