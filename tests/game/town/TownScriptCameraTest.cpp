// The event rows that take the town screen somewhere, run by the event engine
// over the town services the program installs, on the bundled map: the
// invitation mode with its guest, the focus on a building type's first
// building, and the camera on the first walker of a kind.
#include <gtest/gtest.h>

#include "game/data/Script.h"
#include "game/people/PeopleRecords.h"
#include "game/state/Event.h"
#include "game/town/GameForm.h"
#include "tests/game/people/PeopleRunFixture.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

using T = Script::Type;
constexpr int32_t kCafe = 3000;

class TownScriptCameraTest : public PeopleServicesFixture {
 protected:
  void SetUp() override {
    PeopleServicesFixture::SetUp();
    app_ = &NewGameOnBundledMap();
    map_ = app_->mapList_.front().get();
    form_.isTopForm_ = [] { return true; };
    form_.ChangeState(GameForm::STATE_MAIN);
    GameForm::current_ = &form_;
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    PeopleServicesFixture::TearDown();
  }
  void Run(std::vector<int32_t> row) { app_->ExecuteScript(Rows({row})); }
  // A walker of the town map standing at pixel (x, y).
  std::shared_ptr<Psnger> Walker(int32_t type, int32_t category, int32_t age, int32_t x, int32_t y) {
    auto w = std::make_shared<Psnger>();
    w->type_ = type;
    w->category_ = category;
    w->age_ = age;
    w->crntX_ = x;
    w->crntY_ = y;
    map_->psnger_.push_back(w);
    return w;
  }

  AppData* app_ = nullptr;
  Map* map_ = nullptr;
  GameForm form_;
};

TEST_F(TownScriptCameraTest, TheInviteRowPutsTheTownIntoItsInviteModeWithTheGuest) {
  const auto guest = PreCitizen::Get(0);
  ASSERT_TRUE(guest);
  Run({T::Invite, 0});
  EXPECT_EQ(form_.state_, GameForm::STATE_INVITE);
  EXPECT_EQ(form_.invitePreCitizen_, guest);
  const Event* raised = app_->FindEvent(EventData::ID::INVITE_01);
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->execNum_, 1);
}

TEST_F(TownScriptCameraTest, TheCameraChipRowFocusesTheFirstBuildingOfTheType) {
  std::shared_ptr<Map::Building> cafe;
  for (const auto& b : map_->buildingList_) {
    if (!cafe && b->modelData_ && b->modelData_->id_ == kCafe) cafe = b;
  }
  ASSERT_TRUE(cafe);
  Run({T::CameraChip, kCafe});
  ASSERT_EQ(form_.state_, GameForm::STATE_FOCUS);
  ASSERT_NE(form_.focusPos_, nullptr);
  const MapChip& at = map_->GetChip(cafe->pos_->X, cafe->pos_->Y);
  EXPECT_EQ(form_.focusPos_->X, at.GetCenterX());
  EXPECT_EQ(form_.focusPos_->Y, at.GetCenterY());
  // A type without a building on the map leaves the town as it is.
  form_.ChangeState(GameForm::STATE_MAIN);
  Run({T::CameraChip, 3003});
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
}

TEST_F(TownScriptCameraTest, TheCameraHumanEventRowFindsTheFirstWalkerOfItsKind) {
  using AGE = CitizenData::AGE;
  const int32_t CITIZEN = CitizenData::TYPE::CITIZEN, TOURIST = CitizenData::TYPE::TOURIST;
  // Decoys first: each kind's walker is the second of the list that could match.
  auto aura = std::make_shared<Citizen>();
  aura->aura_ = Citizen::AURA::_1;
  Walker(TOURIST, CitizenData::CATEGORY::NONE, AGE::BABY, 1, 1);
  auto withAura = Walker(CITIZEN, CitizenData::CATEGORY::NONE, AGE::ADULT, 110, 120);
  withAura->citizen_ = aura;
  auto baby = Walker(CITIZEN, CitizenData::CATEGORY::NONE, AGE::BABY, 210, 220);
  auto guest = Walker(TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, AGE::ADULT, 310, 320);
  guest->viewSatisfactionGauge_ = true;
  auto lost = Walker(CITIZEN, CitizenData::CATEGORY::NONE, AGE::ADULT, 410, 420);
  lost->isRouteFailed_ = true;

  struct Case {
    int32_t kind;
    std::shared_ptr<Psnger> walker;
    int32_t state;
  };
  // clang-format off
  const Case cases[] = {
      {0, withAura, GameForm::STATE_FOCUS},
      {1, baby, GameForm::STATE_FOCUS},
      {2, guest, GameForm::STATE_MAIN},
      {3, lost, GameForm::STATE_FOCUS},
  };
  // clang-format on
  for (const Case& c : cases) {
    form_.ChangeState(GameForm::STATE_MAIN);
    app_->SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 0);
    Run({T::CameraHumanEvent, c.kind});
    EXPECT_EQ(form_.state_, c.state) << c.kind;
    EXPECT_EQ(app_->SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING), 1) << c.kind;
    if (c.kind == 2) {
      EXPECT_TRUE(form_.isFocusPsnger_);
      EXPECT_EQ(form_.focusPsnger_, c.walker);
    } else {
      ASSERT_NE(form_.focusPos_, nullptr) << c.kind;
      EXPECT_EQ(form_.focusPos_->X, c.walker->crntX_) << c.kind;
      EXPECT_EQ(form_.focusPos_->Y, c.walker->crntY_) << c.kind;
    }
  }
  // No walker of the kind, or a kind outside 0..3: nothing.
  lost->isRouteFailed_ = false;
  form_.ChangeState(GameForm::STATE_MAIN);
  app_->SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 0);
  Run({T::CameraHumanEvent, 3});
  Run({T::CameraHumanEvent, 4});
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
  EXPECT_EQ(app_->SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING), 0);
}

}  // namespace
}  // namespace ardel::game::testing
