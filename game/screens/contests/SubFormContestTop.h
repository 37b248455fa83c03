// The contest entry's layout: a window titled "コンテスト出場" (with the page
// while several residents ask to enter), the contest's backdrop with its
// name, rank and hobby, the resident standing in it with a balloon and an
// aura, the status panel (rank, name, condition, a row of two parameter
// cells: icon, rating mark, the resident's value), the start button "出発"
// with the entry cost, the use-item button with the usable items' count,
// and the contest's introduction in a balloon.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormContestTop;
}

class SubFormContestTop : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    TITLE,
    CONTEST_NAME,
    INTRO,
    CITIZEN_SEB_ID,
    CITIZEN_BODY_IMG_ID,
    CITIZEN_ARM_IMG_ID,
    CITIZEN_HEAD_IMG_ID,
    HOBBY_ICON,
    FUKIDASHI,
    COST_PARAM_ID,
    COST_PARAM_VALUE,
    COST_IMG_ID,
    CONDITION_FRAME,
    CONDITION_NAME,
    PARAM_FRAME_LIST,
    PARAM_VALUE_LIST,
    PARAM_MARK_FRAME_LIST,
    CITIZEN_NAME,
    CITIZEN_RANK_FRAME,
    CONTEST_RANK_FRAME,
    DEBUG_TEXT,
    VIEW_DEBUG_TEXT,
    HAS_AURA,
    ITEM_NUM,
    VIEW_ITEM_BTN,
    PARAMS,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, _1 = 0, _2, _3, _4, MAX_ID };
  };
  static constexpr int32_t PARAM_LENGTH = 2;
  static constexpr int32_t LIST = 30, START_BUTTON = 9, ITEM_BUTTON = 42;

  SubFormContestTop();
  bool Init() override;
  bool OnClick(KeyID keyId) override;
  using LayoutScreen::OnClick;
  // The title with its page; then the base.
  void UpdatePage() override;

  String contestName_;
  String intro_;
  int32_t citizenSebId_ = 0;
  int32_t citizenBodyImgId_ = 0, citizenArmImgId_ = 0, citizenHeadImgId_ = 0;
  int32_t hobbyIcon_ = 0;
  String fukidashi_;
  int32_t costParamId_ = 0, costParamValue_ = 0, costImgId_ = 0;
  int32_t conditionFrame_ = 0;
  String conditionName_;
  Array<int32_t> paramFrameList_ = Array<int32_t>(PARAM_LENGTH);
  Array<int32_t> paramValueList_ = Array<int32_t>(PARAM_LENGTH);
  Array<int32_t> paramMarkFrameList_ = Array<int32_t>(PARAM_LENGTH);
  String citizenName_;
  int32_t citizenRankFrame_ = 0, contestRankFrame_ = 0;
  String debugText_;
  bool viewDebugText_ = false;
  bool hasAura_ = false;
  int32_t itemNum_ = 0;
  bool viewItemBtn_ = false;

 protected:
  String title_;
  // The row's two cells (its length).
  Array<bool> params_ = Array<bool>(PARAM_LENGTH);
};

}  // namespace ardel::game
