// A resident's social rules: friend entries and the friendship they hold,
// the proposal that makes a friend a partner, the engagement and the
// marriage, and the family list of partner, parents, grandparents and
// children.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/map/services/Citizen.h"

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class Friendship {
 public:
  Friendship() = delete;

  static constexpr int32_t PROPOSE_RATE = 100, PROPOSE_THRESHOLD = 40, PROPOSE_MANUAL_THRESHOLD = 20,
                           PROPOSE_FAILED_DOWN_FRIENDSHIP = -10, PROPOSE_WAIT_PERIOD = 3, PARTNER_PERIOD_MARRIED = 2,
                           PROPOSE_POPUP_FRIENDSHIP = 20;
  // The heart gauge of a friend entry: the partner, family or the same
  // gender, a possible romance.
  static constexpr int32_t HEART_PARTNER = 16, HEART_ROMANCE = 17, HEART_FAMILY = 18;
  // What the proposal screen reports.
  struct RESULT {
    enum : int32_t { NONE = -1, SUCCESS = 0, FAILED = 1 };
  };

  // ---- Friends ----
  static bool IsSingle(const Citizen& c);
  static bool IsPossibleMakeFriend(const Citizen& c);
  static CitizenFriend* GetFriend(const Citizen& c, const String& citizenId);
  static bool IsFriend(const Citizen& c, const String& citizenId) { return GetFriend(c, citizenId) != nullptr; }
  // The friend's resident from the map's index; none once it left town.
  static std::shared_ptr<Citizen> FriendCitizen(const CitizenFriend& f);
  static bool IsLiving(const CitizenFriend& f) { return FriendCitizen(f) != nullptr; }
  // Entries whose resident lives in town and is single, in list order.
  static std::vector<CitizenFriend*> GetSingleFriendList(const Citizen& c);
  // A new entry (friendship 0) unless one with that id exists.
  static void AddFriend(Citizen& c, std::shared_ptr<CitizenData> data, const String& citizenId);
  static bool IsFriendshipMax(const Citizen& c, const String& citizenId);
  static bool IsFriendshipMax(const CitizenFriend& f) { return f.friendship_ >= CitizenFriend::FRIENDSHIP_MAX; }
  // The gain that meeting `other` gives: from its parameter 2 and its
  // personality's base gain.
  static int32_t GetAddFriendship(const Citizen& other);
  static int32_t GetAddFriendship(int32_t param, int32_t baseAddValue);
  // Changes this resident's friendship toward one friend (both single, the
  // friend in town); raises the proposal notice once per friend.
  static void AddFriendship(Citizen& c, const String& citizenId, int32_t value);
  // The entry's own change, within 0..100.
  static void AddFriendship(CitizenFriend& f, int32_t value);
  // `owner` is the resident whose friend list holds `f`.
  static int32_t GetHeartGaugeImgId(const CitizenFriend& f, const Citizen& owner);
  // The frames of the game pack's friendship animation (0 without it): a
  // friendship gain's pop-up lasts twice as long, and the walker waits for it.
  static int32_t GetPopUpFrames();

  // ---- Proposals ----
  static int32_t GetProposeThreshold(bool isAuto) { return isAuto ? PROPOSE_THRESHOLD : PROPOSE_MANUAL_THRESHOLD; }
  static bool IsOverProposeThreshold(const CitizenFriend& f, bool isAuto) {
    return f.friendship_ >= GetProposeThreshold(isAuto);
  }
  static bool IsPossiblePropose(const Citizen& c, const CitizenFriend& f, bool isAuto);
  static std::vector<CitizenFriend*> GetProposeList(const Citizen& c, bool isAuto);
  static int32_t GetProposeSuccessRate(const CitizenFriend& f);
  static int32_t GetProposeRate();
  // The success rate of `c` proposing to the friend of entry `myFriend`.
  static int32_t GetProposeSuccessRate(const Citizen& c, const CitizenFriend& myFriend);
  // Plays a proposal through the proposal screen pushed above `form` (none:
  // on top); `callback` (may be empty) runs first on SUCCESS or FAILED.
  static void ExecutePropose(stage::form::FormBase* form, Citizen& c, const String& friendId,
                             std::function<void()> callback);
  // The outcome the proposal screen reported (NONE changes nothing).
  static void ApplyProposeResult(Citizen& c, Citizen& partner, int32_t result);
  // The house's proposal at hour 11 for a single resident; false when it
  // has no candidate.
  static bool AutoPropose(stage::form::FormBase* form, Citizen& c);
  // Its two halves: the friend the house picks (none without a candidate)
  // and the proposal to it with the marks that follow.
  static CitizenFriend* PickAutoPropose(const Citizen& c);
  static void ExecuteAutoPropose(stage::form::FormBase* form, Citizen& c, const String& friendId);

  // ---- Partners and marriage ----
  static CitizenFriend* GetPartner(const Citizen& c);
  static bool HasPartner(const Citizen& c) { return GetPartner(c) != nullptr; }
  static bool IsPartner(const Citizen& c, const String& citizenId);
  static void SetPartner(Citizen& c, const String& partnerCitizenId);
  // Two residents who move in as a couple: friends of each other at the
  // full friendship and partners both ways.
  static void PairAsCouple(Citizen& a, Citizen& b);
  static CitizenGeneration* GetMarriedPartner(const Citizen& c);
  static bool IsMarried(const Citizen& c) { return GetMarriedPartner(c) != nullptr; }
  static bool IsPossibleMarried(const Citizen& c);
  static bool IsHouseFull(const Citizen& c);
  static void Married(Citizen& c, const Citizen& partner);

  // ---- Family ----
  static void AddGeneration(Citizen& c, const Citizen& relative, int32_t generationType);
  static void AddGeneration(Citizen& c, const String& name, std::shared_ptr<CitizenData> data, int32_t generationType,
                            const String& citizenId);
  static void UpdateGeneration(Citizen& c);
  static bool IsFamily(const Citizen& c, const Citizen& other);
};

}  // namespace ardel::game
