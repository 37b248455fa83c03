// The deal result's rules: the owner's picture and the negotiator's sprite
// and pictures taken when made, the timeline set on the outcome's panel, the
// outcome's jingle on the second update, the balloon chosen on the 30th
// update (one onlooker's failure line, chosen at random, or the owner's
// success line), the negotiator turned away at `changeDir`, and the town's
// music back on finishing. Taps and keys close it only through "もどる" on
// frames 1 and 4. It changes no game state and reports nothing.
#pragma once

#include <memory>

#include "game/screens/owners/SubFormOwnerDealResult.h"

namespace ardel::game {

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
