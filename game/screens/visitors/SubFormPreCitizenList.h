// The applicants for an empty house: a paged window with one empty house of
// the town a page, its applicant groups one a row (the lead's head, rank
// and balloon, the partner's head, the living bonus), the decline button,
// and for a house nobody applies for yet its land price and comfort. The
// fields class holds the fields the table reads; the rules
// (SubFormPreCitizenListSub) fill them from the house and carry out the
// move-in of the group the player chooses: the house's new model, the new
// residents, the pair's marriage, the living bonus, the other groups sent
// away and one announcement a newcomer.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/people/MoveIn.h"

namespace ardel::game {

class Map;
class MapBuilding;
class SubFormCommandSub;

namespace layout {
extern const Layout kSubFormPreCitizenList;
}

class SubFormPreCitizenList : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    CITIZEN1_HEAD_IMG_ID_LIST,
    CITIZEN1_LEVEL_LIST,
    LIVING_BONUS_TEXT_LIST,
    LAND_PRICE,
    COMFORTABLE_LIVING,
    CITIZEN1_FUKIDASHI_LIST,
    VIEW_GENELATION_COUNT_LIST,
    GENELATION_COUNT_LIST,
    VIEW_CITIZEN2_LIST,
    CITIZEN2_HEAD_IMG_ID_LIST,
    HOUSE_IMG_ID_LIST,
    IS_LIST_ZERO,
    HAS_LIST,
    TITLE,
    CITIZEN1_TINT_LIST,
    CITIZEN2_TINT_LIST,
  };
  static constexpr KeyID KEY_DECLINE = KeyID::_1, KEY_ITEM = KeyID::_2;
  static constexpr KeyID KEY_PAGE_LEFT = KeyID::_8, KEY_PAGE_RIGHT = KeyID::_9;
  static constexpr int32_t UID_LIST = 5, UID_DECLINE = 14, UID_ITEM = 43, UID_EMPTY = 47;

  SubFormPreCitizenList();
  bool Update() override;

  Array<int32_t> citizen1HeadImgIdList_;
  Array<String> citizen1NameList_;
  bool isListZero_ = false;
  Array<int32_t> citizen1LevelList_;
  Array<String> livingBonusTextList_;
  int32_t landPrice_ = 0, comfortableLiving_ = 0;
  Array<String> citizen1FukidashiList_;
  Array<bool> viewGenelationCountList_;
  Array<int32_t> genelationCountList_;
  Array<bool> viewCitizen2List_;
  Array<int32_t> citizen2HeadImgIdList_;
  Array<String> citizen2NameList_;
  Array<int32_t> citizen2LevelList_;
  Array<String> citizen2FukidashiList_;
  Array<int32_t> houseImgIdList_;
  // Each member's top and hair (CitizenData::FigureTint), as it will walk
  // once moved in; no second member: 0.
  Array<int32_t> citizen1TintList_, citizen2TintList_;

 private:
  // The window's title with its page ("入居希望者 2 / 3").
  String title_;
  bool hasList_ = true;
};

class SubFormPreCitizenListSub : public SubFormPreCitizenList {
 public:
  // The applicants of `building`, paging through the empty houses of `map`.
  SubFormPreCitizenListSub(std::shared_ptr<Map> map, std::vector<std::shared_ptr<MapBuilding>> buildingList,
                           const std::shared_ptr<MapBuilding>& building);

  void Draw(Graphics& g) override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnClick(KeyID keyId) override;
  using SubFormPreCitizenList::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormPreCitizenList::OnTouch(keyId), false; }
  void OnChangedKeyFocus(const KeyFocusRect& keyFocusRect) override;

  // The rows of the shown house.
  void InitPreCitizenList();
  // The shown house (none without pages).
  std::shared_ptr<MapBuilding> Shown() const;
  // The move-in of group `id` of the shown house, its announcements pushed
  // above this screen and the reward above the town; false (nothing
  // changed) when it cannot be carried out.
  bool MoveInGroup(int32_t id);

  std::shared_ptr<Map> map_;
  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  std::vector<MoveIn::LivingBonus> livingBonusList_;
  // The house's command pop-up opened from here, while it exists.
  std::shared_ptr<SubFormCommandSub> commandSub_;

 private:
  bool closing_ = false;
};

// Registers the makers of the applicants screen ("SubFormPreCitizenListSub",
// for the empty house at (x, y) of map `mapIdx`).
void RegisterMoveInScreens();

}  // namespace ardel::game
