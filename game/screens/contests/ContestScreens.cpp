// The contest screens' makers by class name.
#include "game/screens/contests/ContestScreens.h"

#include "framework/io/runtime/Log.h"
#include "game/forms/SubForm.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterContestScreens() {
  // The entry of the resident whose id is the request's text, reporting
  // through the request's notice whether the contest was won. None for a
  // resident who is gone or asks for no contest.
  ScreenRegistry::Register(u"SubFormContestTopSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto citizen = Map::GetCitizen(r.text);
    bool asks = false;
    if (citizen)
      for (const auto& q : Requests::GetRequestList(*citizen))
        asks |= q.type_ == CitizenRequest::TYPE::CONTEST && q.contest_ && q.contest_->data_;
    if (!asks) {
      stage::util::Log::HostLog(u"ContestTop: the resident is gone or asks for no contest");
      return nullptr;
    }
    return SubForm::Create<SubFormContestTopSub>(citizen, r.notice);
  });
}

}  // namespace ardel::game
