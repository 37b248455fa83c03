// The layout of SubFormPreCitizenBook: the 240 x 232 "図鑑" window, the
// footer band along its bottom edge in its four variants (an unfound
// candidate that may appear or not on this map, a found one on its way to
// satisfaction, a satisfied one with its happiness trophy, best rank and
// whether it lives in the town), the list's frame and the list: four tabs
// and 5 x 4 cells of 44 x 41, each drawn by the page's own cell design.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/visitors/SubFormPreCitizenBook.h"

namespace ardel::game::layout {

namespace pre_citizen_book {
using F = SubFormPreCitizenBook::FIELD;
using W = Res::RESWINDOW_IMG;
// Describes the book's screen as constant data: a table of elements, one scroll list and a
// timeline of four frames, tied together by the Layout at the end. The constexpr functions make
// the elements that recur, and the table writes out the rest. Elements hang on one another through
// uid and parent, and name fields of SubFormPreCitizenBook where a value or a condition can
// change, so the picture follows the fields without the table being touched. The four pages' cells
// share one row template and are told apart by their page fields.
constexpr int16_t kRow = 1000, kTab = 1001;  // the list's templates (no editor objects)
// The top byte is forced to 0xFF, so callers give red, green and blue alone: Rgb(0xFFDD8D) becomes
// 0xFFFFDD8D, the selected cell's (255, 221, 141). The OR is done unsigned and cast last, because
// the result is too large for a positive int32_t.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF), kYellow = Rgb(0xFFFF00);
// Written as whole words because Rgb() would turn the alpha 0x82 (130 of 255, about half) into
// 0xFF and hide what lies beneath. The dark one shades cells not yet found, the white one backs
// the text on a cell whose VIEW_FOCUS_LIST entry is set.
constexpr int32_t kDark = static_cast<int32_t>(0x82000000u), kVeil = static_cast<int32_t>(0x82FFFFFFu);
constexpr int32_t kGaugeBack = Rgb(0xD8E4F0);
// One sequence serves both the footer and the cells; only the frame field differs,
// SELECT_TROPHY_FRAME for one and TROPHY_FRAME_LIST for the other.
constexpr int16_t kTrophy = Res::RESGAME_SEB::ICON_TOWN_TROPHY;

// Labels 82 and 83 share a parent and a place and differ in `show` alone, so VIEW_FOOTER_LIVING
// and VIEW_FOOTER_NOT_LIVING must not both be true or their texts overlap. A label made without
// `show` has no condition of its own and depends on its parent's, as 89 does on plate 88.
constexpr Element Label(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int16_t w, int16_t h,
                        const char16_t* text, int8_t font, Ref show = {}) {
  // Value-initialised first, so each member not assigned below keeps Element's own default; the
  // other helpers start the same way. A new member of Element therefore needs a sensible default,
  // or these elements must all set it.
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = w;
  e.height = h, e.show = show, e.text = text, e.fontSize = font, e.anchor = 34, e.color = kBlack, e.inBox = true;
  return e;
}
// The backing of the footer's texts, 193 x 15 or 95 x 15 from the same picture. Plates 88 and 86
// take the same place in group 85, so the fields for a possible and an impossible spawn have to
// exclude each other.
constexpr Element Plate(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int16_t w, int16_t h,
                        Ref show = {}) {
  Element e{};
  e.uid = uid, e.kind = KIND::NINE_SLICE, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = w;
  e.height = h, e.show = show, e.pack = PACK::WINDOW, e.image = W::NINE_SLICE_06_A;
  return e;
}
// Covers a whole 44 x 41 cell. `showNot` turns the condition round: with IS_PET_FIND_LIST and
// true, a row whose entry is false gets the shade, while the pet's sprite, which reads the same
// field unturned, stays away. The name under it has no such condition, so the rules decide what an
// unfound product's name reads.
constexpr Element Fill(int16_t uid, int16_t parent, int32_t colour, Ref show, bool showNot) {
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.place = PLACE::CENTRE, e.width = 44, e.height = 41;
  e.show = show, e.showNot = showNot, e.boxFill = colour;
  return e;
}
// The root of one page's cell design. All four hang on the same row template, so just one page
// field may be true at a time, or two designs land in the same cell. A clip of 46 x 43 leaves 44 x
// 41 visible, the list's cell size, and that is why the vehicle hook sits at (1, 1) inside its
// clip.
constexpr Element Cell(int16_t uid, KIND kind, int16_t w, F page) {
  Element e{};
  e.uid = uid, e.kind = kind, e.parent = kRow, e.place = PLACE::CENTRE, e.width = w;
  // A clip shows its box less a pixel each side.
  e.height = kind == KIND::CLIP ? 43 : 41;
  // The page fields are single bools and not lists with an entry per row, so one of them switches
  // its design in every cell at once.
  e.show = {page}, e.rows = ROWS::DATA;
  return e;
}
// The caption of a product cell: "<0>" is replaced by the row's entry of `names`, which must
// therefore hold a string for each element of the page. Candidate cells don't use it; they carry a
// number instead.
constexpr Element Name(int16_t uid, int16_t parent, F names) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = PLACE::BOTTOM_CENTRE, e.width = 44, e.height = 12;
  e.text = u"<0>", e.args[0] = {names}, e.fontSize = 6, e.anchor = 34, e.color = kBlack, e.inBox = true;
  return e;
}
// Made twice for a candidate, from the same three picture lists: at alpha 128 under the group
// shown when it is not living in the town, at 255 under the one shown when it is. The two groups
// read IS_LIVING_LIST in opposite senses, so a row gets one figure, half transparent or solid.
constexpr Element Figure(int16_t uid, int16_t parent, uint8_t alpha) {
  Element e{};
  // The 22 is half the width of the 44 x 41 group the figure stands in; a change of cell size has
  // to move this point too.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = 22, e.dy = 42, e.width = 16, e.height = 6;
  e.alpha = alpha, e.pack = PACK::HUMAN, e.sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT;
  // Body, arm and head go to layers 1, 2 and 3, and layer 0 is left as the sequence has it. The
  // indices belong to MT_WAIT_FRONT, so another sequence needs its own layer order checked.
  e.layers[1] = {F::BODY_LIST}, e.layers[2] = {F::ARM_LIST}, e.layers[3] = {F::HEAD_LIST};
  return e;
}
// Three of these lie on the same spot of clip 7, one a colour. VIEW_GAUGE_LIST says whether the
// row has a gauge and `show` which colour it takes, so a row should be true in no more than one of
// the man, woman and special lists. `fill` is given without alpha, since Rgb() adds it.
constexpr Element Gauge(int16_t uid, F show, uint32_t fill) {
  Element e{};
  e.uid = uid, e.kind = KIND::GAUGE, e.parent = 7, e.dx = 7, e.dy = 11, e.width = 10, e.height = 4;
  e.show = {F::VIEW_GAUGE_LIST}, e.show2 = {show}, e.boxOuter = kGaugeBack, e.boxFill = Rgb(fill);
  // Value and maximum must be on the same scale: a ratio of 0.4 arrives as 400 of 1000 and fills
  // about 4 of the 10 pixels.
  e.value = {F::GAUGE_STEP_LIST}, e.gaugeMax = SubFormPreCitizenBook::kGaugeSteps;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -96, .dy = -24, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::WINDOW,
     .image = W::WINDOW_NINE_SLICE_01, .text = u"図鑑"},
    // ---- the footer band along the window's bottom edge ----
    {.uid = 84, .kind = KIND::GROUP, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = -51, .width = 325, .height = 19,
     .show = {F::VIEW_FOOTER}},
    {.uid = 85, .kind = KIND::GROUP, .parent = 84, .place = PLACE::CENTRE, .dx = 6, .width = 237, .height = 15,
     .show = {F::IS_SELECT_CITIZEN_FIND}, .showNot = true},
    Plate(88, 85, PLACE::CENTRE, 0, 0, 193, 15, {F::VIEW_FOOTER_POSSIBLE_SPAWN}),
    Label(89, 88, PLACE::PARENT, 6, 3, 183, 10, u"いつか現れるかも？", 10),
    Plate(86, 85, PLACE::CENTRE, 0, 0, 193, 15, {F::VIEW_FOOTER_IMPOSSIBLE_SPAWN}),
    Label(87, 86, PLACE::PARENT, 6, 3, 183, 10, u"このﾏｯﾌﾟには出現しません", 10),
    {.uid = 90, .kind = KIND::GROUP, .parent = 84, .place = PLACE::CENTRE, .dx = 6, .width = 256, .height = 17,
     .show = {F::IS_SELECT_CITIZEN_FIND}},
    {.uid = 91, .kind = KIND::GROUP, .parent = 90, .place = PLACE::CENTRE, .width = 218, .height = 18,
     .show = {F::VIEW_FOOTER_GAUGE}},
    Label(92, 91, PLACE::PARENT, -1, 5, 50, 8, u"満足度", 8),
    {.uid = 95, .kind = KIND::GAUGE, .parent = 91, .dx = 51, .dy = 6, .width = 26, .height = 6,
     .boxOuter = kGaugeBack, .boxFill = Rgb(0x3A90E0), .value = {F::FOOTER_GAUGE_STEPS},
     .gaugeMax = SubFormPreCitizenBook::kGaugeSteps},
    Plate(96, 91, PLACE::PARENT, 125, 1, 95, 15),
    Label(97, 96, PLACE::PARENT, 3, 2, 90, 12, u"満足したら引っ越すかも", 8),
    {.uid = 77, .kind = KIND::GROUP, .parent = 90, .dx = 13, .dy = 2, .width = 231, .height = 14,
     .show = {F::VIEW_FOOTER_GAUGE}, .showNot = true},
    {.uid = 73, .kind = KIND::GROUP, .parent = 77, .dx = 1, .dy = 1, .width = 66, .height = 13},
    Label(74, 73, PLACE::MIDDLE_LEFT, 4, 0, 40, 8, u"幸福度", 8),
    {.uid = 76, .kind = KIND::SPRITE, .parent = 73, .place = PLACE::MIDDLE_RIGHT, .dy = -7, .width = 25,
     .height = 25, .show = {F::VIEW_SELECT_TROPHY}, .pack = PACK::GAME, .sebId = kTrophy,
     .frameRef = {F::SELECT_TROPHY_FRAME}},
    {.uid = 78, .kind = KIND::GROUP, .parent = 77, .dx = 59, .width = 70, .height = 14},
    Label(79, 78, PLACE::PARENT, 3, 3, 45, 8, u"最高ﾗﾝｸ", 8),
    {.uid = 80, .kind = KIND::SPRITE, .parent = 78, .place = PLACE::MIDDLE_RIGHT, .dx = -5, .dy = -1, .width = 32,
     .height = 32, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50,
     .frameRef = {F::SELECT_RANK_FRAME}},
    Plate(81, 77, PLACE::PARENT, 131, -1, 95, 15),
    Label(82, 81, PLACE::CENTRE, 0, 0, 93, 12, u"町に住んでいます", 8, {F::VIEW_FOOTER_LIVING}),
    Label(83, 81, PLACE::CENTRE, 0, 0, 93, 10, u"町に住んでいません", 8, {F::VIEW_FOOTER_NOT_LIVING}),
    // ---- the list's frame and the list ----
    {.uid = 13, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 5, .dy = 28, .width = 223, .height = 186,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_18},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 13, .dx = 1, .dy = 20, .width = 220, .height = 164, .list = 0},
    // The tab template: tab t reads entry t.
    {.uid = kTab, .kind = KIND::TAB, .parent = 4},
    {.uid = 101, .kind = KIND::BOX, .parent = kTab, .place = PLACE::CENTRE, .width = 54, .height = 18,
     .boxOuter = Rgb(0x898956), .boxFill = Rgb(0xF0E270)},
    {.uid = 104, .kind = KIND::BOX, .parent = 101, .place = PLACE::CENTRE, .width = 54, .height = 18,
     .show = {F::IS_SELECT_TAB_LIST}, .boxOuter = Rgb(0xFFECD0), .boxFill = Rgb(0xFFBF5D)},
    {.uid = 103, .kind = KIND::TEXT, .parent = 101, .place = PLACE::CENTRE, .width = 54, .height = 10,
     .text = u"<0>", .args = {{F::TAB_TEXT_LIST}}, .fontSize = 10, .anchor = 34, .color = kBlack, .inBox = true},
    // The row template: one cell design a page.
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    // -- the candidates (p1) --
    Cell(105, KIND::GROUP, 43, F::PAGE_P1),
    {.uid = 23, .kind = KIND::BOX, .parent = 105, .place = PLACE::CENTRE, .width = 44, .height = 41,
     .show = {F::IS_LIVING_LIST}, .boxOuter = Rgb(0xE7EEE1), .boxFill = Rgb(0xF4FC6E)},
    {.uid = 21, .kind = KIND::BOX, .parent = 105, .place = PLACE::CENTRE, .width = 44, .height = 41,
     .show = {F::IS_LIVING_LIST}, .showNot = true, .boxOuter = Rgb(0xE7EEE1), .boxFill = Rgb(0xAFB291)},
    {.uid = 7, .kind = KIND::CLIP, .parent = 105, .place = PLACE::CENTRE, .width = 46, .height = 43},
    {.uid = 28, .kind = KIND::GROUP, .parent = 7, .place = PLACE::CENTRE, .width = 44, .height = 41,
     .show = {F::IS_LIVING_LIST}, .showNot = true},
    Figure(29, 28, 128),
    {.uid = 27, .kind = KIND::GROUP, .parent = 7, .place = PLACE::CENTRE, .width = 44, .height = 41,
     .show = {F::IS_LIVING_LIST}},
    Figure(9, 27, 255),
    Gauge(11, F::GAUGE_MAN_LIST, 0x3A90E0),
    Gauge(1011, F::GAUGE_WOMAN_LIST, 0xE86A8A),
    Gauge(1012, F::GAUGE_SPECIAL_LIST, 0xF0C030),
    {.uid = 100, .kind = KIND::BOX, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 31, .width = 44, .height = 12,
     .show = {F::VIEW_FOCUS_LIST}, .boxFill = kVeil},
    Label(99, 100, PLACE::CENTRE, 0, 0, 31, 6, u"追跡する", 6),
    {.uid = 20, .kind = KIND::SPRITE, .parent = 7, .dx = 18, .dy = 16, .width = 25, .height = 25,
     .show = {F::VIEW_TROPHY_LIST}, .pack = PACK::GAME, .sebId = kTrophy, .frameRef = {F::TROPHY_FRAME_LIST}},
    {.uid = 72, .kind = KIND::SPRITE, .parent = 7, .place = PLACE::CENTRE, .dx = -14, .dy = -12, .width = 32,
     .height = 32, .show = {F::VIEW_RANK_LIST}, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50,
     .frameRef = {F::RANK_FRAME_LIST}},
    {.uid = 12, .kind = KIND::BOX, .parent = 105, .place = PLACE::TOP_CENTRE, .width = 44, .height = 41,
     .show = {F::IS_FIND_LIST}, .showNot = true, .boxFill = kDark},
    {.uid = 15, .kind = KIND::TEXT, .parent = 12, .place = PLACE::BOTTOM_CENTRE, .dy = -1, .width = 43, .height = 8,
     .show = {F::IS_LOCK_LIST}, .text = u"ﾏｯﾌﾟ<0>限定", .args = {{F::SPAWN_MAP_ID_LIST}}, .fontSize = 8, .anchor = 34,
     .color = kYellow, .inBox = true},
    {.uid = 17, .kind = KIND::TEXT, .parent = 12, .place = PLACE::BOTTOM_CENTRE, .dy = -15, .width = 41, .height = 8,
     .text = u"未発見", .fontSize = 8, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 8, .kind = KIND::TEXT, .parent = 105, .place = PLACE::TOP_RIGHT, .dx = -4, .dy = 2, .width = 19,
     .height = 8, .text = u"#<0>", .args = {{F::NUMBER_LIST}}, .fontSize = 7, .anchor = 36, .color = kBlack,
     .inBox = true},
    // -- the vehicles (p2): the found ones drawn by the hook, with a rider --
    Cell(109, KIND::CLIP, 46, F::PAGE_P2),
    {.uid = 1109, .kind = KIND::HOOK, .parent = 109, .dx = 1, .dy = 1, .width = 44, .height = 41,
     .hook = SubFormPreCitizenBook::HOOK_VEHICLE},
    Name(110, 109, F::VEHICLE_NAME_LIST),
    Fill(119, 109, kDark, {F::IS_VEHICLE_FIND_LIST}, true),
    // -- the pets (p3) --
    Cell(106, KIND::CLIP, 45, F::PAGE_P3),
    Name(107, 106, F::PET_NAME_LIST),
    {.uid = 116, .kind = KIND::SPRITE, .parent = 106, .dx = 23, .dy = 32, .width = 48, .height = 36,
     .show = {F::IS_PET_FIND_LIST}, .pack = PACK::HUMAN, .sebRef = {F::PET_SEB_ID_LIST},
     .imageRef = {F::PET_IMG_ID_LIST}, .frameRef = {F::PET_FRAME_LIST}},
    Fill(117, 106, kDark, {F::IS_PET_FIND_LIST}, true),
    // -- the souvenirs (p4) --
    Cell(113, KIND::CLIP, 46, F::PAGE_P4),
    Name(114, 113, F::GOODS_NAME_LIST),
    {.uid = 115, .kind = KIND::SPRITE, .parent = 113, .dx = 8, .dy = 10, .width = 32, .height = 24,
     .show = {F::IS_GOODS_FIND_LIST}, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_FRAME,
     .imageRef = {F::GOODS_IMG_ID_LIST}, .firstLayerOnly = true},
    Fill(118, 113, kDark, {F::IS_GOODS_FIND_LIST}, true),
};
// clang-format on

// 5 x 4 cells of 44 x 41 (always four full lines), four 18-high tabs; the
// selected cell in (255, 221, 141), others white, each outlined in
// (233, 233, 233); the scroll bar 4 right of the list.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::LIST},
                            .columns = 5,
                            .visibleColumns = 5,
                            .visibleRows = 4,
                            .cellWidth = 44,
                            .cellHeight = 41,
                            .rowTemplate = kRow,
                            .tabTemplate = kTab,
                            .tabNum = 4,
                            .tabHeight = 18,
                            .tabTouchAbove = 0,
                            .barOffset = 4,
                            .selectedColor = Rgb(0xFFDD8D),
                            .otherColor = kWhite,
                            .frameColor = Rgb(0xE9E9E9),
                            .minCells = 20,
                            .tabSize = 18}};

// One frame a page; reaching it stops the timeline there.
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = SubFormPreCitizenBook::p1, .gotoEventId = SubFormPreCitizenBook::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = SubFormPreCitizenBook::p2, .gotoEventId = SubFormPreCitizenBook::MAX_ID, .isStop = true},
    {.frame = 2, .eventId = SubFormPreCitizenBook::p3, .gotoEventId = SubFormPreCitizenBook::MAX_ID, .isStop = true},
    {.frame = 3, .eventId = SubFormPreCitizenBook::p4, .gotoEventId = SubFormPreCitizenBook::MAX_ID, .isStop = true},
};
// clang-format on
}  // namespace pre_citizen_book

// The header's extern declaration gives this const object external linkage, so the include must
// stay. The counts follow the tables, but the number of pages does not: a fifth page needs an
// event id before MAX_ID, a frame event, a longer timeLineLength, a higher tabNum, a cell design
// with its own page field, and room in the two tab arrays, which are made with 4 entries.
const Layout kSubFormPreCitizenBook{.name = u"SubFormPreCitizenBook",
                                    .elements = pre_citizen_book::kRows,
                                    .elementCount = CountOf(pre_citizen_book::kRows),
                                    .frameEvents = pre_citizen_book::kEvents,
                                    .frameEventCount = CountOf(pre_citizen_book::kEvents),
                                    .timeLineLength = 4,
                                    .windowWidth = 240,
                                    .windowHeight = 232,
                                    .lists = pre_citizen_book::kLists,
                                    .listCount = CountOf(pre_citizen_book::kLists),
                                    .maxEventId = SubFormPreCitizenBook::MAX_ID,
                                    .playTimeLine = true,
                                    .titleX = 45,
                                    .windowCancel = true};

}  // namespace ardel::game::layout
