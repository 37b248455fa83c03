// The resident screens' makers by class name.
#pragma once

namespace ardel::game {

// "SubFormCitizenListSub": the resident roster; "SubFormCitizenInfoSub": one
// resident's information; "SubFormCitizenDiaryListSub": its whole diary;
// "SubFormCitizenRenameSub": its renaming; "SubFormCitizenRankUpSub": its
// rank-up after a won contest; "SubFormCitizenRetireListSub":
// the retired residents; "SubFormLeaveCitizenEventSub": the departures.
void RegisterResidentScreens();

}  // namespace ardel::game
