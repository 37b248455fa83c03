// The point sale on the bundled tables: the points held and prices read,
// the setters' bounds and wrapping, the hold repeat, the total of four
// kinds (in 64 bits), the sale (points down, money up by the total, the
// toast, every count back to 0), a sale of nothing, and the scripts'
// action opening it by class name.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormPtsPurchase.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace point_sale_test {

// Holds four kinds of points in known amounts. The screen copies amounts and prices into its own
// lists on opening, so the tests compare that copy with the live values in AppData.
class PointSaleTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    app.pointList_.clear();
    // Kind 1 holds nothing, which gives the setter whose only value is 0; the others leave room to
    // sell a part and keep a rest.
    const int32_t held[4] = {5, 0, 4, 2};
    for (int32_t k = 0; k < 4; ++k) {
      auto p = std::make_shared<Point>();
      p->Init(Data::GetInstance().pointData().Slot(k));
      p->value_ = held[k];
      app.pointList_.push_back(p);
    }
    // The registry and the toasts are shared by all tests, so both start empty here.
    ScreenRegistry::Clear();
    Toast::Clear();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // Reads the player's live points, not the copy in the screen's ptsHaveNumList_.
  static int32_t Points(int32_t k) { return AppData::GetInstance().pointList_[static_cast<size_t>(k)]->value_; }
  // Plays one press per character on setter `t`. The second call releases the arrow; without it
  // "+++" would be one long hold, which steps once and then waits for the repeat, instead of three
  // steps.
  static void Step(SubFormPtsPurchaseSub& s, int32_t t, const char* steps) {
    for (const char* c = steps; *c; ++c) {
      s.InputSetter(t, *c == '-', *c == '+');
      s.InputSetter(t, false, false);
    }
  }
};

TEST_F(PointSaleTest, TheSettersRunFromZeroToThePointsHeldAndWrap) {
  auto s = Open<SubFormPtsPurchaseSub>();
  EXPECT_EQ(s->ptsHaveNumList_[0], 5);
  EXPECT_EQ(s->priceList_[0], Data::GetInstance().pointData().Slot(0)->price_);
  Step(*s, 0, "-");
  EXPECT_EQ(s->values_[0], 5) << "below 0 wraps to all that is held";
  Step(*s, 0, "+");
  EXPECT_EQ(s->values_[0], 0) << "above the maximum wraps to 0";
  Step(*s, 1, "+-+");
  EXPECT_EQ(s->values_[1], 0) << "a kind with no points stays at 0";
  // Holding an arrow for 20 updates steps 6 times.
  std::vector<int32_t> stepped;
  // Only the screen's copy is raised, from 4 to 99, so the six steps climb from 0 to 6 without
  // wrapping.
  s->ptsHaveNumList_[2] = 99;
  for (int32_t u = 1; u <= 20; ++u) {
    const int32_t before = s->values_[2];
    s->InputSetter(2, false, true);
    if (s->values_[2] != before) stepped.push_back(u);
  }
  // The press steps at once, the repeat begins at update 12 and then steps every second update: 1
  // + 5 = 6 steps.
  EXPECT_EQ(stepped, (std::vector<int32_t>{1, 12, 14, 16, 18, 20}));
}

TEST_F(PointSaleTest, TheSaleTakesTheChosenPointsAndPaysTheTotalAtOnce) {
  auto s = Open<SubFormPtsPurchaseSub>();
  const int32_t p0 = s->priceList_[0], p2 = s->priceList_[2], p3 = s->priceList_[3];
  Step(*s, 0, "+++");
  Step(*s, 2, "++");
  Step(*s, 3, "+");
  EXPECT_EQ(s->totalPtsPrice_, 3 * p0 + 2 * p2 + p3);
  const int64_t money = AppData::GetInstance().GetMoney();
  Toast::Clear();
  // The arrow presses are done by now, so what is counted from here belongs to the sale.
  sound->se.clear();
  s->OnClick(SubFormPtsPurchase::KEY_SELL);
  // Held less sold: 5 - 3 = 2 for kind 0, 4 - 2 = 2 for kind 2 and 2 - 1 = 1 for kind 3, while
  // kind 1 stays at 0.
  EXPECT_EQ(Points(0), 2);
  EXPECT_EQ(Points(1), 0);
  EXPECT_EQ(Points(2), 2);
  EXPECT_EQ(Points(3), 1);
  EXPECT_EQ(AppData::GetInstance().GetMoney(), money + 3 * p0 + 2 * p2 + p3);
  EXPECT_EQ(sound->Count(AppData::SePayMoney), 1);
  ASSERT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(Toast::Messages().back().Message.ToUtf8(), "売却しました");
  for (int32_t t = 0; t < 4; ++t) EXPECT_EQ(s->values_[t], 0);
  EXPECT_EQ(s->totalPtsPrice_, 0);
  EXPECT_EQ(s->ptsHaveNumList_[0], 2) << "the points held read anew";
  EXPECT_FALSE(Closing(*s)) << "it stays open for another sale";
  // Nothing chosen: nothing happens.
  Toast::Clear();
  sound->se.clear();
  s->OnClick(SubFormPtsPurchase::KEY_SELL);
  EXPECT_TRUE(Toast::Messages().empty());
  EXPECT_EQ(sound->Count(AppData::SePayMoney), 0);
  // Still the sum after the first sale, so the second click paid nothing.
  EXPECT_EQ(AppData::GetInstance().GetMoney(), money + 3 * p0 + 2 * p2 + p3);
}

TEST_F(PointSaleTest, TheTotalIsSummedInSixtyFourBits) {
  auto s = Open<SubFormPtsPurchaseSub>();
  // With 3 and 2 points chosen the total is 5 * 1000000000, beyond the 2147483647 a 32-bit sum can
  // hold. GetTotalPrice returns it whole, while totalPtsPrice_ stops at the 32-bit maximum.
  for (int32_t t = 0; t < 4; ++t) s->priceList_[t] = 1000000000;
  s->UpdatePoint(0, 3);
  s->UpdatePoint(2, 2);
  EXPECT_EQ(s->GetTotalPrice(), 5000000000LL);
  EXPECT_EQ(s->totalPtsPrice_, INT32_MAX) << "shown within its field";
}

TEST_F(PointSaleTest, TheSettersDrawTheirAreasAndTheScriptsActionOpensIt) {
  auto s = Open<SubFormPtsPurchaseSub>();
  // The touch areas are read from the view after a frame is drawn: four setters with two arrows
  // each give 8.
  Frame(*s);
  int32_t areas = 0;
  for (const auto& c : view->Components())
    if (c->id == surface::GameView::ID_KEYPRESS) ++areas;
  EXPECT_EQ(areas, 8) << "a down and an up arrow per setter";
  RegisterItemScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormPtsPurchaseSub"));
  ASSERT_TRUE(maker);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormPtsPurchaseSub>(
                maker(ScreenRequest{String(u"SubFormPtsPurchaseSub"), {}, String()})),
            nullptr);
}

}  // namespace point_sale_test
