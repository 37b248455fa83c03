// The town meeting proposal's layout: one open topic per page, its name
// over the topic picture, the four abilities it asks for (the unneeded ones
// covered), up to thirteen residents in front of the picture, the interest
// box with the momentum gauge, the outlook in a balloon, the participants
// needed, the participants button and the hold button with the cost.
#pragma once

#include <array>

#include <functional>
#include <memory>
#include <vector>
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTownMeetingInfo;
}

class SubFormTownMeetingInfo : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    NEED_CITIZEN_NUM,
    NEED_CITIZEN_NUM_RGB,
    TOWN_MEETING_NAME,
    IS_PARAM_GRAY_OUT_LIST,
    PARAM_LIST,
    TOWN_MEETING_COST_TEXT,
    TOWN_MEETING_COST_RGB,
    IS_TOWN_MEETING_COST_NG,
    CITIZEN_NUM,
    VIEW_CITIZEN_LIST,
    CITIZEN_HEAD_IMG_ID_LIST,
    CITIZEN_ARM_IMG_ID_LIST,
    CITIZEN_BODY_IMG_ID_LIST,
    RESULT_TEXT,
    CITIZEN_SEB_ID_LIST,
    VIEW_DEBUG_TEXT,
    DEBUG_TEXT,
    VIEW_MOMENTUM,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2, p3, MAX_ID };
  };
  static constexpr int32_t SLOTS = 13;
  static constexpr int32_t HOLD = 18, PARTICIPANTS = 38, MOMENTUM = 116, COST = 8, NEED = 36;

  SubFormTownMeetingInfo();
  bool Init() override;

  int32_t needCitizenNum_ = 0;
  // r, g, b (0..255) and a.
  std::array<float, 4> needCitizenNumColor_{0, 0, 0, 1};
  String townMeetingName_ = MyFormBase::LT(u"0");
  Array<bool> isParamGrayOutList_;
  Array<int32_t> paramList_;
  int32_t townMeetingCost_ = 0;
  std::array<float, 4> townMeetingCostColor_{0, 0, 0, 1};
  bool isTownMeetingCostNG_ = false;
  int32_t needAgreeNum_ = 0;
  int32_t citizenNum_ = 0;
  Array<bool> viewCitizenList_;
  Array<int32_t> citizenHeadImgIdList_, citizenArmImgIdList_, citizenBodyImgIdList_;
  String resultText_ = MyFormBase::LT(u"0");
  Array<int32_t> citizenSebIdList_;
  bool viewDebugText_ = false;
  String debugText_ = MyFormBase::LT(u"0");
  bool viewMomentum_ = false;
  int32_t momentumValue_ = 0;
  float momentumGauge_ = 0;

  // The momentum gauge's hooks: at the element's corner, then with its
  // drawing record (size 26 x 12).
  virtual void OnDrawMomentum(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawMomentum(const ModelDrawData& arg) { (void)arg; }

 protected:
  // The cost's text and the two colours, worked out as they draw.
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  static int32_t Rgb(const std::array<float, 4>& c);
  String townMeetingCostText_;
  int32_t shownCost_ = INT32_MIN;
  int32_t needCitizenNumRgb_ = 0, townMeetingCostRgb_ = 0;
};

// The town meeting proposal's rules: one page per open topic, the
// participants re-sorted by their agree rate for the shown topic, its
// needs, cost, crowd, outlook and momentum; the participants button opens
// the participant list; the hold button refuses too few participants
// (toast 28) before too little money (toast 2), else pays the cost, opens
// the vote, counts the meeting and closes; after the vote it reports the
// result to its opener and counts the success or failure.
class Citizen;
class TownMeeting;

class SubFormTownMeetingInfoSub : public SubFormTownMeetingInfo {
 public:
  using callback = std::function<void(bool isSuccess)>;
  static constexpr int32_t TOAST_FEW_CITIZENS = 28;
  static constexpr int32_t TOAST_FEW_MONEY = 2;
  static constexpr int32_t COUNT_MAX = 999;

  SubFormTownMeetingInfoSub(std::shared_ptr<TownMeeting> townMeeting,
                            std::vector<std::shared_ptr<TownMeeting>> townMeetingList,
                            std::vector<std::shared_ptr<Citizen>> citizenList, callback callback);

  bool Update() override;
  void UpdatePage() override;
  bool OnClick(KeyID keyId) override;
  using SubFormTownMeetingInfo::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  void OnFinish() override;

  // The shown topic.
  std::shared_ptr<TownMeeting> Shown() const;

  callback callback_;
  bool isExecuted_ = false;
  std::vector<std::shared_ptr<TownMeeting>> townMeetingList_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;

 protected:
  void OnDrawMomentum(const ModelDrawData& arg) override;
  using SubFormTownMeetingInfo::OnDrawMomentum;

 private:
  void InitTownMeetingInfo();
  void Hold();
  // The vote's end (its result), counted here after the opener's report.
  void AfterVote(bool isSuccess);
};

}  // namespace ardel::game
