// The building list: its steady frame with 300 buildings of 30 types (page
// 1, seven rows shown), whose allocations per frame are counted (the goal
// is none), and its opening (grouping, ordering and every row's figures)
// at 100, 300 and 1,000 buildings, which grows with the buildings alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/PeerRatio.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "game/data/ChipModelData.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Building.h"
#include "game/screens/buildings/SubFormBuildingList.h"

namespace building_lists_bench {

using namespace ardel;
using namespace ardel::game;

class BlankPictures : public LayoutResourceServices {
 public:
  ImageRef blank = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(32, 32, stage::ui::TextureFormat::ARGB32));
  ImageRef GetImage(PACK p, int32_t id) override { return (void)p, (void)id, blank; }
  int32_t SpriteFrameCount(PACK p, int32_t sebId) override { return (void)p, (void)sebId, 1; }
};

// `n` facilities of one type in ten, named apart, with sales and upkeep.
SubFormBuildingListSub::Buildings Town(int32_t n) {
  static std::vector<std::shared_ptr<ChipModelData>> types;
  SubFormBuildingListSub::Buildings out;
  for (int32_t i = 0; i < n; ++i) {
    const auto t = static_cast<size_t>(i / 10);
    while (types.size() <= t) {
      auto d = std::make_shared<ChipModelData>();
      d->id_ = 3000 + static_cast<int32_t>(types.size());
      d->type_ = ChipModelData::TYPE::BUILDING_1x1;
      d->category_ = -1;
      d->name_ = String(u"お店") + String::FromUtf8(std::to_string(types.size()));
      types.push_back(d);
    }
    auto b = std::make_shared<MapBuilding>();
    b->modelData_ = types[t];
    b->name_ = String::FromUtf8("#" + std::to_string(i % 10 + 1));
    b->dailySales_ = 1000 + i;
    b->isPossibleRebuilding_ = i % 7 == 0;
    out.push_back(b);
  }
  return out;
}

void BM_BuildingListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  const auto town = Town(300);
  bench::SteadyFrames(state, [&] { return SubForm::Create<SubFormBuildingListSub>(town); });
}
BENCHMARK(BM_BuildingListFrame);
ARDEL_GAME_GOAL(BM_BuildingListFrame, "the building list's steady frame, 300 buildings (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void OpenList(benchmark::State& state, int32_t buildings) {
  const auto town = Town(buildings);
  for (auto _ : state) {
    auto s = std::make_shared<SubFormBuildingListSub>(town);
    benchmark::DoNotOptimize(s->totalModelNum_);
  }
}
void BM_BuildingListOpen(benchmark::State& state) { OpenList(state, static_cast<int32_t>(state.range(0))); }
BENCHMARK(BM_BuildingListOpen)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
// 100, 400 and 1,600 buildings: linear is 16 times the first.
void BM_BuildingListOpenGrowth(benchmark::State& state) { OpenList(state, 100 * static_cast<int32_t>(state.range(0))); }
ARDEL_GROWTH_GOAL(BM_BuildingListOpenGrowth, 24.0);

}  // namespace building_lists_bench
