// The town meeting proposal's rules: one page per open topic, the
// participants re-sorted by their agree rate for the shown topic, its
// needs, cost, crowd, outlook and momentum; the participants button opens
// the participant list; the hold button refuses too few participants
// (toast 28) before too little money (toast 2), else pays the cost, opens
// the vote, counts the meeting and closes; after the vote it reports the
// result to its opener and counts the success or failure.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/meetings/SubFormTownMeetingInfo.h"

namespace ardel::game {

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
