// The yearly report's fields class: its fields bound to the layout, the
// background sized to the view, the sliding points panels and the best bar.
#include "game/screens/reports/SubFormYearlyEvent.h"
#include <algorithm>
#include "framework/app/Canvas.h"
#include "framework/base/graph/Graph.h"
#include "game/data/OwnerTables.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/AppRes.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/state/TownRank.h"

namespace ardel::game {

// Plays last year's results as a count-up and then waits to be closed. The Sub constructor works
// out the final points once; Update runs Step one or more times, and CountUp derives each row's
// place and points from a single frame counter. The base class turns those values into positions
// when the elements are drawn. The timeline events drive the phases: counting runs during
// calculation, and fix brings the music back and allows closing.
SubFormYearlyEvent::SubFormYearlyEvent() : LayoutScreen(layout::kSubFormYearlyEvent, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormYearlyEvent;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {YEAR, &Self::year_},
      {NAME_LIST, &Self::nameList_},
      {RESULT_LIST, &Self::resultList_},
      {PTS_LIST, &Self::ptsList_},
      {ARW_FRAME, &Self::arwFrame_},
      {VIEW_ITEM_LIST, &Self::viewItemList_},
      {VIEW_ARROW_LIST, &Self::viewArrowList_},
      {POSITION_LIST, &Self::positionList_},
      {CURRENT_TOTAL, &Self::currentTotal_},
      {IS_BEST_PTS, &Self::isBestPts_},
      {VIEW_PREV_BEST, &Self::viewPrevBest_},
      {PREV_BEST, &Self::prevBest_},
      {PREV_BEST_WIDTH, &Self::prevBestWidth_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormYearlyEvent::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  switch (e.def->uid) {
    case 20:  // the whole view, one pixel wider
      e.x = leftX_, e.y = topY_;
      e.drawn.width = GetGameWidth() + 1, e.drawn.height = GetGameHeight();
      break;
    case 22: {  // the points panel, positionList[row] right of its place
      const int32_t row = CurrentRow();
      // The checks cover a draw outside a row and a list that has not been filled yet.
      if (row >= 0 && !positionList_.IsNull() && row < positionList_.Length()) e.x += positionList_[row];
      break;
    }
    case 29: {  // the best bar grows leftward from the panel's right edge
      const auto& panel = Elem(25);
      e.drawn.width = prevBestWidth_;
      // With the panel at x 10 and 100 wide, a bar of 30 starts at 80 and ends at 110, the panel's
      // edge.
      e.x = panel.x + panel.drawn.width - prevBestWidth_;
      break;
    }
    default:
      break;
  }
}

// The yearly report's rules: the categories' points and arrows, the total
// and the best at construction; the count-up row by row, the running total
// against the best, the blinking record, the speed-up while held, and the
// closing armed by the fix.
namespace {}  // namespace

SubFormYearlyEventSub::SubFormYearlyEventSub() {
  AppData& app = AppData::GetInstance();
  // In year 5 the report is for year 4; in year 1 it stays at 1 instead of 0.
  year_ = std::max(app.GetYear() - 1, 1);
  const auto& list = app.yearlyScoreList_;
  itemNum_ = static_cast<int32_t>(list.size());
  nameList_ = Array<String>(itemNum_);
  finalPtsList_ = Array<int32_t>(itemNum_);
  ptsList_ = Array<int32_t>(itemNum_);
  arwFrame_ = Array<int32_t>(itemNum_);
  resultList_ = Array<String>(itemNum_);
  viewItemList_ = Array<bool>(itemNum_);
  viewArrowList_ = Array<bool>(itemNum_);
  positionList_ = Array<int32_t>(itemNum_);
  int64_t total = 0;
  for (int32_t i = 0; i < itemNum_; ++i) {
    const auto& e = list[static_cast<size_t>(i)];
    positionList_[i] = 240;
    // A missing entry still keeps its row, so the row numbers go on matching the score list.
    if (!e || !e->data_) {
      arwFrame_[i] = 2;
      continue;
    }
    nameList_[i] = e->data_->name_;
    // Only categories 0 to 5 have a value; later ones are rated as 0 and get no result text.
    const int64_t value = i <= 5 ? e->GetValue() : 0;
    switch (i) {
      case 0:
      case 2:
      case 3:
        resultList_[i] = MyFormBase::YEN(value);
        break;
      case 1:
      case 4:
        resultList_[i] = MyFormBase::LT(u"<0>人", String::FromUtf8(std::to_string(value)));
        break;
      case 5:
        if (const TownRankData* rank = TownRank::GetTownRankData()) resultList_[i] = rank->name_;
        break;
      default:
        break;
    }
    // Points are held between 0 and INT32_MAX: -50 becomes 0. The total is summed in 64 bits, so
    // it may exceed that limit.
    const int64_t pts = std::max<int64_t>(AppData::GetRateValue(e->data_->rate_, value), 0);
    finalPtsList_[i] = static_cast<int32_t>(std::min<int64_t>(pts, INT32_MAX));
    // 2 means unchanged, 0 a rise and 1 a fall: 100 last year and 120 now gives 0.
    arwFrame_[i] = 2;
    if (e->lastYearPts_ < finalPtsList_[i]) arwFrame_[i] = 0;
    if (e->lastYearPts_ > finalPtsList_[i]) arwFrame_[i] = 1;
    total += finalPtsList_[i];
  }
  totalPts_ = total;
  isBestPts_ = false;
  viewPrevBest_ = true;
  // prevBestOrg_ keeps the saved best for the record test, while prevBest_ climbs with the running
  // total.
  prevBestOrg_ = prevBest_ = app.save_.lngs[AppData::SAVEL_HIGH_SCORE];
}

bool SubFormYearlyEventSub::Update() {
  auto host = surface::ScreenHostServices::Get();
  const int32_t select = stage::ui::Canvas::KEY_SELECT;
  // Before the fix a held key speeds up the count. After it the key must be seen released once, so
  // holding it through the fix does not close the report.
  const bool k = canButtonExit_ ? host->IsKeyPulse(select) : host->IsKeyHeld(select);
  if (!k && isFixed_) canButtonExit_ = true;
  if (k && canButtonExit_) {
    Touch(true);
    return true;
  }
  const int32_t steps = k || isTouch_ ? 4 : 1;
  for (int32_t i = 0; i < steps; ++i) Step();
  return true;
}

void SubFormYearlyEventSub::Step() {
  if (UpdateCount() == 1) {
    AppRes::StopBgm();
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleYearlyEvent, 0, 20);
  }
  if (GetCurrentFrameEvent() == calculation) CountUp();
  if (!IsOpenEffect() && isNewRecord_) {
    const int32_t r = newRecordFrame_;
    newRecordFrame_ = r + 1;
    if (r == 1) ScreenHost::PlaySe(AppData::SeNewRecord);
    // Shown for 12 steps and hidden for 4: r 0 to 11 on, 12 to 15 off. CountUp clears the flag, so
    // this has to come after it.
    isBestPts_ = (r & 12) != 12;
  }
  SubFormYearlyEvent::Update();
}

void SubFormYearlyEventSub::CountUp() {
  const int32_t c = ++calculationFrame_;
  for (int32_t j = 0; j < itemNum_; ++j) {
    // Steps since row j began. Row 2 begins at c = 20 + 50 = 70; rows start 25 apart but take 40,
    // so neighbours overlap.
    const int32_t f = c - IDLE_SPAN - ITEM_INTERVAL * j;
    if (f < 0) continue;
    if (f <= APPEAR_SPAN) {
      viewItemList_[j] = true;
      positionList_[j] = stage::graph::Graph::Easing(240, 0, APPEAR_SPAN, f, 70);
    } else if (f <= ITEM_SPAN) {
      if (f == 21) ScreenHost::PlaySe(AppData::SeYearlyEventFixed);
      if (f == 30) ScreenHost::PlaySe(AppData::SeYearlyEvent);
      // The count takes 10 steps, from f = 30 to f = 40, so f = 35 is half of its time.
      ptsList_[j] = stage::graph::Graph::Easing(0, finalPtsList_[j], 10, f - 30, 0);
    } else {
      viewArrowList_[j] = true;
    }
  }
  int64_t s = 0;
  for (int32_t j = 0; j < itemNum_; ++j) s += ptsList_[j];
  isBestPts_ = false;
  currentTotal_ = s;
  // Equalling the saved best is not a record; the total must pass it.
  isNewRecord_ = prevBestOrg_ < s;
  if (prevBest_ < s) prevBest_ = s;
  const int32_t full = Elem(24).width;
  int32_t width = full;
  // Avoids dividing by a best of 0, leaving the bar full. Otherwise a total of 300 against 1200
  // fills a quarter. Since prevBest_ was raised just above, the share can't pass the whole.
  if (prevBest_ >= 1) {
    width = static_cast<int32_t>(static_cast<float>(s) * static_cast<float>(full) / static_cast<float>(prevBest_));
  }
  prevBestWidth_ = std::clamp(width, 0, full);
  // With six rows the last one ends at c = 20 + 125 + 40 = 185, and the jump comes at 211, leaving
  // a short pause.
  if (c > ITEM_INTERVAL * itemNum_ + 60) GotoTimeLineFrame(calculation_end, true, false);
}

void SubFormYearlyEventSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == fix) {
    if (auto sound = GameSoundServices::Get()) {
      // Step stopped the music on the first update, so it is picked again here.
      sound->UpdateGameBgm();
      sound->PlayJingle(AppData::JingleYearlyEventFixed, 0, 20);
    }
    isFixed_ = true;
  }
  SubFormYearlyEvent::OnTimeLineEventId(eventId);
}

bool SubFormYearlyEventSub::OnTouchEvent(stage::surface::TouchEvent& e) {
  RuDoviRediro::LibPreview::UpdateTouchState(e, static_cast<int32_t>(KeyID::_0), [this](bool down) {
    isTouch_ = down;
    // Only a press reported after the fix arms the exit; a finger already down from the count does
    // not.
    if (down && isFixed_) canExit_ = true;
  });
  return SubFormYearlyEvent::OnTouchEvent(e);
}

bool SubFormYearlyEventSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_0 && canExit_) {
    Touch(false);
    return true;
  }
  return SubFormYearlyEvent::OnTouch(keyId);
}

void SubFormYearlyEventSub::Touch(bool isButton) {
  ScreenHost::PlaySe(AppData::SeCloseSubForm);
  // Only the key path pops here; for a tap, OnTouch returns true after the sound.
  if (isButton) Pop(false);
}

void SubFormYearlyEventSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->StopJingle();
  SubFormYearlyEvent::OnFinish();
}

}  // namespace ardel::game
