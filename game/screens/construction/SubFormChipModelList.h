// The build menu's layout: a window with a two-column scroll list of
// building types under four tabs, an info strip below the list in one of
// four modes, a toggle button for the strip's mode and a search button.
// The rules (the build menu) fill its fields and answer its hooks.
#pragma once

#include <memory>
#include <vector>
#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormChipModelList;
}

class SubFormChipModelList : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CHIP_MODEL_NAME_LIST,
    CHIP_MODEL_SEB_ID_LIST,
    CHIP_MODEL_IMG_ID_LIST,
    HAVE_NUM_LIST,
    CHIP_MODEL_BUILD_COST_LIST,
    HOBBY_ICON_FRAME,
    KIND_NUM,
    VIEW_HAVE_NUM_LIST,
    IS_UNLIMITED_LIST,
    VIEW_CHIP_MODEL_BUILD_COST_LIST,
    IS_POSSIBLE_LIST,
    IS_NEW_LIST,
    VIEW_HOBBY_ICON,
    VIEW_KIND_NUM_LIST,
    IS_WALKABLE_LIST,
    IS_SELECT_TAB_LIST,
    IS_NEW_TAB_LIST,
    VIEW_TAB_NUM,
    TAB_NUM,
    IS_LIST_ZERO,
    VIEW_BOTTOM1,
    VIEW_BOTTOM2,
    VIEW_BOTTOM3,
    VIEW_BOTTOM4,
    VIEW_RANK,
    VIEW_LEVEL,
    BUILDING_NUM,
    BUILDING_RANK,
    CHIP_MODEL_INTRO,
    BUILDING_LEVEL,
    BOTTOM3_TEXT,
    BOTTOM4_TEXT,
    TOGGLE_BTN_TEXT,
    VIEW_POINT_LIST,
    VIEW_PARAM_LIST,
    TEXTS_FOR_TAB,
    IS_JP,
  };
  static constexpr int32_t LIST_UID = 15;
  // The drawing hooks of the row's picture (object 17) and of the cancel
  // button over the tabs.
  static constexpr int32_t HOOK_ROW_PICTURE = 1, HOOK_CANCEL_OVER_TABS = 2;
  // The window's cancel button is drawn smaller than our 32-pixel picture,
  // so that it stays right of the last tab's name ("交通", centred in the
  // tab that reaches under the button).
  static constexpr int16_t CANCEL_SCALE = 75;

  SubFormChipModelList();
  bool Init() override;
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;
  void DrawCancelOverTabs(Graphics& g);
  // Where the row's picture is drawn: the point of sprite `sebId` (frame 0)
  // that puts the union of its layers centred across a box of width w and
  // standing on its bottom (box corner at 0, 0), at `scale` or, for a
  // picture that would reach higher than `room` above the bottom, at the
  // scale that makes it that tall (`scale` is set to the one used). False
  // without the sprite or a drawn layer.
  static bool RowPicturePoint(stage::ui::ResourcePack& pack, int32_t sebId, float& scale, int32_t w, int32_t h,
                              int32_t room, float& x, float& y);

  // ---- per row (the row count is the names' length, 30 while unset) ----
  Array<String> chipModelNameList_;
  Array<int32_t> chipModelSebIdList_, chipModelImgIdList_, haveNumList_, chipModelBuildCostList_, hobbyIconFrame_,
      kindNum_;
  Array<bool> viewHaveNumList_, isUnlimitedList_, viewChipModelBuildCostList_, isPossibleList_, isNewList_,
      viewHobbyIcon_, viewKindNumList_, isWalkableList_;
  // ---- per tab (4) ----
  Array<bool> isSelectTabList_, isNewTabList_, viewTabNum_;
  Array<int32_t> tabNum_;
  // ---- single values ----
  bool isListZero_ = false, viewBottom1_ = false, viewBottom2_ = false, viewBottom3_ = false, viewBottom4_ = false,
       viewRank_ = false, viewLevel_ = false;
  int32_t buildingNum_ = 0, buildingRank_ = 0;
  String chipModelIntro_ = MyFormBase::LT(u"0"), buildingLevel_ = MyFormBase::LT(u"0"),
         bottom3Text_ = MyFormBase::LT(u"0"), bottom4Text_ = MyFormBase::LT(u"0"),
         toggleBtnText_ = MyFormBase::LT(u"0");
  // ---- per point kind (4) and per parameter (4) ----
  Array<bool> viewPointList_ = Array<bool>(4), viewParamList_ = Array<bool>(4);
  // The tab names.
  Array<String> textsForTab126_{u"建築", u"店舗", u"設備", u"交通"};
  // A price is drawn in the number pictures with their "万" in Japanese,
  // and as a text in the other languages' money ("1,500G").
  bool isJp_ = MyFormBase::Jp();
};

// The build menu: lists the found building types by tab with the special
// operations (remove, relocate, land height, road, slope, distribution map)
// at the head of the first tab, fills the info strip of the selected type,
// and on a decision puts the town screen into the matching state and makes
// it the top form (closing every screen above it). The land-height choice
// and the road and slope chooser are pushed above it first.
class ChipModel;

class SubFormChipModelListSub : public SubFormChipModelList {
 public:
  static constexpr int32_t TAB_MAX = 4;
  struct StructChipModel {
    enum class TYPE : int32_t {
      DESTROY = 0,
      REPLACE = 1,
      CHANGE_LAYER = 2,
      ROAD = 3,
      SLOPE = 4,
      ANALYTICS = 5,
      CHIP = 6,
      MAX = 7
    };
    TYPE type_ = TYPE::CHIP;
    std::shared_ptr<ChipModel> chipModel_;
  };
  // The info strip's modes and their toggle labels.
  static constexpr const char16_t* BOTTOM_TEXT[4] = {u"説明", u"ランク", u"地価", u"影響"};

  SubFormChipModelListSub();

  // 0 the lineup, 1 the types whose name holds `name` (no roads or
  // slopes), anything else the found, listed types unsorted.
  static std::vector<std::shared_ptr<ChipModel>> GetChipModelList(int32_t value, const String& name);
  // Whether `name` holds `text`, ignoring case and full- or half-width
  // forms, and hiragana against katakana when `ignoreKana`.
  static bool NameContains(const String& name, const String& text, bool ignoreKana);
  void InitToggle();
  void InitStructChipModelList();
  void InitChipModelList();
  void SwitchTab(int32_t tab);
  void GameFormChangeState(int32_t state);

  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormChipModelList::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override;
  void OnSelectedTab0(int32_t id) override;

  int32_t BOTTOM_MAX = 4;
  std::vector<std::vector<StructChipModel>> structChipModelList_;
  int32_t tab_ = 0;
  std::vector<std::shared_ptr<ChipModel>> chipModelList_;
  Array<int32_t> buildingNumList_;
  int32_t bottomIndex_ = 0;
  // The info mode last chosen in this run of the application (not saved).
  static inline int32_t chipModelListBottomIndex_ = 0;

 private:
  void OnSortResult(int32_t result, const String& text);
  // The selected row's entry of the shown tab, or none.
  const StructChipModel* SelectedEntry();
};

}  // namespace ardel::game
