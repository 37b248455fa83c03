// The town's top bar: the notice column's order and places, the mission's
// count and rest, the found-items button and its touch area, what vanishes
// in another state or under another screen, the time gauge, the day, the
// money text, and the bar as the town's panel through the HUD's makers.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/app/Canvas.h"
#include "game/data/EventTables.h"
#include "game/data/OwnerTables.h"
#include "game/forms/services/GameDataServices.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/map/Rebuilding.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"
#include "game/state/Mission.h"
#include "game/state/Point.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/town/services/TownHudServices.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class FakeTown : public TownScreenServices {
 public:
  const stage::form::FormBase* townForm = nullptr;
  int32_t state = 0;
  bool IsTownForm(const stage::form::FormBase* form) override { return form && form == townForm; }
  bool IsCurrentState(int32_t s) override { return s == state; }
};

class TopBarTest : public GameScreenTest {
 protected:
  std::shared_ptr<FakeTown> town = std::make_shared<FakeTown>();
  ScopedService<TownScreenServices> townScope{town};
  std::shared_ptr<TableForm> townForm = std::make_shared<TableForm>();
  AppData* app = nullptr;

  void SetUp() override {
    GameScreenTest::SetUp();
    app = &AppData::Create();
    for (int i = 0; i < 4; ++i) {
      app->pointList_.push_back(std::make_shared<Point>());
      app->pointList_.back()->value_ = 10 * (i + 1);
    }
    app->SetSaveI(AppData::SAVEI_HOUR, 5);
    town->townForm = townForm.get();
    host->top = townForm;  // the town form draws the bar and is on top
  }
  std::shared_ptr<SubFormMainTopBarSub> Bar() {
    auto bar = std::make_shared<SubFormMainTopBarSub>();
    bar->Init();
    for (int i = 0; i < 12; ++i) Frame(*bar);
    return bar;
  }
  void AddProject() {
    auto r = std::make_shared<TownRevitalization>();
    r->data_ = std::make_shared<TownRevitalizationData>();
    r->data_->name_ = u"花火大会";
    r->period_ = 3;
    app->townRevitalizationList_.push_back(r);
  }
  void AddClaimableMedal(bool favourite = false) {
    auto m = std::make_shared<Medal>();
    m->data_ = std::make_shared<MedalData>();
    m->data_->name_ = u"名人";
    m->data_->rank_ = 2;
    m->isFavorite_ = favourite;
    app->medalList_.push_back(m);
  }
  void AddMission(const char16_t* name, int32_t time, int32_t period = 10) {
    auto m = std::make_shared<Mission>();
    m->data_ = std::make_shared<MissionData>();
    m->data_->name_ = name;
    m->data_->period_ = period;
    m->time_ = time;
    m->state_ = Mission::STAT::RUNNING;
    app->missionList_.push_back(m);
  }
};

TEST_F(TopBarTest, TheNoticeColumnStacksProjectTitlesAndMission) {
  struct Case {
    const char* what;
    bool project, medal, mission;
    int32_t medalY, missionY;  // -1: not shown
  } cases[] = {
      {"nothing", false, false, false, -1, -1},
      {"project, title and mission", true, true, true, 20, 38},
      {"mission alone", false, false, true, -1, 0},
      {"title and mission", false, true, true, 0, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app->townRevitalizationList_.clear(), app->medalList_.clear(), app->missionList_.clear();
    if (c.project) AddProject();
    if (c.medal) AddClaimableMedal();
    if (c.mission) AddMission(u"配達", 3);
    auto bar = Bar();
    DrawList(*bar);
    const auto shown = Shown(*bar);
    EXPECT_EQ(Has(shown, 53), c.project);
    EXPECT_EQ(Has(shown, 92), c.medalY >= 0);
    EXPECT_EQ(Has(shown, 87), c.missionY >= 0);
    if (c.medalY >= 0) {
      EXPECT_EQ(bar->Elem(92).y, c.medalY);
    }
    if (c.missionY >= 0) {
      EXPECT_EQ(bar->Elem(87).y, c.missionY);
    }
  }
}

// How far down the bar covers the town over a run of columns is what the
// town keeps its applicants' boxes clear of: at least every picture and box
// drawn at the view's top over those columns (the date panel's picture, the
// favourite title's plate, the notices; what stands inside them is drawn
// from the fakes' pictures here), and in landscape nothing over the gap
// between the notice column and the date panel.
TEST_F(TopBarTest, HowFarDownTheBarCoversAColumnIsWhatItDrawsThere) {
  struct Case {
    const char* what;
    bool landscape, project, medal, favourite, mission;
  } cases[] = {
      {"nothing", true, false, false, false, false},
      {"a favourite title", true, false, false, true, false},
      {"project, title and mission", true, true, true, false, true},
      {"title, favourite and mission", true, false, true, true, true},
      {"portrait, nothing", false, false, false, false, false},
      {"portrait, title, favourite and mission", false, false, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view->SetSize(c.landscape ? 320 : 240, 240);
    app->townRevitalizationList_.clear(), app->medalList_.clear(), app->missionList_.clear();
    if (c.project) AddProject();
    if (c.medal || c.favourite) AddClaimableMedal(c.favourite);
    if (c.mission) AddMission(u"配達", 3);
    auto bar = Bar();
    DrawList(*bar);
    ASSERT_EQ(bar->isLandscape_, c.landscape);
    // The parts at the view's top (the portrait strip along its bottom
    // edge is no part of it), left of the middle and right of it.
    int32_t columnRight = 0, panelLeft = 1 << 20;
    for (const auto& e : bar->Elements()) {
      const auto kind = e.def->kind;
      const bool part =
          kind == layout::KIND::IMAGE || kind == layout::KIND::BOX || kind == layout::KIND::HOOK || e.def->uid == 97;
      if (!e.shownThisFrame || !part || e.y >= 120) continue;
      const int32_t right = e.x + e.drawn.width, bottom = e.y + e.drawn.height;
      SCOPED_TRACE(e.def->uid);
      EXPECT_GE(bar->DrawnBottom(e.x, right), bottom);
      if (e.x < 100) columnRight = std::max(columnRight, right);
      if (e.x >= 100) panelLeft = std::min(panelLeft, e.x);
    }
    if (!c.landscape) continue;
    ASSERT_LT(columnRight, panelLeft);
    EXPECT_EQ(bar->DrawnBottom(columnRight, panelLeft), 0) << "the town shows between them";
  }
}

TEST_F(TopBarTest, TheMissionShownIsTheMostAdvancedWithTheOthersCounted) {
  struct Case {
    int32_t hour, missions;
    bool resting;
  } cases[] = {{5, 1, false}, {5, 3, false}, {10, 2, true}, {12, 2, true}, {0, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    app->missionList_.clear();
    app->SetSaveI(AppData::SAVEI_HOUR, c.hour);
    // Equal progress keeps the list order: "B" stays ahead of "C".
    const char16_t* names[] = {u"A", u"B", u"C"};
    const int32_t times[] = {2, 5, 5};
    for (int i = 0; i < c.missions; ++i) AddMission(names[i], times[i]);
    auto bar = Bar();
    DrawList(*bar);
    const auto shown = Shown(*bar);
    EXPECT_EQ(bar->missionName_, String(c.missions == 1 ? u"A" : u"B"));
    EXPECT_EQ(bar->missionNum_, c.missions - 1);
    EXPECT_EQ(bar->isMissionClose_, c.resting);
    EXPECT_EQ(Has(shown, 140), c.resting);
    EXPECT_EQ(Has(shown, 130), c.resting);
    EXPECT_EQ(Has(shown, 91), !c.resting);
  }
}

TEST_F(TopBarTest, FoundItemsButtonOnlyWithItemsAndItsTouchArea) {
  auto bar = Bar();
  DrawList(*bar);
  EXPECT_FALSE(Has(Shown(*bar), 144));
  EXPECT_TRUE(KeyAreas().empty());

  for (int i = 0; i < 120; ++i) app->treasureList_.push_back(std::make_shared<Treasure>());
  DrawList(*bar);
  EXPECT_TRUE(Has(Shown(*bar), 144));
  EXPECT_EQ(bar->receiveNum_, 120);  // no cap
  const auto& b = bar->Elem(144);
  auto areas = KeyAreas();
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0]->x, b.x - 8);
  EXPECT_EQ(areas[0]->y, b.y - 5);
  EXPECT_EQ(areas[0]->width, 25 + 8);
  EXPECT_EQ(areas[0]->height, 25 + 10);

  // Its tap (the key's pulse) opens the found-items screen.
  auto screens = std::make_shared<ScriptScreenServices>();
  ScopedService<ScriptScreenServices> screensScope{screens};
  host->pulseKeys = RuDoviRediro::Key::CanvasKeyId(static_cast<SubFormEx::KeyID>(SubFormMainTopBar::KEY_RECEIVE));
  bar->Update();
  host->NextFrameInput();
  ASSERT_EQ(screens->requested.size(), 1u);
  EXPECT_EQ(screens->requested[0].name, String(u"SubFormReceiveSub"));
}

TEST_F(TopBarTest, AnotherStateOrAScreenOnTopLeavesOnlyTheDatePanel) {
  AddProject();
  AddClaimableMedal(true);
  AddMission(u"配達", 3);
  app->treasureList_.push_back(std::make_shared<Treasure>());
  struct Case {
    const char* what;
    int32_t state;
    bool covered;
  } cases[] = {{"main state, on top", 0, false}, {"building state", 1, false}, {"a screen on top", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    town->state = c.state;
    host->top = c.covered ? std::static_pointer_cast<stage::form::FormBase>(std::make_shared<TableForm>())
                          : std::static_pointer_cast<stage::form::FormBase>(townForm);
    host->current = townForm;
    auto bar = Bar();
    DrawList(*bar);
    const auto shown = Shown(*bar);
    const bool all = c.state == 0 && !c.covered;
    for (int32_t uid : {53, 92, 87, 144}) EXPECT_EQ(Has(shown, uid), all) << uid;
    EXPECT_EQ(bar->viewFavoriteMedal_, all);
    for (int32_t uid : {99, 3, 97, 5}) EXPECT_TRUE(Has(shown, uid)) << uid;
  }
  host->current = nullptr;
}

TEST_F(TopBarTest, TimeGaugeDayAndMoney) {
  struct Case {
    int32_t hour, holiday;
    int64_t money;
    float gauge;
    const char16_t* moneyText;
  } cases[] = {
      {0, 0, 1234567, 0.0f, u"1,234,567G"},
      {12, 1, -1500, 1.0f, u"-1,500G"},
      {6, 0, 0, 0.5f, u"0G"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    app->SetSaveI(AppData::SAVEI_HOUR, c.hour);
    app->SetSaveI(AppData::SAVEI_HOLIDAY, c.holiday);
    app->SetMoney(c.money);
    auto bar = Bar();
    DrawList(*bar);
    const auto shown = Shown(*bar);
    EXPECT_FLOAT_EQ(bar->timeZoneGauge_, c.gauge);
    EXPECT_EQ(bar->hour_, c.hour);
    // The holiday text (either size) instead of the weekday's.
    EXPECT_EQ(Has(shown, 76) || Has(shown, 4076), c.holiday == 1);
    EXPECT_EQ(Has(shown, 4) || Has(shown, 4004), c.holiday == 0);
    if (!MyFormBase::Jp()) {
      EXPECT_EQ(bar->money_, String(c.moneyText));
    }
    EXPECT_TRUE(Has(shown, 5));
  }
}

TEST_F(TopBarTest, PointsAreDrawnRightAlignedInTheirOrder) {
  auto bar = Bar();
  DrawList(*bar);
  const auto shown = Shown(*bar);
  ASSERT_EQ(bar->ptsList_.Length(), 4);
  EXPECT_EQ(bar->ptsList_[2], 30);
  // The icons of the view's orientation, currency 3 rightmost.
  const bool portrait = bar->isPortrait_;
  const int32_t first = portrait ? 43 : 106, last = portrait ? 37 : 118, number = portrait ? 50 : 108;
  for (int32_t uid : {first, last, number}) EXPECT_TRUE(Has(shown, uid)) << uid;
  for (int32_t uid : {43, 106}) EXPECT_EQ(Has(shown, uid), uid == first) << uid;
  EXPECT_GT(bar->Elem(first).x, bar->Elem(last).x);
  EXPECT_EQ(bar->Elem(first).drawn.frame, 3);
  EXPECT_EQ(Has(shown, 52), portrait);
  // The date panel hugs the right edge of the game view.
  auto view = surface::GameView::GetInstance();
  EXPECT_EQ(bar->Elem(3).x, view->GetGameWidth() - 180);
  EXPECT_EQ(bar->GetHeight(), 55);
}

// The date panel's icons keep clear of its texts: the point icons sit in
// the row under the money, inside the panel; the weather stays left of the
// year and does not cover the town's rank. Each icon is drawn centred on its
// place at its art's size (24 px points and weather, 20 px rank) times its
// scale.
TEST_F(TopBarTest, TheDatePanelsIconsKeepClearOfItsTexts) {
  auto bar = Bar();
  DrawList(*bar);
  const auto shown = Shown(*bar);
  struct Box {
    float l, t, r, b;
    bool Overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  };
  auto icon = [&](int32_t uid, float art) {
    const auto& e = bar->Elem(uid);
    const float h = art * static_cast<float>(e.drawn.scale) / 100.0f / 2.0f;
    return Box{static_cast<float>(e.x) - h, static_cast<float>(e.y) - h, static_cast<float>(e.x) + h,
               static_cast<float>(e.y) + h};
  };
  const auto& panel = bar->Elem(3);
  const auto& money = bar->Elem(5);
  const bool portrait = bar->isPortrait_;
  const int32_t icons[] = {portrait ? 43 : 106, portrait ? 41 : 110, portrait ? 39 : 114, portrait ? 37 : 118};
  for (int32_t uid : icons) {
    SCOPED_TRACE(uid);
    ASSERT_TRUE(Has(shown, uid));
    const Box b = icon(uid, 24);
    EXPECT_GE(b.t, static_cast<float>(money.y + 6)) << "below the money's line (font 12, centred on its place)";
    EXPECT_LE(b.b, static_cast<float>(panel.y + 55)) << "inside the panel";
  }
  const Box weather = icon(70, 24), rank = icon(35, 20);
  EXPECT_FALSE(weather.Overlaps(rank)) << "the weather and the town's rank";
  EXPECT_GE(weather.t, static_cast<float>(panel.y)) << "the weather is not cut at the panel's top";
  // The year is a centred text of at least two characters at font 10 or 11
  // in its box, so it starts no further left than 8 units left of the box's
  // centre.
  const int32_t year = Has(shown, 74) ? 74 : 4074;
  ASSERT_TRUE(Has(shown, year));
  const auto& y = bar->Elem(year);
  EXPECT_LE(weather.r, static_cast<float>(y.x) + static_cast<float>(y.drawn.width) / 2.0f - 8.0f)
      << "the weather is left of the year";
  EXPECT_LE(rank.r, static_cast<float>(money.x) - 60.0f) << "the rank is left of the money";
}

// The bar is a panel the town updates in every state: the town's "戻る"
// (placing, removing, the land change) is the town's, not a back key that
// closes the bar.
TEST_F(TopBarTest, TheTownsBackKeyLeavesTheBarOpen) {
  auto bar = Bar();
  host->shownLabels[1] = u"戻る";
  sound->se.clear();
  for (int i = 0; i < 12; ++i) Frame(*bar, stage::ui::Canvas::KEY_SOFT2);
  EXPECT_FALSE(bar->IsSelectBack());
  EXPECT_FALSE(Closing(*bar));
  EXPECT_EQ(bar->GetState(), SubFormEx::STATE::STAY);
  EXPECT_TRUE(sound->se.empty()) << "no back sound of its own";
}

TEST_F(TopBarTest, TheTownGetsTheBarThroughTheHudMakers) {
  InstallTownHud();
  struct Reset {
    ~Reset() { Service<TownHudServices>::Install(nullptr); }
  } reset;
  auto panel = TownHudServices::Get()->MakeTopBar(*reinterpret_cast<GameForm*>(townForm.get()));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetHeight3(), 55);
  AddClaimableMedal(true);
  BeginFrame();
  panel->Draw(g);
  EXPECT_TRUE(panel->IsFavoriteLineShown());
}

}  // namespace
