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

#include <memory>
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
    CITIZEN_TOP,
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
  int32_t citizenBodyImgId_ = -1, citizenTop_ = 0, citizenHeadImgId_ = -1, citizenArmImgId_ = -1;
  String ownerFukidashi_ = MyFormBase::LT(u"0");
  Array<String> charaFukidashiList_ = Array<String>(CHARA_NUM);
  Array<bool> viewCharaFukidashiList_ = Array<bool>(CHARA_NUM);
  int32_t citizenSebId_ = -1;
  bool viewOwnerFukidashi_ = false;
};

// The deal result's rules: the owner's picture and the negotiator's sprite
// and pictures taken when made, the timeline set on the outcome's panel, the
// outcome's jingle on the second update, the balloon chosen on the 30th
// update (one onlooker's failure line, chosen at random, or the owner's
// success line), the negotiator turned away at `changeDir`, and the town's
// music back on finishing. Taps and keys close it only through "もどる" on
// frames 1 and 4. It changes no game state and reports nothing.
class Citizen;
class Owner;

class SubFormOwnerDealResultSub : public SubFormOwnerDealResult {
 public:
  enum RESULT : int32_t { SUCCESS = 0, FAILED = 1 };
  static constexpr int32_t FUKIDASHI_COUNT = 30;

  SubFormOwnerDealResultSub(RESULT result, const Owner& owner, std::shared_ptr<Citizen> citizen);

  bool Update() override;
  void OnFinish() override;
  using SubFormOwnerDealResult::OnFinish;
  bool OnTouch(KeyID keyId) override { return SubFormOwnerDealResult::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormOwnerDealResult::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormOwnerDealResult::OnSelectedScrollList(id), false; }

  RESULT result_ = SUCCESS;
  std::shared_ptr<Citizen> citizen_;
  int32_t fukidashiCount_ = FUKIDASHI_COUNT;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
};

}  // namespace ardel::game
