// The owner deal and share market screens that the game opens by class
// name.
#pragma once

namespace ardel::game {

// Registers the owner's waiting notice ("SubFormOwnerDealReadySub", the
// owner's record id) and the negotiator choice
// ("SubFormOwnerDealCitizenListSub", the owner's and the mission's record
// ids) and the walk to the deal ("SubFormOwnerDealStartSub", the resident's
// id as the text), the partnership-up notice and the share list
// ("SubFormStockPriceListSub"); the game calls it once at start-up.
void RegisterOwnerScreens();

}  // namespace ardel::game
