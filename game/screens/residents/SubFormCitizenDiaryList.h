// A resident's whole diary: the window "日記" with one row an entry, newest
// first (the date tag, the entry's line, the change of happiness, what it
// brought and the other party's head), at least seven row frames, and the
// caption "毎日楽しく過ごしています". Up and down scroll it; back closes it.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/ListArena.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class CitizenDiary;

namespace layout {
extern const Layout kSubFormCitizenDiaryList;
}

class SubFormCitizenDiaryList : public LayoutScreen {
 public:
  enum FIELD : int16_t { NAME, YEAR, SEASON, HOLIDAY, EFFECT, HEAD, VIEW_HEAD, HAPPINESS };
  static constexpr int32_t SHOWN = 7;

  SubFormCitizenDiaryList();
  bool Update() override;

  Array<String> diaryNameList_, diarySeasonList_, diaryHolidayList_, diaryEffectList_, diaryAddHappinessList_;
  Array<int32_t> diaryYearList_, diaryHeadImgIdList_;
  Array<bool> viewDiaryHeadList_;
};

class SubFormCitizenDiaryListSub : public SubFormCitizenDiaryList {
 public:
  // The rows of `diaryList` (oldest first), read once.
  explicit SubFormCitizenDiaryListSub(const ArenaList<std::shared_ptr<CitizenDiary>>& diaryList);
  bool OnTouch(KeyID keyId) override { return SubFormCitizenDiaryList::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormCitizenDiaryList::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormCitizenDiaryList::OnSelectedScrollList(id), false; }
};

}  // namespace ardel::game
