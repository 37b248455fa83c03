// Steady frames of the resident roster with twenty residents (seven rows
// shown, the bar beside them) on its page of parameters, each at its
// maximum in every other row, and on its page of requests, happiness and
// condition, with blank pictures and a six-layer animation for every id of
// every pack, so that every picture, sprite and number element draws; and
// of the retired residents list. Allocations per frame are counted (the
// goal is none).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/services/Citizen.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"

namespace resident_screens_bench {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

SubFormCitizenListSub::Citizens Residents(int32_t n) {
  SubFormCitizenListSub::Citizens out;
  for (int32_t i = 0; i < n; ++i) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String::FromUtf8("bench-" + std::to_string(i));
    c->familyName_ = u"山田";
    c->lastName_ = String::FromUtf8(std::to_string(i + 1));
    c->age_ = i % 5 == 0 ? CitizenData::AGE::BABY : CitizenData::AGE::ADULT;
    c->money_ = 1234567 + i;
    for (int32_t k = 0; k < 4; ++k) {
      c->param_[k] = std::make_shared<CitizenParam>();
      c->param_[k]->value_ = 100 + 10 * k;
      c->param_[k]->valueMax_ = i % 2 == 0 ? 100 + 10 * k : 999;
    }
    out.push_back(c);
  }
  return out;
}

void Measure(benchmark::State& state, int32_t page) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  const auto residents = Residents(20);
  bench::SteadyFrames(state, [&] {
    auto s = SubForm::Create<SubFormCitizenListSub>(residents, nullptr, nullptr);
    s->pageNum_ = page;
    s->UpdatePage();
    return s;
  });
}

void BM_CitizenListParamsFrame(benchmark::State& state) { Measure(state, SubFormCitizenList::TimeLineEventId::p1); }
BENCHMARK(BM_CitizenListParamsFrame);
ARDEL_GAME_GOAL(BM_CitizenListParamsFrame, "the resident roster's steady frame, its parameters' page (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_CitizenListHappinessFrame(benchmark::State& state) { Measure(state, SubFormCitizenList::TimeLineEventId::p2); }
BENCHMARK(BM_CitizenListHappinessFrame);
ARDEL_GAME_GOAL(BM_CitizenListHappinessFrame, "the resident roster's steady frame, its happiness page (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

// The retired list with six rows (four seen, the bar beside them).
void BM_CitizenRetireListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  const auto residents = Residents(6);
  bench::SteadyFrames(state, [&] { return SubForm::Create<SubFormCitizenRetireListSub>(residents, true); });
}
BENCHMARK(BM_CitizenRetireListFrame);
ARDEL_GAME_GOAL(BM_CitizenRetireListFrame, "the retired residents list's steady frame (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

// The resident information with twenty residents, on its profile (the
// busiest page: the house, the figure, five lines, four parameters, the
// bubbles) and on its friends' page with eight friends. About 0.6
// allocations a frame, all from the layout engine's blinking sprite (the
// first page's arrow): without the blink the frame makes none.
void MeasureInfo(benchmark::State& state, int32_t page) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  const auto residents = Residents(20);
  for (int32_t i = 1; i < 9; ++i) {
    auto f = std::make_shared<CitizenFriend>();
    f->citizenId_ = residents[static_cast<size_t>(i)]->id_;
    f->friendship_ = 10 * i;
    residents[1]->friendList_.push_back(f);
  }
  bench::SteadyFrames(state, [&] {
    auto s = SubForm::Create<SubFormCitizenInfoSub>(nullptr, residents, residents[1]);
    s->OnChangedNumByScrollBar(page, 0);
    return s;
  });
}

void BM_CitizenInfoProfileFrame(benchmark::State& state) {
  MeasureInfo(state, SubFormCitizenInfo::TimeLineEventId::p1);
}
BENCHMARK(BM_CitizenInfoProfileFrame);

void BM_CitizenInfoFriendsFrame(benchmark::State& state) {
  MeasureInfo(state, SubFormCitizenInfo::TimeLineEventId::p2);
}
BENCHMARK(BM_CitizenInfoFriendsFrame);

}  // namespace resident_screens_bench
