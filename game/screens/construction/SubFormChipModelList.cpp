// The build menu's generated class: its fields bound to the layout and the
// press pictures of the toggle and search buttons.
#include "game/screens/construction/SubFormChipModelList.h"

#include "game/forms/layout/Res.h"

namespace ardel::game {

SubFormChipModelList::SubFormChipModelList() : LayoutScreen(layout::kSubFormChipModelList) {
  Bind(CHIP_MODEL_NAME_LIST, chipModelNameList_);
  Bind(CHIP_MODEL_SEB_ID_LIST, chipModelSebIdList_);
  Bind(CHIP_MODEL_IMG_ID_LIST, chipModelImgIdList_);
  Bind(HAVE_NUM_LIST, haveNumList_);
  Bind(CHIP_MODEL_BUILD_COST_LIST, chipModelBuildCostList_);
  Bind(HOBBY_ICON_FRAME, hobbyIconFrame_);
  Bind(KIND_NUM, kindNum_);
  Bind(VIEW_HAVE_NUM_LIST, viewHaveNumList_);
  Bind(IS_UNLIMITED_LIST, isUnlimitedList_);
  Bind(VIEW_CHIP_MODEL_BUILD_COST_LIST, viewChipModelBuildCostList_);
  Bind(IS_POSSIBLE_LIST, isPossibleList_);
  Bind(IS_NEW_LIST, isNewList_);
  Bind(VIEW_HOBBY_ICON, viewHobbyIcon_);
  Bind(VIEW_KIND_NUM_LIST, viewKindNumList_);
  Bind(IS_WALKABLE_LIST, isWalkableList_);
  Bind(IS_SELECT_TAB_LIST, isSelectTabList_);
  Bind(IS_NEW_TAB_LIST, isNewTabList_);
  Bind(VIEW_TAB_NUM, viewTabNum_);
  Bind(TAB_NUM, tabNum_);
  Bind(IS_LIST_ZERO, isListZero_);
  Bind(VIEW_BOTTOM1, viewBottom1_);
  Bind(VIEW_BOTTOM2, viewBottom2_);
  Bind(VIEW_BOTTOM3, viewBottom3_);
  Bind(VIEW_BOTTOM4, viewBottom4_);
  Bind(VIEW_RANK, viewRank_);
  Bind(VIEW_LEVEL, viewLevel_);
  Bind(BUILDING_NUM, buildingNum_);
  Bind(BUILDING_RANK, buildingRank_);
  Bind(CHIP_MODEL_INTRO, chipModelIntro_);
  Bind(BUILDING_LEVEL, buildingLevel_);
  Bind(BOTTOM3_TEXT, bottom3Text_);
  Bind(BOTTOM4_TEXT, bottom4Text_);
  Bind(TOGGLE_BTN_TEXT, toggleBtnText_);
  Bind(VIEW_POINT_LIST, viewPointList_);
  Bind(VIEW_PARAM_LIST, viewParamList_);
  Bind(TEXTS_FOR_TAB, textsForTab126_);
}

// After the shared set-up: the toggle (key 6, NINE_SLICE_11 as nine slices
// of 74 x 29 from a 30 x 30 source) and search (key 5, RESEARCH 40 x 30)
// press pictures.
bool SubFormChipModelList::Init() {
  const bool result = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_6, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_11, 74, 29, 0, 0, true, 30, 30,
                   true);
  RegisterKeyImage(KeyID::_5, layout::PACK::GAME, Res::RESGAME_IMG::RESEARCH, 40, 30, 0, 0, false, -1, -1, false);
  return result;
}

}  // namespace ardel::game
