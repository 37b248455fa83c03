// The town meeting result's fields class: its fields, the building's
// scale and the gauge drawn from its picture.
#include "game/screens/meetings/SubFormTownMeetingResult.h"

#include <algorithm>
#include <cmath>
#include "game/data/ChipModelData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/ChipModel.h"
#include "game/state/AppData.h"

namespace ardel::game {

// The table ties each FIELD id to its member. The layout's rows name those ids to choose the
// picture, its visibility and the numbers in the "<0> / <1>" text. buildingScale_ and gaugeValue_
// have no id, so the draw overrides below pass them on.
SubFormTownMeetingResult::SubFormTownMeetingResult()
    : LayoutScreen(layout::kSubFormTownMeetingResult, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormTownMeetingResult;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VIEW_BUILDING, &Self::viewBuilding_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {AGREE_NUM, &Self::agreeNum_},
      {NEED_AGREE_NUM, &Self::needAgreeNum_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormTownMeetingResult::Init() {
  const bool ready = LayoutScreen::Init();
  // Without the resource service the gauge gets no picture here, yet the base class's result is
  // still returned.
  if (auto res = LayoutResourceServices::Get()) {
    gauge_.SetImage(res->GetImage(layout::PACK::GAUGE, Res::RESGAUGE_IMG::GAUGE11));
  }
  gauge_.SetMarginSize(0);
  return ready;
}

void SubFormTownMeetingResult::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // The drawn scale is a whole percentage with the fraction cut off: 0.75 becomes 75.
  if (e.def->uid == BUILDING) e.drawn.scale = static_cast<int32_t>(buildingScale_ * 100.0f);
}

void SubFormTownMeetingResult::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != 0) return;
  // Value, size and position are set again at each draw, so the bar follows both the easing in
  // Update and the element's current box.
  gauge_.SetValue(gaugeValue_);
  gauge_.SetWidth(e.drawn.width);
  gauge_.SetHeight(e.drawn.height);
  gauge_.SetKindId(1);
  gauge_.SetKindIdDefference(1);
  gauge_.SetAlpha(255);
  gauge_.SetX(static_cast<float>(e.x));
  gauge_.SetY(static_cast<float>(e.y));
  gauge_.Draw(g);
}

// The town meeting result's rules.
namespace {
// The gauge's ease: from 0 to `to` over 25 frames, quick at first.
float GaugeEase(float to, int32_t frame) {
  constexpr float kLength = 25, kEdging = 70;
  const float t = std::clamp(static_cast<float>(frame) / kLength, 0.0f, 1.0f);
  // The sine term adds a lead that is zero at both ends: at frame 5, t is 0.2 and v is about 0.33
  // of `to`. With kEdging at 70 the slope is still 0.3 at t = 1, so the curve rises all the way
  // without overshooting.
  const float v = to * (t + kEdging / 314.15927f * std::sin(t * 3.14159265f));
  return std::clamp(v, std::min(0.0f, to), std::max(0.0f, to));
}
}  // namespace

SubFormTownMeetingResultSub::SubFormTownMeetingResultSub(std::shared_ptr<ChipModel> chipModel, RESULT result,
                                                         int32_t agreeNum, int32_t needAgreeNum, callback callback)
    : result_(result), callback_(std::move(callback)), chipModel_(std::move(chipModel)) {
  viewBuilding_ = false;
  if (chipModel_ && chipModel_->data_) {
    const ChipModelData& d = *chipModel_->data_;
    // The layout shows the building sprite when this is true and the generic one when it is false,
    // so one of the two is always chosen.
    viewBuilding_ = true;
    // The space offered is the panel's width less 40, 103 by default, by 100.
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(d.size_, width4_ - 40, 100);
    buildingSebId_ = d.GetPrevSebId();
    buildingImgId_ = d.GetImageId();
    groundModel_ = d.GetGroundInPreview();
  }
  agreeNum_ = agreeNum;
  needAgreeNum_ = needAgreeNum;
}

bool SubFormTownMeetingResultSub::Update() {
  if (!IsOpenEffect()) {
    ++gaugeFrame_;
    // A need below 1 counts as fully met, which also avoids a division by zero.
    const float ratio = needAgreeNum_ >= 1 ? static_cast<float>(agreeNum_) / static_cast<float>(needAgreeNum_) : 1.0f;
    // The cap comes after the easing, so a surplus fills the bar sooner: 30 of 20 eases towards
    // 1.5 and is full at frame 12 instead of 25.
    gaugeValue_ = std::min(GaugeEase(ratio, gaugeFrame_), 1.0f);
  }
  SubFormTownMeetingResult::Update();
  return true;
}

void SubFormTownMeetingResultSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == TimeLineEventId::jdg_e) {
    // The opener hears of the tally's end before the jingle starts and the timeline jumps to a
    // branch.
    if (callback_) callback_();
    const bool failed = result_ == RESULT::FAILED;
    if (auto sound = GameSoundServices::Get())
      sound->PlayJingle(failed ? AppData::JingleTownMeetingFailed : AppData::JingleTownMeetingSuccess, 0, 20);
    GotoTimeLineFrame(failed ? TimeLineEventId::failed : TimeLineEventId::success, false);
  } else if (eventId == TimeLineEventId::success) {
    groundFadeFrame_ = 1;
  }
  SubFormTownMeetingResult::OnTimeLineEventId(eventId);
}

void SubFormTownMeetingResultSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!viewBuilding_ || !d.g || !chipModel_ || !chipModel_->data_) return;
  int32_t f = groundFadeFrame_;
  // The count moves once per draw and stays 0 until the success event sets it to 1. The first draw
  // after that sees 2 and gives b = 10; the 25th sees 26 and gives 255.
  if (f > 0) groundFadeFrame_ = ++f;
  const int32_t b = f <= 1 ? 0 : std::min(255, 255 * (f - 1) / 25);
  if (!groundModel_ || groundModel_->img_.IsNull() || groundModel_->img_.Length() == 0 || b <= 0) return;
  RuDoviRediro::LibPreview::DrawGround(*d.g, static_cast<float>(d.x), static_cast<float>(d.y) + buildingScale_ * 12,
                                       groundModel_->GetPrevSebId(), groundModel_->img_[0],
                                       std::clamp(chipModel_->data_->size_, 0, 3) + 1, b, buildingScale_);
}

}  // namespace ardel::game
