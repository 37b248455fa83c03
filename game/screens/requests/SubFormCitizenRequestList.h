// One resident's requests: the window "住民からの相談" paging through a
// list of residents, the page's resident in the house room with a speech
// balloon, the resident's open requests as rows (caption, cost, preview of
// the kind) and the resident's details button. Choosing a row opens the
// screen that answers it; when that screen reports back this one closes
// and reports to its opener.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/people/Requests.h"

namespace ardel::game {

class Item;

namespace layout {
extern const Layout kSubFormCitizenRequestList;
}

class SubFormCitizenRequestList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    TITLE,
    CITIZEN_NAME,
    CITIZEN_HEAD,
    CITIZEN_ARM,
    CITIZEN_BODY,
    CITIZEN_TOP,
    IS_BABY,
    IS_LIST_ZERO,
    IS_ASKING,
    REQUEST_TEXT_LIST,
    VIEW_REQUEST_COST_LIST,
    REQUEST_COST_LIST,
    REQUEST_COST_COLOR_LIST,
    VIEW_PROPOSE_LIST,
    VIEW_RECRUIT_LIST,
    VIEW_TOWN_MEETING_LIST,
    VIEW_CONTEST_LIST,
    IS_GRAY_OUT_LIST,
    FRIEND_NAME,
    FRIEND_HEAD,
    FRIEND_GAUGE_PERCENT,
    RECRUIT_RESULT_TEXT,
    TOWN_MEETING_RESULT_TEXT,
    CONTEST_RANK_FRAME,
    CONTEST_ICON_FRAME0,
    CONTEST_ICON_FRAME1,
    CONTEST_MARK_ICON_FRAME0,
    CONTEST_MARK_ICON_FRAME1,
    IS_NOT_BABY,
    VIEW_ITEM_BTN,
    ITEM_NUM,
  };
  static constexpr int32_t LIST_UID = 5, ITEM_BUTTON = 82;
  // Rows seen before the list scrolls.
  static constexpr int32_t SHOWN = 3;
  SubFormCitizenRequestList();

  String windowTitle_, citizenName_;
  int32_t citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0;
  bool isBaby_ = false, isNotBaby_ = true, isListZero_ = true, isAsking_ = false;
  int32_t fontSize_ = 7;
  Array<String> requestTextList_, requestCostList_;
  Array<bool> viewRequestCostList_, viewProposeList_, viewRecruitList_, viewTownMeetingList_, viewContestList_,
      isGrayOutList_;
  Array<int32_t> requestCostColorList_;
  // One resident holds at most one request of each kind: one block each.
  String friendName_, recruitResultText_, townMeetingResultText_;
  int32_t friendHeadImgId_ = -1, friendGaugeImgId_ = -1, friendGaugePercent_ = 0;
  float friendGaugeValue_ = 0;
  int32_t contestRankFrame_ = 0, contestIconFrame0_ = 0, contestIconFrame1_ = 0;
  int32_t contestMarkIconFrame0_ = 0, contestMarkIconFrame1_ = 0;
  // The item button (not for a baby) and the count of items held it shows.
  bool viewItemBtn_ = false;
  int32_t itemNum_ = 0;

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormCitizenRequestListSub : public SubFormCitizenRequestList {
 public:
  using callback = std::function<void()>;
  // The page is `citizen`'s place in `citizenList` (put first when the
  // opener left it out).
  SubFormCitizenRequestListSub(std::vector<std::shared_ptr<Citizen>> citizenList, std::shared_ptr<Citizen> citizen,
                               callback cb);

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnTouch;
  void UpdatePage() override;

  void InitRequestList();
  Citizen* Current() const;

  callback callback_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::vector<CitizenRequest> requestList_;
  // What the item button offers, fixed as the list opens.
  std::vector<std::shared_ptr<Item>> itemList_;
  bool done_ = false;

 private:
  void UseItem();
};

}  // namespace ardel::game
