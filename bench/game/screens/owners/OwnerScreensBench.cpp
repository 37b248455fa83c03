// Steady frames of the owner deal screens written as tables: the
// negotiation with its appeal list waiting, the decision roulette with its
// pointer, the deal result on its success panel with the confetti and the
// partnership-up notice, the share trading window on its buying page, the
// trade history with two rows and the share list with one owner, each with
// blank pictures and a six-layer animation for every id of every pack. Allocations per frame are counted (the goal
// is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/screens/owners/SubFormStockPrice.h"
#include "game/screens/owners/SubFormStockPriceHistory.h"
#include "game/screens/owners/SubFormStockPriceList.h"

namespace owner_bench {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

void BM_OwnerDealFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormOwnerDeal>();
    // The command tables are parallel, three entries each. The middle command is greyed and the
    // last, with the largest gain of 30, shows the up arrow, so plain, greyed and marked rows are
    // all present.
    s->commandNameList_ =
        Array<String>{String(u"町の紹介をする"), String(u"一発芸を見せる"), String(u"計画案を伝える")};
    // The costs are ready-made strings whose pic tags name a picture inside the text, a different
    // one in each row.
    s->commandCostList_ = Array<String>{String(u"<pic=pts1> 10"), String(u"<pic=pts2> 10"), String(u"<pic=money> 10")};
    s->commandAddSatisfactionList_ = Array<int32_t>{20, 16, 30};
    s->viewCommandUpArw_ = Array<bool>{false, false, true};
    s->isCommandGrayOut_ = Array<bool>{false, true, false};
    s->citizenName_ = u"潮見 海斗";
    s->citizenDrawSebId_ = 7;
    s->viewSatisfaction_ = true;
    // The gauge is a fraction and the number below a whole figure of the same satisfaction, 0.25
    // and 25. Both are written by hand, so change them together.
    s->satisfactionGauge_ = 0.25f;
    s->currentSatisfaction_ = 25;
    s->SetCurrentTimeLineFrame(2, false);
    return s;
  });
}
BENCHMARK(BM_OwnerDealFrame);

void BM_OwnerDealRouletteFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormOwnerDealPreResult>();
    // Satisfaction is again held twice, as 65 and as 0.65. The pointer and the owner get fixed
    // positions, so the setup itself starts no spin.
    s->satisfaction_ = 65;
    s->satisfactionGauge_ = 0.65f;
    s->viewArrow_ = true;
    s->arrowPositionX_ = 40;
    s->ownerPositionX_ = 100;
    s->viewOwnerFukidashi_ = true;
    s->ownerFukidashi_ = u"どうかな…";
    s->citizenSebId_ = 7;
    return s;
  });
}
BENCHMARK(BM_OwnerDealRouletteFrame);

void BM_OwnerDealResultFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormOwnerDealResult>();
    s->citizenSebId_ = 7;
    s->viewOwnerFukidashi_ = true;
    s->ownerFukidashi_ = u"ありがとう！";
    // No outcome field is written here, so what the screen shows rests on this frame and on the
    // defaults. Another frame number may measure a different panel.
    s->SetCurrentTimeLineFrame(4, false);
    return s;
  });
}
BENCHMARK(BM_OwnerDealResultFrame);

void BM_OwnerPartnershipUpFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    // The building's name is the only input; the rest of the notice draws from what Create leaves.
    auto s = SubForm::Create<SubFormOwnerPartnershipUp>();
    s->buildingName_ = u"喫茶店";
    return s;
  });
}
BENCHMARK(BM_OwnerPartnershipUpFrame);

}  // namespace owner_bench

namespace stock_bench {

using namespace ardel;
using namespace ardel::game;

void BM_StockPriceBuyingPageFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormStockPrice>();
    s->buildingName_ = u"喫茶店";
    s->monthlyStockPrice_ = 100;
    s->haveStockNumRate_ = 30;
    s->totalStockPrice_ = 600;
    // The difference is text, so the minus sign is part of the string and not derived from a
    // number.
    s->diffStockPrice_ = u"-30";
    // The chosen 10 uses up the whole remainNum_ of 10, and 1050 for them comes to 105 a share.
    // The price is not computed here, so a new count needs a new price.
    s->selectStockNum_ = 10;
    s->price_ = 1050;
    s->remainNum_ = 10;
    s->ownerText_ = u"マスターの喫茶店の株";
    s->SetCurrentTimeLineFrame(SubFormStockPrice::sell, false);
    return s;
  });
}
BENCHMARK(BM_StockPriceBuyingPageFrame);

void BM_StockPriceHistoryFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormStockPriceHistory>();
    // Each row pairs a text with its amount, symbol and picture id at the same index. The rows
    // differ in all four, so neither repeats the other's drawing inputs.
    s->textList_ = Array<String>{String(u"4株を売却しました"), String(u"10株を購入しました")};
    s->valueList_ = Array<int32_t>{400, 1050};
    s->valueSymbolList_ = Array<int32_t>{15, 17};
    s->valueImgIdList_ = Array<int32_t>{11, 12};
    // Agrees with the two rows read from the bottom up: 10 shares bought, then 4 sold, leave 6.
    // The amounts give 1050 / 10 = 105 and 400 / 4 = 100 a share.
    s->haveStockNum_ = 6;
    return s;
  });
}
BENCHMARK(BM_StockPriceHistoryFrame);

void BM_StockPriceListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormStockPriceList>();
    // Every table below has one entry because there is one owner; a second owner needs a second
    // entry in each. The price of 100, rate of 30, total of 600 and difference of -30 repeat the
    // figures of the trading window's bench.
    s->buildingNameList_ = Array<String>{String(u"喫茶店")};
    s->buildingSebIdList_ = Array<int32_t>{1};
    s->buildingImgIdList_ = Array<int32_t>{1};
    s->monthlyStockPriceList_ = Array<int32_t>{100};
    s->isStockPriceBonusList_ = Array<bool>{true};
    s->haveStockNumRateList_ = Array<int32_t>{30};
    // False to agree with the rate of 30 above; a row with no shares would need both changed.
    s->isHaveStockZero_ = Array<bool>{false};
    s->totalStockPriceList_ = Array<int32_t>{600};
    s->diffStockPriceList_ = Array<String>{String(u"-30")};
    // The colour goes with the row's difference text and is set apart from it, so a difference
    // with another sign does not change it by itself.
    s->diffStockPriceColorList_ = Array<int32_t>{0xFF0000};
    s->arwList_ = Array<int32_t>{1};
    s->isNewList_ = Array<bool>{true};
    return s;
  });
}
BENCHMARK(BM_StockPriceListFrame);

}  // namespace stock_bench
