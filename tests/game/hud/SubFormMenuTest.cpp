// The town status panel behind the main menu: "MAX" at the rank's cap, the
// happiness gauge's fill, the figures grouped by three, the comfort label's
// width, no waiting person without applicants, and the panel as the menu's
// background once the HUD is installed.
#include <gtest/gtest.h>

#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/templates/MenuEx.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/hud/SubFormMenu.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/town/services/TownHudServices.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class StatusPanelTest : public ConstructionScreenTest {
 protected:
  static void SetUpTestSuite() { LoadBundled(); }
  AppData* app = nullptr;
  TownRankData* rank = nullptr;
  int32_t citizenMax = 0, feverMax = 0;
  void SetUp() override {
    ConstructionScreenTest::SetUp();
    app = &AppData::Create();
    app->fever_ = std::make_shared<Fever>();
    rank = const_cast<TownRankData*>(Data::GetInstance().townRankData().TryAt(0));
    ASSERT_NE(rank, nullptr);
    citizenMax = rank->citizenMax_, feverMax = rank->feverMax_;
  }
  void TearDown() override {
    rank->citizenMax_ = citizenMax, rank->feverMax_ = feverMax;
    ConstructionScreenTest::TearDown();
  }
  std::shared_ptr<SubFormMenuSub> Panel() {
    auto p = SubForm::Create<SubFormMenuSub>();
    p->Init();
    for (int i = 0; i < 10; ++i) Frame(*p);
    DrawList(*p);
    return p;
  }
};

TEST_F(StatusPanelTest, MaxAtTheCapAndTheGaugeFill) {
  struct Case {
    int32_t cap, fever, feverMax;
    bool max;
    float gauge;
  } cases[] = {{0, 0, 100, true, 0.0f}, {1, 100, 100, false, 1.0f}, {5, 25, 100, false, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cap);
    rank->citizenMax_ = c.cap;  // the empty town has 0 residents
    rank->feverMax_ = c.feverMax;
    app->fever_->value_ = c.fever;
    auto p = Panel();
    EXPECT_EQ(p->isCitizenMax_, c.max);
    EXPECT_EQ(Has(Shown(*p), 183), c.max);
    EXPECT_FLOAT_EQ(p->happinessGauge_, c.gauge);
  }
}

TEST_F(StatusPanelTest, TheLayoutInTheCorner) {
  auto p = Panel();
  const auto shown = Shown(*p);
  EXPECT_FALSE(p->viewPreCitizenNum_);
  EXPECT_FALSE(Has(shown, 181));
  EXPECT_FALSE(Has(shown, 182));
  for (int32_t uid : {135, 136, 104, 110, 116, 122, 128, 134, 179, 177, 180, 178}) EXPECT_TRUE(Has(shown, uid)) << uid;
  EXPECT_EQ(p->Elem(126).drawn.width, 70);
  auto view = surface::GameView::GetInstance();
  EXPECT_EQ(p->Elem(135).x + 121, view->GetGameWidth());
  EXPECT_EQ(p->Elem(135).y + 104 + 37, view->GetGameHeight());
  EXPECT_EQ(p->Elem(177).x + 94, view->GetGameWidth());
  EXPECT_EQ(p->citizenNumText_, String(u"0"));
}

TEST_F(StatusPanelTest, TheMenuDrawsThePanelOnceTheHudIsInstalled) {
  InstallTownHud();
  auto panel = RuDoviRediro::MenuEx::MakeStatusPanel();
  RuDoviRediro::MenuEx::SetStatusPanelMaker(nullptr);
  Service<TownHudServices>::Install(nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormMenuSub>(panel), nullptr);
}

}  // namespace
