// The walk to the deal's rules: the resident's walk sprite and pictures
// taken when made, the wait motion from the `wait` event and the walk again
// from `walk`, the drum roll on the second update, the skip by a tap, SOFT2,
// SELECT or the back key once "次へ" shows, and the jingle stopped on
// finishing. It reports nothing and changes no game state.
#pragma once

#include <memory>

#include "game/screens/owners/SubFormOwnerDealStart.h"

namespace ardel::game {

class Citizen;

class SubFormOwnerDealStartSub : public SubFormOwnerDealStart {
 public:
  explicit SubFormOwnerDealStartSub(std::shared_ptr<Citizen> citizen);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormOwnerDealStart::OnTouch;
  void OnFinish() override;
  using SubFormOwnerDealStart::OnFinish;

  std::shared_ptr<Citizen> citizen_;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  // The sprite of motion `motionId` for the resident's age.
  void SetMotion(int32_t motionId);
};

}  // namespace ardel::game
