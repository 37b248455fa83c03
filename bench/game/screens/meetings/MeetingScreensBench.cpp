// Steady frames of the town meeting screens written as tables: the
// assembly hall on its vote page (thirty seated voters, their markers, the
// counting panel and the topic label), the proposal (four ability rows,
// thirteen figures, the outlook balloon, the interest box) and the tally
// result in its success ending, each with blank pictures and a six-layer
// animation for every id of every pack. Allocations per frame are counted
// (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/meetings/SubFormTownMeetingExecute.h"
#include "game/screens/meetings/SubFormTownMeetingInfo.h"
#include "game/screens/meetings/SubFormTownMeetingResult.h"

namespace {

using namespace ardel;
using namespace ardel::game;

using MeetingBlankPictures = bench::BlankPictures<6>;

template <class Make>
void MeetingMeasure(benchmark::State& state, Make make) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<MeetingBlankPictures>()};
  bench::SteadyFrames(state, make);
}

template <class T>
Array<T> Filled(int32_t n, T value) {
  Array<T> a(n);
  for (int32_t i = 0; i < n; ++i) a[i] = value;
  return a;
}

void BM_TownMeetingHallFrame(benchmark::State& state) {
  MeetingMeasure(state, [] {
    auto s = SubForm::Create<SubFormTownMeetingExecute>();
    constexpr int32_t seats = SubFormTownMeetingExecute::SEATS;
    s->viewCitizenList_ = Filled(seats, true);
    s->citizenSebIdList_ = Filled(seats, 7);
    s->citizenBodyImgIdList_ = Filled(seats, 1);
    s->citizenArmImgIdList_ = Filled(seats, 2);
    s->citizenHeadImgIdList_ = Filled(seats, 3);
    s->viewAgreeList_ = Array<bool>(seats);
    s->viewDisagreeList_ = Array<bool>(seats);
    for (int32_t i = 0; i < seats; ++i) (i % 2 ? s->viewAgreeList_ : s->viewDisagreeList_)[i] = true;
    s->townMeetingCount_ = 3;
    s->townName_ = u"ひだまり町";
    s->townMeetingName_ = u"花壇を作ろう";
    // On the vote page: the counting panel and the topic label.
    s->SetCurrentTimeLineFrame(SubFormTownMeetingExecute::TimeLineEventId::vote, false);
    return s;
  });
}
BENCHMARK(BM_TownMeetingHallFrame);
ARDEL_GAME_GOAL(BM_TownMeetingHallFrame, "the meeting hall's steady frame, on the vote page (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_TownMeetingProposalFrame(benchmark::State& state) {
  MeetingMeasure(state, [] {
    auto s = SubForm::Create<SubFormTownMeetingInfo>();
    constexpr int32_t slots = SubFormTownMeetingInfo::SLOTS;
    s->townMeetingName_ = u"花壇を作ろう";
    s->needCitizenNum_ = 3;
    s->townMeetingCost_ = 1200;
    s->isTownMeetingCostNG_ = true;
    s->townMeetingCostColor_ = {255, 0, 0, 1};
    s->citizenNum_ = 16;
    s->paramList_ = Array<int32_t>{0, 30, 30, 0};
    s->isParamGrayOutList_ = Array<bool>{true, false, false, true};
    s->viewCitizenList_ = Filled(slots, true);
    s->citizenSebIdList_ = Filled(slots, 7);
    s->citizenBodyImgIdList_ = Filled(slots, 1);
    s->citizenArmImgIdList_ = Filled(slots, 2);
    s->citizenHeadImgIdList_ = Filled(slots, 3);
    s->resultText_ = u"成功する見通し";
    s->viewMomentum_ = true;
    s->momentumGauge_ = 0.5f;
    return s;
  });
}
BENCHMARK(BM_TownMeetingProposalFrame);

void BM_TownMeetingResultFrame(benchmark::State& state) {
  MeetingMeasure(state, [] {
    auto s = SubForm::Create<SubFormTownMeetingResult>();
    s->viewBuilding_ = true;
    s->buildingSebId_ = 7;
    s->buildingImgId_ = 1;
    s->agreeNum_ = 12;
    s->needAgreeNum_ = 10;
    s->gaugeValue_ = 1;
    // Resting in the success ending, the building shown.
    s->SetCurrentTimeLineFrame(80, false);
    return s;
  });
}
BENCHMARK(BM_TownMeetingResultFrame);

}  // namespace
