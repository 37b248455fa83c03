// The layout of SubFormCitizenList: the window "住民一覧" with its page
// counter and arrows, the framed list of seven 223 x 23 rows (figure, name
// and level badge on every page, the page's columns beside them), the
// page's column titles, the empty line, the item footer and the search
// button at the view's lower left.
#include "game/forms/layout/Res.h"
#include "game/screens/residents/SubFormCitizenList.h"

namespace ardel::game::layout {

namespace citizen_list {
using F = SubFormCitizenList::FIELD;
constexpr int16_t kRow = 1000;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF), kRed = Rgb(0xFF0000), kYellow = Rgb(0xFFFF00);
constexpr int32_t kParamBox = Rgb(0x92D151), kParam1Box = Rgb(0x90D44C);
// The request badge and the condition icons of the game pack.
constexpr int16_t kRequestBadge = Res::RESGAME_IMG::ICON_99, kConditionIcon = Res::RESGAME_SEB::ICON_CONDITION;

constexpr Ref At(int32_t field) { return {static_cast<int16_t>(field)}; }
// Shown on page `page` (1 .. 6) only.
constexpr Ref Page(int8_t page) { return {F::PAGE_SHOWN, static_cast<int8_t>(page - 1)}; }

// A column title of the window on `page` (0: every page), font 10, in its box.
constexpr Element Title(int16_t uid, int8_t page, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                        int16_t anchor) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 3, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  if (page > 0) e.show = Page(page);
  e.text = text, e.fontSize = 10, e.anchor = anchor, e.inBox = true;
  return e;
}
// A parameter's icon on page 1, 15 x 15 about its point: `dx` from the one
// before it (the first from the window).
// The first icon of a row (its parent the window) is shown in Japanese or
// in the other languages only (`language`).
constexpr Element ParamIcon(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t frame,
                            int16_t language = F::IS_JP) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 15, e.height = 15;
  if (parent == 3) e.show = Page(1), e.show2 = {language};
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PARAM, e.frame = frame, e.scale = 63;
  return e;
}
// A parameter's name under its icon, black with a white outline, font 8:
// its box 1 right of the icon's left edge and 10 below its top (the icon's
// 15 x 15 starts 7 left of and 7 above its point), so that it ends on the
// list panel's top edge.
constexpr Element ParamName(int16_t uid, int16_t icon, int16_t w, int8_t k) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = icon, e.dx = -7, e.dy = 2, e.width = w, e.height = 10;
  e.text = u"<0>", e.args[0] = {F::PARAM_NAME_LIST, k}, e.fontSize = 8, e.anchor = 34, e.inBox = true;
  e.bold = true, e.color = kBlack, e.outline = kWhite;
  return e;
}
// A "MAX" mark: red with a yellow outline, font 8, at its point.
constexpr Element Max(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t anchor, Ref flag) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.show = flag, e.text = u"MAX";
  e.fontSize = 8, e.anchor = anchor, e.color = kRed, e.bold = true, e.outline = kYellow;
  return e;
}
// A parameter's value (its right end and top at the point), 8 x 10 digits.
constexpr Element Digits(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int8_t k) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 8, e.height = 10;
  if (parent == 6) e.show = Page(1);
  e.pack = PACK::NUM, e.anchor = 20, e.sebId = Res::RESNUM_SEB::NUM_8X10;
  e.value = {static_cast<int16_t>(F::PARAM1_LIST + k)};
  return e;
}
// The green box behind the column of the parameter an item raises.
constexpr Element ParamBox(int16_t uid, int16_t dx, int8_t k) {
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = 97, e.dx = dx, e.dy = 4, e.width = 28, e.height = 17;
  e.show = {static_cast<int16_t>(F::VIEW_PARAM1_RECT + k)};
  e.boxFill = k == 0 ? kParam1Box : kParamBox;
  return e;
}
// A text of the row in its box, font 10.
constexpr Element Cell(int16_t uid, int16_t parent, int8_t page, int16_t dx, int16_t dy, int16_t w, int16_t h,
                       const char16_t* text, int16_t field, int16_t anchor) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.show = Page(page), e.text = text, e.args[0] = {field}, e.fontSize = 10, e.anchor = anchor, e.inBox = true;
  if (parent == kRow) e.rows = ROWS::DATA;
  return e;
}
// A text of the row at its point (middle anchors), font 10.
constexpr Element Label(int16_t uid, int8_t page, int16_t dx, int16_t dy, const char16_t* text, int16_t field,
                        int16_t anchor) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 6, e.dx = dx, e.dy = dy, e.show = Page(page), e.text = text;
  e.args[0] = {field}, e.fontSize = 10, e.anchor = anchor;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 32, .dy = -5, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    // The page arrows 70 either side of the window's centre, on the title's line.
    {.uid = 140, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 30, .touchTop = 10,
     .touchGrowW = 60, .touchGrowH = 10},
    {.uid = 53, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 47, .width = 233,
     .height = 168, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 53, .dx = 2, .dy = 2, .width = 223, .height = 161, .list = 0},
    // ---- the row template: row i reads resident i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 6, .kind = KIND::BOX, .parent = kRow, .width = 223, .height = 24, .rows = ROWS::DATA, .clip = true},
    {.uid = 97, .kind = KIND::GROUP, .parent = 6, .width = 223, .height = 23, .show = Page(1)},
    ParamBox(90, 194, 3), ParamBox(96, 158, 2), ParamBox(94, 119, 1), ParamBox(92, 80, 0),
    // The figure (its feet below the row, so the head and shoulders show;
    // the body, arm and head pictures on the motion's layers 1, 2 and 3),
    // or a baby's cradle.
    {.uid = 7, .kind = KIND::SPRITE, .parent = 6, .dx = 16, .dy = 44, .show = {F::IS_BABY}, .showNot = true,
     .pack = PACK::HUMAN, .sebRef = {F::SEB_LIST}, .layers = {{}, {F::BODY_LIST}, {F::ARM_LIST}, {F::HEAD_LIST}}, .tint = {F::TOP_LIST}},
    {.uid = 8, .kind = KIND::TEXT, .parent = 6, .dx = 25, .dy = 5, .width = 55, .height = 14, .show = {F::IS_JP},
     .text = u"<0>", .args = {{F::CITIZEN_NAME}}, .fontSize = 9, .anchor = 33, .inBox = true},
    // The other languages' longer names are made smaller to end in their
    // column, clear of the first figure.
    {.uid = 9, .kind = KIND::TEXT_LAYOUT, .parent = 6, .dx = 25, .dy = 5, .width = 55, .height = 14,
     .show = {F::IS_NOT_JP}, .text = u"<0>", .args = {{F::CITIZEN_NAME}}, .fontSize = 9, .anchor = 33},
    {.uid = 31, .kind = KIND::SPRITE, .parent = 6, .dx = 12, .dy = 28, .show = {F::IS_BABY}, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_OBJ_00},
    {.uid = 46, .kind = KIND::GAUGE, .parent = 6, .dx = 145, .dy = 10, .width = 30, .height = 6, .show = Page(2),
     .boxOuter = Rgb(0xD8D0C0), .boxFill = Rgb(0xF07AA0), .value = {F::HAPPINESS_PERCENT_LIST}, .gaugeMax = 100},
    Max(117, 46, 15, -4, 34, {F::IS_HAPPINESS_MAX_LIST}),
    // The level badge at half size, its corner at the row's.
    {.uid = 58, .kind = KIND::SPRITE, .parent = 6, .dx = 7, .dy = 9, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK,
     .scale = 50, .frameRef = {F::LEVEL_LIST}},
    Digits(54, 6, 106, 8, 0), Digits(55, 54, 39, 0, 1),
    Max(99, 55, 1, -7, 20, At(F::PARAM1_MAX_LIST + 1)),
    Digits(56, 54, 78, 0, 2),
    Max(100, 56, 2, -7, 20, At(F::PARAM1_MAX_LIST + 2)),
    Digits(57, 54, 115, 0, 3),
    Max(101, 57, 0, -7, 20, At(F::PARAM1_MAX_LIST + 3)),
    Max(98, 54, 1, -7, 20, At(F::PARAM1_MAX_LIST)),
    {.uid = 69, .kind = KIND::SPRITE, .parent = 6, .dx = 208, .dy = 12, .width = 13, .height = 12, .show = Page(2),
     .pack = PACK::GAME, .sebId = kConditionIcon, .scale = 60, .frameRef = {F::CONDITION_ICON_FRAME_LIST}},
    Cell(75, 6, 3, 99, 3, 52, 18, u"<0>", F::PERSONALITY_NAME_LIST, 34),
    Cell(76, 6, 3, 155, 3, 61, 18, u"<0>", F::HOBBY_NAME_LIST, 36),
    Label(78, 4, 159, 12, u"<0>人", F::FRIEND_NUM_LIST, 34),
    Cell(80, 6, 4, 83, 5, 62, 14, u"<0>", F::WORK_PLACE_NAME_LIST, 34),
    Label(83, 6, 138, 12, u"<0>万", F::MONEY_LIST, 34),
    Max(118, 83, 21, -9, 36, {F::IS_MONEY_MAX_LIST}),
    Label(87, 5, 138, 12, u"<0>万", F::LAND_PRICE_LIST, 34),
    Label(88, 5, 218, 12, u"<0>", F::COMFORTABLE_LIVING_LIST, 36),
    Cell(103, 6, 4, 172, 5, 49, 14, u"<0>", F::RELATIONSHIP_LIST, 36),
    {.uid = 114, .kind = KIND::IMAGE, .parent = 6, .dx = 96, .dy = -1, .width = 22, .height = 22, .show = Page(2),
     .show2 = {F::HAS_REQUEST_LIST}, .pack = PACK::GAME, .image = kRequestBadge},
    {.uid = 115, .kind = KIND::NUMBER, .parent = 114, .dx = 21, .dy = 15, .width = 5, .height = 7, .pack = PACK::NUM,
     .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_5X7, .value = {F::REQUEST_NUM_LIST}},
    // The house's name, outside the row's clip.
    Cell(111, kRow, 6, 162, 7, 59, 10, u"<0>", F::HOUSE_NAME_LIST, 36),
    // ---- the window's other parts ----
    {.uid = 10, .kind = KIND::TEXT, .parent = 53, .place = PLACE::CENTRE, .width = 83, .height = 12,
     .show = {F::IS_LIST_ZERO}, .text = u"住民がいません", .fontSize = 12, .anchor = 34, .inBox = true},
    ParamIcon(42, 3, 88, 35, 0), ParamIcon(43, 42, 39, 0, 1), ParamIcon(44, 43, 41, 0, 2),
    ParamIcon(45, 44, 38, 0, 3),
    ParamName(65, 45, 37, 3), ParamName(63, 44, 37, 2), ParamName(61, 43, 40, 1), ParamName(59, 42, 37, 0),
    // The other languages' heads and their icons 3 higher: the letters'
    // feet stand lower in their box than the Japanese characters', and
    // would go behind the first row's focus frame.
    ParamIcon(150, 3, 88, 35 - 3, 0, F::IS_NOT_JP), ParamIcon(151, 150, 39, 0, 1), ParamIcon(152, 151, 41, 0, 2),
    ParamIcon(153, 152, 38, 0, 3),
    ParamName(157, 153, 37, 3), ParamName(156, 152, 37, 2), ParamName(155, 151, 40, 1), ParamName(154, 150, 37, 0),
    Title(66, 2, 140, 31, 51, 14, u"幸福度", 34),
    Title(67, 0, 10, 31, 47, 14, u"名前", 33),
    Title(68, 2, 192, 31, 43, 14, u"具合", 34),
    {.uid = 72, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -9, .text = u"<0>",
     .args = {{F::BOTTOM_TEXT}}, .fontSize = 10, .anchor = 34},
    Title(73, 3, 101, 31, 59, 14, u"性格", 34),
    Title(74, 3, 181, 31, 44, 14, u"趣味", 36),
    Title(77, 4, 154, 31, 73, 14, u"友達", 33),
    Title(79, 4, 91, 31, 56, 14, u"職場", 34),
    Title(82, 6, 119, 33, 49, 10, u"貯金", 34),
    Title(85, 5, 116, 31, 55, 14, u"地価", 34),
    Title(86, 5, 178, 31, 51, 14, u"住み心地", 36),
    // The item footer under the list.
    {.uid = 107, .kind = KIND::GROUP, .parent = 3, .dx = 9, .dy = 215, .width = 221, .height = 15,
     .show = {F::VIEW_ITEM_HAVE_NUM}},
    {.uid = 108, .kind = KIND::TEXT, .parent = 107, .dx = 178, .dy = 2, .width = 46, .height = 10,
     .text = u"所持 <0>個", .args = {{F::ITEM_HAVE_NUM}}, .fontSize = 10, .anchor = 36, .color = Rgb(0xE97F01),
     .inBox = true},
    {.uid = 109, .kind = KIND::TEXT, .parent = 107, .dx = 19, .width = 154, .height = 14, .text = u"<0>を使用する",
     .args = {{F::ITEM_NAME}}, .fontSize = 10, .anchor = 33, .color = Rgb(0x373737), .inBox = true},
    {.uid = 110, .kind = KIND::SPRITE, .parent = 107, .dx = 9, .dy = 7, .width = 16, .height = 16, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .scale = 67, .frameRef = {F::ITEM_ICON_FRAME}},
    Title(112, 6, 181, 33, 44, 10, u"家", 36),
    Title(116, 2, 91, 31, 45, 14, u"相談", 34),
    // ---- on the game view ----
    {.uid = SubFormCitizenList::UID_SEARCH, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_BOTTOM_LEFT,
     .dx = 7, .dy = -5, .width = 40, .height = 30, .key = 1, .focusUid = SubFormCitizenList::UID_SEARCH,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::RESEARCH, .pressedImage = Res::RESGAME_IMG::RESEARCH_ON},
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
    {.frame = 5, .eventId = 5, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

// One column of seven 223 x 23 rows, the selected one in (255, 221, 141),
// the others white, framed in (230, 230, 230); one touch decides a row. A
// key off the list's edge moves the focus on (down from the last row to
// the search button), so that the arrows reach every button.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::CITIZEN_NAME},
                            .visibleRows = SubFormCitizenList::SHOWN,
                            .cellWidth = 223,
                            .cellHeight = 23,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .focusLeaves = true,
                            .barOffset = 1,
                            .selectedColor = Rgb(0xFFDD8D),
                            .otherColor = Rgb(0xFFFFFF),
                            .frameColor = Rgb(0xE6E6E6),
                            .minCells = SubFormCitizenList::SHOWN}};
}  // namespace citizen_list

const Layout kSubFormCitizenList{.name = u"SubFormCitizenList",
                                 .elements = citizen_list::kRows,
                                 .elementCount = CountOf(citizen_list::kRows),
                                 .frameEvents = citizen_list::kEvents,
                                 .frameEventCount = CountOf(citizen_list::kEvents),
                                 .timeLineLength = 6,
                                 .windowWidth = 240,
                                 .windowHeight = 232,
                                 .lists = citizen_list::kLists,
                                 .listCount = CountOf(citizen_list::kLists),
                                 .maxEventId = SubFormCitizenList::TimeLineEventId::MAX_ID,
                                 .playTimeLine = true,
                                 .titleX = 45,
                                 .pageCount = SubFormCitizenList::PAGES,
                                 .pageKeyLeft = 8,
                                 .pageKeyRight = 9};

}  // namespace ardel::game::layout
