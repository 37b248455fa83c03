// Pets and ships: the pet at home keeps its stay-at-home step through the
// day and the night; a pet follows its resident out of the house and back
// in; a ship moors, fades out at night and in again by day; pets and ships
// come back from their saved bytes.
#include <gtest/gtest.h>

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/LibRandom.h"
#include "game/people/Home.h"
#include "game/people/PetSteps.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;
using PetID = Pet::SCRIPT_ID;

constexpr int32_t kPetMorning = 1, kPetEvening = 10, kPetNight = 12;

void SetPetHour(int32_t hour) { AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, hour); }

std::vector<int32_t> StepIds(const ArenaList<std::shared_ptr<PetScript>>& steps) {
  std::vector<int32_t> out;
  for (const auto& s : steps) out.push_back(s->id_);
  return out;
}

template <class T>
std::vector<uint8_t> SavedBytes(const T& object) {
  java::io::ByteArrayOutputStream os;
  object.Serialize(os);
  auto a = os.ToByteArray();
  return std::vector<uint8_t>(a.begin(), a.end());
}

class PetStepsTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    PeopleLayout layout(8, 8);
    for (int32_t x = 0; x < 8; ++x) layout.Cell(x, 4, pids::ROAD);
    map_ = StartMap(layout);
    map_->Build(POS(3, 3), 0, pids::HOUSE, false, 0, 0, false, true);
    house_ = map_->FindBuilding(3, 3);
    citizen_ = Service<MapServices>::Get()->NewCitizen(0, CitizenData::AGE::ADULT, String(u"r1"), String());
    map_->AddNewCitizen(*house_, citizen_);
    walker_ = Place(*map_, 3, 3, CitizenData::TYPE::CITIZEN);
    SetPetHour(kPetMorning);
  }
  // The house's pet, brought home and on view.
  Pet& PetAtHome() {
    house_->pet_ = std::make_shared<Pet>();
    PetSteps::InitAtHome(*house_->pet_, pids::PET);
    house_->pet_->View(true);
    return *house_->pet_;
  }

  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> house_;
  std::shared_ptr<Citizen> citizen_;
  std::shared_ptr<Psnger> walker_;
};

TEST_F(PetStepsTest, APetAtHomeNeverLeavesItsStayHomeStep) {
  Pet& pet = PetAtHome();
  EXPECT_EQ(pet.id_, pids::PET);
  // A step queued behind the stay-at-home one must never run.
  pet.AddScript(PetID::DISAPPEAR, 0);
  struct Case {
    int32_t hour, motion, seb;
  };
  const Case cases[] = {{kPetMorning, Pet::MOTION::WAIT, Pet::MT_PET_WAIT_FRONT},
                        {kPetNight, Pet::MOTION::SLEEP, Pet::MT_PET_SLEEP},
                        {kPetEvening, Pet::MOTION::WAIT, Pet::MT_PET_WAIT_FRONT},
                        {kPetNight, Pet::MOTION::SLEEP, Pet::MT_PET_SLEEP}};
  for (const Case& c : cases) {
    SetPetHour(c.hour);
    // The house runs its pet on every tick of the town.
    for (int32_t i = 0; i < 40; ++i) house_->UpdateHouse(*map_);
    SCOPED_TRACE(c.hour);
    EXPECT_EQ(pet.motion_, c.motion);
    EXPECT_EQ(pet.sebId_, c.seb);
    EXPECT_EQ(StepIds(pet.script_), (std::vector<int32_t>{PetID::STAY_HOME, PetID::DISAPPEAR}));
    EXPECT_TRUE(pet.bkScript_.empty());
    EXPECT_FALSE(pet.delete_);
  }
}

TEST_F(PetStepsTest, APetFollowsItsResidentOutAndBackHome) {
  Pet& atHome = PetAtHome();
  // The first seed whose outing takes the pet along.
  for (int32_t seed = 1; seed < 100 && !walker_->pet_; ++seed) {
    LibRandom::SetRandSeed(seed);
    walker_->script_.clear();
    walker_->AddScript(ID::GO_OUT_HOUSE, 0);
    house_->stayCitizenIdList_ = {String(u"r1")};
    Walker::ExecuteScript(*walker_);
  }
  ASSERT_NE(walker_->pet_, nullptr);
  Pet& pet = *walker_->pet_;
  EXPECT_EQ(pet.id_, pids::PET);
  EXPECT_FALSE(pet.isView());
  EXPECT_EQ(StepIds(pet.script_),
            (std::vector<int32_t>{PetID::WAIT, PetID::SET_POS, PetID::SET_GOAL, PetID::VIEW, PetID::WALK}));
  // The pet walks out to the front cell and stands there on view; the
  // house's own pet has faded out meanwhile.
  for (int32_t i = 0; i < 100 && !pet.script_.empty(); ++i) PetSteps::Update(pet);
  EXPECT_TRUE(pet.script_.empty());
  EXPECT_TRUE(pet.crntPos_->Equals(3, 4));
  EXPECT_EQ(pet.render_, 0);
  EXPECT_EQ(pet.motion_, Pet::MOTION::WALK);
  for (int32_t i = 0; i < 10; ++i) house_->UpdateHouse(*map_);
  EXPECT_EQ(atHome.render_, 255);
  EXPECT_TRUE(Service<MapServices>::Get()->IsPetHidden(atHome));

  // Home again along the road: the pet walks and goes in with its owner,
  // and only once its own steps are done is it let go and the house's pet
  // seen.
  walker_->script_.clear();
  walker_->move_.clear();
  Mover::SetPos(*walker_, POS(1, 4));
  walker_->AddScript(ID::GO_TO_HOME, 0);
  bool petWentIn = false;
  int32_t frame = 0;
  for (; frame < 600 && walker_->pet_; ++frame) {
    Walker::Update(*walker_);
    if (walker_->pet_ && !walker_->pet_->script_.empty() && walker_->pet_->script_.front()->id_ == PetID::HIDE) {
      petWentIn = true;
    }
  }
  EXPECT_TRUE(petWentIn);

  EXPECT_EQ(walker_->pet_, nullptr);
  EXPECT_FALSE(walker_->script_.empty());
  EXPECT_EQ(walker_->script_.front()->id_, ID::STAY_HOME);
  EXPECT_TRUE(atHome.view_);
  for (int32_t i = 0; i < 10; ++i) house_->UpdateHouse(*map_);
  EXPECT_EQ(atHome.render_, 0);
  EXPECT_EQ(StepIds(atHome.script_), (std::vector<int32_t>{PetID::STAY_HOME}));
}

TEST_F(PetStepsTest, AShipMooredAtAHarbourFadesOutAtNightAndInByDay) {
  auto& services = *Service<MapServices>::Get();
  std::shared_ptr<Ship> ship = services.NewShip(*map_, POS(6, 2), Creature::DIR_BACK_RIGHT);
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(ship->crntPos_->Equals(6, 2));
  EXPECT_EQ(ship->dir_, Creature::DIR_BACK_RIGHT);
  EXPECT_EQ(ship->width_, Ship::WIDTH);
  EXPECT_EQ(ship->height_, Ship::HEIGHT);
  EXPECT_EQ(ship->render_, 255);
  // A step behind the mooring never runs: the ship stays.
  ship->AddScript(Ship::SCRIPT_ID::DISAPPEAR, 0);
  struct Case {
    int32_t hour, render;
  };
  for (const Case& c : {Case{kPetEvening, 0}, Case{kPetNight, 255}, Case{kPetMorning, 0}}) {
    SetPetHour(c.hour);
    for (int32_t i = 0; i < 8; ++i) services.UpdateShip(*ship);
    SCOPED_TRACE(c.hour);
    EXPECT_EQ(ship->render_, c.render);
    ASSERT_EQ(ship->script_.size(), 2u);
    EXPECT_EQ(ship->script_.front()->id_, Ship::SCRIPT_ID::MOORING);
    EXPECT_TRUE(ship->bkScript_.empty());
    EXPECT_FALSE(ship->delete_);
  }
}

// A step dropped from a pet's kept history is made over into the next step
// queued: the pet saves the same bytes as one whose steps are new.
TEST_F(PetStepsTest, AStepMadeOverFromADroppedOneSavesAsANewOne) {
  const auto step = [](int32_t id, std::vector<int32_t> values) {
    auto s = std::make_shared<PetScript>();
    s->id_ = id;
    s->value_.assign(values.begin(), values.end());
    return s;
  };
  Pet fresh;
  PetSteps::InitWalking(fresh, pids::PET, *walker_);
  fresh.script_ = {step(PetID::SET_GOAL, {3, 4, 0}), step(PetID::WALK, {2}), step(PetID::WAIT, {})};
  Pet reused;
  PetSteps::InitWalking(reused, pids::PET, *walker_);
  std::vector<PetScript*> dropped;
  for (int32_t i = 0; i < 3; ++i) {
    auto used = step(PetID::MOTION_WAIT, {9, 9, 9, 9, 9, 9, 9});
    dropped.push_back(used.get());
    Pet::KeepSpareScript(std::move(used));
  }
  const std::vector<int32_t> none;
  reused.AddScript(PetID::SET_GOAL, {3, 4, 0});
  reused.AddScript(PetID::WALK, 2);
  reused.AddScript(PetID::WAIT, none);
  ASSERT_EQ(reused.script_.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(reused.script_[i].get(), dropped[2 - i]) << "step " << i << " made over";
  EXPECT_EQ(SavedBytes(reused), SavedBytes(fresh));
}

TEST_F(PetStepsTest, PetsAndShipsComeBackFromTheirSavedBytes) {
  // A walking pet in mid-queue, and a moored ship.
  auto pet = std::make_shared<Pet>();
  PetSteps::InitWalking(*pet, pids::PET, *walker_);
  pet->AddScript(PetID::SET_GOAL, {3, 4, 0});
  pet->AddScript(PetID::WALK, {2});
  pet->bkScript_.push_back(std::make_shared<PetScript>());
  pet->crntX_ = 17;
  const auto bytes = SavedBytes(*pet);
  ASSERT_GE(bytes.size(), 4u);
  // The pet's own fields come first, with no mark before them: its sheet,
  // then its motion.
  ASSERT_GE(bytes.size(), 8u);
  const auto sheet = static_cast<uint8_t>(pet->sebId_), motion = static_cast<uint8_t>(pet->motion_);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<uint8_t>{0, 0, 0, sheet, 0, 0, 0, motion}));
  Pet loaded;
  java::io::ByteArrayInputStream in(ByteArray::FromVector(bytes));
  loaded.Deserialize(in);
  EXPECT_EQ(SavedBytes(loaded), bytes);
  EXPECT_EQ(StepIds(loaded.script_), (std::vector<int32_t>{PetID::SET_GOAL, PetID::WALK}));
  EXPECT_EQ(loaded.script_[0]->value_, (std::vector<int32_t>{3, 4, 0}));
  EXPECT_EQ(loaded.bkScript_.size(), 1u);
  EXPECT_EQ(loaded.motion_, Pet::MOTION::WALK);
  EXPECT_EQ(loaded.crntX_, 17);
  EXPECT_EQ(loaded.render_, 255);

  auto ship = Service<MapServices>::Get()->NewShip(*map_, POS(6, 2), 1);
  const auto shipBytes = SavedBytes(*ship);
  Ship loadedShip;
  java::io::ByteArrayInputStream shipIn(ByteArray::FromVector(shipBytes));
  loadedShip.Deserialize(shipIn);
  EXPECT_EQ(SavedBytes(loadedShip), shipBytes);
  EXPECT_TRUE(loadedShip.crntPos_->Equals(6, 2));
  EXPECT_FALSE(loadedShip.delete_);
}

}  // namespace
}  // namespace ardel::game::testing
