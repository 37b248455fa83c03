// The assembly hall's layout: the drifting pattern behind a window titled
// "町内会", the hall picture with its two speakers, the chairperson's typed
// line, the topic label uncovered from the top, the counting panel, thirty
// seats in three rows of ten with their voters, chair fronts and markers,
// a hook per row for the empty chairs and auras, and the front rail. Its
// timeline has one stopping frame per page; a tap anywhere presses key 1.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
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

// The assembly hall's rules: the whole vote is decided when the hall is
// made (the thirty most agreeable residents, shuffled for show, seated by
// preference, each with a delay, the dissenters reconsidering only when the
// sure agreements fall short), then played out page by page: the
// chairperson's lines, the markers appearing over the seats, the result
// screen, the hall's answer and its closing line. Leaving the closing page
// applies the outcome (held flag, reward notice, action script, or the
// momentum carried over), lets the proposer speak and reports the result.
class Citizen;
class ChipModel;
class TownMeeting;

class SubFormTownMeetingExecuteSub : public SubFormTownMeetingExecute {
 public:
  using callback = std::function<void(bool isSuccess)>;

  static constexpr int32_t CITIZEN_MAX = 30;
  static constexpr int32_t AUTO_NEXT_SPAN = 35;
  static constexpr int32_t VOTE_SPAN = 25;
  static constexpr int32_t EXTEND_SPAN = 40;
  static constexpr int32_t FIXED_SPAN = 15;

  struct VOTE {
    enum class ANSWER { AGREE = 0, DISAGREE = 1 };
    std::shared_ptr<Citizen> citizen_;
    int32_t index_ = 0;
    int32_t delay_ = 0;
    int32_t delayExtend_ = -1;
    std::shared_ptr<TownMeeting> townMeeting_;
    ANSWER answer_ = ANSWER::DISAGREE;
  };

  SubFormTownMeetingExecuteSub(std::shared_ptr<TownMeeting> townMeeting,
                               const std::vector<std::shared_ptr<Citizen>>& citizenList, callback callback);

  bool IsMeetingSuccess() const;
  bool Init() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormTownMeetingExecute::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  void OnFinish() override;
  void NextFrame();
  void PlayAgreeSe();

  // The seat keys' distance part for seat s.
  static int32_t SeatDistance(int32_t s);

  callback callback_;
  std::shared_ptr<TownMeeting> townMeeting_;
  std::shared_ptr<ChipModel> rewardChipModel_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  std::vector<VOTE> voteList_;
  std::array<int32_t, CITIZEN_MAX> seatSequence_{};
  std::array<bool, CITIZEN_MAX> hasAuraList_{};
  int32_t voteSpan_ = VOTE_SPAN + FIXED_SPAN;
  int32_t voteFrame_ = 0;
  int32_t auraFrame_ = 0;
  int32_t soft2LockCount_ = 0;
  int32_t autoNextCount_ = 0;
  int32_t needAgreeNum_ = 0;
  // The result screen has been pushed; the outcome has been applied.
  bool resultShown_ = false;
  bool closed_ = false;
  // The result screen made when the vote ran out.
  std::shared_ptr<stage::form::FormBase> resultScreen_;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawChairs0(const ModelDrawData& arg) override { DrawChairs(arg, 0); }
  void OnDrawChairs1(const ModelDrawData& arg) override { DrawChairs(arg, 1); }
  void OnDrawChairs2(const ModelDrawData& arg) override { DrawChairs(arg, 2); }
  using SubFormTownMeetingExecute::OnDrawChairs0;
  using SubFormTownMeetingExecute::OnDrawChairs1;
  using SubFormTownMeetingExecute::OnDrawChairs2;

 private:
  void DrawChairs(const ModelDrawData& arg, int32_t line);
  bool SpeechDone();
  // A press that advances the page (or completes the line).
  void Advance();
  void CloseMeeting();
  void Vote();
};

}  // namespace ardel::game
