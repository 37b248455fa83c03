// The negotiator choice: the instruction strip with the guide and its
// balloon, the owner panel (the owner waiting under its balloon, the
// satisfaction gauge and number, the name, the hobby and the personality),
// the list of candidate residents (head, match mark, name, hobby icon and
// name, personality) and the hint line at the bottom.
#pragma once

#include <functional>
#include <memory>
#include <vector>
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerDealCitizenList;
}

class SubFormOwnerDealCitizenList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CITIZEN_HEAD_IMG_IDS,
    CITIZEN_NAMES,
    VIEW_HOBBY_ICONS,
    HOBBY_ICONS,
    HOBBY_NAMES,
    PERSONALITY_NAMES,
    VIEW_HINTS,
    HINT_TEXT,
    OWNER_NAME,
    OWNER_IMG_ID,
    OWNER_SATISFACTION,
    OWNER_HOBBY_ICON,
    OWNER_HOBBY_NAME,
    OWNER_PERSONALITY_NAME,
    VIEW_OWNER_HOBBY_ICON,
    CITIZEN_TINTS,
  };
  enum TimeLineEventId : int32_t { NONE_ID = -1, normal = 0, team = 1, MAX_ID = 2 };
  static constexpr int32_t VISIBLE_ROWS = 6;

  SubFormOwnerDealCitizenList();

  // `citizenTintList_`: each one's top and hair (CitizenData::FigureTint).
  Array<int32_t> citizenHeadImgIdList_, citizenTintList_;
  Array<String> citizenNameList_;
  Array<bool> viewHobbyIconList_;
  Array<int32_t> hobbyIconList_;
  Array<String> hobbyNameList_;
  Array<String> personalityNameList_;
  Array<bool> viewHintList_;
  String hintText_ = MyFormBase::LT(u"0");
  String ownerName_ = MyFormBase::LT(u"0");
  int32_t ownerImgId_ = -1;
  float ownerGaugeValue_ = 0;
  int32_t ownerSatisfaction_ = 0;
  int32_t ownerHobbyIcon_ = 0;
  String ownerHobbyName_ = MyFormBase::LT(u"0");
  String ownerPersonalityName_ = MyFormBase::LT(u"0");
  bool viewOwnerHobbyIcon_ = false;

 protected:
  // Scrolling only with more than six rows.
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

// The negotiator choice's rules: the candidate rows (each resident's head,
// name, hobby and personality, coloured where they match the owner's once
// the owner has been dealt with, and the mark where both match), the owner
// panel (its traits hidden on the first deal of the first play-through),
// the music, and the choice, reported through the callback before the
// screen closes. No key closes it otherwise.
class Citizen;
class Owner;

class SubFormOwnerDealCitizenListSub : public SubFormOwnerDealCitizenList {
 public:
  using callback = std::function<void(const std::shared_ptr<Citizen>&)>;

  SubFormOwnerDealCitizenListSub(Owner& owner, std::vector<std::shared_ptr<Citizen>> citizenList, callback callback);

  // "<co=4040ff>" text "</co>" when `colored`, else the text.
  static String GetColoredText(const String& text, bool colored);
  // Every adult and aged resident of the town's maps, in list order.
  static std::vector<std::shared_ptr<Citizen>> Candidates();

  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnTouch(KeyID keyId) override { return SubFormOwnerDealCitizenList::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormOwnerDealCitizenList::OnTouch(keyId), false; }
  // The screen is left only by choosing a negotiator: on top, the back key
  // does nothing (it neither closes the screen nor asks to quit the game).
  bool ProcessBackKey() override { return IsTopForm() || SubFormOwnerDealCitizenList::ProcessBackKey(); }

  Owner* owner_;
  std::vector<std::shared_ptr<Citizen>> citizenList_;
  callback callback_;
};

}  // namespace ardel::game
