// The invitation result's fields class and its rules: the candidate's
// figure, the gauge easing from empty to the candidate's share of its
// maximum over 25 of the first page's 51 updates, then the judgement's
// jingle and the success or failure scene, and the opener's callback as the
// screen closes.
#include "game/screens/visitors/SubFormInviteResult.h"

#include <algorithm>
#include <cmath>

#include "framework/base/graph/Graph.h"
#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/widgets/Sound.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
// Presents an invitation's outcome as a timed scene; the result is already fixed when the screen
// is built, and the gauge only leads up to it. While the timeline rests on p1, the derived Update
// counts updates and moves the gauge, then jumps to p2, whose event branches on the stored result.
// The derived class writes satisfactionGauge_ before calling the base Update, which turns it into
// the steps the layout draws. Music is stopped in the constructor and handed to UpdateGameBgm in
// OnFinish.
constexpr int32_t kJingleAsk = 50, kJingleLiked = 34, kJingleNotLiked = 30;
}  // namespace

SubFormInviteResult::SubFormInviteResult() : LayoutScreen(layout::kSubFormInviteResult, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormInviteResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {HEAD, &Self::citizenHeadImgId_},
      {ARM, &Self::citizenArmImgId_},
      {BODY, &Self::citizenBodyImgId_},
      {GAUGE, &Self::gaugeSteps_},
      {SATISFACTION, &Self::satisfaction_},
      {SATISFACTION_MAX, &Self::satisfactionMax_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormInviteResult::Update() {
  // The gauge shows its value at every draw; above 1 it is full.
  const float fill = std::isfinite(satisfactionGauge_) ? std::clamp(satisfactionGauge_, 0.0f, 1.0f) : 0.0f;
  // The cast drops the fraction: 60 of 80 gives 0.75, so 750 steps. The finite test above is
  // needed because clamp lets a NaN through, and converting a NaN to an integer is undefined.
  gaugeSteps_ = static_cast<int32_t>(fill * static_cast<float>(kGaugeSteps));
  return LayoutScreen::Update();
}

void SubFormInviteResult::ResetSparkle() {
  auto& sparkle = Elem(7);
  sparkle.frame = 0;
  sparkle.loopNum = 0;
}

SubFormInviteResultSub::SubFormInviteResultSub(RESULT result, std::shared_ptr<CitizenData> citizenData,
                                               int32_t satisfaction, callback cb)
    : TOTAL_SPAN(50),
      IDLE_SPAN(5),
      FIXED_SPAN(20),
      callback_(std::move(cb)),
      result_(result),
      citizenData_(std::move(citizenData)) {
  RuDoviRediro::Sound::StopBgm();
  satisfaction_ = satisfaction;
  // The parameter was moved from in the initializer list and is null by now, so the body must read
  // the member.
  satisfactionMax_ = citizenData_ ? citizenData_->satisfactionMax_ : 0;
  // A zero maximum, also used when there is no candidate data, leaves the gauge empty instead of
  // dividing by zero.
  satisfactionGauge_ =
      satisfactionMax_ > 0 ? static_cast<float>(satisfaction_) / static_cast<float>(satisfactionMax_) : 0.0f;
  SetParts();
}

// The figure is drawn as an adult whatever the candidate; without data the three image ids keep
// their initial 0.
void SubFormInviteResultSub::SetParts() {
  if (!citizenData_) return;
  citizenBodyImgId_ = citizenData_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, CitizenData::AGE::ADULT);
  citizenHeadImgId_ = citizenData_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT);
  citizenArmImgId_ = citizenData_->GetImgId(CitizenData::IMG_ID_PARTS::ARM, CitizenData::AGE::ADULT);
}

bool SubFormInviteResultSub::Update() {
  if (GetTimeLineEventId() == p1) {
    ++pointFrame_;
    const float target =
        satisfactionMax_ > 0 ? static_cast<float>(satisfaction_) / static_cast<float>(satisfactionMax_) : 0.0f;
    // 50 - 5 - 20 leaves 25 updates of movement. The time passed to Easing is 0 on the fifth
    // update and 25 on the thirtieth, so the last 20 hold the final value.
    const int32_t span = TOTAL_SPAN - IDLE_SPAN - FIXED_SPAN;
    satisfactionGauge_ = stage::graph::Graph::Easing(0.0f, target, static_cast<float>(span),
                                                     static_cast<float>(pointFrame_ - IDLE_SPAN), 50.0f);
    // The counter is raised first and the test is strict, so the jump comes on update 51. Event
    // ids equal frame numbers in this layout, which is why p2 can serve as the target frame.
    if (pointFrame_ > TOTAL_SPAN) GotoTimeLineFrame(p2, true);
  }
  SubFormInviteResult::Update();
  return true;
}

void SubFormInviteResultSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == p1) GameSoundServices::Get()->PlayJingle(kJingleAsk, 0, 20);
  if (eventId == p2) {
    // This frame only chooses a branch. An edit to the layout's frame order must keep success and
    // failed equal to their frame numbers.
    if (result_ == RESULT::FAILED) {
      GameSoundServices::Get()->PlayJingle(kJingleNotLiked, 0, 20);
      GotoTimeLineFrame(failed, false);
    } else {
      ResetSparkle();
      SetParts();
      GameSoundServices::Get()->PlayJingle(kJingleLiked, 0, 20);
      GotoTimeLineFrame(success, false);
    }
  }
  SubFormInviteResult::OnTimeLineEventId(eventId);
}

bool SubFormInviteResultSub::OnTouch(KeyID keyId) {
  const int32_t at = GetTimeLineEventId();
  // Touches during the question or the 50-frame scenes do not close the screen; only the two end
  // events accept SELECT.
  if (keyId == KeyID::SELECT && (at == success_e || at == failed_e)) Pop(false);
  SubFormInviteResult::OnTouch(keyId);
  return false;
}

void SubFormInviteResultSub::OnFinish() {
  GameSoundServices::Get()->UpdateGameBgm();
  // The exchange empties the member before the call, so the callback runs at most once even if
  // OnFinish is entered again.
  if (auto cb = std::exchange(callback_, nullptr)) cb();
  SubFormInviteResult::OnFinish();
}

void RegisterInviteResultScreens() {
  ScreenRegistry::Register(u"SubFormInviteResultSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    // Missing arguments fall back to a failure, type -1 and satisfaction 0; a nonzero first
    // argument counts as failed.
    const int64_t failed = r.args.size() > 0 ? r.args[0] : 1;
    const int32_t typeId = r.args.size() > 1 ? static_cast<int32_t>(r.args[1]) : -1;
    const int32_t satisfaction = r.args.size() > 2 ? static_cast<int32_t>(r.args[2]) : 0;
    auto data = Data::GetInstance().citizenData().FindPtr(typeId);
    if (!data) {
      stage::util::Log::HostLog(u"InviteResult: no resident type for the invited candidate");
      return nullptr;
    }
    // The notice is copied because the lambda outlives the request, which is only borrowed here.
    auto notice = r.notice;
    return SubForm::Create<SubFormInviteResultSub>(
        failed != 0 ? SubFormInviteResultSub::RESULT::FAILED : SubFormInviteResultSub::RESULT::SUCCESS, std::move(data),
        satisfaction, [notice] {
          if (notice) notice(true);
        });
  });
}

}  // namespace ardel::game
