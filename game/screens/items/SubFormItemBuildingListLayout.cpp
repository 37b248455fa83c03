// The layout of SubFormItemBuildingList: the window "建物一覧" with the
// name and value column headers, the framed list of types (the coin of a
// visit price item, still or spinning on the selected row, the name, the
// value, the rank badge with the level and its lock, five target icons, a
// dark veil over grey rows), the empty line, and the item's line at the
// window's bottom.
#include "game/forms/layout/Res.h"
#include "game/screens/items/SubFormItemBuildingList.h"

namespace ardel::game::layout {

namespace item_building_list {
using F = SubFormItemBuildingList::FIELD;
// The uid of the row template. The row's elements name it as parent, directly or through the coin
// group 24, and the list names it as rowTemplate, so all of these must agree. It lies well above
// the other uids, which run up to 36, and so cannot collide with them.
constexpr int16_t kRow = 1000;
// Forces the alpha byte to FF, so a colour is written as six digits: 0xE97F01 becomes 0xFFE97F01.
// The OR is done unsigned and cast afterwards, because the result does not fit a positive int32_t.
// An alpha given in the argument's top byte is lost, so a translucent colour cannot come from
// here.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// Black at alpha 0x82, which is 130 of 255 or about half, so a grey row's text and icons stay
// readable beneath it. It is cast directly because Rgb would make it opaque. The box that uses it
// is the last of the row's elements and covers the full 219 x 23 cell; an element added to the row
// after it would come later in the order than the veil.
constexpr int32_t kVeil = static_cast<int32_t>(0x82000000u);

// Makes one of the five target icons of a row, which differ only in uid, x and the two fields they
// read. The columns step by 16 from 78 to 142, while an icon at 80 % is 17.6 wide, so neighbouring
// cells overlap by 1.6. The last one is centred at 151 and ends near 160, short of the level lock
// at 165. Wider steps would run into the lock on the rows of a rank-up item.
constexpr Element Target(int16_t uid, int16_t x, int16_t view, int16_t frame) {
  // Starts from the defaults, so whatever is not set below stays as in a table row that omits it;
  // a constexpr function also needs the value initialised before it is returned.
  Element e{};
  // The 22 x 22 icon at 80 %: its centre 9 in from (x, 3).
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = kRow, e.dx = static_cast<int16_t>(x + 9), e.dy = 3 + 9;
  // Restricts the icon to rows that have a type. The list makes at least seven row frames, so with
  // three types four frames have no entry in the field arrays.
  e.width = 22, e.height = 22, e.rows = ROWS::DATA, e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON;
  // These references carry no index, unlike the {F::ITEM_NAME, 0} kind used for single values, so
  // each row reads its own entry: row 2 of the first column takes viewTargetRewardList_[0][2] and
  // targetRewardFrameList_[0][2]. The view and frame fields passed in must belong to the same
  // target, or an icon would show another target's picture.
  e.scale = 80, e.show = Ref{view}, e.frameRef = Ref{frame};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"建物一覧"},
    {.uid = 6, .kind = KIND::TEXT, .parent = 3, .dx = 10, .dy = 36, .text = u"名前", .fontSize = 10, .anchor = 33},
    {.uid = 10, .kind = KIND::TEXT, .parent = 3, .dx = 221, .dy = 36, .text = u"<0>",
     .args = {{F::ITEM_TYPE_NAME, 0}}, .fontSize = 10, .anchor = 36},
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -4, .dy = 43, .width = 226,
     .height = 169, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = SubFormItemBuildingList::LIST_UID, .kind = KIND::SCROLL_LIST, .parent = 15, .dx = 3, .dy = 3,
     .width = 219, .height = 161, .show = {F::IS_LIST_ZERO, 0}, .showNot = true, .list = 0},
    // ---- the row template: row i reads type i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = SubFormItemBuildingList::LIST_UID},
    {.uid = 24, .kind = KIND::GROUP, .parent = kRow, .width = 219, .height = 23, .show = {F::VIEW_COIN, 0},
     .rows = ROWS::DATA},
    // The 20 x 20 coin's centre 10 left of (right - 28, middle + 10).
    {.uid = SubFormItemBuildingList::COIN_UID, .kind = KIND::SPRITE, .parent = 24, .dx = 219 - 28 - 20 + 10,
     .dy = 11 + 10 - 10 + 10, .width = 20, .height = 20, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::MONEY_ANIME},
    {.uid = SubFormItemBuildingList::COIN_SELECTED_UID, .kind = KIND::SPRITE, .parent = 24,
     .dx = 219 - 28 - 20 + 10, .dy = 11 + 10 - 10 + 10, .width = 20, .height = 20, .rows = ROWS::SELECTED,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::MONEY_ANIME, .anim = ANIM::LOOP},
    {.uid = 9, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 4, .width = 75,
     .height = 16, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 10, .anchor = 33},
    {.uid = 11, .kind = KIND::TEXT, .parent = kRow, .dx = 219 - 6, .dy = 12, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::VALUES}}, .fontSize = 11, .anchor = 36},
    // The rank badge's 32 x 32 at half size, its centre 8 in from (202, 3).
    {.uid = 33, .kind = KIND::SPRITE, .parent = kRow, .dx = 202 + 8, .dy = 3 + 8, .width = 32, .height = 32,
     .show = {F::VIEW_RANK}, .rows = ROWS::DATA, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50,
     .frameRef = {F::RANK_FRAMES}},
    {.uid = 34, .kind = KIND::TEXT, .parent = kRow, .dx = 202 - 24, .dy = 3 + 9, .show = {F::VIEW_RANK},
     .show2 = {F::VIEW_LEVEL}, .rows = ROWS::DATA, .text = u"Lv.<0>", .args = {{F::LEVELS}}, .fontSize = 8,
     .anchor = 33},
    {.uid = 32, .kind = KIND::IMAGE, .parent = kRow, .dx = 202 - 24 - 13, .dy = 3 + 9 - 7, .width = 12, .height = 12,
     .show = {F::IS_LEVEL_LOCK}, .show2 = {F::VIEW_LEVEL}, .rows = ROWS::DATA, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::LV_LOCK},
    Target(25, 78, F::VIEW_TARGET_1, F::TARGET_FRAME_1),
    Target(27, 94, F::VIEW_TARGET_2, F::TARGET_FRAME_2),
    Target(29, 110, F::VIEW_TARGET_3, F::TARGET_FRAME_3),
    Target(31, 126, F::VIEW_TARGET_4, F::TARGET_FRAME_4),
    Target(36, 142, F::VIEW_TARGET_5, F::TARGET_FRAME_5),
    {.uid = 16, .kind = KIND::BOX, .parent = kRow, .width = 219, .height = 23, .show = {F::IS_GRAY_OUT},
     .rows = ROWS::DATA, .boxFill = kVeil},
    {.uid = 8, .kind = KIND::TEXT, .parent = 15, .dx = 113, .dy = 66, .show = {F::IS_LIST_ZERO, 0},
     .text = u"建物がありません", .fontSize = 12, .anchor = 34},
    // ---- the item line ----
    {.uid = 17, .kind = KIND::GROUP, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -2, .width = 221,
     .height = 15},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 17, .place = PLACE::MIDDLE_LEFT, .dx = 178, .width = 45,
     .height = 10, .text = u"所持 <0>個", .args = {{F::ITEM_HAVE_NUM, 0}}, .fontSize = 10, .anchor = 36,
     .color = Rgb(0xE97F01)},
    {.uid = 19, .kind = KIND::TEXT_LAYOUT, .parent = 17, .place = PLACE::MIDDLE_LEFT, .dx = 19, .width = 154,
     .height = 14, .text = u"<0>を使用する", .args = {{F::ITEM_NAME, 0}}, .fontSize = 10, .anchor = 33,
     .color = Rgb(0x373737)},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 17, .dx = 1 + 8, .dy = -1 + 8, .width = 16, .height = 16,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .frameRef = {F::ITEM_ICON, 0}},
};
// clang-format on

// One column of 219 x 23 rows, seven shown; at least seven row frames.
constexpr List kLists[] = {{.uid = SubFormItemBuildingList::LIST_UID,
                            .count = {F::NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 7,
                            .cellWidth = 219,
                            .cellHeight = 23,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 6,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFFAF5D7u),
                            .frameColor = static_cast<int32_t>(0xFFE6D7A4u),
                            .minCells = 7}};
}  // namespace item_building_list

// The header's extern declaration gives this const object external linkage, so the screen's
// constructor in another source file can refer to it. It points at the tables above, which live as
// long as the program. The scroll list element's list number 0 is an index into lists. Seven rows
// of 23 make exactly the element's height of 161, and SHOWN in the screen class repeats that seven
// for the scroll bar, so a change to the visible rows has to be made in all three places.
const Layout kSubFormItemBuildingList{.name = u"SubFormItemBuildingList",
                                      .elements = item_building_list::kRows,
                                      .elementCount = CountOf(item_building_list::kRows),
                                      .windowWidth = 240,
                                      .windowHeight = 232,
                                      .lists = item_building_list::kLists,
                                      .listCount = CountOf(item_building_list::kLists),
                                      .maxEventId = SubFormItemBuildingList::MAX_ID};

}  // namespace ardel::game::layout
