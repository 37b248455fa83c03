// The screens the people's rules open over the town: the proposal, talks,
// the wedding scene and the marriage choice, the hobby and vehicle notices,
// the interview, the request lists, the town meeting and the contest, the
// rename, the count picker and the item-use screens. Each screen is pushed
// just above `form` (none: above the running form) and answers through its
// callback as it closes. Every default records the request by the screen's
// class name through ScriptScreenServices (which pushes a registered
// screen); off the device the defaults that decide something answer at once
// as the player would most plainly answer: the proposal draws its outcome
// against the success rate, the marriage keeps the proposer's family name
// and house, the interview and the item-use screens close, and the rename,
// the count picker, the meeting and the contest report nothing done.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/state/Item.h"
#include "game/state/TownMeeting.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class Item;
class MapBuilding;
class TownMeeting;
class Contest;
class ChipModel;

class PeopleScreenServices {
 public:
  using Form = stage::form::FormBase;
  virtual ~PeopleScreenServices() = default;

  // "SubFormProposeTopSub": reports -1 (backed out), 0 success, 1 failure.
  // The request holds the rate and the two residents' ids, tab-separated;
  // the made screen answers through the request (its first number). Without
  // the screen the outcome is drawn at once against the rate.
  virtual void PushProposeTop(Form* form, Citizen& citizen, Citizen& partner, int32_t successRate,
                              std::function<void(int32_t)> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    ScreenRequest request{String(u"SubFormProposeTopSub"), {successRate}, citizen.id_ + String(u"\t") + partner.id_};
    request.answer = [callback](const std::vector<int64_t>& numbers, const String&) {
      if (callback) callback(numbers.empty() ? -1 : static_cast<int32_t>(numbers[0]));
    };
    if (ScriptScreenServices::Get()->Push(request) == nullptr && callback)
      callback(LibRandom::Random(100) < successRate ? 0 : 1);
  }
  // "SubFormTalkSub": one line of a resident, drawn in its own top and hair
  // (`tint`, CitizenData::FigureTint; 0 the kind's own).
  virtual void PushTalk(std::shared_ptr<CitizenData> data, int32_t age, const String& name, const String& text,
                        bool isNotFound, int32_t tint) {
    ARDEL_DEFAULT_SERVED();
    Record(u"SubFormTalkSub", TalkNumbers(data ? data->id_ : -1, age, isNotFound, tint), name + String(u"\t") + text);
  }
  // A resident's line's numbers: its kind, age, whether it is unknown and,
  // when it has its own, its tints.
  static std::vector<int64_t> TalkNumbers(int32_t dataId, int32_t age, bool isNotFound, int32_t tint) {
    std::vector<int64_t> numbers{dataId, age, isNotFound ? 1 : 0};
    if (tint != 0) numbers.push_back(tint);
    return numbers;
  }
  // "SubFormMarryEventSub": the wedding scene; display only. The request's
  // text is the two residents' ids, tab-separated.
  virtual void PushMarryEvent(Citizen& citizen1, Citizen& citizen2) {
    ARDEL_DEFAULT_SERVED();
    Record(u"SubFormMarryEventSub", {}, citizen1.id_ + String(u"\t") + citizen2.id_);
  }
  // "SubFormMarrySub": the couple's family name and the resident whose house
  // they keep, answered once as the player confirms (the request's text is
  // the two ids; its answer the family name and 0 or 1 for whose house).
  // Without the screen the proposer's family name and house are kept at once.
  virtual void PushMarry(Citizen& citizen1, Citizen& citizen2, std::function<void(const String&, Citizen&)> callback) {
    ARDEL_DEFAULT_SERVED();
    const String id1 = citizen1.id_, id2 = citizen2.id_;
    ScreenRequest request{String(u"SubFormMarrySub"), {}, id1 + String(u"\t") + id2};
    request.answer = [callback, id1, id2](const std::vector<int64_t>& numbers, const String& familyName) {
      const bool second = !numbers.empty() && numbers[0] == 1;
      auto keeper = Map::GetCitizen(second ? id2 : id1);
      if (callback && keeper) callback(familyName, *keeper);
    };
    if (ScriptScreenServices::Get()->Push(request) == nullptr && callback) callback(citizen1.familyName_, citizen1);
  }
  // "SubFormGetHobbySub" and "SubFormGetVehicleSub": display only; the
  // request's text is the resident's id.
  virtual void PushGetHobby(Citizen& citizen, std::shared_ptr<HobbyData> hobby) {
    ARDEL_DEFAULT_SERVED();
    Record(u"SubFormGetHobbySub", {hobby ? hobby->id_ : -1}, citizen.id_);
  }
  virtual void PushGetVehicle(Citizen& citizen, std::shared_ptr<ProductData> product) {
    ARDEL_DEFAULT_SERVED();
    Record(u"SubFormGetVehicleSub", {product ? product->id_ : -1}, citizen.id_);
  }
  // "SubFormGetPetSub": a kind of pet new to the town, brought home by the
  // resident; the town's record of it is marked found first. Display only.
  virtual void PushGetPet(Citizen& citizen, std::shared_ptr<ProductData> product) {
    ARDEL_DEFAULT_SERVED();
    Record(u"SubFormGetPetSub", {product ? product->id_ : -1}, citizen.id_);
  }
  // "SubFormCitizenRecruitSub": plays an interview (`ret` 1 a failure).
  virtual void PushCitizenRecruit(Form* form, int32_t ret, std::shared_ptr<ChipModel> chipModel, Citizen& citizen,
                                  int32_t successRate, std::function<void()> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form, (void)chipModel;
    Record(u"SubFormCitizenRecruitSub", {ret, successRate}, citizen.lastName_);
    if (callback) callback();
  }
  // "SubFormFriendListSub" and "SubFormRecruitListSub": the request lists.
  // The friend list's request text is the resident's id; the made screen
  // reports through the request's notice once a confession is played out,
  // a screen not made at once.
  virtual void PushFriendList(Form* form, Citizen& citizen, std::function<void()> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    ScreenRequest request{String(u"SubFormFriendListSub"), {}, citizen.id_, [callback](bool) {
                            if (callback) callback();
                          }};
    if (ScriptScreenServices::Get()->Push(request) == nullptr && callback) callback();
  }
  // The recruiting list's request holds the shops' count and the
  // resident's id (the list takes the shops of the resident's job request);
  // the made screen reports through the notice after each interview, a
  // screen not made at once.
  virtual void PushRecruitList(Form* form, Citizen& citizen, const std::vector<std::shared_ptr<MapBuilding>>& list,
                               std::function<void()> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    ScreenRequest request{
        String(u"SubFormRecruitListSub"), {static_cast<int64_t>(list.size())}, citizen.id_, [callback](bool) {
          if (callback) callback();
        }};
    if (ScriptScreenServices::Get()->Push(request) == nullptr && callback) callback();
  }
  // "SubFormTownMeetingInfoSub" and "SubFormContestTopSub": whether it
  // succeeded.
  virtual void PushTownMeetingInfo(Form* form, std::shared_ptr<TownMeeting> meeting,
                                   const std::vector<std::shared_ptr<TownMeeting>>& meetings,
                                   const std::vector<std::shared_ptr<Citizen>>& citizens,
                                   std::function<void(bool)> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    // The made screen reports through the request's notice; a screen not
    // made reports at once that nothing was held.
    ScreenRequest request{
        String(u"SubFormTownMeetingInfoSub"),
        {static_cast<int64_t>(meetings.size()), static_cast<int64_t>(citizens.size()), MeetingId(meeting)},
        String(),
        callback};
    if (!ScriptScreenServices::Get()->Push(request) && callback) callback(false);
  }
  virtual void PushContestTop(Form* form, Citizen& citizen, std::function<void(bool)> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    // The resident by its id; the made screen reports through the request's
    // notice, a screen not made reports at once that nothing was won.
    ScreenRequest request{String(u"SubFormContestTopSub"), {}, citizen.id_, callback};
    if (!ScriptScreenServices::Get()->Push(request) && callback) callback(false);
  }
  // "SubFormCitizenRenameSub": whether the name changed. The resident by its
  // id; the made screen answers through the request's notice when the
  // player decides (and not at all when the player backs out), a screen
  // not made answers at once that nothing changed.
  virtual void PushRename(Form* form, Citizen& citizen, std::function<void(bool)> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    ScreenRequest request{String(u"SubFormCitizenRenameSub"), {}, citizen.id_, callback};
    if (!ScriptScreenServices::Get()->Push(request) && callback) callback(false);
  }
  // "SubFormPurchaseItemSelectSub" in the use mode: the count chosen (none
  // when the player backs out, which the default does).
  virtual void PushItemCount(Form* form, std::shared_ptr<Item> item, int32_t selectNum, int32_t selectMax,
                             std::function<void(int32_t)> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    // The picker in the use mode reports the count only when one is chosen.
    ScreenRequest request{String(u"SubFormPurchaseItemSelectSub"), {ItemId(item), selectNum, selectMax, 1}, String()};
    if (callback)
      request.answer = [callback](const std::vector<int64_t>& numbers, const String&) {
        if (!numbers.empty()) callback(static_cast<int32_t>(numbers[0]));
      };
    ScriptScreenServices::Get()->Push(request);
  }
  // "SubFormUseItemCitizenSub" for one resident (with the friends an item
  // of friendship may go to) or for every resident concerned.
  virtual void PushUseItem(Form* form, std::shared_ptr<Item> item, Citizen& citizen, int32_t itemNum,
                           const std::vector<CitizenFriend*>* friendList, std::function<void()> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    // The item's id, the count and the mode (1: with the resident's single
    // friends), the resident by its id; the made screen answers as the
    // items act, a screen not made at once.
    ScreenRequest request{
        String(u"SubFormUseItemCitizenSub"), {ItemId(item), itemNum, friendList ? 1 : 0}, citizen.id_};
    if (callback) request.answer = [callback](const std::vector<int64_t>&, const String&) { callback(); };
    if (!ScriptScreenServices::Get()->Push(request) && callback) callback();
  }
  virtual void PushUseItemAll(Form* form, std::shared_ptr<Item> item,
                              const std::vector<std::shared_ptr<Citizen>>& citizens, int32_t itemNum,
                              std::function<void()> callback) {
    ARDEL_DEFAULT_SERVED();
    (void)form;
    // Mode 2: every resident concerned, their ids tab separated.
    String ids;
    for (const auto& c : citizens) {
      if (!c) continue;
      if (!ids.IsNullOrEmpty()) ids = ids + String(u"\t");
      ids = ids + c->id_;
    }
    ScreenRequest request{String(u"SubFormUseItemCitizenSub"), {ItemId(item), itemNum, 2}, ids};
    if (callback) request.answer = [callback](const std::vector<int64_t>&, const String&) { callback(); };
    if (!ScriptScreenServices::Get()->Push(request) && callback) callback();
  }

  // "SubFormInviteResultSub": the invitation's result (`failed` when the
  // satisfaction fell short); `callback` runs as the made screen closes
  // (through the request's notice), at once when no screen was made.
  virtual void PushInviteResult(bool failed, std::shared_ptr<CitizenData> data, int32_t satisfaction,
                                std::function<void()> callback) {
    ARDEL_DEFAULT_SERVED();
    ScreenRequest request{String(u"SubFormInviteResultSub"),
                          {failed ? 1 : 0, data ? data->id_ : -1, satisfaction},
                          String(),
                          [callback](bool) {
                            if (callback) callback();
                          }};
    if (!ScriptScreenServices::Get()->Push(request) && callback) callback();
  }

  static std::shared_ptr<PeopleScreenServices> Get() { return Service<PeopleScreenServices>::Get(); }

 protected:
  // The record id of a topic's master record, -1 for none.
  // The record id of an item's master record, -1 for none.
  static int64_t ItemId(const std::shared_ptr<Item>& item) { return item && item->data_ ? item->data_->id_ : -1; }
  static int64_t MeetingId(const std::shared_ptr<TownMeeting>& meeting) {
    return meeting && meeting->data_ ? meeting->data_->id_ : -1;
  }
  static void Record(const char16_t* name, std::vector<int64_t> args, const String& text) {
    ScriptScreenServices::Get()->Push(ScreenRequest{String(name), std::move(args), text});
  }
};

}  // namespace ardel::game
