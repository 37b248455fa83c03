// The town meeting screens' makers by class name.
#include "game/screens/meetings/MeetingScreens.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/forms/SubForm.h"
#include "game/map/Map.h"
#include "game/people/Requests.h"
#include "game/screens/meetings/SubFormTownMeetingInfo.h"
#include "game/state/AppData.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterMeetingScreens() {
  // The proposal of the topic whose record id is the third argument: the
  // open topics (not held, brought up by some resident) as its pages and
  // every resident who may take part; it reports the vote through the
  // request's notice. None for a topic that is not open.
  ScreenRegistry::Register(u"SubFormTownMeetingInfoSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (r.args.size() < 3) return nullptr;
    const auto all = Map::GetAllCitizenList();
    std::vector<std::shared_ptr<TownMeeting>> meetings;
    std::shared_ptr<TownMeeting> shown;
    for (const auto& m : AppData::GetInstance().townMeetingList_) {
      if (!m || !m->data_ || m->isExecuted_) continue;
      const bool proposed = std::any_of(all.begin(), all.end(), [&](const auto& c) {
        return c && c->townMeetingData_ && c->townMeetingData_->id_ == m->data_->id_;
      });
      if (!proposed) continue;
      meetings.push_back(m);
      if (m->data_->id_ == r.args[2]) shown = m;
    }
    if (!shown) return nullptr;
    std::vector<std::shared_ptr<Citizen>> citizens;
    for (const auto& c : all)
      if (c && Requests::IsPossibleJoinTownMeeting(*c)) citizens.push_back(c);
    return SubForm::Create<SubFormTownMeetingInfoSub>(shown, meetings, citizens, r.notice);
  });
}

}  // namespace ardel::game
