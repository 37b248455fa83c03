// The wedding consultation: one couple under "結婚式をやりたいそうです", in
// their everyday clothes with their name plates, and "開催する" with the
// wedding cost. Holding the wedding pays the cost, shows the preparation
// notice and reports OK to the opener (who would reserve a hall itself);
// money short runs the scripted event of a wedding without money; back
// reports NONE. Nothing in the game opens it yet.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormWeddingTop;
}

class SubFormWeddingTop : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    CITIZEN_NAME,
    PARTNER_NAME,
    CITIZEN_SEB,
    PARTNER_SEB,
    CITIZEN_HEAD,
    CITIZEN_ARM,
    CITIZEN_BODY,
    CITIZEN_TOP,
    PARTNER_HEAD,
    PARTNER_ARM,
    PARTNER_BODY,
    PARTNER_TOP,
    COST,
  };
  SubFormWeddingTop();
  bool Init() override;

  String citizenName_ = MyFormBase::LT(u"0"), partnerName_ = MyFormBase::LT(u"0");
  int32_t citizenSebId_ = -1, partnerSebId_ = -1;
  int32_t citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0;
  int32_t partnerHeadImgId_ = -1, partnerArmImgId_ = -1, partnerBodyImgId_ = -1, partnerTop_ = 0;
  int32_t cost_ = 0;
  String costText_ = MyFormBase::LT(u"0");
};

class SubFormWeddingTopSub : public SubFormWeddingTop {
 public:
  struct RESULT {
    enum : int32_t { NONE = -1, OK = 0 };
  };
  using callback = std::function<void(int32_t result)>;

  SubFormWeddingTopSub(std::shared_ptr<Citizen> citizen, std::shared_ptr<Citizen> partner, callback onResult);
  bool Init() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormWeddingTop::OnClick;
  bool OnTouch(KeyID keyId) override;
  using SubFormWeddingTop::OnTouch;
  void OnFinish() override;
  using SubFormWeddingTop::OnFinish;

  std::shared_ptr<Citizen> citizen_, partner_;
  callback callback_;
};

}  // namespace ardel::game
