// The rank-up report's fields class (its fields, the banner's place)
// and its rules: the counts read once, the sound on its second update.
#include "game/screens/standing/SubFormRankUpReport.h"

#include "game/forms/surfaces/GameView.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/TownRank.h"

namespace ardel::game {

SubFormRankUpReport::SubFormRankUpReport() : LayoutScreen(layout::kSubFormRankUpReport, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormRankUpReport;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {COND_COMPLETE_NUM, &Self::condCompleteNum_},
      {IS_POSSIBLE_RANK_UP, &Self::isPossibleRankUp_},
  };
  // clang-format on
  BindFields(*this, kFields);
  isUseBlur_ = false;
  isSubForm_ = false;
  subFormName_ = subFormNameFull_ = u"SubFormRankUpReport";
}

void SubFormRankUpReport::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid != 3 && uid != 10) return;
  auto view = surface::GameView::GetInstance();
  e.x = leftX_ + (view->GetGameWidth() - e.drawn.width) / 2;
  e.y = topY_ + 47;
}

SubFormRankUpReportSub::SubFormRankUpReportSub() {
  if (const auto& rank = AppData::GetInstance().townRank_) {
    condCompleteNum_ = rank->GetCondCompleteNum();
    isPossibleRankUp_ = rank->IsPossibleRankUp();
  }
}

bool SubFormRankUpReportSub::Update() {
  if (update_ == 1) ScreenHost::PlaySe(isPossibleRankUp_ ? AppData::SeRankUpReportAll : AppData::SeRankUpReport1);
  SubFormRankUpReport::Update();
  return true;
}

}  // namespace ardel::game
