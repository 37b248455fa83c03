// Steady frames of all residents' requests, its four tabs drawn over the
// empty list's frames (a town without requests), of the confession setup,
// the friend list and the recruiting list, with blank pictures and a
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
#include "game/map/services/Citizen.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/screens/requests/SubFormFriendList.h"
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/screens/requests/SubFormRecruitList.h"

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

// The confession setup, the friend list and the recruiting list for a
// resident of no kind outside the town: their windows, texts and empty
// lists.
void BM_ProposeTopFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  auto a = std::make_shared<Citizen>(), b = std::make_shared<Citizen>();
  bench::SteadyFrames(state, [&] { return SubForm::Create<SubFormProposeTopSub>(a, b, 40, nullptr); });
}
BENCHMARK(BM_ProposeTopFrame);
ARDEL_GAME_GOAL(BM_ProposeTopFrame, "the confession setup's steady frame (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_FriendListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  Citizen c;
  bench::SteadyFrames(state, [&] { return SubForm::Create<SubFormFriendListSub>(c, nullptr); });
}
BENCHMARK(BM_FriendListFrame);
ARDEL_GAME_GOAL(BM_FriendListFrame, "the friend list's steady frame, no candidates (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_RecruitListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  Citizen c;
  bench::SteadyFrames(state, [&] {
    return SubForm::Create<SubFormRecruitListSub>(c, std::vector<std::shared_ptr<MapBuilding>>{}, nullptr);
  });
}
BENCHMARK(BM_RecruitListFrame);
ARDEL_GAME_GOAL(BM_RecruitListFrame, "the recruiting list's steady frame, no shops (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

}  // namespace request_screens_bench
