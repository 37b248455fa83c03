// The contest entry's generated class: its fields bound to the layout, the
// buttons' press pictures, the title with its page, and left and right
// turning the pages round.
#include "game/screens/contests/SubFormContestTop.h"

#include "framework/base/NumberText.h"
#include "game/forms/layout/Res.h"

namespace ardel::game {

SubFormContestTop::SubFormContestTop() : LayoutScreen(layout::kSubFormContestTop) {
  contestName_ = intro_ = fukidashi_ = conditionName_ = citizenName_ = debugText_ = LT(u"0");
  Bind(TITLE, title_);
  Bind(CONTEST_NAME, contestName_);
  Bind(INTRO, intro_);
  Bind(CITIZEN_SEB_ID, citizenSebId_);
  Bind(CITIZEN_BODY_IMG_ID, citizenBodyImgId_);
  Bind(CITIZEN_ARM_IMG_ID, citizenArmImgId_);
  Bind(CITIZEN_HEAD_IMG_ID, citizenHeadImgId_);
  Bind(HOBBY_ICON, hobbyIcon_);
  Bind(FUKIDASHI, fukidashi_);
  Bind(COST_PARAM_ID, costParamId_);
  Bind(COST_PARAM_VALUE, costParamValue_);
  Bind(COST_IMG_ID, costImgId_);
  Bind(CONDITION_FRAME, conditionFrame_);
  Bind(CONDITION_NAME, conditionName_);
  Bind(PARAM_FRAME_LIST, paramFrameList_);
  Bind(PARAM_VALUE_LIST, paramValueList_);
  Bind(PARAM_MARK_FRAME_LIST, paramMarkFrameList_);
  Bind(CITIZEN_NAME, citizenName_);
  Bind(CITIZEN_RANK_FRAME, citizenRankFrame_);
  Bind(CONTEST_RANK_FRAME, contestRankFrame_);
  Bind(DEBUG_TEXT, debugText_);
  Bind(VIEW_DEBUG_TEXT, viewDebugText_);
  Bind(HAS_AURA, hasAura_);
  Bind(ITEM_NUM, itemNum_);
  Bind(VIEW_ITEM_BTN, viewItemBtn_);
  Bind(PARAMS, params_);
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
