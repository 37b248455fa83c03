// Steady frames of the visitors' screens, each with blank pictures and a
// six-layer animation for every id of every pack: the new resident's
// announcement with ten
// residents around it, the invitation's result on its question, the
// satisfied candidate's notice and the new candidate's announcement held
// on their closing waits (the announcement's balloon "行ってみようかな"
// shown), and the candidate book on its candidates' page with twelve
// candidates, a footer and a gauge, and on its souvenirs' page. The
// timelines are held where they stand, so a frame stays the same. The goal
// is no allocation a frame; the balloons allocate at every draw (a known
// cost of the balloon).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/PeerRatio.h"
#include "bench/game/data/BundledTables.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/data/CitizenTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/visitors/SubFormInviteResult.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenBook.h"
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"

namespace visitor_screens_bench {

using namespace ardel;
using namespace ardel::game;

// A resident type of its own on the bundled tables (whose motions the
// figures take).
std::shared_ptr<CitizenData> Kind(int32_t id) {
  bench::LoadBundledTables();
  auto d = std::make_shared<CitizenData>();
  d->id_ = id;
  d->type_ = CitizenData::TYPE::CITIZEN;
  d->number_ = id + 1;
  d->satisfactionMax_ = 4;
  d->adultImgId_ = Array<int32_t>{10, 11, 12};
  return d;
}
PreCitizen Candidate(int32_t id) {
  PreCitizen c;
  c.data_ = Kind(id);
  return c;
}

// A screen whose timeline stays on the frame it stands on.
template <class Screen>
class Held : public Screen {
 public:
  using Screen::Screen;
  bool Update() override {
    this->isPlayTimeLine_ = false;
    return Screen::Update();
  }
};

void BM_SatisfiedCandidateFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<Held<SubFormPreCitizenSatisfactionMaxSub>>(Candidate(1));
    s->SetCurrentTimeLineFrameId(28);
    return s;
  });
}
BENCHMARK(BM_SatisfiedCandidateFrame);

void BM_NewCandidateFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<Held<SubFormNewPreCitizenSub>>(Candidate(2), false);
    s->SetCurrentTimeLineFrameId(48);
    return s;
  });
}
BENCHMARK(BM_NewCandidateFrame);

void BM_InviteResultFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    return SubForm::Create<Held<SubFormInviteResultSub>>(SubFormInviteResultSub::RESULT::SUCCESS, Kind(3), 2, nullptr);
  });
}
BENCHMARK(BM_InviteResultFrame);

void BM_NewCitizenFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto c = std::make_shared<Citizen>();
    c->id_ = u"bench-newcomer";
    c->data_ = Kind(4);
    c->age_ = CitizenData::AGE::ADULT;
    auto s = SubForm::Create<SubFormNewCitizenSub>(c, nullptr);
    for (int32_t i = 0; i < SubFormNewCitizen::kCrowd; ++i) s->viewCitizenList_[i] = true;
    s->totalCitizenNum_ = 11;
    return s;
  });
}
BENCHMARK(BM_NewCitizenFrame);

// Twelve candidates: found on their way (a gauge, the follow badge),
// satisfied and living, unfound and limited to another map; the first
// selected, so the footer shows.
void Book(benchmark::State& state, int32_t page) {
  AppData::Create();
  auto& app = AppData::GetInstance();
  app.preCitizenList_.clear();
  app.productList_.clear();
  for (int32_t i = 0; i < 12; ++i) {
    auto c = std::make_shared<PreCitizen>();
    c->data_ = Kind(100 + i);
    c->data_->mapId_ = i % 3 == 2 ? 5 : -1;
    c->isFind_ = i % 3 != 2;
    c->isSatisfactionMax_ = i % 3 == 1;
    c->satisfaction_ = 2;
    app.preCitizenList_.push_back(c);
  }
  for (int32_t j = 0; j < 24; ++j) {
    auto d = std::make_shared<ProductData>();
    d->id_ = ProductData::TYPE::GOODS * 100 + j;
    d->type_ = ProductData::TYPE::GOODS;
    d->name_ = u"置物";
    auto p = std::make_shared<Product>();
    p->data_ = d;
    p->isFind_ = j % 2 == 0;
    app.productList_.push_back(p);
  }
  bench::SteadyFramesOnBlanks(state, [page] {
    auto s = SubForm::Create<SubFormPreCitizenBookSub>();
    s->Init();
    if (page != SubFormPreCitizenBook::p1) s->OnSelectedTab0(page);
    if (auto* list = s->List()) list->SetSelectedId(0);
    return s;
  });
  app.preCitizenList_.clear();
  app.productList_.clear();
}

void BM_CandidateBookCandidatesFrame(benchmark::State& state) { Book(state, SubFormPreCitizenBook::p1); }
BENCHMARK(BM_CandidateBookCandidatesFrame);

void BM_CandidateBookSouvenirsFrame(benchmark::State& state) { Book(state, SubFormPreCitizenBook::p4); }
BENCHMARK(BM_CandidateBookSouvenirsFrame);

#define VISITOR_ALLOC_GOAL(bm, label)           \
  [[maybe_unused]] const bool bm##_alloc_goal = \
      ::ardel::bench::GameGoal(#bm, label, ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame")
VISITOR_ALLOC_GOAL(BM_SatisfiedCandidateFrame, "a steady frame of the satisfied candidate's notice, allocations");
VISITOR_ALLOC_GOAL(BM_NewCandidateFrame, "a steady frame of the new candidate's announcement, allocations");
VISITOR_ALLOC_GOAL(BM_InviteResultFrame, "a steady frame of the invitation's result, allocations");
VISITOR_ALLOC_GOAL(BM_NewCitizenFrame, "a steady frame of the new resident's announcement, allocations");
VISITOR_ALLOC_GOAL(BM_CandidateBookCandidatesFrame, "a steady frame of the candidate book's candidates, allocations");
VISITOR_ALLOC_GOAL(BM_CandidateBookSouvenirsFrame, "a steady frame of the candidate book's souvenirs, allocations");

}  // namespace visitor_screens_bench
