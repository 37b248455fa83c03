// The layout of SubFormChipModelList: the window with the list (its row and
// tab templates) and the four strips, then the toggle button and the search
// button along the game view's bottom edge.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/construction/SubFormChipModelList.h"

namespace ardel::game::layout {

namespace chip_model_list {
using F = SubFormChipModelList::FIELD;
using ID = RuDoviRediro::Key::ID;
using W = Res::RESWINDOW_IMG;
constexpr int16_t kRow = 1000, kTab = 1001;  // the list's templates (no editor objects)
constexpr int16_t kCancel = 1002;            // the cancel button drawn over the tabs (no editor object)
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kYellow = Rgb(0xFFFF00);

// The strip's point icons (161 ...) and parameter icons (175 ...), each
// shown opaque while its flag holds and at alpha 75 while it does not.
constexpr Element Icon(int16_t uid, int16_t seb, int16_t x, int16_t size, int16_t scale, int8_t k, bool faded,
                       F flags) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 149, e.dx = x, e.width = size, e.height = size;
  e.alpha = faded ? 75 : 255, e.show = {flags, k}, e.showNot = faded;
  e.pack = PACK::GAME, e.sebId = seb, e.frame = k, e.scale = scale;
  return e;
}
constexpr Element Point(int16_t uid, int8_t k, bool faded) {
  return Icon(uid, Res::RESGAME_SEB::ICON_PTS, static_cast<int16_t>(74 + 18 * k), 20, 80, k, faded, F::VIEW_POINT_LIST);
}
constexpr int16_t kParamX[] = {151, 170, 189, 208};
constexpr Element Param(int16_t uid, int8_t k, bool faded) {
  return Icon(uid, Res::RESGAME_SEB::ICON_PARAM, kParamX[k], 15, 100, k, faded, F::VIEW_PARAM_LIST);
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 105, .dy = 6, .width = 240, .height = 300},
    // The window, its cancel button the back key.
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 250, .height = 236, .pack = PACK::WINDOW,
     .image = W::WINDOW_NINE_SLICE_01},
    {.uid = 13, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 27, .width = 238, .height = 206,
     .boxFill = kWhite},
    // Three lines of rows show, so that the strip below them, shown for a
    // chosen building, covers none of them.
    {.uid = 15, .kind = KIND::SCROLL_LIST, .parent = 13, .place = PLACE::TOP_CENTRE, .dx = -3, .dy = 1,
     .width = 222, .height = 141, .list = 0},
    // ---- the tab template: tab t reads entry t ----
    {.uid = kTab, .kind = KIND::TAB, .parent = 15},
    {.uid = 118, .kind = KIND::BOX, .parent = kTab, .width = 56, .height = 22, .boxFill = kWhite},
    {.uid = 120, .kind = KIND::IMAGE, .parent = kTab, .width = 56, .height = 24, .pack = PACK::WINDOW,
     .image = W::BUILDING_TAB_0},
    {.uid = 122, .kind = KIND::NINE_SLICE, .parent = kTab, .place = PLACE::CENTRE, .width = 56, .height = 22,
     .show = {F::IS_SELECT_TAB_LIST}, .pack = PACK::WINDOW, .image = W::BUILDING_TAB_1},
    {.uid = 126, .kind = KIND::TEXT_LAYOUT, .parent = kTab, .width = 56, .height = 22, .text = u"<0>",
     .args = {{F::TEXTS_FOR_TAB}}, .fontSize = 12, .anchor = 34},
    {.uid = 128, .kind = KIND::TEXT, .parent = kTab, .dx = 22, .dy = -1, .width = 30, .height = 10,
     .show = {F::IS_NEW_TAB_LIST}, .blink = true, .text = u"NEW", .fontSize = 10, .anchor = 34, .color = kYellow,
     .bold = true, .inBox = true},
    {.uid = 134, .kind = KIND::NINE_SLICE, .parent = kTab, .dx = 2, .dy = -5, .width = 20, .height = 13,
     .show = {F::VIEW_TAB_NUM}, .pack = PACK::WINDOW, .image = W::BUILDING_NUM_FRAME},
    {.uid = 132, .kind = KIND::NUMBER, .parent = 134, .dx = 17, .pack = PACK::NUM,
     .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::TAB_NUM}},
    // ---- the row template: row i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 15},
    {.uid = 104, .kind = KIND::IMAGE, .parent = kRow, .width = 110, .height = 46, .rows = ROWS::EMPTY,
     .pack = PACK::WINDOW, .image = W::BUILDING_FRAME_2},
    {.uid = 103, .kind = KIND::IMAGE, .parent = kRow, .width = 110, .height = 46, .rows = ROWS::DATA,
     .pack = PACK::WINDOW, .image = W::BUILDING_FRAME_1},
    {.uid = 102, .kind = KIND::IMAGE, .parent = kRow, .width = 110, .height = 46, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = W::BUILDING_FRAME_0},
    {.uid = 16, .kind = KIND::CLIP, .parent = kRow, .dx = 1, .dy = 1, .width = 108, .height = 44,
     .rows = ROWS::DATA},
    {.uid = 146, .kind = KIND::IMAGE, .parent = 16, .dx = 5, .dy = 14, .width = 13, .height = 13,
     .show = {F::IS_WALKABLE_LIST}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::ICON_WALKABLE_0},
    // (A text layout per row; its box, which the layout leaves open, fits the three characters.)
    {.uid = 147, .kind = KIND::TEXT_LAYOUT, .parent = 146, .dx = -3, .dy = 11, .width = 20, .height = 8,
     .show = {F::IS_WALKABLE_LIST}, .rows = ROWS::SELECTED, .text = u"歩行可", .fontSize = 6, .color = kWhite,
     .bold = true},
    // The row's picture (sprite and picture of the chips pack), 70 %, drawn
    // by the screen's hook so that it stands on the clip area's bottom,
    // centred, whichever point our art's sprite is drawn about.
    {.uid = 17, .kind = KIND::HOOK, .parent = 16, .width = 108, .height = 44, .pack = PACK::CHIPS, .scale = 70,
     .hook = SubFormChipModelList::HOOK_ROW_PICTURE},
    {.uid = 72, .kind = KIND::BOX, .parent = 16, .width = 108, .height = 14, .alpha = 130, .boxFill = kWhite},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 16, .dx = 2, .dy = 1, .width = 79, .height = 12,
     .text = u"<0>", .args = {{F::CHIP_MODEL_NAME_LIST}}, .fontSize = 8, .anchor = 17, .color = Rgb(0x373737),
     .bold = true, .outline = Rgb(0xD1D1D1)},
    // The stock ends at the clip's last shown column.
    {.uid = 26, .kind = KIND::NUMBER, .parent = 16, .place = PLACE::TOP_RIGHT, .dx = -2, .dy = 3,
     .show = {F::VIEW_HAVE_NUM_LIST}, .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::HAVE_NUM_LIST}, .prefix = u"s"},
    // The hobby icon stands on the clip's bottom 2 from its left edge; its
    // sprite is drawn about its centre (18 pixels across at 75 %), so its
    // point is the icon's middle and the icon shows whole, not cut in half
    // by the clip's left edge.
    {.uid = 101, .kind = KIND::SPRITE, .parent = 16, .place = PLACE::BOTTOM_LEFT, .dx = 2 + 9, .dy = 15 - 9,
     .width = 20, .height = 20,
     .show = {F::VIEW_HOBBY_ICON}, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_HOBBY, .scale = 75,
     .frameRef = {F::HOBBY_ICON_FRAME}},
    {.uid = 144, .kind = KIND::BALLOON, .parent = 16, .dx = 54, .dy = 35, .show = {F::VIEW_KIND_NUM_LIST},
     .rows = ROWS::SELECTED, .text = u"<0>種", .args = {{F::KIND_NUM}}, .fontSize = 9,
     .color = static_cast<int32_t>(0xFF0C45FBu)},
    // The price group, 38 x 27 at the clip's corner; its parts stand where
    // the row says: the infinity mark in the row's top right corner, the
    // price and "無料" ending at the row's bottom right. The clip shows
    // 1..106 across and 1..42 down, so the price ends there (106, 42) and
    // its last glyph shows whole.
    {.uid = 139, .kind = KIND::GROUP, .parent = 16, .width = 38, .height = 27,
     .show = {F::VIEW_CHIP_MODEL_BUILD_COST_LIST}},
    {.uid = 145, .kind = KIND::SPRITE, .parent = 139, .dx = 92, .dy = 1, .width = 16, .height = 12,
     .pack = PACK::NUM, .sebId = Res::RESNUM_SEB::MUGEN},
    {.uid = 136, .kind = KIND::TEXT, .parent = 139, .dx = 106 - 40, .dy = 42 - 12, .width = 40, .height = 12,
     .show = {F::IS_UNLIMITED_LIST}, .text = u"無料", .fontSize = 9, .anchor = 68, .color = kYellow, .bold = true,
     .inBox = true},
    {.uid = 138, .kind = KIND::NUMBER, .parent = 139, .dx = 106, .dy = 42, .width = 0, .height = 0,
     .show = {F::IS_JP}, .pack = PACK::NUM, .anchor = 68, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::CHIP_MODEL_BUILD_COST_LIST}, .suffix = u"q"},
    // The other languages write the price as their money ("1,500G"), dark
    // on a light outline as the number pictures are, ending where they end.
    {.uid = 215, .kind = KIND::TEXT, .parent = 139, .dx = 106 - 60, .dy = 42 - 12, .width = 60, .height = 12,
     .show = {F::IS_JP}, .showNot = true, .text = u"<0>万", .args = {{F::CHIP_MODEL_BUILD_COST_LIST}},
     .fontSize = 10, .anchor = 68, .color = Rgb(0x303030), .bold = true, .inBox = true, .outline = kWhite,
     .comma = true},
    {.uid = 74, .kind = KIND::TEXT, .parent = 16, .dx = 54, .dy = 13, .show = {F::IS_NEW_LIST}, .blink = true,
     .text = u"NEW", .fontSize = 12, .anchor = 34, .color = Rgb(0xFFF500), .bold = true, .outline = Rgb(0x0E0E0E)},
    {.uid = 64, .kind = KIND::BOX, .parent = 16, .width = 108, .height = 44, .alpha = 130,
     .show = {F::IS_POSSIBLE_LIST}, .showNot = true, .boxFill = kBlack},
    // ---- no rows ----
    {.uid = 63, .kind = KIND::TEXT, .parent = 3, .place = PLACE::CENTRE, .placeIn = 15, .width = 96, .height = 12, .show = {F::IS_LIST_ZERO}, .text = u"建物がありません", .fontSize = 12, .anchor = 34,
     .inBox = true},
    // ---- strip of mode 0 ----
    {.uid = 100, .kind = KIND::BOX, .parent = 3, .dx = 3, .dy = 190, .width = 231, .height = 17,
     .show = {F::VIEW_BOTTOM1}, .boxFill = kWhite},
    // The strip's texts are centred in their boxes, as the editor's text
    // boxes are: the count clear of the strip's left edge, the description
    // clear of its panel's border (its box starts 5 left of the panel).
    {.uid = 98, .kind = KIND::TEXT, .parent = 100, .dx = -1, .dy = 4, .width = 45, .height = 10,
     .text = u"設置数 <0>", .args = {{F::BUILDING_NUM}}, .fontSize = 9, .anchor = 34, .inBox = true},
    {.uid = 140, .kind = KIND::BOX, .parent = 100, .place = PLACE::BOTTOM_RIGHT, .dx = 2, .width = 187,
     .height = 17, .boxOuter = Rgb(0x798B64), .boxFill = Rgb(0xF3FFE3)},
    {.uid = 141, .kind = KIND::TEXT, .parent = 140, .dx = -5, .width = 175, .height = 16, .text = u"<0>",
     .args = {{F::CHIP_MODEL_INTRO}}, .fontSize = 9, .anchor = 34, .inBox = true},
    // The secretary, seen through a box from 32 left and 30 above her point,
    // 56 wider and 11 lower than her size: she shows over the strip only.
    {.uid = 142, .kind = KIND::SPRITE, .parent = 140, .dx = 180, .dy = 29, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1, .clipSprite = true, .clipLeft = 32,
     .clipTop = 30, .clipGrowW = 56, .clipGrowH = -11},
    // ---- strip of mode 1: rank, level, points and parameters ----
    {.uid = 149, .kind = KIND::BOX, .parent = 3, .dx = 5, .dy = 190, .width = 231, .height = 17,
     .show = {F::VIEW_BOTTOM2}, .boxFill = kWhite},
    {.uid = 184, .kind = KIND::SPRITE, .parent = 149, .dx = 3, .width = 32, .height = 32, .show = {F::VIEW_RANK},
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::BUILDING_RANK}},
    {.uid = 185, .kind = KIND::TEXT, .parent = 149, .dx = 17, .dy = 4, .width = 30, .height = 10,
     .show = {F::VIEW_RANK}, .show2 = {F::VIEW_LEVEL}, .text = u"<0>", .args = {{F::BUILDING_LEVEL}}},
    Point(161, 0, false), Point(163, 1, false), Point(165, 2, false), Point(167, 3, false),
    Point(168, 0, true), Point(170, 1, true), Point(172, 2, true), Point(174, 3, true),
    Param(175, 0, false), Param(177, 1, false), Param(179, 2, false), Param(181, 3, false),
    Param(186, 0, true), Param(188, 1, true), Param(190, 2, true), Param(192, 3, true),
    // ---- strips of modes 2 and 3 ----
    {.uid = 205, .kind = KIND::BOX, .parent = 3, .dx = 3, .dy = 190, .width = 231, .height = 17,
     .show = {F::VIEW_BOTTOM3}, .boxFill = kWhite},
    {.uid = 210, .kind = KIND::TEXT, .parent = 205, .dx = 7, .dy = 3, .width = 220, .height = 10, .text = u"<0>",
     .args = {{F::BOTTOM3_TEXT}}, .fontSize = 10},
    {.uid = 212, .kind = KIND::BOX, .parent = 3, .dx = 4, .dy = 190, .width = 231, .height = 17,
     .show = {F::VIEW_BOTTOM4}, .boxFill = kWhite},
    {.uid = 213, .kind = KIND::TEXT, .parent = 212, .dx = 6, .dy = 3, .width = 220, .height = 10, .text = u"<0>",
     .args = {{F::BOTTOM4_TEXT}}, .fontSize = 10},
    // The window's cancel button once more, over the list: the last tab
    // reaches under it (the button's touch area, of the highest priority,
    // takes the taps there already).
    {.uid = kCancel, .kind = KIND::HOOK, .parent = 3, .hook = SubFormChipModelList::HOOK_CANCEL_OVER_TABS},
    // The toggle button (key 6) with its caption, mode text and the secretary.
    // Our window is centred on a screen no wider than itself and the list,
    // so the button would lie behind the window's top-left corner (and its
    // first tab, were it drawn after): it is drawn after the window instead,
    // under the strip it switches, on the view's bottom edge beside the
    // search button and in line with the list's left edge.
    {.uid = 195, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_BOTTOM_LEFT, .dx = 46, .dy = -2, .width = 74,
     .height = 29,
     .key = static_cast<int16_t>(ID::_6), .touchLeft = 5, .touchGrowW = 10, .focusUid = 195, .pack = PACK::WINDOW,
     .image = W::NINE_SLICE_11, .swidth = 30, .sheight = 30},
    // The caption clear of the button's border, and the strip's mode under
    // it, inside the button (at the button's right end it would run past
    // the button's edge and the view's bottom).
    {.uid = 196, .kind = KIND::TEXT, .parent = 195, .dx = 11, .dy = 5, .width = 53, .height = 10, .show = {F::IS_JP},
     .text = u"切替", .fontSize = 10, .anchor = 34, .inBox = true},
    // The other languages' longer word stands right of the secretary, in a
    // frame as wide as the button's face.
    {.uid = 197, .kind = KIND::TEXT, .parent = 195, .dx = 24, .dy = 5, .width = 46, .height = 10, .show = {F::IS_JP},
     .showNot = true, .text = u"切替", .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 211, .kind = KIND::TEXT, .parent = 195, .dx = 11, .dy = 17, .width = 53, .height = 8, .text = u"<0>",
     .args = {{F::TOGGLE_BTN_TEXT}}, .fontSize = 8, .anchor = 34, .color = Rgb(0x808080), .inBox = true},
    // The secretary's frame, then the box that clips her.
    {.uid = 216, .kind = KIND::BOX, .parent = 195, .dx = 1, .dy = 5, .width = 48, .height = 22, .show = {F::IS_JP},
     .boxOuter = kWhite},
    {.uid = 217, .kind = KIND::BOX, .parent = 195, .dx = 1, .dy = 5, .width = 70, .height = 22, .show = {F::IS_JP},
     .showNot = true, .boxOuter = kWhite},
    {.uid = 214, .kind = KIND::BOX, .parent = 195, .dx = 1, .dy = 5, .width = 48, .height = 22, .clip = true},
    {.uid = 203, .kind = KIND::SPRITE, .parent = 214, .dx = 13, .dy = 32, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_HISYO_DATA2, .anim = ANIM::LOOP},
    // The search button (key 5), 3 from the view's left and 4 above its bottom.
    {.uid = 148, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_BOTTOM_LEFT, .dx = 3, .dy = -4,
     .width = 40, .height = 30, .key = static_cast<int16_t>(ID::_5), .touchLeft = 5, .touchGrowW = 10,
     .focusUid = 148, .pack = PACK::GAME, .image = Res::RESGAME_IMG::RESEARCH},
};
// clang-format on

// Two columns, 2 x 3 cells of 111 x 47 visible, four 22-high tabs (the
// pad's focus on a tab is the tab as drawn); the cells draw their own
// frames (no pattern background, frame or list frame). The rows end at the
// window's 169, above the strip at its 190 that a chosen building shows,
// so the strip and its description never lie over a row. The pad's focus
// leaves the list at its edges: up from the first line to the tabs, down
// from the last to the toggle and the search button.
constexpr List kLists[] = {{.uid = 15,
                            .count = {F::CHIP_MODEL_NAME_LIST},
                            .columns = 2,
                            .visibleColumns = 2,
                            .visibleRows = 3,
                            .cellWidth = 111,
                            .cellHeight = 47,
                            .rowTemplate = kRow,
                            .tabTemplate = kTab,
                            .tabNum = 4,
                            .tabHeight = 22,
                            .tabTouchAbove = 30,
                            .focusLeaves = true,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 2,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false,
                            .minCells = 6,
                            .tabSize = 22}};
}  // namespace chip_model_list

const Layout kSubFormChipModelList{.name = u"SubFormChipModelList",
                                   .elements = chip_model_list::kRows,
                                   .elementCount = CountOf(chip_model_list::kRows),
                                   .windowWidth = 250,
                                   .windowHeight = 236,
                                   .lists = chip_model_list::kLists,
                                   .listCount = CountOf(chip_model_list::kLists),
                                   .windowCancel = true,
                                   .cancelScale = SubFormChipModelList::CANCEL_SCALE};

}  // namespace ardel::game::layout
