// The prospective resident's steps on its kind's record.
#include "game/people/PreCitizenSteps.h"

#include "framework/base/Service.h"
#include "game/data/EventTables.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Walker.h"
#include "game/state/PopUp.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// Keeps a prospective resident's display flags in step with the PreCitizen record found by its id.
// OnAppear picks the rank mark or the gauge and queues the notice for a new kind; isAppear_, set
// before the notice is queued, makes later calls stop short of it. Run then takes the three script
// steps that bring satisfaction in, open the full-gauge screen or mark the kind as found, and
// answers false for other ids.
void PreCitizenSteps::OnAppear(Psnger& p) {
  if (p.category_ != CitizenData::CATEGORY::PRE_CITIZEN) return;
  auto pre = PreCitizen::Get(p.id_);
  if (!pre) return;
  if (pre->IsSatisfactionMax()) {
    p.viewRank_ = true;
  } else {
    p.viewSatisfactionGauge_ = true;
    p.isNotFound_ = true;
  }
  if (pre->isAppear_) return;
  pre->isAppear_ = true;
  pre->isReady_ = false;
  PopUp::Add(PopUpData::ID::NEW_PRE_CITIZEN, String(),
             {PopUp::CitizenRef{pre->data_, CitizenData::AGE::ADULT, nullptr}}, !pre->isSatisfactionMax_, false);
}

bool PreCitizenSteps::Run(Psnger& p, int32_t id, const Psnger::Script& s, bool& repeat) {
  repeat = false;
  using ID = Walker::ID;
  if (id == ID::ADD_SATISFACTION) {
    if (auto pre = PreCitizen::Get(p.id_)) pre->AddSatisfaction(p.tmpSatisfaction_);
    // Cleared even without a record, so running the step again can't bring in the same amount
    // twice.
    p.tmpSatisfaction_ = 0;
    return true;
  }
  if (id == ID::PUSH_FORM) {
    if (s.Value(0) == 1) {
      ScriptScreenServices::Get()->Push(PreCitizenSatisfactionMaxScreen(p.id_));
    }
    return true;
  }
  if (id == ID::PRE_CITIZEN_FOUND) {
    p.isNotFound_ = false;
    p.viewSatisfactionGauge_ = false;
    p.viewKiraKira_ = true;
    p.viewRank_ = true;
    if (auto pre = PreCitizen::Get(p.id_)) pre->isSatisfactionMax_ = true;
    return true;
  }
  return false;
}

}  // namespace ardel::game
