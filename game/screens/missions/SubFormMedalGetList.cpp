// The medal award list's fields class and its rules: the ranks' counts
// and the titles from the medals handed over; the button pays them all in
// one reward notice, tells the opener and closes.
#include "game/screens/missions/SubFormMedalGetList.h"

#include <utility>

#include "game/forms/layout/Res.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/state/Medal.h"

namespace ardel::game {

namespace {
constexpr int32_t kAwardRows = 3;
}

SubFormMedalGetList::SubFormMedalGetList() : LayoutScreen(layout::kSubFormMedalGetList) {
  using Self = SubFormMedalGetList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MEDAL_NAMES, &Self::medalNameList_},
      {TOTALS, &Self::totalMedalNumList_},
      {VIEW_TOTALS, &Self::viewTotalMedalList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormMedalGetList";
}

bool SubFormMedalGetList::Init() {
  const bool ok = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_1, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01, 115, 32, 60, 0, false, 100, 32,
                   true);
  return ok;
}

void SubFormMedalGetList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!medalNameList_.IsNull() && medalNameList_.Length() > kAwardRows);
}

SubFormMedalGetListSub::SubFormMedalGetListSub(std::vector<Medal*> medalList, Callback callback)
    : medalList_(std::move(medalList)), callback_(std::move(callback)) {
  const auto n = static_cast<int32_t>(medalList_.size());
  medalNameList_ = Array<String>(n);
  for (int32_t r = 0; r < kRanks; ++r) totalMedalNumList_[r] = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Medal* m = medalList_[static_cast<size_t>(i)];
    if (!m || !m->data_) continue;
    medalNameList_[i] = m->GetName();
    // A rank outside 0 to 4 is listed but counted in none.
    if (m->data_->rank_ >= 0 && m->data_->rank_ < kRanks) ++totalMedalNumList_[m->data_->rank_];
  }
  for (int32_t r = 0; r < kRanks; ++r) viewTotalMedalList_[r] = totalMedalNumList_[r] > 0;
  UpdatePage();
}

// The rows take no focus: a repeat of up or down scrolls the list a row.
bool SubFormMedalGetListSub::Update() {
  if (IsTopForm() && isTouchEnableEx_ && List()) {
    auto host = surface::ScreenHostServices::Get();
    if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::UP))) {
      List()->AddScroll(-1);
    } else if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::DOWN))) {
      List()->AddScroll(1);
    }
  }
  SubFormMedalGetList::Update();
  return true;
}

// "受け取る": one notice for the medals' summed rewards, the opener told,
// and the list closed; once, however often it is pressed while closing.
bool SubFormMedalGetListSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1 && !done_) {
    done_ = true;
    if (callback_) {
      Medal::GetReward(this, medalList_);
      callback_();
    }
    Pop(false);
  }
  return SubFormMedalGetList::OnClick(keyId);
}

}  // namespace ardel::game
