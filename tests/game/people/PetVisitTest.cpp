// A pet on its owner's visits: it walks to the building with its owner, goes
// in and comes out with it, waits through the owner's first-visit and
// start-of-work motions, steps down when its owner gets off a vehicle and
// stops when its owner starts a talk; and the waiting line at the door of a
// full building.
#include <gtest/gtest.h>

#include "game/people/Action.h"
#include "game/people/PetSteps.h"
#include "game/people/Resident.h"
#include "game/people/Visit.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;
using PetID = Pet::SCRIPT_ID;
using A = ChipModelData::ACTION;

std::shared_ptr<Citizen> Resident1(const String& id) {
  auto c = std::make_shared<Citizen>();
  Resident::Init(*c, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, id, String(), nullptr,
                 Array<String>(0));
  c->money_ = 500;
  return c;
}

std::vector<int32_t> PetSteps_(const Pet& pet) {
  std::vector<int32_t> out;
  for (const auto& s : pet.script_) out.push_back(s->id_);
  return out;
}

class PetVisitTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
    PeopleLayout l(8, 3);
    for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
    l.Cell(4, 0, pids::GRASS, pids::SHOP);
    map_ = StartMap(l);
    shop_ = map_->FindBuilding(4, 0);
  }
  // A resident walker on (x, 1) with a pet walking along.
  std::shared_ptr<Psnger> Owner(int32_t x, const String& id) {
    auto p = Place(*map_, x, 1, CitizenData::TYPE::CITIZEN);
    p->citizenId_ = id;
    residents_.push_back(Resident1(id));
    p->citizen_ = residents_.back();
    p->pet_ = std::make_shared<Pet>();
    PetSteps::InitWalking(*p->pet_, pids::PET, *p);
    Mover::SetPos(*p->pet_, POS(x, 1));
    p->pet_->View(true);
    return p;
  }

  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> shop_;
  std::vector<std::shared_ptr<Citizen>> residents_;
};

// On foot the pet walks to the shop's front with its owner, goes in and
// fades out with it, and comes out again behind it, on view at the front.
TEST_F(PetVisitTest, APetGoesInAndOutOfAShopWithItsOwner) {
  auto p = Owner(0, String(u"r1"));
  Action::InitGoal(*p, shop_, 4, 0, A::VISIT, 10);
  p->AddScript(ID::GO_TO_BUILDING, 0);
  bool petHiddenInside = false, ownerInside = false;
  int32_t f = 0;
  for (; f < 800; ++f) {
    const int32_t head = p->script_.empty() ? -1 : p->script_[0]->id_;
    if (head == ID::STAY_BUILDING) {
      ownerInside = true;
      petHiddenInside = petHiddenInside || p->pet_->render_ == 255;
    }
    if (head == ID::OUT_OF_BUILDING) break;
    Walker::Update(*p);
  }
  ASSERT_LT(f, 800);
  EXPECT_TRUE(ownerInside);
  EXPECT_TRUE(petHiddenInside);
  // Out again: the pet follows to the front cell and is seen there.
  for (int32_t i = 0; i < 200 && !p->pet_->script_.empty(); ++i) Walker::Update(*p);
  ASSERT_NE(p->pet_, nullptr);
  EXPECT_TRUE(p->pet_->script_.empty());
  EXPECT_TRUE(p->pet_->crntPos_->Equals(4, 1));
  EXPECT_LT(p->pet_->render_, 255);
  const auto& done = p->pet_->bkScript_;
  std::vector<int32_t> last;
  for (size_t i = done.size() >= 5 ? done.size() - 5 : 0; i < done.size(); ++i) last.push_back(done[i]->id_);
  EXPECT_EQ(last, (std::vector<int32_t>{PetID::WAIT, PetID::SET_POS, PetID::SET_GOAL, PetID::VIEW, PetID::WALK}));
}

// The pet waits as long as its owner's motion lasts: the first visit of a
// building type, the start of work, and the outcome of a job interview
// (10 frames more).
TEST_F(PetVisitTest, APetWaitsThroughItsOwnersMotions) {
  struct Case {
    const char* name;
    int32_t motion, extra;
  };
  const Case cases[] = {{"first visit", MotionData::ID::FIRST_VISIT, 0},
                        {"start of work", MotionData::ID::HANDS_UP, 0},
                        {"interview passed", MotionData::ID::HAPPY, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Owner(4, String(u"w1"));
    if (c.motion == MotionData::ID::FIRST_VISIT) {
      Action::InitGoal(*p, shop_, 4, 0, A::VISIT, 10);
      Visit::AddVisitHistory(*p, *shop_);
    } else if (c.motion == MotionData::ID::HANDS_UP) {
      shop_->modelData_->workerMax_ = 1;
      shop_->workerList_ = {String(u"w1")};
      Action::InitGoal(*p, shop_, 4, 0, A::WORK, 10);
      p->AddScript(ID::INTO_BUILDING, 0);
      Walker::ExecuteScript(*p);
      EXPECT_EQ(shop_->workQueueList_.size(), 1u);
      EXPECT_EQ(p->fukiFrame_, 15);
    } else {
      p->recruitResult_ = Psnger::RECRUIT_RESULT::SUCCESS;
      Visit::Script_OutOfBuilding(*p, 1);
    }
    const auto& steps = p->pet_->script_;
    const auto wait = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s->id_ == PetID::WAIT; });
    ASSERT_NE(wait, steps.end());
    EXPECT_EQ((*wait)->value_[0], MotionData::GetMaxFrame(c.motion, CitizenData::AGE::ADULT) + c.extra);
    EXPECT_GT((*wait)->value_[0], 0);
    shop_->workQueueList_.clear();
    shop_->workerList_.clear();
    shop_->visitQueueList_.clear();
    shop_->modelData_->workerMax_ = 0;
  }
}

// Getting off a vehicle puts the pet on the owner's cell, fading in, facing
// the owner's way, waiting its follow time; starting a talk stops it.
TEST_F(PetVisitTest, APetStepsDownWithItsOwnerAndStopsForATalk) {
  auto p = Owner(2, String(u"r1"));
  p->pet_->Hide(true);
  Mover::SetPos(*p->pet_, POS(6, 1));
  p->isUseVehicle_ = true;
  p->productVehicleData_ = Product(pids::CAR);
  p->dir_ = Creature::DIR_FRONT_LEFT;
  p->AddScript(ID::GET_OFF, 0);
  for (int32_t i = 0; i < 20 && !p->script_.empty(); ++i) Walker::ExecuteScript(*p);
  ASSERT_TRUE(p->script_.empty());
  EXPECT_FALSE(p->isUseVehicle());
  Pet& pet = *p->pet_;
  EXPECT_TRUE(pet.crntPos_->Equals(2, 1));
  EXPECT_EQ(pet.crntX_, p->crntX_);
  EXPECT_EQ(pet.crntY_, p->crntY_);
  EXPECT_TRUE(pet.view_);
  EXPECT_EQ(pet.dir_, Creature::DIR_FRONT_LEFT);
  EXPECT_EQ(pet.wait_, PetSteps::FollowStep(pet));

  pet.AddScript(PetID::SET_GOAL, {6, 1, 0});
  pet.AddScript(PetID::WALK, {1});
  Mover::SetGoal(pet, 6, 1, false);
  ASSERT_FALSE(pet.move_.empty());
  p->AddScript(ID::START_TALK, 0);
  Walker::ExecuteScript(*p);
  EXPECT_TRUE(pet.move_.empty());
  EXPECT_EQ(PetSteps_(pet), (std::vector<int32_t>{PetID::MOTION_WAIT}));
  pet.wait_ = 0;
  PetSteps::Update(pet);
  EXPECT_EQ(pet.motion_, Pet::MOTION::WAIT);
  EXPECT_EQ(pet.sebId_, Pet::MT_PET_WAIT_FRONT);
}

// A full shop with a waiting line of one: the first to come waits in the
// line short of the door and goes in once a place is free; a second one
// finds the line full and turns away.
TEST_F(PetVisitTest, AFullShopKeepsAWaitingLineAtItsDoor) {
  shop_->modelData_->visitWaitingMax_ = 1;
  shop_->visitQueueList_ = {std::make_shared<MapQueue>(String(u"x1"), CitizenData::TYPE::CITIZEN, 0),
                            std::make_shared<MapQueue>(String(u"x2"), CitizenData::TYPE::CITIZEN, 1)};
  auto first = Owner(4, String(u"q1"));
  Action::InitGoal(*first, shop_, 4, 0, A::VISIT, 10);
  first->AddScript(ID::INTO_BUILDING, 0);
  Walker::ExecuteScript(*first);
  EXPECT_EQ(shop_->waitingList_, (std::vector<String>{String(u"q1")}));
  ASSERT_FALSE(first->script_.empty());
  EXPECT_EQ(first->script_.front()->id_, ID::WAIT_BUILDING);
  EXPECT_EQ(first->pet_->script_.back()->id_, PetID::SET_GOAL);

  auto second = Owner(3, String(u"q2"));
  Action::InitGoal(*second, shop_, 4, 0, A::VISIT, 10);
  second->AddScript(ID::INTO_BUILDING, 0);
  Walker::ExecuteScript(*second);
  EXPECT_EQ(second->goal_, nullptr);
  EXPECT_EQ(shop_->waitingList_.size(), 1u);
  ASSERT_FALSE(second->script_.empty());
  EXPECT_EQ(second->script_.back()->id_, ID::GET_ACTION);

  // While the shop is full the first one stands short of the door.
  const int32_t startY = first->crntY_;
  for (int32_t i = 0; i < 100; ++i) Walker::ExecuteScript(*first);
  EXPECT_EQ(first->script_.front()->id_, ID::WAIT_BUILDING);
  EXPECT_FALSE(first->move_.empty());
  EXPECT_NE(first->crntY_, startY);
  // A place frees: it walks the rest, leaves the line and goes in.
  shop_->visitQueueList_.pop_back();
  for (int32_t i = 0; i < 100 && first->script_.front()->id_ == ID::WAIT_BUILDING; ++i) Walker::ExecuteScript(*first);
  EXPECT_TRUE(first->move_.empty());
  EXPECT_TRUE(shop_->waitingList_.empty());
  ASSERT_EQ(shop_->visitQueueList_.size(), 2u);
  EXPECT_EQ(shop_->visitQueueList_.back()->citizenId_, String(u"q1"));
  std::vector<int32_t> next;
  for (const auto& s : first->script_) next.push_back(s->id_);
  EXPECT_NE(std::find(next.begin(), next.end(), ID::ARRIVE_BUILDING), next.end());
  EXPECT_EQ(first->pet_->script_.back()->id_, PetID::HIDE);
}

// A guarded walk that loses its way (here: its goal is gone) sends the
// owner to choose again; its pet drops its own steps and stands for its
// follow time, so it does not walk on alone.
TEST_F(PetVisitTest, ALostOwnersPetDropsItsStepsAndWaitsItsFollowTime) {
  auto p = Owner(0, String(u"r1"));
  Pet& pet = *p->pet_;
  pet.id_ = pids::SLOW_PET;
  ASSERT_EQ(PetSteps::FollowStep(pet), 12);
  ASSERT_TRUE(Mover::SetGoal(*p, 6, 1, true));
  p->AddScript(ID::WALK, 1);
  pet.AddScript(PetID::SET_GOAL, {6, 1, 0});
  pet.AddScript(PetID::WALK, {1});
  Walker::ExecuteScript(*p);
  ASSERT_EQ(p->script_.size(), 1u);
  EXPECT_EQ(p->script_.front()->id_, ID::GET_ACTION);
  EXPECT_TRUE(p->move_.empty());
  EXPECT_TRUE(pet.script_.empty());
  EXPECT_EQ(pet.wait_, 12);
  // It stays where it stood while it waits.
  const int32_t x = pet.crntX_;
  for (int32_t f = 0; f < 12; ++f) PetSteps::Update(pet);
  EXPECT_EQ(pet.crntX_, x);
  EXPECT_EQ(pet.wait_, 0);
}

}  // namespace
}  // namespace ardel::game::testing
