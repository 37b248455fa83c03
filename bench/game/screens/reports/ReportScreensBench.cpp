// Steady frames of the report screens written as tables (and of the event
// message, the fever notice on its banner, the revitalization notice, the
// ending on its last frame under its confetti and the news on a page):
// the yearly report
// resting on its fix (six counted rows, the total bar, the best panel, the
// balloon) and the high score resting on its last frame (the emblem, ten
// characters, the balloon, the panel of both scores and the two emitters),
// each with blank pictures and a six-layer animation for every id of every
// pack. Allocations per frame are counted (the goal is none; the speech
// balloons of both screens, whose texts are longer than a short string,
// still copy them while they measure and reveal them).
#include <benchmark/benchmark.h>

#include <memory>

#include "PeerRatio.h"
#include "bench/PeerRatio.h"
#include "bench/game/forms/BlankPictures.h"
#include "bench/game/forms/SteadyFrame.h"
#include "framework/base/Service.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/screens/reports/SubFormEnding.h"
#include "game/screens/reports/SubFormEventMsg.h"
#include "game/screens/reports/SubFormFever.h"
#include "game/screens/reports/SubFormHighScore.h"
#include "game/screens/reports/SubFormNews.h"
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"
#include "game/screens/reports/SubFormYearlyEvent.h"

namespace {

using namespace ardel;
using namespace ardel::game;

using ReportBlankPictures = bench::BlankPictures<6>;

template <class Make>
void MeasureReport(benchmark::State& state, Make make) {
  ScopedService<LayoutResourceServices> pictures{std::make_shared<ReportBlankPictures>()};
  bench::SteadyFrames(state, make);
}

void BM_YearlyReportFrame(benchmark::State& state) {
  MeasureReport(state, [] {
    auto s = SubForm::Create<SubFormYearlyEvent>();
    constexpr int32_t rows = 6;
    s->year_ = 3;
    s->nameList_ = Array<String>(rows);
    s->resultList_ = Array<String>(rows);
    s->ptsList_ = Array<int32_t>(rows);
    s->arwFrame_ = Array<int32_t>(rows);
    s->viewItemList_ = Array<bool>(rows);
    s->viewArrowList_ = Array<bool>(rows);
    s->positionList_ = Array<int32_t>(rows);
    for (int32_t i = 0; i < rows; ++i) {
      s->nameList_[i] = u"住民の収入";
      s->resultList_[i] = u"12,345万";
      s->ptsList_[i] = 1000 + i;
      s->arwFrame_[i] = i % 3;
      s->viewItemList_[i] = true;
      s->viewArrowList_[i] = true;
    }
    s->currentTotal_ = 6015;
    s->viewPrevBest_ = true;
    s->prevBest_ = 9000;
    s->prevBestWidth_ = 60;
    s->isBestPts_ = true;
    // At rest on the fix of frame 33.
    s->SetCurrentTimeLineFrame(33, false);
    return s;
  });
}
BENCHMARK(BM_YearlyReportFrame);

void BM_HighScoreFrame(benchmark::State& state) {
  MeasureReport(state, [] {
    auto s = SubForm::Create<SubFormHighScore>();
    s->pts_ = 12345;
    s->viewChara_ = Array<bool>(10);
    for (int32_t i = 0; i < 10; ++i) s->viewChara_[i] = true;
    s->rankFrame_ = 2;
    s->viewBest_ = true;
    s->viewHighestRank_ = true;
    s->viewBothScore_ = true;
    s->systemScore_ = 20000;
    s->prevScore_ = 9000;
    // At rest on the end of frame 48.
    s->SetCurrentTimeLineFrame(48, false);
    return s;
  });
}
BENCHMARK(BM_HighScoreFrame);

void BM_EventMessageFrame(benchmark::State& state) {
  MeasureReport(state, [] {
    auto s = SubForm::Create<SubFormEventMsg>();
    s->msg_ = u"町が少し大きくなりました";
    return s;
  });
}
BENCHMARK(BM_EventMessageFrame);

void BM_FeverNoticeFrame(benchmark::State& state) {
  MeasureReport(state, [] {
    auto s = SubForm::Create<SubFormFever>();
    s->startText_ = u"町の熱気が高まり・・・";
    // At rest on the stop of frame 2, the banner with its sparkles.
    s->SetCurrentTimeLineFrame(2, false);
    return s;
  });
}
BENCHMARK(BM_FeverNoticeFrame);

void BM_RevitalizationNoticeFrame(benchmark::State& state) {
  MeasureReport(state, [] {
    auto s = SubForm::Create<SubFormTownRevitalizationExecute>();
    s->townRevitalizationName_ = u"花いっぱい運動";
    s->townRevitalizationText_ = u"町を花でいっぱいにしよう";
    s->townRevitalizationSebId_ = 60;
    return s;
  });
}
BENCHMARK(BM_RevitalizationNoticeFrame);

void BM_EndingFrame(benchmark::State& state) {
  MeasureReport(state, [] {
    auto s = SubForm::Create<SubFormEnding>();
    s->score_ = 1234567;
    // At rest on the stop of frame 49.
    s->SetCurrentTimeLineFrame(49, false);
    return s;
  });
}
BENCHMARK(BM_EndingFrame);
ARDEL_GAME_GOAL(BM_EndingFrame, "a steady ending frame, allocations", ::ardel::bench::Goal::CounterAtMost, 0,
                "allocs/frame");
// The busiest of the screens' steady frames (draws/frame, the most of them:
// 654 measured, the ending's scroll and confetti).
[[maybe_unused]] const bool kBusiestScreenGoal =
    ::ardel::bench::GameGoal("BM_EndingFrame", "the busiest screen's steady frame (the ending), allocations",
                             ::ardel::bench::Goal::CounterAtMost, 0, "allocs/frame");

void BM_NewsPageFrame(benchmark::State& state) {
  MeasureReport(state, [] {
    auto s = SubForm::Create<SubFormNews>();
    s->newsTitle_ = u"かもめ島のニュース";
    s->newsText_ = u"かもめ島に観光客がたくさん訪れています。";
    s->charaSebId_ = 45;
    // At rest on a page of frame 29.
    s->SetCurrentTimeLineFrame(29, false);
    return s;
  });
}
BENCHMARK(BM_NewsPageFrame);
ARDEL_GAME_GOAL(BM_NewsPageFrame, "a steady news page frame, allocations", ::ardel::bench::Goal::CounterAtMost, 0,
                "allocs/frame");

}  // namespace
