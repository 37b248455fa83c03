// The people's answers to the town map.
#include "game/people/PeopleMapServices.h"

#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/map/services/Spares.h"
#include "game/people/Action.h"
#include "game/people/BirdFlight.h"
#include "game/people/Friendship.h"
#include "game/people/PetSteps.h"
#include "game/people/PhoneCall.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/state/AppData.h"

namespace ardel::game {

void PeopleMapServices::UpdatePsnger(Psnger& walker) { Walker::Update(walker); }

void PeopleMapServices::InitPsngerScript(Psnger& walker) { Walker::InitScript(walker); }

void PeopleMapServices::ResetPsnger(Psnger& walker) { Walker::Reset(walker); }

void PeopleMapServices::DeletePsnger(Psnger& walker) { Walker::Delete(walker); }

void PeopleMapServices::HidePsnger(Psnger& walker) {
  Walker::Reset(walker);
  walker.Hide(true);
}

void PeopleMapServices::AddCitizenParamValue(Citizen& citizen, int32_t paramId, int32_t value) {
  Resident::AddParamValue(citizen, paramId, value, false, 1);
}

std::shared_ptr<Psnger> PeopleMapServices::NewPsnger(Map& map, int32_t type, int32_t category, int32_t citizenDataId,
                                                     const String& citizenId, int32_t age, const POS& pos,
                                                     std::shared_ptr<Citizen> citizen) {
  auto w = std::make_shared<Psnger>();
  Walker::Init(*w, type, category, &map, citizenDataId, citizenId, age, pos);
  // A prospective resident carries its record; a resident's walker only
  // refers to the one its house keeps.
  if (citizen) {
    w->citizen_ = citizen;
    if (type != CitizenData::TYPE::CITIZEN) w->tmpCitizen_ = std::move(citizen);
  }
  return w;
}

void PeopleMapServices::SetPsngerChain(Psnger& walker, int32_t chain) { walker.chainNum_ = walker.chainMax_ = chain; }

void PeopleMapServices::PsngerDailyEvent(Psnger& walker, bool isManyCitizens) {
  Action::ExecuteDailyEvent(walker, isManyCitizens);
}

int32_t PeopleMapServices::PsngerDataId(const Psnger& walker) { return walker.id_; }

int32_t PeopleMapServices::PsngerMotionId(const Psnger& walker) {
  return walker.motionData_ ? walker.motionData_->id_ : -1;
}

std::shared_ptr<Citizen> PeopleMapServices::PsngerCitizen(const Psnger& walker) {
  if (walker.tmpCitizen_) return walker.tmpCitizen_;
  if (auto c = walker.citizen_.lock()) return c;
  return Map::GetCitizen(walker.citizenId_);
}

std::shared_ptr<Citizen> PeopleMapServices::NewCitizen(int32_t citizenDataId, int32_t age, const String& citizenId,
                                                       const String& familyName) {
  std::shared_ptr<CitizenData> data;
  for (const auto& d : Data::GetInstance().citizenData().Slots()) {
    if (d && d->id_ == citizenDataId) data = d;
  }
  auto c = std::make_shared<Citizen>();
  Resident::Init(*c, data, age, citizenId, familyName, nullptr, Array<String>(0));
  return c;
}

std::shared_ptr<Citizen> PeopleMapServices::NewBaby(const Citizen& p0, const Citizen& p1, const String& citizenId) {
  if (!p0.data_) return nullptr;
  auto baby = std::make_shared<Citizen>();
  Resident::Init(*baby, p0.data_, CitizenData::AGE::BABY, citizenId, p0.familyName_, nullptr, Array<String>(0));
  const bool p0IsFather = p0.GetGender() != CitizenData::GENDER::WOMAN;
  const Citizen& father = p0IsFather ? p0 : p1;
  const Citizen& mother = p0IsFather ? p1 : p0;
  // The grandparents are the parents' own parents, as their records name them.
  const auto grandparents = [&](const Citizen& parent, int32_t grandfather, int32_t grandmother) {
    for (const auto& g : parent.generationList_) {
      if (!g) continue;
      if (g->type_ == CitizenGeneration::TYPE::FATHER) {
        Friendship::AddGeneration(*baby, g->name_, g->data_, grandfather, g->citizenId_);
      } else if (g->type_ == CitizenGeneration::TYPE::MOTHER) {
        Friendship::AddGeneration(*baby, g->name_, g->data_, grandmother, g->citizenId_);
      }
    }
  };
  grandparents(father, CitizenGeneration::TYPE::FATHER_GRAND_FATHER, CitizenGeneration::TYPE::FATHER_GRAND_MOTHER);
  grandparents(mother, CitizenGeneration::TYPE::MOTHER_GRAND_FATHER, CitizenGeneration::TYPE::MOTHER_GRAND_MOTHER);
  Friendship::AddGeneration(*baby, father, CitizenGeneration::TYPE::FATHER);
  Friendship::AddGeneration(*baby, mother, CitizenGeneration::TYPE::MOTHER);
  // The parents' records are the map's residents; the child is added to both.
  for (const Citizen* parent : {&p0, &p1}) {
    if (auto record = Map::GetCitizen(parent->id_)) Friendship::AddGeneration(*record, *baby, CitizenGeneration::TYPE::CHILD);
  }
  // Each parameter rises by its share of the parents' sum of it.
  for (int32_t id = 0; id < CitizenParamData::ID::MAX; ++id) {
    int32_t sum = 0;
    for (const Citizen* parent : {&p0, &p1}) {
      if (const CitizenParam* p = parent->GetParam(id)) sum += p->value_;
    }
    Resident::AddParamValue(*baby, id, MapBuilding::GetChildParamGain(sum));
  }
  return baby;
}

void PeopleMapServices::ResetCitizen(Citizen& citizen) { Resident::Reset(citizen); }

void PeopleMapServices::CitizenTimeZoneEvent(Citizen& citizen) {
  Resident::ExecuteTimeZoneEvent(citizen, AppData::GetInstance().GetTimeZone());
}

void PeopleMapServices::CitizenDailyEvent(Citizen& citizen) { Resident::ExecuteDailyEvent(citizen); }

void PeopleMapServices::CitizenMonthlyEvent(Citizen& citizen) { Resident::ExecuteMonthlyEvent(citizen); }

bool PeopleMapServices::IsCitizenSick(const Citizen& citizen) {
  return citizen.condition_ && citizen.condition_->sickPeriod_ >= 1;
}

bool PeopleMapServices::HasProduct(const Citizen& citizen, int32_t productId) {
  for (const auto& p : citizen.productList_) {
    if (p && p->data_ && p->data_->id_ == productId && p->haveNum_ > 0) return true;
  }
  return false;
}

bool PeopleMapServices::IsPetHidden(const Pet& pet) { return !pet.isView(); }

void PeopleMapServices::PetUpdate(Pet& pet) { PetSteps::Update(pet); }

std::shared_ptr<Ship> PeopleMapServices::NewShip(Map& map, const POS& pos, int32_t direct) {
  auto ship = std::make_shared<Ship>();
  ShipSteps::Init(*ship, map, pos, direct);
  return ship;
}

void PeopleMapServices::UpdateShip(Ship& ship) { ShipSteps::Update(ship); }

std::shared_ptr<Bird> PeopleMapServices::NewBird(Map& map, std::shared_ptr<Bird> spare) {
  std::shared_ptr<Bird> bird = RenewedOrNew(std::move(spare));
  BirdFlight::Init(*bird, map);
  return bird;
}
void PeopleMapServices::UpdateBird(Bird& bird) { BirdFlight::Update(bird); }

std::shared_ptr<Phone> PeopleMapServices::NewPhone(const Citizen& caller, const Citizen& callee) {
  auto phone = std::make_shared<Phone>();
  PhoneCall::Init(*phone, caller, callee);
  return phone;
}
void PeopleMapServices::UpdatePhone(Phone& phone) { PhoneCall::Update(phone); }
bool PeopleMapServices::IsPhoneOver(const Phone& phone) { return PhoneCall::IsOver(phone); }
bool PeopleMapServices::IsPhoneDeleted(const Phone& phone) { return phone.delete_; }

}  // namespace ardel::game
