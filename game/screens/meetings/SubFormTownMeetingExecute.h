// The assembly hall's layout: the drifting pattern behind a window titled
// "町内会", the hall picture with its two speakers, the chairperson's typed
// line, the topic label uncovered from the top, the counting panel, thirty
// seats in three rows of ten with their voters, chair fronts and markers,
// a hook per row for the empty chairs and auras, and the front rail. Its
// timeline has one stopping frame per page; a tap anywhere presses key 1.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormTownMeetingExecute;
}

class SubFormTownMeetingExecute : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    VIEW_CITIZEN_LIST,
    CITIZEN_SEB_ID_LIST,
    CITIZEN_BODY_IMG_ID_LIST,
    CITIZEN_ARM_IMG_ID_LIST,
    CITIZEN_HEAD_IMG_ID_LIST,
    VIEW_AGREE_LIST,
    VIEW_DISAGREE_LIST,
    TOWN_MEETING_COUNT,
    TOWN_NAME,
    TOWN_MEETING_NAME,
  };
  struct TimeLineEventId {
    enum : int32_t { p1 = 0, p2, p3, p4, vote, agree, disagree, end, MAX_ID };
  };
  static constexpr int32_t SEATS = 30;
  static constexpr int32_t SEAT_ROW = 10;
  // Elements the rules read.
  static constexpr int32_t SPEECH = 71, TOPIC = 444, CHAIRS_0 = 445, CHAIRS_1 = 447, CHAIRS_2 = 449;
  // Seat s's elements.
  static constexpr int32_t VoterUid(int32_t s) { return s == 0 ? 9 : 10 + 2 * s; }
  static constexpr int32_t ChairUid(int32_t s) { return s == 20 ? 204 : (s < 20 ? 206 + 2 * s : 204 + 2 * s); }
  static constexpr int32_t AgreeUid(int32_t s) { return 326 + 2 * s; }
  static constexpr int32_t DisagreeUid(int32_t s) { return s == 0 ? 325 : 384 + 2 * s; }

  SubFormTownMeetingExecute();

  // By seat.
  Array<bool> viewCitizenList_;
  Array<int32_t> citizenSebIdList_, citizenBodyImgIdList_, citizenArmImgIdList_, citizenHeadImgIdList_;
  Array<bool> viewAgreeList_, viewDisagreeList_;
  int32_t townMeetingCount_ = 0;
  String townName_ = MyFormBase::LT(u"0");
  String townMeetingName_ = MyFormBase::LT(u"0");
  int32_t citizenNum_ = 0;
  int32_t agreeNum_ = 0;
  int32_t voteNum_ = 0;
  float voteGauge_ = 0;

  // The chair rows' hooks, called after that row's voters: at the row's
  // point, then with its drawing record (size 16 x 12).
  virtual void OnDrawChairs0(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawChairs0(const ModelDrawData& arg) { (void)arg; }
  virtual void OnDrawChairs1(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawChairs1(const ModelDrawData& arg) { (void)arg; }
  virtual void OnDrawChairs2(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  virtual void OnDrawChairs2(const ModelDrawData& arg) { (void)arg; }

 protected:
  // The pattern fills the game view from the form's corner.
  void OnDrawData(Graphics& g, ElementState& e) override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
};

}  // namespace ardel::game
