// The layout of SubFormHouse: the 236 x 232 window with "住宅" and the page
// in its title, the page arrows, the room (parameter columns and figures of
// the first three residents, the pet, the house's picture with its
// capacity, the balloon of a house of one, the letters, the outing mark),
// the three figure cells, the residents' list three rows high (vacancies as
// "空き") or one row for a house of one, the one-resident panel (four
// labelled parameters, the figure, the partner's head) and the rebuild mark
// near the view's bottom-left corner.
#include "game/forms/layout/Res.h"
#include "game/screens/facilities/SubFormHouse.h"

namespace ardel::game::layout {

namespace house {
using F = SubFormHouse::FIELD;
using W = Res::RESWINDOW_IMG;
using G = Res::RESGAME_SEB;
using H = Res::RESHUMAN_SEB;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t Argb(uint8_t a, uint32_t rgb) { return static_cast<int32_t>((uint32_t{a} << 24) | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kYellow = Rgb(0xFFFF00), kRed = Rgb(0xFF0000);
constexpr int16_t kRoom = 20, kRow = 1000, kAloneRow = 1001, kAlonePanel = 120;

constexpr Element Label(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                        int8_t size, int16_t anchor, Ref arg = {}, Ref show = {}, int32_t color = kBlack) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.text = text, e.args[0] = arg, e.fontSize = size, e.anchor = anchor, e.color = color, e.inBox = true;
  e.show = show;
  return e;
}
// A label's letters edged in `outline` (texts draw their edge when bold).
constexpr Element Outlined(Element e, int32_t outline) {
  e.outline = outline, e.bold = true;
  return e;
}
constexpr Element Icon(int16_t uid, int16_t parent, int16_t x, int16_t y, PACK pack, int16_t seb, int16_t frame,
                       int16_t scale, Ref show = {}, Ref frameRef = {}) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = x, e.dy = y, e.show = show, e.pack = pack;
  e.sebId = seb, e.frame = frame, e.scale = scale, e.frameRef = frameRef;
  return e;
}
constexpr Element Digits(int16_t uid, int16_t parent, int16_t x, int16_t y, Ref value) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = parent, e.dx = x, e.dy = y, e.pack = PACK::NUM, e.anchor = 20;
  e.sebId = Res::RESNUM_SEB::NUM_8X10, e.value = value, e.spacing = -2;
  return e;
}
constexpr Element Max(int16_t uid, int16_t parent, int16_t x, int16_t y, Ref flag) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = x, e.dy = y, e.width = 24, e.height = 8;
  e.show = flag, e.text = u"MAX", e.fontSize = 6, e.anchor = 36, e.color = kYellow, e.bold = true, e.inBox = true;
  e.outline = kRed;
  return e;
}
// A one-pixel frame round a fill.
constexpr Element Box(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, int32_t outer,
                      int32_t fill, Ref show = {}) {
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.boxOuter = outer, e.boxFill = fill, e.show = show;
  return e;
}
// A resident's standing figure: the wait motion with the body, arm and head
// pictures on its layers 1, 2 and 3 (as every figure of our people's
// motions takes them); `show` false for a baby.
constexpr Element Figure(int16_t uid, int16_t parent, int16_t x, int16_t y, int8_t entry, Ref show, bool showNot) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = x, e.dy = y, e.pack = PACK::HUMAN;
  e.show = show, e.showNot = showNot, e.sebRef = {F::SEB_LIST, entry};
  e.layers[1] = {F::BODY_LIST, entry}, e.layers[2] = {F::ARM_LIST, entry}, e.layers[3] = {F::HEAD_LIST, entry};
  e.tint = {F::TINT_LIST, entry};
  return e;
}
constexpr Element Gauge(int16_t uid, int16_t parent, int16_t x, int16_t y, int8_t entry) {
  Element e{};
  e.uid = uid, e.kind = KIND::GAUGE, e.parent = parent, e.dx = x, e.dy = y, e.width = 30, e.height = 6;
  e.boxOuter = Rgb(0xD8D0C0), e.boxFill = Rgb(0xF07AA0), e.value = {F::HAPPINESS_GAUGE, entry}, e.gaugeMax = 100;
  return e;
}
// Top slot i: its parameter column and its figure box (slot 0 leftmost).
#define ARDEL_TOP_SLOT(i)                                                                                          \
  Box(static_cast<int16_t>(30 + (i)), kRoom, static_cast<int16_t>(41 + 50 * (i)), 20, 45, 63, Rgb(0x995656),       \
      Argb(171, 0xFFFFFF), {F::TOP_SLOT, i}),                                                                      \
      Icon(static_cast<int16_t>(400 + 10 * (i)), 30 + (i), 9, 8, PACK::GAME, G::ICON_PARAM, 0, 70),                \
      Digits(static_cast<int16_t>(401 + 10 * (i)), 30 + (i), 42, 3, {F::PARAM1_LIST, i}),                          \
      Icon(static_cast<int16_t>(402 + 10 * (i)), 30 + (i), 9, 23, PACK::GAME, G::ICON_PARAM, 1, 70),               \
      Digits(static_cast<int16_t>(403 + 10 * (i)), 30 + (i), 42, 18, {F::PARAM2_LIST, i}),                         \
      Icon(static_cast<int16_t>(404 + 10 * (i)), 30 + (i), 9, 38, PACK::GAME, G::ICON_PARAM, 2, 70),               \
      Digits(static_cast<int16_t>(405 + 10 * (i)), 30 + (i), 42, 33, {F::PARAM3_LIST, i}),                         \
      Icon(static_cast<int16_t>(406 + 10 * (i)), 30 + (i), 9, 53, PACK::GAME, G::ICON_PARAM, 3, 70),               \
      Digits(static_cast<int16_t>(407 + 10 * (i)), 30 + (i), 42, 48, {F::PARAM4_LIST, i}),                         \
      Box(static_cast<int16_t>(40 + (i)), kRoom, static_cast<int16_t>(47 + 50 * (i)), 76, 37, 42, kWhite, 0,       \
          {F::TOP_SLOT, i}),                                                                                       \
      Figure(static_cast<int16_t>(440 + (i)), 40 + (i), 18, 33, i, {F::IS_BABY, i}, true),                         \
      Icon(static_cast<int16_t>(443 + (i)), 40 + (i), 14, 34, PACK::HUMAN, H::MT_OBJ_00, 0, 100, {F::IS_BABY, i}), \
      Gauge(static_cast<int16_t>(446 + (i)), 40 + (i), 3, 34, i),                                                  \
      Max(static_cast<int16_t>(449 + (i)), 40 + (i), 13, 31, {F::IS_HAPPINESS_MAX, i})

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 236, .height = 232},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 236, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    // The lower panel behind the lists and the figure cells.
    {.uid = 5, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -3, .width = 224,
     .height = 84, .pack = PACK::WINDOW, .image = W::NINE_SLICE_20},
    // The room.
    {.uid = kRoom, .kind = KIND::IMAGE, .parent = 3, .dx = 9, .dy = 3, .width = 220, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_HOME},
    ARDEL_TOP_SLOT(2), ARDEL_TOP_SLOT(1), ARDEL_TOP_SLOT(0),
    // The pet, mirrored, at its frame.
    {.uid = 50, .kind = KIND::SPRITE, .parent = kRoom, .dx = 194, .dy = 112, .show = {F::VIEW_PET},
     .pack = PACK::HUMAN, .sebId = H::MT_PET_WAIT_FRONT, .flipMode = 1, .imageRef = {F::PET_IMG_ID},
     .frameRef = {F::PET_FRAME}},
    // The house's picture at half size in its frame, and its capacity.
    {.uid = 51, .kind = KIND::NINE_SLICE, .parent = kRoom, .dx = 2, .dy = 19, .width = 39, .height = 36,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_01},
    {.uid = 52, .kind = KIND::CLIP, .parent = 51, .width = 39, .height = 36},
    {.uid = 53, .kind = KIND::SPRITE, .parent = 52, .dx = 19, .dy = 26, .pack = PACK::CHIPS, .scale = 50,
     .sebRef = {F::BUILDING_SEB_ID}, .imageRef = {F::BUILDING_IMG_ID}},
    // The capacity over the picture's foot: white letters edged in black, so
    // that they stand out from the house drawn under them.
    Outlined(Label(54, 51, 0, 26, 39, 10, u"最大 <0>人", 8, 34, {F::LIVING_MAX}, {}, kWhite), kBlack),
    // The balloon of a house of one, ending above the resident's head (the
    // figure below it stands 42 high on its feet).
    Box(55, kRoom, 44, 22, 170, 46, Rgb(0x808080), kWhite, {F::IS_LIVING_ALONE}),
    {.uid = 56, .kind = KIND::TEXT_LAYOUT, .parent = 55, .dx = 4, .dy = 2, .width = 161, .height = 37,
     .show = {F::IS_LIVING_ALONE}, .text = u"<0>", .args = {{F::BALLOON}}, .fontSize = 10, .lineSpace = 1,
     .anchor = 34, .reveal = REVEAL::TYPING, .speed = 2000},
    // The letters (also none) in small black figures on the floor beside the
    // letter, and nobody at home.
    {.uid = 57, .kind = KIND::SPRITE, .parent = kRoom, .dx = 12, .dy = 118, .pack = PACK::HUMAN, .image = -1,
     .sebId = H::ITEM},
    Label(58, kRoom, 22, 106, 40, 12, u"<0>通", 8, 33, {F::LETTER_NUM}),
    Icon(59, kRoom, 9, 66, PACK::GAME, G::OUTING, 0, 70, {F::IS_ABSENCE}),
    Outlined(Label(60, kRoom, 20, 60, 40, 12, u"外出中", 8, 33, {}, {F::IS_ABSENCE}), kWhite),

    // The figure cells: land price, comfort, savings.
    {.uid = 70, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 8, .dy = 123, .width = 72, .height = 18,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_18},
    {.uid = 71, .kind = KIND::TEXT_LAYOUT, .parent = 70, .dx = 1, .dy = 4, .width = 69, .height = 10, .text = u"<0>",
     .args = {{F::LAND_PRICE_TEXT}}, .fontSize = 10, .anchor = 34},
    Max(72, 70, 52, -4, {F::IS_LAND_PRICE_MAX}),
    {.uid = 73, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 83, .dy = 123, .width = 72, .height = 18,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_18},
    {.uid = 74, .kind = KIND::TEXT_LAYOUT, .parent = 73, .dx = 1, .dy = 4, .width = 69, .height = 10, .text = u"<0>",
     .args = {{F::COMFORT_TEXT}}, .fontSize = 10, .anchor = 34},
    Max(75, 73, 52, -4, {F::IS_COMFORT_MAX}),
    {.uid = 76, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 158, .dy = 123, .width = 72, .height = 18,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_18},
    {.uid = 77, .kind = KIND::TEXT_LAYOUT, .parent = 76, .dx = 1, .dy = 4, .width = 69, .height = 10, .text = u"<0>",
     .args = {{F::MONEY_TEXT}}, .fontSize = 10, .anchor = 34},

    // The residents' list, three rows; a row past the residents is a vacancy.
    {.uid = 8, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 10, .dy = 149, .width = 216, .height = 78,
     .show = {F::NOT_LIVING_ALONE}, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 8},
    {.uid = 80, .kind = KIND::SPRITE, .parent = kRow, .dx = 17, .dy = 16, .rows = ROWS::DATA, .pack = PACK::HUMAN,
     .sebId = H::ICON_HEAD, .scale = 60, .imageRef = {F::HEAD_LIST}, .tint = {F::TINT_LIST}},
    {.uid = 81, .kind = KIND::TEXT, .parent = kRow, .dx = 25, .width = 78, .height = 26, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::NAME_LIST}}, .fontSize = 9, .anchor = 33, .inBox = true},
    {.uid = 82, .kind = KIND::SPRITE, .parent = kRow, .dx = 4, .dy = 4, .rows = ROWS::DATA, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 35, .frameRef = {F::LEVEL_LIST}},
    Icon(83, kRow, 179, 13, PACK::GAME, G::ICON, 0, 60, {F::VIEW_ICON1}, {F::ICON_FRAME1}),
    Icon(84, kRow, 166, 13, PACK::GAME, G::ICON, 0, 60, {F::VIEW_ICON2}, {F::ICON_FRAME2}),
    Icon(85, kRow, 153, 13, PACK::GAME, G::ICON, 0, 60, {F::VIEW_ICON3}, {F::ICON_FRAME3}),
    Icon(86, kRow, 140, 13, PACK::GAME, G::ICON, 0, 60, {F::VIEW_ICON4}, {F::ICON_FRAME4}),
    Icon(87, kRow, 127, 13, PACK::GAME, G::ICON, 0, 60, {F::VIEW_ICON5}, {F::ICON_FRAME5}),
    Icon(88, kRow, 203, 13, PACK::GAME, G::ICON_NOTICE, 0, 100, {F::HAS_REQUEST}),
    Icon(89, kRow, 116, 12, PACK::GAME, G::ICON_HOBBY, 0, 80, {F::VIEW_HOBBY}, {F::HOBBY_FRAME}),
    {.uid = 90, .kind = KIND::BOX, .parent = kRow, .width = 216, .height = 26, .rows = ROWS::EMPTY,
     .boxOuter = Rgb(0x808080), .boxFill = Rgb(0xC2C2C2)},
    {.uid = 91, .kind = KIND::TEXT, .parent = kRow, .width = 216, .height = 26, .rows = ROWS::EMPTY,
     .text = u"空き", .fontSize = 10, .anchor = 34, .inBox = true},

    // The one resident's row.
    {.uid = 209, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 10, .dy = 149, .width = 216, .height = 31,
     .show = {F::IS_LIVING_ALONE}, .list = 1},
    {.uid = kAloneRow, .kind = KIND::ROW, .parent = 209},
    {.uid = 100, .kind = KIND::SPRITE, .parent = kAloneRow, .dx = 17, .dy = 16, .rows = ROWS::DATA,
     .pack = PACK::HUMAN, .sebId = H::ICON_HEAD, .scale = 60, .imageRef = {F::HEAD_LIST}, .tint = {F::TINT_LIST}},
    {.uid = 101, .kind = KIND::TEXT, .parent = kAloneRow, .dx = 24, .dy = 8, .width = 80, .height = 14,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAME_LIST}}, .fontSize = 9, .anchor = 33, .inBox = true},
    {.uid = 102, .kind = KIND::SPRITE, .parent = kAloneRow, .dx = 4, .dy = 4, .rows = ROWS::DATA, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 35, .frameRef = {F::LEVEL_LIST}},
    Icon(103, kAloneRow, 177, 12, PACK::GAME, G::ICON, 0, 70, {F::VIEW_ICON1}, {F::ICON_FRAME1}),
    Icon(104, kAloneRow, 163, 12, PACK::GAME, G::ICON, 0, 70, {F::VIEW_ICON2}, {F::ICON_FRAME2}),
    Icon(105, kAloneRow, 150, 12, PACK::GAME, G::ICON, 0, 70, {F::VIEW_ICON3}, {F::ICON_FRAME3}),
    Icon(106, kAloneRow, 136, 12, PACK::GAME, G::ICON, 0, 70, {F::VIEW_ICON4}, {F::ICON_FRAME4}),
    Icon(107, kAloneRow, 123, 12, PACK::GAME, G::ICON, 0, 70, {F::VIEW_ICON5}, {F::ICON_FRAME5}),
    Icon(108, kAloneRow, 204, 10, PACK::GAME, G::ICON_NOTICE, 0, 100, {F::HAS_REQUEST}),
    Icon(109, kAloneRow, 112, 14, PACK::GAME, G::ICON_HOBBY, 0, 80, {F::VIEW_HOBBY}, {F::HOBBY_FRAME}),
    {.uid = 110, .kind = KIND::TEXT, .parent = kAloneRow, .dx = 173, .dy = 16, .width = 40, .height = 14,
     .rows = ROWS::DATA, .text = u"詳細", .fontSize = 8, .anchor = 36, .inBox = true},
    {.uid = 111, .kind = KIND::BOX, .parent = kAloneRow, .width = 216, .height = 31, .rows = ROWS::EMPTY,
     .boxOuter = Rgb(0x808080), .boxFill = Rgb(0xC2C2C2)},

    // The one resident's panel: the four labelled parameters, the figure,
    // the partner's head.
    {.uid = kAlonePanel, .kind = KIND::BOX, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -4, .width = 217,
     .height = 46, .show = {F::IS_LIVING_ALONE}, .boxOuter = Rgb(0xE2E2E2), .boxFill = Argb(171, 0xFFFFFF)},
    Icon(121, kAlonePanel, 10, 13, PACK::GAME, G::ICON_PARAM, 0, 80),
    Label(122, kAlonePanel, 20, 5, 40, 14, u"知性", 10, 33),
    Digits(123, kAlonePanel, 103, 8, {F::PARAM1_LIST, 0}),
    Max(124, kAlonePanel, 80, 17, {F::IS_PARAM1_MAX, 0}),
    Icon(125, kAlonePanel, 121, 13, PACK::GAME, G::ICON_PARAM, 1, 80),
    Label(126, kAlonePanel, 131, 5, 40, 14, u"筋力", 10, 33),
    Digits(127, kAlonePanel, 212, 8, {F::PARAM2_LIST, 0}),
    Max(128, kAlonePanel, 189, 17, {F::IS_PARAM2_MAX, 0}),
    Icon(129, kAlonePanel, 10, 34, PACK::GAME, G::ICON_PARAM, 2, 80),
    Label(130, kAlonePanel, 20, 26, 40, 14, u"魅力", 10, 33),
    Digits(131, kAlonePanel, 103, 29, {F::PARAM3_LIST, 0}),
    Max(132, kAlonePanel, 80, 38, {F::IS_PARAM3_MAX, 0}),
    Icon(133, kAlonePanel, 121, 34, PACK::GAME, G::ICON_PARAM, 3, 80),
    Label(134, kAlonePanel, 131, 26, 40, 14, u"才能", 10, 33),
    Digits(135, kAlonePanel, 212, 29, {F::PARAM4_LIST, 0}),
    Max(136, kAlonePanel, 189, 38, {F::IS_PARAM4_MAX, 0}),
    Box(140, kRoom, 106, 80, 37, 42, kWhite, 0, {F::IS_LIVING_ALONE}),
    Figure(141, 140, 18, 32, 0, {F::ALONE_FIGURE}, false),
    Icon(142, 140, 14, 34, PACK::HUMAN, H::MT_OBJ_00, 0, 100, {F::ALONE_BABY}),
    Gauge(143, 140, 3, 33, 0),
    Max(144, 140, 13, 30, {F::IS_HAPPINESS_MAX, 0}),
    Icon(145, 140, -42, 21, PACK::GAME, G::FRAME, 0, 100, {F::HAS_PARTNER}),
    {.uid = 146, .kind = KIND::SPRITE, .parent = 140, .dx = -42, .dy = 21, .show = {F::HAS_PARTNER},
     .pack = PACK::HUMAN, .sebId = H::ICON_HEAD, .scale = 60, .imageRef = {F::PARTNER_HEAD_IMG_ID}, .tint = {F::PARTNER_TINT}},
    Label(147, 140, -60, 32, 30, 10, u"恋人", 8, 33, {}, {F::HAS_PARTNER}),

    // The page arrows on the title's line, over the room's picture, which
    // reaches into the title band.
    {.uid = 4, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 74, .touchLeft = 50, .touchTop = 20,
     .touchGrowW = 100, .touchGrowH = 20},
    // The rebuild mark while this screen is on top.
    {.uid = 150, .kind = KIND::SPRITE, .parent = 2, .place = PLACE::SCREEN_BOTTOM_LEFT, .dx = 10, .dy = -34,
     .show = {F::SHOW_REBUILD}, .pack = PACK::GAME, .sebId = G::REBUILDING},
};
// clang-format on
#undef ARDEL_TOP_SLOT

// The residents, three rows seen, one touch choosing; the one resident,
// a first touch marking the row and a second choosing it.
constexpr List kLists[] = {
    {.uid = 8,
     .count = {F::NAME_LIST},
     .visibleRows = 3,
     .cellWidth = 216,
     .cellHeight = 26,
     .rowTemplate = kRow,
     .twoStep = false,
     .mouseOver = false,
     .selectedColor = Rgb(0xFFB85C),
     .frameColor = Rgb(0xDFDFDF),
     .minCells = 3},
    {.uid = 209,
     .count = {F::NAME_LIST},
     .visibleRows = 1,
     .cellWidth = 216,
     .cellHeight = 31,
     .rowTemplate = kAloneRow,
     .mouseOver = false,
     .barOffset = 4,
     .selectedColor = kWhite,
     .frameColor = Rgb(0xE2E2E2),
     .minCells = 1},
};
}  // namespace house

const Layout kSubFormHouse{.name = u"SubFormHouse",
                           .elements = house::kRows,
                           .elementCount = CountOf(house::kRows),
                           .windowWidth = 236,
                           .windowHeight = 232,
                           .lists = house::kLists,
                           .listCount = CountOf(house::kLists),
                           .maxEventId = SubFormHouse::MAX_ID,
                           .titleX = 43,
                           .hideWhenCovered = false,
                           .pageCount = 2,
                           .pageKeyLeft = 8,
                           .pageKeyRight = 9,
                           .titleOverContents = true};

}  // namespace ardel::game::layout
