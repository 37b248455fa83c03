// The layout of SubFormBuildingDetailList: the window titled with the
// type's name and the page counter, the page arrows, the framed list of one
// row per building (its name and rebuild mark, and the column page's
// figures) and the column page's headers.
#include "game/forms/layout/Res.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"

namespace ardel::game::layout {

namespace building_detail_list {
using F = SubFormBuildingDetailList::FIELD;
constexpr int16_t kRow = 1000;

// Shown on column page `page` (0 .. 3) only.
constexpr Ref Column(int8_t page) { return {F::COLUMN_SHOWN, page}; }
// The entry that shows the coordinates (pages p1, p3 and p4).
constexpr int8_t kCoordinates = 4;
constexpr Element Header(int16_t uid, int8_t page, int16_t dx, int16_t w, const char16_t* text) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 3, e.dx = dx, e.dy = 31, e.width = w, e.height = 10;
  e.show = Column(page), e.text = text, e.fontSize = 9, e.anchor = 34, e.inBox = true;
  return e;
}
// A figure text of a row centred on (x, y).
constexpr Element Figure(int16_t uid, int8_t page, int16_t x, int16_t y, const char16_t* text, Ref arg) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 5, e.dx = x, e.dy = y, e.width = 36, e.height = 10;
  e.show = Column(page), e.text = text, e.args[0] = arg, e.fontSize = 10, e.anchor = 34;
  return e;
}
constexpr Element Digits(int16_t uid, int8_t page, int16_t x, int16_t y, int16_t field) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = 5, e.dx = x, e.dy = y, e.width = 8, e.height = 10;
  e.show = Column(page), e.pack = PACK::NUM, e.anchor = 34, e.sebId = Res::RESNUM_SEB::NUM_8X10, e.value = {field};
  return e;
}
constexpr Ref kHead = {F::CITIZEN_HEAD_IMG_ID_LIST};

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -5, .dy = -34, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 140, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 30, .touchTop = 60,
     .touchGrowW = 60, .touchGrowH = 60},
    {.uid = 108, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 8, .dy = 44, .width = 219, .height = 153,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18, .expand = 0.945f},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 11, .dy = 46, .width = 211, .height = 147, .list = 0},
    // ---- the row template: row i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 5, .kind = KIND::GROUP, .parent = kRow, .width = 211, .height = 21, .rows = ROWS::DATA},
    {.uid = 93, .kind = KIND::TEXT, .parent = 5, .dx = 174, .width = 35, .height = 21, .show = Column(kCoordinates),
     .text = u"<0>", .args = {{F::POS_TEXT_LIST}}, .fontSize = 10, .anchor = 36, .inBox = true},
    {.uid = 101, .kind = KIND::TEXT, .parent = 5, .dx = 4, .width = 94, .height = 21, .text = u"<0>",
     .args = {{F::BUILDING_NAME_LIST}}, .fontSize = 9, .anchor = 33, .inBox = true},
    Digits(103, 1, 192, 10, F::BUILDING_POPULAR_LIST),
    Figure(105, 0, 118, 11, u"<0>万", {F::VISIT_PRICE_LIST}),
    {.uid = 107, .kind = KIND::SPRITE, .parent = 5, .dx = 158, .dy = 10, .width = 36, .height = 36,
     .show = {F::VIEW_CITIZEN_HEAD_LIST}, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD,
     .layers = {kHead, kHead, kHead, kHead, kHead, kHead}, .tint = {F::CITIZEN_TINT_LIST}},
    {.uid = 110, .kind = KIND::SPRITE, .parent = 5, .dx = 9, .dy = 10, .width = 16, .height = 16,
     .show = {F::IS_POSSIBLE_REBUILDING_LIST}, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::REBUILDING,
     .scale = 50},
    Digits(113, 2, 115, 11, F::COMFORTABLE_LIVING_LIST),
    Figure(115, 2, 158, 11, u"<0>人", {F::PRE_CITIZEN_NUM_LIST}),
    Figure(117, 1, 137, 11, u"<0>万", {F::LAND_PRICE_TEXT_LIST}),
    // ---- headers ----
    {.uid = 92, .kind = KIND::TEXT, .parent = 3, .dx = 191, .dy = 31, .width = 39, .height = 10, .visible = false,
     .text = u"座標", .fontSize = 9, .anchor = 34, .inBox = true},
    Header(102, 1, 179, 45, u"人気"),
    Header(104, 0, 110, 36, u"料金"),
    Header(106, 0, 149, 40, u"従業員"),
    Header(111, 2, 103, 43, u"住み心地"),
    Header(114, 2, 147, 42, u"希望者"),
    Header(116, 1, 127, 43, u"地価"),
};
// clang-format on

// The coordinates' header on the pages that show them, at its own place on
// each.
constexpr Key kKeys[] = {
    {.uid = 92, .start = 0, .x = 191, .y = 31, .width = 39, .height = 10},
    {.uid = 92, .start = 2, .x = 193, .y = 31, .width = 35, .height = 10},
    {.uid = 92, .start = 3, .x = 189, .y = 31, .width = 43, .height = 10},
};

// One frame event per column page, added in the order p3, p2, p1, p4.
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 2, .eventId = 2, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = 3, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

// One column of seven 211 x 21 rows, the selected one in (255, 221, 141),
// framed in (245, 245, 245); one touch decides a row.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::BUILDING_NAME_LIST},
                            .visibleRows = 7,
                            .cellWidth = 211,
                            .cellHeight = 21,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barOffset = 7,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFFFFFFFu),
                            .frameColor = static_cast<int32_t>(0xFFF5F5F5u),
                            .minCells = 7}};
}  // namespace building_detail_list

const Layout kSubFormBuildingDetailList{.name = u"SubFormBuildingDetailList",
                                        .elements = building_detail_list::kRows,
                                        .elementCount = CountOf(building_detail_list::kRows),
                                        .frameEvents = building_detail_list::kEvents,
                                        .frameEventCount = CountOf(building_detail_list::kEvents),
                                        .timeLineLength = 4,
                                        .windowWidth = 240,
                                        .windowHeight = 217,
                                        .keys = building_detail_list::kKeys,
                                        .keyCount = CountOf(building_detail_list::kKeys),
                                        .lists = building_detail_list::kLists,
                                        .listCount = CountOf(building_detail_list::kLists),
                                        .maxEventId = 4,
                                        .playTimeLine = true,
                                        .titleX = 45,
                                        .pageCount = 2,
                                        .pageKeyLeft = 8,
                                        .pageKeyRight = 9};

}  // namespace ardel::game::layout
