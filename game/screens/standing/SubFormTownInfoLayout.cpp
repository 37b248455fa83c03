// The layout of SubFormTownInfo: the window "タウン情報" with its page
// panel, the page arrows and the three page groups, each shown on its own
// timeline frame: the totals (town name, town rank, the information rows),
// the land-price top list with the standing line and "大会情報", and the
// residents' chart with the trophies and the guide.
#include "game/forms/layout/Res.h"
#include "game/screens/standing/SubFormTownInfo.h"

namespace ardel::game::layout {

namespace town_info {
using F = SubFormTownInfo::FIELD;
// Packs alpha into the top byte above a 24-bit colour, opaque unless told otherwise: Rgb(0x0970BE)
// gives 0xFF0970BE. The signed result is negative for opaque colours, so compare colours as bit
// patterns and not by size. A colour argument wider than 24 bits would run into the alpha byte.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// The uid that ties the price list together: the ROW element carries it, group 157 names it as
// parent, and kLists names it as the row template. It has to stay clear of the other uids; the
// generated information rows reach 654.
constexpr int16_t kPriceRow = 1001;
// Window pictures: the page panel, the row plate, the button and its pressed look, the chart's panel.
constexpr int16_t kPanel = 30, kPlate = 63, kButton = 16, kButtonPressed = 49, kChartPanel = 56;
// Game sprites: the standing figure, the town-rank icon, the trophies, the guide.
constexpr int16_t kFigure = 45, kRankIcon = 28, kTrophy = 36, kGuide = 76;
// Human sprites: a head (its own picture the adult man's) and the baby;
// the heads of the other rows by their pictures.
constexpr int16_t kHead = 39, kBaby = 42;
// Picture numbers within the kHead sprite, handed to Figure as `image`. The adult man and both
// babies have no constant here because their rows pass -1.
constexpr int16_t kManAged = 26, kManChild = 20, kWomanAged = 46, kWomanAdult = 43, kWomanChild = 40;
// The two blues differ only in the red byte (09 against 00): kBlueName colours the information
// names, kRankBlue the "町ランク" label. kBlack is the chart's centre line.
constexpr int32_t kBlack = Rgb(0x000000), kBlueName = Rgb(0x0970BE), kRankBlue = Rgb(0x0070BE);
// Read only by Bar, which picks one of them by its `men` argument, so a change here recolours a
// whole side of the chart.
constexpr int32_t kMen = Rgb(0x00B0F0), kWomen = Rgb(0xEF929A);

// The men's bars run leftwards from x 108, the women's rightwards from 109;
// a bar's `value` names its chart slot.
constexpr Element Bar(int16_t uid, int16_t y, bool men, int8_t slot) {
  // The width is left at its default on purpose: OnDrawData writes the drawn width from
  // generationGaugeList_ each time the bar is drawn, up to 80 pixels for the largest group.
  Element e{};
  // `men` picks the starting edge, but the direction comes from the sign stored for the slot, so
  // `men` must be true for slots 0 to 3 and false for 4 to 7. A men's gauge of -40 is drawn from
  // 108 - 40 = 68 with width 40, ending against the centre line at 108; a women's gauge of 40
  // starts at 109, just past that line.
  e.uid = uid, e.kind = KIND::BOX, e.parent = 174, e.dx = static_cast<int16_t>(men ? 108 : 109), e.dy = y;
  // OnDrawData knows a bar by its being a BOX with `value` set, so another BOX given a value would
  // be resized as a bar too. Only the slot index of `value` is used for the length; the chart's
  // plain boxes leave `value` unset.
  e.height = 16, e.boxFill = men ? kMen : kWomen, e.value = {F::GENERATION_NUMS, slot};
  return e;
}
// Common base of the chart's and the trophies' figures: a NUMBER element showing entry `slot` of
// the array bound to `field`. The position is relative to `parent`, which is what MenNum and
// WomenNum use differently.
constexpr Element Num(int16_t uid, int16_t parent, int16_t x, int16_t y, int16_t anchor, int16_t seb, int16_t field,
                      int8_t slot) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = parent, e.dx = x, e.dy = y, e.anchor = anchor, e.sebId = seb;
  e.value = {field, slot};
  return e;
}
// Hangs from the chart (174) and not from the bar, because OnDrawData shifts a men's bar left by
// its length. The figure so keeps x 103, 5 left of the centre line, however long the bar is. The
// caller passes the bar's y plus 4: bar 191 at 29 has its number at 33.
constexpr Element MenNum(int16_t uid, int16_t y, int8_t slot) {
  return Num(uid, 174, 103, y, 36, 4, F::GENERATION_NUMS, slot);
}
// Can hang from the bar itself, since a women's bar keeps its left edge at 109 and grows only to
// the right. The offset of 4, 4 puts the number at x 113 and, for the bar at 29, at y 33, level
// with the men's number of the same age.
constexpr Element WomenNum(int16_t uid, int16_t bar, int8_t slot) {
  return Num(uid, bar, 4, 4, 17, 4, F::GENERATION_NUMS, slot);
}
// `t` is the trophy's id: the constructor of SubFormTownInfoSub counts each resident kind under
// its trophy's id_, for ids 0 to 3. The order of the Trophy rows in kRows must therefore follow
// those ids.
constexpr Element TrophyNum(int16_t uid, int16_t trophy, int8_t t) {
  return Num(uid, trophy, 11, 2, 17, 5, F::TROPHY_NUMS, t);
}
// `x` is the box's left edge, not the sprite's position; the four callers step it by 45 (34, 79,
// 124, 169).
constexpr Element Trophy(int16_t uid, int16_t x) {
  Element e{};
  // A 25 x 25 box from (x, 139): the sprite stands on its centre.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 174, e.dx = static_cast<int16_t>(x + 12), e.dy = 151;
  // The 12 added to x and to 139 is half of this 25, rounded down: x 34 gives a centre at 46, 151.
  // A change of size needs both offsets changed with it.
  e.width = 25, e.height = 25;
  e.pack = PACK::GAME, e.sebId = kTrophy;
  return e;
}
// The heads are chained: the adult hangs from the aged figure and the child from the adult, so
// their y values are steps, not places. The men's column runs 35, 65, 96, and its baby, hung from
// the aged figure by 101, stands at 136. Moving figure 179 or 185 moves its whole column.
constexpr Element Figure(int16_t uid, int16_t parent, int16_t x, int16_t y, int16_t seb, int16_t image, bool mirror) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = x, e.dy = y, e.width = 36, e.height = 36;
  // The callers pass `mirror` for the women's column only, which lets both sides share the kHead
  // and kBaby sprites.
  e.pack = PACK::HUMAN, e.image = image, e.sebId = seb, e.flipMode = static_cast<int8_t>(mirror ? 1 : 0);
  return e;
}

// Information row r: its plate (uid 600 + 10 r) and, on it, its name, its
// value and its "MAX" badge.
constexpr int16_t Plate(int8_t r) { return static_cast<int16_t>(600 + 10 * r); }
// Row r stands at 55 + 22 r, leaving 2 between the 20-high plates: row 0 at 55, row 5 at 165 and
// ending at 185, inside the 191-high page group. A seventh row would end at 207 and not fit.
// Hanging from group 93 keeps the rows to the first page. The second parameter is unused; callers
// pass 0.
constexpr Element InfoRow(int8_t r, int) {
  Element e{};
  e.uid = Plate(r), e.kind = KIND::NINE_SLICE, e.parent = 93, e.dx = 7, e.dy = static_cast<int16_t>(55 + 22 * r);
  e.width = 212, e.height = 20, e.pack = PACK::WINDOW, e.image = kPlate, e.chips = 6;
  return e;
}
// The name, value and badge take the plate's uid plus 1, 2 and 4, so row 2 has plate 620 with 621,
// 622 and 624. The step of 10 between plates keeps the rows from colliding.
constexpr Element InfoName(int8_t r) {
  Element e{};
  e.uid = static_cast<int16_t>(Plate(r) + 1), e.kind = KIND::TEXT, e.parent = Plate(r), e.dx = 5, e.width = 200;
  // `r` also indexes the array, so the row order on screen is that of SubFormTownInfoSub::ID and
  // NAME_LIST; reordering one without the others would pair a name with the wrong value.
  e.height = 20, e.text = u"<0>", e.args[0] = {F::INFO_NAMES, r}, e.fontSize = 10, e.anchor = 33;
  e.color = kBlueName, e.inBox = true;
  return e;
}
// The string arrives finished, units and all, from the constructor of SubFormTownInfoSub, so the
// layout needs no case for money, counts or the men and women line.
constexpr Element InfoValue(int8_t r) {
  Element e{};
  e.uid = static_cast<int16_t>(Plate(r) + 2), e.kind = KIND::TEXT, e.parent = Plate(r), e.dx = -4, e.width = 212;
  e.height = 20, e.text = u"<0>", e.args[0] = {F::INFO_VALUES, r}, e.fontSize = 10, e.anchor = 36, e.inBox = true;
  return e;
}
// Drawn only while isMaxList_[r] is true. The constructor assigns that flag for rows 3 to 5 alone:
// buildings at the map's limit, residents at or over the town rank's citizenMax_, and hobbies all
// found. The money rows 0 to 2 carry a badge element too, but their flag is not assigned there.
constexpr Element InfoMax(int8_t r) {
  Element e{};
  e.uid = static_cast<int16_t>(Plate(r) + 4), e.kind = KIND::TEXT, e.parent = Plate(r), e.dx = 4, e.dy = 4;
  e.width = 11, e.height = 8, e.show = {F::IS_MAX_LIST, r}, e.text = u"MAX", e.fontSize = 8, e.anchor = 34;
  e.color = Rgb(0xFFFF00), e.bold = true, e.outline = Rgb(0xFF0000);
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 224, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 73, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 30, .width = 227,
     .height = 191, .pack = PACK::WINDOW, .image = kPanel, .chips = 10},
    // ---- page top ----
    {.uid = 93, .kind = KIND::GROUP, .parent = 73, .width = 227, .height = 191, .visible = false},
    {.uid = 72, .kind = KIND::TEXT_LAYOUT, .parent = 93, .place = PLACE::TOP_CENTRE, .dy = 5, .width = 128,
     .height = 21, .text = u"<0>", .args = {{F::TOWN_NAME}}, .anchor = 34},
    {.uid = 81, .kind = KIND::SPRITE, .parent = 93, .dx = 25, .dy = 31, .width = 30, .height = 30, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_08, .sebId = kFigure},
    {.uid = 83, .kind = KIND::SPRITE, .parent = 93, .dx = 202, .dy = 31, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = kFigure},
    {.uid = 74, .kind = KIND::NINE_SLICE, .parent = 93, .place = PLACE::TOP_CENTRE, .dy = 32, .width = 212,
     .height = 20, .pack = PACK::WINDOW, .image = kPlate, .chips = 6},
    {.uid = 22, .kind = KIND::TEXT_LAYOUT, .parent = 74, .place = PLACE::MIDDLE_LEFT, .dx = 6, .width = 79,
     .height = 11, .text = u"町ランク", .fontSize = 10, .anchor = 33, .color = kRankBlue},
    {.uid = 23, .kind = KIND::TEXT_LAYOUT, .parent = 74, .place = PLACE::MIDDLE_RIGHT, .dx = -19, .width = 100,
     .height = 16, .text = u"<0>", .args = {{F::TOWN_RANK_NAME}}, .fontSize = 10, .anchor = 36},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 74, .dx = 204, .dy = 11, .width = 20, .height = 20,
     .pack = PACK::GAME, .sebId = kRankIcon, .frameRef = {F::TOWN_RANK}},
    // The six information rows, 22 apart from 53 down (none takes the focus).
    InfoRow(0, 0), InfoName(0), InfoValue(0), InfoMax(0),
    InfoRow(1, 0), InfoName(1), InfoValue(1), InfoMax(1),
    InfoRow(2, 0), InfoName(2), InfoValue(2), InfoMax(2),
    InfoRow(3, 0), InfoName(3), InfoValue(3), InfoMax(3),
    InfoRow(4, 0), InfoName(4), InfoValue(4), InfoMax(4),
    InfoRow(5, 0), InfoName(5), InfoValue(5), InfoMax(5),
    // ---- page landPrice ----
    {.uid = 95, .kind = KIND::GROUP, .parent = 73, .width = 227, .height = 191, .visible = false},
    {.uid = 97, .kind = KIND::TEXT_LAYOUT, .parent = 95, .place = PLACE::TOP_CENTRE, .dy = 7, .width = 153,
     .height = 21, .show = {F::IS_RANKING_EMPTY}, .showNot = true, .text = u"<0>の地価TOP<1>",
     .args = {{F::TOWN_NAME}, {F::RANKING_NUM}}, .fontSize = 11, .anchor = 34},
    {.uid = 99, .kind = KIND::SPRITE, .parent = 95, .dx = 25, .dy = 31, .width = 30, .height = 30, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = kFigure},
    {.uid = 101, .kind = KIND::SPRITE, .parent = 95, .dx = 202, .dy = 31, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = kFigure},
    {.uid = 154, .kind = KIND::SCROLL_LIST, .parent = 95, .place = PLACE::TOP_CENTRE, .dx = -4, .dy = 32,
     .width = 200, .height = 120, .show = {F::IS_RANKING_EMPTY}, .showNot = true, .list = 0},
    {.uid = kPriceRow, .kind = KIND::ROW, .parent = 154},
    {.uid = 157, .kind = KIND::GROUP, .parent = kPriceRow, .dx = 1, .dy = 1, .width = 198, .height = 39,
     .rows = ROWS::DATA},
    {.uid = 161, .kind = KIND::BOX, .parent = 157, .width = 78, .height = 39, .boxFill = Rgb(0x69DBEB), .clip = true},
    {.uid = 156, .kind = KIND::SPRITE, .parent = 161, .dx = 39, .dy = 45, .pack = PACK::CHIPS,
     .sebRef = {F::RANKING_SEB_IDS}, .imageRef = {F::RANKING_IMG_IDS}},
    {.uid = 159, .kind = KIND::TEXT_LAYOUT, .parent = 157, .dx = 2, .dy = 2, .width = 27, .height = 12,
     .text = u"<0>", .args = {{F::RANKING_RANK_TEXTS}}, .fontSize = 13, .color = Rgb(0xF8FF2C), .bold = true,
     .outline = Rgb(0x393939)},
    {.uid = 160, .kind = KIND::TEXT_LAYOUT, .parent = 157, .place = PLACE::BOTTOM_RIGHT, .dx = -2, .width = 40,
     .height = 12, .text = u"<0>", .args = {{F::RANKING_PRICES}}, .fontSize = 11, .anchor = 36},
    {.uid = 158, .kind = KIND::TEXT_LAYOUT, .parent = 157, .dx = 80, .dy = 1, .width = 110, .height = 12,
     .text = u"<0>", .args = {{F::RANKING_BASE_NAMES}}, .fontSize = 10, .anchor = 33},
    {.uid = 163, .kind = KIND::TEXT_LAYOUT, .parent = 157, .dx = 80, .dy = 14, .width = 111, .height = 12,
     .text = u"<0>", .args = {{F::RANKING_NAMES}}, .fontSize = 9, .anchor = 33, .color = Rgb(0x3E52FF)},
    {.uid = 165, .kind = KIND::TEXT_LAYOUT, .parent = 95, .place = PLACE::TOP_CENTRE, .dx = 2, .dy = 67,
     .width = 207, .height = 21, .show = {F::IS_RANKING_EMPTY}, .text = u"建物がありません", .fontSize = 11,
     .anchor = 34},
    {.uid = 141, .kind = KIND::NINE_SLICE, .parent = 95, .dx = 5, .dy = 161, .width = 219, .height = 22,
     .pack = PACK::WINDOW, .image = kPlate, .chips = 6},
    {.uid = 147, .kind = KIND::TEXT_LAYOUT, .parent = 141, .place = PLACE::MIDDLE_LEFT, .dx = 6, .width = 150,
     .height = 16, .text = u"<0>", .args = {{F::RANKING_TEXT}}, .fontSize = 10, .anchor = 34},
    {.uid = 166, .kind = KIND::NINE_SLICE, .parent = 141, .place = PLACE::MIDDLE_RIGHT, .dx = -2, .width = 54,
     .height = 16, .key = SubFormTownInfo::KEY_RANKING_LIST, .touchLeft = 50, .touchTop = 5, .touchGrowW = 60,
     .touchGrowH = 25, .focusUid = 166, .pack = PACK::WINDOW, .image = kButton, .pressedImage = kButtonPressed,
     .chips = 6},
    {.uid = 167, .kind = KIND::TEXT_LAYOUT, .parent = 166, .place = PLACE::CENTRE, .width = 50, .height = 12,
     .text = u"大会情報", .fontSize = 9, .anchor = 34},
    // ---- page citizen ----
    {.uid = 174, .kind = KIND::BOX, .parent = 73, .dx = 4, .dy = -2, .width = 218, .height = 190, .visible = false},
    {.uid = 209, .kind = KIND::NINE_SLICE, .parent = 174, .dx = -2, .dy = 18, .width = 222, .height = 127,
     .pack = PACK::WINDOW, .image = kChartPanel, .chips = 10},
    {.uid = 178, .kind = KIND::BOX, .parent = 174, .dx = 108, .dy = 24, .width = 1, .height = 115, .boxFill = kBlack},
    {.uid = 183, .kind = KIND::TEXT, .parent = 174, .dx = 65, .dy = 11, .text = u"男性", .fontSize = 10, .anchor = 34},
    {.uid = 184, .kind = KIND::TEXT, .parent = 174, .dx = 149, .dy = 11, .text = u"女性", .fontSize = 10, .anchor = 34},
    Figure(179, 174, 13, 35, kHead, kManAged, false),
    Figure(180, 179, 0, 30, kHead, -1, false),
    Figure(181, 180, 0, 31, kHead, kManChild, false),
    Figure(189, 179, -4, 101, kBaby, -1, false),
    Figure(185, 174, 203, 35, kHead, kWomanAged, true),
    Figure(186, 185, 0, 30, kHead, kWomanAdult, true),
    Figure(187, 186, 0, 31, kHead, kWomanChild, true),
    Figure(190, 185, 5, 101, kBaby, -1, true),
    Bar(191, 29, true, 0),
    Bar(196, 58, true, 1),
    Bar(197, 89, true, 2),
    Bar(198, 118, true, 3),
    Bar(192, 29, false, 4),
    WomenNum(204, 192, 4),
    Bar(193, 58, false, 5),
    WomenNum(205, 193, 5),
    Bar(194, 89, false, 6),
    WomenNum(206, 194, 6),
    Bar(195, 118, false, 7),
    WomenNum(207, 195, 7),
    MenNum(200, 33, 0),
    MenNum(201, 62, 1),
    MenNum(202, 93, 2),
    MenNum(203, 122, 3),
    Trophy(217, 34),
    TrophyNum(218, 217, 0),
    Trophy(220, 79),
    TrophyNum(222, 220, 1),
    Trophy(224, 124),
    TrophyNum(226, 224, 2),
    Trophy(228, 169),
    TrophyNum(230, 228, 3),
    {.uid = 231, .kind = KIND::TEXT_LAYOUT, .parent = 174, .dx = -2, .dy = 156, .width = 40, .height = 8,
     .text = u"幸福度", .fontSize = 8, .anchor = 34},
    {.uid = 232, .kind = KIND::CLIP, .parent = 174, .dx = 7, .dy = 164, .width = 199, .height = 28},
    {.uid = 212, .kind = KIND::SPRITE, .parent = 232, .dx = 15, .dy = 35, .pack = PACK::GAME, .sebId = kGuide, .anim = ANIM::LOOP},
    {.uid = 213, .kind = KIND::BALLOON, .parent = 212, .dx = 13, .dy = -24, .width = 156, .height = 16,
     .text = u"たくさんの住民を招いていきましょう", .fontSize = 9, .anchor = 17, .color = Rgb(0x0C45FB)},
    // The page arrows either side of the window.
    {.uid = 5, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 112, .width = 252, .touchLeft = 20, .touchTop = 20,
     .touchGrowW = 40, .touchGrowH = 40},
};
// clang-format on

// Each page is shown only on its own timeline frame.
constexpr Key kKeys[] = {
    {.uid = 93, .start = 0, .length = 1, .x = 0, .y = 0, .width = 227, .height = 191},
    {.uid = 95, .start = 1, .length = 1, .x = 0, .y = 0, .width = 227, .height = 191},
    {.uid = 174, .start = 2, .length = 1, .x = 4, .y = -2, .width = 218, .height = 190},
};

// One page a frame: each frame stops the timeline on itself.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = 2, .gotoEventId = NONE, .isStop = true},
};

// The land-price list: 3 of 40-high rows seen, at least three framed; a
// key off its edge moves the focus on (down to "大会情報").
constexpr List kLists[] = {
    {.uid = 154,
     .count = {F::RANKING_BASE_NAMES},
     .visibleRows = 3,
     .cellWidth = 200,
     .cellHeight = 40,
     .rowTemplate = kPriceRow,
     .focusLeaves = true,
     .barOffset = 4,
     .selectedColor = Rgb(0xFFDD8D),
     .otherColor = Rgb(0xFFFFFF),
     .frameColor = Rgb(0x8D8D8D),
     .minCells = 3},
};
}  // namespace town_info

// A namespace-scope const is private to its source file by default; the extern declaration in
// SubFormTownInfo.h is what lets the form's constructor link to this one, so that include must
// stay. The table counts follow the arrays, but the page count does not: a fourth page needs a
// key, a frame event, timeLineLength, maxEventId and pageCount here, and maxPage_ in
// SubFormTownInfoSub, because UpdatePage goes to the timeline by page number.
const Layout kSubFormTownInfo{.name = u"SubFormTownInfo",
                              .elements = town_info::kRows,
                              .elementCount = CountOf(town_info::kRows),
                              .frameEvents = town_info::kEvents,
                              .frameEventCount = CountOf(town_info::kEvents),
                              .timeLineLength = 3,
                              .windowWidth = 240,
                              .windowHeight = 224,
                              .keys = town_info::kKeys,
                              .keyCount = CountOf(town_info::kKeys),
                              .lists = town_info::kLists,
                              .listCount = CountOf(town_info::kLists),
                              .maxEventId = 3,
                              .playTimeLine = true,
                              .windowCancel = true,
                              .pageCount = 3,
                              .pageKeyLeft = SubFormTownInfo::KEY_PAGE_LEFT,
                              .pageKeyRight = SubFormTownInfo::KEY_PAGE_RIGHT};

}  // namespace ardel::game::layout
