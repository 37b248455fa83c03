// The layout of SubFormPurchaseItemList: the window "アイテム売却", the
// framed list of items for sale (price in its point kind, icon, name,
// count left, the chosen count's pink frames and blinking badge) with its
// column heads and empty line, the totals' panel with one box per point
// kind, the "決定" button and the hint at the bottom.
#include "game/forms/layout/Res.h"
#include "game/screens/items/SubFormPurchaseItemList.h"

namespace ardel::game::layout {

namespace purchase_item_list {
using F = SubFormPurchaseItemList::FIELD;
// The row template's uid: the ROW element carries it, the row's cells name it as their parent and
// kLists names it as rowTemplate, so the three have to agree. It must differ from the other uids
// in kRows, which run from 2 to 53.
constexpr int16_t kRow = 1000;
// Puts a full alpha byte on a 0xRRGGBB colour: Rgb(0xFF8AC1) gives 0xFFFF8AC1. The OR is done
// unsigned and then cast, because the result is above the int32_t maximum and a braced initialiser
// would refuse it as a narrowing constant. An alpha passed in the top byte is lost, since the OR
// sets all its bits.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// kPink marks a chosen row twice, as its frame (53) and as the fill of its count badge (36), so
// one change recolours both. kWhite text with a kBlack outline is shared by the badge's count and
// the totals.
constexpr int32_t kPink = Rgb(0xFF8AC1), kHead = Rgb(0x0070BE), kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000);
// The key on the "決定" button's row. It is a number of its own, not derived from KEY_SELL in the
// header, so a change of the button's key has to look at both.
constexpr int16_t kSell = 1;

// The box is a child of the window (3), not of the totals' panel (48), so moving the panel means
// moving the boxes too. The calls pass dy 63, 89, 115 and 141: a pitch of 26 for a height of 25
// leaves one pixel between boxes. The last ends at 141 + 25 = 166, inside the panel, which ends at
// 30 + 141 = 171; a fifth at 167 would end at 192, past it.
constexpr Element TotalBox(int16_t uid, int16_t dy) {
  // Starts from Element's defaults, so a field not assigned below keeps its default; the same
  // holds in the two helpers that follow.
  Element e{};
  e.uid = uid, e.kind = KIND::NINE_SLICE, e.parent = 3, e.place = PLACE::TOP_RIGHT, e.dx = -8, e.dy = dy;
  // The width 54 is repeated in Total, which places its number from it.
  e.width = 54, e.height = 25, e.pack = PACK::WINDOW, e.image = Res::RESWINDOW_IMG::NINE_SLICE_00_A;
  return e;
}
// The frame is fixed per box, 0 to 3 from top to bottom, where a row's price icon (38) reads its
// frame from POINT_FRAMES. Both use ICON_PTS, so a frame number shows the same picture in either
// place.
constexpr Element TotalIcon(int16_t uid, int16_t parent, int16_t frame) {
  Element e{};
  // The 20 x 20 icon's centre 10 in from (3, 3).
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = 13, e.dy = 13, e.width = 20, e.height = 20;
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PTS, e.frame = frame;
  return e;
}
// The parent is the box's uid, so the number moves with its box. In kRows each box gets its icon
// and its total with the same number, as in TotalIcon(25, 45, 2) and Total(27, 45, 2); if they
// differed, a sum would stand beside another kind's icon.
constexpr Element Total(int16_t uid, int16_t parent, int8_t kind) {
  Element e{};
  // 54 is TotalBox's width, so x is 48, 6 short of the box's right edge. The dy of 13 is that of
  // the icon's centre, which keeps both on one line.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = 54 - 6, e.dy = 13, e.text = u"<0>";
  // The Ref fills the "<0>" of the text: the field and the entry within it. The kind has to stay
  // below POINT_KINDS (4), the size of the totals' array.
  e.args[0] = Ref{F::TOTALS, kind};
  e.fontSize = 12, e.anchor = 36, e.color = kWhite, e.bold = true, e.outline = kBlack;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"アイテム売却"},
    {.uid = 48, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_RIGHT, .dx = -4, .dy = 30, .width = 63,
     .height = 141, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00},
    {.uid = 47, .kind = KIND::TEXT_LAYOUT, .parent = 48, .place = PLACE::TOP_CENTRE, .dy = 9, .width = 52,
     .height = 19, .text = u"売却額", .fontSize = 10, .anchor = 34},
    {.uid = SubFormPurchaseItemList::DECIDE_UID, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_RIGHT,
     .dx = -4, .dy = -22, .width = 63, .height = 38, .key = kSell, .focusUid = SubFormPurchaseItemList::DECIDE_UID,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_07,
     .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_07_A},
    {.uid = 12, .kind = KIND::TEXT_LAYOUT, .parent = SubFormPurchaseItemList::DECIDE_UID, .place = PLACE::CENTRE,
     .width = 49, .height = 19, .text = u"決定", .fontSize = 12, .anchor = 34},
    {.uid = 41, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 5, .dy = 29, .width = 160, .height = 181,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = SubFormPurchaseItemList::LIST_UID, .kind = KIND::SCROLL_LIST, .parent = 41, .dx = 2, .dy = 15,
     .width = 154, .height = 161, .list = 0},
    // ---- the row template: row i reads item i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = SubFormPurchaseItemList::LIST_UID},
    {.uid = 53, .kind = KIND::BOX, .parent = kRow, .width = 154, .height = 23, .show = {F::VIEW_SELECT},
     .rows = ROWS::DATA, .boxOuter = kPink, .boxInner = kPink},
    {.uid = 49, .kind = KIND::BOX, .parent = kRow, .place = PLACE::MIDDLE_RIGHT, .dx = -116, .width = 35,
     .height = 18, .rows = ROWS::DATA, .boxFill = Rgb(0xD4E5EE)},
    {.uid = 38, .kind = KIND::SPRITE, .parent = 49, .dx = 3 + 8, .dy = 9, .width = 20, .height = 20,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PTS, .scale = 80,
     .frameRef = {F::POINT_FRAMES}},
    {.uid = 39, .kind = KIND::TEXT, .parent = 49, .dx = 3 + 20, .dy = 9, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::POINT_VALUES}}, .fontSize = 10, .anchor = 33},
    {.uid = 7, .kind = KIND::SPRITE, .parent = kRow, .dx = 42 + 8, .dy = 12, .width = 16, .height = 16,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .frameRef = {F::ICONS}},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 60, .width = 73,
     .height = 15, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 8, .anchor = 33},
    {.uid = 8, .kind = KIND::TEXT, .parent = kRow, .dx = 154 - 5, .dy = 12, .rows = ROWS::DATA, .text = u"x<0>",
     .args = {{F::HAVE_NUMS}}, .fontSize = 10, .anchor = 36},
    {.uid = 36, .kind = KIND::BOX, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 135, .width = 19,
     .height = 21, .show = {F::VIEW_SELECT}, .rows = ROWS::DATA, .blink = true, .boxOuter = Rgb(0x9C5A2F),
     .boxFill = kPink},
    {.uid = 37, .kind = KIND::TEXT, .parent = 36, .dx = 10, .dy = 11, .text = u"<0>", .args = {{F::SELECT_NUMS}},
     .fontSize = 8, .anchor = 34, .color = kWhite, .bold = true, .outline = kBlack},
    {.uid = 40, .kind = KIND::TEXT_LAYOUT, .parent = 41, .place = PLACE::CENTRE, .width = 117, .height = 20,
     .show = {F::IS_LIST_ZERO, 0}, .text = u"アイテムがありません", .fontSize = 8, .anchor = 34},
    {.uid = 50, .kind = KIND::TEXT_LAYOUT, .parent = 41, .dx = 123, .dy = 2, .width = 31, .height = 12,
     .text = u"所持数", .fontSize = 8, .anchor = 34, .color = kHead},
    {.uid = 52, .kind = KIND::TEXT_LAYOUT, .parent = 41, .dx = 3, .dy = 2, .width = 36, .height = 12,
     .text = u"価格", .fontSize = 8, .anchor = 34, .color = kHead},
    {.uid = 42, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -4, .width = 221,
     .height = 15, .text = u"売却するアイテムを選択してください", .fontSize = 10, .anchor = 34},
    TotalBox(43, 63),
    TotalIcon(14, 43, 0),
    Total(15, 43, 0),
    TotalBox(44, 89),
    TotalIcon(19, 44, 1),
    Total(21, 44, 1),
    TotalBox(45, 115),
    TotalIcon(25, 45, 2),
    Total(27, 45, 2),
    TotalBox(46, 141),
    TotalIcon(31, 46, 3),
    Total(33, 46, 3),
};
// clang-format on

// One column of 154 x 23 cells, seven shown, filled and framed by the list;
// at least seven cell backgrounds.
constexpr List kLists[] = {{.uid = SubFormPurchaseItemList::LIST_UID,
                            .count = {F::NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 7,
                            .cellWidth = 154,
                            .cellHeight = 23,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFFFFFFFu),
                            .frameColor = static_cast<int32_t>(0xFFCECECEu),
                            .minCells = 7}};

// One stop for each of the two frames, matching timeLineLength below. Unlike the picker's layout,
// this one gives no key rows, so no element is shown, hidden or moved by the frame.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = SubFormPurchaseItemList::p1, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = SubFormPurchaseItemList::p2, .gotoEventId = NONE, .isStop = true},
};
}  // namespace purchase_item_list

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this file and the screen could not link to it. CountOf follows the tables
// as rows are added, but timeLineLength and the window size are kept by hand: 240 x 232 repeats
// the size of the WINDOW element (3), not the 240 x 300 of the root.
const Layout kSubFormPurchaseItemList{.name = u"SubFormPurchaseItemList",
                                      .elements = purchase_item_list::kRows,
                                      .elementCount = CountOf(purchase_item_list::kRows),
                                      .frameEvents = purchase_item_list::kEvents,
                                      .frameEventCount = CountOf(purchase_item_list::kEvents),
                                      .timeLineLength = 2,
                                      .windowWidth = 240,
                                      .windowHeight = 232,
                                      .lists = purchase_item_list::kLists,
                                      .listCount = CountOf(purchase_item_list::kLists),
                                      .maxEventId = SubFormPurchaseItemList::MAX_ID};

}  // namespace ardel::game::layout
