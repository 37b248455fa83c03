// The town meeting result's rules: the counts and the reward building, the
// gauge easing towards agree / need, the report to the hall at the end of
// the tally, the jingle and the branch, and the ground fading in under the
// building. It changes no game state.
#pragma once

#include <functional>
#include <memory>

#include "game/screens/meetings/SubFormTownMeetingResult.h"

namespace ardel::game {

class ChipModel;
class ChipModelData;

class SubFormTownMeetingResultSub : public SubFormTownMeetingResult {
 public:
  enum class RESULT { SUCCESS = 0, FAILED = 1 };
  using callback = std::function<void()>;

  SubFormTownMeetingResultSub(std::shared_ptr<ChipModel> chipModel, RESULT result, int32_t agreeNum,
                              int32_t needAgreeNum, callback callback);

  bool Update() override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  RESULT result_;
  callback callback_;
  std::shared_ptr<ChipModel> chipModel_;
  const ChipModelData* groundModel_ = nullptr;
  int32_t gaugeFrame_ = 0;
  int32_t groundFadeFrame_ = 0;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  void OnDrawBackGround(const ModelDrawData& d) override;
  using SubFormTownMeetingResult::OnDrawBackGround;
};

}  // namespace ardel::game
