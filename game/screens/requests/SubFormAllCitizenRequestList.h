// All residents' requests: the window "相談一覧" with the town's open
// requests sorted into four tabs (confession, job, contest, town meeting),
// each row the resident's figure and name, the caption in a balloon, the
// cost and the preview of its kind. Choosing a row opens the screen that
// answers it; every return to the top gathers again. Opened from the menu
// and, with a details key to the mail box's information, from the mail box.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/people/Requests.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormAllCitizenRequestList;
}

class SubFormAllCitizenRequestList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  enum FIELD : int16_t {
    CITIZEN_NAME_LIST,
    CITIZEN_HEAD_IMG_ID_LIST,
    CITIZEN_ARM_IMG_ID_LIST,
    CITIZEN_BODY_IMG_ID_LIST,
    CITIZEN_TOP_LIST,
    CITIZEN_REQUEST_TEXT_LIST,
    VIEW_REQUEST_COST_LIST,
    REQUEST_COST_LIST,
    REQUEST_COST_COLOR_LIST,
    IS_PROPOSE_LIST,
    IS_RECRUIT_LIST,
    IS_TOWN_MEETING_LIST,
    IS_CONTEST_LIST,
    IS_GRAY_OUT_LIST,
    FRIEND_NAME_LIST,
    FRIEND_HEAD_IMG_ID_LIST,
    FRIEND_GAUGE_PERCENT_LIST,
    RECRUIT_RESULT_TEXT_LIST,
    TOWN_MEETING_RESULT_TEXT_LIST,
    CONTEST_RANK_FRAME_LIST,
    CONTEST_PARAM_ICON_FRAME_LIST1,
    CONTEST_MARK_ICON_FRAME_LIST1,
    CONTEST_PARAM_ICON_FRAME_LIST2,
    CONTEST_MARK_ICON_FRAME_LIST2,
    VIEW_TAB_NUM_LIST,
    TAB_NUM_LIST,
    IS_SELECT_TAB_LIST,
    TAB_NAMES,
    IS_LIST_ZERO,
  };
  static constexpr int32_t LIST_UID = 5;
  // Rows seen before the list scrolls.
  static constexpr int32_t SHOWN = 4;
  explicit SubFormAllCitizenRequestList(SOFT leftSoft);

  Array<String> citizenNameList_, citizenRequestTextList_, requestCostList_, friendNameList_;
  Array<String> recruitResultTextList_, townMeetingResultTextList_;
  Array<int32_t> citizenHeadImgIdList_, citizenArmImgIdList_, citizenBodyImgIdList_, citizenTopList_,
      requestCostColorList_;
  Array<int32_t> friendHeadImgIdList_, friendGaugePercentList_, contestRankFrameList_;
  Array<int32_t> contestParamIconFrameList1_, contestMarkIconFrameList1_, contestParamIconFrameList2_,
      contestMarkIconFrameList2_;
  Array<bool> viewRequestCostList_, isProposeList_, isRecruitList_, isTownMeetingList_, isContestList_, isGrayOutList_;
  Array<float> friendGaugeValueList_;
  Array<bool> viewTabNumList_ = Array<bool>(4), isSelectTabList_ = Array<bool>(4);
  Array<int32_t> tabNumList_ = Array<int32_t>(4);
  Array<String> tabNames_{u"告白", u"仕事", u"ｺﾝﾃｽﾄ", u"町内会"};
  bool isListZero_ = true;
  int32_t fontSize_ = 7;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormAllCitizenRequestListSub : public SubFormAllCitizenRequestList {
 public:
  enum class PAGE : int32_t { DEFAULT = 0, POST = 1 };
  enum TAB : int32_t { PROPOSE = 0, RECRUIT = 1, CONTEST = 2, TOWN_MEETING = 3, MAX = 4 };
  using Pair = std::pair<std::shared_ptr<Citizen>, CitizenRequest>;

  // `buildingArgs` are the mail box's base cell and map index (the tap's
  // request), used by the details key on the post page.
  SubFormAllCitizenRequestListSub(PAGE page, std::vector<int64_t> buildingArgs);

  bool Update() override { return SubFormAllCitizenRequestList::Update(), true; }
  void Draw(Graphics& g) override;
  bool OnSelectedScrollList(int32_t id) override;
  void OnSelectedTab0(int32_t tab) override;
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnTouch;
  void UpdatePage() override;

  void InitAllCitizenRequestList();
  // The request type a tab lists (contest and town meeting swap places).
  static int32_t TypeOfTab(int32_t tab);

  PAGE page_;
  std::vector<int64_t> buildingArgs_;
  std::vector<Pair> allCitizenRequestList_;
  std::vector<Pair> citizenRequestList_[MAX];
  int32_t tab_ = PROPOSE;
  bool isUpdate_ = false;
};

}  // namespace ardel::game
