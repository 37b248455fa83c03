// The owner screens' makers by class name.
#include "game/screens/owners/OwnerScreens.h"

#include "game/forms/SubForm.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/owners/SubFormOwnerDeal.h"
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"
#include "game/screens/owners/SubFormOwnerDealReady.h"
#include "game/screens/owners/SubFormOwnerDealStart.h"
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"
#include "game/screens/owners/SubFormStockPriceList.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterOwnerScreens() {
  // The owner's waiting notice (the owner's record id); none for an
  // unknown owner.
  ScreenRegistry::Register(u"SubFormOwnerDealReadySub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const Owner* owner = r.args.empty() ? nullptr : Owner::Get(static_cast<int32_t>(r.args[0]));
    if (!owner) return nullptr;
    return SubForm::Create<SubFormOwnerDealReadySub>(*owner);
  });
  // The negotiator choice (the owner's record id, then the mission's) over
  // the town's adult and aged residents; none for an unknown owner or
  // nobody to choose. The chosen resident's walk to the venue
  // ("SubFormOwnerDealStartSub") goes on top of the negotiation
  // ("SubFormOwnerDealSub"), both just above the choice (the owner's,
  // the mission's ids and the resident's id as the text), and the owner's
  // deal count rises.
  ScreenRegistry::Register(u"SubFormOwnerDealCitizenListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    Owner* owner = r.args.empty() ? nullptr : Owner::Get(static_cast<int32_t>(r.args[0]));
    if (!owner) return nullptr;
    auto candidates = SubFormOwnerDealCitizenListSub::Candidates();
    if (candidates.empty()) return nullptr;
    const std::vector<int64_t> args = r.args;
    auto screen = SubForm::Create<SubFormOwnerDealCitizenListSub>(*owner, std::move(candidates), nullptr);
    std::weak_ptr<SubFormOwnerDealCitizenListSub> self = screen;
    screen->callback_ = [self, owner, args](const std::shared_ptr<Citizen>& chosen) {
      auto choice = self.lock();
      if (!choice || !chosen) return;
      ScreenRegistry::PushAbove(*choice, ScreenRequest{String(u"SubFormOwnerDealStartSub"), args, chosen->id_});
      ScreenRegistry::PushAbove(*choice, ScreenRequest{String(u"SubFormOwnerDealSub"), args, chosen->id_});
      owner->AddDealCount();
    };
    return screen;
  });
  // The chosen resident's walk to the venue (the resident's id as the
  // text); none for an unknown resident.
  ScreenRegistry::Register(u"SubFormOwnerDealStartSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto citizen = r.text.IsNullOrEmpty() ? nullptr : Map::GetCitizen(r.text);
    if (!citizen) return nullptr;
    return SubForm::Create<SubFormOwnerDealStartSub>(citizen);
  });
  // The negotiation (the owner's record id, then the mission's; the
  // resident's id as the text); none for an unknown owner or resident.
  ScreenRegistry::Register(u"SubFormOwnerDealSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    Owner* owner = r.args.empty() ? nullptr : Owner::Get(static_cast<int32_t>(r.args[0]));
    auto citizen = r.text.IsNullOrEmpty() ? nullptr : Map::GetCitizen(r.text);
    if (!owner || !citizen) return nullptr;
    Mission* mission = r.args.size() >= 2 ? Mission::Get(static_cast<int32_t>(r.args[1])) : nullptr;
    return SubForm::Create<SubFormOwnerDealSub>(*owner, mission, citizen);
  });
  // The partnership-up notice (the owner's record id); none for an unknown
  // owner.
  ScreenRegistry::Register(u"SubFormOwnerPartnershipUpSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const Owner* owner = r.args.empty() ? nullptr : Owner::Get(static_cast<int32_t>(r.args[0]));
    if (!owner) return nullptr;
    return SubForm::Create<SubFormOwnerPartnershipUpSub>(*owner);
  });
  // The share list, of the owners found so far.
  ScreenRegistry::Register(u"SubFormStockPriceListSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormStockPriceListSub>();
  });
}

}  // namespace ardel::game
