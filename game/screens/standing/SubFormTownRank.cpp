// The town rank screen's fields class (its fields, the backdrop over the
// whole view, the bobbing balloon) and its rules: the conditions read once,
// a chosen condition explained by the secretary, and the apply button that
// raises the rank and opens the celebration.
#include "game/screens/standing/SubFormTownRank.h"

#include <cmath>
#include <numbers>

#include "framework/base/NumberText.h"
#include "game/data/OwnerTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/standing/SubFormTownRankUp.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"
#include "game/state/TownRank.h"
#include "game/town/GameForm.h"

namespace ardel::game {

// ---- The fields class ----

SubFormTownRank::SubFormTownRank() : LayoutScreen(layout::kSubFormTownRank) {
  using Self = SubFormTownRank;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TOWN_RANK, &Self::townRank_},
      {TOWN_RANK_NAME, &Self::townRankName_},
      {COND_NAMES, &Self::condNameList_},
      {CURRENT_VALUE_TEXTS, &Self::currentValueTextList_},
      {IS_COND_OK_LIST, &Self::isCondOKList_},
      {IS_POSSIBLE_RANK_UP, &Self::isPossibleRankUp_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {VIEW_LIST, &Self::viewList_},
      {VIEW_BTN, &Self::viewBtn_},
      {IS_NOT_POSSIBLE_RANK_UP, &Self::isNotPossibleRankUp_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormTownRank";
  keyFocus_->firstFocusUid_ = 5;
}

bool SubFormTownRank::Init() {
  const bool result = LayoutScreen::Init();
  RegisterKeyImage(static_cast<KeyID>(KEY_APPLY), layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 100, 28, 0, 0,
                   true, 30, 30, true);
  return result;
}

void SubFormTownRank::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!condNameList_.IsNull() && condNameList_.Length() > 4);
}

void SubFormTownRank::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid == 21) {
    // The backdrop covers the whole view, whatever its size.
    auto view = surface::GameView::GetInstance();
    e.x = 0, e.y = 0;
    e.drawn.width = view->GetGameWidth() + 1;
    e.drawn.height = view->GetGameHeight();
  } else if (uid == 29) {
    // "申請できます" bobs two pixels over 40 of its draws.
    e.y += static_cast<int32_t>(2.0 * std::sin(e.frameAmplitude * std::numbers::pi / 20.0));
  }
}

// ---- The rules ----

SubFormTownRankSub::SubFormTownRankSub(bool viewBtn) {
  const TownRankData* data = TownRank::GetTownRankData();
  townRank_ = TownRank::GetTownRank();
  if (data) townRankName_ = data->name_;
  if (TownRank::IsTownRankMax()) {
    isNotPossibleRankUp_ = true;
    GotoTimeLineFrame(TimeLineEventId::max, false, false);
    UpdatePage();
    return;
  }
  const auto& rank = AppData::GetInstance().townRank_;
  isPossibleRankUp_ = rank && rank->IsPossibleRankUp();
  isNotPossibleRankUp_ = !isPossibleRankUp_;
  if (rank) townRankCondList_.assign(rank->condList_.begin(), rank->condList_.end());
  const auto n = static_cast<int32_t>(townRankCondList_.size());
  viewList_ = n > 0;
  viewBtn_ = n > 0 && viewBtn;
  isListZero_ = n == 0;
  condNameList_ = Array<String>(n);
  condValueList_ = Array<int32_t>(n);
  currentValueList_.assign(static_cast<size_t>(n), 0);
  currentValueTextList_ = Array<String>(n);
  isCondOKList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    const auto& c = townRankCondList_[static_cast<size_t>(i)];
    if (!c || !c->data_) continue;
    const TownRankCondData& d = *c->data_;
    // The target goes into the name as a plain number.
    condNameList_[i] = Replace(LT(d.name_), FormatInt(d.value_));
    condValueList_[i] = d.value_;
    currentValueList_[static_cast<size_t>(i)] = TownRank::GetRankUpCondValue(d);
    currentValueTextList_[i] = Replace(LT(u"現在　<0>"), Comma(currentValueList_[static_cast<size_t>(i)]));
    isCondOKList_[i] = c->isComplete_;
  }
  GotoTimeLineFrame(TimeLineEventId::p1, false, false);
  UpdatePage();
}

bool SubFormTownRankSub::Update() {
  SubFormTownRank::Update();
  return true;
}

// A condition row: the secretary explains it.
bool SubFormTownRankSub::OnSelectedScrollList(int32_t id) {
  if (id >= 0 && id < static_cast<int32_t>(townRankCondList_.size())) {
    const auto& c = townRankCondList_[static_cast<size_t>(id)];
    if (c && c->data_) {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      ScreenHost::Get()->PushTalk(*this, LT(c->data_->intro_));
    }
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

// "申請する": refused with a warning unless every condition was met; else
// the rank rises, the town's report goes and the celebration opens above.
bool SubFormTownRankSub::OnClick(KeyID keyId) {
  if (static_cast<int32_t>(keyId) == KEY_APPLY) {
    if (!isPossibleRankUp_) {
      ScreenHost::PlaySe(AppData::SeWarn);
      Toast::Add(TOAST_NOT_POSSIBLE_RANK_UP, this);
    } else if (!TownRank::IsTownRankMax()) {
      if (const auto& rank = AppData::GetInstance().townRank_) rank->TownRankUp();
      if (auto town = ScreenHost::Get()->TownForm()) town->uiTownRankUpReportSub_ = nullptr;
      if (const TownRankData* next = TownRank::GetTownRankData())
        CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormTownRankUpSub>(*next));
      Pop(false);
      return true;
    }
  }
  return SubFormTownRank::OnClick(keyId);
}

}  // namespace ardel::game
