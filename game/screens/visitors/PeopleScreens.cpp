// The program's screens of the people's rules, by class name through the
// screen registry.
#include "game/screens/visitors/PeopleScreens.h"

#include "game/data/ChipModelData.h"
#include "game/map/ChipModel.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
// Asked before a request is made, so that a method can hand over to the base class when the
// registry does not know the screen's name.
bool Built(const char16_t* name) { return static_cast<bool>(ScreenRegistry::Find(String(name))); }
// The result is tested as a flag by the callers: when it is empty no screen will report back, so
// they run the callback themselves and the game's flow goes on.
ScriptScreenServices::FormRef Ask(ScreenRequest request) { return ScriptScreenServices::Get()->Push(request); }
// The request's notice runs `callback` once, as the screen closes.
std::function<void(bool)> Once(std::function<void()> callback) {
  // The closing flag is dropped, as these callbacks take no argument. The callback is captured by
  // value because it runs long after the pushing method has returned.
  return [callback](bool) {
    // Calling an empty std::function throws, hence the test here and in the other methods.
    if (callback) callback();
  };
}
}  // namespace

// May be called repeatedly: a service of this class already in place is kept, while none at all or
// one of another class is replaced.
void ProgramPeopleScreens::Install() {
  if (!std::dynamic_pointer_cast<ProgramPeopleScreens>(Service<PeopleScreenServices>::Installed()))
    Service<PeopleScreenServices>::Install(std::make_shared<ProgramPeopleScreens>());
}

// `form` is needed only by the base class's version; the request does without it. The citizen's id
// comes first in the tab-separated text and the partner's second, and swapping them would swap the
// roles.
void ProgramPeopleScreens::PushProposeTop(Form* form, Citizen& citizen, Citizen& partner, int32_t successRate,
                                          std::function<void(int32_t)> callback) {
  if (!Built(u"SubFormProposeTopSub"))
    return PeopleScreenServices::PushProposeTop(form, citizen, partner, successRate, std::move(callback));
  ScreenRequest r{String(u"SubFormProposeTopSub"), {successRate}, citizen.id_ + String(u"\t") + partner.id_};
  r.answer = [callback](const std::vector<int64_t>& numbers, const String&) {
    // An answer without numbers is passed on as -1, the same value the caller gets when the screen
    // could not be pushed.
    if (callback) callback(numbers.empty() ? -1 : static_cast<int32_t>(numbers[0]));
  };
  // `r` is moved away here, but `callback` was copied into the answer and is still usable.
  if (!Ask(std::move(r)) && callback) callback(-1);
}

// Nothing is reported back, so a failed push is simply dropped. A talk without citizen data
// carries -1 as its id, and the name goes before the tab, the spoken text after it.
void ProgramPeopleScreens::PushTalk(std::shared_ptr<CitizenData> data, int32_t age, const String& name,
                                    const String& text, bool isNotFound, int32_t tint) {
  Ask(ScreenRequest{String(u"SubFormTalkSub"), TalkNumbers(data ? data->id_ : -1, age, isNotFound, tint),
                    name + String(u"\t") + text});
}

void ProgramPeopleScreens::PushMarryEvent(Citizen& citizen1, Citizen& citizen2) {
  Ask(ScreenRequest{String(u"SubFormMarryEventSub"), {}, citizen1.id_ + String(u"\t") + citizen2.id_});
}

// The answer brings the family name as text and, as its first number, which of the two is handed
// to the callback with it.
void ProgramPeopleScreens::PushMarry(Citizen& citizen1, Citizen& citizen2,
                                     std::function<void(const String&, Citizen&)> callback) {
  if (!Built(u"SubFormMarrySub")) return PeopleScreenServices::PushMarry(citizen1, citizen2, std::move(callback));
  // The ids are copied because the answer comes after this call has returned, when the two
  // references may no longer be valid.
  const String id1 = citizen1.id_, id2 = citizen2.id_;
  ScreenRequest r{String(u"SubFormMarrySub"), {}, id1 + String(u"\t") + id2};
  r.answer = [callback, id1, id2](const std::vector<int64_t>& numbers, const String& familyName) {
    // Only a first number of 1 chooses the second citizen: {1} gives id2, while {0} or an empty
    // answer gives id1.
    auto keeper = Map::GetCitizen(!numbers.empty() && numbers[0] == 1 ? id2 : id1);
    // The citizen is looked up afresh by id, and if the map no longer has it the callback does not
    // run.
    if (callback && keeper) callback(familyName, *keeper);
  };
  // Without a screen the first citizen and its present family name are used at once, while the
  // references still hold.
  if (!Ask(std::move(r)) && callback) callback(citizen1.familyName_, citizen1);
}

// A null hobby is sent as -1; the vehicle and pet requests below treat a null product the same
// way.
void ProgramPeopleScreens::PushGetHobby(Citizen& citizen, std::shared_ptr<HobbyData> hobby) {
  Ask(ScreenRequest{String(u"SubFormGetHobbySub"), {hobby ? hobby->id_ : -1}, citizen.id_});
}

void ProgramPeopleScreens::PushGetVehicle(Citizen& citizen, std::shared_ptr<ProductData> product) {
  Ask(ScreenRequest{String(u"SubFormGetVehicleSub"), {product ? product->id_ : -1}, citizen.id_});
}

void ProgramPeopleScreens::PushGetPet(Citizen& citizen, std::shared_ptr<ProductData> product) {
  Ask(ScreenRequest{String(u"SubFormGetPetSub"), {product ? product->id_ : -1}, citizen.id_});
}

void ProgramPeopleScreens::PushCitizenRecruit(Form* form, int32_t ret, std::shared_ptr<ChipModel> chipModel,
                                              Citizen& citizen, int32_t successRate, std::function<void()> callback) {
  if (!Built(u"SubFormCitizenRecruitSub"))
    return PeopleScreenServices::PushCitizenRecruit(form, ret, std::move(chipModel), citizen, successRate,
                                                    std::move(callback));
  // Both the model and its data may be null; either case is sent as -1.
  const int64_t modelId = chipModel && chipModel->data_ ? chipModel->data_->id_ : -1;
  // Once(callback) takes a copy, so the original is still there to be run directly when the push
  // fails. Exactly one of the two paths is meant for each call.
  if (!Ask(ScreenRequest{
          String(u"SubFormCitizenRecruitSub"), {ret, successRate, modelId}, citizen.id_, Once(callback)}) &&
      callback)
    callback();
}

void ProgramPeopleScreens::PushFriendList(Form* form, Citizen& citizen, std::function<void()> callback) {
  if (!Built(u"SubFormFriendListSub")) return PeopleScreenServices::PushFriendList(form, citizen, std::move(callback));
  if (!Ask(ScreenRequest{String(u"SubFormFriendListSub"), {}, citizen.id_, Once(callback)}) && callback) callback();
}

// The request carries only the number of buildings, not the buildings; the whole list goes only to
// the base class's version.
void ProgramPeopleScreens::PushRecruitList(Form* form, Citizen& citizen,
                                           const std::vector<std::shared_ptr<MapBuilding>>& list,
                                           std::function<void()> callback) {
  if (!Built(u"SubFormRecruitListSub"))
    return PeopleScreenServices::PushRecruitList(form, citizen, list, std::move(callback));
  if (!Ask(ScreenRequest{
          String(u"SubFormRecruitListSub"), {static_cast<int64_t>(list.size())}, citizen.id_, Once(callback)}) &&
      callback)
    callback();
}

void ProgramPeopleScreens::PushTownMeetingInfo(Form* form, std::shared_ptr<TownMeeting> meeting,
                                               const std::vector<std::shared_ptr<TownMeeting>>& meetings,
                                               const std::vector<std::shared_ptr<Citizen>>& citizens,
                                               std::function<void(bool)> callback) {
  (void)form;
  // The numbers are read by position: meetings, citizens, then the chosen meeting's id. The
  // callback is the closing notice itself and receives its flag directly, without Once.
  ScreenRequest r{String(u"SubFormTownMeetingInfoSub"),
                  {static_cast<int64_t>(meetings.size()), static_cast<int64_t>(citizens.size()), MeetingId(meeting)},
                  String(),
                  callback};
  // A screen that did not open counts as closed with false, as in the contest and rename requests
  // below.
  if (!Ask(std::move(r)) && callback) callback(false);
}

void ProgramPeopleScreens::PushContestTop(Form* form, Citizen& citizen, std::function<void(bool)> callback) {
  (void)form;
  if (!Ask(ScreenRequest{String(u"SubFormContestTopSub"), {}, citizen.id_, callback}) && callback) callback(false);
}

void ProgramPeopleScreens::PushRename(Form* form, Citizen& citizen, std::function<void(bool)> callback) {
  if (!Built(u"SubFormCitizenRenameSub")) return PeopleScreenServices::PushRename(form, citizen, std::move(callback));
  if (!Ask(ScreenRequest{String(u"SubFormCitizenRenameSub"), {}, citizen.id_, callback}) && callback) callback(false);
}

void ProgramPeopleScreens::PushItemCount(Form* form, std::shared_ptr<Item> item, int32_t selectNum, int32_t selectMax,
                                         std::function<void(int32_t)> callback) {
  if (!Built(u"SubFormPurchaseItemSelectSub"))
    return PeopleScreenServices::PushItemCount(form, std::move(item), selectNum, selectMax, std::move(callback));
  // The picker's args: the item's id, the count shown first, the most, the
  // use mode.
  ScreenRequest r{String(u"SubFormPurchaseItemSelectSub"), {ItemId(item), selectNum, selectMax, 1}, String()};
  r.answer = [callback](const std::vector<int64_t>& numbers, const String&) {
    // An empty answer leaves the callback uncalled, unlike PushProposeTop, which passes -1. A
    // caller must not rely on hearing back.
    if (callback && !numbers.empty()) callback(static_cast<int32_t>(numbers[0]));
  };
  Ask(std::move(r));
}

void ProgramPeopleScreens::PushUseItem(Form* form, std::shared_ptr<Item> item, Citizen& citizen, int32_t itemNum,
                                       const std::vector<CitizenFriend*>* friendList, std::function<void()> callback) {
  if (!Built(u"SubFormUseItemCitizenSub"))
    return PeopleScreenServices::PushUseItem(form, std::move(item), citizen, itemNum, friendList, std::move(callback));
  // The use screen's args: the item's id, the count, the mode (1: with the
  // resident's single friends); the resident by its id.
  // The screen answers as the items act.
  ScreenRequest r{String(u"SubFormUseItemCitizenSub"), {ItemId(item), itemNum, friendList ? 1 : 0}, citizen.id_};
  // Set as the answer and not as the closing notice, so the callback follows the items' effect and
  // not the screen's end. It is attached only when there is one, which is why the lambda calls it
  // untested.
  if (callback) r.answer = [callback](const std::vector<int64_t>&, const String&) { callback(); };
  if (!Ask(std::move(r)) && callback) callback();
}

void ProgramPeopleScreens::PushUseItemAll(Form* form, std::shared_ptr<Item> item,
                                          const std::vector<std::shared_ptr<Citizen>>& citizens, int32_t itemNum,
                                          std::function<void()> callback) {
  if (!Built(u"SubFormUseItemCitizenSub"))
    return PeopleScreenServices::PushUseItemAll(form, std::move(item), citizens, itemNum, std::move(callback));
  // Mode 2: every resident concerned, their ids tab separated.
  String ids;
  // Null citizens are skipped, and the tab is added only once `ids` holds something, so a null at
  // the start leaves no leading tab: null, "a", "b" becomes "a", tab, "b".
  for (const auto& c : citizens) {
    if (!c) continue;
    if (!ids.IsNullOrEmpty()) ids = ids + String(u"\t");
    ids = ids + c->id_;
  }
  // The screen is the one PushUseItem asks for; the third number tells it that the text is a list
  // of ids and not a single one.
  ScreenRequest r{String(u"SubFormUseItemCitizenSub"), {ItemId(item), itemNum, 2}, ids};
  if (callback) r.answer = [callback](const std::vector<int64_t>&, const String&) { callback(); };
  if (!Ask(std::move(r)) && callback) callback();
}

// The outcome travels as 1 for failed and 0 otherwise, followed by the citizen data's id, or -1
// without data, and the satisfaction. The callback runs on closing, or at once if nothing opened.
void ProgramPeopleScreens::PushInviteResult(bool failed, std::shared_ptr<CitizenData> data, int32_t satisfaction,
                                            std::function<void()> callback) {
  if (!Ask(ScreenRequest{String(u"SubFormInviteResultSub"),
                         {failed ? 1 : 0, data ? data->id_ : -1, satisfaction},
                         String(),
                         Once(callback)}) &&
      callback)
    callback();
}

}  // namespace ardel::game
