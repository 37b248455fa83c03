// The assembly hall's rules: the whole vote is decided when the hall is
// made (the thirty most agreeable residents, shuffled for show, seated by
// preference, each with a delay, the dissenters reconsidering only when the
// sure agreements fall short), then played out page by page: the
// chairperson's lines, the markers appearing over the seats, the result
// screen, the hall's answer and its closing line. Leaving the closing page
// applies the outcome (held flag, reward notice, action script, or the
// momentum carried over), lets the proposer speak and reports the result.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/screens/meetings/SubFormTownMeetingExecute.h"

namespace ardel::game {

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
