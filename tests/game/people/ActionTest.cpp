// The action choice: vehicles for a trip, door cells on slopes, candidates
// for sick and healthy residents, routes and the GET_ACTION step.
#include <gtest/gtest.h>

#include "game/people/Action.h"
#include "game/people/Resident.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ActionTest = PeopleTest;
using A = ChipModelData::ACTION;

std::shared_ptr<Citizen> Adult() {
  auto c = std::make_shared<Citizen>();
  Resident::Init(*c, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, String(u"r1"),
                 String(), nullptr, Array<String>(0));
  return c;
}

TEST_F(ActionTest, AShortRoadTripTakesNoVehicleAndALongerOneMayFly) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult();
  Resident::AddProduct(*c, Product(pids::HELI), 1);
  EXPECT_EQ(Action::GetProductVehicleData(*p, c.get(), 5, VehicleData::CATEGORY::ROAD), nullptr);
  EXPECT_EQ(Action::GetProductVehicleData(*p, c.get(), 6, VehicleData::CATEGORY::ROAD), Product(pids::HELI));
  // A car does not fly, and no vehicle reaches beyond its range.
  auto d = Adult();
  Resident::AddProduct(*d, Product(pids::FAST), 1);
  EXPECT_EQ(Action::GetProductVehicleData(*p, d.get(), 10, VehicleData::CATEGORY::SKY), nullptr);
  EXPECT_EQ(Action::GetProductVehicleData(*p, d.get(), 25, VehicleData::CATEGORY::ROAD), Product(pids::FAST));
  EXPECT_EQ(Action::GetProductVehicleData(*p, d.get(), 26, VehicleData::CATEGORY::ROAD), nullptr);
  // Visitors walk.
  p->type_ = CitizenData::TYPE::TOURIST;
  EXPECT_EQ(Action::GetProductVehicleData(*p, c.get(), 30, VehicleData::CATEGORY::ROAD), nullptr);
}

TEST_F(ActionTest, ADoorCellOneLayerAboveASlopeIsAcceptedAndTwoAreNot) {
  for (int32_t rise : {0, 1, 2}) {
    for (bool slope : {true, false}) {
      PeopleLayout l(6, 6);
      auto probe = StartMap(l);
      const int32_t dir = probe->GetChip(2, 2).GetDirect();
      static constexpr int32_t kMove[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
      const int32_t doorX = 3 + kMove[dir][0], doorY = 3 + kMove[dir][1];
      l.Cell(3, 3, pids::GRASS, slope ? pids::SLOPE : -1, 0);
      l.Cell(doorX, doorY, pids::GRASS, -1, rise);
      auto map = StartMap(l);
      POS building(2, 2);
      const auto door = Action::GetBuildingPos(*map, &building, 3, 3, true);
      const bool accepted = rise == 0 || (slope && rise == 1);
      EXPECT_EQ(door.has_value(), accepted) << rise << " " << slope;
      if (door) EXPECT_TRUE(door->Equals(doorX, doorY));
    }
  }
  auto map = StartMap(PeopleLayout(4, 4));
  POS building(1, 1);
  EXPECT_FALSE(Action::GetBuildingPos(*map, &building, -1, 2, true));
  EXPECT_FALSE(Action::GetBuildingPos(*map, nullptr, 1, 2, true));
}

TEST_F(ActionTest, ASickResidentIsOfferedOnlyPharmacies) {
  PeopleLayout l(8, 3);
  for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(1, 0, pids::GRASS, pids::SHOP).Cell(6, 0, pids::GRASS, pids::PHARMACY);
  auto map = StartMap(l);
  auto p = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult();
  c->money_ = 10;
  p->citizen_ = c;
  auto ids = [&](int32_t distance) {
    std::vector<int32_t> out;
    for (const auto& b : Action::GetBuildingList(*p, A::VISIT, distance, nullptr, true)) out.push_back(b->modelData_->id_);
    return out;
  };
  EXPECT_EQ(ids(-1), std::vector<int32_t>{pids::SHOP});
  Resident::SetBadCondition(*c->condition_);
  EXPECT_EQ(ids(-1), std::vector<int32_t>{pids::PHARMACY});
  EXPECT_EQ(ids(1), std::vector<int32_t>{pids::PHARMACY});
  // Without money nothing is visited.
  c->money_ = 0;
  EXPECT_TRUE(ids(-1).empty());
}

TEST_F(ActionTest, AWalkerChoosesAReachableBuildingAndGoesThere) {
  PeopleLayout l(8, 3);
  for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(5, 0, pids::GRASS, pids::SHOP);
  auto map = StartMap(l);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  auto p = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  auto c = Adult();
  c->money_ = 10;
  p->citizen_ = c;
  p->AddScript(Walker::ID::GET_ACTION, 0);
  Walker::ExecuteScript(*p);
  ASSERT_TRUE(p->goal_);
  EXPECT_EQ(p->goal_->GetBuilding(), map->FindBuilding(5, 0));
  EXPECT_TRUE(p->goal_->pos_->Equals(5, 0));
  EXPECT_EQ(p->goal_->buildingAction_, A::VISIT);
  EXPECT_EQ(p->goal_->buildingStayTime_, 40);
  ASSERT_EQ(p->script_.size(), 1u);
  EXPECT_EQ(p->script_[0]->id_, Walker::ID::GO_TO_BUILDING);
  // At night nobody goes out.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 12);
  auto q = Place(*map, 0, 1, CitizenData::TYPE::CITIZEN);
  q->citizen_ = c;
  q->AddScript(Walker::ID::GET_ACTION, 0);
  Walker::ExecuteScript(*q);
  EXPECT_FALSE(q->goal_);
  EXPECT_EQ(q->script_[0]->id_, Walker::ID::GO_TO_HOME);
}

TEST_F(ActionTest, ARouteToABuildingFrontedByTheStartIsAcceptedWithDistanceZero) {
  PeopleLayout l(6, 3);
  for (int32_t x = 0; x < 6; ++x) l.Cell(x, 1, pids::ROAD);
  l.Cell(3, 0, pids::GRASS, pids::SHOP);
  auto map = StartMap(l);
  const StructPos front = map->GetFrontPos(3, 0, true);
  ASSERT_GE(front.X, 0);
  auto here = Action::GetRoute(*map, front.X, front.Y, 3, 0, false, true);
  ASSERT_TRUE(here);
  EXPECT_EQ(here->distance_, 0);
  auto far = Action::GetRoute(*map, 0, 1, 3, 0, false, true);
  ASSERT_TRUE(far);
  EXPECT_EQ(far->distance_, MapBase::GetDistance(0, 1, front.X, front.Y));
  EXPECT_EQ(far->vehicleCategory_, VehicleData::CATEGORY::ROAD);
}

}  // namespace
}  // namespace ardel::game::testing
