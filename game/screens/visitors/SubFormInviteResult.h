// The invitation's result: in the "招待結果" window a picture of the town
// with the invited visitor, a helicopter and two town people, and the
// visitor's satisfaction gauge filling while the text asks whether the
// visitor liked the town; then the success scene (hearts, a sparkle, the
// town people jumping) or the failure scene (the picture darkened), where a
// tap anywhere closes. SubFormInviteResultSub fills the gauge and the
// figure from the candidate, plays the judgement and runs its opener's
// callback as it closes.
#pragma once

#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class CitizenData;

namespace layout {
extern const Layout kSubFormInviteResult;
}

class SubFormInviteResult : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    p1 = 0,
    p2 = 1,
    success = 2,
    success_e = 3,
    failed = 4,
    failed_e = 5,
    MAX_ID = 6,
  };
  enum FIELD : int16_t { HEAD, ARM, BODY, GAUGE, SATISFACTION, SATISFACTION_MAX, SPARKLE_FRAME };
  // The gauge's fill in thousandths (the layout's bars count whole steps).
  static constexpr int32_t kGaugeSteps = 1000;

  SubFormInviteResult();
  bool Update() override;

  int32_t citizenHeadImgId_ = 0, citizenArmImgId_ = 0, citizenBodyImgId_ = 0;
  float satisfactionGauge_ = 0;
  int32_t satisfaction_ = 0, satisfactionMax_ = 0;

 protected:
  // Plays the sparkle from its start when it next shows.
  void ResetSparkle();

 private:
  int32_t gaugeSteps_ = 0;
};

class SubFormInviteResultSub : public SubFormInviteResult {
 public:
  enum class RESULT : int32_t { SUCCESS = 0, FAILED = 1 };
  using callback = std::function<void()>;

  SubFormInviteResultSub(RESULT result, std::shared_ptr<CitizenData> citizenData, int32_t satisfaction, callback cb);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormInviteResult::OnTouch;
  void OnFinish() override;
  using SubFormInviteResult::OnFinish;

  RESULT Result() const { return result_; }
  int32_t PointFrame() const { return pointFrame_; }

  const int32_t TOTAL_SPAN, IDLE_SPAN, FIXED_SPAN;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;

 private:
  void SetParts();

  callback callback_;
  RESULT result_;
  std::shared_ptr<CitizenData> citizenData_;
  int32_t pointFrame_ = 0;
};

// Registers the invitation's result ("SubFormInviteResultSub"): a request
// {1 when failed, the candidate's resident type id, its satisfaction}, whose
// notice runs as the screen closes.
void RegisterInviteResultScreens();

}  // namespace ardel::game
