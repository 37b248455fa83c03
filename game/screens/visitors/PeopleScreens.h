// The program's screens of the people's rules: each request goes to the
// screen registered under its class name, its answer wired to the
// request's notice or answer. A screen that only shows something is asked
// for by name whether or not it is built yet (the registry notes what it
// could not open); a screen that decides something and is not built yet
// answers as the built-in default does, so the rule it belongs to goes on.
#pragma once

#include <memory>

#include "game/people/services/PeopleScreenServices.h"

namespace ardel::game {

class ProgramPeopleScreens : public PeopleScreenServices {
 public:
  // Installed once over the built-in defaults (installing again keeps it).
  static void Install();

  void PushProposeTop(Form* form, Citizen& citizen, Citizen& partner, int32_t successRate,
                      std::function<void(int32_t)> callback) override;
  void PushTalk(std::shared_ptr<CitizenData> data, int32_t age, const String& name, const String& text, bool isNotFound,
                int32_t tint) override;
  void PushMarryEvent(Citizen& citizen1, Citizen& citizen2) override;
  void PushMarry(Citizen& citizen1, Citizen& citizen2, std::function<void(const String&, Citizen&)> callback) override;
  void PushGetHobby(Citizen& citizen, std::shared_ptr<HobbyData> hobby) override;
  void PushGetVehicle(Citizen& citizen, std::shared_ptr<ProductData> product) override;
  void PushGetPet(Citizen& citizen, std::shared_ptr<ProductData> product) override;
  void PushCitizenRecruit(Form* form, int32_t ret, std::shared_ptr<ChipModel> chipModel, Citizen& citizen,
                          int32_t successRate, std::function<void()> callback) override;
  void PushFriendList(Form* form, Citizen& citizen, std::function<void()> callback) override;
  void PushRecruitList(Form* form, Citizen& citizen, const std::vector<std::shared_ptr<MapBuilding>>& list,
                       std::function<void()> callback) override;
  void PushTownMeetingInfo(Form* form, std::shared_ptr<TownMeeting> meeting,
                           const std::vector<std::shared_ptr<TownMeeting>>& meetings,
                           const std::vector<std::shared_ptr<Citizen>>& citizens,
                           std::function<void(bool)> callback) override;
  void PushContestTop(Form* form, Citizen& citizen, std::function<void(bool)> callback) override;
  void PushRename(Form* form, Citizen& citizen, std::function<void(bool)> callback) override;
  void PushItemCount(Form* form, std::shared_ptr<Item> item, int32_t selectNum, int32_t selectMax,
                     std::function<void(int32_t)> callback) override;
  void PushUseItem(Form* form, std::shared_ptr<Item> item, Citizen& citizen, int32_t itemNum,
                   const std::vector<CitizenFriend*>* friendList, std::function<void()> callback) override;
  void PushUseItemAll(Form* form, std::shared_ptr<Item> item, const std::vector<std::shared_ptr<Citizen>>& citizens,
                      int32_t itemNum, std::function<void()> callback) override;
  void PushInviteResult(bool failed, std::shared_ptr<CitizenData> data, int32_t satisfaction,
                        std::function<void()> callback) override;
};

}  // namespace ardel::game
