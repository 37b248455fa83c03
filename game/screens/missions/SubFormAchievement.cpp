// The achievement screen's fields class (its fields, the scroll bar)
// and its rules: the rates, trophies and marks taken once at opening, the
// description following the selected row, the celebration and its
// fanfare when every category is complete, and the hints of an incomplete
// buildings or residents row.
#include "game/screens/missions/SubFormAchievement.h"

#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/missions/SubFormAchivementHInt.h"
#include "game/state/AppData.h"
#include "game/state/Medal.h"

namespace ardel::game {

namespace {
constexpr int32_t kAchievementRowsSeen = 7;
}

SubFormAchievement::SubFormAchievement() : LayoutScreen(layout::kSubFormAchievement) {
  using Self = SubFormAchievement;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAMES, &Self::achievementNameList_},
      {RATES, &Self::achievementRateList_},
      {IS_COMPLETE, &Self::isAchievementCompleteList_},
      {TROPHY_FRAMES, &Self::trophyFrameList_},
      {IS_ALL_COMPLETE, &Self::isAllAchievementComplete_},
      {INTRO, &Self::achievementIntro_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormAchievement";
}

void SubFormAchievement::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!achievementNameList_.IsNull() && achievementNameList_.Length() > kAchievementRowsSeen);
}

SubFormAchievementSub::SubFormAchievementSub() {
  const auto& table = Data::GetInstance().achievementData();
  const int32_t n = table.Length();
  achievementNameList_ = Array<String>(n);
  achievementRateList_ = Array<int32_t>(n);
  isAchievementCompleteList_ = Array<bool>(n);
  trophyFrameList_ = Array<int32_t>(n);
  bool all = true;
  for (int32_t i = 0; i < n; ++i) {
    const AchievementData* d = table.TryAt(i);
    achievementNameList_[i] = d ? d->name_ : String::Empty();
    achievementRateList_[i] = Achievement::GetRate(i);
    const bool complete = achievementRateList_[i] >= 100;
    isAchievementCompleteList_[i] = complete;
    trophyFrameList_[i] = complete ? 1 : 0;
    all = all && complete;
  }
  isAllAchievementComplete_ = all;
  if (all) GotoTimeLineFrame(completed, true);
  const AchievementData* first = table.TryAt(0);
  achievementIntro_ = first ? first->GetIntro() : String::Empty();
}

bool SubFormAchievementSub::Update() {
  // The description of the selected row.
  const int32_t row = List() ? List()->GetSelectId(true) : -1;
  if (row != -1 && row != introRow_) {
    introRow_ = row;
    if (const AchievementData* d = Data::GetInstance().achievementData().TryAt(row)) achievementIntro_ = d->GetIntro();
  }
  if (UpdateCount() == 1 && isAllAchievementComplete_)
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleAchievementComplete, 0, 20);
  SubFormAchievement::Update();
  return true;
}

// An incomplete buildings or residents row lists what is missing; other
// rows, and complete ones, open nothing.
bool SubFormAchievementSub::OnSelectedScrollList(int32_t id) {
  if (id < 0 || id >= isAchievementCompleteList_.Length() || isAchievementCompleteList_[id]) return false;
  if (id == AchievementData::ID::BUILDING || id == AchievementData::ID::CITIZEN)
    Present(SubForm::Create<SubFormAchivementHIntSub>(id));
  SubFormAchievement::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
