// The birth announcement: over the curtain, the house's family name and
// the baby's sex ("<0>家に\n<1>が誕生しました"), the baby with its name and a
// sparkle, the two first grown-ups of the house, and the rename button.
// From frame 35 a tap anywhere or the right soft key closes it; the only
// state it changes is the baby's name, through the rename screen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;

namespace layout {
extern const Layout kSubFormNewBaby;
}

class SubFormNewBaby : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { FAMILY_NAME, BABY_NAME, BABY_GENDER, SEBS, BODIES, ARMS, HEADS, NAMES };
  SubFormNewBaby();

  String familyName_ = MyFormBase::LT(u"0"), babyName_ = MyFormBase::LT(u"0"), babyGender_ = MyFormBase::LT(u"0");
  Array<int32_t> citizenSebIdList_, citizenBodyImgIdList_, citizenArmImgIdList_, citizenHeadImgIdList_;
  Array<String> citizenNameList_;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The one sparkle: shown from the 31st update for its 100 updates.
  void UpdateAnimation() override;
  int32_t sparkleCounter_ = 0;
};

class SubFormNewBabySub : public SubFormNewBaby {
 public:
  // The toast of a changed name.
  static constexpr int32_t TOAST_RENAMED = 5;

  explicit SubFormNewBabySub(std::vector<std::shared_ptr<Citizen>> citizenList);
  bool Init() override;
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormNewBaby::OnClick;
  bool OnTouch(KeyID keyId) override;
  using SubFormNewBaby::OnTouch;

  // Fills the fields from the house's residents.
  void InitNewBaby();
  // The first baby of the house, or none.
  std::shared_ptr<Citizen> Baby() const;

  std::vector<std::shared_ptr<Citizen>> citizenList_;
};

}  // namespace ardel::game
