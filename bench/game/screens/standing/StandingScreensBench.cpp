// Steady frames of the town standing screens: the town information on its
// land-price page (ten rows) and on its residents' page, the town rank with
// five conditions, the rank-up report, the rank-up celebration resting on
// its last frame (confetti falling) and the area bonus breakdown with
// thirteen rows, each with blank pictures and a six-layer animation for
// every id of every pack. Allocations per frame are counted (the goal is
// none).
#include <benchmark/benchmark.h>

#include <memory>

#include "PeerRatio.h"
#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/standing/SubFormAreaBonus.h"
#include "game/screens/standing/SubFormRankUpReport.h"
#include "game/screens/standing/SubFormRanking.h"
#include "game/screens/standing/SubFormRankingList.h"
#include "game/screens/standing/SubFormTownInfo.h"
#include "game/screens/standing/SubFormTownRank.h"
#include "game/screens/standing/SubFormTownRankUp.h"
#include "game/screens/standing/SubFormUIReport.h"

namespace standing_bench {

using namespace ardel;
using namespace ardel::game;

using StandingBlankPictures = bench::BlankPictures<8>;

// Builds a town information screen with made-up data for both of its pages, whichever page is
// asked for. The two benchmarks below differ in the page number alone, so a change to the data
// here moves both measurements.
std::shared_ptr<SubFormTownInfo> TownInfo(int32_t page) {
  auto s = SubForm::Create<SubFormTownInfo>();
  constexpr int32_t n = 10;
  s->townName_ = u"かもめ島";
  s->townRankName_ = u"村";
  // The row count and the length of each ranking list come from the same n. The lists are sized
  // first because the loop below writes them by index and does not grow them.
  s->rankingNum_ = n;
  s->rankingText_ = u"初級 / 2位";
  s->rankingRankList_ = Array<int32_t>(n);
  s->rankingPriceList_ = Array<int32_t>(n);
  s->rankingSebIdList_ = Array<int32_t>(n);
  s->rankingImgIdList_ = Array<int32_t>(n);
  s->rankingBaseNameList_ = Array<String>(n);
  s->rankingNameList_ = Array<String>(n);
  s->rankingRankTextList_ = Array<String>(n);
  s->rankingPriceTextList_ = Array<String>(n);
  // Filled whole by assign, ten entries of 0.5, so the loop below has no line for it.
  s->rankingScaleList_.assign(n, 0.5f);
  for (int32_t i = 0; i < n; ++i) {
    s->rankingRankList_[i] = i + 1;
    // The text is the same in each row and does not follow the number: the last row holds rank 10
    // and the text "1". The rows are there to be drawn, not to be a consistent ranking.
    s->rankingRankTextList_[i] = u"1";
    s->rankingPriceTextList_[i] = u"1,200万";
    s->rankingBaseNameList_[i] = u"喫茶店";
    s->rankingNameList_[i] = u"#1";
    s->rankingSebIdList_[i] = 20;
    s->rankingImgIdList_[i] = 20;
  }
  s->infoNameList_ = Array<String>(6);
  s->infoValueTextList_ = Array<String>(6);
  // Three rows below the maximum and three at it, so the six info rows cover both states.
  s->isMaxList_ = Array<bool>{false, false, false, true, true, true};
  for (int32_t i = 0; i < 6; ++i) s->infoNameList_[i] = u"合計地価", s->infoValueTextList_[i] = u"31万";
  // Eight counts, paired by position with the eight gauges on the next line. Each gauge is 20
  // times its count, negative in the first four and positive in the last four: a count of 4 gives
  // -80, a count of 3 gives 60, and 0 stays 0. Change the two lists together.
  s->generationNumList_ = Array<int32_t>{1, 4, 2, 0, 1, 2, 3, 1};
  s->generationGaugeList_ = {-20, -80, -40, 0, 20, 40, 60, 20};
  s->happinessTrophyNumList_ = Array<int32_t>{1, 2, 3, 4};
  // UpdatePage takes no argument, so the page has to be stored before it is called. The timeline
  // then goes to the frame of the same number: for page 2, pageNum_ is 2 and the frame is 2.
  s->pageNum_ = page;
  s->UpdatePage();
  s->GotoTimeLineFrame(page, false, false);
  return s;
}

void BM_TownInfoLandPriceFrame(benchmark::State& state) {
  // The helper gets a function that makes the screen, not a finished screen, so TownInfo runs when
  // the helper calls it and not when the benchmark is registered.
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] { return TownInfo(1); });
}
BENCHMARK(BM_TownInfoLandPriceFrame);
// The ceiling is 0 on the counter allocs/frame, an average over frames, so even one allocation
// every ten frames (0.1) misses the goal. The goal refers to the benchmark by name, so a rename
// has to be made here too.
ARDEL_GAME_GOAL(BM_TownInfoLandPriceFrame, "a steady town information frame (land-price page), allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_TownInfoCitizenFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] { return TownInfo(2); });
}
BENCHMARK(BM_TownInfoCitizenFrame);
ARDEL_GAME_GOAL(BM_TownInfoCitizenFrame, "a steady town information frame (residents page), allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_TownRankFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] {
    auto s = SubForm::Create<SubFormTownRank>();
    constexpr int32_t n = 5;
    s->townRankName_ = u"村";
    s->condNameList_ = Array<String>(n);
    s->currentValueTextList_ = Array<String>(n);
    // Conditions 0 and 2 are met and the other three are not, so both looks of a row are in the
    // frame. The list is written out by hand and must keep n entries.
    s->isCondOKList_ = Array<bool>{true, false, true, false, false};
    // The loop has no braces: the comma joins both assignments into its single statement.
    for (int32_t i = 0; i < n; ++i)
      s->condNameList_[i] = u"住民を3人にしよう", s->currentValueTextList_[i] = u"現在　2";
    s->viewList_ = s->viewBtn_ = true;
    s->UpdatePage();
    return s;
  });
}
BENCHMARK(BM_TownRankFrame);
ARDEL_GAME_GOAL(BM_TownRankFrame, "a steady town rank frame, allocations", ::ardel::bench::Goal::CounterAtMost, 0,
                "allocs/frame");

// Sets one count and leaves everything else, the timeline included, as Create left it.
void BM_RankUpReportFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] {
    auto s = SubForm::Create<SubFormRankUpReport>();
    s->condCompleteNum_ = 2;
    return s;
  });
}
BENCHMARK(BM_RankUpReportFrame);
ARDEL_GAME_GOAL(BM_RankUpReportFrame, "a steady rank-up report frame, allocations", ::ardel::bench::Goal::CounterAtMost,
                0, "allocs/frame");

void BM_TownRankUpFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] {
    auto s = SubForm::Create<SubFormTownRankUp>();
    s->townRankName_ = u"町";
    s->townRankFrame_ = 1;
    // At rest on the stop of frame 71, the confetti falling.
    s->SetCurrentTimeLineFrame(71, false);
    return s;
  });
}
BENCHMARK(BM_TownRankUpFrame);
ARDEL_GAME_GOAL(BM_TownRankUpFrame, "a steady rank-up celebration frame, allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_AreaBonusFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] {
    auto s = SubForm::Create<SubFormAreaBonus>();
    constexpr int32_t n = 13;
    s->receiveBonusBuildingName_ = u"雑貨店";
    s->isReseiveAreaBonus_ = true;
    s->isNotReceiveAreaBonus_ = false;
    s->giveBonusBuildingNames_ = Array<String>(n);
    // The tables are indexed by kind first and row second, so each kind gets its own four lists of
    // n rows before the inner loop writes to them.
    for (int32_t k = 0; k < SubFormAreaBonus::KINDS; ++k) {
      s->bonuses_[k] = Array<String>(n);
      s->isPlus_[k] = Array<bool>(n);
      s->isZero_[k] = Array<bool>(n);
      s->isMinus_[k] = Array<bool>(n);
      // Only the plus flag is raised, in keeping with the text "+50%". The zero and minus lists
      // are given their length but no values here.
      for (int32_t i = 0; i < n; ++i) s->bonuses_[k][i] = u"+50%", s->isPlus_[k][i] = true;
    }
    for (int32_t i = 0; i < n; ++i) s->giveBonusBuildingNames_[i] = u"公園";
    s->bottomText_ = u"コンボ適用 2件";
    s->UpdatePage();
    return s;
  });
}
BENCHMARK(BM_AreaBonusFrame);
ARDEL_GAME_GOAL(BM_AreaBonusFrame, "a steady area bonus breakdown frame, allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_RankingResultFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] {
    auto s = SubForm::Create<SubFormRanking>();
    // Must agree with the lists below, which hold three entries each, one per building.
    s->entryNum_ = 3;
    s->viewBuildingList_ = Array<bool>{true, true, true};
    s->buildingSebIdList_ = Array<int32_t>{20, 20, 20};
    s->buildingImgIdList_ = Array<int32_t>{20, 20, 20};
    s->buildingNameList_ = s->cellNameList_ = Array<String>{u"喫茶店", u"喫茶店", u"喫茶店"};
    s->buildingFullNameList_ = Array<String>{u"喫茶店 #1", u"喫茶店 #2", u"喫茶店 #3"};
    s->buildingRankList_ = Array<String>{u"1位", u"2位", u"3位"};
    // The same prices as in the plain list on the next line, here with their unit: "16万" against
    // "16".
    s->buildingPriceTextList_ = Array<String>{u"16万", u"15万", u"14万"};
    s->buildingPlainPriceList_ = Array<String>{u"16", u"15", u"14"};
    s->rankingName_ = u"入江リーグ";
    // The page is updated from the filled lists first, and the timeline is moved to its resting
    // frame last, the same order as in TownInfo.
    s->UpdatePage();
    // At rest on the results' stop.
    s->SetCurrentTimeLineFrame(58, false);
    return s;
  });
}
BENCHMARK(BM_RankingResultFrame);
ARDEL_GAME_GOAL(BM_RankingResultFrame, "a steady land-price ranking frame (results), allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

// Six tiers in different states. Rows 0 to 2 are not found and dimmed to 128; rows 3 to 5 are
// found and at 255. Row 3 is the active one, row 4 shows its best rank of 3, and row 5 is marked
// as won.
void BM_RankingListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] {
    auto s = SubForm::Create<SubFormRankingList>();
    constexpr int32_t n = 6;
    s->rankingNameList_ = Array<String>(n);
    s->isFoundList_ = Array<bool>{false, false, false, true, true, true};
    s->viewActiveList_ = Array<bool>{false, false, false, true, false, false};
    s->viewNormalList_ = Array<bool>{true, true, true, true, true, true};
    s->viewWinList_ = Array<bool>{false, false, false, false, false, true};
    s->viewBestRankList_ = Array<bool>{false, false, false, false, true, false};
    // Read together with viewBestRankList_: row 4 alone has its flag set, so the -1 of row 3 and
    // the 4 of row 5 are stored with their flag off.
    s->bestRankList_ = Array<int32_t>{0, 0, 0, -1, 3, 4};
    s->brightList_ = Array<int32_t>{128, 128, 128, 255, 255, 255};
    // These five lists are given a length of n so that each row has an entry; no values are
    // written to them here.
    s->viewModelList_ = Array<bool>(n);
    s->modelSebIdList_ = Array<int32_t>(n);
    s->modelImgIdList_ = Array<int32_t>(n);
    s->viewPrevList_ = Array<bool>(n);
    s->viewNextList_ = Array<bool>(n);
    for (int32_t i = 0; i < n; ++i) s->rankingNameList_[i] = u"入江リーグ";
    s->UpdatePage();
    s->SetCurrentTimeLineFrame(60, false);
    return s;
  });
}
BENCHMARK(BM_RankingListFrame);
ARDEL_GAME_GOAL(BM_RankingListFrame, "a steady ranking tier list frame, allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_SeasonReportFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks<StandingBlankPictures>(state, [] {
    auto s = SubForm::Create<SubFormUIReport>();
    // The lists are written by index straight after Create, with no sizing here, so the loop
    // relies on the screen to provide COLUMNS entries in each.
    for (int32_t k = 0; k < SubFormUIReport::COLUMNS; ++k) {
      s->viewPlusGaugeList_[k] = s->viewWeatherList_[k] = true;
      s->plusGaugeList_[static_cast<size_t>(k)] = 0.5f;
      // Column 7 is the bright one at 255, the others are at 160. It is the same column that gets
      // the profit below, so the two sevens belong together and COLUMNS has to be at least 8.
      s->brightList_[k] = k == 7 ? 255 : 160;
      s->seasonNameList_[k] = u"春";
    }
    s->viewProfitList_[7] = true;
    s->profit_ = u"+10";
    return s;
  });
}
BENCHMARK(BM_SeasonReportFrame);
ARDEL_GAME_GOAL(BM_SeasonReportFrame, "a steady season report frame (balance), allocations",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

}  // namespace standing_bench
