// What a resident asks of the player and what the player does for it: job
// interviews, the requests (proposal, job, town meeting, contest) with the
// screens that answer them, the opinion in a town meeting and the aura that
// strengthens it, items used on one resident or on all, the wedding cost and
// the status icons over a resident.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/map/services/Citizen.h"
#include "game/state/services/StateServices.h"

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class Contest;
class Item;
class MapBuilding;
class TownMeeting;

// One request of a resident.
struct CitizenRequest {
  struct TYPE {
    enum : int32_t { PROPOSE = 0, RECRUIT = 1, TOWN_MEETING = 2, CONTEST = 3 };
  };
  int32_t type_ = TYPE::PROPOSE;
  std::shared_ptr<TownMeeting> townMeeting_;
  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  std::shared_ptr<Contest> contest_;
  // The text the request list shows (proposal and job: the source text,
  // which the screens translate).
  String GetText() const;
};

class Requests {
 public:
  Requests() = delete;
  using Form = stage::form::FormBase;

  // The aura's sound plays at this volume scale.
  static constexpr int32_t SE_DEATH_VOLUME = 70;
  static constexpr int32_t TOAST_RENAMED = 5, TOAST_NO_ITEM_TARGET = 34;
  static constexpr int32_t ACTION_RECRUIT = 5;

  // ---- Jobs ----
  static std::vector<std::shared_ptr<MapBuilding>> GetRecruitList(const Citizen& c);
  static int32_t GetRecruitSuccessRate(const Citizen& c, int32_t recruitType, const MapBuilding& building);
  static void StartRecruit(Form* form, Citizen& c, int32_t recruitType, const std::shared_ptr<MapBuilding>& building,
                           bool isSimple, std::function<void(bool)> callback);
  static void ExecuteRecruit(Citizen& c, const std::shared_ptr<MapBuilding>& building, bool isSuccess);

  // ---- Requests ----
  // The requests in their order (each kind at most once).
  static std::vector<CitizenRequest> GetRequestList(const Citizen& c);
  static bool HasAnyRequest(const Citizen& c);
  static bool OnRequestChange(Citizen& c);
  static bool HasCitizenRequest();
  static std::vector<std::pair<std::shared_ptr<Citizen>, CitizenRequest>> GetAllRequestList();
  static void ExecuteRequest(Citizen& c, const CitizenRequest& request, Form* form, std::function<void()> callback);

  // ---- Town meeting and aura ----
  static bool IsPossibleHaveTownMeeting(const Citizen& c, const TownMeetingData& data);
  static bool IsPossibleJoinTownMeeting(const Citizen& c);
  static bool IsRequestTownMeeting(const Citizen& c, const TownMeeting& meeting);
  static int32_t GetTownMeetingAgreeRate(const Citizen& c, const TownMeetingData& data);
  static bool IsTownMeetingAgree(const Citizen& c, const TownMeeting& meeting);
  static int32_t GetTownMeetingAgreeRatio(const Citizen& c, const TownMeeting& meeting);
  static int32_t GetAuraRate(const Citizen& c);
  static void SetAura(Citizen& c, int32_t aura);
  static void ResetAura(Citizen& c) { c.aura_ = Citizen::AURA::NONE; }

  // ---- Items ----
  static void UseItem(Form* form, Citizen& c, const std::shared_ptr<Item>& item, std::function<void()> callback);
  static void ExecuteUseItem(Form* form, Citizen& c, const std::shared_ptr<Item>& item, int32_t itemNum,
                             const std::vector<CitizenFriend*>* friendList, std::function<void()> callback);
  static void UsePublicItem(Form* form, const std::shared_ptr<Item>& item, int32_t itemNum,
                            std::function<void()> callback);
  // The count of `item` that can be used on the resident now.
  static int32_t GetPossibleUseItemNum(const Item& item, Citizen& c);
  // The resident as the items see it (its parameters, health, friends,
  // money and workplace); valid while `c` is.
  static std::unique_ptr<ItemCitizenTarget> ItemTarget(Citizen& c);
  // `target` pointed at `c`: a view made by ItemTarget is made over, any
  // other (or none) replaced by a new one.
  static void PointItemTarget(std::unique_ptr<ItemCitizenTarget>& target, Citizen& c);

  // ---- Weddings ----
  static int32_t GetMarriedCost();

  // ---- Status icons ----
  static std::vector<int32_t> GetIconList(const Citizen& c);
  // The same written into `icons`, copying nothing; answers the count.
  static constexpr size_t ICON_KINDS = 5;
  static int32_t GetIconList(const Citizen& c, std::array<int32_t, ICON_KINDS>& icons);
};

}  // namespace ardel::game
