// The contest entry's fields class: its fields bound to the layout, the
// buttons' press pictures, the title with its page, and left and right
// turning the pages round.
#include "game/screens/contests/SubFormContestTop.h"

#include "framework/base/NumberText.h"
#include "game/forms/layout/Res.h"

namespace ardel::game {

SubFormContestTop::SubFormContestTop() : LayoutScreen(layout::kSubFormContestTop) {
  contestName_ = intro_ = fukidashi_ = conditionName_ = citizenName_ = debugText_ = LT(u"0");
  using Self = SubFormContestTop;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {CONTEST_NAME, &Self::contestName_},
      {INTRO, &Self::intro_},
      {CITIZEN_SEB_ID, &Self::citizenSebId_},
      {CITIZEN_BODY_IMG_ID, &Self::citizenBodyImgId_},
      {CITIZEN_ARM_IMG_ID, &Self::citizenArmImgId_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {HOBBY_ICON, &Self::hobbyIcon_},
      {FUKIDASHI, &Self::fukidashi_},
      {COST_PARAM_ID, &Self::costParamId_},
      {COST_PARAM_VALUE, &Self::costParamValue_},
      {COST_IMG_ID, &Self::costImgId_},
      {CONDITION_FRAME, &Self::conditionFrame_},
      {CONDITION_NAME, &Self::conditionName_},
      {PARAM_FRAME_LIST, &Self::paramFrameList_},
      {PARAM_VALUE_LIST, &Self::paramValueList_},
      {PARAM_MARK_FRAME_LIST, &Self::paramMarkFrameList_},
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_RANK_FRAME, &Self::citizenRankFrame_},
      {CONTEST_RANK_FRAME, &Self::contestRankFrame_},
      {DEBUG_TEXT, &Self::debugText_},
      {VIEW_DEBUG_TEXT, &Self::viewDebugText_},
      {HAS_AURA, &Self::hasAura_},
      {ITEM_NUM, &Self::itemNum_},
      {VIEW_ITEM_BTN, &Self::viewItemBtn_},
      {PARAMS, &Self::params_},
  };
  // clang-format on
  BindFields(*this, kFields);
  isDispPageNumber_ = true;
  isDispPageButton_ = true;
  UpdatePage();
}

// The start and use-item buttons' press pictures.
bool SubFormContestTop::Init() {
  const bool ready = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_1, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_01_A, 132, 30, 40, 0, false, 100, 32,
                   true);
  RegisterKeyImage(KeyID::_3, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_10, 99, 22, 30, 20, true, 30, 30,
                   true);
  return ready;
}

// Left and right turn the pages round while there is more than one.
bool SubFormContestTop::OnClick(KeyID keyId) {
  if ((keyId == KeyID::LEFT || keyId == KeyID::RIGHT) && maxPage_ > 1) {
    if (keyId == KeyID::LEFT)
      MinusPage();
    else
      PlusPage();
    return false;
  }
  return LayoutScreen::OnClick(keyId);
}

// "コンテスト出場", then " page / pages" (from 1) while the number shows.
void SubFormContestTop::UpdatePage() {
  String title = LT(u"コンテスト出場");
  if (isDispPageNumber_ && maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == title_)) title_ = title;
  LayoutScreen::UpdatePage();
}

}  // namespace ardel::game
