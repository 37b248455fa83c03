// Steady frames of the new friends notice (six pairs: the list scrolls, the
// clapping character loops) and of one resident's requests with the item
// button and its count, with blank pictures and a six-layer animation for
// every id of every pack. Allocations per frame are counted (the goal is
// none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/screens/requests/SubFormNewFriendList.h"

namespace new_friends_bench {

using namespace ardel;
using namespace ardel::game;

void BM_NewFriendListFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormNewFriendList>();
    s->citizen1NameList_ = Array<String>{u"潮見 海斗", u"森 大地", u"川上 陸", u"空 翔", u"星野 岳", u"浜 漁"};
    s->citizen2NameList_ = Array<String>{u"浜辺 花", u"星野 空", u"森 葵", u"海野 凪", u"山田 桜", u"川 鈴"};
    for (auto* a : {&s->citizen1HeadImgIdList_, &s->citizen1ArmImgIdList_, &s->citizen1BodyImgIdList_,
                    &s->citizen2HeadImgIdList_, &s->citizen2ArmImgIdList_, &s->citizen2BodyImgIdList_})
      *a = Array<int32_t>{1, 2, 3, 4, 5, 6};
    s->InitScrollList();
    return s;
  });
}
BENCHMARK(BM_NewFriendListFrame);

void BM_CitizenRequestListItemButtonFrame(benchmark::State& state) {
  bench::SteadyFramesOnBlanks(state, [] {
    auto s = SubForm::Create<SubFormCitizenRequestList>();
    s->windowTitle_ = u"住民からの相談 1 / 2";
    s->citizenName_ = u"潮見 海斗";
    s->isListZero_ = false, s->isAsking_ = true;
    s->requestTextList_ = Array<String>{u"花壇を作ろう"};
    s->viewRequestCostList_ = Array<bool>{true};
    s->requestCostList_ = Array<String>{u"100万"};
    s->requestCostColorList_ = Array<int32_t>{0};
    s->viewProposeList_ = Array<bool>{false}, s->viewRecruitList_ = Array<bool>{false};
    s->viewTownMeetingList_ = Array<bool>{true}, s->viewContestList_ = Array<bool>{false};
    s->isGrayOutList_ = Array<bool>{false};
    s->townMeetingResultText_ = u"賛成多数の見込み";
    s->viewItemBtn_ = true;
    s->itemNum_ = 2;
    s->InitScrollList();
    return s;
  });
}
BENCHMARK(BM_CitizenRequestListItemButtonFrame);

#define NEW_FRIENDS_ALLOC_GOAL(bm, label)       \
  [[maybe_unused]] const bool bm##_alloc_goal = \
      ::ardel::bench::GameGoal(#bm, label, ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame")
NEW_FRIENDS_ALLOC_GOAL(BM_NewFriendListFrame, "a steady frame of the new friends notice, allocations");
NEW_FRIENDS_ALLOC_GOAL(BM_CitizenRequestListItemButtonFrame,
                       "a steady frame of one resident's requests with the item button, allocations");

}  // namespace new_friends_bench
