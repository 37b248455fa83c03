// The partnership-up notice's rules: the name of the owner's building type
// and the owner's picture taken when made, the happy jingle once as the
// window opens, and soft key 2 (a tap anywhere) that closes at the first
// press, completing a message still typing for the closing. It changes no
// game state and reports nothing.
#pragma once

#include "game/screens/owners/SubFormOwnerPartnershipUp.h"

namespace ardel::game {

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
