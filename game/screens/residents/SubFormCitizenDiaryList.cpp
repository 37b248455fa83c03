// A resident's whole diary: the rows made once from the diary by the diary
// row rule; up and down scroll the list a row.
#include "game/screens/residents/SubFormCitizenDiaryList.h"

#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/residents/DiaryRows.h"

namespace ardel::game {

SubFormCitizenDiaryList::SubFormCitizenDiaryList()
    : LayoutScreen(layout::kSubFormCitizenDiaryList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormCitizenDiaryList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAME, &Self::diaryNameList_},
      {YEAR, &Self::diaryYearList_},
      {SEASON, &Self::diarySeasonList_},
      {HOLIDAY, &Self::diaryHolidayList_},
      {EFFECT, &Self::diaryEffectList_},
      {HEAD, &Self::diaryHeadImgIdList_},
      {VIEW_HEAD, &Self::viewDiaryHeadList_},
      {HAPPINESS, &Self::diaryAddHappinessList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // Select-only: no focus is drawn; up and down scroll the list.
  keyFocus_->isEnterOnly_ = true;
  keyFocus_->IsScrollListScrollUpDown = true;
}

bool SubFormCitizenDiaryList::Update() {
  const auto state = GetState();
  if (state != STATE::FADE_IN && state != STATE::FADE_OUT && state != STATE::HIDE && IsTopForm()) {
    auto host = surface::ScreenHostServices::Get();
    if (auto* list = List()) {
      if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::UP))) list->AddScroll(-1);
      if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::DOWN))) list->AddScroll(1);
    }
  }
  return LayoutScreen::Update();
}

SubFormCitizenDiaryListSub::SubFormCitizenDiaryListSub(const ArenaList<std::shared_ptr<CitizenDiary>>& diaryList) {
  DiaryRows rows(diaryList, -1);
  diaryYearList_ = rows.year, diarySeasonList_ = rows.season, diaryHolidayList_ = rows.holiday;
  diaryNameList_ = rows.text, diaryAddHappinessList_ = rows.happiness, diaryEffectList_ = rows.effect;
  viewDiaryHeadList_ = rows.viewHead, diaryHeadImgIdList_ = rows.head;
}

}  // namespace ardel::game
