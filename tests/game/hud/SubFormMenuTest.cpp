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
#include "game/people/PeopleRecords.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/town/services/TownHudServices.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

// Fixture for the panel tests. The bundled tables are loaded once for the whole suite, while the
// app state is created anew for each test, so a test may change table values only if they are put
// back afterwards.
class StatusPanelTest : public GameScreenTest {
 protected:
  static void SetUpTestSuite() { LoadBundled(); }
  AppData* app = nullptr;
  TownRankData* rank = nullptr;
  // The caps as they stood before the test, kept so that TearDown can restore them.
  int32_t citizenMax = 0, feverMax = 0;
  void SetUp() override {
    GameScreenTest::SetUp();
    app = &AppData::Create();
    app->fever_ = std::make_shared<Fever>();
    // Row 0 is edited in place through the const_cast because the panel offers no other way in for
    // a test's caps. The row belongs to the shared Data instance, so the pointer must not be
    // freed.
    rank = const_cast<TownRankData*>(Data::GetInstance().townRankData().TryAt(0));
    ASSERT_NE(rank, nullptr);
    citizenMax = rank->citizenMax_, feverMax = rank->feverMax_;
  }
  void TearDown() override {
    // Without this, the caps set by one test would carry over into later tests that read the same
    // tables.
    rank->citizenMax_ = citizenMax, rank->feverMax_ = feverMax;
    GameScreenTest::TearDown();
  }
  // Runs ten frames and then draws once, so that Shown and Elem have a drawn frame to report on.
  // Set the app state and the caps before calling it.
  std::shared_ptr<SubFormMenuSub> Panel() {
    auto p = SubForm::Create<SubFormMenuSub>();
    p->Init();
    for (int i = 0; i < 10; ++i) Frame(*p);
    DrawList(*p);
    return p;
  }
};

// The gauge is the fever value divided by its cap: 25 of 100 gives 0.25. With 0 residents a cap of
// 0 already counts as reached, while a cap of 1 does not.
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

// The waiting person and its number count the found residents-to-be not
// yet fully satisfied; tourists, the unfound and the fully satisfied (moving
// in) are not counted, and with none counted neither shows.
TEST_F(StatusPanelTest, TheWaitingProspectiveResidents) {
  std::shared_ptr<CitizenData> resident, tourist;
  for (const auto& d : Data::GetInstance().citizenData().Slots()) {
    if (!d) continue;
    // A maximum above 1 guarantees that a satisfaction of 0 is below full. The first match of each
    // type is kept, and empty slots are skipped.
    if (!resident && d->IsType(CitizenData::TYPE::CITIZEN) && d->satisfactionMax_ > 1) resident = d;
    if (!tourist && d->IsType(CitizenData::TYPE::TOURIST) && d->satisfactionMax_ > 1) tourist = d;
  }
  ASSERT_TRUE(resident);
  struct One {
    bool tourist, found, full;
  };
  struct Case {
    std::vector<One> list;
    int32_t waiting;
  } cases[] = {
      {{}, 0},
      {{{false, true, false}}, 1},
      {{{false, false, false}}, 0},
      {{{false, true, true}}, 0},
      {{{true, true, false}}, 0},
      {{{false, true, false}, {false, true, false}, {false, true, true}, {true, true, false}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.waiting);
    app->preCitizenList_.clear();
    for (const One& o : c.list) {
      // Only the resident is required of the tables. Leaving out a missing tourist doesn't change
      // the expected number, since tourists aren't counted.
      if (o.tourist && !tourist) continue;
      auto pre = std::make_shared<PreCitizen>();
      pre->data_ = o.tourist ? tourist : resident;
      pre->isFind_ = o.found;
      pre->satisfaction_ = o.full ? pre->data_->satisfactionMax_ : 0;
      app->preCitizenList_.push_back(pre);
    }
    auto p = Panel();
    EXPECT_EQ(p->preCitizenNum_, c.waiting);
    EXPECT_EQ(p->viewPreCitizenNum_, c.waiting > 0);
    const auto shown = Shown(*p);
    EXPECT_EQ(Has(shown, 181), c.waiting > 0);
    EXPECT_EQ(Has(shown, 182), c.waiting > 0);
  }
  app->preCitizenList_.clear();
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
  // The offsets tie the parts to the view's edges: in a view 320 wide, element 135 stands at x 199
  // and element 177 at 226.
  EXPECT_EQ(p->Elem(135).x + 121, view->GetGameWidth());
  EXPECT_EQ(p->Elem(135).y + 104 + 37, view->GetGameHeight());
  EXPECT_EQ(p->Elem(177).x + 94, view->GetGameWidth());
  EXPECT_EQ(p->citizenNumText_, String(u"0"));
}

TEST_F(StatusPanelTest, TheMenuDrawsThePanelOnceTheHudIsInstalled) {
  InstallTownHud();
  auto panel = RuDoviRediro::MenuEx::MakeStatusPanel();
  // Both registrations are global, so they are undone before the check; the panel already made
  // stays alive through its shared pointer.
  RuDoviRediro::MenuEx::SetStatusPanelMaker(nullptr);
  Service<TownHudServices>::Install(nullptr);
  // The cast gives null for a missing panel and for one of another type, so either fails here.
  EXPECT_NE(std::dynamic_pointer_cast<SubFormMenuSub>(panel), nullptr);
}

}  // namespace
