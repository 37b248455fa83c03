// Steady frames of the wedding screens written as tables: the wedding
// hall's booking view, the couple list with six couples, the preparation
// notice with its hearts, the consultation, the celebration in its loop
// with its confetti, the registration and the birth announcement resting
// on its last frame,
// each with blank pictures and a six-layer animation for every id of every
// pack. Allocations per frame are counted (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormMarry.h"
#include "game/screens/weddings/SubFormMarryEvent.h"
#include "game/screens/weddings/SubFormNewBaby.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/SubFormWeddingInfo.h"
#include "game/screens/weddings/SubFormWeddingTop.h"

namespace wedding_bench {

using namespace ardel;
using namespace ardel::game;

using BlankPictures = bench::BlankPictures<6>;

// Each benchmark hands SteadyFramesOnBlanks a function that makes one screen and fills in by hand
// the fields it shows; no game state is set up here. A further screen needs such a function, its
// registration and an allocation goal at the end, all under one name.
void BM_WeddingHallFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormWeddingInfo>();
    // The cost is given twice, as a number and as the text to show. Nothing here derives one from
    // the other, so change both together.
    s->cost_ = 3000;
    s->costText_ = u"3,000";
    return s;
  });
}
BENCHMARK(BM_WeddingHallFrame);

void BM_CoupleListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormCoupleList>();
    // The four lists run side by side with one entry per couple, so all are made with this length
    // before the loop writes them by index.
    constexpr int32_t n = 6;
    s->citizenNameList_ = Array<String>(n);
    s->partnerNameList_ = Array<String>(n);
    s->citizenHeadImgIdList_ = Array<int32_t>(n);
    s->partnerHeadImgIdList_ = Array<int32_t>(n);
    for (int32_t i = 0; i < n; ++i) {
      s->citizenNameList_[i] = u"潮見 海斗";
      s->partnerNameList_[i] = u"浜田 花子";
      s->citizenHeadImgIdList_[i] = i;
      // The partner's picture id is one above the citizen's, so no couple shows the same head
      // twice: row 0 has 0 and 1, row 5 has 5 and 6.
      s->partnerHeadImgIdList_[i] = i + 1;
    }
    return s;
  });
}
BENCHMARK(BM_CoupleListFrame);

void BM_WeddingNoticeFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormWedding>();
    s->citizenName_ = u"潮見 海斗";
    s->partnerName_ = u"浜田 花子";
    s->citizenSebId_ = s->partnerSebId_ = 7;
    return s;
  });
}
BENCHMARK(BM_WeddingNoticeFrame);

void BM_MarryEventFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormMarryEvent>();
    s->citizenSebIdList_ = Array<int32_t>{7, 7};
    s->citizenHeadImgIdList_ = Array<int32_t>{1, 2};
    // Entry 0 of each list is the first person and entry 1 the second: head 1, body 68 and arm 69,
    // then head 2, body 70 and arm 71.
    s->citizenBodyImgIdList_ = Array<int32_t>{68, 70};
    s->citizenArmImgIdList_ = Array<int32_t>{69, 71};
    s->citizenName_ = Array<String>{String(u"潮見 海斗"), String(u"浜田 花子")};
    // Jumps to frame 40 so that the loop is what gets measured and not the opening before it.
    s->SetCurrentTimeLineFrame(40, true);
    return s;
  });
}
BENCHMARK(BM_MarryEventFrame);

void BM_MarryFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormMarry>();
    s->citizenFamilyNameList_ = Array<String>{String(u"潮見"), String(u"浜田")};
    s->citizenNameList_ = Array<String>{String(u"潮見 海斗"), String(u"浜田 花子")};
    s->landPriceList_ = Array<String>{String(u"1,200"), String(u"800")};
    s->citizenSebIdList_ = Array<int32_t>{7, 7};
    s->citizenHeadImgIdList_ = Array<int32_t>{1, 2};
    s->citizenArmImgIdList_ = Array<int32_t>{1, 2};
    s->citizenBodyImgIdList_ = Array<int32_t>{1, 2};
    s->buildingSebIdList_ = Array<int32_t>{3, 3};
    s->buildingImgIdList_ = Array<int32_t>{4, 5};
    // The second person shows no pet: this 0 goes with the false in viewPetList_, and the entry is
    // still there so that the indexes of the lists match.
    s->petImgIdList_ = Array<int32_t>{6, 0};
    s->comfortableLivingList_ = Array<int32_t>{30, 40};
    s->viewPetList_ = Array<bool>{true, false};
    // The two choices fall on different people, the family name on entry 0 and the house on entry
    // 1, so neither side holds both marks.
    s->isSelectFamilyNameList_ = Array<bool>{true, false};
    s->isSelectHouseList_ = Array<bool>{false, true};
    s->isGoldList_ = Array<bool>{true, false, false, true};
    return s;
  });
}
BENCHMARK(BM_MarryFrame);

void BM_NewBabyFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormNewBaby>();
    s->familyName_ = u"浜田";
    s->babyName_ = u"晴";
    s->babyGender_ = u"男の子";
    s->citizenSebIdList_ = Array<int32_t>{7, 7};
    s->citizenBodyImgIdList_ = Array<int32_t>{1, 2};
    s->citizenArmImgIdList_ = Array<int32_t>{1, 2};
    s->citizenHeadImgIdList_ = Array<int32_t>{1, 2};
    s->citizenNameList_ = Array<String>{String(u"海斗"), String(u"花子")};
    // Goes straight to the resting frame, so the finished announcement is measured and not its
    // build-up.
    s->SetCurrentTimeLineFrame(39, false);
    return s;
  });
}
BENCHMARK(BM_NewBabyFrame);

void BM_WeddingConsultationFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormWeddingTop>();
    s->citizenName_ = u"潮見 海斗";
    s->partnerName_ = u"浜田 花子";
    s->citizenSebId_ = s->partnerSebId_ = 7;
    s->costText_ = u"3,000";
    return s;
  });
}
BENCHMARK(BM_WeddingConsultationFrame);

// The constant exists so that its initializer calls GameGoal during static initialization; nothing
// reads it, hence maybe_unused. For BM_MarryFrame it becomes BM_MarryFrame_alloc_goal and passes
// the name as a string, so the argument must be spelled as the benchmark is registered.
#define WEDDING_ALLOC_GOAL(bm, label)           \
  [[maybe_unused]] const bool bm##_alloc_goal = \
      ::ardel::bench::GameGoal(#bm, label, ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame")
WEDDING_ALLOC_GOAL(BM_WeddingHallFrame, "a steady frame of the wedding hall, allocations");
WEDDING_ALLOC_GOAL(BM_CoupleListFrame, "a steady frame of the couple list, allocations");
WEDDING_ALLOC_GOAL(BM_WeddingNoticeFrame, "a steady frame of the wedding notice, allocations");
WEDDING_ALLOC_GOAL(BM_MarryEventFrame, "a steady frame of the marriage celebration, allocations");
WEDDING_ALLOC_GOAL(BM_MarryFrame, "a steady frame of the marriage registration, allocations");
WEDDING_ALLOC_GOAL(BM_NewBabyFrame, "a steady frame of the birth announcement, allocations");
WEDDING_ALLOC_GOAL(BM_WeddingConsultationFrame, "a steady frame of the wedding consultation, allocations");

}  // namespace wedding_bench
