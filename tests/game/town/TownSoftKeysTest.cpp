// The town screen's soft keys by state (the texts shown and what a pressed
// one does: the build menu, back, the view switch, the main menu, the
// distribution map's switch with the name it gives the live bar), the
// land-height bar with its cost text and its picture by mode, the static
// layer redrawn by a new light, the season report's banner, and the account
// button's touches taken before the town's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/form/surface/TouchEvent.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/state/TownRank.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownAccountServices.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/map/MapFixture.h"

namespace ardel::game::testing {
namespace town_soft_keys_test {

using stage::ui::Canvas;

class Bar : public TownBuildInfoPanel {
 public:
  explicit Bar(TownBuildInfoArgs args) : args_(std::move(args)) {}
  void ChangeTimeLine(int32_t id) override { timeline_ = id; }
  int32_t GetTimeLine() const override { return timeline_; }
  void SetAnalyticsName(const String& name) override { names_.push_back(name.ToUtf8()); }
  TownBuildInfoArgs args_;
  int32_t timeline_ = -1;
  std::vector<std::string> names_;
};
class Banner : public TownHudPanel {};
// A rank-up banner whose timeline ends after three updates.
class RankUpBanner : public TownHudPanel {
 public:
  void Update() override { ++updates; }
  bool IsEnd() const override { return updates >= 3; }
  int32_t updates = 0;
};
class Hud : public TownHudServices {
 public:
  std::shared_ptr<TownBuildInfoPanel> MakeBuildInfo(GameForm&, const TownBuildInfoArgs& args) override {
    ++barsMade;
    last = std::make_shared<Bar>(args);
    return last;
  }
  std::shared_ptr<TownHudPanel> MakeReport(GameForm&) override { return std::make_shared<Banner>(); }
  std::shared_ptr<TownHudPanel> MakeRankUpReport(GameForm&) override { return std::make_shared<RankUpBanner>(); }
  std::shared_ptr<Bar> last;
  int32_t barsMade = 0;
};
class Sound : public GameSoundServices {
 public:
  void PlaySe(int32_t s, int32_t, int32_t) override { se.push_back(s); }
  std::vector<int32_t> se;
};
// The town with its time-event handlers reachable.
class Town : public GameForm {
 public:
  using GameForm::FinalExecuteTimeZoneEvent;
  using GameForm::ShowReportBanner;
};

class TownSoftKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto grass = Type(ids::GRASS, ChipModelData::TYPE::ROAD, 0);
    grass->isPossibleReplace_ = true;
    LoadTypes({grass});
    map_ = StartMap(Layout(12, 12));
    AppData::GetInstance().mapList_ = {map_};
    town_.isTopForm_ = [] { return true; };
    town_.ChangeState(GameForm::STATE_MAIN);
    town_.map_ = map_;
    for (const char16_t* name : {u"SubFormChipModelListSub", u"MenuSub"}) {
      ScreenRegistry::Register(name, [this](const ScreenRequest& r) -> ScreenRegistry::FormRef {
        opened_.push_back(r.name.ToUtf8());
        return nullptr;
      });
    }
  }
  void TearDown() override {
    for (const char16_t* name : {u"SubFormChipModelListSub", u"MenuSub"}) ScreenRegistry::Register(name, {});
  }
  // One frame of the soft keys with `keys` pulsed.
  bool Press(int32_t keys) {
    host_->pulseKeys = keys;
    const bool acted = town_.UpdateSoftKeys();
    host_->pulseKeys = 0;
    return acted;
  }
  std::shared_ptr<FakeHost> host_ = std::make_shared<FakeHost>();
  ScopedService<surface::ScreenHostServices> hostScope_{host_};
  std::shared_ptr<Hud> hud_ = std::make_shared<Hud>();
  ScopedService<TownHudServices> hudScope_{hud_};
  std::shared_ptr<Sound> sound_ = std::make_shared<Sound>();
  ScopedService<GameSoundServices> soundScope_{sound_};
  std::shared_ptr<RecordingMapServices> services_ = std::make_shared<RecordingMapServices>();
  ScopedService<MapServices> scope_{services_};
  std::shared_ptr<Map> map_;
  Town town_;
  std::vector<std::string> opened_;
};

TEST_F(TownSoftKeysTest, EachStateShowsItsPairOfTexts) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"切替", "メニュー"}, {"一覧", "戻る"}, {"一覧", "戻る"}, {"一覧", "戻る"},
      {"一覧", "戻る"},     {"", ""},         {"", ""},         {"", ""},
      {"", "戻る"},         {"切替", "戻る"}};
  // (The form shows them once it is on the form stack.)
  const auto labels = GameForm::SoftLabelsOf();
  for (size_t state = 0; state < 10; ++state) {
    EXPECT_EQ(String(labels[state][0]).ToUtf8(), expected[state].first) << state;
    EXPECT_EQ(String(labels[state][1]).ToUtf8(), expected[state].second) << state;
  }
}

TEST_F(TownSoftKeysTest, WhatAPressedKeyDoesByState) {
  AppData& app = AppData::GetInstance();
  struct Case {
    const char* what;
    int32_t state;
    bool startCell;
    int32_t key;
    std::vector<std::string> opened;
    std::vector<int32_t> se;
    int32_t stateAfter;
    bool startAfter;
  } cases[] = {
      {"the build menu over a placement",
       GameForm::STATE_BUILD,
       false,
       Canvas::KEY_SOFT1,
       {"SubFormChipModelListSub"},
       {8},
       GameForm::STATE_BUILD,
       false},
      {"the build menu over the land change",
       GameForm::STATE_CHANGE_LAYER,
       false,
       Canvas::KEY_SOFT1,
       {"SubFormChipModelListSub"},
       {8},
       GameForm::STATE_CHANGE_LAYER,
       false},
      {"back clears a start cell",
       GameForm::STATE_DESTROY,
       true,
       Canvas::KEY_SOFT2,
       {},
       {7},
       GameForm::STATE_DESTROY,
       false},
      {"back without one returns to the town",
       GameForm::STATE_CHANGE_LAYER,
       false,
       Canvas::KEY_SOFT2,
       {},
       {7},
       GameForm::STATE_MAIN,
       false},
      {"back puts a picked-up building back",
       GameForm::STATE_REPLACE,
       true,
       Canvas::KEY_SOFT2,
       {},
       {7},
       GameForm::STATE_REPLACE,
       false},
      {"the main menu", GameForm::STATE_MAIN, false, Canvas::KEY_SOFT2, {"MenuSub"}, {8}, GameForm::STATE_MAIN, false},
      {"no key in the focus state",
       GameForm::STATE_FOCUS,
       false,
       Canvas::KEY_SOFT1 | Canvas::KEY_SOFT2,
       {},
       {},
       GameForm::STATE_FOCUS,
       false},
      {"back from a re-placed house",
       GameForm::STATE_RESTORE_HOUSE,
       false,
       Canvas::KEY_SOFT2,
       {},
       {},
       GameForm::STATE_MAIN,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    town_.ChangeState(c.state);
    town_.map_ = map_;
    if (c.startCell) town_.buildStartPos_ = std::make_shared<POS>(2, 2);
    opened_.clear();
    sound_->se.clear();
    Press(c.key);
    EXPECT_EQ(opened_, c.opened);
    EXPECT_EQ(sound_->se, c.se);
    EXPECT_EQ(town_.state_, c.stateAfter);
    EXPECT_EQ(town_.buildStartPos_ != nullptr, c.startAfter);
  }
  // The view switch flips the inside view and redraws the static layer.
  town_.ChangeState(GameForm::STATE_MAIN);
  app.SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, 0);
  town_.resetOffscreen_ = false;
  EXPECT_TRUE(Press(Canvas::KEY_SOFT1));
  EXPECT_EQ(app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING), 1);
  EXPECT_TRUE(town_.resetOffscreen_);
  Press(Canvas::KEY_SOFT1);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING), 0);
}

TEST_F(TownSoftKeysTest, TheDistributionMapsSwitchRenamesTheLiveBarAndComesRound) {
  town_.analyticsType_ = GameForm::ANALYTICS_TYPE::LAND_PRICE;
  town_.ChangeState(GameForm::STATE_ANALYTICS);
  auto bar = hud_->last;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->args_.page, TownBuildInfoPanel::PAGE::ANALYTICS);
  EXPECT_EQ(bar->args_.analyticsName.ToUtf8(), "地価");
  for (int i = 0; i < 4; ++i) Press(Canvas::KEY_SOFT1);
  EXPECT_EQ(bar->names_, (std::vector<std::string>{"人気", "住み心地", "年間の売上", "地価"}));
  EXPECT_EQ(town_.analyticsType_, GameForm::ANALYTICS_TYPE::LAND_PRICE);
  EXPECT_EQ(hud_->barsMade, 1) << "the bar itself stays";
  Press(Canvas::KEY_SOFT2);
  EXPECT_EQ(town_.state_, GameForm::STATE_MAIN);
}

TEST_F(TownSoftKeysTest, TheLandHeightBarShowsTheCostOfTheModeAndItsPicture) {
  using MODE = GameForm::CHANGE_LAYER_MODE;
  using TL = TownBuildInfoPanel::TIMELINE;
  town_.ChangeState(GameForm::STATE_CHANGE_LAYER);
  town_.map_ = map_;
  town_.curCelPos_ = POS{4, 4};
  town_.outrange_ = false;
  struct Case {
    MODE mode;
    int32_t timeline;
  } cases[] = {{MODE::NONE, TL::P4}, {MODE::UP, TL::P5}, {MODE::DOWN, TL::P6}, {MODE::FLAT, TL::P8}};
  for (const auto& c : cases) {
    town_.changeLayerMode_ = c.mode;
    town_.UpdatePanels();
    ASSERT_NE(hud_->last, nullptr);
    EXPECT_EQ(hud_->last->timeline_, c.timeline);
  }
  EXPECT_EQ(hud_->barsMade, 1);
  const auto& args = hud_->last->args_;
  EXPECT_EQ(args.page, TownBuildInfoPanel::PAGE::CHANGE_LAYER);
  EXPECT_EQ(args.chipModel, nullptr);
  ASSERT_TRUE(args.getOverrideIntro);
  // The text follows the cost of the range as it is dragged.
  town_.changeLayerMode_ = MODE::UP;
  const std::string none = args.getOverrideIntro().ToUtf8();
  EXPECT_EQ(none, "費用 " + std::to_string(town_.GetChangeLayerCost()) + "万");
}

TEST_F(TownSoftKeysTest, ANewLightRedrawsTheStaticLayerButTheAfternoon) {
  AppData& app = AppData::GetInstance();
  // Hours of each zone: morning from 0, afternoon from 4, evening from 10, night from 12.
  struct Case {
    int32_t hour;
    bool redrawn;
  } cases[] = {{0, true}, {4, false}, {10, true}, {12, true}};
  for (const auto& c : cases) {
    app.SetSaveI(AppData::SAVEI_HOUR, c.hour);
    town_.resetOffscreen_ = false;
    town_.FinalExecuteTimeZoneEvent();
    EXPECT_EQ(town_.resetOffscreen_, c.redrawn) << c.hour;
  }
}

TEST_F(TownSoftKeysTest, TheSeasonReportShowsItsBannerAndTheAccountButtonTakesItsTouches) {
  town_.ShowReportBanner();
  EXPECT_NE(town_.uiReportSub_, nullptr);

  stage::surface::TouchEvent e;
  e.type = stage::surface::TouchEvent::TYPE_CLICK;
  e.component = std::make_shared<stage::surface::TouchComponent>();
  e.component->id = TownAccountServices::BUTTON_ID;
  e.component->value = TownAccountServices::BUTTON_VALUE;
  EXPECT_FALSE(town_.OnTouchEvent(e));
  EXPECT_TRUE(sound_->se.empty());
  // Another value of that id is not the account button.
  e.component->value = 20160614;
  EXPECT_TRUE(TownAccountServices::Get()->OnTouchEvent(e));
}

}  // namespace town_soft_keys_test
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace town_soft_keys_test {

// The town rank's conditions are checked by the town's own passes while the
// rank's menu entry is unlocked, in any state; a pass that completes one
// shows the rank-up banner, which the town keeps until its timeline ends.
TEST_F(TownSoftKeysTest, TheTownsPassesCompleteTheRanksConditionsAndShowTheBannerOnlyWhenUnlocked) {
  AppData& app = AppData::GetInstance();
  auto money = std::make_shared<TownRankCondData>();
  money->type_ = TownRankCondData::TYPE::MONEY;
  money->value_ = 100;
  app.townRank_ = std::make_shared<TownRank>();
  auto cond = std::make_shared<TownRankCond>();
  cond->data_ = money;
  app.townRank_->condList_ = {cond};
  app.SetMoney(1000);
  // Locked: however many passes, nothing is checked.
  for (int32_t i = 0; i < 25; ++i) town_.Update();
  EXPECT_FALSE(cond->isComplete_) << "the rank is not checked while its menu entry is locked";
  EXPECT_EQ(town_.uiTownRankUpReportSub_, nullptr);
  // Unlocked, outside the main state too: the next pass checks.
  Menu::Unlock(Menu::FLAG::TOWN_RANK);
  town_.ChangeState(GameForm::STATE_BUILD);
  town_.map_ = map_;
  town_.Update();
  EXPECT_TRUE(cond->isComplete_) << "the condition met is complete";
  auto banner = std::dynamic_pointer_cast<RankUpBanner>(town_.uiTownRankUpReportSub_);
  ASSERT_NE(banner, nullptr) << "the rank-up banner is shown";
  // Back in the main state the banner runs to the end of its timeline and
  // goes; a pass that completes nothing more makes no other.
  town_.ChangeState(GameForm::STATE_MAIN);
  town_.map_ = map_;
  for (int32_t i = 0; i < 30 && town_.uiTownRankUpReportSub_ != nullptr; ++i) town_.Update();
  EXPECT_GE(banner->updates, 3);
  EXPECT_EQ(town_.uiTownRankUpReportSub_, nullptr) << "the banner ends with its timeline";
  for (int32_t i = 0; i < 25; ++i) town_.Update();
  EXPECT_EQ(town_.uiTownRankUpReportSub_, nullptr) << "no condition completed again";
}

}  // namespace town_soft_keys_test
}  // namespace ardel::game::testing
