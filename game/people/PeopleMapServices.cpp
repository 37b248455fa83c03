// The people's answers to the town map.
#include "game/people/PeopleMapServices.h"

#include <array>

#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"
#include "game/people/Action.h"
#include "game/people/BirdFlight.h"
#include "game/people/Friendship.h"
#include "game/people/PetSteps.h"
#include "game/people/PhoneCall.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/state/AppData.h"
#include "game/state/Spares.h"

namespace ardel::game {

// This class has no fields of its own: the walker calls here hand the object on to Walker, and
// what they change lies in that object or in the game's state.
void PeopleMapServices::UpdatePsnger(Psnger& walker) { Walker::Update(walker); }

void PeopleMapServices::InitPsngerScript(Psnger& walker) { Walker::InitScript(walker); }

void PeopleMapServices::ResetPsnger(Psnger& walker) { Walker::Reset(walker); }

void PeopleMapServices::DeletePsnger(Psnger& walker) { Walker::Delete(walker); }

// Hiding comes after the reset, so the walker ends up hidden whatever the reset does to its
// visibility.
void PeopleMapServices::HidePsnger(Psnger& walker) {
  Walker::Reset(walker);
  walker.Hide(true);
}

void PeopleMapServices::LeaveCitizen(Map& map, Citizen& citizen) { map.LeaveCitizen(citizen); }

void PeopleMapServices::AddCitizenParamValue(Citizen& citizen, int32_t paramId, int32_t value) {
  Resident::AddParamValue(citizen, paramId, value, false, 1);
}

std::shared_ptr<Psnger> PeopleMapServices::NewPsnger(Map& map, int32_t type, int32_t category, int32_t citizenDataId,
                                                     const String& citizenId, int32_t age, const POS& pos,
                                                     std::shared_ptr<Citizen> citizen) {
  // In the walkers' blocks (see BlockPool.h): a walker coming takes the
  // room of one gone before.
  auto w = std::allocate_shared<Psnger>(BlockPoolAllocator<Psnger>());
  // Init gets only the ids. The link to the resident's record is set after it, so Init cannot
  // overwrite that link.
  Walker::Init(*w, type, category, &map, citizenDataId, citizenId, age, pos);
  // A prospective resident carries its record; a resident's walker only
  // refers to the one its house keeps.
  if (citizen) {
    // This copy has to come before the move in the next line, which leaves the parameter empty.
    // citizen_ is a weak reference and does not keep the record alive; tmpCitizen_ does.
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

// Gives -1 for a walker that has no motion set.
int32_t PeopleMapServices::PsngerMotionId(const Psnger& walker) {
  return walker.motionData_ ? walker.motionData_->id_ : -1;
}

// Tries the record the walker owns, then the weak link, then a search by id. The last step serves
// a walker whose link was never set or has expired, since citizenId_ stays usable without it.
std::shared_ptr<Citizen> PeopleMapServices::PsngerCitizen(const Psnger& walker) {
  if (walker.tmpCitizen_) return walker.tmpCitizen_;
  if (auto c = walker.citizen_.lock()) return c;
  return Map::GetCitizen(walker.citizenId_);
}

std::shared_ptr<Citizen> PeopleMapServices::NewCitizen(int32_t citizenDataId, int32_t age, const String& citizenId,
                                                       const String& familyName) {
  std::shared_ptr<CitizenData> data;
  // The loop runs on after a match, so if two rows shared an id the later one would be taken.
  for (const auto& d : Data::GetInstance().citizenData().Slots()) {
    if (d && d->id_ == citizenDataId) data = d;
  }
  auto c = Resident::NewCitizen();
  Resident::Init(*c, data, age, citizenId, familyName, nullptr, Array<String>());
  return c;
}

std::shared_ptr<Citizen> PeopleMapServices::NewBaby(Citizen& p0, Citizen& p1, const String& citizenId) {
  // The child takes the kind (and with it the level) of one parent and the
  // personality of one parent, two draws of their own.
  Citizen& kindParent = LibRandom::Random(2) == 0 ? p0 : p1;
  // Drawn separately from the kind, so a baby may have p0's kind and p1's personality. The family
  // name is not drawn: it is p0's in every case, which makes the order of the two arguments
  // matter.
  Citizen& natureParent = LibRandom::Random(2) == 0 ? p0 : p1;
  // Ends here before anything is written to either parent, so a null result leaves the couple as
  // it was.
  if (!kindParent.data_) return nullptr;
  auto baby = Resident::NewCitizen();
  Resident::Init(*baby, kindParent.data_, CitizenData::AGE::BABY, citizenId, p0.familyName_,
                 natureParent.citizenPersonalityData_, Array<String>{p0.lastName_, p1.lastName_});
  // Set after Init, so that the parent's level replaces whatever level Init chose.
  baby->levelData_ = kindParent.levelData_;
  // One sum per parameter id, starting at 0; a parent without that parameter adds nothing. Values
  // of 40 and 25 give 65, and the gain is worked out from the 65, not from each parent apart.
  std::array<int32_t, CitizenParamData::ID::MAX> sums{};
  for (Citizen* parent : {&p0, &p1}) {
    for (int32_t id = 0; id < CitizenParamData::ID::MAX; ++id) {
      if (const CitizenParam* p = parent->GetParam(id)) sums[static_cast<size_t>(id)] += p->value_;
    }
    // The baby's list grows while the parents are gone through, so HasProduct also sees what the
    // first parent passed on. A vehicle that both parents own is therefore added once, with a
    // count of 1.
    for (const auto& owned : parent->productList_) {
      if (owned && owned->data_ && owned->data_->IsType(ProductData::TYPE::VEHICLE) &&
          !Resident::HasProduct(*baby, *owned->data_)) {
        Resident::AddProduct(*baby, owned->data_, 1);
      }
    }
    // Decides the side of the family for this parent and for the grandparents below. Any gender
    // other than WOMAN is entered as the father.
    const bool mother = parent->GetGender() == CitizenData::GENDER::WOMAN;
    Friendship::AddGeneration(*baby, *parent,
                              mother ? CitizenGeneration::TYPE::MOTHER : CitizenGeneration::TYPE::FATHER);
    // The parent's own parents are the child's grandparents on that side.
    for (const auto& g : parent->generationList_) {
      // Only MOTHER and FATHER entries move up a step: the mother's FATHER becomes the baby's
      // MOTHER_GRAND_FATHER. The parent's own grandparent entries match neither branch, so the
      // family list ends at grandparents. Name, data and id come from the entry, so the
      // grandparent's resident record is not needed.
      if (!g) continue;
      if (g->type_ == CitizenGeneration::TYPE::MOTHER) {
        Friendship::AddGeneration(
            *baby, g->name_, g->data_,
            mother ? CitizenGeneration::TYPE::MOTHER_GRAND_MOTHER : CitizenGeneration::TYPE::FATHER_GRAND_MOTHER,
            g->citizenId_);
      } else if (g->type_ == CitizenGeneration::TYPE::FATHER) {
        Friendship::AddGeneration(
            *baby, g->name_, g->data_,
            mother ? CitizenGeneration::TYPE::MOTHER_GRAND_FATHER : CitizenGeneration::TYPE::FATHER_GRAND_FATHER,
            g->citizenId_);
      }
    }
    // Stands after the loop over generationList_, because adding the child there would change the
    // list while it is being walked.
    Friendship::AddGeneration(*parent, *baby, CitizenGeneration::TYPE::CHILD);
    Resident::AddTmpHappiness(*parent, Define::CITIZEN_HAPPINESS[3]);
    Resident::AddDiary(*parent, CitizenDiaryData::ID::NEW_BABY, Define::CITIZEN_HAPPINESS[3], baby->lastName_);
  }
  // Each parameter rises by its share of the parents' sum of it.
  for (int32_t id = 0; id < CitizenParamData::ID::MAX; ++id) {
    // Runs once, after both parents have been added up. Inside the parent loop it would apply a
    // gain for the first parent's half sum and then another for the full one.
    Resident::AddParamValue(*baby, id, MapBuilding::GetChildParamGain(sums[static_cast<size_t>(id)]));
  }
  return baby;
}

void PeopleMapServices::ResetCitizen(Citizen& citizen) { Resident::Reset(citizen); }

void PeopleMapServices::CitizenTimeZoneEvent(Citizen& citizen) {
  Resident::ExecuteTimeZoneEvent(citizen, AppData::GetInstance().GetTimeZone());
}

void PeopleMapServices::CitizenDailyEvent(Citizen& citizen) { Resident::ExecuteDailyEvent(citizen); }

void PeopleMapServices::CitizenMonthlyEvent(Citizen& citizen) { Resident::ExecuteMonthlyEvent(citizen); }

// A resident without a condition record counts as healthy, as does one whose sickPeriod_ is 0.
bool PeopleMapServices::IsCitizenSick(const Citizen& citizen) {
  return citizen.condition_ && citizen.condition_->sickPeriod_ >= 1;
}

// An entry alone is not enough: one with haveNum_ at 0 stays in the list but does not count as
// owned.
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

// The spare is taken over and may be null. Init runs on the bird in either case, so a reused one
// starts its flight anew just like a fresh one.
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
// Reads the phone's own delete_ flag, which is a separate question from IsPhoneOver: that one is
// answered by PhoneCall.
bool PeopleMapServices::IsPhoneDeleted(const Phone& phone) { return phone.delete_; }

}  // namespace ardel::game
