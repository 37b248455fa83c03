// The assembly hall's fields class: its fields bound to the layout, the
// pattern over the whole game view, and the three chair rows' hooks.
#include "game/screens/meetings/SubFormTownMeetingExecute.h"

#include "game/forms/surfaces/GameView.h"

namespace ardel::game {

SubFormTownMeetingExecute::SubFormTownMeetingExecute()
    : LayoutScreen(layout::kSubFormTownMeetingExecute, SOFT::NONE, SOFT::NONE) {
  subFormName_ = u"SubFormTownMeetingExecute";
  subFormNameFull_ = subFormName_;
  using Self = SubFormTownMeetingExecute;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {CITIZEN_SEB_ID_LIST, &Self::citizenSebIdList_},
      {CITIZEN_BODY_IMG_ID_LIST, &Self::citizenBodyImgIdList_},
      {CITIZEN_ARM_IMG_ID_LIST, &Self::citizenArmImgIdList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {VIEW_AGREE_LIST, &Self::viewAgreeList_},
      {VIEW_DISAGREE_LIST, &Self::viewDisagreeList_},
      {TOWN_MEETING_COUNT, &Self::townMeetingCount_},
      {TOWN_NAME, &Self::townName_},
      {TOWN_MEETING_NAME, &Self::townMeetingName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormTownMeetingExecute::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != 264) return;
  auto view = surface::GameView::GetInstance();
  e.x = leftX_, e.y = topY_;
  e.drawn.width = e.width = view->GetGameWidth() + 1;
  e.drawn.height = e.height = view->GetGameHeight();
}

void SubFormTownMeetingExecute::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  ModelDrawData arg{.g = &g, .x = e.x, .y = e.y, .width = 16, .height = 12};
  switch (hook) {
    case 0:
      OnDrawChairs0(g, e.x, e.y), OnDrawChairs0(arg);
      break;
    case 1:
      OnDrawChairs1(g, e.x, e.y), OnDrawChairs1(arg);
      break;
    case 2:
      OnDrawChairs2(g, e.x, e.y), OnDrawChairs2(arg);
      break;
    default:
      break;
  }
}

}  // namespace ardel::game
