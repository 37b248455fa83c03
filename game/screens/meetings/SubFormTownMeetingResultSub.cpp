// The town meeting result's rules.
#include "game/screens/meetings/SubFormTownMeetingResultSub.h"

#include <algorithm>
#include <cmath>

#include "game/data/ChipModelData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"

namespace ardel::game {

namespace {
// The gauge's ease: from 0 to `to` over 25 frames, quick at first.
float GaugeEase(float to, int32_t frame) {
  constexpr float kLength = 25, kEdging = 70;
  const float t = std::clamp(static_cast<float>(frame) / kLength, 0.0f, 1.0f);
  // Quick at first, slower at the end: halfway through, v is already about 0.72 of `to`, and at
  // frame 25 the sine is practically zero, leaving `to` itself.
  const float v = to * (t + kEdging / 314.15927f * std::sin(t * 3.14159265f));
  // Ordering the bounds with min and max keeps the clamp valid for a negative `to` as well.
  return std::clamp(v, std::min(0.0f, to), std::max(0.0f, to));
}
}  // namespace

SubFormTownMeetingResultSub::SubFormTownMeetingResultSub(std::shared_ptr<ChipModel> chipModel, RESULT result,
                                                         int32_t agreeNum, int32_t needAgreeNum, callback callback)
    : result_(result), callback_(std::move(callback)), chipModel_(std::move(chipModel)) {
  viewBuilding_ = false;
  // Without a model or its data the defaults stay, and the generic picture stands in for the
  // building.
  if (chipModel_ && chipModel_->data_) {
    const ChipModelData& d = *chipModel_->data_;
    viewBuilding_ = true;
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(d.size_, width4_ - 40, 100);
    buildingSebId_ = d.GetPrevSebId();
    buildingImgId_ = d.GetImageId();
    // A borrowed pointer, which this screen never frees; it may be null, and OnDrawBackGround
    // checks for that.
    groundModel_ = d.GetGroundInPreview();
  }
  agreeNum_ = agreeNum;
  needAgreeNum_ = needAgreeNum;
}

bool SubFormTownMeetingResultSub::Update() {
  // The gauge waits for the opening effect to finish, so its 25 frames are not spent while the
  // window is still opening.
  if (!IsOpenEffect()) {
    ++gaugeFrame_;
    const float ratio = needAgreeNum_ >= 1 ? static_cast<float>(agreeNum_) / static_cast<float>(needAgreeNum_) : 1.0f;
    gaugeValue_ = std::min(GaugeEase(ratio, gaugeFrame_), 1.0f);
  }
  SubFormTownMeetingResult::Update();
  return true;
}

void SubFormTownMeetingResultSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == TimeLineEventId::jdg_e) {
    if (callback_) callback_();
    const bool failed = result_ == RESULT::FAILED;
    if (auto sound = GameSoundServices::Get())
      sound->PlayJingle(failed ? AppData::JingleTownMeetingFailed : AppData::JingleTownMeetingSuccess, 0, 20);
    // The jump picks the branch by event id: the layout puts success at frame 43 and failed at 91.
    GotoTimeLineFrame(failed ? TimeLineEventId::failed : TimeLineEventId::success, false);
  } else if (eventId == TimeLineEventId::success) {
    // Starts the ground's fade; the failure branch does not pass here, so its count stays 0 and no
    // ground is drawn.
    groundFadeFrame_ = 1;
  }
  SubFormTownMeetingResult::OnTimeLineEventId(eventId);
}

void SubFormTownMeetingResultSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!viewBuilding_ || !d.g || !chipModel_ || !chipModel_->data_) return;
  int32_t f = groundFadeFrame_;
  if (f > 0) groundFadeFrame_ = ++f;
  // Opacity grows by about a 25th of 255 per draw: a count of 14 gives 255 * 13 / 25 = 132.
  // Multiplying before dividing keeps the integer steps from all becoming 0.
  const int32_t b = f <= 1 ? 0 : std::min(255, 255 * (f - 1) / 25);
  if (!groundModel_ || groundModel_->img_.IsNull() || groundModel_->img_.Length() == 0 || b <= 0) return;
  // The ground sits 12 units below the model's origin, scaled with the building so that the two
  // stay aligned. The size is held to 0 to 3 and passed on as 1 to 4.
  RuDoviRediro::LibPreview::DrawGround(*d.g, static_cast<float>(d.x), static_cast<float>(d.y) + buildingScale_ * 12,
                                       groundModel_->GetPrevSebId(), groundModel_->img_[0],
                                       std::clamp(chipModel_->data_->size_, 0, 3) + 1, b, buildingScale_);
}

}  // namespace ardel::game
