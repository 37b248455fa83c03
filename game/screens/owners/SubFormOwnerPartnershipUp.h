// The partnership-up notice: the window "イベント" over the celebration
// picture with the owner applauding and a second character jumping, and the
// message that the partnership with the owner of a building type grew,
// typed out below. A tap anywhere presses soft key 2 ("もどる").
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerPartnershipUp;
}

class SubFormOwnerPartnershipUp : public LayoutScreen {
 public:
  enum FIELD : int16_t { BUILDING_NAME, OWNER_IMG_ID };
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  static constexpr int32_t kMessage = 7;

  SubFormOwnerPartnershipUp();

  String buildingName_ = MyFormBase::LT(u"0");
  int32_t ownerImgId_ = -1;
};

// The partnership-up notice's rules: the name of the owner's building type
// and the owner's picture taken when made, the happy jingle once as the
// window opens, and soft key 2 (a tap anywhere) that closes at the first
// press, completing a message still typing for the closing. It changes no
// game state and reports nothing.
class Owner;

class SubFormOwnerPartnershipUpSub : public SubFormOwnerPartnershipUp {
 public:
  explicit SubFormOwnerPartnershipUpSub(const Owner& owner);

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormOwnerPartnershipUp::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormOwnerPartnershipUp::OnSelectedScrollList(id), false; }

 private:
  bool closing_ = false;
};

}  // namespace ardel::game
