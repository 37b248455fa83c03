// The season report: the chart's scale and bars, the newest figure counting
// up to its sign and colour, the land-price places, the pages by the owners
// found (halved in fast mode) with their share arrows and counters, and the
// town that plays the installed report to its end and then drops it.
#include <gtest/gtest.h>

#include "game/data/OwnerTables.h"
#include "game/screens/standing/StandingTownHud.h"
#include "game/screens/standing/SubFormUIReport.h"
#include "game/state/Owner.h"
#include "game/state/Records.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace ui_report_test {

// Brings ShowReportBanner into the public part, so that the test can call it directly.
class Town : public GameForm {
 public:
  using GameForm::ShowReportBanner;
};

// Fixture with no reports, no owners and fast mode off. Reports and owners go into global lists
// that the helpers append to, so a test clears them between its cases where the number matters.
class UIReportTest : public ConstructionRulesTest {
 protected:
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    Start({});
    AppData& app = AppData::GetInstance();
    app.reportList_.clear();
    app.ownerList_.clear();
    app.SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, 0);
  }
  static void Reports(std::initializer_list<int32_t> values) {
    int32_t month = 0;
    // The season number runs 0, 1, 2, 3 and starts over, so a fifth value would be season 0 again.
    for (int32_t v : values) Report::Add(v, month++ % 4, nullptr);
  }
  static void Owners(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      auto d = std::make_shared<OwnerData>();
      d->name_ = u"オーナー";
      d->characterDataId_ = -1;
      auto o = std::make_shared<Owner>();
      o->data_ = d;
      o->isFind_ = true;
      o->stockPrice_ = std::make_shared<OwnerStockPrice>();
      o->stockPrice_->monthlyStockPriceList_ = {100};
      // Against the old price of 100 the first owner rises to 120, the second falls to 80, and the
      // others stay as they were.
      o->stockPrice_->newMonthlyStockPriceList_ = {i == 0 ? 120 : (i == 1 ? 80 : 100)};
      AppData::GetInstance().ownerList_.push_back(o);
    }
  }
  // The report after `updates` updates.
  static std::shared_ptr<SubFormUIReportSub> Played(int32_t updates) {
    // Update is called directly, without drawing or keys, so the number of calls is the number of
    // timeline steps.
    auto s = SubForm::Create<SubFormUIReportSub>();
    for (int32_t i = 0; i < updates; ++i) s->Update();
    return s;
  }
};

TEST_F(UIReportTest, TheNewestFigureCountsUpToItsBarSignAndColour) {
  // 15 fills three quarters, which puts the top of the scale at 20, while 40 fills its bar whole.
  // With 100 and -1234 the larger amount is the negative one, so the minus bar is full. Zero
  // counts as rising but is not white.
  struct Case {
    std::initializer_list<int32_t> reports;
    bool rising;
    float fill;
    const char16_t* figure;
    bool white;
  } cases[] = {
      {{15}, true, 0.75f, u"15", true},
      {{40}, true, 1.0f, u"40", true},
      {{0}, true, 0.0f, u"0", false},
      {{100, -1234}, false, 1.0f, u"-1,234", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.figure).ToUtf8());
    AppData::GetInstance().reportList_.clear();
    Reports(c.reports);
    auto s = Played(5);
    // Index of the newest report. A case without reports would wrap round, as the size is
    // unsigned.
    const auto k = c.reports.size() - 1;
    EXPECT_EQ(s->profit_, MyFormBase::Replace(MyFormBase::LT(u"+<0>"), String(u"0"))) << "+0 before frame 10";
    s = Played(30);
    // One of the two bars is shown and never both, also for zero, which takes the plus side.
    EXPECT_EQ(s->viewPlusGaugeList_[static_cast<int32_t>(k)], c.rising);
    EXPECT_EQ(s->viewMinusGaugeList_[static_cast<int32_t>(k)], !c.rising);
    EXPECT_FLOAT_EQ(c.rising ? s->plusGaugeList_[k] : s->minusGaugeList_[k], c.fill);
    EXPECT_EQ(s->profitWhite_, c.white);
    const String digits(c.figure);
    // Zero keeps its plus sign although it is not white; a negative figure brings its own sign and
    // gets no plus.
    EXPECT_EQ(s->profit_,
              c.white || digits == String(u"0") ? MyFormBase::Replace(MyFormBase::LT(u"+<0>"), digits) : digits);
    EXPECT_TRUE(s->viewProfitList_[static_cast<int32_t>(k)]);
    EXPECT_EQ(s->brightList_[static_cast<int32_t>(k)], 255);
    // The earlier report is dimmed to 160 once the newest stands at 255.
    if (k > 0) {
      EXPECT_EQ(s->brightList_[0], 160);
    }
  }
}

TEST_F(UIReportTest, ThePagesFollowTheOwnersFoundAndFastModeHalvesThem) {
  // Two pages come first, then one for every eight owners begun: 8 owners make one, 9 two and 17
  // three. The lengths add up to 200, as in 60 + 60 + 40 + 40; with 17 owners it is 199, because
  // 100 / 3 gives 33. Fast mode halves each page, 70 to 35.
  struct Case {
    int32_t owners;
    bool fast;
    std::vector<int32_t> frames;
  } cases[] = {
      {0, false, {100, 100}},  {0, true, {50, 50}},          {8, false, {70, 70, 60}},
      {8, true, {35, 35, 30}}, {9, false, {60, 60, 40, 40}}, {17, false, {50, 50, 33, 33, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owners);
    AppData& app = AppData::GetInstance();
    app.ownerList_.clear();
    Owners(c.owners);
    // Has to be set before the form is created, since the page lengths are read right after that
    // without an update.
    app.SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, c.fast ? 1 : 0);
    Reports({10});
    auto s = SubForm::Create<SubFormUIReportSub>();
    EXPECT_EQ(s->pageFrames_, c.frames);
  }
  // Nine owners: 株価1/2 with eight, then 株価2/2 with one; the arrows by price.
  AppData& app = AppData::GetInstance();
  app.ownerList_.clear();
  app.SetSysSaveI(AppData::SYSSAVEI_FAST_MODE, 0);
  Owners(9);
  auto s = SubForm::Create<SubFormUIReportSub>();
  // The first two pages last 60 updates each, so 120 lead exactly to the first share page.
  for (int32_t i = 0; i < 120; ++i) s->Update();
  EXPECT_EQ(s->currentPage_, 2);
  EXPECT_EQ(s->GetTimeLineEventId(), SubFormUIReport::TimeLineEventId::p3);
  EXPECT_EQ(s->stockPageText_, MyFormBase::LT(u"<0>/<1>", String(u"1\t2")));
  ASSERT_EQ(s->ownerNameList_.Length(), 8);
  EXPECT_EQ(s->ownerStockPriceArw_[0], 0) << "up";
  EXPECT_EQ(s->ownerStockPriceArw_[1], 1) << "down";
  EXPECT_EQ(s->ownerStockPriceArw_[2], 2) << "unchanged";
  EXPECT_EQ(s->ownerPriceTextList_[0], MyFormBase::Replace(MyFormBase::LT(u"<0>万"), String(u"120")));
  // 40 updates turn to the second share page, and 40 more reach the end: 120 + 40 + 40 = 200.
  for (int32_t i = 0; i < 40; ++i) s->Update();
  EXPECT_EQ(s->stockPageText_, MyFormBase::LT(u"<0>/<1>", String(u"2\t2")));
  EXPECT_EQ(s->ownerNameList_.Length(), 1);
  for (int32_t i = 0; i < 40; ++i) s->Update();
  EXPECT_TRUE(s->IsEnd());
}

TEST_F(UIReportTest, TheTownPlaysTheInstalledReportToItsEndAndAPlaceWithoutABuildingShowsNone) {
  const_cast<ChipModelData&>(ChipModelData::GetData(ids::SHOP)).isEntryRanking_ = true;
  // The map's one ranked shop takes the first place, so the second has no building to show.
  map->Build(POS(1, 1), 0, ids::SHOP, false, 0, 0, false, true);
  Reports({10, 20});
  // Installed before the banner is asked for, as the panel comes from this service, and taken out
  // again when the test ends.
  ScopedService<TownHudServices> hud{std::make_shared<StandingTownHud>(nullptr)};
  Town t;
  // The town is told that it is the top form, as no screen stands above it here.
  t.isTopForm_ = [] { return true; };
  t.ChangeState(GameForm::STATE_MAIN);
  t.map_ = map;
  t.ShowReportBanner();
  auto panel = std::dynamic_pointer_cast<ReportPanel>(t.uiReportSub_);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Sub().viewBuildingList_[0]);
  EXPECT_FALSE(panel->Sub().viewBuildingList_[1]) << "なし";
  EXPECT_EQ(panel->Sub().seasonNameList_[1], MyFormBase::LT(AppData::MONTH_TEXT()[1]));
  int32_t updates = 0;
  while (t.uiReportSub_ != nullptr && updates < 400) t.UpdatePanels(), ++updates;
  EXPECT_EQ(t.uiReportSub_, nullptr) << "dropped at its end";
  // Without owners there are two pages of 100, so the report lasts about 200 updates; five either
  // way are allowed.
  EXPECT_GE(updates, 195);
  EXPECT_LE(updates, 205);
}

// A tap that decides a row of the season report closes it not: it ends
// only at its timeline's end, as the town screen drops it.
TEST_F(UIReportTest, ADecidedRowClosesNotTheReport) {
  Reports({15, -20});
  Owners(3);
  for (int32_t row : {0, 1, 2}) {
    SCOPED_TRACE(row);
    auto s = Open<SubFormUIReportSub>();
    // Twelve frames bring the report well under way but nowhere near its end, so an early close
    // could come from the row alone.
    for (int32_t i = 0; i < 12; ++i) Frame(*s);
    EXPECT_FALSE(s->OnSelectedScrollListOrTab(row));
    Frame(*s);
    EXPECT_FALSE(Closing(*s));
    EXPECT_FALSE(s->IsEnd());
  }
}

}  // namespace ui_report_test
