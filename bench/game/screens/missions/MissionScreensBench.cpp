// Steady frames of the mission complete notice with its name whole, its
// two figures and its balloon (the speech balloon still copies its text
// while it measures and reveals it), of the medal list with twelve medals (seven rows shown, the
// bar beside them) in every state a row shows (waiting, in progress,
// received, the favourite), and of the medal award list with four new
// medals of three ranks, with blank pictures and a six-layer animation for
// every id of every pack, so that every picture, sprite and gauge element
// draws; and of the town hall, the mission list (a running row, veiled
// rows, the balloon), the mission screen, the achievements and their
// building hints. Allocations per frame are counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "bench/game/data/BundledTables.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/missions/SubFormAchievement.h"
#include "game/screens/missions/SubFormAchivementHInt.h"
#include "game/screens/missions/SubFormMedalGetList.h"
#include "game/screens/missions/SubFormMedalList.h"
#include "game/screens/missions/SubFormMission.h"
#include "game/screens/missions/SubFormMissionComplete.h"
#include "game/screens/missions/SubFormMissionList.h"
#include "game/screens/missions/SubFormMissionTop.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"
#include "game/state/Mission.h"

namespace mission_screens_bench {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

// Twelve medals counting weddings (5 of them): every third received, the
// first received one the favourite, none to present.
void Medals() {
  AppData& app = AppData::Create();
  app.medalList_.clear();
  for (int32_t i = 0; i < 12; ++i) {
    auto d = std::make_shared<MedalData>();
    d->id_ = i;
    d->word_ = u"町";
    d->name_ = String::FromUtf8("称号 " + std::to_string(i));
    d->type_ = MedalData::TYPE::WEDDING_NUM;
    d->cond_ = 2 * i, d->rank_ = i % 5, d->priority_ = i, d->reward_ = 10;
    d->condText_ = u"あと<0>回";
    d->intro_ = u"結婚式を挙げました";
    auto m = std::make_shared<Medal>();
    m->Init(d);
    m->isNotice_ = true;
    m->isReceiveReward_ = i % 3 == 0;
    m->isFavorite_ = i == 3;
    app.medalList_.push_back(m);
  }
  app.SetSaveI(AppData::SAVEI_WEDDING_NUM, 5);
}

void BM_MedalListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  Medals();
  bench::SteadyFrames(state, [] { return SubForm::Create<SubFormMedalListSub>(); });
}
BENCHMARK(BM_MedalListFrame);
ARDEL_GAME_GOAL(BM_MedalListFrame, "the medal list's steady frame (allocations)", ::ardel::bench::Goal::CounterAtMost,
                0, "allocs/frame");

void BM_MedalGetListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  Medals();
  std::vector<Medal*> medals;
  for (int32_t i : {1, 2, 4, 6}) medals.push_back(AppData::GetInstance().medalList_[static_cast<size_t>(i)].get());
  bench::SteadyFrames(state, [&] { return SubForm::Create<SubFormMedalGetListSub>(medals, [] {}); });
}
BENCHMARK(BM_MedalGetListFrame);
ARDEL_GAME_GOAL(BM_MedalGetListFrame, "the medal award list's steady frame (allocations)",
                ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_MissionCompleteFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  bench::SteadyFrames(state, [] {
    auto s = SubForm::Create<SubFormMissionComplete>();
    s->missionName_ = u"花壇を建てよう";
    return s;
  });
}
BENCHMARK(BM_MissionCompleteFrame);

// Six missions of the first tab, the second running (the town hall's
// limit is its default: none built, so every other row is veiled).
std::vector<Mission*> Missions() {
  AppData& app = AppData::Create();
  app.missionList_.clear();
  for (int32_t i = 0; i < 6; ++i) {
    auto d = std::make_shared<MissionData>();
    d->id_ = i;
    d->name_ = u"<0>を建てよう";
    d->arg_ = u"花壇";
    d->intro_ = u"町に花壇を置いてみましょう";
    d->weight_ = i, d->cost_ = 100 * i, d->period_ = 10, d->humanType_ = MissionData::HUMAN_TYPE::CHARACTER;
    d->chipModelId_ = -1;
    auto m = std::make_shared<Mission>();
    m->Init(d);
    m->isFind_ = true;
    if (i == 1) m->state_ = Mission::STAT::RUNNING, m->time_ = 500;
    app.missionList_.push_back(m);
  }
  std::vector<Mission*> out;
  for (const auto& m : app.missionList_) out.push_back(m.get());
  return out;
}

void BM_MissionTopFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  Missions();
  bench::SteadyFrames(state, [] { return SubForm::Create<SubFormMissionTopSub>(); });
}
BENCHMARK(BM_MissionTopFrame);

void BM_MissionListFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  const std::vector<Mission*> missions = Missions();
  MissionTabData tab;
  tab.id_ = 0;
  tab.name_ = u"依頼";
  bench::SteadyFrames(state, [&] { return SubForm::Create<SubFormMissionListSub>(tab, missions); });
}
BENCHMARK(BM_MissionListFrame);

void BM_MissionFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  const std::vector<Mission*> missions = Missions();
  bench::SteadyFrames(state, [&] { return SubForm::Create<SubFormMissionSub>(missions, missions[0], nullptr); });
}
BENCHMARK(BM_MissionFrame);

// The achievements over the bundled categories, none complete in a new
// game (with no categories at all every one counts as complete and the
// celebration's confetti would fall).
void BM_AchievementFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  bench::LoadBundledTables();
  AppData::Create();
  bench::SteadyFrames(state, [] { return SubForm::Create<SubFormAchievementSub>(); });
}
BENCHMARK(BM_AchievementFrame);

void BM_AchievementHintFrame(benchmark::State& state) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<BlankPictures>()};
  AppData::Create();
  bench::SteadyFrames(state, [] { return SubForm::Create<SubFormAchivementHIntSub>(AchievementData::ID::BUILDING); });
}
BENCHMARK(BM_AchievementHintFrame);

}  // namespace mission_screens_bench
