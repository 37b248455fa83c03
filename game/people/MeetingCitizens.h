// The residents as the town meetings see them: every resident of the town
// in the town's order, each answering for itself (who may vote or bring up
// a topic, its agree rate and aura) and taking up a topic with its talk.
#pragma once

#include <memory>
#include <vector>

#include "game/map/services/Citizen.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

class MeetingCitizens {
 public:
  MeetingCitizens();
  ~MeetingCitizens();
  // The town's residents now; the list and its pointers stay valid until
  // the next call.
  const std::vector<TownMeetingCitizen*>& Refresh();
  // The given residents, in that order (none skipped but null ones); valid
  // likewise until the next call.
  const std::vector<TownMeetingCitizen*>& Of(const std::vector<std::shared_ptr<Citizen>>& citizens);

 private:
  class View;
  // Room for `count` residents before any is listed: the views stay where
  // they are while the list points at them.
  void Reserve(size_t count);
  void Add(const std::shared_ptr<Citizen>& c, size_t& n);
  void Release(size_t n);
  // One view a resident, each made over for the next call's resident in the
  // same place, and the list of them handed out. The views lie in one block,
  // so that a town grown by many residents at once makes a few blocks for
  // them, not one each.
  std::vector<View> views_;
  std::vector<TownMeetingCitizen*> list_;
};

}  // namespace ardel::game
