// The town screen's composition, panels and touches: which panels it makes
// and drops with the state and the selected cell, what it draws under
// another form, where the notices stand, the placement buttons by state,
// the guide arrow's direction, the assist-mode button's cycle and what
// counts as a tap.
#include <gtest/gtest.h>

#include "framework/app/Canvas.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/text/Language.h"
#include "framework/text/TranslateCacheTable.h"
#include "framework/text/rich/Balloon.h"
#include "framework/text/services/LanguageHostServices.h"
#include "game/forms/layout/Res.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/ChipModel.h"
#include "game/map/MapSavePasses.h"
#include "game/map/services/Walker.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/StateServices.h"
#include "game/town/GameForm.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using stage::surface::TouchComponent;
using stage::surface::TouchEvent;
using stage::ui::Graphics;

// Panels that count their updates and draws.
struct Counts {
  int32_t updates = 0, draws = 0;
};
template <class Base>
class CountingPanel : public Base {
 public:
  explicit CountingPanel(Counts& c) : c_(c) {}
  void Update() override { ++c_.updates; }
  void Draw(Graphics&) override { ++c_.draws; }
  Counts& c_;
};
class BottomBar : public CountingPanel<TownBottomBar> {
 public:
  BottomBar(Counts& c, POS pos, int32_t height) : CountingPanel(c), pos_(pos), height_(height) {}
  POS GetPos() const override { return pos_; }
  int32_t GetBarHeight() const override { return height_; }
  POS pos_;
  int32_t height_;
};
class InfoPanel : public CountingPanel<TownBuildInfoPanel> {
 public:
  InfoPanel(Counts& c, TownBuildInfoArgs args) : CountingPanel(c), args_(std::move(args)) {}
  std::optional<POS> GetPos() const override { return args_.pos; }
  TownBuildInfoArgs args_;
};

class Hud : public TownHudServices {
 public:
  std::shared_ptr<TownTopBar> MakeTopBar(GameForm&) override {
    return std::make_shared<CountingPanel<TownTopBar>>(top);
  }
  std::shared_ptr<TownSky> MakeSky(GameForm&, int32_t, const WeatherData*) override {
    return std::make_shared<CountingPanel<TownSky>>(sky);
  }
  std::shared_ptr<TownBottomBar> MakeBottomBar(GameForm&, Map&, const POS& pos) override {
    ++bottomsMade;
    return std::make_shared<BottomBar>(bottom, pos, barHeight);
  }
  std::shared_ptr<TownBuildInfoPanel> MakeBuildInfo(GameForm&, const TownBuildInfoArgs& args) override {
    ++infosMade;
    return std::make_shared<InfoPanel>(info, args);
  }
  Counts top, sky, bottom, info;
  int32_t bottomsMade = 0, infosMade = 0, barHeight = 50;
};

class TownScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto grass = Type(ids::GRASS, ChipModelData::TYPE::ROAD, 0);
    grass->isPossibleReplace_ = true;
    auto shop = Type(ids::SHOP, ChipModelData::TYPE::BUILDING_1x1, 0);
    shop->shape_ = ChipModelData::SHAPE::SOLID;
    auto big = Type(ids::BIG, ChipModelData::TYPE::BUILDING_2x2, 1);
    big->shape_ = ChipModelData::SHAPE::SOLID;
    grass->rotateSeb_ = shop->rotateSeb_ = -1;  // neither turns
    big->rotateSeb_ = 30;
    LoadTypes({grass, shop, big});
    map_ = StartMap(Layout(12, 12));
    AppData::GetInstance().mapList_ = {map_};
    form_.isTopForm_ = [this] { return top_; };
    form_.ChangeState(GameForm::STATE_MAIN);
    form_.map_ = map_;
  }
  void Select(int32_t x, int32_t y) {
    form_.curCelPos_ = POS{x, y};
    form_.curCelPosList_ = {POS{x, y}};
    form_.outrange_ = !map_->CheckLot(x, y);
  }
  TouchEvent Touch(int32_t type, int32_t id, int32_t value) {
    TouchEvent e;
    e.type = type;
    e.component = std::make_shared<TouchComponent>();
    e.component->id = id;
    e.component->value = value;
    return e;
  }
  std::shared_ptr<Hud> hud_ = std::make_shared<Hud>();
  ScopedService<TownHudServices> hudScope_{hud_};
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  GameForm form_;
  Graphics g_;
  bool top_ = true;
};

TEST_F(TownScreenTest, TheBottomBarFollowsTheBuildingUnderTheCursorInTheMainState) {
  map_->Build(POS(5, 5), 1, ids::BIG, false, 0, 0, false, true);
  form_.ChangeState(GameForm::STATE_MAIN);
  form_.map_ = map_;
  ASSERT_NE(form_.mainTopBarSub_, nullptr);
  ASSERT_NE(form_.backGroundSub_, nullptr);

  Select(4, 4);  // a covered cell of the building based at (5, 5)
  form_.UpdatePanels();
  ASSERT_NE(form_.mainBtmBarSub_, nullptr);
  EXPECT_TRUE(form_.mainBtmBarSub_->GetPos().Equals(5, 5));
  Select(5, 5);  // the same building: the bar stays
  form_.UpdatePanels();
  EXPECT_EQ(hud_->bottomsMade, 1);
  EXPECT_GE(hud_->bottom.updates, 1);
  Select(8, 8);  // bare ground
  form_.UpdatePanels();
  EXPECT_EQ(form_.mainBtmBarSub_, nullptr);
  Select(-1, 20);  // outside the grid
  form_.UpdatePanels();
  EXPECT_EQ(form_.mainBtmBarSub_, nullptr);
}

TEST_F(TownScreenTest, TheInfoPanelShowsTheCellABuildingWouldTakeAndIsRemadeOnlyWhenItMoves) {
  form_.ChangeState(GameForm::STATE_BUILD);
  form_.map_ = map_;
  form_.StartBuild(TypeRecord(ids::SHOP));
  Select(3, 3);
  form_.UpdatePanels();
  form_.UpdatePanels();
  ASSERT_NE(form_.uiBuildInfoSub_, nullptr);
  EXPECT_EQ(hud_->infosMade, 1);
  const auto* panel = static_cast<const InfoPanel*>(form_.uiBuildInfoSub_.get());
  EXPECT_EQ(panel->args_.page, TownBuildInfoPanel::PAGE::MODEL);
  EXPECT_TRUE(panel->args_.calcPostBuildBonuses);
  EXPECT_FALSE(panel->args_.excludePos.has_value());
  Select(4, 3);
  form_.UpdatePanels();
  EXPECT_EQ(hud_->infosMade, 2);
  // Leaving the grid drops it; a state change too.
  Select(-1, -1);
  form_.UpdatePanels();
  EXPECT_EQ(form_.uiBuildInfoSub_, nullptr);
}

TEST_F(TownScreenTest, UnderAnotherFormOnlyThePictureTheSkyAndTheTopBarAreDrawn) {
  map_->Build(POS(5, 5), 0, ids::SHOP, false, 0, 0, false, true);
  Select(5, 5);
  form_.UpdatePanels();
  ASSERT_NE(form_.mainBtmBarSub_, nullptr);
  top_ = false;
  form_.Draw(g_);
  EXPECT_EQ(hud_->sky.draws, 1);
  EXPECT_EQ(hud_->top.draws, 1);
  EXPECT_EQ(hud_->bottom.draws, 0);
  top_ = true;
  form_.Draw(g_);
  EXPECT_EQ(hud_->bottom.draws, 1);
  EXPECT_EQ(hud_->top.draws, 2);
}

// The pop-up notices slide out only as the town's shown frames pass.
class PopUpFrame : public StateServices {
 public:
  int32_t GetPopUpWidth() override { return 100; }
  int32_t GetPopUpHeight() override { return 20; }
};

TEST_F(TownScreenTest, EachShownFrameOfTheTownSlidesThePopUpNoticesOut) {
  ScopedService<StateServices> frame(std::make_shared<PopUpFrame>());
  PopUp::Add(0, String(u""), {}, false, false);
  const auto notice = AppData::GetInstance().popUpList_.back();
  for (int32_t i = 0; i < 3; ++i) form_.Update();
  EXPECT_EQ(notice->y_, 12);
  EXPECT_EQ(notice->wait_, PopUp::WAIT);
}

TEST_F(TownScreenTest, TheNoticesStandAboveTheBottomBar) {
  form_.viewW_ = 480, form_.viewH_ = 320;
  EXPECT_EQ(form_.NoticeBaseY(), 320 - 40);
  map_->Build(POS(5, 5), 0, ids::SHOP, false, 0, 0, false, true);
  Select(5, 5);
  form_.UpdatePanels();
  EXPECT_EQ(form_.NoticeBaseY(), 320 - (50 + 39));
}

TEST_F(TownScreenTest, ThePlacementButtonsFollowTheStateAndTheRange) {
  using BTN = GameForm::BTN;
  struct Case {
    int32_t state;
    int32_t type;  // building type placed, -1 none
    bool started;
    std::vector<int32_t> buttons;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {GameForm::STATE_BUILD, ids::GRASS, false, {BTN::START, BTN::DECIDE}},
      {GameForm::STATE_BUILD, ids::GRASS, true, {BTN::DECIDE}},
      {GameForm::STATE_BUILD, ids::SHOP, false, {BTN::DECIDE}},
      {GameForm::STATE_BUILD, ids::BIG, false, {BTN::DECIDE, BTN::ROTATE}},
      {GameForm::STATE_DESTROY, -1, false, {BTN::START, BTN::DECIDE}},
      {GameForm::STATE_CHANGE_LAYER, -1, false, {BTN::UP, BTN::DOWN}},
      {GameForm::STATE_INVITE, -1, false, {BTN::DECIDE}},
      {GameForm::STATE_RESTORE_HOUSE, -1, false, {BTN::DECIDE, BTN::ROTATE}},
      {GameForm::STATE_MAIN, -1, false, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    form_.ChangeState(c.state);
    form_.map_ = map_;
    if (c.type != -1) form_.StartBuild(TypeRecord(c.type));
    if (c.started) form_.buildStartPos_ = std::make_shared<POS>(2, 2);
    EXPECT_EQ(form_.GetBtnList(), c.buttons) << "state " << c.state << " type " << c.type;
  }
  // Land height with a mode chosen offers the range.
  form_.ChangeState(GameForm::STATE_CHANGE_LAYER);
  form_.changeLayerMode_ = GameForm::CHANGE_LAYER_MODE::UP;
  EXPECT_EQ(form_.GetBtnList(), (std::vector<int32_t>{BTN::START, BTN::DECIDE}));
}

TEST_F(TownScreenTest, TheGuideArrowPointsFromTheCursorTowardsTheTown) {
  struct Case {
    int32_t cx, cy, frame;
  };
  // The town at (100, 100).
  for (const Case& c : {Case{200, 100, 4}, Case{0, 100, 0}, Case{100, 200, 6}, Case{100, 0, 2}, Case{200, 200, 5}}) {
    EXPECT_EQ(GameForm::GuideArrowFrame(c.cx, c.cy, 100, 100), c.frame) << c.cx << "," << c.cy;
  }
}

TEST_F(TownScreenTest, TheAssistModeButtonCyclesThroughItsThreeModes) {
  form_.ChangeState(GameForm::STATE_BUILD);
  AppData& app = AppData::GetInstance();
  app.SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, GameForm::BUILD_ASSIST_BTN::NORMAL);
  std::vector<int32_t> modes;
  for (int32_t i = 0; i < 3; ++i) {
    TouchEvent e = Touch(TouchEvent::TYPE_CLICK, surface::GameView::ID_BUILD_ASSIST_BTN, 0);
    EXPECT_FALSE(form_.OnTouchEvent(e));
    modes.push_back(app.SaveI(AppData::SAVEI_BUILD_ASSIST_BTN));
  }
  EXPECT_EQ(modes, (std::vector<int32_t>{1, 2, 0}));
  // A press that is not a click changes nothing; unknown ids go on.
  TouchEvent down = Touch(TouchEvent::TYPE_DOWN, surface::GameView::ID_BUILD_ASSIST_BTN, 0);
  form_.OnTouchEvent(down);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_BUILD_ASSIST_BTN), 0);
  TouchEvent other = Touch(TouchEvent::TYPE_CLICK, surface::GameView::ID_ADD_LAND, 0);
  EXPECT_TRUE(form_.OnTouchEvent(other));
}

TEST_F(TownScreenTest, ADragThenLiftNeverCountsAsATap) {
  struct Case {
    const char* name;
    bool drag;
    int32_t hideWait;
  };
  for (const Case& c : {Case{"tap", false, GameForm::CURSOR_HIDE_WAIT}, Case{"drag", true, 0}}) {
    form_.ChangeState(GameForm::STATE_MAIN);
    form_.map_ = map_;
    form_.cursorHideWait_ = 0;
    const auto send = [&](int32_t type, int32_t dx) {
      TouchEvent e = Touch(type, surface::GameView::ID_CAMERA, 0);
      e.x = 100, e.y = 100, e.dx = dx, e.dy = 0;
      EXPECT_FALSE(form_.OnTouchEvent(e));
    };
    send(TouchEvent::TYPE_DOWN, 0);
    if (c.drag) send(TouchEvent::TYPE_GRID_DRAG, 12);
    send(TouchEvent::TYPE_UP, 0);
    send(TouchEvent::TYPE_CLICK, 0);
    EXPECT_EQ(form_.cursorHideWait_, c.hideWait) << c.name;
    EXPECT_EQ(form_.focusWait_, 60) << c.name;
  }
}

TEST_F(TownScreenTest, ASecondTapOnTheSelectedBuildingOpensIt) {
  map_->Build(POS(5, 5), 0, ids::SHOP, false, 0, 0, false, true);
  map_->Build(POS(8, 8), 0, ids::SHOP, false, 0, 0, false, true);
  int32_t opened = 0;
  form_.openBuilding_ = [&](MapBuilding& b) {
    ++opened;
    EXPECT_TRUE(b.pos_->Equals(5, 5));
    return true;
  };
  Select(5, 5);
  form_.ExecuteClickEvent(POS{8, 8});  // the first tap moved the selection here
  EXPECT_EQ(opened, 0);
  form_.ExecuteClickEvent(POS{5, 5});
  EXPECT_EQ(opened, 1);
  // Two buildings under the cursor point: the list chooses.
  form_.curCelPosList_ = {POS{5, 5}, POS{8, 8}};
  EXPECT_EQ(form_.GetCursorBuildingList().size(), 2u);
  std::vector<std::shared_ptr<MapBuilding>> offered;
  form_.selectBuilding_ = [&](auto list, auto) { offered = list; };
  form_.ExecuteClickEvent(POS{5, 5});
  EXPECT_EQ(offered.size(), 2u);
  EXPECT_EQ(opened, 1);
}

// A large building under two of the cells at the tapped point is one
// building: it is listed once and opened at once, never offered twice.
TEST_F(TownScreenTest, ALargeBuildingUnderTwoCellsIsListedOnce) {
  map_->Build(POS(6, 6), 1, ids::BIG, false, 0, 0, false, true);
  map_->Build(POS(8, 8), 0, ids::SHOP, false, 0, 0, false, true);
  int32_t opened = 0;
  form_.openBuilding_ = [&](MapBuilding& b) {
    ++opened;
    EXPECT_TRUE(b.pos_->Equals(6, 6));
    return true;
  };
  std::vector<std::shared_ptr<MapBuilding>> offered;
  form_.selectBuilding_ = [&](auto list, auto) { offered = list; };
  Select(6, 6);
  form_.curCelPosList_ = {POS{6, 6}, POS{5, 6}, POS{5, 5}};
  EXPECT_EQ(form_.GetCursorBuildingList().size(), 1u);
  form_.ExecuteClickEvent(POS{6, 6});
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(opened, 1);
  // With the shop in front of it: two rows, the front one first.
  form_.curCelPosList_ = {POS{8, 8}, POS{6, 6}, POS{5, 6}};
  const auto under = form_.GetCursorBuildingList();
  ASSERT_EQ(under.size(), 2u);
  EXPECT_TRUE(under[0]->pos_->Equals(8, 8));
  EXPECT_TRUE(under[1]->pos_->Equals(6, 6));
}

// The town's soft keys as the player presses them on the canvas, only while
// the town is the top form: "メニュー" opens the main menu, "切替" switches the
// insides of buildings, and in a placement "一覧" opens the build menu while
// "戻る" first drops a chosen start cell, then goes back to the main state.
TEST_F(TownScreenTest, TheSoftKeysOpenTheMenusSwitchTheInsidesAndGoBack) {
  auto canvas = stage::ui::Canvas::GetInstance();
  std::vector<std::string> opened;
  for (const char16_t* name : {u"MenuSub", u"SubFormChipModelListSub"}) {
    ScreenRegistry::Register(name, [&opened, name](const ScreenRequest&) -> ScreenRegistry::FormRef {
      opened.push_back(String(name).ToUtf8());
      return nullptr;
    });
  }
  struct Reset {
    ~Reset() { ScreenRegistry::Clear(); }
  } reset;
  // One frame with the captions shown and `key` pressed.
  auto press = [&](const char16_t* left, const char16_t* right, int32_t key) {
    canvas->SetSoftLabel(left, right, String(), String());
    canvas->UpdateSoftLabel();
    canvas->KeyClick(key);
    canvas->DecideKeyState();
    form_.UpdateSoftKeys();
    canvas->DecideKeyState();
  };
  using C = stage::ui::Canvas;
  AppData& app = AppData::GetInstance();
  form_.ChangeState(GameForm::STATE_MAIN);
  press(u"切替", u"メニュー", C::KEY_SOFT2);
  EXPECT_EQ(opened, (std::vector<std::string>{"MenuSub"}));
  const int32_t inside = app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING);
  press(u"切替", u"メニュー", C::KEY_SOFT1);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING), inside == 1 ? 0 : 1);
  // Under another screen the town reads no soft keys.
  top_ = false;
  press(u"切替", u"メニュー", C::KEY_SOFT2);
  EXPECT_EQ(opened.size(), 1u);
  top_ = true;
  form_.ChangeState(GameForm::STATE_BUILD);
  press(u"一覧", u"戻る", C::KEY_SOFT1);
  EXPECT_EQ(opened.back(), "SubFormChipModelListSub");
  form_.buildStartPos_ = std::make_shared<POS>(3, 3);
  press(u"一覧", u"戻る", C::KEY_SOFT2);
  EXPECT_EQ(form_.buildStartPos_, nullptr) << "the start cell is dropped first";
  EXPECT_EQ(form_.state_, GameForm::STATE_BUILD);
  press(u"一覧", u"戻る", C::KEY_SOFT2);
  EXPECT_EQ(form_.state_, GameForm::STATE_MAIN);
  canvas->SetSoftLabel(u"", u"", String(), String());
  canvas->UpdateSoftLabel();
}

TEST_F(TownScreenTest, ASlopeFitsOnlyWhereTheLandRisesAndTurnsOnlyThroughThoseDirections) {
  // (5, 5) on level 0 with the land one higher to the front right (6, 5)
  // and to the front left (5, 6).
  Layout layout(12, 12);
  layout.Cell(6, 5, ids::GRASS, -1, 0, 0, -1, 1).Cell(5, 6, ids::GRASS, -1, 0, 0, -1, 1);
  map_ = StartMap(layout);
  AppData::GetInstance().mapList_ = {map_};
  form_.ChangeState(GameForm::STATE_BUILD);
  form_.map_ = map_;
  form_.StartBuild(TypeRecord(ids::SLOPE));
  Select(5, 5);
  const auto list = form_.GetSlopeDirect(-1, -1);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(*list, (std::array<bool, 4>{false, true, true, false}));
  EXPECT_FALSE(form_.IsCancel(map_->GetChip(5, 5)));
  EXPECT_TRUE(form_.IsCancel(map_->GetChip(9, 9)));

  // The slope rises towards a fitting direction; ROTATE alternates them.
  const auto rising = [&] {
    return MapChipBase::GetReverseDirect(MapChipBase::GetDirect(form_.buildFlip_, form_.buildTurn_));
  };
  form_.CheckSlopeDirect(&form_.curCelPos_);
  EXPECT_EQ(rising(), 1);
  std::vector<int32_t> seen;
  for (int32_t i = 0; i < 3; ++i) {
    form_.TouchEvent_Rotate(TouchEvent::TYPE_CLICK);
    seen.push_back(rising());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 1, 2}));
  // The rotate button is offered because two directions fit.
  const auto buttons = form_.GetBtnList();
  EXPECT_NE(std::find(buttons.begin(), buttons.end(), GameForm::BTN::ROTATE), buttons.end());
}

TEST_F(TownScreenTest, CursorKeysSpeedUpTheLongerTheyAreHeldAndDiagonalsFollowTheGrid) {
  constexpr int32_t L = 0x10000, U = 0x20000, R = 0x40000, D = 0x80000;
  struct Case {
    int32_t keys, count;
    std::array<int32_t, 2> step;
  };
  const Case cases[] = {
      {U, 1, {0, -3}},
      {D, 3, {0, 3}},
      {R, 4, {6, 0}},
      {L, 20, {-6, 0}},
      {L, 21, {-12, 0}},
      {R | U, 1, {4, -2}},
      {R | D, 10, {8, 4}},
      {U | L, 30, {-10, -5}},
      {D | L, 1, {-4, 2}},
      // Other combinations: the first single key of up, down, right, left.
      {U | D, 1, {0, -3}},
      {R | L, 1, {3, 0}},
      {0, 1, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(GameForm::KeyStep(c.keys, c.count), c.step) << c.keys << " @" << c.count;

  // A key moves the cursor and shows it; a still frame counts the wait down.
  AppData& app = AppData::GetInstance();
  form_.viewW_ = form_.viewH_ = 240;
  app.SetSaveI(AppData::SAVEI_CURSOR_X, 200);
  app.SetSaveI(AppData::SAVEI_CURSOR_Y, 200);
  EXPECT_TRUE(form_.MoveCursor(R));
  EXPECT_EQ(form_.cursorHideWait_, GameForm::CURSOR_HIDE_WAIT);
  EXPECT_EQ(form_.focusWait_, 60);
  EXPECT_FALSE(form_.MoveCursor(0));
  EXPECT_EQ(form_.cursorHideWait_, GameForm::CURSOR_HIDE_WAIT - 1);
  EXPECT_EQ(form_.cursorPressCnt_, 0);
}

TEST_F(TownScreenTest, AGrownTreeShowsItsEffectInFrontOfItsCell) {
  auto tree = Type(7000, ChipModelData::TYPE::NATURE, 0);
  tree->shape_ = ChipModelData::SHAPE::SOLID;
  tree->treeAgeMaxMotion_ = 5;
  auto grass = Type(ids::GRASS, ChipModelData::TYPE::ROAD, 0);
  LoadTypes({grass, tree});
  map_ = StartMap(Layout(12, 12));
  form_.map_ = map_;
  map_->Build(POS(4, 4), 0, 7000, false, 0, 0, false, true);
  map_->GetChip(4, 4).StopConstruct();
  const auto find = [&](int32_t seb) {
    const DrawList& list = GameForm::GameObjects();
    for (int32_t i = 0; i < list.Count(); ++i) {
      if (list.At(i)[DrawList::GOBJP_TYPE] == DrawList::GOBJTYPE_CHIPMODEL && list.At(i)[DrawList::GOBJP_SEB] == seb) {
        return std::optional<DrawList::Record>(list.At(i));
      }
    }
    return std::optional<DrawList::Record>();
  };
  GameForm::GameObjects().ClearZSortObjects();
  form_.InsertMapChip_Main(g_, 0, 0, GameForm::DRAW::DYNAMIC, nullptr);
  EXPECT_FALSE(find(Res::RESCHIPS_SEB::NATURE_MOTION).has_value());
  map_->buildingList_.front()->hasTreeAgeEffect_ = true;
  GameForm::GameObjects().ClearZSortObjects();
  form_.InsertMapChip_Main(g_, 0, 0, GameForm::DRAW::DYNAMIC, nullptr);
  const auto effect = find(Res::RESCHIPS_SEB::NATURE_MOTION);
  ASSERT_TRUE(effect.has_value());
  EXPECT_EQ((*effect)[DrawList::GOBJP_ID], 5);
  EXPECT_EQ((*effect)[DrawList::GOBJP_DEPTH],
            DrawList::FixedDepth(static_cast<float>(map_->GetDepth(map_->GetChip(4, 4)) + 1)));
}

TEST_F(TownScreenTest, TheNoticesCountTheHousesWithApplicantsAndTheDebugListingHasItsThirteenLines) {
  EXPECT_TRUE(form_.NoticeTexts().empty());
  map_->Build(POS(3, 3), 0, ids::HOUSE, false, 0, 0, false, true);
  map_->Build(POS(6, 6), 0, ids::HOUSE, false, 0, 0, false, true);
  for (const auto& b : map_->buildingList_) map_->GetChip(*b->pos_).StopConstruct();
  map_->buildingList_.front()->preCitizenList_.push_back(Array<std::shared_ptr<Citizen>>(1));
  const auto texts = form_.NoticeTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], String(u"入居希望がある家が1軒あります"));

  const auto lines = form_.DebugLines();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], String(u"[DBG]スケール: 100%"));
  EXPECT_EQ(lines[6], String(u"[DBG]空き地/家の数: 2"));
}

// A notice's count changes long after its text was last made (the
// translator's cache has let the source go by then): the new count's text is
// the source's translation with the count put in, made without translating
// the source again and in the room the last text had.
// The first notice a readied town shows, after none, is written into room
// made as the town opened.
TEST_F(TownScreenTest, TheFirstNoticeOfAReadiedTownIsWrittenWithoutAllocating) {
  map_->Build(POS(3, 3), 0, ids::HOUSE, false, 0, 0, false, true);
  for (const auto& b : map_->buildingList_) map_->GetChip(*b->pos_).StopConstruct();
  ASSERT_TRUE(form_.NoticeTexts().empty());
  form_.ReadyNotices();
  map_->buildingList_[0]->preCitizenList_.push_back(Array<std::shared_ptr<Citizen>>(1));
  const uint64_t before = ardel::testing::NewCount();
  const auto texts = form_.NoticeTexts();
  const uint64_t made = ardel::testing::NewCount() - before;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], String(u"入居希望がある家が1軒あります"));
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

TEST_F(TownScreenTest, ANoticesNewCountIsPutIntoItsKeptTranslationWithoutAllocating) {
  struct Frames : stage::util::LanguageHostServices {
    int32_t TotalFrames() override { return frame; }
    int32_t frame = 1000;
  };
  auto frames = std::make_shared<Frames>();
  const ScopedService<stage::util::LanguageHostServices> host(frames);
  map_->Build(POS(3, 3), 0, ids::HOUSE, false, 0, 0, false, true);
  map_->Build(POS(6, 6), 0, ids::HOUSE, false, 0, 0, false, true);
  for (const auto& b : map_->buildingList_) map_->GetChip(*b->pos_).StopConstruct();
  const auto apply = [&](size_t houses) {
    for (size_t i = 0; i < map_->buildingList_.size(); ++i) {
      auto& list = map_->buildingList_[i]->preCitizenList_;
      list.clear();
      if (i < houses) list.push_back(Array<std::shared_ptr<Citizen>>(1));
    }
  };
  apply(1);
  ASSERT_EQ(form_.NoticeTexts().size(), 1u);
  EXPECT_EQ(form_.NoticeTexts()[0], String(u"入居希望がある家が1軒あります"));
  // The count shown before lets its translations expire, then changes.
  frames->frame += 2 * stage::util::TranslateCacheTable::EXPIRY_FRAMES;
  stage::util::Language::RemoveExpiredTranslateCache();
  apply(2);
  (void)stage::util::Language::TranslateText(u"2", true);  // the number itself, as a shown count was
  const uint64_t before = ardel::testing::NewCount();
  const auto texts = form_.NoticeTexts();
  const uint64_t made = ardel::testing::NewCount() - before;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], String(u"入居希望がある家が2軒あります"));
  EXPECT_EQ(texts[0], MyFormBase::LT(u"入居希望がある家が<0>軒あります", int64_t{2})) << "as translated whole";
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

// A town picture readied for the most balloons its town can show at once
// queues them all, each walker's, each building's own and those of a
// building being placed, into copies it made ahead.
TEST_F(TownScreenTest, ATownPictureQueuesEveryBalloonItsTownCanShowAtOnceWithoutAllocating) {
  using stage::ui::Balloon;
  map_->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  map_->Build(POS(6, 6), 1, ids::BIG, false, 0, 0, false, true);
  constexpr size_t kWalkers = 9, kOwn = 3, kPlacing = 3;
  for (size_t i = 0; i < kWalkers; ++i) map_->psnger_.push_back(std::make_shared<Psnger>());
  const size_t shown = kWalkers + kOwn * map_->buildingList_.size() + kPlacing;
  std::vector<std::unique_ptr<Balloon>> balloons;
  for (size_t i = 0; i < shown; ++i) {
    balloons.push_back(std::make_unique<Balloon>(String(u"道がない"), Balloon::COLOR_BLUE));
  }
  const auto picture = [] {
    return std::make_shared<stage::ui::Image>(
        std::make_shared<stage::ui::Texture2D>(64, 64, stage::ui::TextureFormat::ARGB32));
  };
  const auto queueAll = [&](Graphics& g) {
    for (size_t i = 0; i < balloons.size(); ++i) balloons[i]->Draw(g, 10, static_cast<float>(i));
  };
  Graphics warm(picture(), nullptr);
  warm.ResetRender();
  queueAll(warm);  // the texts translated once, as in the town's frames before
  const auto town = picture();
  Graphics g(town, nullptr);
  g.ResetRender();
  Balloon::ReadyQueue(*town, form_.BalloonsShownMost());
  const uint64_t before = ardel::testing::NewCount();
  queueAll(g);
  const uint64_t made = ardel::testing::NewCount() - before;
  ASSERT_EQ(town->BalloonRenderTasksNum(), static_cast<int32_t>(shown));
  EXPECT_EQ(town->BalloonRenderTasks()[shown - 1].Y, static_cast<float>(shown - 1));
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(made, 0u);
  }
}

// A readied town's walkers may all be out by the next autosave, each with a
// goal building: the maps' second save pass is then packed into the room
// made as the town opened, and reads back each walker's goal.
TEST_F(TownScreenTest, AReadiedTownsWalkersAllOutAreSavedWithoutAllocating) {
  map_->Build(POS(3, 3), 0, ids::SHOP, false, 0, 0, false, true);
  AppData& app = AppData::GetInstance();
  const ScopedService<SavePassServices> kept{SavePassServices::Get()};
  InstallMapSavePasses();
  GameForm::ReadyLogicSpares();
  const auto saves = SavePassServices::Get();
  const auto pack = [&] {
    const uint64_t before = ardel::testing::NewCount();
    saves->SaveProc_Map(AppData::FINAL_SAVE);
    return ardel::testing::NewCount() - before;
  };
  (void)pack();  // the buffers' slots as the town's first autosave leaves them
  const auto walker = [this] {
    auto w = std::make_shared<Psnger>();
    w->goal_ = std::make_shared<PsngerGoal>();
    w->goal_->goalBuilding_ = map_->buildingList_[0];
    w->map_ = map_.get();
    return w;
  };
  std::vector<std::shared_ptr<Psnger>> out;
  out.reserve(map_->psnger_.capacity());
  while (out.size() < map_->psnger_.capacity()) out.push_back(walker());
  ASSERT_GE(out.size(), 16u);  // past the slack kept over the blob of no walkers
  const size_t room = map_->psnger_.capacity();
  map_->psnger_.assign(out.begin(), out.end());
  ASSERT_EQ(map_->psnger_.capacity(), room);
  for (int32_t i = 0; i < 2; ++i) {
    const uint64_t made = pack();
    if (ardel::testing::NewCounted()) {
      EXPECT_EQ(made, 0u) << i;
    }
  }
  const ByteArray& blob = app.save_.bins[AppData::SAVEB_MAP_FINAL];
  ASSERT_EQ(blob.Length(), 4 + static_cast<int32_t>(room) * Psnger::FINAL_BYTES_MOST);
  EXPECT_EQ(blob[4 + 2 + 3], 0);  // the first walker's goal: the building at index 0
}

}  // namespace
}  // namespace ardel::game::testing
