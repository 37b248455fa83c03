// The layout of SubFormUIReport: three plates over the town, one a page:
// "収支" with its eight chart columns (weather, season, the falling and the
// rising bar, the newest figure), "地価 TOP3" with the three places and the
// town's happiness gauge, and "株価" with the owners' next share prices.
#include "game/forms/layout/Res.h"
#include "game/screens/standing/SubFormUIReport.h"

namespace ardel::game::layout {

namespace ui_report {
using F = SubFormUIReport::FIELD;
// Puts the alpha in the top byte over a 24-bit colour, so `rgb` must stay within 0xFFFFFF or its
// upper bits merge with the alpha. Rgb(0x000000) gives 0xFF000000, opaque black rather than zero.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// Uids of the two row templates. Each serves as the ROW's uid, as the parent of what stands in a
// cell and as rowTemplate in kLists, so the three uses must agree. The places run 3 by 1, as many
// as PLACES; the owners 2 by 4, the 8 of OWNER_LIST_MAX.
constexpr int16_t kPlace = 1000, kOwner = 1001;
// Image numbers in the window pack, not uids: 85 is also the uid of the fourth falling bar, and
// the two have nothing to do with each other.
constexpr int16_t kPlate0 = 70, kPlate1 = 84, kPlate2 = 85;
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000);

// Uids of the chart's elements, one table for each kind, all indexed by the same column k from 0
// to 7. The other kinds name kGroups[k] as their parent, so a uid used twice here or in kRows
// would make that link ambiguous. The tables are as long as COLUMNS, which also sizes the lists
// the columns read.
constexpr int16_t kGroups[8] = {55, 65, 73, 81, 89, 97, 105, 113};
constexpr int16_t kWeathers[8] = {133, 135, 137, 139, 141, 143, 145, 147};
constexpr int16_t kSeasons[8] = {57, 67, 75, 83, 91, 99, 107, 115};
constexpr int16_t kFalling[8] = {59, 69, 77, 85, 93, 101, 109, 117};
constexpr int16_t kRising[8] = {61, 71, 79, 87, 95, 103, 111, 119};
// Uids of the white figures only; Figure derives the red ones from them.
constexpr int16_t kFigures[8] = {168, 170, 172, 174, 176, 178, 180, 182};

// Weather, season, bars and figures are all placed against this group, so its dx alone decides
// where column k stands on the plate.
constexpr Element Group(int8_t k) {
  // Starts from the defaults; a field the builder does not set keeps its default value.
  Element e{};
  // Columns stand 21 apart: k = 0 at 13 and k = 7 at 160. With the width of 24 the last one ends
  // at 184, inside the plate's 200, and neighbouring groups overlap by 3.
  e.uid = kGroups[k], e.kind = KIND::GROUP, e.parent = 62, e.dx = static_cast<int16_t>(13 + 21 * k), e.dy = 78;
  e.width = 24, e.height = 12;
  return e;
}
constexpr Element Weather(int8_t k) {
  Element e{};
  e.uid = kWeathers[k], e.kind = KIND::SPRITE, e.parent = kGroups[k], e.dx = 12, e.dy = 12, e.pack = PACK::GAME;
  // Each ref pairs a field with the column, so column k reads entry k of the icons and entry k of
  // the visibility flags. The sprite resource is the same for all columns; only its frame differs.
  e.sebId = Res::RESGAME_SEB::WEATHER, e.scale = 75, e.frameRef = {F::WEATHER_ICONS, k}, e.show = {F::VIEW_WEATHER, k};
  return e;
}
constexpr Element Season(int8_t k) {
  Element e{};
  e.uid = kSeasons[k], e.kind = KIND::TEXT_LAYOUT, e.parent = kGroups[k], e.place = PLACE::CENTRE, e.dy = -6;
  // "<0>" is filled from args[0], here entry k of the season names, so the layout itself holds no
  // season text.
  e.width = 24, e.height = 10, e.text = u"<0>", e.args[0] = {F::SEASON_NAMES, k}, e.fontSize = 7, e.anchor = 34;
  e.color = Rgb(0x282828);
  return e;
}
// The bars meet on one line 14 above the group: the falling one 9 deep
// below it, the rising one 46 high above it; the rules size them.
constexpr Element Bar(int8_t k, bool rising) {
  Element e{};
  // `rising` switches uid, offset, height, colour and field together; a column calls this once for
  // each direction.
  e.uid = rising ? kRising[k] : kFalling[k], e.kind = KIND::BOX, e.parent = kGroups[k], e.place = PLACE::TOP_CENTRE;
  // Offsets are from the group's top, downwards: the rising bar covers -60 to -14, the falling one
  // -14 to -5. Offset and height depend on each other, since -60 + 46 must stay -14 for the bars
  // to meet. With the group at 78, that line lies at 64 on the plate.
  e.dy = rising ? -60 : -14, e.width = 12, e.height = rising ? 46 : 9;
  e.boxFill = rising ? Rgb(0x3A9AE0) : Rgb(0xE84838);
  // Both refs must name the same direction and column, or a bar would be shown by one side's data
  // and sized by the other's.
  e.show = {rising ? F::VIEW_PLUS : F::VIEW_MINUS, k}, e.value = {rising ? F::VIEW_PLUS : F::VIEW_MINUS, k};
  return e;
}
// Each column holds two figures on the same spot, one white and one red. An element's colour is
// fixed in the layout, so the colour changes at run time by letting one copy through and holding
// the other back.
constexpr Element Figure(int8_t k, bool white) {
  Element e{};
  // The red copy needs a uid of its own: column 0 has 168 and 668, column 7 has 182 and 682.
  // Adding 500 keeps clear of the other rows and stays below the row templates at 1000.
  e.uid = static_cast<int16_t>(kFigures[k] + (white ? 0 : 500)), e.kind = KIND::TEXT_LAYOUT, e.parent = kGroups[k];
  // PROFIT carries no column index, because the whole chart shares one figure text. Which column
  // it appears over is decided by VIEW_PROFIT below. A text of "0" reads "0万".
  e.place = PLACE::CENTRE, e.dy = -31, e.width = 34, e.height = 10, e.text = u"<0>万", e.args[0] = {F::PROFIT};
  e.fontSize = 10, e.anchor = 34, e.color = white ? kWhite : Rgb(0xFA2828), e.bold = true, e.outline = Rgb(0x1F1F1F);
  // showNot turns the first test round for the red copy, so the two never pass it together. show2
  // must hold as well: with the white flag set and only entry 7 of VIEW_PROFIT true, the one
  // figure drawn is uid 182.
  e.show = {F::PROFIT_WHITE}, e.showNot = !white, e.show2 = {F::VIEW_PROFIT, k};
  return e;
}

// The plates stand 5 above the view's middle, clear of the town's top bar.
// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 141, .dy = -2, .width = 420, .height = 240},
    // ---- the balance ----
    {.uid = 62, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dy = -5, .width = 200,
     .height = 100, .pack = PACK::WINDOW, .image = kPlate0},
    {.uid = 5, .kind = KIND::TEXT, .parent = 62, .dx = 100, .dy = 10, .text = u"収支", .fontSize = 10, .anchor = 34},
    Group(0), Weather(0), Season(0), Bar(0, false), Bar(0, true), Figure(0, true), Figure(0, false),
    Group(1), Weather(1), Season(1), Bar(1, false), Bar(1, true), Figure(1, true), Figure(1, false),
    Group(2), Weather(2), Season(2), Bar(2, false), Bar(2, true), Figure(2, true), Figure(2, false),
    Group(3), Weather(3), Season(3), Bar(3, false), Bar(3, true), Figure(3, true), Figure(3, false),
    Group(4), Weather(4), Season(4), Bar(4, false), Bar(4, true), Figure(4, true), Figure(4, false),
    Group(5), Weather(5), Season(5), Bar(5, false), Bar(5, true), Figure(5, true), Figure(5, false),
    Group(6), Weather(6), Season(6), Bar(6, false), Bar(6, true), Figure(6, true), Figure(6, false),
    Group(7), Weather(7), Season(7), Bar(7, false), Bar(7, true), Figure(7, true), Figure(7, false),
    // ---- the land-price top three and the happiness ----
    {.uid = 121, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dy = -5, .width = 200,
     .height = 100, .pack = PACK::WINDOW, .image = kPlate1},
    {.uid = 123, .kind = KIND::SCROLL_LIST, .parent = 121, .place = PLACE::TOP_CENTRE, .dy = 12, .width = 162,
     .height = 52, .list = 0},
    {.uid = kPlace, .kind = KIND::ROW, .parent = 123},
    {.uid = 125, .kind = KIND::CLIP, .parent = kPlace, .place = PLACE::CENTRE, .width = 54, .height = 52,
     .show = {F::VIEW_BUILDINGS}, .rows = ROWS::DATA},
    {.uid = 124, .kind = KIND::SPRITE, .parent = 125, .dx = 28, .dy = 53, .rows = ROWS::DATA, .pack = PACK::CHIPS,
     .scale = 50, .sebRef = {F::BUILDING_SEB_IDS}, .imageRef = {F::BUILDING_IMG_IDS}},
    {.uid = 188, .kind = KIND::BOX, .parent = 125, .place = PLACE::TOP_CENTRE, .width = 54, .height = 22, .alpha = 80,
     .rows = ROWS::DATA, .boxFill = kBlack},
    {.uid = 126, .kind = KIND::TEXT_LAYOUT, .parent = 125, .place = PLACE::TOP_CENTRE, .width = 54, .height = 12,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::BUILDING_NAMES}}, .fontSize = 8, .anchor = 34, .color = kWhite},
    {.uid = 127, .kind = KIND::TEXT_LAYOUT, .parent = 125, .place = PLACE::BOTTOM_CENTRE, .dy = -30, .width = 55,
     .height = 11, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::BUILDING_PRICES}}, .fontSize = 8, .anchor = 34,
     .color = kWhite},
    {.uid = 128, .kind = KIND::TEXT_LAYOUT, .parent = kPlace, .place = PLACE::CENTRE, .dy = 3, .width = 50,
     .height = 12, .show = {F::VIEW_BUILDINGS}, .showNot = true, .rows = ROWS::DATA, .text = u"なし", .fontSize = 10,
     .anchor = 34},
    {.uid = 160, .kind = KIND::NINE_SLICE, .parent = 121, .place = PLACE::TOP_CENTRE, .dy = -8, .width = 106,
     .height = 20, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB02},
    {.uid = 122, .kind = KIND::TEXT_LAYOUT, .parent = 160, .place = PLACE::CENTRE, .dy = -2, .width = 90, .height = 10,
     .text = u"地価 TOP3", .fontSize = 10, .anchor = 34},
    {.uid = 185, .kind = KIND::BOX, .parent = 121, .place = PLACE::BOTTOM_CENTRE, .dy = -7, .width = 181,
     .height = 25, .boxOuter = Rgb(0xAFAFAF)},
    {.uid = 132, .kind = KIND::GAUGE, .parent = 185, .place = PLACE::BOTTOM_LEFT, .dx = 105, .dy = -5, .width = 42,
     .height = 9, .boxOuter = Rgb(0x8A6A40), .boxFill = Rgb(0xFF8AA8), .value = {F::HAPPINESS_PERCENT},
     .gaugeMax = 100},
    {.uid = 189, .kind = KIND::NUMBER, .parent = 132, .dx = 21, .dy = -4, .anchor = 34,
     .sebId = Res::RESNUM_SEB::NUM_5X7_O, .value = {F::HAPPINESS}},
    {.uid = 129, .kind = KIND::TEXT_LAYOUT, .parent = 185, .place = PLACE::CENTRE, .dx = -32, .dy = 1, .width = 80,
     .height = 10, .text = u"町の幸福度", .fontSize = 10, .anchor = 33},
    {.uid = 131, .kind = KIND::TEXT, .parent = 185, .dx = 165, .dy = 12, .text = u"<0>", .args = {{F::ADD_HAPPINESS}},
     .fontSize = 10, .anchor = 34},
    {.uid = 186, .kind = KIND::SPRITE, .parent = 185, .dx = 10, .dy = 13, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::HAPPINESS_ICON_0},
    // ---- the share prices ----
    {.uid = 153, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dy = -5, .width = 200,
     .height = 100, .pack = PACK::WINDOW, .image = kPlate2},
    {.uid = 150, .kind = KIND::TEXT, .parent = 153, .dx = 100, .dy = 11, .text = u"株価<0>",
     .args = {{F::STOCK_PAGE_TEXT}}, .fontSize = 10, .anchor = 34},
    {.uid = 151, .kind = KIND::BOX, .parent = 153, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 188, .height = 77,
     .alpha = 160, .boxOuter = Rgb(0xAAAAAA), .boxFill = Rgb(0xEBEBEB)},
    {.uid = 154, .kind = KIND::SCROLL_LIST, .parent = 151, .place = PLACE::TOP_CENTRE, .dy = 1, .width = 188,
     .height = 76, .list = 1},
    {.uid = kOwner, .kind = KIND::ROW, .parent = 154},
    {.uid = 156, .kind = KIND::CLIP, .parent = kOwner, .place = PLACE::CENTRE, .dx = 1, .dy = 1, .width = 92,
     .height = 17, .rows = ROWS::DATA},
    {.uid = 155, .kind = KIND::SPRITE, .parent = 156, .dx = 7, .dy = 28, .rows = ROWS::DATA, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .imageRef = {F::OWNER_IMG_IDS}},
    {.uid = 157, .kind = KIND::TEXT_LAYOUT, .parent = 156, .dx = 15, .width = 58, .height = 11, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::OWNER_NAMES}}, .fontSize = 7, .anchor = 33},
    {.uid = 158, .kind = KIND::TEXT_LAYOUT, .parent = 156, .place = PLACE::BOTTOM_RIGHT, .dx = -13, .width = 44,
     .height = 9, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::OWNER_PRICES}}, .fontSize = 7, .anchor = 36},
    {.uid = 159, .kind = KIND::SPRITE, .parent = 156, .place = PLACE::MIDDLE_RIGHT, .dx = -7, .dy = 5, .width = 14,
     .height = 14, .rows = ROWS::DATA, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::YAZIRUSI,
     .frameRef = {F::OWNER_ARROWS}},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 62, .start = 1, .length = 3, .visible = false},
    {.uid = 121, .start = 0, .length = 1, .visible = false},
    {.uid = 121, .start = 2, .length = 2, .visible = false},
    {.uid = 153, .start = 0, .length = 2, .visible = false},
    {.uid = 153, .start = 3, .length = 1, .visible = false},
};
// clang-format on

// One stopping event a frame; the rules move the timeline.
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = 2, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = 3, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

constexpr List kLists[] = {
    {.uid = 123,
     .count = {F::VIEW_BUILDINGS},
     .columns = 3,
     .visibleColumns = 3,
     .visibleRows = 1,
     .cellWidth = 54,
     .cellHeight = 52,
     .rowTemplate = kPlace,
     .mouseOver = false,
     .cellBackground = false,
     .frameColor = Rgb(0xAFAFAF)},
    {.uid = 154,
     .count = {F::OWNER_NAMES},
     .columns = 2,
     .visibleColumns = 2,
     .visibleRows = 4,
     .cellWidth = 94,
     .cellHeight = 19,
     .rowTemplate = kOwner,
     .mouseOver = false,
     .cellBackground = false,
     .frameColor = Rgb(0xD3D3D3),
     .minCells = 8},
};
}  // namespace ui_report

// Joins the tables above; CountOf keeps the counts in step with them. kKeys only hides: frame 0
// hides plates 121 and 153 and leaves 62, frame 1 leaves 121, frame 2 leaves 153, and frame 3
// leaves none. Event ids equal the frame numbers and the values p1, p2, p3 and end of
// TimeLineEventId, and IsEnd() tests for the last, so frames, events and that enum must change
// together. The .list numbers in kRows, 0 and 1, follow the order of kLists.
const Layout kSubFormUIReport{.name = u"SubFormUIReport",
                              .elements = ui_report::kRows,
                              .elementCount = CountOf(ui_report::kRows),
                              .frameEvents = ui_report::kEvents,
                              .frameEventCount = CountOf(ui_report::kEvents),
                              .timeLineLength = 4,
                              .keys = ui_report::kKeys,
                              .keyCount = CountOf(ui_report::kKeys),
                              .lists = ui_report::kLists,
                              .listCount = CountOf(ui_report::kLists),
                              .maxEventId = 5,
                              .playTimeLine = true,
                              .skipOpening = true,
                              .owned = true};

}  // namespace ardel::game::layout
