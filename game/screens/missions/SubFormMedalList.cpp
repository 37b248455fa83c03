// The medal list's fields class (its fields, the bob of "NEW") and its
// rules: the rows sorted waiting, in progress, received; a waiting row's
// reward in a notice of its own, every waiting reward at once in one
// notice; the favourite switch on a received row; the award list above it
// for the medals never presented.
#include "game/screens/missions/SubFormMedalList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormMedalGetList.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

namespace {
constexpr int32_t kMedalRows = 7;
}

SubFormMedalList::SubFormMedalList() : LayoutScreen(layout::kSubFormMedalList) {
  using Self = SubFormMedalList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MEDAL_NAMES, &Self::medalNameList_},
      {VALUES, &Self::valueList_},
      {MAXES, &Self::maxList_},
      {GAUGES, &Self::medalGaugeList_},
      {REMAINS, &Self::medalRemainList_},
      {FRAMES, &Self::medalFrameList_},
      {IS_NEW, &Self::isNewList_},
      {IS_COND_OK, &Self::isCondOKList_},
      {IS_COMPLETE, &Self::isCompleteList_},
      {IS_FAVORITE, &Self::isFavoriteList_},
      {RATE, &Self::rate_},
      {VIEW_RECEIVE_BTN, &Self::viewReceiveBtn_},
      {INTRO, &Self::intro_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormMedalList";
}

bool SubFormMedalList::Init() {
  const bool ok = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_1, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 100, 25, 60, 0, true, 100, 32,
                   true);
  return ok;
}

void SubFormMedalList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!medalNameList_.IsNull() && medalNameList_.Length() > kMedalRows);
}

void SubFormMedalList::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == kNew) {
    // "NEW" bobs 2 px over 20 frames.
    e.y += static_cast<int32_t>(2.0 * std::sin(lastLoop_ * std::numbers::pi / 10.0));
    lastLoop_ = loopCounterEx_;
  }
}

SubFormMedalListSub::SubFormMedalListSub() {
  std::u16string room;
  room.reserve(kIntroRoom);
  room.push_back(u' ');
  intro_ = String(std::move(room));
  InitMedalList();
  LayoutScreen::UpdatePage();
}

void SubFormMedalListSub::InitMedalList() {
  ++build_;
  medalList_.clear();
  for (Medal* m : Medal::GetMedalList())
    if (m->CheckTerm()) medalList_.push_back(m);
  std::stable_sort(medalList_.begin(), medalList_.end(), [](const Medal* a, const Medal* b) {
    if (a->isReceiveReward_ != b->isReceiveReward_) return !a->isReceiveReward_;
    if (a->IsCondOK() != b->IsCondOK()) return a->IsCondOK();
    return a->data_->priority_ < b->data_->priority_;
  });
  for (Medal* m : medalList_) {
    if (m->IsPossibleReceiveReward() && !m->isNotice_) {
      m->isNotice_ = true;
      noticeMedalList_.push_back(m);
    }
  }
  const auto n = static_cast<int32_t>(medalList_.size());
  medalNameList_ = Array<String>(n);
  medalRemainList_ = Array<String>(n);
  valueList_ = Array<int32_t>(n);
  maxList_ = Array<int32_t>(n);
  medalGaugeList_ = Array<int32_t>(n);
  medalFrameList_ = Array<int32_t>(n);
  isNewList_ = Array<bool>(n);
  isCondOKList_ = Array<bool>(n);
  isCompleteList_ = Array<bool>(n);
  isFavoriteList_ = Array<bool>(n);
  viewReceiveBtn_ = false;
  introList_.clear();
  for (int32_t i = 0; i < n; ++i) {
    Medal& m = *medalList_[static_cast<size_t>(i)];
    const MedalData& d = *m.data_;
    introList_.push_back(MyFormBase::LT(d.intro_));
    isNewList_[i] = m.isNew_;
    m.isNew_ = false;
    medalNameList_[i] = m.GetName();
    medalFrameList_[i] = d.rank_;
    maxList_[i] = d.cond_;
    const int32_t value = std::clamp(Medal::GetValue(d.type_), 0, std::max(d.cond_, 0));
    valueList_[i] = value;
    medalRemainList_[i] = MyFormBase::LT(d.condText_, d.cond_ - value);
    // A target of 0 is reached from the start: a full gauge.
    medalGaugeList_[i] =
        d.cond_ <= 0 ? kGaugeScale : static_cast<int32_t>(static_cast<int64_t>(value) * kGaugeScale / d.cond_);
    isCompleteList_[i] = m.isReceiveReward_;
    isCondOKList_[i] = !m.isReceiveReward_ && m.IsCondOK();
    isFavoriteList_[i] = m.isFavorite_;
    viewReceiveBtn_ = viewReceiveBtn_ || m.IsPossibleReceiveReward();
  }
  rate_ = Medal::GetCompleteRate();
}

bool SubFormMedalListSub::Update() {
  // The description of the selected row (made again only when the row
  // or the rows change).
  const int32_t row = List() ? List()->GetSelectId(true) : -1;
  if (row != introRow_ || introBuild_ != build_) {
    introRow_ = row, introBuild_ = build_;
    // Copied into the text's own room, made at construction.
    intro_ =
        row >= 0 && row < static_cast<int32_t>(introList_.size()) ? introList_[static_cast<size_t>(row)] : blankIntro_;
  }
  if (!noticeMedalList_.empty()) {
    std::weak_ptr<FormBase> self = shared_from_this();
    auto award = SubForm::Create<SubFormMedalGetListSub>(std::move(noticeMedalList_), [self]() {
      if (auto opener = std::dynamic_pointer_cast<SubFormMedalListSub>(self.lock())) opener->UpdatePage();
    });
    noticeMedalList_.clear();
    Present(award);
  }
  SubFormMedalList::Update();
  return true;
}

void SubFormMedalListSub::UpdatePage() {
  InitMedalList();
  InitScrollList(-1, -1, -1);
  LayoutScreen::UpdatePage();
}

// A waiting row receives its reward in a notice of its own; a row already
// received switches the favourite. The chosen medal and its state are taken
// before the reward re-sorts the rows, so receiving never also switches.
bool SubFormMedalListSub::OnSelectedScrollList(int32_t id) {
  if (id >= 0 && id < static_cast<int32_t>(medalList_.size())) {
    Medal* chosen = medalList_[static_cast<size_t>(id)];
    const bool received = chosen->isReceiveReward_;
    if (!received && chosen->IsCondOK()) {
      ScriptScreenServices::Get()->PushPropertyReward(AppData::PROPERTY_TYPE::PTS4, chosen->data_->reward_);
      chosen->isReceiveReward_ = true;
      UpdatePage();
    } else if (received) {
      const bool wasFavorite = chosen->isFavorite_;
      for (Medal* m : Medal::GetMedalList()) m->isFavorite_ = false;
      chosen->isFavorite_ = !wasFavorite;
      InitMedalList();
    }
  }
  SubFormMedalList::OnSelectedScrollList(id);
  return false;
}

// "一括受取り": every waiting reward in one notice.
bool SubFormMedalListSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1) {
    std::vector<Medal*> due;
    for (Medal* m : medalList_)
      if (m->IsPossibleReceiveReward()) due.push_back(m);
    if (!due.empty()) {
      Medal::GetReward(this, due);
      UpdatePage();
    }
  }
  return SubFormMedalList::OnClick(keyId);
}

}  // namespace ardel::game
