// The layout of SubFormBuildingList: the window "建物一覧" with its page
// counter and arrows, the framed list of one row per building type (name,
// rank and rebuild mark on every page, the page's figures beside them), the
// page's column headers and footers, the empty message and the search
// button at the view's lower left.
#include "game/forms/layout/Res.h"
#include "game/screens/buildings/SubFormBuildingList.h"

namespace ardel::game::layout {

namespace building_list {
using F = SubFormBuildingList::FIELD;
// Links three places that must agree: the ROW element carries this uid, the row's box names it as
// parent, and the list names it as rowTemplate. It has to differ from every other uid in kRows.
constexpr int16_t kRow = 1000;
// The literal is too large for a signed 32-bit integer, so the cast is spelled out; all 32 bits
// stay set, which reads as -1. It fills the strip behind the target boxes on page 5.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// The five target boxes share this one sprite. What tells them apart in a row is the frame, filled
// in by InitBuildingList, and the opacity, applied by the screen's OnDrawData, which recognises
// the boxes by their uids.
constexpr int16_t kTargetBox = Res::RESGAME_SEB::ICON;

// Shown on display page `page` (1 .. 5) only.
constexpr Ref Page(int8_t page) { return {F::PAGE_SHOWN, static_cast<int8_t>(page - 1)}; }

// A column header of the window: font 10, centred in its box.
constexpr Element Header(int16_t uid, int8_t page, int16_t dx, int16_t w, const char16_t* text) {
  // Value initialisation leaves each property not assigned below at its default, so a header has
  // no key, picture or field of its own.
  Element e{};
  // dx is the left edge of the header's box in window coordinates, while a row's x counts from the
  // scroll list, which starts 13 further right. Header 113 spans 120 to 164 with its middle at
  // 142, and the level text below it is centred on 13 + 130 = 143. Moving a column means changing
  // both numbers.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 3, e.dx = dx, e.dy = 31, e.width = w, e.height = 10;
  // Headers and figures take the display page from 1 to 5, and Page turns it into the flag index:
  // page 3 reads entry 2 of pageShown_. Passing 0 would give index -1.
  e.show = Page(page), e.text = text, e.fontSize = 10, e.anchor = 34, e.inBox = true;
  return e;
}
// A row's figure text, centred on (x, 10) of the row's box.
constexpr Element Figure(int16_t uid, int8_t page, int16_t x, const char16_t* text, int16_t field) {
  // Parent 5 is the box of the row template, so a single Figure element serves all the list's
  // rows.
  Element e{};
  // Unlike a header, a figure is not set inBox, so dx is the middle of the text rather than a left
  // edge. Figure 103 at 187 is centred on 13 + 187 = 200 in the window, and its header, 49 wide
  // from 175, has its middle at 199.5.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 5, e.dx = x, e.dy = 10, e.width = 35, e.height = 10;
  // The field replaces <0> in the text. It should name one of the text lists that FormatFigures
  // fills, which already carry the thousands separators: with "<0>万", an entry "1,200" is shown as
  // "1,200万".
  e.show = Page(page), e.text = text, e.args[0] = {field}, e.fontSize = 10, e.anchor = 34;
  return e;
}
// Target box k (0 .. 4), 18 right of the one before it.
constexpr Element Box(int16_t uid, int16_t parent, int8_t k) {
  // The boxes form a chain: the first hangs on the strip 129 and each later one on the box before
  // it, so the parent passed in must be the previous box's uid. Shifting box 0 moves all five.
  Element e{};
  // Offsets are relative to the parent, so in the strip the boxes stand at x 14, 32, 50, 68 and
  // 86, all at y 7. Giving a later box a dy other than 0 would also lower those after it.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = k == 0 ? 14 : 18, e.dy = k == 0 ? 7 : 0;
  // Adding k picks the box's own list, which works because FIELD reserves kBoxes consecutive ids
  // here and the constructor binds them as a run. The flags are filled from target 0 upwards
  // without gaps, so a visible box has its parent boxes visible too.
  e.width = 22, e.height = 22, e.show = {static_cast<int16_t>(F::VIEW_PRESENT_BOX_LIST1 + k)};
  e.pack = PACK::GAME, e.sebId = kTargetBox, e.scale = 75;
  // The frame lists are reserved in the same way, directly after the visibility lists. A new FIELD
  // entry placed inside either run would make boxes read the wrong list.
  e.frameRef = {static_cast<int16_t>(F::PRESENT_BOX_FRAME_LIST1 + k)};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 213, .dy = -30, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 140, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 30, .touchTop = 30,
     .touchGrowW = 60, .touchGrowH = 60},
    {.uid = 104, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 9, .dy = 43, .width = 217, .height = 156,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .swidth = 30, .sheight = 30},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 13, .dy = 47, .width = 209, .height = 147, .list = 0},
    // ---- the row template: row i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 5, .kind = KIND::BOX, .parent = kRow, .dy = 1, .width = 209, .height = 20, .rows = ROWS::DATA,
     .clip = true},
    {.uid = 7, .kind = KIND::TEXT, .parent = 5, .dx = 17, .dy = 2, .width = 85, .height = 15, .text = u"<0>",
     .args = {{F::BUILDING_NAME_LIST}}, .fontSize = 10, .anchor = 33, .inBox = true},
    {.uid = 82, .kind = KIND::SPRITE, .parent = 5, .dx = 9, .dy = 10, .width = 32, .height = 32, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::BUILDING_RANK_LIST}},
    {.uid = 100, .kind = KIND::TEXT, .parent = 5, .dx = 174, .dy = 5, .width = 26, .height = 10, .show = Page(1),
     .text = u"<0>個", .args = {{F::BUILDING_NUM_TEXT_LIST}}, .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 96, .kind = KIND::NUMBER, .parent = 5, .dx = 189, .dy = 10, .width = 8, .height = 10, .show = Page(2),
     .pack = PACK::NUM, .anchor = 34, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::BUILDING_POPULAR_LIST}},
    Figure(103, 3, 187, u"<0>万", F::SALES_TEXT_LIST),
    {.uid = 110, .kind = KIND::IMAGE, .parent = 5, .dx = 181, .dy = -6, .width = 16, .height = 20,
     .show = {F::VIEW_WORKER_ICON_LIST}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::ICON_WORKER},
    {.uid = 111, .kind = KIND::NUMBER, .parent = 110, .dx = 6, .dy = 17, .width = 5, .height = 7, .pack = PACK::NUM,
     .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_5X7, .value = {F::WORKER_NUM_LIST}},
    {.uid = 121, .kind = KIND::TEXT, .parent = 110, .dx = 7, .dy = 18, .width = 2, .height = 6, .text = u"/",
     .fontSize = 6, .anchor = 17},
    {.uid = 122, .kind = KIND::NUMBER, .parent = 110, .dx = 11, .dy = 17, .width = 5, .height = 7, .pack = PACK::NUM,
     .anchor = 17, .sebId = Res::RESNUM_SEB::NUM_5X7, .value = {F::BUILDING_NUM_LIST}},
    {.uid = 112, .kind = KIND::TEXT, .parent = 5, .dx = 131, .dy = 10, .width = 25, .height = 10,
     .show = {F::HAS_LEVEL_LIST}, .text = u"Lv.<0>", .args = {{F::BUILDING_LEVEL_LIST}}, .fontSize = 10,
     .anchor = 34},
    {.uid = 114, .kind = KIND::IMAGE, .parent = 112, .dx = -31, .dy = -9, .width = 16, .height = 16,
     .show = {F::IS_BUILDING_LEVEL_LOCK_LIST}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::LV_LOCK},
    {.uid = 115, .kind = KIND::SPRITE, .parent = 5, .dx = 10, .dy = 9, .width = 16, .height = 16,
     .show = {F::IS_POSSIBLE_REBUILDING_LIST}, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::REBUILDING,
     .scale = 50},
    Figure(117, 3, 130, u"<0>万", F::COST_TEXT_LIST),
    Figure(118, 4, 130, u"<0>万", F::VISIT_PRICE_TEXT_LIST),
    Figure(120, 2, 130, u"<0>万", F::LAND_PRICE_TEXT_LIST),
    {.uid = 129, .kind = KIND::BOX, .parent = 5, .dx = 109, .dy = 3, .width = 84, .height = 14, .show = Page(5),
     .boxFill = kWhite},
    Box(125, 129, 0), Box(126, 125, 1), Box(127, 126, 2), Box(128, 127, 3), Box(131, 128, 4),
    // ---- headers and footers ----
    Header(87, 1, 180, 42, u"配置"),
    {.uid = 97, .kind = KIND::TEXT, .parent = 3, .dx = 18, .dy = 207, .width = 35, .height = 10,
     .text = u"全 <0>種", .args = {{F::TOTAL_MODEL_NUM}}, .fontSize = 10, .anchor = 33},
    {.uid = 98, .kind = KIND::TEXT, .parent = 3, .dx = 216, .dy = 205, .width = 60, .height = 10, .show = Page(3),
     .text = u"合計 <0>万", .args = {{F::TOTAL_SALES_TEXT}}, .fontSize = 10, .anchor = 36},
    Header(94, 2, 181, 41, u"人気"),
    Header(102, 3, 175, 49, u"利益/日"),
    Header(105, 4, 118, 49, u"料金"),
    Header(107, 4, 181, 43, u"担当"),
    Header(113, 1, 120, 44, u"レベル"),
    Header(116, 3, 118, 46, u"維持費"),
    Header(119, 2, 119, 47, u"地価"),
    {.uid = 130, .kind = KIND::TEXT, .parent = 3, .dx = 219, .dy = 207, .width = 15, .height = 10, .show = Page(5),
     .text = u"<0>/<1>", .args = {{F::PRESENT_BOX_NUM}, {F::PRESENT_BOX_MAX}}, .fontSize = 10, .anchor = 36},
    {.uid = 132, .kind = KIND::TEXT, .parent = 3, .dx = 217, .dy = 36, .width = 70, .height = 10, .show = Page(5),
     .text = u"受け取り可 <0>件", .args = {{F::PRESENT_RECEIVABLE_NUM}}, .fontSize = 10, .anchor = 36},
    // ---- on the game view ----
    {.uid = 8, .kind = KIND::TEXT, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dx = -1, .dy = 14, .width = 96,
     .height = 12, .show = {F::IS_BUILDING_LIST_ZERO}, .text = u"建物がありません", .fontSize = 12, .anchor = 34,
     .inBox = true},
    {.uid = 123, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_BOTTOM_LEFT, .dx = 5, .dy = -4,
     .width = 40, .height = 30, .key = 1, .focusUid = 123, .pack = PACK::GAME, .image = Res::RESGAME_IMG::RESEARCH,
     .pressedImage = Res::RESGAME_IMG::RESEARCH_ON},
};
// clang-format on

// One frame event per page, each stopping the timeline on its frame.
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = 2, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = 3, .gotoEventId = NONE, .isStop = true},
    {.frame = 4, .eventId = 4, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

// One column of seven 209 x 21 rows, the selected one in (255, 221, 141),
// framed in (230, 216, 197); one touch decides a row. A key off the
// list's edge moves the focus on (down from the last row to the search
// button), so that the arrows reach every button.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::BUILDING_NAME_LIST},
                            .visibleRows = 7,
                            .cellWidth = 209,
                            .cellHeight = 21,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .focusLeaves = true,
                            .barOffset = 6,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFFFFFFFu),
                            .frameColor = static_cast<int32_t>(0xFFE6D8C5u),
                            .minCells = 7}};
}  // namespace building_list

// The header's extern declaration gives this constant external linkage, without which the screen's
// constructor in another source file could not refer to it. The number of pages is repeated in
// several places that change together: timeLineLength, maxEventId and pageCount here, the stop
// events in kEvents, and the screen's kPages, pageShown_ and TimeLineEventId. Frame, event and
// page index are the same number, so page index 3 stops on frame 3 and reports event 3. The window
// size repeats that of element 3, and the scroll element's list index 0 selects the first entry of
// kLists.
const Layout kSubFormBuildingList{.name = u"SubFormBuildingList",
                                  .elements = building_list::kRows,
                                  .elementCount = CountOf(building_list::kRows),
                                  .frameEvents = building_list::kEvents,
                                  .frameEventCount = CountOf(building_list::kEvents),
                                  .timeLineLength = 5,
                                  .windowWidth = 240,
                                  .windowHeight = 217,
                                  .lists = building_list::kLists,
                                  .listCount = CountOf(building_list::kLists),
                                  .maxEventId = 5,
                                  .playTimeLine = true,
                                  .titleX = 45,
                                  .pageCount = 5,
                                  .pageKeyLeft = 8,
                                  .pageKeyRight = 9};

}  // namespace ardel::game::layout
