// The request screens' makers by class name.
#include "game/screens/requests/RequestScreens.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubForm.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/screens/requests/SubFormCitizenRecruit.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"
#include "game/screens/requests/SubFormFriendList.h"
#include "game/screens/requests/SubFormNewFriendList.h"
#include "game/screens/requests/SubFormPropose.h"
#include "game/screens/requests/SubFormProposeMotionList.h"
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/screens/requests/SubFormRecruitList.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

// The residents named by the request's text, tab-separated ids, in order;
// an id not found in the town gives none in its place.
std::vector<std::shared_ptr<Citizen>> CitizensOf(const ScreenRequest& r) {
  std::vector<std::shared_ptr<Citizen>> out;
  for (const String& id : ResidentIds(r.text)) out.push_back(id.IsNullOrEmpty() ? nullptr : Map::GetCitizen(id));
  return out;
}

}  // namespace

void RegisterRequestScreens() {
  // The menu asks with {0}; the mail box with its x, y and map index and a
  // fourth argument 1, the post page with the details key.
  ScreenRegistry::Register(u"SubFormAllCitizenRequestListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    using Sub = SubFormAllCitizenRequestListSub;
    if (r.args.size() >= 4 && r.args[3] == 1)
      return SubForm::Create<Sub>(Sub::PAGE::POST, std::vector<int64_t>(r.args.begin(), r.args.begin() + 3));
    return SubForm::Create<Sub>(Sub::PAGE::DEFAULT, std::vector<int64_t>{});
  });
  // The pairs a town-wide pairing made, each pair's two ids in turn; a pair
  // with a resident no longer in the town is left out.
  ScreenRegistry::Register(u"SubFormNewFriendListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const auto who = CitizensOf(r);
    std::vector<SubFormNewFriendListSub::Pair> pairs;
    for (size_t i = 0; i + 1 < who.size(); i += 2)
      if (who[i] && who[i + 1]) pairs.push_back({who[i], who[i + 1]});
    if (pairs.empty()) return nullptr;
    return SubForm::Create<SubFormNewFriendListSub>(pairs);
  });
  // The resident whose confession request is answered, by its id; the list
  // reports through the request's notice.
  ScreenRegistry::Register(u"SubFormFriendListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const auto who = CitizensOf(r);
    if (who.empty() || !who[0]) return nullptr;
    auto notice = r.notice;
    return SubForm::Create<SubFormFriendListSub>(*who[0], [notice] {
      if (notice) notice(true);
    });
  });
  // The base rate and the confessor's and the partner's ids; the outcome
  // goes back as the answer's first number.
  ScreenRegistry::Register(u"SubFormProposeTopSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const auto who = CitizensOf(r);
    if (who.size() < 2 || !who[0] || !who[1] || r.args.empty()) return nullptr;
    auto answer = r.answer;
    return SubForm::Create<SubFormProposeTopSub>(who[0], who[1], static_cast<int32_t>(r.args[0]),
                                                 [answer](int32_t result) {
                                                   if (answer) answer({result}, String());
                                                 });
  });
  // The resident by its id, with the shops of its job request; the list
  // reports through the request's notice after each interview.
  ScreenRegistry::Register(u"SubFormRecruitListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const auto who = CitizensOf(r);
    if (who.empty() || !who[0]) return nullptr;
    for (const CitizenRequest& q : Requests::GetRequestList(*who[0])) {
      if (q.type_ != CitizenRequest::TYPE::RECRUIT) continue;
      auto notice = r.notice;
      return SubForm::Create<SubFormRecruitListSub>(*who[0], q.buildingList_, [notice] {
        if (notice) notice(true);
      });
    }
    return nullptr;
  });
  // The interview: its outcome (0 a pass), the rate and the shop's building
  // type, with the resident by its id; the callback is the request's notice.
  ScreenRegistry::Register(u"SubFormCitizenRecruitSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const auto who = CitizensOf(r);
    if (who.empty() || !who[0] || r.args.size() < 3) return nullptr;
    auto notice = r.notice;
    return SubForm::Create<SubFormCitizenRecruitSub>(static_cast<int32_t>(r.args[0]),
                                                     ChipModel::GetInstance(static_cast<int32_t>(r.args[2])), who[0],
                                                     static_cast<int32_t>(r.args[1]), [notice] {
                                                       if (notice) notice(true);
                                                     });
  });
  // The resident, then the residents paged through, tab-separated ids (the
  // house and the command pop-up); ids the town does not hold are left out.
  // The answer's report goes back through the request's notice.
  ScreenRegistry::Register(u"SubFormCitizenRequestListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    std::vector<std::shared_ptr<Citizen>> list;
    for (const String& id : ResidentIds(r.text))
      if (!id.IsNullOrEmpty())
        if (auto c = Map::GetCitizen(id)) list.push_back(c);
    if (list.empty()) return nullptr;
    const std::shared_ptr<Citizen> citizen = list.front();
    list.erase(list.begin());
    auto notice = r.notice;
    return SubForm::Create<SubFormCitizenRequestListSub>(std::move(list), citizen, [notice] {
      if (notice) notice(true);
    });
  });
  // The screens the confession and the interview stack above themselves,
  // by name as well. The confession scene: the rate and the scene record's
  // id, the confessor's and the partner's ids; the outcome (0 a success)
  // goes back as the answer's first number.
  ScreenRegistry::Register(u"SubFormProposeSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const auto who = CitizensOf(r);
    if (who.size() < 2 || !who[0] || !who[1] || r.args.size() < 2) return nullptr;
    const ProposeSceneData* scene = r.args[1] < INT32_MIN || r.args[1] > INT32_MAX
                                        ? nullptr
                                        : Data::GetInstance().proposeSceneData().Find(static_cast<int32_t>(r.args[1]));
    if (!scene) return nullptr;
    auto answer = r.answer;
    return SubForm::Create<SubFormProposeSub>(static_cast<int32_t>(r.args[0]), *scene, who[0], who[1],
                                              [answer](int32_t result) {
                                                if (answer) answer({result}, String());
                                              });
  });
  // The confession's choice of motion for the two residents by their ids;
  // the motion chosen goes back as the answer's first number.
  ScreenRegistry::Register(u"SubFormProposeMotionListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    const auto who = CitizensOf(r);
    if (who.size() < 2 || !who[0] || !who[1]) return nullptr;
    auto answer = r.answer;
    return SubForm::Create<SubFormProposeMotionListSub>(who[0], who[1], [answer](int32_t motionId) {
      if (answer) answer({motionId}, String());
    });
  });
  // The interview's result reel: its first number 1 for a pass; the notice
  // once it has closed.
  ScreenRegistry::Register(u"SubFormCitizenRecruitExecuteSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    if (r.args.empty()) return nullptr;
    auto notice = r.notice;
    return SubForm::Create<SubFormCitizenRecruitExecuteSub>(r.args[0] == 1, [notice] {
      if (notice) notice(true);
    });
  });
}

}  // namespace ardel::game
