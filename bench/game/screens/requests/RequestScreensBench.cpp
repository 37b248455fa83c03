// Steady frames of all residents' requests, its four tabs drawn over the
// empty list's frames (a town without requests), with blank pictures and a
// six-layer animation for every id of every pack. Allocations per frame are
// counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"

namespace request_screens_bench {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

void BM_AllCitizenRequestListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  bench::SteadyFrames(state, [&] {
    return SubForm::Create<SubFormAllCitizenRequestListSub>(SubFormAllCitizenRequestListSub::PAGE::DEFAULT,
                                                            std::vector<int64_t>{});
  });
}
BENCHMARK(BM_AllCitizenRequestListFrame);
ARDEL_GAME_GOAL(BM_AllCitizenRequestListFrame, "all residents' requests' steady frame, no requests (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

}  // namespace request_screens_bench
