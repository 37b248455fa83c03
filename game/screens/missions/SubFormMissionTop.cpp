// The town hall's fields class (its fields, the scroll bar, the bob of
// "NEW") and its rules: the tabs' counts and marks, the limit and the
// residents, taken once at opening; a tab with missions opens its list in
// the town hall's place, an empty one says so.
#include "game/screens/missions/SubFormMissionTop.h"

#include <cmath>
#include <numbers>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/SubForm.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/missions/SubFormMissionList.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/Mission.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
constexpr int32_t kTabsSeen = 4;
}

SubFormMissionTop::SubFormMissionTop() : LayoutScreen(layout::kSubFormMissionTop) {
  using Self = SubFormMissionTop;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TAB_NAMES, &Self::missionTabNameList_},
      {NUMS, &Self::missionNumList_},
      {ICONS, &Self::missionTabIconList_},
      {IS_ZERO, &Self::isMissionNumZeroList_},
      {IS_MISSION_MAX, &Self::isMissionMax_},
      {MAN_NUM, &Self::citizenManNum_},
      {WOMAN_NUM, &Self::citizenWomanNum_},
      {IS_NEW, &Self::isNewList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormMissionTop";
}

// Scrolling, with its bar, only with more tabs than the four seen.
void SubFormMissionTop::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!missionTabNameList_.IsNull() && missionTabNameList_.Length() > kTabsSeen);
}

void SubFormMissionTop::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == kNew) {
    // "NEW" bobs 2 px over 20 frames.
    e.y += static_cast<int32_t>(2.0 * std::sin(lastLoop_ * std::numbers::pi / 10.0));
    lastLoop_ = loopCounterEx_;
  }
}

SubFormMissionTopSub::SubFormMissionTopSub() {
  missionList_ = Mission::GetMissionList();
  const auto& tabs = Data::GetInstance().missionTabData();
  const auto n = static_cast<int32_t>(tabs.Length());
  missionTabNameList_ = Array<String>(n);
  missionNumList_ = Array<int32_t>(n);
  missionTabIconList_ = Array<int32_t>(n);
  isMissionNumZeroList_ = Array<bool>(n);
  isNewList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    const MissionTabData* tab = tabs.TryAt(i);
    missionTabNameList_[i] = tab ? tab->name_ : String::Empty();
    missionTabIconList_[i] = i;
    int32_t count = 0;
    bool isNew = false;
    for (const Mission* m : missionList_) {
      if (!m->data_ || m->data_->tab_ != i) continue;
      ++count;
      isNew = isNew || m->isNew_;
    }
    missionNumList_[i] = count;
    isMissionNumZeroList_[i] = count == 0;
    isNewList_[i] = isNew;
  }
  isMissionMax_ = Mission::IsMissionMax();
  citizenManNum_ = citizenWomanNum_ = 0;
  Map::ForEachCitizen([this](const std::shared_ptr<Citizen>& c) {
    if (!c || !c->data_) return;
    citizenManNum_ += c->data_->IsGender(CitizenData::GENDER::MAN) ? 1 : 0;
    citizenWomanNum_ += c->data_->IsGender(CitizenData::GENDER::WOMAN) ? 1 : 0;
  });
}

bool SubFormMissionTopSub::Update() {
  SubFormMissionTop::Update();
  return true;
}

bool SubFormMissionTopSub::OnSelectedScrollList(int32_t id) {
  const auto& tabs = Data::GetInstance().missionTabData();
  if (id < 0 || id >= missionNumList_.Length() || !tabs.TryAt(id)) return false;
  ScreenHost::PlaySe(AppData::SeClickAndOpen);
  if (missionNumList_[id] != 0) {
    Present(SubForm::Create<SubFormMissionListSub>(*tabs.TryAt(id), missionList_));
    Pop(false);
  } else {
    Toast::Add(TOAST_NO_MISSION, this);
  }
  SubFormMissionTop::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
