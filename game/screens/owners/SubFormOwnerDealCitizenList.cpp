// The negotiator choice's generated class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"

#include "game/forms/widgets/ScrollList.h"

namespace ardel::game {

SubFormOwnerDealCitizenList::SubFormOwnerDealCitizenList()
    : LayoutScreen(layout::kSubFormOwnerDealCitizenList, SOFT::NONE, SOFT::NONE) {
  Bind(CITIZEN_HEAD_IMG_IDS, citizenHeadImgIdList_);
  Bind(CITIZEN_NAMES, citizenNameList_);
  Bind(VIEW_HOBBY_ICONS, viewHobbyIconList_);
  Bind(HOBBY_ICONS, hobbyIconList_);
  Bind(HOBBY_NAMES, hobbyNameList_);
  Bind(PERSONALITY_NAMES, personalityNameList_);
  Bind(VIEW_HINTS, viewHintList_);
  Bind(HINT_TEXT, hintText_);
  Bind(OWNER_NAME, ownerName_);
  Bind(OWNER_IMG_ID, ownerImgId_);
  Bind(OWNER_SATISFACTION, ownerSatisfaction_);
  Bind(OWNER_HOBBY_ICON, ownerHobbyIcon_);
  Bind(OWNER_HOBBY_NAME, ownerHobbyName_);
  Bind(OWNER_PERSONALITY_NAME, ownerPersonalityName_);
  Bind(VIEW_OWNER_HOBBY_ICON, viewOwnerHobbyIcon_);
}

void SubFormOwnerDealCitizenList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!citizenNameList_.IsNull() && citizenNameList_.Length() > VISIBLE_ROWS);
}

}  // namespace ardel::game
