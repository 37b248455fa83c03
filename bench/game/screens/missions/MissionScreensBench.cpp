// Steady frames of the mission screens written as tables: the mission
// complete notice with its name whole, its two figures and its balloon,
// with blank pictures and a six-layer animation for every id of every pack.
// Allocations per frame are counted (the goal is none; the speech balloon
// still copies its text while it measures and reveals it).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/missions/SubFormMissionComplete.h"

namespace {

using namespace ardel;
using namespace ardel::game;

void BM_MissionCompleteFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<bench::BlankPictures<6>>()};
  bench::SteadyFrames(state, [] {
    auto s = SubForm::Create<SubFormMissionComplete>();
    s->missionName_ = u"花壇を建てよう";
    return s;
  });
}
BENCHMARK(BM_MissionCompleteFrame);

}  // namespace
