// The owner's waiting notice's rules: the owner's picture and name taken
// when made, the jingle on the second update and closing by a tap, SOFT2,
// SELECT or the back key once "次へ" shows. It reports nothing and changes
// no game state; its opener pushes the negotiator choice beneath it.
#pragma once

#include "game/screens/owners/SubFormOwnerDealReady.h"

namespace ardel::game {

class Owner;

class SubFormOwnerDealReadySub : public SubFormOwnerDealReady {
 public:
  explicit SubFormOwnerDealReadySub(const Owner& owner);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormOwnerDealReady::OnTouch;
};

}  // namespace ardel::game
