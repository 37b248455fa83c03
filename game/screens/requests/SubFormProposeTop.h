// The confession setup: the window "告白" with a page for each confession
// place (its picture, its name, its cost, red while the money is short, and
// the success rate), the confessor and the partner. Deciding charges the
// place's cost and plays the confession scene; its outcome goes to the
// opener and the setup closes. Backing out reports that nothing was done.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormProposeTop;
}

class SubFormProposeTop : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    TITLE,
    SUCCESS_RATE,
    CITIZEN_HEAD,
    CITIZEN_BODY,
    CITIZEN_TOP,
    CITIZEN_ARM,
    CITIZEN_NAME,
    PARTNER_HEAD,
    PARTNER_BODY,
    PARTNER_TOP,
    PARTNER_ARM,
    PARTNER_NAME,
    COST,
    COST_COLOR,
    SCENE_NAME
  };
  static constexpr KeyID KEY_DECIDE = KeyID::_4;
  SubFormProposeTop();
  bool Init() override;

  String windowTitle_;
  int32_t successRate_ = 0;
  int32_t citizenHeadImgId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0, citizenArmImgId_ = -1;
  String citizenName_ = MyFormBase::LT(u"0");
  int32_t partnerHeadImgId_ = -1, partnerBodyImgId_ = -1, partnerTop_ = 0, partnerArmImgId_ = -1;
  String partnerName_ = MyFormBase::LT(u"0");
  int32_t cost_ = 0;
  int32_t costColor_ = 0x000000;  // 0xRRGGBB
  String proposeSceneName_ = MyFormBase::LT(u"0");
  int32_t proposeSceneImgId_ = 0;
};

class SubFormProposeTopSub : public SubFormProposeTop {
 public:
  struct RESULT {
    enum : int32_t { NONE = -1, SUCCESS = 0, FAILED = 1 };
  };
  using Callback = std::function<void(int32_t result)>;
  SubFormProposeTopSub(std::shared_ptr<Citizen> citizen, std::shared_ptr<Citizen> partner, int32_t successRate,
                       Callback callback);

  bool Init() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormProposeTop::OnClick;
  bool OnTouch(KeyID keyId) override;
  using SubFormProposeTop::OnTouch;
  void OnFinish() override;
  using SubFormProposeTop::OnFinish;
  void UpdatePage() override;

  // The current page's fields.
  void InitProposeTop();

  std::shared_ptr<Citizen> citizen_, partner_;
  int32_t baseSuccessRate_ = 0;
  Callback callback_;

 private:
  void OnSceneResult(int32_t result);
  bool done_ = false;
  // The page and page count the window's title was made for: it is made
  // again only when they change, not every frame.
  int32_t titlePage_ = -1, titlePages_ = -1;
};

}  // namespace ardel::game
