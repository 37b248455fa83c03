// The people's answers to the town map.
#include "game/people/PeopleMapServices.h"

#include "game/people/Resident.h"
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

void PeopleMapServices::AddCitizenParamValue(Citizen& citizen, int32_t paramId, int32_t value) {
  Resident::AddParamValue(citizen, paramId, value, false, 1);
}

}  // namespace ardel::game
