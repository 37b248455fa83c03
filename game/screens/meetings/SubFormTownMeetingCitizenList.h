// The town meeting participants' layout: a window titled "参加者一覧" with
// the four ability icons over their columns (a green box behind each the
// topic needs), a list of one row per participant (face, aura, agree mark,
// name, then the proposer's tag or per needed ability a mark or the value
// that falls short), placeholder rows up to the needed count with the red
// line and the blinking "開催" tag, and the hint balloon at the bottom.
#pragma once

#include <memory>
#include <vector>
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTownMeetingCitizenList;
}

class SubFormTownMeetingCitizenList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CITIZEN_NAME_LIST,
    CITIZEN_HEAD_IMG_ID_LIST,
    IS_EXIST_LIST,
    IS_CITIZEN_ABSENCE_LIST,
    IS_CITIZEN_AGREE_LIST,
    IS_CITIZEN_LEADER_LIST,
    VIEW_AURA_LIST,
    PARAM1_AGREE,
    PARAM2_AGREE,
    PARAM3_AGREE,
    PARAM4_AGREE,
    VIEW_PARAM1,
    VIEW_PARAM2,
    VIEW_PARAM3,
    VIEW_PARAM4,
    PARAM1_VALUE,
    PARAM2_VALUE,
    PARAM3_VALUE,
    PARAM4_VALUE,
    IS_BORDER_LINE_LIST,
    DEBUG_TEXT_LIST,
    IS_PARAM_ACTIVE_LIST,
    VIEW_DEBUG_TEXT,
    AGREE_NUM,
    CITIZEN_TINT_LIST,
  };
  static constexpr int32_t LIST = 13;

  SubFormTownMeetingCitizenList();

  // By row.
  Array<String> citizenNameList_;
  // `citizenTintList_`: each one's top and hair (CitizenData::FigureTint).
  Array<int32_t> citizenHeadImgIdList_, citizenTintList_;
  Array<bool> isExistList_, isCitizenAbsenceList_, isCitizenAgreeList_, isCitizenLeaderList_, viewAuraList_;
  Array<bool> citizenParamAgreeList_[4];
  Array<bool> viewParamValueList_[4];
  Array<int32_t> paramValueList_[4];
  Array<int32_t> paramNumImgIdList_[4];
  Array<bool> isBorderLineList_;
  Array<String> debugTextList_;
  // By ability.
  Array<bool> isParamActiveList_;
  int32_t needCitizenNum_ = 0;
  int32_t agreeNum_ = 0;
  bool viewDebugText_ = false;
};

// The town meeting participants' rules: one row per participant as
// received, placeholder rows up to the topic's needed count with the red
// line on the last, and per row its agreement, the proposer's tag, the
// aura and each needed ability met or the value short of it. Read-only: a
// row does nothing, the back key closes it.
class Citizen;
class TownMeeting;

class SubFormTownMeetingCitizenListSub : public SubFormTownMeetingCitizenList {
 public:
  SubFormTownMeetingCitizenListSub(const std::shared_ptr<TownMeeting>& townMeeting,
                                   const std::vector<std::shared_ptr<Citizen>>& citizenList);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  std::vector<std::shared_ptr<Citizen>> citizens_;
};

}  // namespace ardel::game
