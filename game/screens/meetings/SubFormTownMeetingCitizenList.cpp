// The town meeting participants' fields class: its fields bound to the
// layout.
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"

namespace ardel::game {

SubFormTownMeetingCitizenList::SubFormTownMeetingCitizenList() : LayoutScreen(layout::kSubFormTownMeetingCitizenList) {
  using Self = SubFormTownMeetingCitizenList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME_LIST, &Self::citizenNameList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {IS_EXIST_LIST, &Self::isExistList_},
      {IS_CITIZEN_ABSENCE_LIST, &Self::isCitizenAbsenceList_},
      {IS_CITIZEN_AGREE_LIST, &Self::isCitizenAgreeList_},
      {IS_CITIZEN_LEADER_LIST, &Self::isCitizenLeaderList_},
      {VIEW_AURA_LIST, &Self::viewAuraList_},
      {IS_BORDER_LINE_LIST, &Self::isBorderLineList_},
      {DEBUG_TEXT_LIST, &Self::debugTextList_},
      {IS_PARAM_ACTIVE_LIST, &Self::isParamActiveList_},
      {VIEW_DEBUG_TEXT, &Self::viewDebugText_},
      {AGREE_NUM, &Self::agreeNum_},
  };
  // clang-format on
  BindFields(*this, kFields);
  for (int16_t k = 0; k < 4; ++k) {
    Bind(static_cast<int16_t>(PARAM1_AGREE + k), citizenParamAgreeList_[k]);
    Bind(static_cast<int16_t>(VIEW_PARAM1 + k), viewParamValueList_[k]);
    Bind(static_cast<int16_t>(PARAM1_VALUE + k), paramValueList_[k]);
  }
}

}  // namespace ardel::game
