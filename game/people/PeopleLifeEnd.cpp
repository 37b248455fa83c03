// The end of a resident's life at its age stage as the people answer it to
// the map, and what a retirement leaves on its kind's record.
#include "game/data/Data.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Resident.h"

namespace ardel::game {

bool PeopleMapServices::IsCitizenLifeMax(const Citizen& citizen) { return Resident::IsLifeMax(citizen); }

void PeopleMapServices::CitizenRetired(const Citizen& citizen, const CitizenResultData* result) {
  if (!citizen.data_) return;
  const auto pre = PreCitizen::Get(citizen.data_->id_);
  if (!pre) return;
  if (Resident::IsHappinessMax(citizen)) pre->isHappinessMax_ = true;
  if (result) {
    std::shared_ptr<TrophyData> trophy;
    for (const auto& t : Data::GetInstance().trophyData().Slots()) {
      if (t && t->id_ == result->trophyId_) trophy = t;
    }
    if (trophy && (!pre->trophyData_ || trophy->id_ > pre->trophyData_->id_)) pre->trophyData_ = trophy;
  }
  if (citizen.levelData_ && (!pre->levelData_ || citizen.levelData_->id_ > pre->levelData_->id_)) {
    pre->levelData_ = citizen.levelData_;
  }
}

}  // namespace ardel::game
