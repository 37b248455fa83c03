// The negotiator choice's rules: the candidate rows (each resident's head,
// name, hobby and personality, coloured where they match the owner's once
// the owner has been dealt with, and the mark where both match), the owner
// panel (its traits hidden on the first deal of the first play-through),
// the music, and the choice, reported through the callback before the
// screen closes. No key closes it otherwise.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/screens/owners/SubFormOwnerDealCitizenList.h"

namespace ardel::game {

class Citizen;
class Owner;

class SubFormOwnerDealCitizenListSub : public SubFormOwnerDealCitizenList {
 public:
  using callback = std::function<void(const std::shared_ptr<Citizen>&)>;

  SubFormOwnerDealCitizenListSub(Owner& owner, std::vector<std::shared_ptr<Citizen>> citizenList, callback callback);

  // "<co=4040ff>" text "</co>" when `colored`, else the text.
  static String GetColoredText(const String& text, bool colored);
  // Every adult and aged resident of the town's maps, in list order.
  static std::vector<std::shared_ptr<Citizen>> Candidates();

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormOwnerDealCitizenList::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormOwnerDealCitizenList::OnTouch(keyId), false; }

  Owner* owner_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  callback callback_;
};

}  // namespace ardel::game
