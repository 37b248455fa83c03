// The town screen's answers to the map, as the program installs them (the
// town's services over the people's): the pad's landscape layout widens the
// map's view padding, and in the main state the cell under the mouse pointer
// is the map's current cell.
#include <gtest/gtest.h>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/services/MapServices.h"
#include "game/people/PeopleSetup.h"
#include "game/state/services/TownServices.h"
#include "game/town/GameForm.h"
#include "game/town/TownWalkers.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

// Checks the installed MapServices through the map that uses them, on a new game with the bundled
// map. SetUp installs the people's and then the town's services, starts the game and notes the
// size of the shared GameView. One test resizes that view and reruns the map's Setup; the other
// makes a GameForm current and compares the pointer's cell with the saved cursor. View, pointer,
// platform type, canvas and services are global, so TearDown puts back or clears what was changed,
// even after a failed ASSERT ends a test early.
class TownMapAnswersTest : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    InstallPeopleServices();
    InstallTownServices();
    app_ = &NewGameOnBundledMap();
    map_ = app_->mapList_.front().get();
    view_ = surface::GameView::GetInstance();
    width_ = view_->GetWidth(), height_ = view_->GetHeight();
  }
  void TearDown() override {
    view_->SetSize(width_, height_);
    // The form is a local of the test body and no longer exists here, so the pointer to it must
    // not survive into the next test.
    GameForm::current_ = nullptr;
    stage::ui::IApplication::SetMouseCursor(stage::type::Point::Null);
    stage::Config::APPLI_TYPE = appliType_;
    stage::ui::Canvas::Install(nullptr);
    Service<TownPeopleServices>::Install(nullptr);
    Service<TownScreenServices>::Install(nullptr);
    Service<StateServices>::Install(nullptr);
    Service<TownServices>::Install(nullptr);
    Service<MapServices>::Install(nullptr);
    GameRunFixture::TearDown();
  }

  AppData* app_ = nullptr;
  Map* map_ = nullptr;
  std::shared_ptr<surface::GameView> view_;
  int32_t width_ = 0, height_ = 0;
  // Read when the fixture is constructed, before a test body can switch the platform type, so
  // TearDown has the earlier value.
  const int32_t appliType_ = stage::Config::APPLI_TYPE;
};

TEST_F(TownMapAnswersTest, TheLandscapePadWidensTheViewPadding) {
  ASSERT_NE(surface::GamePad::GetInstance(), nullptr);
  struct Case {
    int32_t w, h;
    bool wide;
  };
  for (const Case c : {Case{640, 480, true}, Case{480, 640, false}}) {
    view_->SetSize(c.w, c.h);
    EXPECT_EQ(Service<MapServices>::Get()->IsFullScreen(), c.wide) << c.w << "x" << c.h;
    // viewY_ is compared after Setup has run again with the new size; the expected offset above
    // the first cell is 500 at 640 x 480 and 1000 at 480 x 640, plus SIZE_H.
    map_->Setup();
    const MapChip& first = map_->GetChip(0, 0);
    EXPECT_EQ(map_->viewY_, first.GetDrawY() - (c.wide ? 500 : 1000) - Map::SIZE_H) << c.w << "x" << c.h;
  }
}

TEST_F(TownMapAnswersTest, TheMainStateTakesTheCellUnderTheMousePointer) {
  GameForm town;
  // Replaces the top-form check, so the form counts as topmost without being opened on a screen.
  town.isTopForm_ = [] { return true; };
  town.ChangeState(GameForm::STATE_MAIN);
  GameForm::current_ = &town;
  const MapChip& cursorCell = map_->GetChip(10, 10);
  app_->SetSaveI(AppData::SAVEI_CURSOR_X, cursorCell.GetCenterX());
  app_->SetSaveI(AppData::SAVEI_CURSOR_Y, cursorCell.GetCenterY());
  EXPECT_TRUE(map_->GetCurCellLocation().Equals(10, 10)) << "no pointer: the saved cursor";

  // A mouse over the view at (40, 30), camera and zoom of the town screen.
  stage::Config::APPLI_TYPE = stage::Config::APPLITYPE_STEAM;
  auto canvas = std::make_shared<stage::ui::Canvas>();
  stage::ui::Canvas::Install(canvas);
  canvas->SetCurrentInputDevice(stage::ui::Canvas::DEVICE_MOUSE);
  canvas->DecideKeyState();
  view_->SetLocation(0, 0);
  view_->SetScaleRatio(100.0f);
  stage::ui::IApplication::SetMouseCursor(stage::type::Point(40, 30, 0));
  const MapChip& target = map_->GetChip(12, 9);
  // Set after ChangeState, which restores the saved camera and zoom and would overwrite these. At
  // 200 % the pointer's (40, 30) is (20, 15) in map units, so a camera that far before the
  // target's centre puts the pointer exactly on it.
  town.scale_ = 200;
  town.camX_ = target.GetCenterX() - 20;
  town.camY_ = target.GetCenterY() - 15;
  const auto point = Service<MapServices>::Get()->GetPointerMapPoint();
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ((*point)[0], target.GetCenterX());
  EXPECT_EQ((*point)[1], target.GetCenterY());
  EXPECT_TRUE(map_->GetCurCellLocation().Equals(12, 9));
  // Another state keeps the saved cursor.
  town.state_ = GameForm::STATE_BUILD;
  // Only state_ was changed, with pointer, camera and zoom as before, so the empty answer comes
  // from the state alone and the map falls back to the cursor saved at (10, 10).
  EXPECT_FALSE(Service<MapServices>::Get()->GetPointerMapPoint().has_value());
  EXPECT_TRUE(map_->GetCurCellLocation().Equals(10, 10));
}

}  // namespace
}  // namespace ardel::game::testing
