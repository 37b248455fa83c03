// The people's answers to the town map.
#include "game/people/PeopleMapServices.h"

#include "game/people/Walker.h"

namespace ardel::game {

void PeopleMapServices::UpdatePsnger(Psnger& walker) { Walker::Update(walker); }

void PeopleMapServices::InitPsngerScript(Psnger& walker) { Walker::InitScript(walker); }

void PeopleMapServices::ResetPsnger(Psnger& walker) { Walker::Reset(walker); }

void PeopleMapServices::DeletePsnger(Psnger& walker) { Walker::Delete(walker); }

void PeopleMapServices::HidePsnger(Psnger& walker) {
  Walker::Reset(walker);
  walker.Hide(true);
}

}  // namespace ardel::game
