// The high score's fields class: its fields bound to the layout.
#include "game/screens/reports/SubFormHighScore.h"
#include <algorithm>
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/main/AppRes.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/HighScore.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

// Binds the layout's fields to members, then runs the score screen by writing those members. The
// constructor of SubFormHighScoreSub fixes what does not change later: the tier, the character
// count and the panel to show. The timeline's events then move the rest on, from the rolling
// number to the settled total, the characters and the balloon, while Update fills in the random
// numbers and the character flags before the base Update runs.
SubFormHighScore::SubFormHighScore() : LayoutScreen(layout::kSubFormHighScore, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormHighScore;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {PTS, &Self::pts_},
      {VIEW_CHARA, &Self::viewChara_},
      {RANK_FRAME, &Self::rankFrame_},
      {VIEW_BEST, &Self::viewBest_},
      {VIEW_HIGHEST_RANK, &Self::viewHighestRank_},
      {VIEW_NOT_HIGHEST_RANK, &Self::viewNotHighestRank_},
      {VIEW_SYSTEM_SCORE, &Self::viewSystemScore_},
      {VIEW_PREV_SCORE, &Self::viewPrevScore_},
      {VIEW_BOTH_SCORE, &Self::viewBothScore_},
      {SYSTEM_SCORE, &Self::systemScore_},
      {SYSTEM_RANK_FRAME, &Self::systemRankFrame_},
      {PREV_SCORE, &Self::prevScore_},
      {PREV_RANK_FRAME, &Self::prevRankFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The high score's rules: the tier, the panels, the roll, the characters,
// the end's sounds and the closing.
namespace {

// Null when the tier table is empty; callers then keep the frame at 0 and show no characters.
const YearlyScoreRankData* HighScoreTier(int64_t score) {
  if (Data::GetInstance().yearlyScoreRankData().Empty()) return nullptr;
  return &YearlyScoreRankData::GetRankData(score);
}

}  // namespace

SubFormHighScoreSub::SubFormHighScoreSub(Mode mode, int64_t prevScore, int64_t nextScore) : mode_(mode) {
  AppData& app = AppData::GetInstance();
  const auto& table = Data::GetInstance().yearlyScoreRankData();
  // The table's last row is taken as the top tier, so the rows must stay in rising order.
  if (!table.Empty()) highestRankData_ = table.TryAt(table.Length() - 1);
  if (nextScore < 0) nextScore = app.save_.lngs[AppData::SAVEL_HIGH_SCORE];
  score_ = nextScore;
  rankData_ = HighScoreTier(score_);
  if (rankData_) {
    rankFrame_ = rankData_->sebFrame_;
    // The limit keeps the loop in Update inside viewChara_, which has CHARA_MAX entries: a tier
    // asking for 12 gets 10.
    charaNum_ = std::clamp(rankData_->charaNum_, 0, CHARA_MAX);
  }
  viewChara_ = Array<bool>(CHARA_MAX);
  // Going straight to the end event passes over the roll. That event's handler reads score_,
  // rankData_ and highestRankData_, which are set by now.
  if (mode_ == Mode::Menu) GotoTimeLineFrame(end, false);
  isBest_ = false;
  if (prevScore > 0) {
    prevScore_ = prevScore;
    if (const YearlyScoreRankData* t = HighScoreTier(prevScore)) prevRankFrame_ = t->sebFrame_;
  }
  const int32_t mapId = TownServices::Get()->CurrentMapId();
  const HighScore* record = nullptr;
  for (const auto& h : app.highScoreList_) {
    // The first entry for this map wins; null entries are passed over.
    if (h && h->mapId_ == mapId) {
      record = h.get();
      break;
    }
  }
  if (record) {
    systemScore_ = record->value_;
    if (const YearlyScoreRankData* t = HighScoreTier(systemScore_)) systemRankFrame_ = t->sebFrame_;
  }
  if (mode_ == Mode::Event && !app.isFinishEnding()) {
    // A tie is no new best: 500 against an earlier 500 leaves this false.
    isBest_ = prevScore < score_;
    // At most one panel flag comes out true. An earlier 300 with a record gives both, 300 without
    // a record gives the earlier best alone, 0 with a record gives the record alone, and neither
    // gives no panel.
    if (prevScore > 0 && record) {
      viewBothScore_ = true;
    } else {
      viewPrevScore_ = prevScore > 0;
      viewSystemScore_ = record != nullptr;
    }
  } else {
    viewSystemScore_ = record != nullptr;
  }
}

bool SubFormHighScoreSub::Update() {
  if (mode_ == Mode::Event) {
    if (UpdateCount() == 1) {
      AppRes::StopBgm();
      ScreenHost::PlaySe(AppData::SeDrumroll);
    }
    if (GetCurrentFrameEvent() == count) {
      const int64_t highest = highestRankData_ ? highestRankData_->pts_ : 0;
      // The roll's upper bound is the larger of 110% of the score and the top tier's points: a
      // score of 1000 against 5000 gives 5000, and 10000 gives 11000. The cap makes the cast to
      // int32_t below lossless.
      const int64_t range = std::min<int64_t>(std::max<int64_t>(score_ * 110 / 100, highest), INT32_MAX);
      pts_ = range > 0 ? LibRandom::Random(static_cast<int32_t>(range)) : 0;
    }
  }
  for (int32_t i = 0; i < charaNum_; ++i) viewChara_[i] = viewCharas_;
  SubFormHighScore::Update();
  return true;
}

void SubFormHighScoreSub::OnTimeLineEventId(int32_t eventId) {
  switch (eventId) {
    case count_end:
      // Replaces the last random number with the real total.
      pts_ = score_;
      if (isBest_) viewBest_ = true;
      break;
    case rank_end:
      ScreenHost::PlaySe(AppData::SeHighScoreRank);
      break;
    case chara:
      viewCharas_ = true;
      break;
    case end: {
      viewCharas_ = true;
      pts_ = score_;
      // With either tier missing this is false, so the balloon urging a higher rank shows.
      const bool highest = rankData_ && highestRankData_ && rankData_->id_ >= highestRankData_->id_;
      viewNotHighestRank_ = !highest;
      viewHighestRank_ = highest;
      if (mode_ == Mode::Event) {
        ScreenHost::PlaySe(AppData::SeHighScoreCheer);
        if (auto sound = GameSoundServices::Get()) {
          sound->PlayJingle(AppData::JingleHighScore, 0, 20);
          sound->UpdateGameBgm();
        }
      }
      break;
    }
    default:
      break;
  }
  SubFormHighScore::OnTimeLineEventId(eventId);
}

// A tap anywhere presses soft key 2 once the back label shows: it closes.
// The select key closes too, without a sound of its own.
bool SubFormHighScoreSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU) {
    ScreenHost::PlaySe(AppData::SeCloseSubForm);
    return true;
  }
  // Unlike the soft key above, SELECT pops here and still goes on to the base handler.
  if (keyId == KeyID::SELECT && softId2_ == SOFT::MODORU) Pop(false);
  SubFormHighScore::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
