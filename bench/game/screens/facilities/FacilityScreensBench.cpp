// Steady frames of the facility screens written as tables: the building
// information screen of a levelled facility on its overview and on its
// souvenirs' tab (two targets, three souvenirs, its gauges and value boxes)
// and the invitation banner as the town draws it, the combination list (a
// completed row and two hidden ones), the tourist information (two kinds,
// built, not built and sparkling slots), the tree nursery on its seeds'
// page and on its crop's page, and the real-estate office with two
// households, each with blank pictures
// and a six-layer animation for every id of every pack, so that every
// picture, sprite and number element draws. Allocations per frame are
// counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"
#include "game/screens/facilities/SubFormMatchingList.h"
#include "game/screens/facilities/SubFormPlantZone.h"
#include "game/screens/facilities/SubFormRealState.h"
#include "game/screens/facilities/SubFormTouristInfo.h"
#include "game/screens/visitors/SubFormUIInvite.h"

namespace facility_screens_bench {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

// A levelled cafe with two targets (one reached) and three souvenirs (one locked).
std::shared_ptr<SubFormBuildingInfo> Cafe(int32_t tab) {
  auto s = SubForm::Create<SubFormBuildingInfo>();
  s->maxPage_ = 3;
  s->pageNum_ = 1;
  s->buildingBaseName_ = u"喫茶店";
  s->buildingName_ = u"喫茶店#2";
  s->buildingIntro_ = u"ひと息つける小さな喫茶店。";
  s->hasBuildingLevel_ = true;
  s->buildingLevel_ = u"3";
  s->buildingExpGauge_ = 0.4f;
  s->buildingRemainExp_ = 12;
  s->landPriceText_ = u"<co=006FC4>地価</co> <co=000000>16万</co>";
  s->popularText_ = u"<co=006FC4>人気</co> <co=000000>16</co>";
  s->bigPurchaseText_ = u"<co=006FC4>大量購入率</co> <co=000000>2%</co>";
  s->buildingVisitPriceText_ = u"<co=006FC4>利用料金</co> <co=000000>10万</co>";
  s->isBuildingLandPriceMax_ = true;
  s->viewHobbyIcon_ = true;
  s->hobbyName_ = u"読書";
  s->isPossibleRecruit_ = true;
  s->workerName_ = u"募集中";
  s->targetNameList_ = Array<String>{u"施設のレベルを3以上にしよう", u"飾りを2個設置しよう"};
  s->targetResultList_ = Array<String>{u"新商品", u"新商品"};
  s->targetCondValueList_ = Array<int32_t>{1, 2};
  s->isTargetCompleteList_ = Array<bool>{false, true};
  s->targetIconFrameList_ = Array<int32_t>{0, 1};
  s->hasProduct_ = true;
  s->productNameList_ = Array<String>{u"コーヒー", u"ケーキ", u""};
  s->isProductLockList_ = Array<bool>{false, false, true};
  s->productImgIdList_ = Array<int32_t>{3, 4, -1};
  s->buildingParamNameList_ = Array<String>{u"体力", u"知力", u"魅力", u"器用さ"};
  s->buildingAddParamValueList_ = Array<int32_t>{1, 2, 0, 3};
  s->viewBuildingParamList_ = Array<bool>{true, true, false, true};
  s->chemistryManGaugeList_ = Array<float>{1.0f, 0.5f, 0.2f};
  s->chemistryWomanGaugeList_ = Array<float>{0.3f, 1.0f, 0.7f};
  s->UpdatePage();
  s->GotoTimeLineFrame(tab, false);
  return s;
}

void BM_BuildingInfoOverviewFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] { return Cafe(SubFormBuildingInfo::p1); });
}
BENCHMARK(BM_BuildingInfoOverviewFrame);

void BM_BuildingInfoSouvenirsFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] { return Cafe(SubFormBuildingInfo::p3); });
}
BENCHMARK(BM_BuildingInfoSouvenirsFrame);

void BM_BuildingInfoTargetsFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] { return Cafe(SubFormBuildingInfo::p2); });
}
BENCHMARK(BM_BuildingInfoTargetsFrame);

void BM_InviteBannerFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] { return SubForm::Create<SubFormUIInviteSub>(); });
}
BENCHMARK(BM_InviteBannerFrame);

void BM_MatchingListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormMatchingList>();
    s->chipNameList0_ = Array<String>{u"喫茶店", u"???", u"???"};
    s->chipNameList1_ = Array<String>{u"花壇", u"???", u"???"};
    s->paramList0_ = Array<int32_t>{5, 12, 30};
    s->paramList1_ = Array<int32_t>{3, 0, 40};
    s->idList_ = Array<int32_t>{0, 1, 2};
    s->isFoundList_ = Array<bool>{true, false, false};
    s->numText_ = u"1/3";
    s->UpdatePage();
    return s;
  });
}
BENCHMARK(BM_MatchingListFrame);

void BM_TouristInfoFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormTouristInfo>();
    s->nameList_ = Array<String>{u"家族連れ", u"若者"};
    for (size_t k = 0; k < SubFormTouristInfo::SLOTS; ++k) {
      s->viewLevel_[k] = Array<bool>{k % 2 == 0, k == 1};
      s->viewBuilding_[k] = Array<bool>{k % 2 == 0, k == 1};
      s->viewEffect_[k] = Array<bool>{k == 2, false};
      s->sebId_[k] = Array<int32_t>{3, 4};
      s->imgId_[k] = Array<int32_t>{10, 11};
    }
    s->UpdatePage();
    return s;
  });
}
BENCHMARK(BM_TouristInfoFrame);

std::shared_ptr<SubFormPlantZone> Nursery(int32_t page) {
  auto s = SubForm::Create<SubFormPlantZone>();
  s->maxPage_ = 2;
  s->landPrice_ = 12345;
  s->modelNameList_ = Array<String>{u"木", u"???"};
  s->modelSebIdList_ = Array<int32_t>{3, 4};
  s->modelmgIdList_ = Array<int32_t>{10, 11};
  s->modelHaveNumList_ = Array<int32_t>{2, 0};
  s->isModelFindList_ = Array<bool>{true, false};
  s->itemNameList_ = Array<String>{u"どんぐり", u"???"};
  s->itemNumList_ = Array<int32_t>{1, 2};
  s->itemColorList_ = Array<int32_t>{0, 0xFF0000};
  s->itemIconList_ = Array<int32_t>{0, 1};
  s->isItemNoneList_ = Array<bool>{false, true};
  s->modelLandPriceList_ = Array<int32_t>{0, 99999};
  s->isPossiblePlantList_ = Array<bool>{true, false};
  s->plantingModelName_ = u"木";
  s->UpdatePage();
  s->GotoTimeLineFrame(page, false);
  return s;
}

void BM_PlantZoneSeedsFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] { return Nursery(SubFormPlantZone::p1); });
}
BENCHMARK(BM_PlantZoneSeedsFrame);

void BM_PlantZoneCropFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] { return Nursery(SubFormPlantZone::p2); });
}
BENCHMARK(BM_PlantZoneCropFrame);

void BM_RealStateFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormRealState>();
    s->modelSebIdList_ = Array<int32_t>{3, 3};
    s->modelImgIdList_ = Array<int32_t>{10, 10};
    s->familyNameList_ = Array<String>{u"山田", u"佐藤"};
    for (size_t k = 0; k < SubFormRealState::SLOTS; ++k) {
      s->view_[k] = Array<bool>{true, k == 0};
      s->baby_[k] = Array<bool>{k == 2, false};
      s->seb_[k] = Array<int32_t>{5, 5};
      s->head_[k] = Array<int32_t>{1, 1};
      s->arm_[k] = Array<int32_t>{2, 2};
      s->body_[k] = Array<int32_t>{3, 3};
    }
    s->remainNum_ = 2;
    s->stockMax_ = 50;
    s->UpdatePage();
    return s;
  });
}
BENCHMARK(BM_RealStateFrame);

}  // namespace facility_screens_bench
