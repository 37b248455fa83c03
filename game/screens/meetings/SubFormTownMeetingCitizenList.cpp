// The town meeting participants' generated class: its fields bound to the
// layout.
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"

namespace ardel::game {

SubFormTownMeetingCitizenList::SubFormTownMeetingCitizenList() : LayoutScreen(layout::kSubFormTownMeetingCitizenList) {
  Bind(CITIZEN_NAME_LIST, citizenNameList_);
  Bind(CITIZEN_HEAD_IMG_ID_LIST, citizenHeadImgIdList_);
  Bind(IS_EXIST_LIST, isExistList_);
  Bind(IS_CITIZEN_ABSENCE_LIST, isCitizenAbsenceList_);
  Bind(IS_CITIZEN_AGREE_LIST, isCitizenAgreeList_);
  Bind(IS_CITIZEN_LEADER_LIST, isCitizenLeaderList_);
  Bind(VIEW_AURA_LIST, viewAuraList_);
  for (int16_t k = 0; k < 4; ++k) {
    Bind(static_cast<int16_t>(PARAM1_AGREE + k), citizenParamAgreeList_[k]);
    Bind(static_cast<int16_t>(VIEW_PARAM1 + k), viewParamValueList_[k]);
    Bind(static_cast<int16_t>(PARAM1_VALUE + k), paramValueList_[k]);
  }
  Bind(IS_BORDER_LINE_LIST, isBorderLineList_);
  Bind(DEBUG_TEXT_LIST, debugTextList_);
  Bind(IS_PARAM_ACTIVE_LIST, isParamActiveList_);
  Bind(VIEW_DEBUG_TEXT, viewDebugText_);
  Bind(AGREE_NUM, agreeNum_);
}

}  // namespace ardel::game
