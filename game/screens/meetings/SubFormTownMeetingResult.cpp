// The town meeting result's fields class: its fields, the building's
// scale and the gauge drawn from its picture.
#include "game/screens/meetings/SubFormTownMeetingResult.h"

#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"

namespace ardel::game {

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
  if (auto res = LayoutResourceServices::Get()) {
    gauge_.SetImage(res->GetImage(layout::PACK::GAUGE, Res::RESGAUGE_IMG::GAUGE11));
  }
  gauge_.SetMarginSize(0);
  return ready;
}

void SubFormTownMeetingResult::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == BUILDING) e.drawn.scale = static_cast<int32_t>(buildingScale_ * 100.0f);
}

void SubFormTownMeetingResult::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != 0) return;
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

}  // namespace ardel::game
