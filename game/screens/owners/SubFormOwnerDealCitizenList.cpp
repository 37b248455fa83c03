// The negotiator choice's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"

#include "game/forms/widgets/ScrollList.h"

namespace ardel::game {

SubFormOwnerDealCitizenList::SubFormOwnerDealCitizenList()
    : LayoutScreen(layout::kSubFormOwnerDealCitizenList, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealCitizenList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_HEAD_IMG_IDS, &Self::citizenHeadImgIdList_},
      {CITIZEN_NAMES, &Self::citizenNameList_},
      {VIEW_HOBBY_ICONS, &Self::viewHobbyIconList_},
      {HOBBY_ICONS, &Self::hobbyIconList_},
      {HOBBY_NAMES, &Self::hobbyNameList_},
      {PERSONALITY_NAMES, &Self::personalityNameList_},
      {VIEW_HINTS, &Self::viewHintList_},
      {HINT_TEXT, &Self::hintText_},
      {OWNER_NAME, &Self::ownerName_},
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {OWNER_SATISFACTION, &Self::ownerSatisfaction_},
      {OWNER_HOBBY_ICON, &Self::ownerHobbyIcon_},
      {OWNER_HOBBY_NAME, &Self::ownerHobbyName_},
      {OWNER_PERSONALITY_NAME, &Self::ownerPersonalityName_},
      {VIEW_OWNER_HOBBY_ICON, &Self::viewOwnerHobbyIcon_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormOwnerDealCitizenList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!citizenNameList_.IsNull() && citizenNameList_.Length() > VISIBLE_ROWS);
}

}  // namespace ardel::game
