// Steady frames of the three construction screens written as tables: the
// land-height choice (three buttons), the build menu (nine rows under four
// tabs, a strip) and the new-building celebration resting on its last
// frame (six residents, rising numbers, the typed message), each with blank
// pictures and a six-layer animation for every id of every pack, so that
// every picture, sprite and number element draws. Allocations per frame are
// counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/construction/SubFormChangeLayerSelect.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/construction/SubFormNewBuilding.h"

namespace {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

void BM_LandHeightChoiceFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] { return SubForm::Create<SubFormChangeLayerSelectSub>(nullptr); });
}
BENCHMARK(BM_LandHeightChoiceFrame);

void BM_BuildMenuFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormChipModelList>();
    constexpr int32_t rows = 9;
    s->chipModelNameList_ = Array<String>(rows);
    s->isPossibleList_ = Array<bool>(rows);
    s->isNewList_ = Array<bool>(rows);
    s->haveNumList_ = Array<int32_t>(rows);
    s->viewHaveNumList_ = Array<bool>(rows);
    s->isWalkableList_ = Array<bool>(rows);
    for (int32_t i = 0; i < rows; ++i) {
      s->chipModelNameList_[i] = u"パン屋さんの建物";
      s->isPossibleList_[i] = i % 3 != 0;
      s->isNewList_[i] = i == 1;
      s->haveNumList_[i] = 10 + i;
      s->viewHaveNumList_[i] = true;
      s->isWalkableList_[i] = i % 2 == 0;
    }
    s->isSelectTabList_ = Array<bool>{true, false, false, false};
    s->isNewTabList_ = Array<bool>{false, true, false, false};
    s->viewTabNum_ = Array<bool>{true, true, false, false};
    s->tabNum_ = Array<int32_t>{3, 12, 0, 0};
    s->viewBottom1_ = true;
    s->buildingNum_ = 4;
    s->chipModelIntro_ = u"焼きたてのパンを売るお店です";
    return s;
  });
}
BENCHMARK(BM_BuildMenuFrame);

void BM_NewBuildingFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormNewBuilding>();
    s->buildingName_ = u"パン屋";
    s->paramName_ = u"体力";
    s->paramValue_ = 15;
    s->citizenHeadImgIdList_ = Array<int32_t>{1, 2, 3, 4, 5, 6};
    s->citizenArmImgIdList_ = Array<int32_t>{1, 2, 3, 4, 5, 6};
    s->citizenBodyImgIdList_ = Array<int32_t>{1, 2, 3, 4, 5, 6};
    s->citizenFrameList_ = Array<int32_t>{0, 1, 2, 3, 4, 5};
    s->citizenSebIdList_ = Array<int32_t>{7, 7, 7, 7, 7, 7};
    s->viewCitizenList_ = Array<bool>{true, true, true, true, true, false};
    // At rest on the stop of frame 33, the message typed out.
    s->SetCurrentTimeLineFrame(33, false);
    return s;
  });
}
BENCHMARK(BM_NewBuildingFrame);

}  // namespace
