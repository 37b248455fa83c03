// The deal result: the window "結果" with one of two panels. The failure
// panel: a dimmed scene with three downcast onlookers (one of them speaks)
// and the negotiator, who turns away, over the line that the deal failed and
// a little of the success rate is carried over. The success panel: the owner
// and an onlooker applauding, two onlookers jumping and the negotiator under
// falling confetti, the ribbon "交渉成立" unrolling from the top, the owner's
// balloon and the line that the invitation succeeded. Frames 0 to 2 are the
// failure, 3 to 5 the success; "もどる" and the tap anywhere close on frames
// 1 and 4.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerDealResult;
}

class SubFormOwnerDealResult : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    OWNER_IMG_ID,
    CITIZEN_BODY_IMG_ID,
    CITIZEN_HEAD_IMG_ID,
    CITIZEN_ARM_IMG_ID,
    OWNER_FUKIDASHI,
    CHARA_FUKIDASHI_LIST,
    VIEW_CHARA_FUKIDASHI_LIST,
    CITIZEN_SEB_ID,
    VIEW_OWNER_FUKIDASHI
  };
  enum TimeLineEventId : int32_t {
    NONE_ID = -1,
    failed_s = 0,
    failed_e = 1,
    suc_s = 2,
    suc_e = 3,
    changeDir = 4,
    MAX_ID = 5
  };
  static constexpr int32_t CHARA_NUM = 3;

  SubFormOwnerDealResult();

  int32_t ownerImgId_ = -1;
  int32_t citizenBodyImgId_ = -1, citizenHeadImgId_ = -1, citizenArmImgId_ = -1;
  String ownerFukidashi_ = MyFormBase::LT(u"0");
  Array<String> charaFukidashiList_ = Array<String>(CHARA_NUM);
  Array<bool> viewCharaFukidashiList_ = Array<bool>(CHARA_NUM);
  int32_t citizenSebId_ = -1;
  bool viewOwnerFukidashi_ = false;
};

}  // namespace ardel::game
