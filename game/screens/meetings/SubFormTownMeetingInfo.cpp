// The town meeting proposal's fields class: its fields, the grouped cost,
// the two colours and the momentum hook.
#include "game/screens/meetings/SubFormTownMeetingInfo.h"

#include <algorithm>
#include <climits>

#include "game/forms/layout/Res.h"

namespace ardel::game {

SubFormTownMeetingInfo::SubFormTownMeetingInfo() : LayoutScreen(layout::kSubFormTownMeetingInfo) {
  using Self = SubFormTownMeetingInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NEED_CITIZEN_NUM, &Self::needCitizenNum_},
      {NEED_CITIZEN_NUM_RGB, &Self::needCitizenNumRgb_},
      {TOWN_MEETING_NAME, &Self::townMeetingName_},
      {IS_PARAM_GRAY_OUT_LIST, &Self::isParamGrayOutList_},
      {PARAM_LIST, &Self::paramList_},
      {TOWN_MEETING_COST_TEXT, &Self::townMeetingCostText_},
      {TOWN_MEETING_COST_RGB, &Self::townMeetingCostRgb_},
      {IS_TOWN_MEETING_COST_NG, &Self::isTownMeetingCostNG_},
      {CITIZEN_NUM, &Self::citizenNum_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_ARM_IMG_ID_LIST, &Self::citizenArmImgIdList_},
      {CITIZEN_BODY_IMG_ID_LIST, &Self::citizenBodyImgIdList_},
      {RESULT_TEXT, &Self::resultText_},
      {CITIZEN_SEB_ID_LIST, &Self::citizenSebIdList_},
      {VIEW_DEBUG_TEXT, &Self::viewDebugText_},
      {DEBUG_TEXT, &Self::debugText_},
      {VIEW_MOMENTUM, &Self::viewMomentum_},
  };
  // clang-format on
  BindFields(*this, kFields);
  maxPage_ = 2;
}

bool SubFormTownMeetingInfo::Init() {
  const bool ready = LayoutScreen::Init();
  // The focus starts on the hold button.
  keyFocus_->firstFocusUid_ = HOLD;
  using K = KeyID;
  RegisterKeyImage(K::_1, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 154, 46, 30, 10, true, 100, 32, true);
  RegisterKeyImage(K::_2, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 104, 28, 10, 0, true, 100, 32, true);
  return ready;
}

int32_t SubFormTownMeetingInfo::Rgb(const std::array<float, 4>& c) {
  const auto ch = [](float v) { return static_cast<int32_t>(std::clamp(v, 0.0f, 255.0f)); };
  return (ch(c[0]) << 16) | (ch(c[1]) << 8) | ch(c[2]);
}

void SubFormTownMeetingInfo::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == NEED) needCitizenNumRgb_ = Rgb(needCitizenNumColor_);
  if (e.def->uid == COST) {
    townMeetingCostRgb_ = Rgb(townMeetingCostColor_);
    if (shownCost_ != townMeetingCost_) {
      shownCost_ = townMeetingCost_;
      townMeetingCostText_ = MyFormBase::Comma(townMeetingCost_);
    }
  }
}

void SubFormTownMeetingInfo::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != 0) return;
  OnDrawMomentum(g, e.x, e.y);
  OnDrawMomentum(ModelDrawData{.g = &g, .x = e.x, .y = e.y, .width = 26, .height = 12});
}

}  // namespace ardel::game
