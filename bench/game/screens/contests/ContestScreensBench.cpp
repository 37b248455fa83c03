// Steady frames of the contest screens' layouts: the entry (the resident,
// two cells, the buttons and balloons), the performance during the show
// (the row of gauges, the judges' balloons, the MC's line) and at its grand
// prize, the result's win (sparkles) and the race's window, each with blank
// pictures and a six-layer animation for every id of every pack.
// Allocations per frame are counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/contests/SubFormContestExecuted.h"
#include "game/screens/contests/SubFormContestResult.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/screens/contests/SubFormMarathonExecuted.h"

namespace {

using namespace ardel;
using namespace ardel::game;

using ContestBlankPictures = bench::BlankPictures<6>;

template <class Make>
void ContestMeasure(benchmark::State& state, Make make) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<ContestBlankPictures>()};
  bench::SteadyFrames(state, make);
}

void BM_ContestEntryFrame(benchmark::State& state) {
  ContestMeasure(state, [] {
    auto s = SubForm::Create<SubFormContestTop>();
    s->contestName_ = u"読書感想文コンクール";
    s->intro_ = u"本好きの腕の見せどころ";
    s->fukidashi_ = u"がんばります！";
    s->citizenName_ = u"山田 さくら";
    s->conditionName_ = u"普通";
    s->citizenSebId_ = 7;
    s->paramValueList_[0] = 42, s->paramValueList_[1] = 18;
    s->costParamValue_ = 10;
    s->costImgId_ = 14;
    s->viewItemBtn_ = true;
    s->hasAura_ = true;
    s->itemNum_ = 2;
    s->maxPage_ = 3;
    s->UpdatePage();
    return s;
  });
}
BENCHMARK(BM_ContestEntryFrame);
ARDEL_GAME_GOAL(BM_ContestEntryFrame, "the contest entry's steady frame (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

template <int32_t Event>
void ContestShow(benchmark::State& state) {
  ContestMeasure(state, [] {
    auto s = SubForm::Create<SubFormContestExecuted>();
    s->contestName_ = u"読書感想文コンクール";
    s->mcText_ = u"さあ、審査員のみなさん<br>もうよろしいですか？";
    s->judgeFukidashi_ = u"いいね";
    s->viewJudgeFukidashiList_[1] = true;
    s->paramGaugeValueList_[0] = 0.5f;
    s->GotoTimeLineFrame(Event, false);
    return s;
  });
}
void BM_ContestPerformFrame(benchmark::State& state) {
  ContestShow<SubFormContestExecuted::TimeLineEventId::perform>(state);
}
BENCHMARK(BM_ContestPerformFrame);
ARDEL_GAME_GOAL(BM_ContestPerformFrame, "the contest performance's steady frame, during the show (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");
void BM_ContestPrizeFrame(benchmark::State& state) {
  ContestShow<SubFormContestExecuted::TimeLineEventId::success>(state);
}
BENCHMARK(BM_ContestPrizeFrame);

void BM_ContestResultFrame(benchmark::State& state) {
  ContestMeasure(state, [] {
    auto s = SubForm::Create<SubFormContestResult>();
    s->contestName_ = u"読書感想文コンクール";
    s->citizenSebId_ = 7;
    return s;
  });
}
BENCHMARK(BM_ContestResultFrame);

void BM_RaceFrame(benchmark::State& state) {
  ContestMeasure(state, [] { return SubForm::Create<SubFormMarathonExecuted>(); });
}
BENCHMARK(BM_RaceFrame);
ARDEL_GAME_GOAL(BM_RaceFrame, "the race window's steady frame (allocations)", ::ardel::bench::Goal::CounterAtMost, 0,
                "allocs/frame");

}  // namespace
