// The resident screens' makers by class name.
#pragma once

#include <cstdint>

#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// "SubFormCitizenListSub": the resident roster; "SubFormCitizenInfoSub": one
// resident's information; "SubFormCitizenDiaryListSub": its whole diary;
// "SubFormCitizenRenameSub": its renaming; "SubFormCitizenRankUpSub": its
// rank-up after a won contest; "SubFormCitizenRetireListSub":
// the retired residents; "SubFormLeaveCitizenEventSub": the departures.
void RegisterResidentScreens();

// The typed openings: each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text.

// One resident's information, paging through `citizenIds` (the first shown).
ScreenRequest ResidentInfoScreen(const String& citizenIds);
// The whole diary of the resident `citizenId`.
ScreenRequest ResidentDiaryScreen(const String& citizenId);
// The roster for using the item `itemId` on one of `citizenIds`.
ScreenRequest ResidentListForItemScreen(int64_t itemId, const String& citizenIds);
// The rank-up of the resident `citizenId` after a won contest.
ScreenRequest ResidentRankUpScreen(const String& citizenId);

}  // namespace ardel::game
