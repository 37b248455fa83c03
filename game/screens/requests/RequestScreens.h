// The request screens' makers by class name.
#pragma once

namespace ardel::game {

// "SubFormAllCitizenRequestListSub": every resident's requests, from the
// menu (first argument 0) or from a tap on the mail box (its base cell and
// map, then 1: the post page). "SubFormFriendListSub": the confession
// candidates of the resident named by the text. "SubFormProposeTopSub":
// the confession setup for the two residents named by the text at the
// base rate of the first argument. "SubFormRecruitListSub": the shops of
// the job request of the resident named by the text.
void RegisterRequestScreens();

}  // namespace ardel::game
